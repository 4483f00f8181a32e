#include "platform/drawing/Surface.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPolygon>
#include <QRawFont>
#include <QRegion>
#include <QTextLayout>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <numbers>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace ui {

namespace {

bool journalEnabled = false;
std::vector<DrawRecord>* recorder = nullptr;
// Kept for the whole process (never destroyed), so that surfaces freed late at exit can still leave it.
std::vector<Surface*>& PendingSurfaces() {
    static auto* pending = new std::vector<Surface*>;
    return *pending;
}
int flushCount = 0;
qreal defaultRatio = 0;
qint64 pictureBytes = 0;

// A picture given back is given back to the system: large blocks are mapped on their own, also after
// a large one was freed (the C library would otherwise raise that bound and keep the block in its heap).
void LargeBlocksMappedAlone() {
#ifdef __GLIBC__
    static const bool einmal = [] { return mallopt(M_MMAP_THRESHOLD, 256 * 1024) == 1; }();
    (void)einmal;
#endif
}

QStringList FamiliesFor(const QString& name) {
    if (name.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")};
    if (name.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    if (name.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    return {name, QStringLiteral("Liberation Sans")};
}

} // namespace

int PointsToPixels(int points) { return (points * 96 + 36) / 72; }

QFont MakeQFont(const FontState& f) {
    QFont q;
    q.setFamilies(FamiliesFor(f.Name));
    q.setPixelSize(std::max(1, f.PixelHeight > 0 ? f.PixelHeight : PointsToPixels(f.Size)));
    q.setBold(f.Bold);
    q.setStyleStrategy(QFont::PreferAntialias);
    return q;
}

void PaintDevicePixels(QPainter& p, const Surface& surface) {
    if (surface.HasPicture()) return PaintDevicePixels(p, surface.Image());
    // The colour the picture would have, on the device pixels the picture would cover.
    const qreal r = surface.Ratio();
    const QColor farbe = ToQColor(surface.fill_);
    if (r == 1 || !p.device() || p.device()->devicePixelRatio() != r) {
        p.fillRect(QRectF(0, 0, surface.Device(surface.Width()) / r, surface.Device(surface.Height()) / r),
                   farbe);
        return;
    }
    p.save();
    p.scale(1 / r, 1 / r);
    p.fillRect(QRect(0, 0, surface.Device(surface.Width()), surface.Device(surface.Height())), farbe);
    p.restore();
}

void PaintDevicePixels(QPainter& p, const QImage& picture) {
    const qreal r = picture.devicePixelRatio();
    if (r == 1 || !p.device() || p.device()->devicePixelRatio() != r) {
        p.drawImage(0, 0, picture);
        return;
    }
    // Undo the ratio the painter applies: the picture's pixels land on the device's one by one.
    p.save();
    p.scale(1 / r, 1 / r);
    const QRectF alles(0, 0, picture.width(), picture.height());
    p.drawImage(alles, picture, alles);
    p.restore();
}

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

qreal Surface::DefaultRatio() {
    if (defaultRatio > 0) return std::max<qreal>(1, defaultRatio);
    if (qGuiApp) return std::max<qreal>(1, qGuiApp->devicePixelRatio());
    return 1;
}

void Surface::SetDefaultRatio(qreal ratio) { defaultRatio = ratio; }

// Tells a surface when its widget has painted: what it had asked for is on the screen then.
// Watches the widget of a surface: a paint of it first draws what is held back, and what was drawn
// goes to the screen at the latest one frame (15 ms) after it was drawn, through the event loop, unless
// a flush brought it there before. A run flushes at most every 15 ms and its message processing would
// otherwise paint each time in between, showing nothing new.
class SurfacePaintWatch : public QObject {
  public:
    explicit SurfacePaintWatch(Surface* s) : s_(s) {
        Timer.setSingleShot(true);
        Timer.setInterval(15);
        QObject::connect(&Timer, &QTimer::timeout, this, [this] { s_->PostDirty(); });
    }
    QTimer Timer;

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) s_->DrawPending();
        return false;
    }

  private:
    Surface* s_;
};

void Surface::PostDirty() {
    if (!owner_ || dirty_.empty()) return;
    QRegion r;
    for (const QRect& d : dirty_) r += d;
    dirty_.clear();
    owner_->update(r);
}

Surface::Surface() : Surface(1, 1) {}

Surface::Surface(int width, int height, TColor fill, qreal ratio)
    : fill_(fill), w_(std::max(1, width)), h_(std::max(1, height)),
      d_(std::max<qreal>(1, ratio > 0 ? ratio : DefaultRatio())) {
    di_ = d_ == std::floor(d_) ? static_cast<int>(d_) : 0;
}

void Surface::MakePicture() const {
    LargeBlocksMappedAlone();
    image_ = QImage(Device(w_), Device(h_), QImage::Format_RGB32);
    image_.setDevicePixelRatio(d_);
    image_.fill(ToQColor(fill_));
    pictureBytes += image_.sizeInBytes();
}

const QImage& Surface::Image() const {
    EndPainter();
    Ensure();
    return image_;
}

void Surface::Release() {
    if (image_.isNull()) return;
    EndPainter();
    pictureBytes -= image_.sizeInBytes();
    image_ = QImage();
}

qint64 Surface::PictureBytes() { return pictureBytes; }

QPainter& Surface::Painter() {
    Ensure();
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setRenderHint(QPainter::TextAntialiasing, true);
    }
    return *painter_;
}

