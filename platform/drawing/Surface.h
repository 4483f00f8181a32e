#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/drawing/Color.h"

class QObject;
class QPainter;
class QWidget;

namespace ui {

enum class BrushStyle { Solid, Clear };
enum class PenStyle { Solid, Dot };
// How CopyRect combines the source with what is already there.
enum class CopyMode { SrcCopy, SrcAnd, SrcInvert, SrcPaint };

// One text drawn on a surface, as a test sees it: where its cell's top-left corner is, what it says,
// and in which font and colour.
struct TextRecord {
    int X = 0;
    int Y = 0;
    QString Text;
    QString FontName;
    int FontSize = 0;   // points; 0 when the font was given by pixel height
    int FontHeight = 0; // pixels of character height the font was drawn with
    bool Bold = false;
    TColor Color = clBlack;
    bool Opaque = false; // the cell was filled with the brush colour first
    TColor Background = clWhite;
    int Width = 0;
    int Height = 0;
};

// The font state of a surface. Size is in points (at 96 pixels per inch); a positive PixelHeight
// overrides it, for the forms that give their fonts in pixels.
struct FontState {
    QString Name = QStringLiteral("MS Sans Serif");
    int Size = 8;
    int PixelHeight = 0;
    bool Bold = false;
    TColor Color = clBlack;
    bool operator==(const FontState&) const = default;
};

class Surface;

// One drawing a surface was asked for, as a benchmark replays it with plain Qt: a fill, a framed
// rectangle or a text (its record, with the rows it may mark), in logical pixels.
struct DrawRecord {
    enum class Kind { Fill, Frame, Text, Copy, Other };
    Kind What = Kind::Other;
    const void* Target = nullptr; // the surface drawn on
    QRect Rect;                   // Fill and Frame: the rectangle; Text: the rows it may mark (or none)
    TColor Brush = clWhite;       // Fill, Frame: the fill colour (none for a clear brush: Filled false)
    bool Filled = true;
    TColor Pen = clBlack; // Frame
    int PenWidth = 1;
    TextRecord Text; // Text
    FontState Font;  // Text
    // Copy: from this surface or picture (one of them), this rectangle, combined so.
    const Surface* FromSurface = nullptr;
    const QImage* FromImage = nullptr;
    QRect Source;
    CopyMode Mode = CopyMode::SrcCopy;
};

// Maps our face names to what this machine has: "Arial" to Arial or its metric twin, "MS Sans Serif"
// to the desktop sans face, "Symbol" to a face with the Greek letters.
QFont MakeQFont(const FontState& f);
// The pixel height of a font given in points at 96 pixels per inch.
int PointsToPixels(int points);
// The Greek letter (or mathematical minus) that the symbol-font encoding puts at a Latin letter.
QString SymbolText(const QString& s);

// Paints a picture kept at a widget's pixel ratio onto it, pixel for pixel, from the widget's origin.
// Qt's own drawing of such a picture scales it at a fractional ratio (1.25, 1.5, 1.75 …), which costs
// several times a plain copy for the same pixels.
void PaintDevicePixels(QPainter& p, const QImage& picture);
class Surface;
// The same for a surface; one that holds no picture yet paints its colour without making one.
void PaintDevicePixels(QPainter& p, const Surface& surface);

// The drawing surface of a form, a paint box or an off-screen picture, in logical pixels.
// Geometry is exact: fills exclude their right and bottom edges, a line does not paint its end
// point, primitives are not antialiased. Text is antialiased.
//
// The picture is kept at the screen's resolution, which need not be a whole multiple of the logical
// one (1.25, 1.5, 2.5 …). A logical edge x lies on the device pixel edge Device(x) = round(x · ratio)
// (halves up): a logical pixel x covers the device pixels Device(x) … Device(x + 1) − 1, so fills,
// lines and copies stay crisp and their edges exact, though at a fractional ratio neighbouring logical
// pixels may be one device pixel wider or narrower than each other.
//
// A surface takes its memory when it is first drawn on or read, not when it is made: until then it is
// all of one colour, and a form that never draws on its own surface never holds a picture for it. At
// a zoom of 300 % one window's picture is 16 MB. Release gives the memory back.
class Surface {
  public:
    Surface();
    // ratio: device pixels per logical pixel (0: the screen's; below 1 counts as 1). Coordinates are
    // always logical; on a screen of ratio 2 the picture holds twice the pixels each way, so lines and
    // text stay crisp.
    Surface(int width, int height, TColor fill = clWhite, qreal ratio = 0);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    void SetSize(int width, int height, TColor fill = clWhite);
    // Another pixel ratio (below 1 counts as 1): the picture is made anew at it, filled with `fill`, at
    // the same logical size. For drawing a window once more at a printer's resolution.
    void SetRatio(qreal ratio, TColor fill = clWhite);
    int Width() const { return w_; }
    int Height() const { return h_; }
    qreal Ratio() const { return d_; }
    // The device pixel edge of the logical edge x (see above).
    int Device(int x) const { return di_ > 0 ? x * di_ : DeviceEdge(x, d_); }
    // The device pixels a logical rectangle covers.
    QRect DeviceRect(const QRect& r) const;
    static int DeviceEdge(int x, qreal ratio) { return static_cast<int>(std::floor(x * ratio + 0.5)); }
    // The picture at device resolution (its devicePixelRatio says the ratio); made now if there was none.
    const QImage& Image() const;
    bool HasPicture() const { return !image_.isNull(); }
    // Gives the picture's memory back. The surface keeps its size and its state; until it is drawn on
    // again it is all of the colour it was last cleared to.
    void Release();
    // The bytes the pictures of all surfaces hold now.
    static qint64 PictureBytes();
    // The picture at logical size, as it is saved, copied or printed.
    QImage LogicalImage() const;
    // The pixels per logical pixel new surfaces get: the screen's exactly (at least 1).
    static qreal DefaultRatio();
    // A ratio for every surface made from now on (0: the screen's again).
    static void SetDefaultRatio(qreal ratio);
    QImage& MutableImage();
    void Clear(TColor c);

