#include <gtest/gtest.h>

#include "common/GlobalU.h"

using namespace GlobalU;
using ui::Surface;

namespace {

// Switches the program for one test and back.
struct ProgrammWahl {
    explicit ProgrammWahl(TProgramm p) : alt(Programm) { Programm = p; }
    ~ProgrammWahl() { Programm = alt; }
    TProgramm alt;
};

TEST(Skalenschritt, TableAndItsEdges) {
    const std::pair<int, int> faelle[] = {{0, 1},      {10, 1},     {11, 2},      {20, 2},
                                          {21, 3},     {55, 6},     {100, 10},    {101, 20},
                                          {200, 20},   {201, 30},   {1000, 100},  {1001, 200},
                                          {2000, 200}, {2001, 300}, {9001, 1000}, {10000, 1000}};
    for (auto [wert, schritt] : faelle) EXPECT_EQ(Skalenschritt(wert), schritt) << wert;
}

TEST(TextZentriert, EmptyTextGivesBoxTenPixelsWideOfFontHeightLessOne) {
    ProgrammWahl p(TProgramm::Gluecksspiele);
    Surface s(100, 60, ui::clBlack);
    TextZentriert(s, true, 50, 30, ui::clNavy, ui::clWhite, 10, true, Schriftart, QString());
    const int cy = s.TextHeight(QString());
    const int oben = 30 - (cy - 1) / 2;
    const int unten = 30 + (cy - 1) / 2; // exclusive
    EXPECT_EQ(s.Pixel(45, oben), ui::clWhite);
    EXPECT_EQ(s.Pixel(54, unten - 1), ui::clWhite);
    EXPECT_EQ(s.Pixel(44, 30), ui::clBlack);
    EXPECT_EQ(s.Pixel(55, 30), ui::clBlack);
    EXPECT_EQ(s.Pixel(50, oben - 1), ui::clBlack);
    EXPECT_EQ(s.Pixel(50, unten), ui::clBlack);
}

// A run writes each new count or percentage in its box over the last one: nothing of the old text may
// stay visible, also where a fractional pixel ratio rasterises the glyphs a little lower.
TEST(TextZentriert, NewTextInItsBoxLeavesNothingOfTheOld) {
    ProgrammWahl p(TProgramm::Gluecksspiele);
    const std::pair<const char*, const char*> wechsel[] = {
        {"9,90%", "10,00%"}, {"1,25%", "12,50%"}, {"99,99%", "100,00%"}, {"9", "10"}, {"0,00%", "1,00%"}};
    for (const qreal r : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5}) {
        for (const int groesse : {10, 12}) {
            for (const auto& [alt, neu] : wechsel) {
                Surface ueber(120, 40, ui::clWhite, r);
                Surface frisch(120, 40, ui::clWhite, r);
                TextZentriert(ueber, true, 60, 20, ui::clBlue, ui::clWhite, groesse, true, Schriftart,
                              QString::fromLatin1(alt));
                TextZentriert(ueber, true, 60, 20, ui::clBlue, ui::clWhite, groesse, true, Schriftart,
                              QString::fromLatin1(neu));
                TextZentriert(frisch, true, 60, 20, ui::clBlue, ui::clWhite, groesse, true, Schriftart,
                              QString::fromLatin1(neu));
                EXPECT_TRUE(ueber.Image() == frisch.Image())
                    << "ratio " << r << ", size " << groesse << ": " << alt << " -> " << neu;
            }
        }
    }
}