void Surface::EndPainter() const { painter_.reset(); }

QRect Surface::DeviceRect(const QRect& r) const {
    const int l = Device(r.left());
    const int t = Device(r.top());
    return QRect(l, t, Device(r.left() + r.width()) - l, Device(r.top() + r.height()) - t);
}

QImage Surface::LogicalImage() const {
    Image();
    if (d_ == 1) return image_;
    QImage img = image_.scaled(w_, h_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    img.setDevicePixelRatio(1.0);
    return img;
}

Surface::~Surface() {
    Release();
    auto& p = PendingSurfaces();
    p.erase(std::remove(p.begin(), p.end(), this), p.end());
    // The watch leaves the widget's filters by itself when it goes (the widget may be gone already).
}

void Surface::SetOwner(QWidget* w) {
    owner_ = w;
    if (!w) return;
    if (!watch_) watch_ = std::make_unique<SurfacePaintWatch>(this);
    w->installEventFilter(watch_.get());
}

void Surface::SetSize(int width, int height, TColor fill) {
    if (image_.isNull() && fill == fill_) {
        // All of one colour before and after: nothing to make yet.
        w_ = std::max(1, width);
        h_ = std::max(1, height);
        DrawnAll();
        return;
    }
    Image();
    w_ = std::max(1, width);
    h_ = std::max(1, height);
    QImage next(Device(w_), Device(h_), QImage::Format_RGB32);
    next.setDevicePixelRatio(d_);
    next.fill(ToQColor(fill));
    // The old picture keeps its pixels where they were; same format and ratio, so row by row.
    const int cw = std::min(next.width(), image_.width());
    const int ch = std::min(next.height(), image_.height());
    for (int y = 0; y < ch; ++y)
        std::memcpy(next.scanLine(y), image_.constScanLine(y), static_cast<std::size_t>(cw) * 4);
    pictureBytes += next.sizeInBytes() - image_.sizeInBytes();
    image_ = std::move(next);
    DrawnAll();
}

void Surface::SetRatio(qreal ratio, TColor fill) {
    d_ = std::max<qreal>(1, ratio);
    di_ = d_ == std::floor(d_) ? static_cast<int>(d_) : 0;
    image_ = QImage();
    SetSize(w_, h_, fill);
}

QImage& Surface::MutableImage() {
    Image();
    DrawnAll();
    return image_;
}

void Surface::Clear(TColor c) {
    fill_ = c;
    if (!image_.isNull()) image_.fill(ToQColor(c));
    DrawnAll();
}

void Surface::SetFont(const QString& name, int size, bool bold, TColor color) {
    Font.Name = name;
    Font.Size = size;
    Font.PixelHeight = 0;
    Font.Bold = bold;
    Font.Color = color;
}

namespace {
// Adds r to the rectangles to flush: inside one of them it adds nothing; touching the last one drawn
// it joins it; beyond eight rectangles they become one.
void AddDirty(std::vector<QRect>& dirty, const QRect& r) {
    for (const QRect& d : dirty)
        if (d.contains(r)) return;
    if (!dirty.empty() && dirty.back().adjusted(-1, -1, 1, 1).intersects(r)) {
        dirty.back() |= r;
        return;
    }
    if (dirty.size() >= 8) {
        QRect alle = r;
        for (const QRect& d : dirty) alle |= d;
        dirty.assign(1, alle);
        return;
    }
    dirty.push_back(r);
}
} // namespace

void Surface::Drawn(const QRect& logical) {
    if (!owner_) return;
    const QRect r = logical.intersected(QRect(0, 0, w_, h_));
    if (r.isEmpty()) return;
    AddDirty(dirty_, r);
    if (!pendingFlush_) {
        pendingFlush_ = true;
        PendingSurfaces().push_back(this);
    }
    // Whatever happens next, the event loop brings it to the screen within a frame; a flush does it
    // at once.
    auto& timer = static_cast<SurfacePaintWatch*>(watch_.get())->Timer;
    if (!timer.isActive()) timer.start();
}

void Surface::SetPending(std::function<void()> draw) {
    pendingDraw_ = std::move(draw);
    if (!pendingDraw_) return;
    if (!owner_) return DrawPending();
    if (!pendingFlush_) {
        pendingFlush_ = true;
        PendingSurfaces().push_back(this);
    }
}

void Surface::DrawPending() {
    if (!pendingDraw_) return;
    const std::function<void()> draw = std::move(pendingDraw_);
    pendingDraw_ = nullptr;
    draw();
}

void Surface::FlushAll() {
    // The drawings held back come first (they may add surfaces to the list).
    for (std::size_t i = 0; i < PendingSurfaces().size(); ++i) PendingSurfaces()[i]->DrawPending();
    auto pending = std::move(PendingSurfaces());
    PendingSurfaces().clear();
    for (Surface* s : pending) {
        s->pendingFlush_ = false;
        if (s->watch_) static_cast<SurfacePaintWatch*>(s->watch_.get())->Timer.stop();
        QRegion r;
        for (const QRect& d : s->dirty_) r += d;
        s->dirty_.clear();
        if (s->owner_ && s->owner_->isVisible() && !r.isEmpty()) s->owner_->repaint(r);
    }
    ++flushCount;
}

int Surface::FlushCount() { return flushCount; }

void Surface::FillPixels(int l, int t, int r, int b, std::uint32_t px) {
    Ensure();
    l = std::max(Device(l), 0);
    t = std::max(Device(t), 0);
    r = std::min(Device(r), image_.width());
    b = std::min(Device(b), image_.height());
    if (l >= r || t >= b) return;
    auto* bits = reinterpret_cast<std::uint32_t*>(image_.bits());
    const qsizetype stride = image_.bytesPerLine() / 4;
    for (int y = t; y < b; ++y) {
        auto* line = bits + y * stride;
        std::fill(line + l, line + r, px);
    }
}

void Surface::FillRect(int l, int t, int r, int b) {
    if (brushStyle_ == BrushStyle::Clear) return;
    if (recorder) Record(DrawRecord::Kind::Fill, QRect(QPoint(l, t), QPoint(r - 1, b - 1)), true);
    FillPixels(l, t, r, b, ToRgb32(brushColor_));
    Drawn(QRect(QPoint(l, t), QPoint(r - 1, b - 1)));
}

void Surface::Rectangle(int l, int t, int r, int b) {
    if (r < l) std::swap(l, r);
    if (b < t) std::swap(t, b);
    if (recorder)
        Record(DrawRecord::Kind::Frame, QRect(QPoint(l, t), QPoint(r - 1, b - 1)),
               brushStyle_ == BrushStyle::Solid);
    if (brushStyle_ == BrushStyle::Solid) FillPixels(l + 1, t + 1, r - 1, b - 1, ToRgb32(brushColor_));
    const std::uint32_t px = ToRgb32(penColor_);
    const int w = penWidth_;
    const int off = w / 2;
    // The outline runs along the pixels l..r-1, t..b-1, w pixels across each side.
    FillPixels(l - off, t - off, r - 1 - off + w, t - off + w, px);
    FillPixels(l - off, b - 1 - off, r - 1 - off + w, b - 1 - off + w, px);
    FillPixels(l - off, t - off, l - off + w, b - 1 - off + w, px);
    FillPixels(r - 1 - off, t - off, r - 1 - off + w, b - 1 - off + w, px);
    Drawn(QRect(QPoint(l - off, t - off), QPoint(r - 2 - off + w, b - 2 - off + w)));
}

void Surface::PlotPenDot(int x, int y, bool xMajor) {
    const int w = penWidth_;
    const int off = w / 2;
    const std::uint32_t px = ToRgb32(penColor_);
    if (w == 1) {
        if (di_ == 1) {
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

void Surface::LineTo(int x1, int y1) {
    if (recorder) Record(DrawRecord::Kind::Other, QRect(), false);
    Ensure();
    int x = penPos_.x();
    int y = penPos_.y();
    const QRect bereich =
        QRect(penPos_, QPoint(x1, y1)).normalized().adjusted(-penWidth_, -penWidth_, penWidth_, penWidth_);
    const int dx = std::abs(x1 - x);
    const int dy = -std::abs(y1 - y);
    const int sx = x < x1 ? 1 : -1;
    const int sy = y < y1 ? 1 : -1;
    const bool xMajor = dx >= -dy;
    // A dotted pen is 3 pixels on, 3 off; a pen wider than one pixel always draws solid.
    const bool dotted = penStyle_ == PenStyle::Dot && penWidth_ == 1;
    int err = dx + dy;
    int i = 0;
    while (x != x1 || y != y1) {
        if (!dotted || i % 6 < 3) PlotPenDot(x, y, xMajor);
        ++i;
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
    Drawn(bereich);
}

// What a text needs of a font. A text cell is as high as the font's rounded-up ascent and descent
// together, so that a box of the cell's height less one pixel still covers every mark of the text.
// Numbers (digits, comma, point, percent, minus, blank) are laid out from their glyphs directly: they
// need no shaping, and a run writes thousands of them; the result is the same pixels and widths as the
// shaped text. Every other text is shaped once and its glyph runs kept: the windows write the same
// few captions again and again.
struct Surface::FontEntry {
    QFont Font;
    QFontMetrics Metrics;
    bool Symbol = false; // texts in this face are shown in their Greek letters
    int CellAscent = 0;
    int CellHeight = 0;
    QRawFont Raw;
    bool Numbers = false;
    std::array<quint32, 15> Glyph{};
    std::array<qreal, 15> Advance{};

    static constexpr char16_t NumberChars[15] = {u'0', u'1', u'2', u'3', u'4', u'5', u'6', u'7',
                                                 u'8', u'9', u',', u'.', u'%', u'-', u' '};
    static int NumberIndex(QChar c) {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9') return u - u'0';
        switch (u) {
        case u',':
            return 10;
        case u'.':
            return 11;
        case u'%':
            return 12;
        case u'-':
            return 13;
        case u' ':
            return 14;
        default:
            return -1;
        }
    }

    // A shaped text: its glyph runs with the baseline at 0, and its advance width.
    struct Shaped {
        QList<QGlyphRun> Runs;
        int Width = 0;
    };
    QHash<QString, Shaped> Texts;

    const Shaped& Shape(const QString& s) {
        if (const auto it = Texts.constFind(s); it != Texts.cend()) return *it;
        // A bound for windows that write ever new texts (the shaped ones are few in every window).
        if (Texts.size() >= 4096) Texts.clear();
        Shaped t;
        t.Width = Metrics.horizontalAdvance(s);
        QTextLayout layout(s, Font);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        option.setTextDirection(Qt::LeftToRight);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        if (line.isValid()) line.setLineWidth(1e6);
        layout.endLayout();
        t.Runs = layout.glyphRuns();
        // The runs stand on the line's baseline; the text is drawn from its own.
        qreal baseline = 0;
        for (const QGlyphRun& r : t.Runs)
            if (!r.positions().isEmpty()) {
                baseline = r.positions().constFirst().y();
                break;
            }
        for (QGlyphRun& r : t.Runs) {
            QList<QPointF> pos = r.positions();
            for (QPointF& q : pos) q.ry() -= baseline;
            r.setPositions(pos);
        }
        return *Texts.insert(s, std::move(t));
    }

    explicit FontEntry(const QFont& f, bool symbol) : Font(f), Metrics(f), Symbol(symbol) {
        const QFontMetricsF m(f);
        CellAscent = static_cast<int>(std::ceil(m.ascent() - 0.01));
        CellHeight = CellAscent + static_cast<int>(std::ceil(m.descent() - 0.01));
        Raw = QRawFont::fromFont(f);
        Numbers = Raw.isValid();
        for (int i = 0; i < 15 && Numbers; ++i) {
            const QList<quint32> g = Raw.glyphIndexesForString(QString(QChar(NumberChars[i])));
            if (g.size() != 1 || g[0] == 0) {
                Numbers = false;
                break;
            }
            Glyph[static_cast<std::size_t>(i)] = g[0];
            Advance[static_cast<std::size_t>(i)] = Raw.advancesForGlyphIndexes(g).value(0).x();
        }
    }

    // The glyphs and pen positions of a number, and its width; false when the text is not one.
    bool Layout(const QString& s, std::vector<quint32>& glyphs, std::vector<QPointF>& positions,
                qreal& width) const {
        if (!Numbers || s.isEmpty()) return false;
        glyphs.clear();
        positions.clear();
        qreal x = 0;
        for (QChar c : s) {
            const int i = NumberIndex(c);
            if (i < 0) return false;
            glyphs.push_back(Glyph[static_cast<std::size_t>(i)]);
            positions.emplace_back(x, 0);
            x += Advance[static_cast<std::size_t>(i)];
        }
        width = x;
        return true;
    }
};

Surface::FontEntry& Surface::CurrentFont() {
    if (!font_ || !(cachedFor_ == Font)) {
        // Never freed: surfaces may still draw or measure late at exit.
        static auto* fonts = new std::vector<std::pair<FontState, FontEntry*>>;
        FontState key = Font;
        key.Color = 0;
        font_ = nullptr;
        for (const auto& [k, e] : *fonts)
            if (k == key) font_ = e;
        if (!font_) {
            if (fonts->size() >= 256) fonts->clear(); // the old entries stay alive for surfaces using them
            auto* e = new FontEntry(MakeQFont(Font),
                                    Font.Name.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0);
            fonts->emplace_back(key, e);
            font_ = e;
        }
        cachedFor_ = Font;
    }
    return *font_;
}

namespace {
// A number's glyphs, kept between texts so that writing one allocates nothing.
thread_local std::vector<quint32> numberGlyphs;
thread_local std::vector<QPointF> numberPositions;
} // namespace

namespace {
// Texts that Qt's shaping must see whole (line breaks, tabs and other controls) are drawn by it.
bool PlainText(const QString& s) {
    for (QChar c : s)
        if (c.unicode() < 0x20) return false;
    return true;
}
} // namespace

QSize Surface::TextExtent(const QString& s) {
    FontEntry& f = CurrentFont();
    const QString shown = f.Symbol ? SymbolText(s) : s;
    qreal width = 0;
    if (f.Layout(shown, numberGlyphs, numberPositions, width)) return QSize(qRound(width), f.CellHeight);
    if (!shown.isEmpty() && PlainText(shown)) return QSize(f.Shape(shown).Width, f.CellHeight);
    return QSize(f.Metrics.horizontalAdvance(shown), f.CellHeight);
}

void Surface::TextOut(int x, int y, const QString& s) { TextOut(x, y, s, INT_MIN, INT_MAX); }

void Surface::TextOut(int x, int y, const QString& s, int top, int bottom) {
    FontEntry& f = CurrentFont();
    const QString shown = f.Symbol ? SymbolText(s) : s;
    qreal width = 0;
    const bool number = f.Layout(shown, numberGlyphs, numberPositions, width);
    const FontEntry::Shaped* shaped =
        !number && !shown.isEmpty() && PlainText(shown) ? &f.Shape(shown) : nullptr;
    const int w = number ? qRound(width) : shaped ? shaped->Width : f.Metrics.horizontalAdvance(shown);
    const int h = f.CellHeight;
    const bool opaque = brushStyle_ == BrushStyle::Solid;
    if (opaque) FillPixels(x, y, x + w, y + h, ToRgb32(brushColor_));
    if (!shown.isEmpty()) {
        QPainter& p = Painter();
        const bool clip = top != INT_MIN || bottom != INT_MAX;
        if (clip) {
            // In device pixels on our own edges: the painter keeps a clip in device coordinates.
            const int t = top == INT_MIN ? 0 : std::clamp(Device(top), 0, image_.height());
            const int b =
                bottom == INT_MAX ? image_.height() : std::clamp(Device(bottom), t, image_.height());
            p.scale(1 / d_, 1 / d_);
            p.setClipRect(QRect(0, t, image_.width(), b - t));
            p.resetTransform();
        }
        p.setPen(ToQColor(Font.Color));
        const QPointF baseline(x, y + f.CellAscent);
        if (number) {
            QGlyphRun run;
            run.setRawFont(f.Raw);
            run.setRawData(numberGlyphs.data(), numberPositions.data(),
                           static_cast<int>(numberGlyphs.size()));
            p.drawGlyphRun(baseline, run);
        } else if (shaped) {
            for (const QGlyphRun& run : shaped->Runs) p.drawGlyphRun(baseline, run);
        } else {
            p.setFont(f.Font);
            p.drawText(baseline, shown);
        }
        if (clip) p.setClipping(false);
    }
    if (journalEnabled || recorder) {
        TextRecord r;
        r.X = x;
        r.Y = y;
        r.Text = s;
        r.FontName = Font.Name;
        r.FontSize = Font.PixelHeight > 0 ? 0 : Font.Size;
        r.FontHeight = f.Font.pixelSize();
        r.Bold = Font.Bold;
        r.Color = Font.Color;
        r.Opaque = opaque;
        r.Background = brushColor_;
        r.Width = w;
        r.Height = h;
        if (recorder) {
            Record(DrawRecord::Kind::Text,
                   top != INT_MIN || bottom != INT_MAX ? QRect(0, top, w_, bottom - top) : QRect(), opaque);
            recorder->back().Text = r;
        }
        if (journalEnabled) journal_.push_back(std::move(r));
    }
    // Glyphs may reach a little beyond their cell (overhangs, the antialiased rim).
    const int rand = h / 4 + 2;
    Drawn(QRect(x - rand, y - 2, w + 2 * rand, h + 4));
}

namespace {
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
    if (recorder) Record(DrawRecord::Kind::Other, QRect(), false);
    QPainter& p = Painter();
    PreparePainter(p, penColor_, penWidth_, penStyle_, brushColor_, brushStyle_);
    p.drawEllipse(QRect(l, t, r - l - 1, b - t - 1));
    Drawn(QRect(QPoint(l, t), QPoint(r, b))
              .normalized()
              .adjusted(-penWidth_, -penWidth_, penWidth_, penWidth_));
}

void Surface::Pie(int l, int t, int r, int b, int x3, int y3, int x4, int y4) {
    if (recorder) Record(DrawRecord::Kind::Other, QRect(), false);
    const double cx = (l + r) / 2.0;
    const double cy = (t + b) / 2.0;
    const double a3 = std::atan2(-(y3 - cy), x3 - cx) * 180.0 / std::numbers::pi;
    const double a4 = std::atan2(-(y4 - cy), x4 - cx) * 180.0 / std::numbers::pi;
    double span = a4 - a3;
    while (span <= 0) span += 360.0;
    while (span > 360.0) span -= 360.0;
    QPainter& p = Painter();
    PreparePainter(p, penColor_, penWidth_, penStyle_, brushColor_, brushStyle_);
    p.drawPie(QRect(l, t, r - l - 1, b - t - 1), static_cast<int>(std::lround(a3 * 16)),
              static_cast<int>(std::lround(span * 16)));
    Drawn(QRect(QPoint(l, t), QPoint(r, b))
              .normalized()
              .adjusted(-penWidth_, -penWidth_, penWidth_, penWidth_));
}

void Surface::Polygon(const std::vector<QPoint>& points) {
    if (recorder) Record(DrawRecord::Kind::Other, QRect(), false);
    if (points.empty()) return;
    QPainter& p = Painter();
    PreparePainter(p, penColor_, penWidth_, penStyle_, brushColor_, brushStyle_);
    p.drawPolygon(points.data(), static_cast<int>(points.size()));
    Drawn(QPolygon(QList<QPoint>(points.begin(), points.end()))
              .boundingRect()
              .adjusted(-penWidth_ - 1, -penWidth_ - 1, penWidth_ + 1, penWidth_ + 1));
}

void Surface::FloodFill(int x, int y, TColor c) {
    if (recorder) Record(DrawRecord::Kind::Other, QRect(), false);
    if (brushStyle_ == BrushStyle::Clear) return;
    Ensure();
    const int w = image_.width();
    const int h = image_.height();
    x = Device(x);
    y = Device(y);
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    const std::uint32_t target = ToRgb32(c);
    const std::uint32_t fill = ToRgb32(brushColor_);
    // The rows are taken once; scanLine() per pixel would check for a shared picture every time.
    auto* bits = reinterpret_cast<std::uint32_t*>(image_.bits());
    const qsizetype stride = image_.bytesPerLine() / 4;
    auto at = [&](int px, int py) -> std::uint32_t& { return bits[py * stride + px]; };
    if (at(x, y) != target || target == fill) return;
    int minX = x, maxX = x, minY = y, maxY = y;
    // Spans of the target colour, each found from a seed. A seed remembers the span it was found from
    // (in the row `von` it came from), so that span, already filled, is not read again.
    struct Saat {
        int x, y, von, links, rechts;
    };
    static thread_local std::vector<Saat> stack;
    stack.clear();
    stack.push_back({x, y, y, 1, 0});
    while (!stack.empty()) {
        const Saat s = stack.back();
        stack.pop_back();
        std::uint32_t* zeile = bits + s.y * stride;
        if (zeile[s.x] != target) continue;
        int lx = s.x;
        while (lx > 0 && zeile[lx - 1] == target) --lx;
        int rx = s.x;
        while (rx + 1 < w && zeile[rx + 1] == target) ++rx;
        std::fill(zeile + lx, zeile + rx + 1, fill);
        minX = std::min(minX, lx);
        maxX = std::max(maxX, rx);
        minY = std::min(minY, s.y);
        maxY = std::max(maxY, s.y);
        for (int ny : {s.y - 1, s.y + 1}) {
            if (ny < 0 || ny >= h) continue;
            const std::uint32_t* nachbar = bits + ny * stride;
            const bool herkunft = ny == s.von;
            bool inRun = false;
            for (int i = lx; i <= rx; ++i) {
                if (herkunft && i >= s.links && i <= s.rechts) {
                    // Filled already: the run (if any) ends here; go on after the span.
                    inRun = false;
                    i = s.rechts;
                    continue;
                }
                const bool t = nachbar[i] == target;
                if (t && !inRun) stack.push_back({i, ny, s.y, lx, rx});
                inRun = t;
            }
        }
    }
    // The logical pixels the filled device pixels belong to.
    const auto logisch = [this](int d) { return static_cast<int>(std::floor(d / d_)); };
    Drawn(QRect(QPoint(logisch(minX) - 1, logisch(minY) - 1), QPoint(logisch(maxX) + 1, logisch(maxY) + 1)));
}

namespace {

template <CopyMode M> inline std::uint32_t Combine(std::uint32_t d, std::uint32_t s) {
    if constexpr (M == CopyMode::SrcCopy) return 0xFF000000u | s;
    if constexpr (M == CopyMode::SrcAnd) return 0xFF000000u | (d & s);
    if constexpr (M == CopyMode::SrcInvert) return 0xFF000000u | ((d ^ s) & 0xFFFFFFu);
    return 0xFF000000u | d | s;
}

// Rows of w pixels, from src rows (stride ss) to dst rows (stride ds).
template <CopyMode M>
void Rows(std::uint32_t* dst, qsizetype ds, const std::uint32_t* src, qsizetype ss, int w, int h) {
    for (int y = 0; y < h; ++y, dst += ds, src += ss)
        for (int i = 0; i < w; ++i) dst[i] = Combine<M>(dst[i], src[i]);
}

// Rows where each destination column reads the source column the map gives.
template <CopyMode M>
void MappedRows(std::uint32_t* dst, qsizetype ds, const std::uint32_t* src, qsizetype ss, const int* cols,
                int w, const int* rows, int h) {
    for (int y = 0; y < h; ++y, dst += ds) {
        const std::uint32_t* sl = src + rows[y] * ss;
        for (int i = 0; i < w; ++i) dst[i] = Combine<M>(dst[i], sl[cols[i]]);
    }
}

void RowsFor(CopyMode m, std::uint32_t* dst, qsizetype ds, const std::uint32_t* src, qsizetype ss, int w,
             int h) {
    switch (m) {
    case CopyMode::SrcCopy:
        // Both pictures are RGB32, whose pixels are 0xFFrrggbb already.
        for (int y = 0; y < h; ++y, dst += ds, src += ss)
            std::memcpy(dst, src, static_cast<std::size_t>(w) * sizeof(std::uint32_t));
        return;
    case CopyMode::SrcAnd:
        return Rows<CopyMode::SrcAnd>(dst, ds, src, ss, w, h);
    case CopyMode::SrcInvert:
        return Rows<CopyMode::SrcInvert>(dst, ds, src, ss, w, h);
    case CopyMode::SrcPaint:
        return Rows<CopyMode::SrcPaint>(dst, ds, src, ss, w, h);
    }
}

void MappedRowsFor(CopyMode m, std::uint32_t* dst, qsizetype ds, const std::uint32_t* src, qsizetype ss,
                   const int* cols, int w, const int* rows, int h) {
    switch (m) {
    case CopyMode::SrcCopy:
        return MappedRows<CopyMode::SrcCopy>(dst, ds, src, ss, cols, w, rows, h);
    case CopyMode::SrcAnd:
        return MappedRows<CopyMode::SrcAnd>(dst, ds, src, ss, cols, w, rows, h);
    case CopyMode::SrcInvert:
        return MappedRows<CopyMode::SrcInvert>(dst, ds, src, ss, cols, w, rows, h);
    case CopyMode::SrcPaint:
        return MappedRows<CopyMode::SrcPaint>(dst, ds, src, ss, cols, w, rows, h);
    }
}

// A picture of another format, converted once for as long as it stays unchanged.
const QImage& AsRgb32(const QImage& img) {
    if (img.format() == QImage::Format_RGB32) return img;
    static QImage from, converted;
    static qint64 key = 0;
    if (converted.isNull() || img.cacheKey() != key) {
        from = img;
        key = img.cacheKey();
        converted = img.convertToFormat(QImage::Format_RGB32);
    }
    return converted;
}

// A picture's pixels as rows of 32-bit words.
template <typename Word> struct PixelRows {
    Word* Bits;
    qsizetype Stride; // words per row
    int Width;
    int Height;
};
PixelRows<const std::uint32_t> RowsOf(const QImage& img) {
    return {reinterpret_cast<const std::uint32_t*>(img.constBits()), img.bytesPerLine() / 4, img.width(),
            img.height()};
}
PixelRows<std::uint32_t> RowsOf(QImage& img) {
    return {reinterpret_cast<std::uint32_t*>(img.bits()), img.bytesPerLine() / 4, img.width(), img.height()};
}

// The device pixels a logical rectangle covers in a picture of the given ratio.
QRect DeviceRectAt(const QRect& r, qreal ratio) {
    const int l = Surface::DeviceEdge(r.left(), ratio);
    const int t = Surface::DeviceEdge(r.top(), ratio);
    return QRect(l, t, Surface::DeviceEdge(r.left() + r.width(), ratio) - l,
                 Surface::DeviceEdge(r.top() + r.height(), ratio) - t);
}

// One axis of a copy pixel for pixel: a start before either picture's edge moves both starts and
// shortens the run.
void ClipStart(int& dst, int& src, int& length) {
    if (dst < 0) {
        src -= dst;
        length += dst;
        dst = 0;
    }
    if (src < 0) {
        dst -= src;
        length += src;
        src = 0;
    }
}

// Device pixels copied one for one, the rectangle dst of `to` from the same size at `from`'s point s;
// what falls outside either picture is left out. Whether any pixel was copied.
bool CopyUnscaled(PixelRows<std::uint32_t> to, const QRect& dst, PixelRows<const std::uint32_t> from,
                  QPoint s, CopyMode mode) {
    int x0 = dst.left(), y0 = dst.top(), sx0 = s.x(), sy0 = s.y();
    int w = dst.width(), h = dst.height();
    ClipStart(x0, sx0, w);
    ClipStart(y0, sy0, h);
    w = std::min({w, to.Width - x0, from.Width - sx0});
    h = std::min({h, to.Height - y0, from.Height - sy0});
    if (w <= 0 || h <= 0) return false;
    RowsFor(mode, to.Bits + y0 * to.Stride + x0, to.Stride, from.Bits + sy0 * from.Stride + sx0, from.Stride,
            w, h);
    return true;
}

// One axis of a scaled copy: for the destination positions first … last − 1 of the run that starts at
// dstStart and is dstLength long, the source position under each one's centre in the run srcStart,
// srcLength, as long as it lies inside the source (0 … srcLimit − 1). Returns the destination position
// of the first one, or -1 when there is none.
int NearestSource(int first, int last, int dstStart, int dstLength, int srcStart, int srcLength, int srcLimit,
                  std::vector<int>& out) {
    out.clear();
    int start = -1;
    for (int x = first; x < last; ++x) {
        const int q =
            srcStart + static_cast<int>(((2LL * (x - dstStart) + 1) * srcLength) / (2LL * dstLength));
        if (q < 0 || q >= srcLimit) {
            if (!out.empty()) break;
            continue;
        }
        if (start < 0) start = x;
        out.push_back(q);
    }
    return start;
}

// Device pixels copied to a rectangle of another size: each destination pixel takes the source pixel
// under its centre; what falls outside either picture is left out. Whether any pixel was copied.
bool CopyScaled(PixelRows<std::uint32_t> to, const QRect& dst, PixelRows<const std::uint32_t> from,
                const QRect& s, CopyMode mode) {
    const int x0 = std::max(dst.left(), 0), x1 = std::min(dst.left() + dst.width(), to.Width);
    const int y0 = std::max(dst.top(), 0), y1 = std::min(dst.top() + dst.height(), to.Height);
    if (x0 >= x1 || y0 >= y1) return false;
    // Kept between calls, so that a scaled copy allocates nothing once it has run.
    static thread_local std::vector<int> spalten, zeilen;
    const int cx0 = NearestSource(x0, x1, dst.left(), dst.width(), s.left(), s.width(), from.Width, spalten);
    const int cy0 = NearestSource(y0, y1, dst.top(), dst.height(), s.top(), s.height(), from.Height, zeilen);
    if (spalten.empty() || zeilen.empty()) return false;
    MappedRowsFor(mode, to.Bits + cy0 * to.Stride + cx0, to.Stride, from.Bits, from.Stride, spalten.data(),
                  static_cast<int>(spalten.size()), zeilen.data(), static_cast<int>(zeilen.size()));
    return true;
}

} // namespace

void Surface::CopyRect(const QRect& dest, const Surface& src, const QRect& source, CopyMode mode) {
    if (recorder) {
        Record(DrawRecord::Kind::Copy, dest, false);
        recorder->back().FromSurface = &src;
        recorder->back().Source = source;
        recorder->back().Mode = mode;
    }
    CopyPixels(dest, src.Pixels(), src.d_, source, mode);
}

void Surface::CopyRect(const QRect& dest, const QImage& srcImage, const QRect& source, CopyMode mode) {
    if (recorder) {
        Record(DrawRecord::Kind::Copy, dest, false);
        recorder->back().FromImage = &srcImage;
        recorder->back().Source = source;
        recorder->back().Mode = mode;
    }
    CopyPixels(dest, AsRgb32(srcImage), std::max<qreal>(1, srcImage.devicePixelRatio()), source, mode);
}

void Surface::CopyPixels(const QRect& dest, const QImage& srcImage, qreal sr, const QRect& source,
                         CopyMode mode) {
    if (dest.isEmpty() || source.isEmpty() || srcImage.isNull()) return;
    Ensure();
    // Both rectangles are logical; each picture maps them to its own device pixels.
    const QRect dst = DeviceRect(dest);
    const QRect s = DeviceRectAt(source, sr);
    // A copy from this very picture reads what was there before it.
    QImage eigen;
    const QImage* quelle = &srcImage;
    if (srcImage.constBits() == image_.constBits()) {
        eigen = image_.copy();
        quelle = &eigen;
    }
    const auto from = RowsOf(*quelle);
    const auto to = RowsOf(image_);

    // Same logical size and the same ratio: the destination's device pixels read the source from its
    // device origin on, exact wherever both lie at the same logical place. Otherwise the same device
    // size copies pixel for pixel too, and only a different size is scaled (nearest pixel).
    const bool gleich = dest.size() == source.size() && (sr == d_ || s.size() == dst.size());
    if (gleich ? CopyUnscaled(to, dst, from, s.topLeft(), mode) : CopyScaled(to, dst, from, s, mode))
        Drawn(dest);
}

void Surface::DrawImage(int x, int y, const QImage& img) {
    if (recorder) Record(DrawRecord::Kind::Other, QRect(), false);
    Painter().drawImage(x, y, img);
    const QSizeF groesse = img.deviceIndependentSize();
    Drawn(QRect(x, y, static_cast<int>(std::ceil(groesse.width())) + 1,
                static_cast<int>(std::ceil(groesse.height())) + 1));
}

TColor Surface::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return clWhite;
    if (image_.isNull()) return fill_;
    const int dx = std::min(Device(x), image_.width() - 1);
    const int dy = std::min(Device(y), image_.height() - 1);
    return FromRgb32(reinterpret_cast<const std::uint32_t*>(image_.constScanLine(dy))[dx]);
}

void Surface::SetPixel(int x, int y, TColor c) {
    FillPixels(x, y, x + 1, y + 1, ToRgb32(c));
    Drawn(QRect(x, y, 1, 1));
}

void Surface::SetJournalEnabled(bool on) { journalEnabled = on; }
void Surface::SetRecorder(std::vector<DrawRecord>* records) { recorder = records; }

void Surface::Record(DrawRecord::Kind kind, const QRect& r, bool filled) const {
    DrawRecord d;
    d.What = kind;
    d.Target = this;
    d.Rect = r;
    d.Brush = brushColor_;
    d.Filled = filled;
    d.Pen = penColor_;
    d.PenWidth = penWidth_;
    d.Font = Font;
    recorder->push_back(std::move(d));
}
bool Surface::JournalEnabled() { return journalEnabled; }

std::optional<TextRecord> Surface::FindText(const QString& text) const {
    for (auto it = journal_.rbegin(); it != journal_.rend(); ++it)
        if (it->Text == text) return *it;
    return std::nullopt;
}

std::vector<TextRecord> Surface::FindAll(const QString& text) const {
    std::vector<TextRecord> out;
    for (const auto& r : journal_)
        if (r.Text == text) out.push_back(r);
    return out;
}

} // namespace ui
