#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/drawing/Surface.h"

using namespace ui;

namespace {

// No test draws in this colour, so a pixel that still has it was left untouched.
constexpr TColor kGrund = 0x123456;

struct Flaeche : ::testing::Test {
    Surface s{40, 30, kGrund};
    bool Gemalt(int x, int y, TColor c = clBlack) const { return s.Pixel(x, y) == c; }
};

TEST_F(Flaeche, FillRectExcludesRightAndBottomEdges) {
    s.SetBrushColor(clRed);
    // Covers x 2 to 4 and y 3 to 6; the negative checks sit one pixel outside each edge.
    s.FillRect(2, 3, 5, 7);
    EXPECT_TRUE(Gemalt(2, 3, clRed));
    EXPECT_TRUE(Gemalt(4, 6, clRed));
    EXPECT_FALSE(Gemalt(5, 6, clRed));
    EXPECT_FALSE(Gemalt(4, 7, clRed));
    EXPECT_FALSE(Gemalt(1, 3, clRed));
    EXPECT_FALSE(Gemalt(2, 2, clRed));
}

TEST_F(Flaeche, ClearBrushFillsNothing) {
    s.SetBrushColor(clRed);
    s.SetBrushStyle(BrushStyle::Clear);
    s.FillRect(0, 0, 40, 30);
    EXPECT_EQ(s.Pixel(10, 10), kGrund);
}

TEST_F(Flaeche, LineDoesNotPaintItsEndPoint) {
    s.MoveTo(0, 5);
    s.LineTo(10, 5);
    EXPECT_TRUE(Gemalt(0, 5));
    EXPECT_TRUE(Gemalt(9, 5));
    EXPECT_FALSE(Gemalt(10, 5));
    s.MoveTo(20, 0);
    s.LineTo(20, 8);
    EXPECT_TRUE(Gemalt(20, 7));
    EXPECT_FALSE(Gemalt(20, 8));
    // The pen moves to the end point although that stays unpainted, so a following LineTo starts
    // there and joined segments leave no gap.
    EXPECT_EQ(s.PenPos(), QPoint(20, 8));
}

// A pen of width w covers w pixels across the line, starting w div 2 before it.
TEST_F(Flaeche, WidePenCoversItsWidthStartingHalfBefore) {
    struct Fall {
        int breite;
        int erste;
        int letzte;
    };
    // Both lines run along coordinate 10 (x = 30 is 10 + 20). Width 3 starts at 10 - 3 div 2 = 9
    // and ends at 11; width 2 starts at 9 too but ends at 10, so an even pen leans towards the
    // smaller coordinate.
    for (const Fall f : {Fall{2, 9, 10}, Fall{3, 9, 11}, Fall{1, 10, 10}}) {
        Surface t(40, 30, kGrund);
        t.SetPenWidth(f.breite);
        t.MoveTo(5, 10);
        t.LineTo(20, 10);
        t.MoveTo(30, 5);
        t.LineTo(30, 25);
        for (int d = f.erste - 1; d <= f.letzte + 1; ++d) {
            const bool innen = d >= f.erste && d <= f.letzte;
            EXPECT_EQ(t.Pixel(12, d) == clBlack, innen) << "waagrecht, Breite " << f.breite << ", y " << d;
            EXPECT_EQ(t.Pixel(d + 20, 15) == clBlack, innen)
                << "senkrecht, Breite " << f.breite << ", x " << d + 20;
        }
        EXPECT_NE(t.Pixel(20, 10), clBlack) << "end point";
    }
}

TEST_F(Flaeche, DottedPenIsThreeOnThreeOffAndLeavesGapsUntouched) {
    s.SetPenStyle(PenStyle::Dot);
    s.MoveTo(0, 4);
    s.LineTo(20, 4);
    const bool muster[12] = {true, true, true, false, false, false, true, true, true, false, false, false};
    for (int x = 0; x < 12; ++x) EXPECT_EQ(Gemalt(x, 4), muster[x]) << x;
    // Pixel 4 lies in the first gap, 3 to 5. Comparing with the ground, not just with black, rules
    // out a gap filled in another colour.
    EXPECT_EQ(s.Pixel(4, 4), kGrund);
}

TEST_F(Flaeche, DottedPenWiderThanOnePixelDrawsSolid) {
    s.SetPenStyle(PenStyle::Dot);
    s.SetPenWidth(2);
    s.MoveTo(0, 4);
    s.LineTo(20, 4);
    for (int x = 0; x < 20; ++x) EXPECT_TRUE(Gemalt(x, 4)) << x;
}

TEST_F(Flaeche, TextCellIsFilledOnlyWithASolidBrush) {
    s.SetFont(QStringLiteral("Arial"), 10, true, clNavy);
    s.SetBrushColor(clWhite);
    s.TextOut(2, 2, QStringLiteral("x"));
    const QSize ext = s.TextExtent(QStringLiteral("x"));
    EXPECT_EQ(s.Pixel(2, 2), clWhite);
    EXPECT_EQ(s.Pixel(2 + ext.width() - 1, 2 + ext.height() - 1), clWhite);
    EXPECT_EQ(s.Pixel(2 + ext.width(), 2), kGrund);

    Surface t(40, 30, kGrund);
    t.SetFont(QStringLiteral("Arial"), 10, true, clNavy);
    t.SetBrushStyle(BrushStyle::Clear);
    t.TextOut(2, 2, QStringLiteral("x"));
    EXPECT_EQ(t.Pixel(2, 2), kGrund);
}

TEST_F(Flaeche, JournalRecordsTextPositionFontAndColour) {
    s.ClearJournal();
    s.SetFont(QStringLiteral("Arial"), 10, true, clNavy);
    s.TextOut(7, 9, QStringLiteral("24,61%"));
    const auto r = s.FindText(QStringLiteral("24,61%"));
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->X, 7);
    EXPECT_EQ(r->Y, 9);
    EXPECT_EQ(r->FontName, QStringLiteral("Arial"));
    EXPECT_EQ(r->FontSize, 10);
    EXPECT_TRUE(r->Bold);
    EXPECT_EQ(r->Color, clNavy);
    // A point is 1/72 inch: 10 * 96 / 72 = 13.33, expected as 13.
    EXPECT_EQ(r->FontHeight, 13); // 10 points at 96 pixels per inch
}

