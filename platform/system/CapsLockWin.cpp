#include "platform/system/CapsLock.h"

#include <QGuiApplication>

#include <windows.h>

namespace ui::Application::detail {

namespace {
// Only the Windows 9x family lacks the NT platform id; there, writing the keyboard state is enough.
bool NtFamily() {
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof info;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    if (!GetVersionExW(&info)) return true;
#pragma GCC diagnostic pop
    return info.dwPlatformId == VER_PLATFORM_WIN32_NT;
}
} // namespace

// The keyboard belongs to the windows platform; a program without windows (offscreen) leaves it alone,
// as the X11 version does without a display.
bool OwnKeyboard() { return QGuiApplication::platformName() == QLatin1String("windows"); }

bool CapsLockState() { return OwnKeyboard() && (GetKeyState(VK_CAPITAL) & 1) != 0; }

void SwitchCapsLockOff() {
    if (!OwnKeyboard()) return;
    BYTE state[256] = {};
    if (!GetKeyboardState(state)) return;
    if (NtFamily()) {
        // Exactly "toggled on, not held": a key held down is left to the user.
        if (state[VK_CAPITAL] != 1) return;
        const BYTE scan = static_cast<BYTE>(MapVirtualKeyW(VK_CAPITAL, MAPVK_VK_TO_VSC));
        keybd_event(VK_CAPITAL, scan, KEYEVENTF_EXTENDEDKEY, 0);
        keybd_event(VK_CAPITAL, scan, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP, 0);
        return;
    }
    state[VK_CAPITAL] = 0;
    SetKeyboardState(state);
}

} // namespace ui::Application::detail
