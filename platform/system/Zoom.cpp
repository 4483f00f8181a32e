#include "platform/system/Zoom.h"

#ifndef _WIN32
#include "platform/system/ZoomWayland.h"
#endif

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/system/Arguments.h"
#include "platform/system/Quoted.h"

// Xlib's macros clash with Qt's names: this file includes no Qt header. The Windows version asks its
// screen in ZoomWin.cpp.
#ifndef _WIN32
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/select.h>
#endif

namespace ui::Zoom {

namespace {

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

bool Equals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

const char* const kExpected = "erwartet wird eine ganze Zahl von 100 bis 300 (Prozent) oder \"fit\"";

// The device pixels of a logical length: the toolkit rounds, we count a started pixel in full.
int Device(int logical, double ratio) { return static_cast<int>(std::ceil(logical * ratio - 1e-6)); }

} // namespace

std::optional<Request> ParseValue(std::string_view text, std::string* error) {
    const std::string_view t = Trimmed(text);
    if (Equals(t, "fit")) return Request{Request::Kind::Fit, 100};
    std::string_view digits = t;
    if (!digits.empty() && digits.back() == '%') digits = Trimmed(digits.substr(0, digits.size() - 1));
    bool ok = !digits.empty() && digits.size() <= 4;
    int value = 0;
    for (std::size_t i = 0; ok && i < digits.size(); ++i) {
        ok = digits[i] >= '0' && digits[i] <= '9';
        value = value * 10 + (digits[i] - '0');
    }
    if (!ok) {
        // Appended, not "…" + string: GCC 12 warns falsely about the insertion at the front.
        if (error)
            *error = std::string(1, '"')
                         .append(QuotedValue(text))
                         .append("\" ist kein Zoomfaktor; ")
                         .append(kExpected)
                         .append(".");
        return std::nullopt;
    }
    if (value < Smallest || value > Largest) {
        if (error) *error = "Zoomfaktor " + std::to_string(value) + " % liegt nicht zwischen 100 und 300 %.";
        return std::nullopt;
    }
    return Request{Request::Kind::Percent, value};
}

Parsed TakeFromArguments(int& argc, char** argv, const char* environment) {
    Parsed result;
    bool option = false;
    std::string optionError;
    TakeOption(
        argc, argv, "--zoom",
        [&](std::string_view value) {
            option = true;
            std::string error;
            if (auto r = ParseValue(value, &error)) {
                result.request = *r;
                optionError.clear();
            } else {
                optionError = "--zoom: " + error;
            }
        },
        [&] {
            option = true;
            optionError = "--zoom: der Wert fehlt; " + std::string(kExpected) + ".";
        });
    if (option) {
        result.error = optionError;
        if (!optionError.empty()) result.request = Request{};
        return result;
    }
    if (environment && *environment) {
        std::string error;
        if (auto r = ParseValue(environment, &error))
            result.request = *r;
        else
            result.warning = "ZINKEL_ZOOM: " + error + " Das Programm startet ohne Zoom.";
    }
    return result;
}

bool Fits(int percent, const std::vector<Size>& windows, const Screen& screen) {
    const double ratio = percent / 100.0 * (screen.desktopRatio > 0 ? screen.desktopRatio : 1.0);
    const Frame& drawn = screen.drawnFrame;
    for (const Size& w : windows) {
        const int outerWidth =
            Device(w.width + drawn.left + drawn.right, ratio) + screen.frame.left + screen.frame.right;
        const int outerHeight =
            Device(w.height + drawn.top + drawn.bottom, ratio) + screen.frame.top + screen.frame.bottom;
        if (outerWidth > screen.width || outerHeight > screen.height) return false;
    }
    return true;
}

int FitFactor(const std::vector<Size>& windows, const Screen& screen) {
    for (int p = Largest; p > Smallest; p -= FitStep)
        if (Fits(p, windows, screen)) return p;
    return Smallest;
}

int Reduced(int percent, const std::vector<Size>& windows, const Screen& screen) {
    for (int p = percent; p > Smallest; --p)
        if (Fits(p, windows, screen)) return p;
    return std::min(percent, Smallest);
}

std::string ScaleFactorText(int percent) {
    std::string s = std::to_string(percent / 100) + "." + std::to_string(percent / 10 % 10) +
                    std::to_string(percent % 10);
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

Target TargetFromArguments(int argc, char** argv, const char* platformEnv, const char* displayEnv,
                           const char* waylandEnv, const char* sessionEnv) {
    Target t;
    if (platformEnv) t.platform = platformEnv;
    if (displayEnv) t.display = displayEnv;
    if (waylandEnv) t.wayland = waylandEnv;
    if (sessionEnv) t.session = sessionEnv;
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg.substr(0, 2) == "--") arg.remove_prefix(1);
        if (arg == "-platform")
            t.platform = argv[++i];
        else if (arg == "-display")
            t.display = argv[++i];
    }
    return t;
}

