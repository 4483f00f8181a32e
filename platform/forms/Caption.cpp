#include "platform/forms/Caption.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>

#include "platform/system/Zoom.h"

namespace ui::Caption {

namespace {
constexpr int kButton = 15; // the close button's edge
constexpr int kIcon = 16;   // the icon's edge
constexpr int kAbstand = 2; // between the caption bar's edge and button or icon
} // namespace

QMargins Margins() {
    constexpr Zoom::Frame f = Zoom::DrawnFrame;
    return {f.left, f.top, f.right, f.bottom};
}

QRect CloseButton(QSize outer) {
    const QMargins m = Margins();
    const int leiste = m.top() - m.left(); // the caption bar's height under the top border
    return {outer.width() - m.right() - kAbstand - kButton, m.left() + (leiste - kButton) / 2, kButton,
            kButton};
}

void Paint(QPainter& p, QSize outer, const QString& title, const QIcon& icon, bool active,
           bool closePressed) {
    const QMargins m = Margins();
    const QColor rand = active ? QColor(0x2a, 0x4a, 0x7f) : QColor(0x70, 0x78, 0x84);
    const QColor oben = active ? QColor(0x7d, 0xa2, 0xd8) : QColor(0xc4, 0xc9, 0xd0);
    const QColor unten = active ? QColor(0x3f, 0x6c, 0xb4) : QColor(0x9a, 0xa1, 0xab);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // The border: the outer line of every edge, the bottom and sides up to the contents.
    p.fillRect(0, 0, outer.width(), m.left(), rand);
    p.fillRect(0, 0, m.left(), outer.height(), rand);
    p.fillRect(outer.width() - m.right(), 0, m.right(), outer.height(), rand);
    p.fillRect(0, outer.height() - m.bottom(), outer.width(), m.bottom(), rand);
    // The caption bar between the top border and the contents.
    const QRect leiste(m.left(), m.left(), outer.width() - m.left() - m.right(), m.top() - m.left());
    QLinearGradient verlauf(leiste.topLeft(), leiste.bottomLeft());
    verlauf.setColorAt(0, oben);
    verlauf.setColorAt(1, unten);
    p.fillRect(leiste, verlauf);
    const int iconY = leiste.top() + (leiste.height() - kIcon) / 2;
    if (!icon.isNull()) icon.paint(&p, QRect(leiste.left() + kAbstand, iconY, kIcon, kIcon));
    // The title, bold and centred on the bar, between icon and button.
    QFont f(QStringLiteral("Sans"));
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    p.setPen(active ? Qt::white : QColor(0x30, 0x34, 0x3a));
    const QRect knopf = CloseButton(outer);
    const int frei = std::max(0, std::min(leiste.width() / 2 - kIcon - 2 * kAbstand,
                                          knopf.left() - leiste.left() - leiste.width() / 2 - kAbstand));
    const QRect textfeld(leiste.left() + leiste.width() / 2 - frei, leiste.top(), 2 * frei, leiste.height());
    p.drawText(textfeld, Qt::AlignCenter,
               p.fontMetrics().elidedText(title, Qt::ElideRight, textfeld.width()));
    // The close button: a framed square with a cross.
    p.fillRect(knopf, closePressed ? unten.darker(130) : unten.lighter(112));
    p.setPen(QPen(rand, 1));
    p.drawRect(knopf.adjusted(0, 0, -1, -1));
    QPen kreuz(active ? Qt::white : QColor(0x30, 0x34, 0x3a), 2);
    kreuz.setCapStyle(Qt::FlatCap);
    p.setPen(kreuz);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF innen = QRectF(knopf).adjusted(4, 4, -4, -4);
    p.drawLine(innen.topLeft(), innen.bottomRight());
    p.drawLine(innen.bottomLeft(), innen.topRight());
    p.restore();
}

QImage Framed(const QImage& contents, const QString& title, const QIcon& icon) {
    const QMargins m = Margins();
    const QSize outer(contents.width() + m.left() + m.right(), contents.height() + m.top() + m.bottom());
    QImage bild(outer, QImage::Format_RGB32);
    bild.fill(Qt::black);
    QPainter p(&bild);
    Paint(p, outer, title, icon, true, false);
    p.drawImage(QPoint(m.left(), m.top()), contents);
    p.end();
    return bild;
}

} // namespace ui::Caption
