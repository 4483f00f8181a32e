#pragma once

#include <QImage>
#include <functional>

namespace ui {

class Form;

// What of a form is drawn anew: the client area alone (what is printed), or the menu with it (the
// window as the program draws it, without the window manager's frame).
enum class FormPart { Client, MenuAndClient };

// The form drawn anew at `ratio` device pixels per logical pixel, for a print or a picture sharper than
// the screen: its own surface and those of its paint boxes are drawn again by their paint handlers at
// that ratio, and its controls paint themselves at it. The picture has `ratio` times the pixels of the
// part's logical size (its devicePixelRatio is 1). Afterwards every surface has its picture back as it
// was, so the screen does not change.
//
// A form that keeps off-screen pictures at its surfaces' ratio gets `pictures(ratio)` before its paint
// handlers run, to make them at that ratio for the drawing, and `pictures(0)` afterwards, to take its
// own back. Returns a null picture when the memory does not suffice.
QImage RedrawForm(Form& form, qreal ratio, FormPart part, const std::function<void(qreal)>& pictures = {});

// The whole window at `ratio`: the window manager's frame as `capture` shows it (the window at its
// logical size, frame and all, as CaptureWindow gives it) scaled up, and the window's own part, menu and
// client area, drawn anew over it (RedrawForm). Without a frame in the capture it is that part alone.
QImage RedrawWindow(Form& form, const QImage& capture, qreal ratio,
                    const std::function<void(qreal)>& pictures = {});

} // namespace ui
