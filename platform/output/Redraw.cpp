#include "platform/output/Redraw.h"

#include <QPainter>
#include <QWidget>
#include <QWindow>
#include <vector>

#include "platform/drawing/Surface.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

namespace ui {

namespace {

// A surface at another ratio for the time of one drawing; its own picture comes back at the end.
class Umgestellt {
  public:
    Umgestellt(Surface& s, qreal ratio) : s_(s), ratio_(s.Ratio()), bild_(s.Image()) { s.SetRatio(ratio); }
    ~Umgestellt() {
        s_.SetRatio(ratio_);
        s_.MutableImage() = std::move(bild_);
    }
    Umgestellt(const Umgestellt&) = delete;
    Umgestellt& operator=(const Umgestellt&) = delete;

  private:
    Surface& s_;
    qreal ratio_;
    QImage bild_;
};

std::vector<PaintBox*> PaintBoxes(Form& form) {
    std::vector<PaintBox*> boxen;
    for (QWidget* w : form.Client()->findChildren<QWidget*>())
        if (auto* b = dynamic_cast<PaintBox*>(Control::FromWidget(w))) boxen.push_back(b);
    return boxen;
}

QSize DeviceSize(QSize logical, qreal ratio) {
    return QSize(Surface::DeviceEdge(logical.width(), ratio), Surface::DeviceEdge(logical.height(), ratio));
}

} // namespace

QImage RedrawForm(Form& form, qreal ratio, FormPart part, const std::function<void(qreal)>& pictures) {
    ratio = std::max<qreal>(1, ratio);
    QWidget* teil = part == FormPart::Client ? form.Client() : form.Window();
    QImage bild(DeviceSize(teil->size(), ratio), QImage::Format_RGB32);
    if (bild.isNull()) return bild;
    bild.setDevicePixelRatio(ratio);
    bild.fill(teil->palette().color(QPalette::Window));
    {
        const std::vector<PaintBox*> boxen = PaintBoxes(form);
        std::vector<std::unique_ptr<Umgestellt>> umgestellt;
        umgestellt.push_back(std::make_unique<Umgestellt>(form.Canvas(), ratio));
        for (PaintBox* b : boxen) umgestellt.push_back(std::make_unique<Umgestellt>(b->Canvas(), ratio));
        if (pictures) pictures(ratio);
        // Everything a surface shows comes from its paint handler, which draws from the window's state.
        form.Repaint();
        for (PaintBox* b : boxen) b->Repaint();
        // The focus ring is the screen's, not the window's: no print or picture shows it.
        const HideFocusRingWhile ohneRing;
        QPainter p(&bild);
        teil->render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
        p.end();
        if (pictures) pictures(0);
    }
    bild.setDevicePixelRatio(1);
    return bild;
}

QImage RedrawWindow(Form& form, const QImage& capture, qreal ratio,
                    const std::function<void(qreal)>& pictures) {
    const QSize innen = form.Window()->size();
    if (capture.isNull() || capture.size() == innen)
        return RedrawForm(form, ratio, FormPart::MenuAndClient, pictures);
    // Where the window's own part lies in the capture: after the frame's left and top edges as the window
    // system gives them, or, when they do not add up to the capture (a caption bar drawn otherwise),
    // centred across and the same edge below as at the sides.
    QPoint ort;
    const QWindow* h = form.Window()->windowHandle();
    const QMargins rahmen = h ? h->frameMargins() : QMargins();
    if (capture.size() == innen.grownBy(rahmen)) {
        ort = QPoint(rahmen.left(), rahmen.top());
    } else {
        const int seite = std::max(0, (capture.width() - innen.width()) / 2);
        ort = QPoint(seite, std::max(0, capture.height() - innen.height() - seite));
    }
    QImage inhalt = RedrawForm(form, ratio, FormPart::MenuAndClient, pictures);
    if (inhalt.isNull()) return inhalt;
    QImage bild(DeviceSize(capture.size(), ratio), QImage::Format_RGB32);
    if (bild.isNull()) return bild;
    QPainter p(&bild);
    // The frame is the window manager's and exists only at the screen's resolution: scaled up smoothly.
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(QRect(QPoint(0, 0), bild.size()), capture);
    p.drawImage(QPoint(Surface::DeviceEdge(ort.x(), ratio), Surface::DeviceEdge(ort.y(), ratio)), inhalt);
    p.end();
    return bild;
}

} // namespace ui
