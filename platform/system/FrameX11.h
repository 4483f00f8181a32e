#pragma once

#include <QImage>
#include <QMargins>
#include <optional>

// What the X server shows of a window and the frame its window manager put around it, read back
// pixel for pixel (device pixels, as the window manager draws its frame).
namespace ui::FrameX11 {

struct Picture {
    QImage image;   // frame and window as on the screen
    QMargins frame; // _NET_FRAME_EXTENTS: left, top, right, bottom
};

// Whether the X server is XWayland: its root window is not what the compositor shows, so a frame
// cannot be read from it.
bool IsXWayland();

// The window (its X id) with its frame; nothing without a frame, or where the window does not lie
// entirely on the screen.
std::optional<Picture> Read(unsigned long window);

} // namespace ui::FrameX11