    // Font
    FontState Font;
    void SetFont(const QString& name, int size, bool bold, TColor color);

    // Brush: setting a colour makes the brush solid again.
    void SetBrushColor(TColor c) {
        brushColor_ = c;
        brushStyle_ = BrushStyle::Solid;
    }
    TColor BrushColor() const { return brushColor_; }
    void SetBrushStyle(BrushStyle s) { brushStyle_ = s; }
    BrushStyle GetBrushStyle() const { return brushStyle_; }

    // Pen
    void SetPenColor(TColor c) { penColor_ = c; }
    TColor PenColor() const { return penColor_; }
    void SetPenWidth(int w) { penWidth_ = w < 1 ? 1 : w; }
    int PenWidth() const { return penWidth_; }
    void SetPenStyle(PenStyle s) { penStyle_ = s; }
    PenStyle GetPenStyle() const { return penStyle_; }
    QPoint PenPos() const { return penPos_; }

    // Drawing
    void FillRect(int l, int t, int r, int b);
    void Rectangle(int l, int t, int r, int b);
    void MoveTo(int x, int y) { penPos_ = QPoint(x, y); }
    void LineTo(int x, int y);
    void TextOut(int x, int y, const QString& s);
    // The same, marking only the rows from `top` to `bottom` (excluded): a text written into a box
    // filled before it. At a fractional ratio a glyph may reach a device row beyond the rows it marks
    // at ratio 1, where the next text in the box would not cover it.
    void TextOut(int x, int y, const QString& s, int top, int bottom);
    QSize TextExtent(const QString& s);
    int TextWidth(const QString& s) { return TextExtent(s).width(); }
    int TextHeight(const QString& s) { return TextExtent(s).height(); }
    void Ellipse(int l, int t, int r, int b);
    // Counter-clockwise from the ray through (x3, y3) to the ray through (x4, y4).
    void Pie(int l, int t, int r, int b, int x3, int y3, int x4, int y4);
    void Polygon(const std::vector<QPoint>& points);
    // Fills every 4-connected pixel of colour `c` reachable from (x, y) with the brush colour.
    void FloodFill(int x, int y, TColor c);
    void CopyRect(const QRect& dest, const Surface& src, const QRect& source,
                  CopyMode mode = CopyMode::SrcCopy);
    void CopyRect(const QRect& dest, const QImage& src, const QRect& source,
                  CopyMode mode = CopyMode::SrcCopy);
    void DrawImage(int x, int y, const QImage& img); // alpha-blended, for artwork
    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor c);