TEST(Symbolschrift, LatinLettersBecomeGreekAndMinusBecomesMathematicalMinus) {
    EXPECT_EQ(SymbolText(QStringLiteral("m")), QStringLiteral("μ"));
    EXPECT_EQ(SymbolText(QStringLiteral("s :")), QStringLiteral("σ :"));
    EXPECT_EQ(SymbolText(QStringLiteral("ap-")), QStringLiteral("απ−"));
    Surface s(60, 30);
    s.SetFont(QStringLiteral("Symbol"), 10, true, clBlack);
    // A Symbol m has to be measured as the Greek letter it turns into, with Arial's metrics, not
    // as a Latin m.
    EXPECT_EQ(s.TextWidth(QStringLiteral("m")), [] {
        Surface t(60, 30);
        t.SetFont(QStringLiteral("Arial"), 10, true, clBlack);
        return t.TextWidth(QStringLiteral("μ"));
    }());
}

TEST_F(Flaeche, FloodFillIsFourConnectedAndBoundedByLines) {
    s.SetBrushColor(clWhite);
    s.FillRect(0, 0, 40, 30);
    // A closed box from (5,5) to (15,15) and a diagonal wall that 4-connectivity cannot cross.
    s.SetBrushStyle(BrushStyle::Clear);
    s.Rectangle(5, 5, 15, 15);
    s.MoveTo(20, 0);
    s.LineTo(40, 20);
    s.SetBrushColor(clYellow);
    // White as the third argument is the colour to be replaced: the fill starts on white and stops
    // at the black outline.
    s.FloodFill(10, 10, clWhite);
    EXPECT_EQ(s.Pixel(10, 10), clYellow);
    EXPECT_EQ(s.Pixel(6, 6), clYellow);
    EXPECT_EQ(s.Pixel(5, 5), clBlack);
    EXPECT_EQ(s.Pixel(2, 2), clWhite);
    s.FloodFill(2, 2, clWhite);
    EXPECT_EQ(s.Pixel(2, 2), clYellow);
    // The wall's pixels (20,0), (21,1) and so on to (39,19) touch only at their corners, where a
    // fill stepping diagonally would slip through.
    EXPECT_EQ(s.Pixel(39, 2), clWhite) << "the fill leaked through a diagonal line";
}