std::vector<std::string> PlatformOrder(const Target& target, bool waylandPlugin) {
    std::vector<std::string> order;
    if (!target.platform.empty()) {
        std::string_view rest = target.platform;
        while (!rest.empty()) {
            const std::size_t semicolon = rest.find(';');
            std::string_view item = rest.substr(0, semicolon);
            item = item.substr(0, item.find(':'));
            if (!item.empty()) order.emplace_back(item);
            rest = semicolon == std::string_view::npos ? std::string_view{} : rest.substr(semicolon + 1);
        }
        return order;
    }
    if (waylandPlugin && (!target.wayland.empty() || Equals(target.session, "wayland")))
        order.emplace_back("wayland");
    order.emplace_back("xcb");
    return order;
}

#ifndef _WIN32
namespace {

// A property of 32-bit items (CARDINAL, ATOM) as a list of longs, as Xlib hands them out.
std::vector<long> LongProperty(Display* d, Window w, Atom property, Atom type) {
    std::vector<long> values;
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, rest = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, w, property, 0, 4096, False, type, &actualType, &format, &count, &rest,
                           &data) == Success &&
        data && actualType == type && format == 32) {
        const long* items = reinterpret_cast<const long*>(data);
        values.assign(items, items + count);
    }
    if (data) XFree(data);
    return values;
}

// Xft.dpi from the server's resources, as the toolkit reads it; 0 when not set.
double XftDpi(Display* d) {
    const char* resources = XResourceManagerString(d);
    if (!resources) return 0;
    const char* key = "Xft.dpi:";
    for (const char* line = resources; line && *line;) {
        const char* end = std::strchr(line, '\n');
        if (std::strncmp(line, key, std::strlen(key)) == 0) return std::atof(line + std::strlen(key));
        line = end ? end + 1 : nullptr;
    }
    return 0;
}

// The frame the window manager will put around a window of fixed size, asked for a window that is
// never shown. A window manager that supports no such request gets a usual frame.
Frame RequestFrame(Display* d, Window root, int waitMs) {
    const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
    if (LongProperty(d, root, check, XA_WINDOW).empty()) return {}; // no window manager: no frame
    const Atom supported = XInternAtom(d, "_NET_SUPPORTED", False);
    const Atom request = XInternAtom(d, "_NET_REQUEST_FRAME_EXTENTS", False);
    const Atom extents = XInternAtom(d, "_NET_FRAME_EXTENTS", False);
    const auto atoms = LongProperty(d, root, supported, XA_ATOM);
    const Frame usual{4, 4, 30, 4};
    if (std::find(atoms.begin(), atoms.end(), static_cast<long>(request)) == atoms.end()) return usual;

    XSetWindowAttributes attributes{};
    attributes.event_mask = PropertyChangeMask;
    const Window probe = XCreateWindow(d, root, 0, 0, 800, 600, 0, CopyFromParent, InputOutput,
                                       CopyFromParent, CWEventMask, &attributes);
    XSizeHints hints{};
    hints.flags = PMinSize | PMaxSize;
    hints.min_width = hints.max_width = 800;
    hints.min_height = hints.max_height = 600;
    XSetWMNormalHints(d, probe, &hints);
    const Atom type = XInternAtom(d, "_NET_WM_WINDOW_TYPE", False);
    const long normal = static_cast<long>(XInternAtom(d, "_NET_WM_WINDOW_TYPE_NORMAL", False));
    XChangeProperty(d, probe, type, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&normal), 1);

    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = probe;
    e.xclient.message_type = request;
    e.xclient.format = 32;
    XSendEvent(d, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XFlush(d);

    Frame frame = usual;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    for (bool done = false; !done;) {
        while (XPending(d) > 0) {
            XEvent ev;
            XNextEvent(d, &ev);
            if (ev.type == PropertyNotify && ev.xproperty.window == probe && ev.xproperty.atom == extents) {
                const auto v = LongProperty(d, probe, extents, XA_CARDINAL);
                if (v.size() == 4)
                    frame = Frame{static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]),
                                  static_cast<int>(v[3])};
                done = true;
            }
        }
        if (done) break;
        const auto left =
            std::chrono::duration_cast<std::chrono::microseconds>(until - std::chrono::steady_clock::now())
                .count();
        if (left <= 0) break;
        const int fd = ConnectionNumber(d);
        fd_set read;
        FD_ZERO(&read);
        FD_SET(fd, &read);
        timeval tv{static_cast<time_t>(left / 1000000), static_cast<suseconds_t>(left % 1000000)};
        select(fd + 1, &read, nullptr, nullptr, &tv);
    }
    XDestroyWindow(d, probe);
    return frame;
}

} // namespace

