#pragma once

#include <string>

namespace ui::Zoom {

// What a Wayland compositor says about its first output, before the toolkit connects to it.
struct WaylandAnswer {
    bool connected = false; // the compositor answered at that socket
    int width = 0;          // logical size (the compositor's own unit for window sizes); 0: unknown
    int height = 0;
    int scale = 1; // the output's integer scale
};

// socket: the display's name as in WAYLAND_DISPLAY (empty: the library's default).
WaylandAnswer QueryWaylandOutput(const std::string& socket);

} // namespace ui::Zoom