TEST(Kopieren, CopyRectCombinesWithAndAndXor) {
    Surface ziel(4, 1, 0x0F0F0F);
    Surface quelle(4, 1, 0xFF00FF);
    // QRect takes width and height, so the two calls cover pixels 0 to 1 and 2 to 3, one mode
    // each. Per byte, 0F with FF and 00 gives 0F and 00 under AND, F0 and 0F under XOR.
    ziel.CopyRect(QRect(0, 0, 2, 1), quelle, QRect(0, 0, 2, 1), CopyMode::SrcAnd);
    ziel.CopyRect(QRect(2, 0, 2, 1), quelle, QRect(2, 0, 2, 1), CopyMode::SrcInvert);
    EXPECT_EQ(ziel.Pixel(0, 0), TColor(0x0F000F));
    EXPECT_EQ(ziel.Pixel(3, 0), TColor(0xF00FF0));
}

TEST(Tortenstueck, PieRunsCounterClockwiseFromStartRayToEndRay) {
    // An odd size puts the centre on a whole pixel, (50,50). The last two points passed to Pie
    // only give directions from there: (100,50) is right, (50,0) is up, as y grows downwards.
    Surface s(101, 101, clWhite);
    s.SetBrushColor(clRed);
    s.SetPenColor(clRed);
    // From the ray to the right (0°) to the ray upwards (90°): the upper right quarter.
    s.Pie(0, 0, 101, 101, 100, 50, 50, 0);
    EXPECT_EQ(s.Pixel(75, 25), clRed);
    EXPECT_EQ(s.Pixel(25, 25), clWhite);
    EXPECT_EQ(s.Pixel(75, 75), clWhite);
    // The other way round it is the remaining three quarters.
    Surface t(101, 101, clWhite);
    t.SetBrushColor(clBlue);
    t.SetPenColor(clBlue);
    t.Pie(0, 0, 101, 101, 50, 0, 100, 50);
    EXPECT_EQ(t.Pixel(25, 25), clBlue);
    EXPECT_EQ(t.Pixel(75, 75), clBlue);
    EXPECT_EQ(t.Pixel(75, 25), clWhite);
}

} // namespace

namespace {

// On a screen of pixel ratio 2 the same drawing lands at twice the coordinates, lines twice as wide.
TEST(Pixelverhaeltnis, LinesAndFillsAtDeviceResolution) {
    Surface s(100, 50, clWhite, 2);
    EXPECT_EQ(s.Width(), 100);
    EXPECT_EQ(s.Image().width(), 200);
    s.MoveTo(10, 20);
    s.LineTo(60, 20);
    const QImage& img = s.Image();
    auto schwarz = [&](int x, int y) { return FromRgb32(img.pixel(x, y)) == clBlack; };
    // Logical row 20 becomes device rows 40 and 41, and logical columns 10 to 59 become 20 to 119,
    // so the open end lies at 120.
    EXPECT_TRUE(schwarz(20, 40));
    EXPECT_TRUE(schwarz(20, 41));
    EXPECT_FALSE(schwarz(20, 39));
    EXPECT_FALSE(schwarz(20, 42));
    EXPECT_TRUE(schwarz(119, 40));
    EXPECT_FALSE(schwarz(120, 40)) << "end point";
    s.SetBrushColor(clRed);
    s.FillRect(70, 10, 80, 15);
    EXPECT_EQ(FromRgb32(img.pixel(159, 29)), clRed);
    EXPECT_NE(FromRgb32(img.pixel(160, 29)), clRed);
    EXPECT_EQ(s.Pixel(79, 14), clRed);
    EXPECT_EQ(s.LogicalImage().size(), QSize(100, 50));
}

} // namespace

