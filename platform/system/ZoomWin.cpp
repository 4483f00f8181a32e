// The screen for the zoom as Windows reports it: the work area of the primary monitor (without the
// task bar), the frame Windows puts around a window of fixed size with caption and system menu, and
// the monitor's own pixel ratio, all asked in the per-monitor DPI mode in which the toolkit runs.
#include "platform/system/Zoom.h"

#include <windows.h>

namespace ui::Zoom {

namespace {
using SetThreadContext = DPI_AWARENESS_CONTEXT(WINAPI*)(DPI_AWARENESS_CONTEXT);
using AdjustForDpi = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
using DpiForMonitor = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);

// Older Windows versions lack some of these calls: they are looked up, not linked.
template <typename F> F Call(const wchar_t* module, const char* name) {
    HMODULE m = GetModuleHandleW(module);
    if (!m) m = LoadLibraryW(module);
    return m ? reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(m, name))) : nullptr;
}
} // namespace

std::optional<Screen> QueryScreen(const Target& target, int waitMs) {
    (void)waitMs;
    if (!target.platform.empty() && target.platform.compare(0, 7, "windows") != 0) return std::nullopt;
    const auto setContext = Call<SetThreadContext>(L"user32.dll", "SetThreadDpiAwarenessContext");
    const DPI_AWARENESS_CONTEXT before =
        setContext ? setContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2) : nullptr;

    Screen s;
    const HMONITOR monitor = MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!monitor || !GetMonitorInfoW(monitor, &info)) {
        if (setContext && before) setContext(before);
        return std::nullopt;
    }
    s.width = info.rcWork.right - info.rcWork.left;
    s.height = info.rcWork.bottom - info.rcWork.top;

    UINT dpi = 96, dpiY = 96;
    if (const auto forMonitor = Call<DpiForMonitor>(L"shcore.dll", "GetDpiForMonitor");
        !forMonitor || forMonitor(monitor, 0 /* MDT_EFFECTIVE_DPI */, &dpi, &dpiY) != S_OK) {
        HDC screen = GetDC(nullptr);
        dpi = static_cast<UINT>(GetDeviceCaps(screen, LOGPIXELSX));
        ReleaseDC(nullptr, screen);
    }
    if (dpi > 0) s.desktopRatio = dpi / 96.0;

    // The frame of our windows: caption, system menu and close button, a border that cannot be resized.
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    RECT r{0, 0, 100, 100};
    const auto adjust = Call<AdjustForDpi>(L"user32.dll", "AdjustWindowRectExForDpi");
    if (adjust ? adjust(&r, style, FALSE, 0, dpi) : AdjustWindowRectEx(&r, style, FALSE, 0))
        s.frame = Frame{-r.left, r.right - 100, -r.top, r.bottom - 100};

    if (setContext && before) setContext(before);
    return s;
}

} // namespace ui::Zoom
