#include "support/Neuzeichnung.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/accessibility/Accessible.h"
#include "platform/drawing/Surface.h"
#include "platform/forms/Controls.h"

namespace TestSupport {

QImage Neugemalt(RahmenU::TExperimentFenster& f) {
    f.Repaint();
    for (ui::PaintBox* b : ui::PaintBoxesOf(f)) b->Repaint();
    QApplication::processEvents();
    return f.CaptureClient();
}

int Abweichend(const QImage& a, const QImage& b) {
    const QImage klein = b.scaled(a.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    long long n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += std::abs(qGray(a.pixel(x, y)) - qGray(klein.pixel(x, y))) > 64;
    return static_cast<int>(1000 * n / (static_cast<long long>(a.width()) * a.height()));
}

namespace {

// Whether the picture at four times the pixels has detail finer than a logical pixel inside `r`
// (logical): a 4 × 4 block of a logical pixel that is not one colour. A picture drawn at the screen's
// ratio and only enlarged has none.
bool Fein(const QImage& vier, const QRect& r) {
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb ecke = vier.pixel(4 * x, 4 * y);
            for (int dy = 0; dy < 4; ++dy)
                for (int dx = 0; dx < 4; ++dx)
                    if (vier.pixel(4 * x + dx, 4 * y + dy) != ecke) return true;
        }
    return false;
}

// Whether the part of the picture is more than one colour.
bool Bunt(const QImage& bild, const QRect& r) {
    const QRgb erste = bild.pixel(r.topLeft());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (bild.pixel(x, y) != erste) return true;
    return false;
}

} // namespace

void PruefeNeuzeichnung(RahmenU::TExperimentFenster& f) {
    const QImage amSchirm = f.CaptureClient();
    const QImage scharf = f.Neuzeichnung(4, ui::FormPart::Client);
    QApplication::processEvents();
    EXPECT_EQ(f.CaptureClient(), amSchirm);
    EXPECT_EQ(f.Canvas().Ratio(), ui::Surface::DefaultRatio());
    ASSERT_EQ(scharf.size(), amSchirm.size() * 4);
    EXPECT_EQ(scharf.devicePixelRatio(), 1.0);
    const QImage mitMenue = f.Neuzeichnung(4, ui::FormPart::MenuAndClient);
    EXPECT_EQ(mitMenue.size(), f.Window()->size() * 4);

    const QImage neu = Neugemalt(f);
    EXPECT_LE(Abweichend(neu, scharf), 5) << "per thousand pixels";
    const QImage gleich = f.Neuzeichnung(f.Canvas().Ratio(), ui::FormPart::Client);
    ASSERT_EQ(gleich.size(), neu.size());
    EXPECT_EQ(gleich.convertToFormat(QImage::Format_RGB32), neu.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(Neugemalt(f), neu);
    // Every paint box that shows something shows it at the new ratio, not the screen's enlarged.
    for (ui::PaintBox* b : ui::PaintBoxesOf(f)) {
        const QRect r = QRect(b->Widget()->pos(), b->Widget()->size()).intersected(neu.rect());
        if (b->Widget()->isVisible() && Bunt(neu, r)) {
            EXPECT_TRUE(Fein(scharf, r)) << "paint box at " << r.x() << "," << r.y();
        }
    }
}

} // namespace TestSupport
