// The artwork of the Windows version: pictures drawn at build time from our SVG files at the pixel
// ratios the programs meet (name_100.png ... name_300.png, see windows/ArtRender.cpp).
#include "platform/system/PlatformWin.h"

#include <QPainter>
#include <array>

namespace ui::detail {

namespace {
// Must stay ascending: PrerenderedArt takes the first ratio that is large enough and falls back on
// the last.
constexpr std::array<int, 7> kRatios{100, 125, 150, 175, 200, 250, 300};

QString Stem(const QString& resourcePath) {
    QString s = resourcePath;
    // Only a lower-case ".svg" ending is cut; any other path is kept whole as the stem.
    if (s.endsWith(QLatin1String(".svg"))) s.chop(4);
    return s;
}
QString At(const QString& stem, int ratio) {
    return stem + QLatin1Char('_') + QString::number(ratio) + QStringLiteral(".png");
}
} // namespace

QImage PrerenderedArt(const QString& resourcePath, int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    const QString stem = Stem(resourcePath);
    const QImage natural(At(stem, 100));
    QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    // Without the 100 picture the caller gets a transparent image of the requested size; this also
    // keeps the divisions below from a zero size.
    if (natural.isNull()) return img;
    // The more demanding axis decides: 48 x 40 from a natural 32 x 32 gives 1.5, so the 150
    // picture is taken.
    const double wanted = std::max(double(width) / natural.width(), double(height) / natural.height());
    QImage best = natural;
    for (int ratio : kRatios) {
        // The small tolerance absorbs rounding; the last ratio is never skipped, so larger
        // requests enlarge it.
        if (ratio / 100.0 + 1e-9 < wanted && ratio != kRatios.back()) continue;
        best = ratio == 100 ? natural : QImage(At(stem, ratio));
        break;
    }
    best = best.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (best.size() == img.size()) return best;
    QPainter p(&img);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Width and height are stretched independently, so other proportions distort the picture.
    p.drawImage(QRectF(0, 0, width, height), best);
    return img;
}

QIcon PrerenderedIcon(const QString& resourcePath) {
    QIcon icon;
    const QString stem = Stem(resourcePath);
    for (int ratio : kRatios) icon.addFile(At(stem, ratio));
    return icon;
}

} // namespace ui::detail
