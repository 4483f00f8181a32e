#pragma once

#include <string>

#include "platform/system/Zoom.h"

// Whether the program has a graphical desktop to show its windows on, asked before the application
// object exists: the toolkit itself would end the program with an abort and an English line.
namespace ui::Desktop {

// The German sentence that says why no window of ours can appear (no DISPLAY and no WAYLAND_DISPLAY,
// or none of them can be opened), or empty when one can. A platform that needs no desktop (the tests'
// offscreen platform, a framebuffer) is not judged here: empty.
std::string Missing(const Zoom::Target& target, const char* waylandDisplay, const char* runtimeDir);

} // namespace ui::Desktop