namespace {

TEST(Kopieren, CopyRectClipsAtEveryEdge) {
    Surface quelle(10, 10, clRed);
    Surface ziel(20, 20, clWhite);
    // The target spans columns -5 to 4 and rows 15 to 24, of which only 0 to 4 and 15 to 19 exist
    // on this surface.
    ziel.CopyRect(QRect(-5, 15, 10, 10), quelle, QRect(0, 0, 10, 10));
    EXPECT_EQ(ziel.Pixel(0, 15), clRed);
    EXPECT_EQ(ziel.Pixel(4, 19), clRed);
    EXPECT_EQ(ziel.Pixel(5, 15), clWhite);
    EXPECT_EQ(ziel.Pixel(0, 14), clWhite);
    // A source rectangle reaching beyond its picture copies only what is there.
    ziel.CopyRect(QRect(10, 0, 10, 10), quelle, QRect(5, 5, 10, 10));
    // Only source columns and rows 5 to 9 exist, so the target receives 10 to 14 across and 0 to 4
    // down, unstretched.
    EXPECT_EQ(ziel.Pixel(14, 4), clRed);
    EXPECT_EQ(ziel.Pixel(15, 4), clWhite);
    EXPECT_EQ(ziel.Pixel(14, 5), clWhite);
}

// A copy to a rectangle of another size takes the source pixel under each destination pixel's centre,
// and clips at the edges of both pictures as the copy pixel for pixel does.
TEST(Kopieren, ScaledCopyTakesTheNearestPixelAndClipsAtEveryEdge) {
    Surface quelle(10, 10, clBlue, 1);
    quelle.SetBrushColor(clRed);
    quelle.FillRect(0, 0, 5, 10);
    Surface ziel(40, 40, clWhite, 1);
    // Twice the size, four destination columns left of the surface.
    ziel.CopyRect(QRect(-4, 0, 20, 20), quelle, QRect(0, 0, 10, 10));
    EXPECT_EQ(ziel.Pixel(0, 0), clRed);
    EXPECT_EQ(ziel.Pixel(5, 19), clRed);
    EXPECT_EQ(ziel.Pixel(6, 0), clBlue);
    EXPECT_EQ(ziel.Pixel(15, 19), clBlue);
    EXPECT_EQ(ziel.Pixel(16, 0), clWhite);
    EXPECT_EQ(ziel.Pixel(0, 20), clWhite);
    // A source rectangle reaching beyond its picture: only the part inside it is stretched.
    ziel.CopyRect(QRect(20, 20, 20, 20), quelle, QRect(5, 5, 10, 10));
    EXPECT_EQ(ziel.Pixel(20, 20), clBlue);
    EXPECT_EQ(ziel.Pixel(29, 29), clBlue);
    EXPECT_EQ(ziel.Pixel(30, 20), clWhite);
    EXPECT_EQ(ziel.Pixel(20, 30), clWhite);
}

} // namespace

