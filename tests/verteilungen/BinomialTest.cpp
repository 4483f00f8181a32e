/*
 * Tests the binomial window, its probability dialog and the calculation behind both. The
 * calculation is compared with exact integer coefficients; the window is driven through scroll
 * bars, menu and dialog and judged by captions, recorded texts and single pixels of its chart.
 * BinomialTest opens the shared window before a test and closes it after. ImDialog and Markiere
 * mark an event by registering their answer before the menu opens the dialog. Two tables of cases
 * run that way, one of accepted events and one of refused bounds. n and p have to be set before
 * marking, because moving a bar drops the event.
 */
#include <QAction>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>

#include "common/GlobalU.h"
#include "common/Zahlen.h"
#include "platform/Testing.h"
#include "platform/accessibility/Accessible.h"
#include "platform/forms/Dialogs.h"
#include "platform/system/Application.h"
#include "support/Fenster.h"
#include "verteilungen/BinomialDlgU.h"
#include "verteilungen/BinomialU.h"

using namespace Zinkel2;

namespace {

using namespace BinomialU;

const QString kUntere = QStringLiteral("Die untere Grenze ist nicht im erlaubten Bereich.");
const QString kObere = QStringLiteral("Die obere Grenze ist nicht im erlaubten Bereich.");
const QString kLeer = QStringLiteral("Das Eingabefeld darf nicht leer sein.");

// Centre column of bar k, a few pixels above the k-axis.
int BalkenX(int k) { return BalkenMitte + Teilung * k; }
// Grundlinie is 410 in the chart checked below, so this is row 405; a bar under five pixels does
// not reach it and looks unmarked to Markiert.
constexpr int BalkenY = Grundlinie - 5;

bool Markiert(ui::Surface& s, int k) {
    const ui::TColor c = s.Pixel(BalkenX(k), BalkenY);
    return c == MarkeGerade || c == MarkeUngerade;
}

// The window and the dialog outlast a single test; the next opening of the window puts n back to
// 40 and p to 0,50 and removes curve and event. The bound fields keep their texts from one opening
// of the dialog to the next, so a test fills the ones it uses.
class BinomialTest : public ::testing::Test {
  protected:
    TfrmBinomial& frm = *frmBinomial;
    TfrmBinomialDlg& dlg = *BinomialDlgU::frmBinomialDlg;
    ui::Surface& pnt = frm.Pnt.Canvas();

    void SetUp() override {
        ASSERT_NE(frmBinomial, nullptr);
        ASSERT_NE(BinomialDlgU::frmBinomialDlg, nullptr);
        ui::ClearMessages();
        frm.Show();
        frm.Pnt.Repaint();
    }
    void TearDown() override { frm.Close(); }

    void Setze(int n, int pProzent) {
        frm.ScrN.SetPosition(n);
        frm.ScrP.SetPosition(pProzent);
    }

    // Opens the probability dialog from the menu and acts on it; the dialog is closed by its close
    // box afterwards if the action left it open.
    void ImDialog(const std::function<void(TfrmBinomialDlg&)>& action) {
        TestSupport::BeimNaechstenDialog([action](ui::Form& f) { action(static_cast<TfrmBinomialDlg&>(f)); });
        ASSERT_TRUE(frm.Wahrscheinnlichkeiten.Click());
    }

