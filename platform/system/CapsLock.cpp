#include "platform/system/CapsLock.h"

#include <QGuiApplication>

#include "platform/system/FrameX11.h"

// Xlib's macros clash with Qt's names, so Xlib lives in this file alone (and in FrameX11.cpp).
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

namespace ui::Application::detail {

namespace {
Display* XDisplay() {
    static Display* display = nullptr;
    static bool tried = false;
    if (!tried) {
        tried = true;
        if (QGuiApplication::platformName() == QLatin1String("xcb") && qEnvironmentVariableIsSet("DISPLAY"))
            display = XOpenDisplay(nullptr);
        // XWayland keeps a copy of the keyboard's state that the compositor overwrites and never
        // reads back: switching it there would only make the two disagree. The compositor owns
        // Caps Lock, as it does for native Wayland clients, and no protocol lets a program change it.
        if (display && FrameX11::IsXWayland()) {
            XCloseDisplay(display);
            display = nullptr;
        }
    }
    return display;
}
} // namespace

bool CapsLockState() {
    Display* d = XDisplay();
    if (!d) return false;
    XkbStateRec st{};
    if (XkbGetState(d, XkbUseCoreKbd, &st) != Success) return false;
    return (st.locked_mods & LockMask) != 0;
}

void SwitchCapsLockOff() {
    Display* d = XDisplay();
    if (!d) return;
    XkbStateRec st{};
    if (XkbGetState(d, XkbUseCoreKbd, &st) != Success) return;
    if (st.locked_mods & LockMask) {
        XkbLockModifiers(d, XkbUseCoreKbd, LockMask, 0);
        XSync(d, False);
    }
}

} // namespace ui::Application::detail