    // Tests read what was written from this journal instead of reading pixels.
    static void SetJournalEnabled(bool on);
    static bool JournalEnabled();
    const std::vector<TextRecord>& Journal() const { return journal_; }
    void ClearJournal() { journal_.clear(); }
    // The last journal entry with exactly this text, if any.
    std::optional<TextRecord> FindText(const QString& text) const;
    std::vector<TextRecord> FindAll(const QString& text) const;
    // Benchmarks: every drawing of every surface goes to this list from now on (none: nullptr).
    static void SetRecorder(std::vector<DrawRecord>* records);

    // The widget that shows this surface; drawing marks what it touched for the next flush to the
    // screen, and only that is painted again.
    void SetOwner(QWidget* w);
    QWidget* Owner() const { return owner_; }
    // A drawing held back until the surface is next brought to the screen: the next flush does it
    // first (or DrawPending now). A picture that moves faster than the screen can show sets one per
    // step, so that only the steps that reach the screen are drawn. A new one replaces the one before;
    // an empty one drops it. Without a widget it is drawn at once.
    void SetPending(std::function<void()> draw);
    void DrawPending();
    // Brings every surface drawn on since the last flush to the screen.
    static void FlushAll();
    static int FlushCount();

  private:
    friend class SurfacePaintWatch;
    friend void PaintDevicePixels(QPainter& p, const Surface& surface);
    // Makes the picture, all of the surface's colour, when there is none.
    void Ensure() const {
        if (image_.isNull()) MakePicture();
    }
    void MakePicture() const;
    // The picture for reading, made if need be; texts being drawn on it stay so.
    const QImage& Pixels() const {
        Ensure();
        return image_;
    }
    // The one painter of the surface: begun for the first text or shape after the picture was last
    // handed out, and ended before it is handed out again (to a widget's paint, a copy, a test), so
    // that a run of texts costs one painter, not one each.
    QPainter& Painter();
    void EndPainter() const;
    void Drawn(const QRect& logical);
    void DrawnAll() { Drawn(QRect(0, 0, w_, h_)); }
    void PostDirty();
    void Record(DrawRecord::Kind kind, const QRect& r, bool filled) const;
    void CopyPixels(const QRect& dest, const QImage& src, qreal srcRatio, const QRect& source, CopyMode mode);
    void HLine(int x0, int x1, int y, std::uint32_t px);
    void FillPixels(int l, int t, int r, int b, std::uint32_t px);
    void PlotPenDot(int x, int y, bool xMajor);
    struct FontEntry;
    FontEntry& CurrentFont();

    mutable QImage image_;  // null until the surface is first drawn on or read
    TColor fill_ = clWhite; // the colour of a picture made anew
    int w_ = 1;
    int h_ = 1;
    qreal d_ = 1;
    int di_ = 1; // the ratio when it is a whole number, else 0
    TColor brushColor_ = clWhite;
    BrushStyle brushStyle_ = BrushStyle::Solid;
    TColor penColor_ = clBlack;
    int penWidth_ = 1;
    PenStyle penStyle_ = PenStyle::Solid;
    QPoint penPos_;
    std::vector<TextRecord> journal_;
    QWidget* owner_ = nullptr;
    bool pendingFlush_ = false;
    // What was drawn since it last went to the screen: a few separate rectangles, so that a ball at one
    // end of a picture and a table cell at the other do not make the whole picture go there.
    std::vector<QRect> dirty_;
    std::function<void()> pendingDraw_;
    std::unique_ptr<QObject> watch_;
    mutable std::unique_ptr<QPainter> painter_; // after image_: ends before the picture goes
    // The font (with its metrics and glyphs) for the font state last used, so that runs build no
    // fonts per text; kept for the process, shared by all surfaces.
    FontState cachedFor_;
    FontEntry* font_ = nullptr;
};

} // namespace ui
