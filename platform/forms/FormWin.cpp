#include "platform/system/PlatformWin.h"

#include <QPainter>
#include <QWidget>
#include <QWindow>
#include <cmath>

#include <windows.h>

namespace ui::detail {

bool CaptionHitTest(void* message, qintptr* result) {
    const MSG* m = static_cast<const MSG*>(message);
    if (!m || m->message != WM_NCHITTEST) return false;
    switch (DefWindowProcW(m->hwnd, m->message, m->wParam, m->lParam)) {
    case HTCAPTION:
        *result = HTNOWHERE;
        return true;
    // The border of a window of fixed size: Qt would let its top edge drag the window like the
    // caption; here it is a border that does nothing.
    case HTTOP:
    case HTTOPLEFT:
    case HTTOPRIGHT:
    case HTLEFT:
    case HTRIGHT:
    case HTBOTTOM:
    case HTBOTTOMLEFT:
    case HTBOTTOMRIGHT:
        *result = HTBORDER;
        return true;
    default:
        return false;
    }
}

namespace {
// The window's device context copied into a picture of its outer size in device pixels.
QImage WindowDc(HWND hwnd) {
    RECT r{};
    if (!GetWindowRect(hwnd, &r)) return {};
    const int w = r.right - r.left, h = r.bottom - r.top;
    if (w <= 0 || h <= 0) return {};
    HDC window = GetWindowDC(hwnd);
    if (!window) return {};
    HDC memory = CreateCompatibleDC(window);
    HBITMAP bitmap = memory ? CreateCompatibleBitmap(window, w, h) : nullptr;
    QImage picture;
    if (bitmap) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        const bool copied = BitBlt(memory, 0, 0, w, h, window, 0, 0, SRCCOPY);
        SelectObject(memory, old);
        if (copied) picture = QImage::fromHBITMAP(bitmap).convertToFormat(QImage::Format_RGB32);
        DeleteObject(bitmap);
    }
    if (memory) DeleteDC(memory);
    ReleaseDC(hwnd, window);
    return picture;
}
} // namespace

QImage CaptureWholeWindow(QWidget* window) {
    if (!window || !window->isVisible() || !window->windowHandle()) return {};
    const HWND hwnd = reinterpret_cast<HWND>(window->winId());
    // Raised and painted first: the window's device context shows what is on the screen.
    window->raise();
    RedrawWindow(hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    const QImage device = WindowDc(hwnd);
    if (device.isNull()) return {};
    // Windows counts device pixels; the picture keeps the window's logical size, the caption bar
    // scaled down smoothly where the two differ (its text stays legible).
    const qreal ratio = window->devicePixelRatioF() > 0 ? window->devicePixelRatioF() : 1.0;
    const QSize outer(qRound(device.width() / ratio), qRound(device.height() / ratio));
    QImage picture = device.size() == outer
                         ? device
                         : device.scaled(outer, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture.setDevicePixelRatio(1.0);
    // The menu and the client area exactly as drawn, whatever covered them on the screen, where
    // Windows puts the client area.
    RECT r{};
    GetWindowRect(hwnd, &r);
    POINT client{0, 0};
    ClientToScreen(hwnd, &client);
    const QPoint offset(qRound((client.x - r.left) / ratio), qRound((client.y - r.top) / ratio));
    QImage inner = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (inner.size() != window->size())
        inner = inner.scaled(window->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    inner.setDevicePixelRatio(1.0);
    QPainter p(&picture);
    p.drawImage(offset, inner);
    p.end();
    return picture;
}

} // namespace ui::detail
