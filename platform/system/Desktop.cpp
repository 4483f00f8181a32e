#include "platform/system/Desktop.h"

#include <vector>

#include "platform/system/Quoted.h"

#ifndef _WIN32
// Xlib's macros clash with Qt's names: this file includes no Qt header.
#include <X11/Xlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace ui::Desktop {

namespace {

#ifndef _WIN32

bool X11Opens(const std::string& display) {
    if (display.empty()) return false;
    Display* d = XOpenDisplay(display.c_str());
    if (!d) return false;
    XCloseDisplay(d);
    return true;
}

// A Wayland compositor listens on a socket: the name in WAYLAND_DISPLAY, relative to XDG_RUNTIME_DIR
// unless it is a path.
bool WaylandAnswers(const std::string& name, const char* runtimeDir) {
    if (name.empty()) return false;
    std::string path = name;
    if (path.front() != '/') {
        if (!runtimeDir || !*runtimeDir) return false;
        path = std::string(runtimeDir) + "/" + name;
    }
    sockaddr_un address{};
    if (path.size() >= sizeof address.sun_path) return false;
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, path.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
}

// The platforms the toolkit is told to try ("wayland;xcb"), each by the first part of its name.
std::vector<std::string> Platforms(const std::string& list) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(';', start), list.size());
        std::string name = list.substr(start, end - start);
        if (const std::size_t colon = name.find(':'); colon != std::string::npos) name.resize(colon);
        if (!name.empty()) names.push_back(name);
        start = end + 1;
    }
    return names;
}

#endif

} // namespace

std::string Missing(const Zoom::Target& target, const char* waylandDisplay, const char* runtimeDir) {
#ifdef _WIN32
    (void)target;
    (void)waylandDisplay;
    (void)runtimeDir;
    return {};
#else
    std::vector<std::string> platforms = Platforms(target.platform);
    if (platforms.empty()) platforms = {"wayland", "xcb"};
    for (const std::string& p : platforms)
        if (p != "xcb" && p.compare(0, 7, "wayland") != 0) return {};

    const std::string wayland = waylandDisplay ? waylandDisplay : "";
    for (const std::string& p : platforms) {
        if (p == "xcb" && X11Opens(target.display)) return {};
        if (p != "xcb" && WaylandAnswers(wayland, runtimeDir)) return {};
    }
    if (target.display.empty() && wayland.empty())
        return "Es wurde keine grafische Arbeitsoberfläche gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist "
               "gesetzt). Das Programm braucht eine, um seine Fenster zu zeigen.";
    std::string named;
    if (!target.display.empty()) named = "„" + QuotedValue(target.display) + "“";
    if (!wayland.empty()) named += (named.empty() ? "„" : " und „") + QuotedValue(wayland) + "“";
    return "Es wurde keine grafische Arbeitsoberfläche gefunden: " + named +
           " lässt sich nicht öffnen. Das Programm braucht eine, um seine Fenster zu zeigen.";
#endif
}

} // namespace ui::Desktop