namespace {

// At any ratio a logical edge x lies on the device edge round(x · r): fills, lines and copies cover
// exactly the device pixels between the device edges of their logical ones.
class Geraetepixel : public ::testing::TestWithParam<qreal> {
  protected:
    static bool Hat(const Surface& s, int x, int y, TColor c) {
        return FromRgb32(s.Image().pixel(x, y)) == c;
    }
};

TEST_P(Geraetepixel, EdgesMapToRoundedDeviceEdges) {
    const qreal r = GetParam();
    Surface s(41, 23, clWhite, r);
    EXPECT_EQ(s.Ratio(), r);
    EXPECT_EQ(s.Width(), 41);
    EXPECT_EQ(s.Image().size(),
              QSize(static_cast<int>(std::floor(41 * r + 0.5)), static_cast<int>(std::floor(23 * r + 0.5))));
    EXPECT_EQ(s.LogicalImage().size(), QSize(41, 23));
    for (int x : {0, 1, 3, 7, 13}) EXPECT_EQ(s.Device(x), static_cast<int>(std::floor(x * r + 0.5))) << x;
    // Every logical pixel covers at least one device pixel.
    for (int x = 0; x < 41; ++x) EXPECT_LT(s.Device(x), s.Device(x + 1)) << x;
}

// A surface painted onto a widget of its ratio lands pixel for pixel on the widget's device pixels, as
// Qt's own (slower, scaling) drawing puts it there.
TEST_P(Geraetepixel, PaintedOntoADeviceOfItsRatioPixelForPixel) {
    const qreal r = GetParam();
    Surface s(41, 23, clWhite, r);
    s.SetBrushColor(clRed);
    s.FillRect(3, 5, 9, 11);
    s.SetPenColor(clBlue);
    s.MoveTo(0, 17);
    s.LineTo(41, 17);
    s.Font.Size = 9;
    s.TextOut(12, 2, QStringLiteral("4,5%"));
    QImage schnell(s.Image().size(), QImage::Format_RGB32);
    QImage qt(s.Image().size(), QImage::Format_RGB32);
    for (QImage* ziel : {&schnell, &qt}) {
        ziel->fill(Qt::black);
        ziel->setDevicePixelRatio(r);
    }
    {
        QPainter p(&schnell);
        PaintDevicePixels(p, s.Image());
    }
    {
        QPainter p(&qt);
        p.drawImage(0, 0, s.Image());
    }
    EXPECT_TRUE(schnell == s.Image().convertToFormat(QImage::Format_RGB32)) << r;
    EXPECT_TRUE(schnell == qt) << r;
}

TEST_P(Geraetepixel, FillExcludesItsRightAndBottomDeviceEdges) {
    Surface s(40, 30, clWhite, GetParam());
    s.SetBrushColor(clRed);
    s.FillRect(3, 5, 9, 11);
    EXPECT_TRUE(Hat(s, s.Device(3), s.Device(5), clRed));
    EXPECT_TRUE(Hat(s, s.Device(9) - 1, s.Device(11) - 1, clRed));
    EXPECT_FALSE(Hat(s, s.Device(9), s.Device(5), clRed));
    EXPECT_FALSE(Hat(s, s.Device(3), s.Device(11), clRed));
    EXPECT_FALSE(Hat(s, s.Device(3) - 1, s.Device(5), clRed));
    EXPECT_FALSE(Hat(s, s.Device(3), s.Device(5) - 1, clRed));
    EXPECT_EQ(s.Pixel(8, 10), clRed);
    EXPECT_EQ(s.Pixel(9, 10), clWhite);
}

TEST_P(Geraetepixel, LineSkipsItsEndPointAndWidePensScale) {
    Surface s(40, 30, clWhite, GetParam());
    s.MoveTo(3, 7);
    s.LineTo(17, 7);
    // Device rows of logical row 7 only, columns up to the one before the end point's.
    for (int y = s.Device(7); y < s.Device(8); ++y) {
        EXPECT_TRUE(Hat(s, s.Device(3), y, clBlack)) << y;
        EXPECT_TRUE(Hat(s, s.Device(17) - 1, y, clBlack)) << y;
        EXPECT_FALSE(Hat(s, s.Device(17), y, clBlack)) << "end point, row " << y;
    }
    EXPECT_FALSE(Hat(s, s.Device(10), s.Device(7) - 1, clBlack));
    EXPECT_FALSE(Hat(s, s.Device(10), s.Device(8), clBlack));
    // A pen of width 3 covers logical rows 19 to 21, as at ratio 1.
    s.SetPenWidth(3);
    s.MoveTo(3, 20);
    s.LineTo(17, 20);
    EXPECT_FALSE(Hat(s, s.Device(10), s.Device(19) - 1, clBlack));
    for (int y = s.Device(19); y < s.Device(22); ++y) EXPECT_TRUE(Hat(s, s.Device(10), y, clBlack)) << y;
    EXPECT_FALSE(Hat(s, s.Device(10), s.Device(22), clBlack));
    // A dotted pen: 3 logical pixels on, 3 off.
    s.SetPenWidth(1);
    s.SetPenStyle(PenStyle::Dot);
    s.MoveTo(0, 26);
    s.LineTo(12, 26);
    EXPECT_EQ(s.Pixel(2, 26), clBlack);
    EXPECT_EQ(s.Pixel(3, 26), clWhite);
    EXPECT_EQ(s.Pixel(5, 26), clWhite);
    EXPECT_EQ(s.Pixel(6, 26), clBlack);
}

// Copies between surfaces of the same ratio, and from pictures drawn at that ratio or at ratio 1: each
// mode on exactly the destination's device pixels, at an odd place where a fractional ratio rounds.
TEST_P(Geraetepixel, CopyModesOnTheDestinationsDevicePixels) {
    const qreal r = GetParam();
    struct Fall {
        CopyMode modus;
        TColor soll;
    };
    for (const Fall f : {Fall{CopyMode::SrcCopy, 0xFF00FF}, Fall{CopyMode::SrcAnd, 0x0F000F},
                         Fall{CopyMode::SrcInvert, 0xF00FF0}, Fall{CopyMode::SrcPaint, 0xFF0FFF}}) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(f.modus));
        Surface quelle(21, 21, 0xFF00FF, r);
        QImage bild(ui::Surface::DeviceEdge(16, r), ui::Surface::DeviceEdge(16, r), QImage::Format_RGB32);
        bild.fill(QColor(0xFF, 0x00, 0xFF));
        bild.setDevicePixelRatio(r);
        QImage klein(16, 16, QImage::Format_RGB32);
        klein.fill(QColor(0xFF, 0x00, 0xFF));
        for (int weg = 0; weg < 3; ++weg) {
            Surface ziel(60, 40, 0x0F0F0F, r);
            const QRect ort(7, 5, 16, 16);
            if (weg == 0) ziel.CopyRect(ort, quelle, QRect(3, 3, 16, 16), f.modus);
            if (weg == 1) ziel.CopyRect(ort, bild, QRect(0, 0, 16, 16), f.modus);
            if (weg == 2) ziel.CopyRect(ort, klein, QRect(0, 0, 16, 16), f.modus);
            const QRect d = ziel.DeviceRect(ort);
            EXPECT_EQ(d.left(), ziel.Device(7));
            EXPECT_EQ(d.right() + 1, ziel.Device(23));
            for (const QPoint p : {d.topLeft(), d.bottomRight(), d.topRight(), d.bottomLeft()})
                EXPECT_TRUE(Hat(ziel, p.x(), p.y(), f.soll))
                    << "way " << weg << " at " << p.x() << "," << p.y();
            for (const QPoint p : {d.topLeft() - QPoint(1, 0), d.topLeft() - QPoint(0, 1),
                                   d.bottomRight() + QPoint(1, 0), d.bottomRight() + QPoint(0, 1)})
                EXPECT_TRUE(Hat(ziel, p.x(), p.y(), 0x0F0F0F))
                    << "way " << weg << " at " << p.x() << "," << p.y();
        }
    }
}

