#include "platform/system/FrameX11.h"

#include <QGuiApplication>
#include <QScreen>
#include <cstring>

// Xlib's macros clash with Qt's names: Xlib comes after every Qt header and stays in this file.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace ui::FrameX11 {

namespace {

Display* XDisplay() {
    if (auto* x = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        return x->display();
    return nullptr;
}

bool FrameExtents(Display* d, Window w, QMargins* m) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, rest = 0;
    unsigned char* data = nullptr;
    const Atom extents = XInternAtom(d, "_NET_FRAME_EXTENTS", False);
    bool ok = XGetWindowProperty(d, w, extents, 0, 4, False, XA_CARDINAL, &type, &format, &count, &rest,
                                 &data) == Success &&
              data && type == XA_CARDINAL && format == 32 && count == 4;
    if (ok) {
        const long* v = reinterpret_cast<const long*>(data);
        *m = QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                      static_cast<int>(v[3]));
    }
    if (data) XFree(data);
    return ok;
}

QImage FromXImage(XImage* x) {
    QImage img(x->width, x->height, QImage::Format_RGB32);
    const bool direkt = x->bits_per_pixel == 32 && x->red_mask == 0xff0000 && x->green_mask == 0xff00 &&
                        x->blue_mask == 0xff && x->byte_order == LSBFirst;
    for (int y = 0; y < x->height; ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(img.scanLine(y));
        if (direkt) {
            std::memcpy(zeile, x->data + static_cast<std::ptrdiff_t>(y) * x->bytes_per_line,
                        static_cast<std::size_t>(x->width) * 4);
            for (int i = 0; i < x->width; ++i) zeile[i] |= 0xff000000u;
            continue;
        }
        for (int i = 0; i < x->width; ++i) {
            const unsigned long p = XGetPixel(x, i, y);
            auto kanal = [p](unsigned long mask) {
                if (!mask) return 0;
                int shift = 0;
                while (!((mask >> shift) & 1)) ++shift;
                const unsigned long v = (p & mask) >> shift, max = mask >> shift;
                return static_cast<int>(v * 255 / max);
            };
            zeile[i] = qRgb(kanal(x->red_mask), kanal(x->green_mask), kanal(x->blue_mask));
        }
    }
    return img;
}

} // namespace

bool IsXWayland() {
    // XWayland names its outputs "XWAYLAND0", …; newer ones also announce an extension of that name.
    for (const QScreen* s : QGuiApplication::screens())
        if (s->name().startsWith(QLatin1String("XWAYLAND"))) return true;
    Display* d = XDisplay();
    if (!d) return false;
    int opcode = 0, event = 0, error = 0;
    return XQueryExtension(d, "XWAYLAND", &opcode, &event, &error);
}

std::optional<Picture> Read(unsigned long window) {
    Display* d = XDisplay();
    if (!d) return std::nullopt;
    XSync(d, False);
    Picture result;
    if (!FrameExtents(d, window, &result.frame) || result.frame.isNull()) return std::nullopt;
    XWindowAttributes a{};
    if (!XGetWindowAttributes(d, window, &a)) return std::nullopt;
    const Window root = a.root;
    int x = 0, y = 0;
    Window kind = 0;
    if (!XTranslateCoordinates(d, window, root, 0, 0, &x, &y, &kind)) return std::nullopt;
    XWindowAttributes r{};
    if (!XGetWindowAttributes(d, root, &r)) return std::nullopt;
    const QMargins& m = result.frame;
    const int links = x - m.left(), oben = y - m.top();
    const int breite = a.width + m.left() + m.right(), hoehe = a.height + m.top() + m.bottom();
    if (links < 0 || oben < 0 || links + breite > r.width || oben + hoehe > r.height) return std::nullopt;
    XImage* bild = XGetImage(d, root, links, oben, static_cast<unsigned>(breite),
                             static_cast<unsigned>(hoehe), AllPlanes, ZPixmap);
    if (!bild) return std::nullopt;
    result.image = FromXImage(bild);
    XDestroyImage(bild);
    return result;
}

} // namespace ui::FrameX11