namespace {

// The X server's screen; nothing when the display cannot be opened (*opened false).
std::optional<Screen> QueryX11Screen(const std::string& display, int waitMs, bool* opened) {
    *opened = false;
    if (display.empty()) return std::nullopt;
    Display* d = XOpenDisplay(display.c_str());
    if (!d) return std::nullopt;
    *opened = true;
    const Window root = DefaultRootWindow(d);
    Screen s;
    s.width = DisplayWidth(d, DefaultScreen(d));
    s.height = DisplayHeight(d, DefaultScreen(d));
    // The work area of the current desktop: the screen without the panels.
    const auto area = LongProperty(d, root, XInternAtom(d, "_NET_WORKAREA", False), XA_CARDINAL);
    const auto current = LongProperty(d, root, XInternAtom(d, "_NET_CURRENT_DESKTOP", False), XA_CARDINAL);
    const std::size_t desk = current.empty() ? 0 : static_cast<std::size_t>(std::max(0L, current[0]));
    if (area.size() >= 4 * (desk + 1)) {
        const long w = area[4 * desk + 2], h = area[4 * desk + 3];
        if (w > 0 && h > 0) {
            s.width = static_cast<int>(std::min<long>(w, s.width));
            s.height = static_cast<int>(std::min<long>(h, s.height));
        }
    } else {
        s.height = std::max(0, s.height - PanelRoom);
    }
    if (const double dpi = XftDpi(d); dpi > 0) s.desktopRatio = dpi / 96.0;
    s.frame = RequestFrame(d, root, waitMs);
    XCloseDisplay(d);
    return s;
}

// The compositor's screen; nothing when it does not answer (*connected false) or names no output.
std::optional<Screen> QueryWaylandScreen(const std::string& socket, bool* connected) {
    const WaylandAnswer a = QueryWaylandOutput(socket);
    *connected = a.connected;
    if (!a.connected || a.width <= 0 || a.height <= 0) return std::nullopt;
    Screen s;
    s.width = a.width;
    s.height = std::max(0, a.height - PanelRoom);
    s.drawnFrame = DrawnFrame;
    s.wayland = true;
    return s;
}

} // namespace

std::optional<Screen> QueryScreen(const Target& target, int waitMs) {
    // As the toolkit does: the first platform of the list that connects is the one; its screen counts.
    for (const std::string& platform : PlatformOrder(target, WaylandPluginInstalled())) {
        bool answered = false;
        std::optional<Screen> s;
        if (platform.compare(0, 7, "wayland") == 0)
            s = QueryWaylandScreen(target.wayland, &answered);
        else if (platform == "xcb")
            s = QueryX11Screen(target.display, waitMs, &answered);
        else
            return std::nullopt; // offscreen, a frame buffer, ...: no screen we can ask
        if (answered) return s;
    }
    return std::nullopt;
}
#endif

} // namespace ui::Zoom
