/*
 * Checks a simulated wheel of fortune with two to four sectors, first the arithmetic that turns a
 * drawn angle into a sector, then the start-values dialog and the main window. The window tests
 * hand Startwerte a function that sets up and inspects the open dialog; afterwards they look at
 * captions, table text, pixels and counters. Sector angles, sector counts and key figures are
 * variables at namespace level, shared by dialog, window and tests. A simulation therefore needs a
 * confirmed dialog before it, and a test that changes the angles directly has to set them as a
 * consistent group.
 */
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "common/GlobalU.h"
#include "common/KennzahlenDlgU.h"
#include "gluecksspiele/GluecksradDlgU.h"
#include "gluecksspiele/GluecksradU.h"
#include "platform/Testing.h"
#include "platform/forms/Dialogs.h"
#include "platform/system/Application.h"
#include "support/Fenster.h"
#include "support/Lauf.h"
#include "support/Zufall.h"

using namespace Zinkel1;

using namespace GluecksradU;
using GluecksradDlgU::WinkelA;
using GluecksradDlgU::WinkelB;
using GluecksradDlgU::WinkelC;
using GluecksradDlgU::WinkelD;

namespace {

using TestSupport::BeiVersuch;
using TestSupport::TextAn;

// Both texts are compared as a whole with the list of recorded messages, so a second message box
// would fail the test just as a changed wording would.
const QString kWinkelsumme = QStringLiteral("Die Winkelsumme ist größer als 360 Grad.");
const QString kBereich = QStringLiteral("Die Anzahl der Versuche ist nicht im erlaubten Bereich.");

// The pixel at `radius` from (x, y) in the direction `grad` (counter-clockwise from pointing right).
ui::TColor PixelBei(const ui::Surface& s, int x, int y, double radius, double grad) {
    // std::cos and std::sin expect radians. The sine is subtracted from y because pixel rows count
    // downwards: radius 40 at 90 degrees gives (x, y - 40), straight above the centre.
    const double b = grad * std::numbers::pi / 180;
    return s.Pixel(x + static_cast<int>(std::lround(radius * std::cos(b))),
                   y - static_cast<int>(std::lround(radius * std::sin(b))));
}

class GluecksradFenster
    : public TestSupport::TFensterTest<TfrmGluecksradDlg, TfrmGluecksrad, GluecksradDlgU::frmGluecksradDlg,
                                       GluecksradU::frmGluecksrad> {
  protected:
    // With a fixed seed the draws repeat from run to run, so the statistical limits of the long
    // run give a stable verdict.
    void VorDemOeffnen() override { ui::Application::FixRandomSeed(4711); }

    // Lets a test leave out the count and the abort flag: by default it is 100 trials, confirmed.
    // The function passed in runs while the dialog is open, so expectations inside it see the
    // dialog before it closes.
    void Startwerte(std::function<void(TfrmGluecksradDlg&)> einstellen, const QString& anzahl = "100",
                    bool abbrechen = false) {
        // The qualified name is needed: a plain Startwerte would find this function itself and
        // recurse without end.
        TFensterTest::Startwerte(std::move(einstellen), anzahl, abbrechen);
    }
    // The radio group counts its items from 0 and starts with two sectors, so n = 4 clicks item 2.
    static std::function<void(TfrmGluecksradDlg&)> Sektoren(int n) {
        return [n](TfrmGluecksradDlg& d) { d.GrpSektoren.ClickItem(n - 2); };
    }
};

// A trial from a fixed random source: one angle of 360, in the sector the given angles make of it.
TEST(GluecksradRechnung, TrialFromAGivenRandomSource) {
    // The angles fixed below put the borders at 90, 90 + 120 = 210 and 210 + 60 = 270. The cases
    // sit on both sides of them: a border angle belongs to the sector that begins there. The last
    // sector takes the whole rest, so with n = 3 the angle 359 is still in sector 3 although its
    // given width is 60.
    struct Fall {
        int n, winkel, sektor;
    };
    // Sectors of 90°, 120° and 60° (and the rest of 90° as the fourth).
    for (const Fall f : {Fall{4, 0, 1}, Fall{4, 89, 1}, Fall{4, 90, 2}, Fall{4, 209, 2}, Fall{4, 210, 3},
                         Fall{4, 269, 3}, Fall{4, 270, 4}, Fall{3, 359, 3}, Fall{2, 90, 2}}) {
        TestSupport::TFolge folge({f.winkel});
        EXPECT_EQ(Versuch(f.n, 90, 120, 60, folge.Quelle()), f.sektor) << f.n << " sectors, " << f.winkel;
        // The source records the range of each draw. A single entry of 360 shows that one trial
        // takes exactly one random number, which keeps prepared sequences in step with the trials.
        EXPECT_EQ(folge.Bereiche, std::vector<int>{360});
    }
}

// Runs through the full circle, so the number of hits per sector must equal its angle in degrees.
TEST(GluecksradRechnung, JederWinkelFaelltInSeinenSektor) {
    struct Fall {
        int n, a, b, c;
    };
    // Includes the extremes: a last sector of 1 degree (359 + 1), sectors of 1 degree beside a
    // rest of 357, and an empty sector 2 between two filled ones.
    const Fall faelle[] = {{2, 359, 0, 0}, {2, 1, 0, 0},      {3, 120, 100, 0},
                           {3, 120, 0, 0}, {4, 120, 100, 80}, {4, 1, 1, 1}};
    for (const Fall& f : faelle) {
        // SektorFuer gets only the angle and the number of sectors, so the sector widths have to
        // be in the shared variables before the call. WinkelD is the rest up to 360 and belongs to
        // the last sector, whatever its number.
        WinkelA = f.a;
        WinkelB = f.b;
        WinkelC = f.c;
        WinkelD = 360 - f.a - f.b - f.c;
        // Five slots let the sector numbers 1 to 4 serve as indices; slot 0 stands for no sector.
        int treffer[5] = {};
        for (int z = 0; z < 360; ++z) ++treffer[SektorFuer(z, f.n)];
        for (int i = 1; i <= f.n; ++i)
            EXPECT_EQ(treffer[i], GluecksradDlgU::Sektorwinkel(i, f.n)) << f.n << " " << i;
        // Sectors beyond the chosen number must get no hits, even where their variable still holds
        // a value.
        for (int i = f.n + 1; i <= 4; ++i) EXPECT_EQ(treffer[i], 0);
    }
}

TEST_F(GluecksradFenster, ZweiSektorenMit359Grad) {
    Startwerte([](TfrmGluecksradDlg& d) {
        d.ScrA.SetPosition(359);
        EXPECT_EQ(WinkelD, 1);
        EXPECT_EQ(d.PnlD.Caption(), QStringLiteral("Winkel für den Sektor 2: 1 Grad"));
        // 360 and 0 are refused with a beep; the bar goes back to 359.
        for (int p : {360, 0}) {
            // The counter runs on through the whole program, so only the difference to the value
            // before the step counts.
            const int piepser = ui::Application::BeepCount();
            d.ScrA.SetPosition(p);
            EXPECT_EQ(ui::Application::BeepCount(), piepser + 1) << p;
            EXPECT_EQ(d.ScrA.Position(), 359) << p;
            EXPECT_EQ(WinkelA, 359) << p;
            EXPECT_EQ(d.PnlA.Caption(), QStringLiteral("Winkel für den Sektor 1: 359 Grad"));
        }
    });
    // The refused positions only beep; no message box may have come up.
    EXPECT_TRUE(ui::RecordedMessages().isEmpty());
    // 359 / 360 = 99.72 % and 1 / 360 = 0.28 %. The row of sector i lies at y = 21 * i + 10, hence
    // 31 and 52.
    EXPECT_EQ(TextAn(Tab(), 245, 31), QStringLiteral("99,72%"));
    EXPECT_EQ(TextAn(Tab(), 245, 52), QStringLiteral("0,28%"));
    EXPECT_EQ(frm->lblA.Caption(), QStringLiteral("S1: 359°"));
    EXPECT_EQ(frm->lblB.Caption(), QStringLiteral("S2: 1°"));
    EXPECT_FALSE(frm->lblC.Visible());
    EXPECT_FALSE(frm->lblD.Visible());
    EXPECT_TRUE(frm->LblOben.Caption().contains(QStringLiteral("in den Sektoren 1 oder 2 anhalten")));
}

TEST_F(GluecksradFenster, DreiSektorenWinkelsummeZuGross) {
    Startwerte([](TfrmGluecksradDlg& d) {
        d.GrpSektoren.ClickItem(1);
        ASSERT_EQ(WinkelB, 100);
        // 260 + 100 already makes 360 and would leave nothing for sector 3, so a sum of exactly
        // 360 is refused too. The bar returns to 120, and the rest is again 360 - 120 - 100 = 140.
        d.ScrA.SetPosition(260);
        EXPECT_EQ(ui::RecordedMessages(), QStringList{kWinkelsumme});
        EXPECT_EQ(WinkelA, 120);
        EXPECT_EQ(d.ScrA.Position(), 120);
        EXPECT_EQ(d.PnlA.Caption(), QStringLiteral("Winkel für den Sektor 1: 120 Grad"));
        EXPECT_EQ(d.PnlD.Caption(), QStringLiteral("Winkel für den Sektor 3: 140 Grad"));
        // One degree less leaves the last sector its 1°.
        ui::ClearMessages();
        d.ScrA.SetPosition(259);
        EXPECT_TRUE(ui::RecordedMessages().isEmpty());
        EXPECT_EQ(WinkelD, 1);
        EXPECT_EQ(d.PnlD.Caption(), QStringLiteral("Winkel für den Sektor 3: 1 Grad"));
        // The panel of the last sector moves down by 80 for every further sector: 90 with two, 170
        // with three, 250 with four. Its colour follows the number of the sector it stands for.
        EXPECT_EQ(d.PnlD.Top(), 170);
        EXPECT_EQ(d.PnlD.Font().Color, GluecksradDlgU::Sektorfarbe3);
    });
    EXPECT_EQ(frm->lblC.Caption(), QStringLiteral("S3: 1°"));
    EXPECT_EQ(TextAn(Tab(), 245, 73), QStringLiteral("0,28%"));
}

TEST_F(GluecksradFenster, VierSektorenMitDenGrundwinkeln) {
    Startwerte([](TfrmGluecksradDlg& d) {
        d.GrpSektoren.ClickItem(2);
        EXPECT_TRUE(d.ScrC.Visible());
        EXPECT_TRUE(d.PnlC.Visible());
        EXPECT_EQ(d.PnlD.Top(), 250);
        // The rest of the default angles: 360 - 120 - 100 - 80 = 60.
        EXPECT_EQ(d.PnlD.Caption(), QStringLiteral("Winkel für den Sektor 4: 60 Grad"));
        EXPECT_EQ(d.PnlD.Font().Color, GluecksradDlgU::Sektorfarbe4);
    });
    EXPECT_TRUE(frm->GrpWinkel.Visible());
    const QStringList texte = {frm->lblA.Caption(), frm->lblB.Caption(), frm->lblC.Caption(),
                               frm->lblD.Caption()};
    EXPECT_EQ(texte, QStringList({"S1: 120°", "S2: 100°", "S3: 80°", "S4: 60°"}));
    EXPECT_EQ(frm->lblD.Font().Color, GlobalU::RGBFarbe(153, 102, 153));
    EXPECT_EQ(
        frm->LblOben.Caption(),
        QStringLiteral("Der Zeiger eines Glücksrades wird einmal gedreht. Der Zeiger kann dabei in den "
                       "Sektoren 1, 2, 3 oder 4 anhalten. Eine Simulation führt den Vorgang des Drehens 100 "
                       "mal durch."));
    EXPECT_EQ(frm->pWH->Caption(), QStringLiteral("100"));
    EXPECT_EQ(TextAn(Tab(), 35, 10), QStringLiteral("Sektoren"));
    EXPECT_EQ(TextAn(Tab(), 245, 94), QStringLiteral("16,67%"));
    EXPECT_EQ(TextAn(Tab(), 35, 115), QStringLiteral("Summe"));

    // The wheel under the table: each sector's colour inside it, the box colour outside.
    const double mitte[4] = {60, 170, 260, 330};
    // The test angles are the middles of the sectors: 0 to 120 gives 60, 120 to 220 gives 170, 220
    // to 300 gives 260 and 300 to 360 gives 330. Staying away from the borders keeps the black
    // outline out of the samples.
    for (int i = 1; i <= 4; ++i)
        for (double r : {30.0, 60.0, 95.0})
            EXPECT_EQ(PixelBei(Tab(), kRadX, kRadY, r, mitte[i - 1]), GluecksradDlgU::Sektorfarbe(i))
                << i << " " << r;
    EXPECT_EQ(PixelBei(Tab(), kRadX, kRadY, 104, 45), ui::clBtnFace);
    // The outline is drawn with the black pen.
    EXPECT_EQ(PixelBei(Tab(), kRadX, kRadY, 60, 0) == ui::clBlack ||
                  PixelBei(Tab(), kRadX, kRadY, 60, 0.5) == ui::clBlack,
              true);
}

TEST_F(GluecksradFenster, SkalaMitKopfraum) {
    // The x belongs to the label at the top of the scale: the four-digit 7000 starts further left
    // than the two-digit values.
    struct Fall {
        const char* anzahl;
        std::int32_t max;
        const char* oben;
        int x;
    };
    // 10 trials: E = 7, M = 9.8 → 10; 10000 trials: E = 6667, no head room → 7000.
    const Fall faelle[] = {{"10", 10, "10", 28}, {"10000", 7000, "7000", 16}, {"100", 80, "80", 28}};
    for (const Fall& f : faelle) {
        Startwerte(Sektoren(2), QString::fromUtf8(f.anzahl));
        EXPECT_EQ(GlobalU::Skalenmaximum, f.max) << f.anzahl;
        EXPECT_EQ(TextAn(Graf(), f.x, 10), QString::fromUtf8(f.oben)) << f.anzahl;
        EXPECT_EQ(TextAn(Graf(), f.x, 410), QStringLiteral("0")) << f.anzahl;
    }
    // The expected count of the largest sector, here 240 of 360 degrees, rounded: 10 trials give
    // 6.67, so 7, and 10000 give 6667.
    EXPECT_EQ(ErwarteteHoechstzahl(2, 10), 7);
    EXPECT_EQ(ErwarteteHoechstzahl(2, 10000), 6667);
    // The columns share 200 pixels, divided as integers: 200 / 3 gives 66.
    EXPECT_EQ(SaeulenbreiteFuer(2), 100);
    EXPECT_EQ(SaeulenbreiteFuer(3), 66);
    EXPECT_EQ(SaeulenbreiteFuer(4), 50);
}

TEST_F(GluecksradFenster, EscBeimFuenfzigstenVonHundert) {
    Startwerte(Sektoren(3));
    // Armed before the click, because the simulation runs inside Click and returns only when the
    // run has ended.
    const BeiVersuch esc(49, [] { TestSupport::DrueckeEsc(); });
    ASSERT_TRUE(frm->Simulation->Click());
    EXPECT_EQ(GlobalU::AktVersuch, 50);
    EXPECT_EQ(SektorAnzahl[1] + SektorAnzahl[2] + SektorAnzahl[3], 50);
    // With three sectors the sum stands in the fourth row, y = 94. Its share refers to the 100
    // trials asked for, so 50 trials show 50 % and not 100 %.
    EXPECT_EQ(TextAn(Tab(), 105, 94), QStringLiteral("50"));
    EXPECT_EQ(TextAn(Tab(), 175, 94), QStringLiteral("50,00%"));
    EXPECT_TRUE(frm->Kennzahlen->Enabled());
    EXPECT_TRUE(frm->Startwerte->Visible());
    EXPECT_FALSE(frm->Stoppen->Visible());
}

TEST_F(GluecksradFenster, LangerLaufTrifftDieSektorenNachIhrenWinkeln) {
    constexpr int N = 10000;
    Startwerte(Sektoren(4), QString::number(N));
    ASSERT_TRUE(frm->Simulation->Click());
    double chi2 = 0;
    int summe = 0;
    for (int i = 1; i <= 4; ++i) {
        // Expected hits in proportion to the angle: 120 degrees give 10000 * 120 / 360 = 3333.3.
        const double erwartet = N * GluecksradDlgU::Sektorwinkel(i, 4) / 360.0;
        const double d = SektorAnzahl[static_cast<std::size_t>(i)] - erwartet;
        chi2 += d * d / erwartet;
        summe += SektorAnzahl[static_cast<std::size_t>(i)];
        // Table and bar of the sector show its count.
        const int y = 21 * i + 10;
        EXPECT_EQ(TextAn(Tab(), 105, y), QString::number(SektorAnzahl[static_cast<std::size_t>(i)]));
        const int mitte = BalkenLinks(50, i) + 25;
        // Counts the bar's height in its middle column, upwards from its lowest row at y = 409,
        // until the colour changes. The limit of 420 ends the loop even if the colour never does.
        int h = 0;
        while (h < 420 && Graf().Pixel(mitte, 409 - h) == GlobalU::Farben[i]) ++h;
        // 400 pixels stand for the full scale: at a maximum of 4000, a count of 3300 would be 330
        // pixels high.
        EXPECT_EQ(h, std::lround(SektorAnzahl[static_cast<std::size_t>(i)] * 400.0 / GlobalU::Skalenmaximum))
            << i;
        // The pixels directly left and right of the bar are still white, which pins its width to
        // 50.
        EXPECT_EQ(Graf().Pixel(BalkenLinks(50, i) - 1, 405), ui::clWhite);
        EXPECT_EQ(Graf().Pixel(BalkenLinks(50, i) + 50, 405), ui::clWhite);
    }
    EXPECT_EQ(summe, N);
    // Three degrees of freedom: 16.27 is exceeded by chance once in a thousand runs.
    EXPECT_LT(chi2, 16.27);

    // Key figures of the run beside those of the wheel: μ = (120 + 200 + 240 + 240) / 360.
    ASSERT_TRUE(frm->Kennzahlen->Enabled());
    // Has to be registered before the click: the modal dialog holds up the click until something
    // closes it.
    TestSupport::BeimNaechstenDialog([&](ui::Form&) { kz->btnOk.Click(); });
    ASSERT_TRUE(frm->Kennzahlen->Click());
    EXPECT_NEAR(GlobalU::Erwartungswert, 800.0 / 360, 1e-5);
    // Mean of the squares minus the squared mean: (1 * 120 + 4 * 100 + 9 * 80 + 16 * 60) / 360 =
    // 6.111, less 4.938, gives about 1.173.
    EXPECT_NEAR(GlobalU::Varianz, (120 + 400 + 720 + 960) / 360.0 - std::pow(800.0 / 360, 2), 1e-4);
    // The mean of 10000 trials scatters by about sqrt(1.173 / 10000) = 0.011, so 0.05 leaves more
    // than four standard deviations.
    EXPECT_NEAR(GlobalU::Mittelwert, GlobalU::Erwartungswert, 0.05);
    EXPECT_NEAR(GlobalU::EmpVarianz, GlobalU::Varianz, 0.1);

    // Covered and uncovered, the window draws the same again.
    ZeichnetGleichWieder();
}

TEST_F(GluecksradFenster, VorschauMitZeiger) {
    // The pointer's angle is drawn on activation: 90° in screen orientation points down.
    ui::Application::SetRandomSequence({90});
    Startwerte([](TfrmGluecksradDlg& d) {
        EXPECT_EQ(GluecksradDlgU::Zeigerwinkel, 90);
        const ui::Surface& s = d.PntVorschau.Canvas();
        // The constants are dialog coordinates, while the canvas counts from the preview's own
        // corner.
        const int x = GluecksradDlgU::kVorschauX - GluecksradDlgU::kVorschauLinks;
        const int y = GluecksradDlgU::kVorschauY - GluecksradDlgU::kVorschauOben;
        EXPECT_EQ(PixelBei(s, x, y, 40, 60), GluecksradDlgU::Sektorfarbe1);
        EXPECT_EQ(PixelBei(s, x, y, 40, 240), GluecksradDlgU::Sektorfarbe2);
        EXPECT_EQ(s.Pixel(x, y + 30), ui::clBlack);
        EXPECT_EQ(s.Pixel(x, y - 15), ui::clBlack); // the tail
        EXPECT_NE(s.Pixel(x, y - 30), ui::clBlack); // no further
        EXPECT_EQ(PixelBei(s, x, y, 64, 45), ui::clBtnFace);
        // A change of the angle draws the wheel anew.
        d.ScrA.SetPosition(300);
        // Sector 1 now reaches from 0 to 300 degrees, so 240, in sector 2 before, changes colour,
        // and 330 lies in what is left of sector 2.
        EXPECT_EQ(PixelBei(s, x, y, 40, 240), GluecksradDlgU::Sektorfarbe1);
        EXPECT_EQ(PixelBei(s, x, y, 40, 330), GluecksradDlgU::Sektorfarbe2);
    });
}

TEST_F(GluecksradFenster, KlickAufDenHintergrundPrueftDieAnzahl) {
    Startwerte([](TfrmGluecksradDlg& d) {
        struct Klick {
            QWidget* ziel;
            QPoint wo;
            bool prueft;
        };
        // The background itself and the preview, which stands on it; the count field takes its click.
        const Klick klicks[] = {{d.Client(), QPoint(360, 385), true},
                                {d.PntVorschau.Widget(), QPoint(10, 10), true},
                                {d.EdtAnzahl->Widget(), QPoint(10, 8), false}};
        for (const Klick& k : klicks) {
            ui::ClearMessages();
            // 5 lies outside the permitted range. A click that checks the field reports this and
            // puts 100 back; a click into the field itself leaves the 5 for further typing.
            d.EdtAnzahl->SetText(QStringLiteral("5"));
            QTest::mouseClick(k.ziel, Qt::LeftButton, {}, k.wo);
            EXPECT_TRUE(d.Showing());
            EXPECT_EQ(ui::RecordedMessages(), k.prueft ? QStringList{kBereich} : QStringList{});
            EXPECT_EQ(d.EdtAnzahl->Text(), k.prueft ? QStringLiteral("100") : QStringLiteral("5"));
        }
        // With a valid count the click stores it and still leaves the dialog open.
        ui::ClearMessages();
        d.EdtAnzahl->SetText(QStringLiteral("250"));
        QTest::mouseClick(d.Client(), Qt::LeftButton, {}, QPoint(360, 385));
        EXPECT_TRUE(d.Showing());
        EXPECT_TRUE(ui::RecordedMessages().isEmpty());
        // Read while the dialog is still open: the check stores the count without waiting for OK.
        EXPECT_EQ(GlobalU::AnzahlWH, 250);
    });
}

TEST_F(GluecksradFenster, AbbruchSetztDieSektorwahlZurueck) {
    // Chooses four sectors and then aborts, so the values below show a reset and not merely an
    // untouched dialog.
    Startwerte(Sektoren(4), "100", true);
    EXPECT_EQ(dlg->GrpSektoren.ItemIndex(), 0);
    // SektorWahl counts from 1 where the radio group's index counts from 0. Both stand for two
    // sectors here, with the angles 120 and 360 - 120 = 240.
    EXPECT_EQ(GluecksradDlgU::SektorWahl, 1);
    EXPECT_EQ(WinkelA, 120);
    EXPECT_EQ(WinkelB, 0);
    EXPECT_EQ(WinkelC, 0);
    EXPECT_EQ(WinkelD, 240);
    EXPECT_EQ(frm->LblOben.Caption(), QStringLiteral("Glücksradsimulation"));
    EXPECT_FALSE(frm->Simulation->Enabled());
    EXPECT_FALSE(frm->GrpWinkel.Visible());
    EXPECT_FALSE(frm->pWH->Visible());
    // The next opening shows two sectors.
    Startwerte([](TfrmGluecksradDlg& d) {
        EXPECT_FALSE(d.ScrB.Visible());
        EXPECT_EQ(d.PnlD.Top(), 90);
        EXPECT_EQ(d.PnlD.Caption(), QStringLiteral("Winkel für den Sektor 2: 240 Grad"));
    });
    EXPECT_TRUE(frm->Simulation->Enabled());
}

TEST_F(GluecksradFenster, WiederGeoeffnetMitDreiSektoren) {
    Startwerte(Sektoren(3));
    // Reopening the window sets the angle of sector 2 to 0, while the dialog object lives on with
    // its earlier choice. This mismatch is what the test is about.
    frm->Close();
    frm->Show();
    EXPECT_EQ(WinkelB, 0);
    // The dialog keeps its three sectors; the bar of sector 2 has to go to 0, beeps and stays there.
    const int piepser = ui::Application::BeepCount();
    // Clicks no sector choice, so that the dialog shows the state it kept.
    Startwerte([piepser](TfrmGluecksradDlg& d) {
        EXPECT_EQ(ui::Application::BeepCount(), piepser + 1);
        EXPECT_EQ(d.ScrB.Position(), 0);
        EXPECT_EQ(d.PnlB.Caption(), QStringLiteral("Winkel für den Sektor 2: 0 Grad"));
        EXPECT_EQ(d.PnlD.Caption(), QStringLiteral("Winkel für den Sektor 3: 240 Grad"));
    });
    EXPECT_EQ(frm->lblB.Caption(), QStringLiteral("S2: 0°"));
    EXPECT_EQ(TextAn(Tab(), 245, 52), QStringLiteral("0,00%"));
    // The empty sector does not paint over its neighbours.
    EXPECT_EQ(PixelBei(Tab(), kRadX, kRadY, 60, 60), GluecksradDlgU::Sektorfarbe1);
    // With sector 2 empty, sector 3 begins at 120 and runs to the full circle, so 240 lies inside
    // it.
    EXPECT_EQ(PixelBei(Tab(), kRadX, kRadY, 60, 240), GluecksradDlgU::Sektorfarbe3);
    ASSERT_TRUE(frm->Simulation->Click());
    // A sector without width can't be hit; the 100 trials are spread over the other two.
    EXPECT_EQ(SektorAnzahl[2], 0);
    EXPECT_EQ(SektorAnzahl[1] + SektorAnzahl[3], 100);
}

} // namespace