// A copy within one surface reads what was there before, even where the rectangles overlap.
TEST_P(Geraetepixel, CopyWithinOneSurfaceReadsTheOldPixels) {
    Surface s(30, 10, clWhite, GetParam());
    s.SetBrushColor(clRed);
    s.FillRect(0, 0, 10, 10);
    s.CopyRect(QRect(5, 0, 10, 10), s, QRect(0, 0, 10, 10));
    EXPECT_EQ(s.Pixel(14, 5), clRed);
    EXPECT_EQ(s.Pixel(15, 5), clWhite);
}

// Texts come from glyphs laid out once and kept, drawn by one painter between two flushes; they must
// look exactly as Qt draws the same text on its own, in every face, with shapes drawn between them.
TEST_P(Geraetepixel, TextsAreDrawnAsQtDrawsThem) {
    const qreal r = GetParam();
    struct Fall {
        const char* Schrift;
        int Groesse;
        bool Fett;
        const char* Text;
    };
    const Fall faelle[] = {{"Arial", 10, true, "Summe"},
                           {"Arial", 10, true, "24,61%"},
                           {"Arial", 8, false, "Häufigkeit der Augensumme"},
                           {"MS Sans Serif", 8, false, "Wahrscheinlichkeit: P(X=k)"},
                           {"Arial", 24, true, "AVAWAy Tä ff fi"},
                           {"Symbol", 12, false, "m = s - p"},
                           {"Arial", 10, true, "Summe"}};
    Surface s(300, 420, clWhite, r);
    QImage qt(s.Image().size(), QImage::Format_RGB32);
    qt.setDevicePixelRatio(r);
    qt.fill(Qt::white);
    QPainter p(&qt);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    int y = 3;
    for (const Fall& f : faelle) {
        s.SetFont(QString::fromUtf8(f.Schrift), f.Groesse, f.Fett, clNavy);
        s.SetBrushStyle(BrushStyle::Clear);
        const QString text = QString::fromUtf8(f.Text);
        s.TextOut(5, y, text);
        const FontState fs = s.Font;
        const QString gezeigt = fs.Name == QLatin1String("Symbol") ? SymbolText(text) : text;
        const QFont qf = MakeQFont(fs);
        p.setFont(qf);
        p.setPen(ToQColor(clNavy));
        p.drawText(QPointF(5, y + std::ceil(QFontMetricsF(qf).ascent() - 0.01)), gezeigt);
        EXPECT_EQ(s.TextWidth(text), QFontMetrics(qf).horizontalAdvance(gezeigt)) << f.Text;
        y += s.TextHeight(text) + 4;
        // A shape between two texts leaves the next text as it would be on its own.
        s.SetBrushColor(clYellow);
        s.SetPenColor(clRed);
        s.Ellipse(250, y - 10, 260, y);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(ToQColor(clRed));
        p.setBrush(ToQColor(clYellow));
        p.drawEllipse(QRect(250, y - 10, 9, 9));
    }
    p.end();
    EXPECT_TRUE(s.Image() == qt) << r;
}