    // Chooses kind `art`, fills the bound fields and confirms.
    void Markiere(int art, const QString& unten = {}, const QString& oben = {}) {
        ImDialog([&](TfrmBinomialDlg& d) {
            d.R(art).Click();
            // Kinds 1 and 2 need one bound and take it from the lower field, kind 3 needs both;
            // kinds 4 to 8 get theirs from μ and σ.
            if (art <= 3) d.EdtU.SetText(unten);
            if (art == 3) d.EdtO.SetText(oben);
            d.btnOk.Click();
        });
    }
};

// ---------------------------------------------------------------------------------------------
// Computation

// C(n, k) in integers, so the reference has no rounding before the powers.
long double ExakterKoeffizient(int n, int k) {
    // After step i, c is C(n, i + 1), so the division leaves no remainder: C(5, 2) goes 1 · 5 / 1
    // = 5, then 5 · 4 / 2 = 10. 128 bits are needed because C(100, 50) is about 10^29.
    unsigned __int128 c = 1;
    for (int i = 0; i < k; ++i) c = c * static_cast<unsigned>(n - i) / static_cast<unsigned>(i + 1);
    return static_cast<long double>(c);
}

TEST(BinomialRechnung, AgreesWithExactComputationForEveryNAndP) {
    float schlimmste = 0;
    for (int n = 20; n <= 100; ++n) {
        for (int pos = 20; pos <= 90; ++pos) {
            // The reference below starts from this same float, so the rounding of a value such as
            // 0,37 is not held against the function.
            const float p = static_cast<float>(pos / 100.0L);
            VerteilungBerechnen(n, p);
            long double summe = 0;
            for (int k = 0; k <= MaxN; ++k) {
                const float v = Verteilung[static_cast<std::size_t>(k)];
                if (k > n) {
                    ASSERT_EQ(v, 0.0f) << "n=" << n << " k=" << k;
                    continue;
                }
                const long double exakt = ExakterKoeffizient(n, k) *
                                          std::pow(static_cast<long double>(p), k) *
                                          std::pow(1.0L - p, n - k);
                const float soll = static_cast<float>(exakt);
                const float fehler = std::fabs(v - soll);
                // 16 epsilons are a relative error of about 1,9·10^-6. The added smallest float
                // keeps the limit above zero where the expected value vanishes, as the roughly
                // 10^-100 for n = 100, p = 0,90, k = 0 does.
                ASSERT_LE(fehler, 16 * FLT_EPSILON * soll + std::numeric_limits<float>::denorm_min())
                    << "n=" << n << " p=" << p << " k=" << k << " " << v << " vs " << soll;
                // Results below the normal float range have few digits left, and a zero would
                // divide by zero, so they stay out of the statistic.
                if (soll > FLT_MIN) schlimmste = std::max(schlimmste, fehler / soll);
                summe += v;
            }
            ASSERT_NEAR(static_cast<double>(summe), 1.0, 1e-5) << "n=" << n << " p=" << p;
        }
    }
    // Only written into the test report; nothing is judged by it.
    RecordProperty("worst_relative_error", std::to_string(schlimmste));
}

TEST(BinomialRechnung, CoefficientsAndMoments) {
    EXPECT_EQ(Binomialkoeffizient(40, 0), 1.0f);
    EXPECT_EQ(Binomialkoeffizient(40, 40), 1.0f);
    // Compared exactly: 184756 is below 2^24, so a float holds it without rounding.
    EXPECT_EQ(Binomialkoeffizient(20, 10), 184756.0f);
    // C(100, 50) ≈ 1,0089·10^29 still fits in single precision.
    EXPECT_NEAR(Binomialkoeffizient(100, 50) / 1.00891344545564193e29, 1.0, 1e-5);
    EXPECT_FLOAT_EQ(Erwartung(40, 0.5f), 20.0f);
    EXPECT_FLOAT_EQ(Streuung(40, 0.5f), std::sqrt(10.0f));
    // The density of N(20, 10) at its top: 1 / (√(2π)·√10).
    EXPECT_NEAR(NormalDichte(40, 0.5f, 20.0f), 0.1261566, 1e-6);
}

// ---------------------------------------------------------------------------------------------
// The window

TEST_F(BinomialTest, OpensWithNFortyAndPOneHalf) {
    // Other values, and the curve too, are set before closing, so the defaults seen afterwards
    // come from the opening.
    Setze(70, 30);
    frm.VerteilungskurveClick();
    frm.Close();
    frm.Show();
    EXPECT_EQ(frm.LblN.Caption(), "40");
    EXPECT_EQ(frm.LblP.Caption(), "0,50");
    EXPECT_EQ(frm.ScrN.Position(), 40);
    EXPECT_EQ(frm.ScrP.Position(), 50);
    EXPECT_EQ(frm.LblM.Caption(), "20,00");
    EXPECT_EQ(frm.LblS.Caption(), "3,162");
    EXPECT_TRUE(frm.PnlErg.Caption().isEmpty());
    EXPECT_FALSE(KurveZeichnen);
    EXPECT_FALSE(BinomialDlgU::Markierung);
    EXPECT_TRUE(frm.LblOben.Caption().startsWith("Ein Zufallsexperiment wird n-mal unabhängig voneinander"));
    EXPECT_EQ(frm.Caption(), "Binomialverteilung");
    EXPECT_EQ(frm.HelpContext(), 103);
    EXPECT_FALSE(frm.Movable());
    EXPECT_EQ(frm.ClientWidth(), 792);
    EXPECT_EQ(frm.ClientHeight(), 544);
    // The window's own items stand between the form menu and the help item; the extras follow it.
    QStringList menue;
    for (QAction* a : frm.MenuBar()->actions()) menue << a->text();
    EXPECT_EQ(menue, QStringList({"&Formular", "&Verteilungskurve zeichnen", "&Wahrscheinlichkeiten",
                                  "&Erklärung (F1)", "E&xtras"}));
    EXPECT_EQ(frm.SavePictureDialog.FileName, "Binomialverteilung");
}

TEST_F(BinomialTest, ChartGeometry) {
    // n = 20, p = 0,90: the highest bar, P(H = 18) ≈ 0,2852, is 399 pixels high, its top at y = 11.
    Setze(20, 90);
    // At 1400 pixels per unit 0,2852 gives 399 rows, 11 to 409 above the baseline 410; row 10 is
    // the first free one.
    EXPECT_EQ(pnt.Pixel(BalkenX(18), 11), FarbeGerade);
    EXPECT_EQ(pnt.Pixel(BalkenX(18), 10), ui::clWhite);
    EXPECT_EQ(pnt.Pixel(BalkenX(17), BalkenY), FarbeUngerade);
    // Bar k spans 48 + 7k … 54 + 7k.
    EXPECT_EQ(pnt.Pixel(48 + 7 * 18, 300), FarbeGerade);
    EXPECT_EQ(pnt.Pixel(54 + 7 * 18, 300), FarbeGerade);
    // Column 181 is already the first of bar 19, which has the other colour.
    EXPECT_NE(pnt.Pixel(55 + 7 * 18, 300), FarbeGerade);

    // n = 100: bar 100 ends at 754, inside the k-axis that runs to 760. No p of the bar makes it
    // visible, so the test lends it a height.
    Setze(100, 90);
    // Written after Setze, which computes the array anew, and drawn on a surface of its own; 0,1 ·
    // 1400 = 140 rows take in row 400. Bar 100 starts at 48 + 700 = 748.
    Verteilung[100] = 0.1f;
    ui::Surface s(BildBreite, BildHoehe);
    ZeichneKoordinatensystem(s);
    ZeichneHistogramm(s);
    EXPECT_EQ(s.Pixel(748, 400), FarbeGerade);
    EXPECT_EQ(s.Pixel(754, 400), FarbeGerade);
    EXPECT_EQ(s.Pixel(747, 400), ui::clWhite); // bar 99 has no height
    EXPECT_EQ(s.Pixel(755, 400), ui::clWhite);
    EXPECT_EQ(s.Pixel(759, 410), ui::clBlack);
    EXPECT_EQ(s.Pixel(760, 410), ui::clWhite);
}

TEST_F(BinomialTest, MyAndSigmaMarks) {
    // n = 20, p = 0,20: μ = 4 at x = 80, σ ≈ 1,789 at x = rnd(7·2,211 + 52) = 67 and 93.
    Setze(20, 20);
    EXPECT_EQ(frm.LblM.Caption(), "4,00");
    EXPECT_EQ(frm.LblS.Caption(), "1,789");
    for (const auto& [x, farbe] :
         {std::pair{80, FarbeMy}, std::pair{67, FarbeSigma}, std::pair{93, FarbeSigma}}) {
        // The right mark comes from 7 · 5,789 + 52 = 92,52; the neighbour columns must differ,
        // since a mark is one pixel wide.
        SCOPED_TRACE(x);
        EXPECT_EQ(pnt.Pixel(x, 411), farbe);
        EXPECT_EQ(pnt.Pixel(x, 415), ui::clWhite); // dotted: 3 on, 3 off
        EXPECT_EQ(pnt.Pixel(x, 417), farbe);
        EXPECT_NE(pnt.Pixel(x - 1, 411), farbe);
        EXPECT_NE(pnt.Pixel(x + 1, 411), farbe);
    }
    // SetUp has painted these texts before; without emptying the journal more than two σ would be
    // counted.
    pnt.ClearJournal();
    frm.Pnt.Repaint();
    const auto sigmas = pnt.FindAll("s");
    ASSERT_EQ(sigmas.size(), 2u);
    // The letters s and m appear as σ and μ in the Symbol font, and they stand centred one pixel
    // right of their marks: 67 + 1 and 80 + 1.
    EXPECT_EQ(sigmas[0].FontName, "Symbol");
    EXPECT_EQ(sigmas[0].Color, FarbeSigma);
    EXPECT_EQ(sigmas[0].X, 68 - sigmas[0].Width / 2);
    const auto my = pnt.FindText("m");
    ASSERT_TRUE(my);
    EXPECT_EQ(my->FontName, "Symbol");
    EXPECT_EQ(my->Color, FarbeMy);
    EXPECT_EQ(my->X, 81 - my->Width / 2);
    EXPECT_EQ(my->FontSize, 9);
}

// Label rows follow the bar scale: 0,28 · 1400 = 392, and 410 − 392 = 18. The label 100 is centred
// on its bar: 51 + 7 · 100 = 751.
TEST_F(BinomialTest, ScaleTexts) {
    const auto oben = pnt.FindText("0,28");
    ASSERT_TRUE(oben);
    EXPECT_EQ(oben->X, 20 - oben->Width / 2);
    EXPECT_EQ(oben->Y, 18 - oben->Height / 2);
    EXPECT_FALSE(pnt.FindText("0,27"));
    EXPECT_TRUE(pnt.FindText("P(H=k)"));
    const auto k100 = pnt.FindText("100");
    ASSERT_TRUE(k100);
    EXPECT_EQ(k100->Color, FarbeKSkala);
    EXPECT_EQ(k100->X, 751 - k100->Width / 2);
    // The dotted line of 0,28 at y = 18 starts left of the axis.
    EXPECT_EQ(pnt.Pixel(37, 18), ui::clBlack);
    EXPECT_EQ(pnt.Pixel(41, 18), ui::clWhite);
}

TEST_F(BinomialTest, ScrollBarsRecomputeAndShowTheLabels) {
    frm.ScrP.SetPosition(37);
    EXPECT_EQ(frm.LblP.Caption(), "0,37");
    EXPECT_FLOAT_EQ(Wahrscheinlichkeit, 0.37f);
    EXPECT_FLOAT_EQ(BinomialDlgU::My, 40 * 0.37f);
    EXPECT_EQ(frm.LblM.Caption(), "14,80");
    // The picture comes from the off-screen one in one block.
    for (int y : {11, 200, BalkenY, 420})
        for (int x : {20, 200, 400, 700}) EXPECT_EQ(pnt.Pixel(x, y), frm.Hintergrundbild->Pixel(x, y));
    // The key goes to the focused bar; End takes n to 100 while p keeps 0,37, hence μ = 37,00.
    frm.ScrN.SetFocus();
    QTest::keyClick(frm.ScrN.Widget(), Qt::Key_End);
    EXPECT_EQ(frm.LblN.Caption(), "100");
    EXPECT_EQ(BinomialDlgU::AnzahlN, 100);
    EXPECT_EQ(frm.LblM.Caption(), "37,00");
}

// The off-screen picture exists only while the window needs it: made at the first scroll-bar step,
// gone when the window closes.
TEST_F(BinomialTest, OffScreenPictureIsMadeWhenFirstNeededAndGoesOnClosing) {
    EXPECT_FALSE(frm.Hintergrundbild) << "made before a scroll bar moved";
    frm.ScrP.SetPosition(37);
    ASSERT_TRUE(frm.Hintergrundbild);
    frm.Close();
    EXPECT_FALSE(frm.Hintergrundbild);
    frm.Show();
    // Opening draws without the off-screen picture, so it is absent until the next step.
    EXPECT_FALSE(frm.Hintergrundbild);
    frm.ScrN.SetPosition(60);
    EXPECT_TRUE(frm.Hintergrundbild);
    EXPECT_EQ(pnt.Pixel(400, 420), frm.Hintergrundbild->Pixel(400, 420));
}

TEST_F(BinomialTest, ScrollBarMoveClearsTheMarkCurveToggleKeepsIt) {
    Markiere(1, "20");
    // Half of the symmetric distribution plus half of bar 20: 0,5 + 0,1254 / 2 = 0,5627.
    EXPECT_EQ(frm.PnlErg.Caption(), "P( H <= 20 ) = 0,5627");
    ASSERT_TRUE(Markiert(pnt, 20));

    frm.VerteilungskurveClick();
    EXPECT_EQ(frm.Verteilungskurve.Caption(), "&Verteilungskurve löschen");
    EXPECT_TRUE(Markiert(pnt, 20));
    EXPECT_EQ(frm.PnlErg.Caption(), "P( H <= 20 ) = 0,5627");
    // The curve over the top of bar 20: 1400 · 0,12616 ≈ 177 pixels.
    EXPECT_EQ(pnt.Pixel(BalkenX(20), Grundlinie - 177), FarbeKurve);
    frm.VerteilungskurveClick();
    EXPECT_EQ(frm.Verteilungskurve.Caption(), "&Verteilungskurve zeichnen");
    // Bar 20 itself is only about 176 pixels high (0,1254 · 1400), so this pixel lies just above
    // it and tells the curve from the bar.
    EXPECT_NE(pnt.Pixel(BalkenX(20), Grundlinie - 177), FarbeKurve);
    EXPECT_TRUE(Markiert(pnt, 20));

    // The curve is switched on before n changes, so the following checks tell the mark, which
    // goes, from the curve, which stays.
    frm.VerteilungskurveClick();
    frm.ScrN.SetPosition(41);
    EXPECT_FALSE(BinomialDlgU::Markierung);
    EXPECT_TRUE(frm.PnlErg.Caption().isEmpty());
    EXPECT_FALSE(Markiert(pnt, 20));
    // The curve stays on across changes of n and p.
    EXPECT_EQ(pnt.Pixel(BalkenX(20) + 3, Grundlinie - Zahlen::Rnd(1400.0L * NormalDichte(41, 0.5f, 20.5f))),
              FarbeKurve);

    Markiere(1, "20");
    frm.ScrP.SetPosition(51);
    EXPECT_FALSE(BinomialDlgU::Markierung);
    EXPECT_TRUE(frm.PnlErg.Caption().isEmpty());
    EXPECT_FALSE(Markiert(pnt, 20));
}

// ---------------------------------------------------------------------------------------------
// Events marked through the dialog

struct Fall {
    const char* Name;
    // Art is the number of the radio button, 1 to 8, as R(art) takes it.
    int N, PProzent, Art;
    QString Unten, Oben;
    QString Anzeige;  // PnlP in the dialog (kinds 4..8)
    QString Ergebnis; // PnlErg in the window
    // Both ends are included; the last one is at most n, even where the event's upper bound lies
    // beyond it.
    int ErsterMarkiert, LetzterMarkiert;
};

class BinomialEreignis : public BinomialTest, public ::testing::WithParamInterface<Fall> {};

TEST_P(BinomialEreignis, MarksTheBarsAndShowsTheProbability) {
    const Fall& f = GetParam();
    Setze(f.N, f.PProzent);
    QString anzeige;
    ImDialog([&](TfrmBinomialDlg& d) {
        d.R(f.Art).Click();
        if (f.Art <= 3) d.EdtU.SetText(f.Unten);
        if (f.Art == 3) d.EdtO.SetText(f.Oben);
        // Read before OK, while the dialog is still open, and checked after it has closed.
        anzeige = d.PnlP.Caption();
        d.btnOk.Click();
        EXPECT_FALSE(d.Showing());
    });
    EXPECT_TRUE(ui::RecordedMessages().isEmpty());
    if (f.Art >= 4) {
        EXPECT_EQ(anzeige, f.Anzeige);
    }
    EXPECT_EQ(frm.PnlErg.Caption(), f.Ergebnis);
    // One bar beyond either end is looked at as well, kept within 0 … n, so a mark that reaches
    // too far is caught: for 20 to 20 these are the bars 19, 20 and 21.
    for (int k = std::max(0, f.ErsterMarkiert - 1); k <= std::min(f.N, f.LetzterMarkiert + 1); ++k) {
        if (Verteilung[static_cast<std::size_t>(k)] * HoeheProWkt < 6) continue; // too low to look at
        EXPECT_EQ(Markiert(pnt, k), k >= f.ErsterMarkiert && k <= f.LetzterMarkiert) << "k=" << k;
    }
}

// The σ kinds keep the whole numbers inside their interval. For n = 40, p = 0,50, μ ± σ is 16,84
// and 23,16, so one σ covers 17 to 23, while the event below μ − σ ends at 16.
INSTANTIATE_TEST_SUITE_P(
    Arten, BinomialEreignis,
    ::testing::Values(
        Fall{"AtMost", 40, 50, 1, "20", "", "", "P( H <= 20 ) = 0,5627", 0, 20},
        Fall{"AtMostN", 40, 50, 1, "40", "", "", "P( H <= 40 ) = 1,0000", 0, 40},
        // Only k = 15 … 20 exist and add up; the bars up to 100 are marked but empty.
        Fall{"AtLeast", 20, 90, 2, "15", "", "", "P( H >= 15 ) = 0,9887", 15, 20},
        Fall{"Between", 40, 50, 3, "18", "22", "", "P( 18 <= H <= 22 ) = 0,5704", 18, 22},
        Fall{"SingleBar", 40, 50, 3, "20", "20", "", "P( 20 <= H <= 20 ) = 0,1254", 20, 20},
        // Pasted with blanks around: read as the number, as in the normal dialog.
        Fall{"BetweenPastedWithBlanks", 40, 50, 3, " 18", "22\t ", "", "P( 18 <= H <= 22 ) = 0,5704", 18, 22},
        Fall{"BelowMyMinusSigma", 40, 50, 4, "", "", "P( H <= 16,84 )", "P( H <= 16 ) = 0,1341", 0, 16},
        Fall{"BelowMyPlusSigma", 40, 50, 5, "", "", "P( H <= 23,16 )", "P( H <= 23 ) = 0,8659", 0, 23},
        Fall{"OneSigma", 40, 50, 6, "", "", "P( 16,84 <= H <= 23,16 )", "P( 17 <= H <= 23 ) = 0,7318", 17,
             23},
        Fall{"TwoSigma", 40, 50, 7, "", "", "P( 13,68 <= H <= 26,32 )", "P( 14 <= H <= 26 ) = 0,9615", 14,
             26},
        // μ − 3σ < 0: the lower bound is 0.
        Fall{"ThreeSigmaBelowZero", 30, 20, 8, "", "", "P( -0,57 <= H <= 12,57 )",
             "P( 0 <= H <= 12 ) = 0,9969", 0, 12},
        // μ + 3σ ≈ 22,02 > n: bars 21 and 22 do not exist and add nothing.
        Fall{"ThreeSigmaAboveN", 20, 90, 8, "", "", "P( 13,98 <= H <= 22,02 )", "P( 14 <= H <= 22 ) = 0,9976",
             14, 20}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------------------------------------
// The dialog

TEST_F(BinomialTest, DialogShowsNMyAndSigmaAndThePanelsOfTheKind) {
    ImDialog([](TfrmBinomialDlg& d) {
        EXPECT_EQ(d.Caption(), "Berechnung von Wahrscheinlichkeiten");
        EXPECT_EQ(d.PnlN.Caption(), "Anzahl: N = 40");
        EXPECT_EQ(d.LblM.Caption(), "20,00");
        EXPECT_EQ(d.LblS.Caption(), "3,1623");
        EXPECT_TRUE(d.R1.Checked());
        EXPECT_TRUE(d.PnlGrenzen.Visible());
        EXPECT_FALSE(d.EdtO.Visible());
        EXPECT_FALSE(d.PnlMS.Visible());
        d.R3.Click();
        EXPECT_TRUE(d.EdtO.Visible());
        EXPECT_TRUE(d.LblO.Visible());
        EXPECT_EQ(BinomialDlgU::Ereignisart, WahrscheinlichkeitDlgU::TEreignisart::Zwischen);
        // A click on a formula picture is a click on its radio button.
        d.I5.OnClick();
        EXPECT_TRUE(d.R5.Checked());
        EXPECT_FALSE(d.R3.Checked());
        EXPECT_EQ(BinomialDlgU::Ereignisart, WahrscheinlichkeitDlgU::TEreignisart::BisMyPlusSigma);
        EXPECT_FALSE(d.PnlN.Visible());
        EXPECT_FALSE(d.PnlGrenzen.Visible());
        EXPECT_TRUE(d.PnlMS.Visible());
        EXPECT_TRUE(d.PnlP.Visible());
        EXPECT_EQ(d.PnlP.Caption(), "P( H <= 23,16 )");
        d.btnAbbrechen.Click();
    });
    EXPECT_FALSE(BinomialDlgU::Markierung);
}

// One refused input: the kind and the field texts, the message it must raise and the field that
// must hold the focus then.
struct Fehlerfall {
    const char* Name;
    int Art;
    QString Unten, Oben;
    QString Meldung;
    bool ObenFokussiert;
};

class BinomialGrenzfehler : public BinomialTest, public ::testing::WithParamInterface<Fehlerfall> {};

TEST_P(BinomialGrenzfehler, ReportsKeepsTheDialogOpenAndMarksNothingNew) {
    const Fehlerfall& f = GetParam();
    // A valid event is marked first, so the test can see that the refused one leaves mark, text
    // and bound alone while the dialog is open.
    Markiere(1, "20");
    ASSERT_TRUE(BinomialDlgU::Markierung);
    const QString vorher = BinomialDlgU::ErgebnisText;
    ui::ClearMessages();
    ImDialog([&](TfrmBinomialDlg& d) {
        d.R(f.Art).Click();
        d.EdtU.SetText(f.Unten);
        d.EdtO.SetText(f.Oben);
        d.btnOk.Click();
        EXPECT_TRUE(d.Showing());
        EXPECT_EQ(ui::RecordedMessages(), QStringList{f.Meldung});
        EXPECT_TRUE(f.ObenFokussiert ? d.EdtO.Focused() : d.EdtU.Focused());
        EXPECT_TRUE(BinomialDlgU::Markierung);
        EXPECT_EQ(BinomialDlgU::ErgebnisText, vorher);
        // For kind 1 the only bound, the 20 of `H <= 20`, is kept in UntereGrenze.
        EXPECT_EQ(BinomialDlgU::UntereGrenze, 20);
    });
    // Closed by its close box: like "Abbrechen", nothing is marked.
    EXPECT_FALSE(BinomialDlgU::Markierung);
    EXPECT_FALSE(Markiert(pnt, 20));
}

// 41 is the first number above n = 40. 4294967301 is 2^32 + 5: cut to 32 bits it would be 5 and
// pass as an upper bound, so this case tells a real range check from a shortened value.
INSTANTIATE_TEST_SUITE_P(
    Grenzen, BinomialGrenzfehler,
    ::testing::Values(Fehlerfall{"LowerEmpty", 1, "", "", kLeer, false},
                      Fehlerfall{"LowerAboveN", 1, "41", "", kUntere, false},
                      Fehlerfall{"LowerNegative", 2, "-1", "", kUntere, false},
                      Fehlerfall{"LowerNotANumber", 2, "1a", "",
                                 WahrscheinlichkeitDlgU::MeldungUntereKeineZahl, false},
                      Fehlerfall{"LowerBeyond32Bits", 1, "99999999999", "", kUntere, false},
                      Fehlerfall{"LowerBlank", 1, " ", "", kLeer, false},
                      Fehlerfall{"UpperBlank", 3, "5", "  ", kLeer, true},
                      Fehlerfall{"UpperEmpty", 3, "5", "", kLeer, true},
                      Fehlerfall{"UpperBelowLower", 3, "6", "5", kObere, true},
                      Fehlerfall{"UpperAboveN", 3, "5", "41", kObere, true},
                      Fehlerfall{"UpperBeyond32Bits", 3, "5", "4294967301", kObere, true}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(BinomialTest, BoundFieldsTakeOnlyDigitsAndEnterMovesOn) {
    ImDialog([](TfrmBinomialDlg& d) {
        d.R3.Click();
        d.EdtU.SetText(QString());
        // Of the four keys typed below, the letter and the blank are refused with a beep each; the
        // digits pass, and so does backspace later.
        const int beeps = ui::Application::BeepCount();
        d.EdtU.SetFocus();
        d.EdtU.Type("1a2 ");
        EXPECT_EQ(d.EdtU.Text(), "12");
        EXPECT_EQ(ui::Application::BeepCount(), beeps + 2);
        d.EdtU.Type("\b");
        EXPECT_EQ(d.EdtU.Text(), "1");
        // Enter goes to the next control in tab order instead of closing.
        d.EdtU.Type("\r");
        EXPECT_TRUE(d.Showing());
        EXPECT_TRUE(d.EdtO.Focused());
        // ESC is "Abbrechen".
        d.EdtO.Type(QString(QChar(27)));
        EXPECT_FALSE(d.Showing());
    });
    EXPECT_FALSE(BinomialDlgU::Markierung);
}

TEST_F(BinomialTest, ReopeningKeepsTheBoundTextsAndSelectsROneAgain) {
    Markiere(3, "5", "7");
    EXPECT_EQ(frm.PnlErg.Caption().left(19), "P( 5 <= H <= 7 ) = ");
    ImDialog([](TfrmBinomialDlg& d) {
        EXPECT_TRUE(d.R1.Checked());
        EXPECT_FALSE(d.R3.Checked());
        EXPECT_EQ(BinomialDlgU::Ereignisart, WahrscheinlichkeitDlgU::TEreignisart::Hoechstens);
        EXPECT_EQ(d.EdtU.Text(), "5");
        EXPECT_EQ(d.EdtO.Text(), "7");
        EXPECT_FALSE(d.EdtO.Visible());
        d.btnOk.Click();
    });
    // The 5 kept from the earlier event is now the bound of kind 1; the sum is about 7·10^-7 and
    // shows as 0,0000.
    EXPECT_EQ(frm.PnlErg.Caption(), "P( H <= 5 ) = 0,0000");
}

TEST_F(BinomialTest, AbbrechenAndCloseBoxMarkNothing) {
    Markiere(1, "20");
    ImDialog([](TfrmBinomialDlg& d) {
        // Another kind is chosen before leaving, so the test also sees that a choice without OK
        // has no effect.
        d.R6.Click();
        d.btnAbbrechen.Click();
    });
    EXPECT_FALSE(BinomialDlgU::Markierung);
    EXPECT_FALSE(Markiert(pnt, 20));
    // The panel keeps its last text until n or p change.
    EXPECT_EQ(frm.PnlErg.Caption(), "P( H <= 20 ) = 0,5627");

    Markiere(1, "20");
    ImDialog([](TfrmBinomialDlg& d) { d.R2.Click(); }); // left by the close box
    EXPECT_FALSE(BinomialDlgU::Markierung);
    EXPECT_FALSE(Markiert(pnt, 20));
    // Kind 2 with the bound 20 would have marked 21 too, which kind 1 does not.
    EXPECT_FALSE(Markiert(pnt, 21));
}

TEST(BinomialDialogText, SigmaEventsAndBounds) {
    const auto e =
        BinomialDlgU::SigmaEreignis(WahrscheinlichkeitDlgU::TEreignisart::DreiSigma, 4.0f, std::sqrt(3.2f));
    // n = 20, p = 0,20: μ − 3σ ≈ −1,37 gives the lower bound −1.
    EXPECT_EQ(e.Untere, -1);
    // Whole numbers inside the interval again: −1,37 goes up to −1 and 9,37 down to 9. A negative
    // bound is kept here and not raised to 0.
    EXPECT_EQ(e.Obere, 9);
    EXPECT_EQ(e.ErgebnisText, "P( -1 <= H <= 9 )");
    EXPECT_EQ(e.Anzeige, "P( -1,37 <= H <= 9,37 )");
    EXPECT_EQ(WahrscheinlichkeitDlgU::Grenze32("+7"), 7);
    // 2^31 − 1 is the highest value accepted and −2^31 the lowest; one more at the top gives no
    // value, and neither do hexadecimal or empty texts.
    EXPECT_EQ(WahrscheinlichkeitDlgU::Grenze32("2147483647"), 2147483647);
    EXPECT_EQ(WahrscheinlichkeitDlgU::Grenze32("2147483648"), std::nullopt);
    EXPECT_EQ(WahrscheinlichkeitDlgU::Grenze32("-2147483648"), -2147483648LL);
    EXPECT_EQ(WahrscheinlichkeitDlgU::Grenze32("0x10"), std::nullopt);
    EXPECT_EQ(WahrscheinlichkeitDlgU::Grenze32(""), std::nullopt);
}

} // namespace

namespace {

// ---------------------------------------------------------------------------------------------
// Exact beside approximate

// Usable once an event is marked; on, the panel stands in the chart, its rows in the table text and
// the announcement; a scroll bar takes it away with the event; off, the chart is as it was.
TEST_F(BinomialTest, ComparisonPanelFollowsTheMarkedEvent) {
    // With no event marked the item is disabled, and Click reports that by returning false.
    EXPECT_FALSE(frm.NaeherungVergleichen->Enabled());
    EXPECT_FALSE(frm.NaeherungVergleichen->Click());
    Markiere(1, QStringLiteral("20"));
    ASSERT_TRUE(frm.NaeherungVergleichen->Enabled());
    // A copy with its own pixels, since the canvas is painted over before the comparison further
    // down.
    const QImage markiert = pnt.Image().copy();
    ASSERT_TRUE(frm.NaeherungVergleichen->Click());
    EXPECT_TRUE(frm.NaeherungVergleichen->Checked());
    // The panel's frame, white inside.
    EXPECT_EQ(pnt.Pixel(VergleichLinks + 100, VergleichOben), ui::clBlack);
    EXPECT_EQ(pnt.Pixel(VergleichLinks, VergleichOben + 50), ui::clBlack);
    EXPECT_EQ(pnt.Pixel(VergleichLinks + VergleichBreite - 3, VergleichOben + 50), ui::clWhite);
    EXPECT_TRUE(pnt.FindText(QStringLiteral("0,5627")));
    // With μ = 20 and σ = 3,162 the plain normal value is Φ(0) = 0,5000, which is 0,0627 too low;
    // with the half added it is Φ(0,5 / 3,162) = 0,5628, which is 0,0001 too high.
    EXPECT_TRUE(pnt.FindText(QStringLiteral("+0,0001")));
    EXPECT_EQ(ui::LastAnnouncement(frm),
              QStringLiteral(
                  "Vergleich für P( H <= 20 ). Binomial, exakt 0,5627. Normal, ohne Korrektur 0,5000, "
                  "Differenz \u22120,0627. Normal, mit Korrektur 0,5628, Differenz +0,0001. \u03c3 = "
                  "3,162 > 3: Die Faustregel \u03c3 > 3 ist erfüllt, die Normalverteilung nähert gut an."));
    const QList<QStringList> t = frm.TabelleAlsText();
    // Ends the test before the index size − 4 could fall outside the list.
    ASSERT_GE(t.size(), 6);
    EXPECT_EQ(t.at(t.size() - 4), (QStringList{"Binomial, exakt", "0,5627", ""}));

    // The curve keeps the comparison; a scroll bar ends the event and the comparison with it.
    ASSERT_TRUE(frm.Verteilungskurve.Click());
    EXPECT_EQ(pnt.Pixel(VergleichLinks + 100, VergleichOben), ui::clBlack);
    // The curve goes first, then the comparison, because the picture kept above had neither.
    ASSERT_TRUE(frm.Verteilungskurve.Click());
    ASSERT_TRUE(frm.NaeherungVergleichen->Click());
    EXPECT_EQ(pnt.Image(), markiert);
    // Switched on again, so that the moved bar has a comparison to end; the table then shrinks to
    // two rows.
    ASSERT_TRUE(frm.NaeherungVergleichen->Click());
    Setze(41, 50);
    EXPECT_FALSE(frm.NaeherungVergleichen->Enabled());
    EXPECT_EQ(pnt.Pixel(VergleichLinks + 100, VergleichOben), ui::clWhite);
    EXPECT_EQ(frm.TabelleAlsText().size(), 2);
    // The same window opened again starts without it.
    frm.Close();
    frm.Show();
    EXPECT_FALSE(frm.NaeherungVergleichen->Checked());
}

} // namespace
