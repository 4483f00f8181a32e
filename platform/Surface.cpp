/*
 * Draws lines, shapes, text, fills and picture copies into an RGB32 image that is addressed in
 * logical coordinates and holds d_ by d_ device pixels for each logical one. Plain fills go
 * through FillPixels, which scales and clips by hand; curves, polygons and text go through
 * QPainter, which scales by the image's device pixel ratio. Changes to the image end in Drawn,
 * which puts a surface with an owner widget on a process-wide pending list, and FlushAll empties
 * that list by repainting the visible owners at once. The list, the counters and the switches are
 * shared without a lock, so all of it belongs on the GUI thread.
 */
#include "platform/Surface.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPolygon>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui {

namespace {

bool journalEnabled = false;
// Kept for the whole process (never destroyed), so that surfaces freed late at exit can still leave it.
std::vector<Surface*>& PendingSurfaces() {
    static auto* pending = new std::vector<Surface*>;
    return *pending;
}
int flushCount = 0;
// 0 means not set: DefaultRatio then asks the application.
int defaultRatio = 0;

// Qt takes the first installed family of the list, so the later names are fallbacks.
QStringList FamiliesFor(const QString& name) {
    if (name.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")};
    // A text font serves here because SymbolText has already turned the letters into Unicode
    // Greek.
    if (name.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    if (name.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    return {name, QStringLiteral("Liberation Sans")};
}

} // namespace

// Converts at 96 dpi and rounds to the nearest pixel, 36 being half the divisor: 8 points give 804
// / 72 = 11, 10 points give 996 / 72 = 13.
int PointsToPixels(int points) { return (points * 96 + 36) / 72; }

QFont MakeQFont(const FontState& f) {
    QFont q;
    q.setFamilies(FamiliesFor(f.Name));
    // A positive PixelHeight wins over the point size; the lower bound of 1 is there because Qt
    // rejects a pixel size of 0 or less.
    q.setPixelSize(std::max(1, f.PixelHeight > 0 ? f.PixelHeight : PointsToPixels(f.Size)));
    q.setBold(f.Bold);
    q.setStyleStrategy(QFont::PreferAntialias);
    return q;
}

// Maps character by character, so the result has the length of the input; digits and other
// characters without a mapping pass through unchanged.
QString SymbolText(const QString& s) {
    // The standard symbol-font encoding of the Latin letters.
    static const char16_t lower[26] = {u'α', u'β', u'χ', u'δ', u'ε', u'φ', u'γ', u'η', u'ι',
                                       u'ϕ', u'κ', u'λ', u'μ', u'ν', u'ο', u'π', u'θ', u'ρ',
                                       u'σ', u'τ', u'υ', u'ϖ', u'ω', u'ξ', u'ψ', u'ζ'};
    static const char16_t upper[26] = {u'Α', u'Β', u'Χ', u'Δ', u'Ε', u'Φ', u'Γ', u'Η', u'Ι',
                                       u'ϑ', u'Κ', u'Λ', u'Μ', u'Ν', u'Ο', u'Π', u'Θ', u'Ρ',
                                       u'Σ', u'Τ', u'Υ', u'ς', u'Ω', u'Ξ', u'Ψ', u'Ζ'};
    QString out;
    out.reserve(s.size());
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if (u >= u'a' && u <= u'z')
            out += QChar(lower[u - u'a']);
        else if (u >= u'A' && u <= u'Z')
            out += QChar(upper[u - u'A']);
        else if (u == u'-')
            out += QChar(u'−');
        else if (u == u'*')
            out += QChar(u'∗');
        else
            out += c;
    }
    return out;
}

// An explicit ratio comes first, then the application's, rounded to a whole number and at least 1.
// Without an application object it is 1.
int Surface::DefaultRatio() {
    if (defaultRatio > 0) return defaultRatio;
    if (qGuiApp) return std::max(1, static_cast<int>(std::lround(qGuiApp->devicePixelRatio())));
    return 1;
}

// Affects only surfaces created afterwards, as each keeps the ratio it was built with; 0 or less
// goes back to the automatic choice.
void Surface::SetDefaultRatio(int ratio) { defaultRatio = ratio; }

Surface::Surface() : Surface(1, 1) {}

// d_ has to be set before SetSize runs, which multiplies the image's size by it.
Surface::Surface(int width, int height, TColor fill, int ratio) : d_(ratio > 0 ? ratio : DefaultRatio()) {
    SetSize(width, height, fill);
}

QImage Surface::LogicalImage() const {
    if (d_ == 1) return image_;
    // Averages the device pixels down to one per logical pixel, so thin lines may come out in
    // mixed colours.
    QImage img = image_.scaled(w_, h_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    img.setDevicePixelRatio(1.0);
    return img;
}

Surface::~Surface() {
    auto& p = PendingSurfaces();
    // The list holds bare pointers, so a surface has to leave it before its memory goes.
    p.erase(std::remove(p.begin(), p.end(), this), p.end());
}

// Keeps the old picture at the top left: growing shows the fill colour in the new area, shrinking
// crops. Sizes below 1 become 1, so the image is never left empty by a zero size.
void Surface::SetSize(int width, int height, TColor fill) {
    w_ = std::max(1, width);
    h_ = std::max(1, height);
    QImage next(w_ * d_, h_ * d_, QImage::Format_RGB32);
    // Set before painting, so that the old image, which has the same ratio, is copied pixel for
    // pixel.
    next.setDevicePixelRatio(d_);
    next.fill(ToQColor(fill));
    if (!image_.isNull()) {
        QPainter p(&next);
        p.drawImage(0, 0, image_);
    }
    image_ = std::move(next);
    Drawn();
}

QImage& Surface::MutableImage() {
    // The caller's writes cannot be noticed here, so the repaint is requested up front.
    Drawn();
    return image_;
}

void Surface::Clear(TColor c) {
    image_.fill(ToQColor(c));
    Drawn();
}

void Surface::SetFont(const QString& name, int size, bool bold, TColor color) {
    Font.Name = name;
    Font.Size = size;
    // A leftover pixel height would override the new point size in MakeQFont.
    Font.PixelHeight = 0;
    Font.Bold = bold;
    Font.Color = color;
}

void Surface::Drawn() {
    // The flag keeps a surface from entering the list twice, however many drawing calls come
    // before the next flush.
    if (owner_ && !pendingFlush_) {
        pendingFlush_ = true;
        PendingSurfaces().push_back(this);
        // Whatever happens next, the event loop brings it to the screen; a flush does it at once.
        owner_->update();
    }
}

void Surface::FlushAll() {
    // The list is taken out first, so that drawing done during a repaint lands in a fresh list and
    // does not disturb this loop.
    auto pending = std::move(PendingSurfaces());
    PendingSurfaces().clear();
    for (Surface* s : pending) {
        // Cleared before the repaint, otherwise drawing from within it would not register the
        // surface again. A hidden owner is skipped but its surface leaves the list too.
        s->pendingFlush_ = false;
        if (s->owner_ && s->owner_->isVisible()) s->owner_->repaint();
    }
    ++flushCount;
}

int Surface::FlushCount() { return flushCount; }

// Fills the half-open logical rectangle, r and b excluded, and leaves calling Drawn to the caller.
// At ratio 2, (1, 1, 3, 2) becomes device columns 2 to 5 and rows 2 to 3.
void Surface::FillPixels(int l, int t, int r, int b, std::uint32_t px) {
    l *= d_;
    t *= d_;
    r *= d_;
    b *= d_;
    l = std::max(l, 0);
    t = std::max(t, 0);
    r = std::min(r, image_.width());
    b = std::min(b, image_.height());
    // Also catches empty and reversed rectangles and those wholly outside.
    if (l >= r || t >= b) return;
    for (int y = t; y < b; ++y) {
        auto* line = reinterpret_cast<std::uint32_t*>(image_.scanLine(y));
        std::fill(line + l, line + r, px);
    }
}

void Surface::FillRect(int l, int t, int r, int b) {
    if (brushStyle_ == BrushStyle::Clear) return;
    FillPixels(l, t, r, b, ToRgb32(brushColor_));
    Drawn();
}

void Surface::Rectangle(int l, int t, int r, int b) {
    if (r < l) std::swap(l, r);
    if (b < t) std::swap(t, b);
    // The interior comes first, because a wide outline reaches inwards and has to cover it.
    if (brushStyle_ == BrushStyle::Solid) FillPixels(l + 1, t + 1, r - 1, b - 1, ToRgb32(brushColor_));
    const std::uint32_t px = ToRgb32(penColor_);
    const int w = penWidth_;
    // A pen of width 3 gives 1, so the left side covers l-1 to l+1; width 1 gives 0 and stays on
    // the edge pixel.
    const int off = w / 2;
    // The outline runs along the pixels l..r-1, t..b-1, w pixels across each side.
    FillPixels(l - off, t - off, r - 1 - off + w, t - off + w, px);
    FillPixels(l - off, b - 1 - off, r - 1 - off + w, b - 1 - off + w, px);
    FillPixels(l - off, t - off, l - off + w, b - 1 - off + w, px);
    FillPixels(r - 1 - off, t - off, r - 1 - off + w, b - 1 - off + w, px);
    Drawn();
}

// Draws one step of a line: a stroke of penWidth_ pixels across the main direction, vertical for a
// mostly horizontal line. Width 3 covers y-1 to y+1, width 2 covers y-1 and y.
void Surface::PlotPenDot(int x, int y, bool xMajor) {
    const int w = penWidth_;
    const int off = w / 2;
    const std::uint32_t px = ToRgb32(penColor_);
    if (w == 1) {
        if (d_ == 1) {
            // This short cut writes straight into the row, so it has to do the clipping that
            // FillPixels does otherwise.
            if (x >= 0 && y >= 0 && x < image_.width() && y < image_.height())
                reinterpret_cast<std::uint32_t*>(image_.scanLine(y))[x] = px;
        } else {
            FillPixels(x, y, x + 1, y + 1, px);
        }
        return;
    }
    if (xMajor)
        FillPixels(x, y - off, x + 1, y - off + w, px);
    else
        FillPixels(x - off, y, x - off + w, y + 1, px);
}

// Bresenham's algorithm from the pen position to the target. The end point is not drawn but
// becomes the new pen position, so joined lines do not plot the corner twice. From (0,0) to (4,2)
// it plots (0,0), (1,1), (2,1) and (3,2).
void Surface::LineTo(int x1, int y1) {
    int x = penPos_.x();
    int y = penPos_.y();
    const int dx = std::abs(x1 - x);
    // Kept negative, so that err can hold the balance of both directions in a single sum.
    const int dy = -std::abs(y1 - y);
    const int sx = x < x1 ? 1 : -1;
    const int sy = y < y1 ? 1 : -1;
    const bool xMajor = dx >= -dy;
    // A dotted pen is 3 pixels on, 3 off; a pen wider than one pixel always draws solid.
    const bool dotted = penStyle_ == PenStyle::Dot && penWidth_ == 1;
    int err = dx + dy;
    // Starts at 0 for each call, so the dot pattern begins anew with every segment.
    int i = 0;
    while (x != x1 || y != y1) {
        if (!dotted || i % 6 < 3) PlotPenDot(x, y, xMajor);
        ++i;
        // Both tests use the value from before the step; when both hold, the step is diagonal.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    penPos_ = QPoint(x1, y1);
    Drawn();
}

// Rebuilds the font and its metrics only when name, size, pixel height or weight differ. A change
// of colour alone just updates the key, since colour is applied by the pen in TextOut.
const QFont& Surface::CurrentQFont() {
    if (!cachedFont_ || !(cachedFor_ == Font)) {
        FontState key = Font;
        key.Color = 0;
        if (!cachedFont_ || !(cachedFor_.Name == key.Name && cachedFor_.Size == key.Size &&
                              cachedFor_.PixelHeight == key.PixelHeight && cachedFor_.Bold == key.Bold)) {
            cachedFont_ = std::make_unique<QFont>(MakeQFont(Font));
            cachedMetrics_ = std::make_unique<QFontMetrics>(*cachedFont_);
            const QFontMetricsF f(*cachedFont_);
            // Rounds up, but the 0.01 forgives tiny excesses: 12.005 gives 12, not 13. Ascent and
            // descent are rounded separately, so 11.3 and 2.6 make a cell of 12 + 3 = 15.
            cellAscent_ = static_cast<int>(std::ceil(f.ascent() - 0.01));
            cellHeight_ = cellAscent_ + static_cast<int>(std::ceil(f.descent() - 0.01));
        }
        cachedFor_ = Font;
    }
    return *cachedFont_;
}

QSize Surface::TextExtent(const QString& s) {
    // Called for its effect: it brings cachedMetrics_ and cellHeight_ up to date with Font.
    CurrentQFont();
    const QString shown =
        Font.Name.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0 ? SymbolText(s) : s;
    return QSize(cachedMetrics_->horizontalAdvance(shown), cellHeight_);
}

// Here (x, y) is the top left corner of the text cell, not the baseline. A solid brush fills the
// cell behind the text first; a clear one leaves the background showing.
void Surface::TextOut(int x, int y, const QString& s) {
    const QFont& f = CurrentQFont();
    const QString shown =
        Font.Name.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0 ? SymbolText(s) : s;
    const int w = cachedMetrics_->horizontalAdvance(shown);
    const int h = cellHeight_;
    const bool opaque = brushStyle_ == BrushStyle::Solid;
    if (opaque) FillPixels(x, y, x + w, y + h, ToRgb32(brushColor_));
    if (!shown.isEmpty()) {
        QPainter p(&image_);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setFont(f);
        p.setPen(ToQColor(Font.Color));
        // QPainter wants the baseline, which lies one ascent below the top of the cell.
        p.drawText(x, y + cellAscent_, shown);
    }
    if (journalEnabled) {
        TextRecord r;
        r.X = x;
        r.Y = y;
        // The text as passed in, before SymbolText, so searches use the caller's spelling.
        r.Text = s;
        r.FontName = Font.Name;
        // 0 tells that a pixel height set the size; FontHeight holds the pixel size used in either
        // case.
        r.FontSize = Font.PixelHeight > 0 ? 0 : Font.Size;
        r.FontHeight = f.pixelSize();
        r.Bold = Font.Bold;
        r.Color = Font.Color;
        r.Opaque = opaque;
        r.Background = brushColor_;
        r.Width = w;
        r.Height = h;
        journal_.push_back(std::move(r));
    }
    Drawn();
}

namespace {
// Dots apply only to a pen of width 1, the same rule as in LineTo. Antialiasing is off so that
// edges keep pure colours, which FloodFill needs for its exact comparison.
void PreparePainter(QPainter& p, TColor pen, int width, PenStyle style, TColor brush, BrushStyle bs) {
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen qp(ToQColor(pen));
    qp.setWidth(width);
    qp.setStyle(style == PenStyle::Dot && width == 1 ? Qt::DotLine : Qt::SolidLine);
    qp.setJoinStyle(Qt::MiterJoin);
    p.setPen(qp);
    if (bs == BrushStyle::Solid)
        p.setBrush(ToQColor(brush));
    else
        p.setBrush(Qt::NoBrush);
}
} // namespace

void Surface::Ellipse(int l, int t, int r, int b) {
    QPainter p(&image_);
    PreparePainter(p, penColor_, penWidth_, penStyle_, brushColor_, brushStyle_);
    // Qt's outline takes up the rectangle's size plus the pen width, hence the 1 less: with l = 0,
    // r = 10 and a pen of 1 it covers columns 0 to 9.
    p.drawEllipse(QRect(l, t, r - l - 1, b - t - 1));
    Drawn();
}

// Draws the slice counter-clockwise from the ray through (x3, y3) to the ray through (x4, y4);
// only the directions of these points from the centre matter, not their distance.
void Surface::Pie(int l, int t, int r, int b, int x3, int y3, int x4, int y4) {
    const double cx = (l + r) / 2.0;
    const double cy = (t + b) / 2.0;
    // The y difference is negated because screen rows grow downwards while Qt counts angles
    // counter-clockwise.
    const double a3 = std::atan2(-(y3 - cy), x3 - cx) * 180.0 / std::numbers::pi;
    const double a4 = std::atan2(-(y4 - cy), x4 - cx) * 180.0 / std::numbers::pi;
    // Brought into the range above 0 up to 360: from 90 to 0 degrees gives -90, so 270, and two
    // equal directions give the full ellipse.
    double span = a4 - a3;
    while (span <= 0) span += 360.0;
    while (span > 360.0) span -= 360.0;
    QPainter p(&image_);
    PreparePainter(p, penColor_, penWidth_, penStyle_, brushColor_, brushStyle_);
    // Qt takes angles in sixteenths of a degree, so 90 degrees are passed as 1440.
    p.drawPie(QRect(l, t, r - l - 1, b - t - 1), static_cast<int>(std::lround(a3 * 16)),
              static_cast<int>(std::lround(span * 16)));
    Drawn();
}

void Surface::Polygon(const std::vector<QPoint>& points) {
    // Nothing is drawn or marked for an empty list; otherwise Qt joins the last point to the
    // first.
    if (points.empty()) return;
    QPainter p(&image_);
    PreparePainter(p, penColor_, penWidth_, penStyle_, brushColor_, brushStyle_);
    p.drawPolygon(points.data(), static_cast<int>(points.size()));
    Drawn();
}

// Replaces the connected area of colour c around (x, y) with the brush colour, working in device
// pixels. Areas connect through sides, not corners, and nothing happens when the start pixel has
// another colour.
void Surface::FloodFill(int x, int y, TColor c) {
    if (brushStyle_ == BrushStyle::Clear) return;
    const int w = image_.width();
    const int h = image_.height();
    x *= d_;
    y *= d_;
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    const std::uint32_t target = ToRgb32(c);
    const std::uint32_t fill = ToRgb32(brushColor_);
    // The rows are taken once; scanLine() per pixel would check for a shared picture every time.
    auto* bits = reinterpret_cast<std::uint32_t*>(image_.bits());
    // In pixels rather than bytes, as bits points to 32-bit values.
    const qsizetype stride = image_.bytesPerLine() / 4;
    auto at = [&](int px, int py) -> std::uint32_t& { return bits[py * stride + px]; };
    // With equal colours, filled pixels would still match and the loop would never end.
    if (at(x, y) != target || target == fill) return;
    std::vector<QPoint> stack{QPoint(x, y)};
    while (!stack.empty()) {
        const QPoint s = stack.back();
        stack.pop_back();
        int lx = s.x();
        const int sy = s.y();
        // A pixel can be filled through another run while it waits on the stack.
        if (at(lx, sy) != target) continue;
        while (lx > 0 && at(lx - 1, sy) == target) --lx;
        int rx = s.x();
        while (rx + 1 < w && at(rx + 1, sy) == target) ++rx;
        for (int i = lx; i <= rx; ++i) at(i, sy) = fill;
        // Each stretch of the target colour above or below the filled run gets one seed, at its
        // first pixel. For a run 0 to 9 with matches at 2 to 4 and 7 to 9, the seeds are 2 and 7.
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= h) continue;
            bool inRun = false;
            for (int i = lx; i <= rx; ++i) {
                const bool t = at(i, ny) == target;
                if (t && !inRun) stack.emplace_back(i, ny);
                inRun = t;
            }
        }
    }
    Drawn();
}

void Surface::CopyRect(const QRect& dest, const Surface& src, const QRect& source, CopyMode mode) {
    CopyRect(dest, src.image_, source, mode);
}

void Surface::CopyRect(const QRect& dest, const QImage& srcImage, const QRect& source, CopyMode mode) {
    // Holds its own reference to the pixels. When a surface is copied onto itself, the first
    // scanLine on image_ detaches it, so overlapping areas still read the old contents.
    QImage src =
        srcImage.format() == QImage::Format_RGB32 ? srcImage : srcImage.convertToFormat(QImage::Format_RGB32);
    // Both rectangles are logical; each picture maps them to its own device pixels.
    const int sd = std::max(1, static_cast<int>(std::lround(srcImage.devicePixelRatio())));
    QRect s(source.left() * sd, source.top() * sd, source.width() * sd, source.height() * sd);
    const QRect dst(dest.left() * d_, dest.top() * d_, dest.width() * d_, dest.height() * d_);
    // Compared in device pixels, so equal logical sizes still scale when the ratios differ: 10 by
    // 10 at ratio 1 onto ratio 2 becomes 20 by 20. Nearest-neighbour scaling adds no mixed
    // colours.
    if (dst.size() != s.size()) {
        src = src.copy(s).scaled(dst.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        s = QRect(QPoint(0, 0), dst.size());
    }
    // Clip once: the part of the destination that lies in this picture and reads inside the source.
    int x0 = dst.left(), y0 = dst.top(), sx0 = s.left(), sy0 = s.top();
    int w = dst.width(), h = dst.height();
    // Cutting off one side moves the start in both pictures: x0 = -3 with w = 10 and sx0 = 0
    // becomes x0 = 0, w = 7, sx0 = 3.
    if (x0 < 0) {
        sx0 -= x0;
        w += x0;
        x0 = 0;
    }
    if (y0 < 0) {
        sy0 -= y0;
        h += y0;
        y0 = 0;
    }
    // Raises x0 only, so the clipping against the destination done above still holds.
    if (sx0 < 0) {
        x0 -= sx0;
        w += sx0;
        sx0 = 0;
    }
    if (sy0 < 0) {
        y0 -= sy0;
        h += sy0;
        sy0 = 0;
    }
    w = std::min({w, image_.width() - x0, src.width() - sx0});
    h = std::min({h, image_.height() - y0, src.height() - sy0});
    if (w <= 0 || h <= 0) return;
    for (int dy = 0; dy < h; ++dy) {
        auto* tl = reinterpret_cast<std::uint32_t*>(image_.scanLine(y0 + dy)) + x0;
        const auto* sl = reinterpret_cast<const std::uint32_t*>(src.constScanLine(sy0 + dy)) + sx0;
        // Each mode sets the top byte to 0xFF, as Format_RGB32 expects and as FloodFill's
        // comparison of whole values relies on.
        switch (mode) {
        case CopyMode::SrcCopy:
            for (int i = 0; i < w; ++i) tl[i] = 0xFF000000u | sl[i];
            break;
        case CopyMode::SrcAnd:
            // White in the source keeps the destination and black clears it, as with a mask.
            for (int i = 0; i < w; ++i) tl[i] = 0xFF000000u | (tl[i] & sl[i]);
            break;
        case CopyMode::SrcInvert:
            // Black in the source keeps the destination; applying the same source twice restores
            // it.
            for (int i = 0; i < w; ++i) tl[i] = 0xFF000000u | ((tl[i] ^ sl[i]) & 0xFFFFFFu);
            break;
        case CopyMode::SrcPaint:
            for (int i = 0; i < w; ++i) tl[i] = 0xFF000000u | tl[i] | sl[i];
            break;
        }
    }
    Drawn();
}

// The position is logical, and an image with its own device pixel ratio is drawn at its logical
// size. Transparent parts let the surface show through.
void Surface::DrawImage(int x, int y, const QImage& img) {
    QPainter p(&image_);
    p.drawImage(x, y, img);
    Drawn();
}

// Reads the top left device pixel of the logical one, (6, 2) for (3, 1) at ratio 2; outside the
// surface the answer is white.
TColor Surface::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return clWhite;
    return FromRgb32(reinterpret_cast<const std::uint32_t*>(image_.constScanLine(y * d_))[x * d_]);
}

// Fills the whole block of d_ by d_ device pixels; a position outside is clipped away.
void Surface::SetPixel(int x, int y, TColor c) {
    FillPixels(x, y, x + 1, y + 1, ToRgb32(c));
    Drawn();
}

// Switches recording for all surfaces at once; records already taken stay in each surface's
// journal.
void Surface::SetJournalEnabled(bool on) { journalEnabled = on; }
bool Surface::JournalEnabled() { return journalEnabled; }

// Searches from the newest record back, so text drawn repeatedly yields its latest drawing. The
// whole string has to match, including case.
std::optional<TextRecord> Surface::FindText(const QString& text) const {
    for (auto it = journal_.rbegin(); it != journal_.rend(); ++it)
        if (it->Text == text) return *it;
    return std::nullopt;
}

// Returns copies in drawing order, oldest first.
std::vector<TextRecord> Surface::FindAll(const QString& text) const {
    std::vector<TextRecord> out;
    for (const auto& r : journal_)
        if (r.Text == text) out.push_back(r);
    return out;
}

} // namespace ui
