#pragma once

#include <QIcon>
#include <QImage>
#include <QMargins>
#include <QRect>
#include <QString>

class QPainter;

// The frame the program draws itself where the window system draws none it can read back: a border
// and a caption bar with the program's icon, the window's title and a close button, in the size of
// an X11 window manager's usual frame at 100 %. Natively on Wayland the forms wear it on screen; the
// pictures of a window get it wherever the window manager's frame cannot be read.
namespace ui::Caption {

// Border and caption bar around the window's contents, in logical pixels.
QMargins Margins();

// The close button inside a frame around contents of outer size `outer`.
QRect CloseButton(QSize outer);

// Paints border and caption bar of a window of outer size `outer` (the contents' area is left alone).
void Paint(QPainter& p, QSize outer, const QString& title, const QIcon& icon, bool active, bool closePressed);

// A picture of a window's contents (menu and client area) inside the drawn frame.
QImage Framed(const QImage& contents, const QString& title, const QIcon& icon);

} // namespace ui::Caption