TEST(TextZentriert, TextIsCentredAndTransparentWithoutBox) {
    ProgrammWahl p(TProgramm::Gluecksspiele);
    Surface s(200, 60, 0x00FF00);
    s.ClearJournal();
    TextZentriert(s, false, 100, 30, ui::clNavy, ui::clWhite, 10, true, Schriftart, QStringLiteral("Augen"));
    const auto r = s.FindText(QStringLiteral("Augen"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->X, 100 - r->Width / 2);
    EXPECT_EQ(r->Y, 30 - r->Height / 2);
    EXPECT_FALSE(r->Opaque);
    EXPECT_EQ(r->Color, ui::clNavy);
    EXPECT_EQ(s.Pixel(r->X, r->Y), TColor(0x00FF00)) << "the cell's corner was painted over";
}

// The games program leaves the brush clear; the distributions program gives back the brush it had.
TEST(TextZentriert, BrushLeftPerProgram) {
    for (const auto prog : {TProgramm::Gluecksspiele, TProgramm::Verteilungen}) {
        ProgrammWahl p(prog);
        Surface s(100, 60, ui::clBlack);
        s.SetBrushColor(ui::clRed);
        TextZentriert(s, true, 50, 30, ui::clNavy, ui::clWhite, 10, true, Schriftart, QStringLiteral("7"));
        s.FillRect(0, 0, 5, 5);
        if (prog == TProgramm::Gluecksspiele)
            EXPECT_EQ(s.Pixel(2, 2), ui::clBlack);
        else
            EXPECT_EQ(s.Pixel(2, 2), ui::clRed);
    }
}

TEST(ZeichneAchsen, WhitePlotAreaAndTwoAxesOfTheGivenWidth) {
    Surface s(485, 441, ui::clBtnFace);
    s.SetPenWidth(1);
    ZeichneAchsen(s, 40, 10, 470, 410, 2);
    EXPECT_EQ(s.PenWidth(), 1);
    EXPECT_EQ(s.Pixel(200, 200), ui::clWhite);
    EXPECT_EQ(s.Pixel(469, 11), ui::clWhite);
    EXPECT_EQ(s.Pixel(470, 200), ui::clBtnFace);
    // y axis: x = 39..40 from y = 10 to 409; x axis: y = 409..410 from x = 40 to 469.
    EXPECT_EQ(s.Pixel(39, 10), ui::clBlack);
    EXPECT_EQ(s.Pixel(40, 409), ui::clBlack);
    EXPECT_NE(s.Pixel(41, 200), ui::clBlack);
    EXPECT_EQ(s.Pixel(469, 409), ui::clBlack);
    EXPECT_EQ(s.Pixel(469, 410), ui::clBlack);
    EXPECT_NE(s.Pixel(470, 410), ui::clBlack) << "end point painted";
    EXPECT_NE(s.Pixel(200, 411), ui::clBlack);
}

int DickeBei(const Surface& s, int x, int y) {
    int d = 0;
    for (int k = y - 3; k <= y + 3; ++k)
        if (s.Pixel(x, k) == ui::clBlack) ++d;
    return d;
}

TEST(ZeichneTabelle, EightRowsHaveThickLinesUnderHeaderAndAboveSum) {
    ProgrammWahl p(TProgramm::Gluecksspiele);
    Surface s(300, 200, ui::clWhite);
    ZeichneTabelle(s, 0, 0, 8, 4, 21, 70, true);
    const int erwartet[] = {1, 2, 1, 1, 1, 1, 1, 2, 1};
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(DickeBei(s, 35, 21 * i), erwartet[i]) << "line " << i + 1;
    // Vertical lines keep the width of the last horizontal line: 1.
    EXPECT_EQ(s.Pixel(70, 100), ui::clBlack);
    EXPECT_EQ(s.Pixel(69, 100), ui::clWhite);
    EXPECT_EQ(s.Pixel(71, 100), ui::clWhite);
    EXPECT_EQ(s.Pixel(280, 100), ui::clBlack);
    EXPECT_EQ(s.Pixel(35, 169), ui::clWhite) << "nothing below the last line";
}

TEST(ZeichneTabelle, SumLineOnlyWhenAskedInTheGamesProgramAlwaysInTheOther) {
    for (const auto prog : {TProgramm::Gluecksspiele, TProgramm::Verteilungen}) {
        ProgrammWahl p(prog);
        Surface s(300, 200, ui::clWhite);
        ZeichneTabelle(s, 0, 0, 8, 4, 21, 70, false);
        EXPECT_EQ(DickeBei(s, 35, 147), prog == TProgramm::Verteilungen ? 2 : 1);
    }
}

TEST(ZeichneTabelle, OneRowHasASecondThickLineAndThickVerticals) {
    ProgrammWahl p(TProgramm::Gluecksspiele);
    Surface s(300, 60, ui::clWhite);
    ZeichneTabelle(s, 0, 10, 1, 3, 21, 70, true);
    // Line 1 is also the line "above the last row" (i = Zeilen), so both lines are thick.
    EXPECT_EQ(DickeBei(s, 35, 10), 2);
    EXPECT_EQ(DickeBei(s, 35, 31), 2);
    EXPECT_EQ(s.Pixel(69, 20), ui::clBlack);
    EXPECT_EQ(s.Pixel(70, 20), ui::clBlack);
    EXPECT_EQ(s.Pixel(71, 20), ui::clWhite);
}

TEST(Farben, TableAfterFarbenSetzenAndEntry19StaysBlack) {
    EXPECT_EQ(Farben[19], TColor(0));
    FarbenSetzen();
    EXPECT_EQ(Farben[0], TColor(0x800080));
    EXPECT_EQ(Farben[5], TColor(0x0000FF));
    EXPECT_EQ(Farben[8], TColor(0x0066CC));
    EXPECT_EQ(Farben[18], TColor(0x003333));
    EXPECT_EQ(Farben[19], TColor(0));
    EXPECT_THROW(Farben[20], std::out_of_range);
    EXPECT_THROW(Farben[-1], std::out_of_range);
}

TEST(RGBFarbe, ComposesRedInTheLowByte) {
    EXPECT_EQ(RGBFarbe(255, 0, 102), TColor(0x6600FF));
    EXPECT_EQ(RGBFarbe(1, 2, 3), TColor(0x030201));
}

} // namespace

namespace {

// On a screen of pixel ratio 2 a table and a chart are drawn at the device's resolution: every line
// two device pixels wide per logical pixel, at twice the logical coordinates.
TEST(Pixelverhaeltnis2, TableAndChartAtDeviceResolution) {
    ProgrammWahl p(TProgramm::Gluecksspiele);
    ui::Surface s(485, 441, ui::clBtnFace, 2);
    ZeichneAchsen(s, 40, 10, 470, 410, 2);
    ZeichneTabelle(s, 0, 0, 8, 4, 21, 70, true);
    const QImage& img = s.Image();
    ASSERT_EQ(img.width(), 970);
    auto schwarz = [&](int x, int y) { return ui::FromRgb32(img.pixel(x, y)) == ui::clBlack; };
    // The thin line at y = 42 (logical) covers device rows 84 and 85 only.
    EXPECT_FALSE(schwarz(70, 83));
    EXPECT_TRUE(schwarz(70, 84));
    EXPECT_TRUE(schwarz(70, 85));
    EXPECT_FALSE(schwarz(70, 86));
    // The thick line under the header (logical rows 20..21) covers device rows 40..43.
    for (int y = 40; y <= 43; ++y) EXPECT_TRUE(schwarz(70, y)) << y;
    EXPECT_FALSE(schwarz(70, 39));
    EXPECT_FALSE(schwarz(70, 44));
    // The y axis of width 2 at logical x = 39..40 is device columns 78..81.
    for (int x = 78; x <= 81; ++x) EXPECT_TRUE(schwarz(x, 400)) << x;
    EXPECT_FALSE(schwarz(82, 400));
    EXPECT_FALSE(schwarz(77, 400));
}

} // namespace