// A surface holds no picture until it is drawn on or read, and gives it back on Release; it is all of
// the colour it was last cleared to meanwhile, also where it is painted onto a widget.
TEST_P(Geraetepixel, PictureMadeWhenNeededAndGivenBack) {
    const qreal r = GetParam();
    const qint64 vorher = Surface::PictureBytes();
    Surface s(41, 23, clWhite, r);
    s.Clear(clRed);
    s.SetSize(50, 30, clRed);
    EXPECT_FALSE(s.HasPicture());
    EXPECT_EQ(Surface::PictureBytes(), vorher);
    EXPECT_EQ(s.Pixel(49, 29), clRed);

    QImage leer(s.Device(60), s.Device(40), QImage::Format_RGB32);
    leer.setDevicePixelRatio(r);
    leer.fill(Qt::black);
    QImage gemalt = leer;
    {
        QPainter p(&leer);
        PaintDevicePixels(p, s);
    }
    EXPECT_FALSE(s.HasPicture());
    {
        QPainter p(&gemalt);
        PaintDevicePixels(p, s.Image());
    }
    EXPECT_TRUE(leer == gemalt) << r;
    EXPECT_TRUE(s.HasPicture());
    EXPECT_EQ(Surface::PictureBytes(), vorher + s.Image().sizeInBytes());

    s.SetBrushColor(clBlue);
    s.FillRect(0, 0, 5, 5);
    s.Release();
    EXPECT_FALSE(s.HasPicture());
    EXPECT_EQ(Surface::PictureBytes(), vorher);
    EXPECT_EQ(s.Pixel(1, 1), clRed);
    s.SetPenColor(clBlack);
    s.MoveTo(0, 10);
    s.LineTo(50, 10);
    EXPECT_EQ(s.Pixel(1, 1), clRed);
    EXPECT_EQ(s.Pixel(1, 10), clBlack);

    // Enlarged in another colour, the old part keeps its colour.
    Surface t(10, 10, clWhite, r);
    t.SetSize(20, 10, clGreen);
    EXPECT_EQ(t.Pixel(9, 5), clWhite);
    EXPECT_EQ(t.Pixel(10, 5), clGreen);
}

INSTANTIATE_TEST_SUITE_P(Verhaeltnisse, Geraetepixel, ::testing::Values(qreal(1), qreal(1.5), qreal(2)),
                         [](const ::testing::TestParamInfo<qreal>& i) {
                             return i.param == 1   ? std::string("Eins")
                                    : i.param == 2 ? std::string("Zwei")
                                                   : std::string("Anderthalb");
                         });

} // namespace
