/*
 * Checks a simulation of long series of coin tosses, die rolls and wheel spins: how a trial turns
 * a random number into an outcome, what the tables and the chart show, and which dots count as
 * outside the prediction interval. The calculations are called directly. The window tests share a
 * fixture that puts its own two forms behind the global form pointers; start values go in through
 * the dialog first, then a click begins the run. Results are read from the global counts and dots
 * and from texts and pixels on the canvases.
 */
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QTimer>
#include <cmath>
#include <gtest/gtest.h>

#include "common/GlobalU.h"
#include "gluecksspiele/GrenzwertDlgU.h"
#include "gluecksspiele/GrenzwertU.h"
#include "platform/Testing.h"
#include "platform/accessibility/Accessible.h"
#include "platform/system/Application.h"
#include "support/Fenster.h"
#include "support/Lauf.h"
#include "support/Zufall.h"

using namespace Zinkel1;

namespace {

using namespace GrenzwertU;

using TestSupport::Pixelzahl;
using TestSupport::TextBei;

// Each test gets its own dialog and window, opened before the test body. The counts, the dots and
// the length of the series are globals that outlive the fixture, so a test has to set start values
// before it relies on them.
class GrenzwertTest : public ::testing::Test {
  protected:
    void SetUp() override {
        alterDlg_ = GrenzwertDlgU::frmGrenzwertDlg;
        alterFrm_ = frmGrenzwert;
        GrenzwertDlgU::frmGrenzwertDlg = &dlg;
        frmGrenzwert = &frm;
        ui::Application::ClearRandomOverrides();
        frm.Show();
    }
    void TearDown() override {
        // A test may have closed the window itself, so this closes it only while it is showing.
        // The pointers go back before the members dlg and frm are destroyed; otherwise the globals
        // would point at dead forms.
        if (frm.Showing()) frm.Close();
        ui::Application::ClearRandomOverrides();
        GrenzwertDlgU::frmGrenzwertDlg = alterDlg_;
        frmGrenzwert = alterFrm_;
    }

    // Start values as a user sets them in the dialog; speed 0 unless told.
    void Startwerte(int art, int versuche, bool abbrechen = false, int tempo = 0) {
        // The handler must be registered before the click below, because it is what fills in the
        // dialog and closes it. The cast relies on the next dialog being the one for the start
        // values.
        TestSupport::BeimNaechstenDialog([=](ui::Form& f) {
            auto& d = static_cast<TfrmGrenzwertDlg&>(f);
            d.grpAuswahl.ClickItem(art);
            d.scrAnzahl.SetPosition(versuche);
            d.ScrFaktor.SetPosition(tempo);
            (abbrechen ? d.btnAbbrechen : d.btnOk).Click();
        });
        ASSERT_TRUE(frm.Startwerte->Click());
    }
    void Lauf() { ASSERT_TRUE(frm.Simulation->Click()); }
    // Presses ESC while the first trial's messages are processed: the run ends after trial 2.
    void EscNachErstemVersuch() {
        // A timer of 0 ms fires on a later pass of the event loop, so this has to be called before
        // Lauf; the key press then arrives in the middle of the run.
        QTimer::singleShot(0, frm.Window(), [] { TestSupport::DrueckeEsc(); });
    }

    ui::Surface& Tab1() { return frm.PntTab1.Canvas(); }
    ui::Surface& Tab2() { return frm.pntTab2.Canvas(); }
    ui::Surface& Graf() { return frm.PntGraf.Canvas(); }

    TfrmGrenzwertDlg dlg;
    TfrmGrenzwert frm;

  private:
    TfrmGrenzwertDlg* alterDlg_ = nullptr;
    TfrmGrenzwert* alterFrm_ = nullptr;
};

// A trial from a fixed random source: the coin draws of 2, the die of 6, the wheel an angle of 360 that
// falls into its sectors of 120°, 100°, 80° and 60°.
TEST(GrenzwertRechnung, TrialFromAGivenRandomSource) {
    // zufall is the number the source hands out, bereich the range the trial must ask for,
    // ergebnis the outcome counted from 0.
    struct Fall {
        int art, zufall, bereich, ergebnis;
    };
    // The wheel is tried on both sides of its first and last inner border: 119 is the last angle
    // of the 120° sector, 120 the first of the next, and 299 and 300 lie either side of 120 + 100
    // + 80.
    for (const Fall f : {Fall{Muenze, 1, 2, 1}, Fall{Wuerfel, 5, 6, 5}, Fall{Rad, 119, 360, 0},
                         Fall{Rad, 120, 360, 1}, Fall{Rad, 299, 360, 2}, Fall{Rad, 300, 360, 3}}) {
        TestSupport::TFolge folge({f.zufall});
        EXPECT_EQ(Versuch(f.art, folge.Quelle()), f.ergebnis) << f.art << " " << f.zufall;
        // Comparing with a list of one entry also demands that a trial draws exactly once.
        EXPECT_EQ(folge.Bereiche, std::vector<int>{f.bereich});
    }
}

TEST_F(GrenzwertTest, SeriesBarSnapsToMultiplesOf500) {
    struct Fall {
        int gezogen, erwartet;
    };
    // The nearest multiple wins, and the two ties go to the even one: 1250 / 500 = 2,5 becomes 2,
    // hence 1000, while 1750 / 500 = 3,5 becomes 4, hence 2000.
    for (const Fall f :
         {Fall{1250, 1000}, Fall{1300, 1500}, Fall{1750, 2000}, Fall{740, 500}, Fall{4999, 5000}}) {
        SCOPED_TRACE(f.gezogen);
        dlg.scrAnzahl.SetPosition(f.gezogen);
        EXPECT_EQ(dlg.scrAnzahl.Position(), f.erwartet);
        EXPECT_EQ(dlg.lblWH.Caption(), QString::number(f.erwartet));
        EXPECT_EQ(GrenzwertDlgU::AnzahlVersuche, f.erwartet);
    }
    // AnzahlVersuche is a global and would otherwise keep the 5000 of the last case beyond this
    // test.
    dlg.scrAnzahl.SetPosition(500);
}

TEST_F(GrenzwertTest, AcceptedStartValuesDescribeTheSeriesAndDrawEmptyFrames) {
    Startwerte(Muenze, 1500);
    EXPECT_EQ(
        frm.LblOben.Caption(),
        QStringLiteral("Eine Münze wird in einer Versuchsserie 1500 mal geworfen. Die relativen Häufigkeiten "
                       "von Wappen h(0) bzw. h(1) nähern sich dabei der entsprechenden Wahrscheinlichkeit "
                       "für das jeweilige Ereignis."));
    EXPECT_EQ(frm.LblOben.Font().Color, ui::clNavy);
    EXPECT_TRUE(frm.Simulation->Enabled());
    EXPECT_FALSE(frm.Drucken.Enabled());
    EXPECT_FALSE(frm.Kennzahlen) << "the window has no key figures";
    // Table rows are 21 pixels apart, with text centred at 10, 31, 52 and so on. The coin has two
    // outcome rows, which puts its sum at 73.
    EXPECT_TRUE(TextBei(Tab1(), QStringLiteral("Wappen"), 35, 10, ui::clBlack));
    EXPECT_TRUE(TextBei(Tab1(), QStringLiteral("Summe"), 35, 73, ui::clBlack));
    EXPECT_TRUE(TextBei(Tab2(), QStringLiteral("h(0)"), 25, 31, Kurvenfarben[0]));
    EXPECT_TRUE(TextBei(Tab2(), QStringLiteral("1500"), 525, 10, ui::clBlack));
    EXPECT_TRUE(TextBei(Graf(), QStringLiteral("h(E)"), 58, 10, ui::clBlack));

    // Aborting after an accepted dialog must withdraw the series: the general title replaces its
    // description and no run can be started.
    Startwerte(Rad, 500, /*abbrechen=*/true);
    EXPECT_EQ(frm.LblOben.Caption(), QStringLiteral("Empirisches Gesetz der großen Zahlen"));
    EXPECT_EQ(frm.LblOben.Font().Color, ui::clMaroon);
    EXPECT_FALSE(frm.Simulation->Enabled());
    EXPECT_EQ(Pixelzahl(Graf(), ui::clBlack), 0) << "the chart is empty after an aborted dialog";
}

TEST_F(GrenzwertTest, SeriesOf500HasTenthsOf50) {
    // Heads on every third toss: 17 of the first 50, 34 of 100, 50 of 150.
    ui::Application::SetRandomSequence({1, 0, 0});
    Startwerte(Muenze, 500);
    // The tenths stand 50 pixels apart in the table and 72 in the chart, so the last chart label
    // is at 40 + 720 = 760, the column of the final trial.
    for (int s = 1; s <= 10; ++s) {
        EXPECT_TRUE(TextBei(Tab2(), QString::number(50 * s), 50 * s + 25, 10, ui::clBlack)) << s;
        EXPECT_TRUE(TextBei(Graf(), QString::number(50 * s), 40 + 72 * s, 260, ui::clBlack)) << s;
    }
    EXPECT_TRUE(TextBei(Graf(), QStringLiteral("0"), 40, 260, ui::clBlack));
    // The y labels agree with the dots: 240 pixels per unit from y = 250.
    EXPECT_TRUE(TextBei(Graf(), QStringLiteral("0,00"), 20, 250, ui::clBlack));
    EXPECT_TRUE(TextBei(Graf(), QStringLiteral("0,50"), 20, 130, ui::clBlack));
    EXPECT_TRUE(TextBei(Graf(), QStringLiteral("1,00"), 20, 10, ui::clBlack));

    Tab2().ClearJournal();
    Lauf();
    EXPECT_EQ(GlobalU::AktVersuch, 500);
    // Each tenth shows the frequency since trial 1, not within its own 50 tosses: the third is 50
    // / 150 = 0,333, although only 16 of its own 50 tosses are heads.
    EXPECT_TRUE(TextBei(Tab2(), QStringLiteral("0,660"), 75, 31, Kurvenfarben[0]));
    EXPECT_TRUE(TextBei(Tab2(), QStringLiteral("0,340"), 75, 52, Kurvenfarben[1]));
    EXPECT_TRUE(TextBei(Tab2(), QStringLiteral("0,340"), 125, 52, Kurvenfarben[1]));
    EXPECT_TRUE(TextBei(Tab2(), QStringLiteral("0,333"), 175, 52, Kurvenfarben[1]));
    EXPECT_TRUE(TextBei(Tab2(), QStringLiteral("0,667"), 175, 31, Kurvenfarben[0]));
    // 167 heads in 500: the last column and the left table's totals.
    EXPECT_TRUE(TextBei(Tab2(), QStringLiteral("0,334"), 525, 52, Kurvenfarben[1]));
    EXPECT_TRUE(TextBei(Tab1(), QStringLiteral("167"), 105, 52, Kurvenfarben[1]));
    EXPECT_TRUE(TextBei(Tab1(), QStringLiteral("33,40%"), 175, 52, Kurvenfarben[1]));
    EXPECT_TRUE(TextBei(Tab1(), QStringLiteral("500"), 105, 73, ui::clBlack));
    EXPECT_TRUE(TextBei(Tab1(), QStringLiteral("100,00%"), 175, 73, ui::clBlack));
    EXPECT_TRUE(frm.Drucken.Enabled());
    EXPECT_TRUE(frm.Speichern.Enabled());
    EXPECT_EQ(ui::Application::Title(), QStringLiteral("Glücksspiele"));
}

TEST_F(GrenzwertTest, SeriesOf5000FillsTheDotsUpTo5000) {
    Startwerte(Wuerfel, 5000);
    EXPECT_TRUE(TextBei(Graf(), QStringLiteral("5000"), 760, 260, ui::clBlack));
    EXPECT_TRUE(TextBei(Tab2(), QStringLiteral("500"), 75, 10, ui::clBlack));
    Lauf();
    // Punkte is indexed by trial number from 1, so entry 5000 is the last dot, at the right end of
    // the axis.
    const TPunkt& letzter = Punkte[5000];
    ASSERT_GE(letzter.Farbindex, 1);
    EXPECT_EQ(Graf().Pixel(760, letzter.Y), Kurvenfarben[static_cast<std::size_t>(letzter.Farbindex)]);
    std::int32_t summe = 0;
    for (int k = 0; k < 6; ++k) summe += Haeufigkeit[static_cast<std::size_t>(k)];
    EXPECT_EQ(summe, 5000);
}

TEST_F(GrenzwertTest, FirstCoinTrialDotsAtTheTopAndTheOtherOutcomeHasNone) {
    // The sequence starts over when it is used up, so a single 1 means heads on each toss.
    ui::Application::SetRandomSequence({1});
    Startwerte(Muenze, 500);
    EscNachErstemVersuch();
    Lauf();
    ASSERT_EQ(GlobalU::AktVersuch, 2);
    EXPECT_EQ(Punkte[1].Y, 10);
    EXPECT_EQ(Punkte[1].Farbindex, 1);
    EXPECT_EQ(Graf().Pixel(PunktX(1, 500), 10), Kurvenfarben[1]);
    EXPECT_EQ(Pixelzahl(Graf(), Kurvenfarben[0]), 0);
    // After ESC the sum row shows the trials done, the shares stay relative to the series.
    EXPECT_TRUE(TextBei(Tab1(), QStringLiteral("2"), 105, 73, ui::clBlack));
    EXPECT_TRUE(TextBei(Tab1(), QStringLiteral("0,40%"), 175, 73, ui::clBlack));
    // The menu must be back in its idle state although the run was cut short.
    EXPECT_TRUE(frm.Startwerte->Visible());
    EXPECT_FALSE(frm.Stoppen->Visible());
}

TEST_F(GrenzwertTest, FaceSixIsBlackInTablesAndChart) {
    // Faces 6, 1, 2, 3, 4, 5 in turn: a six on trials 1, 7, 13, …
    ui::Application::SetRandomSequence({5, 0, 1, 2, 3, 4});
    Startwerte(Wuerfel, 500);
    EXPECT_EQ(Kurvenfarben[6], ui::clBlack);
    EXPECT_TRUE(TextBei(Tab1(), QStringLiteral("6"), 40, 136, ui::clBlack));
    EXPECT_TRUE(TextBei(Tab2(), QStringLiteral("h(6)"), 25, 136, ui::clBlack));
    EXPECT_TRUE(TextBei(Tab1(), QStringLiteral("1"), 40, 31, Kurvenfarben[1]));
    Lauf();
    // The die's table stands 5 pixels further right; its values stay centred in their columns.
    EXPECT_TRUE(TextBei(Tab1(), QStringLiteral("84"), 110, 136, ui::clBlack));
    EXPECT_TRUE(TextBei(Tab1(), QStringLiteral("16,80%"), 180, 136, ui::clBlack));
    EXPECT_TRUE(TextBei(Tab1(), QStringLiteral("100,00%"), 180, 157, ui::clBlack));
    EXPECT_EQ(Tab1().Pixel(145, 157), ui::clBlack) << "the sum row keeps its column line";
    EXPECT_TRUE(TextBei(Tab2(), QStringLiteral("0,180"), 75, 136, ui::clBlack));
    EXPECT_TRUE(TextBei(Tab2(), QStringLiteral("0,168"), 525, 136, ui::clBlack));
    EXPECT_TRUE(TextBei(Tab2(), QStringLiteral("0,180"), 75, 31, Kurvenfarben[1]));
    EXPECT_EQ(Punkte[7].Farbindex, 6);
    // Trial 7 is the second six: 2/7 at 700 pixels per unit.
    EXPECT_EQ(PunktY(Wuerfel, 2, 7), 50);
    EXPECT_EQ(Graf().Pixel(PunktX(7, 500), 50), ui::clBlack);
    // Trial 8 brings face 1 for the second time: 2 / 8 × 700 = 175 pixels above 250, row 75.
    EXPECT_EQ(Graf().Pixel(PunktX(8, 500), PunktY(Wuerfel, 2, 8)), Kurvenfarben[1]);
}

TEST_F(GrenzwertTest, ReferenceLinesStandAtTheProbabilities) {
    struct Fall {
        int art;
        std::vector<int> linien;
    };
    // Coin and die have equally likely outcomes and need one line each, at 250 − 240 / 2 = 130 and
    // 250 − 700 / 6 = 133,3, so 133. The wheel has a line for each sector, from 1/3 at the top
    // down to 1/6.
    for (const Fall& f : {Fall{Muenze, {130}}, Fall{Wuerfel, {133}}, Fall{Rad, {84, 111, 139, 166}}}) {
        SCOPED_TRACE(f.art);
        Startwerte(f.art, 500);
        for (const int y : f.linien) {
            // Dotted, 3 on and 3 off from x = 36 to the end of the x axis.
            EXPECT_EQ(Graf().Pixel(42, y), ui::clBlack) << y;
            EXPECT_EQ(Graf().Pixel(45, y), ui::clWhite) << y;
            EXPECT_EQ(Graf().Pixel(768, y), ui::clBlack) << y;
            // By the pattern alone 770 would be black, since 770 − 36 = 122 × 6 + 2 falls into a
            // dash; white shows that the line has ended.
            EXPECT_EQ(Graf().Pixel(770, y), ui::clWhite) << y;
            EXPECT_EQ(Graf().Pixel(48, y), ui::clBlack) << y;
            EXPECT_EQ(Graf().Pixel(48, y - 1), ui::clWhite) << y;
            EXPECT_EQ(Graf().Pixel(48, y + 1), ui::clWhite) << y;
        }
        // Column 102 is 11 × 6 pixels past the start, so each line has a dash there. One black
        // pixel per line rules out further lines; the rows checked stop short of the axis at 250.
        EXPECT_EQ(Pixelzahl(Graf(), ui::clBlack, 102, 11, 103, 248), static_cast<int>(f.linien.size()));
    }
}

TEST_F(GrenzwertTest, RepaintReproducesTheSeries) {
    ui::Application::FixRandomSeed(77);
    frm.Close();
    frm.Show();
    Startwerte(Rad, 1000);
    Lauf();
    const QImage graf = Graf().Image().copy();
    const QImage tab1 = Tab1().Image().copy();
    const QImage tab2 = Tab2().Image().copy();
    // No trials are carried out here, so the pictures have to come from the stored results alone.
    frm.PntGraf.Repaint();
    frm.PntTab1.Repaint();
    frm.pntTab2.Repaint();
    EXPECT_TRUE(Graf().Image() == graf);
    EXPECT_TRUE(Tab1().Image() == tab1);
    EXPECT_TRUE(Tab2().Image() == tab2);
}

TEST_F(GrenzwertTest, RepaintShowsOnlyTheCurrentSeries) {
    Startwerte(Muenze, 500);
    Lauf();
    // This series gives tails only and stops after trial 2, so a dot in the colour of heads could
    // only be left over from the first one.
    ui::Application::SetRandomSequence({0});
    EscNachErstemVersuch();
    Lauf();
    ASSERT_EQ(GlobalU::AktVersuch, 2);
    Tab2().ClearJournal();
    frm.PntGraf.Repaint();
    frm.pntTab2.Repaint();
    // Frequencies are the texts with a decimal comma. The first tenth of 500 is due at trial 50,
    // so after two trials no column may hold one.
    for (const ui::TextRecord& r : Tab2().Journal())
        EXPECT_FALSE(r.Text.contains(QLatin1Char(',')))
            << "a tenth of the earlier series: " << r.Text.toStdString();
    // Two dots of the current series at the left edge, nothing further right.
    EXPECT_EQ(Pixelzahl(Graf(), Kurvenfarben[0], 45, 0, 780, 250), 0);
    EXPECT_EQ(Pixelzahl(Graf(), Kurvenfarben[1]), 0);
    // Without this check an empty chart would pass as well.
    EXPECT_GT(Pixelzahl(Graf(), Kurvenfarben[0], 38, 0, 45, 250), 0);
}

TEST_F(GrenzwertTest, ReopeningPreselectsTheCoinAndSpeedButKeepsTheLength) {
    Startwerte(Rad, 3000, false, 40);
    EXPECT_EQ(GlobalU::Geschwindigkeit, 40);
    frm.Close();
    frm.Show();
    EXPECT_EQ(GlobalU::Geschwindigkeit, 100);
    bool geprueft = false;
    // The helper Startwerte would overwrite the very values to be checked, so the dialog is
    // handled here. The handler refers to locals of this test, which live until the click below
    // has returned.
    TestSupport::BeimNaechstenDialog([&](ui::Form& f) {
        auto& d = static_cast<TfrmGrenzwertDlg&>(f);
        EXPECT_EQ(d.grpAuswahl.ItemIndex(), 0);
        EXPECT_TRUE(d.imgBild1.Visible());
        EXPECT_FALSE(d.imgBild3.Visible());
        EXPECT_EQ(d.ScrFaktor.Position(), 100);
        EXPECT_EQ(d.lblWert.Caption(), QStringLiteral("100"));
        EXPECT_EQ(d.scrAnzahl.Position(), 3000);
        EXPECT_EQ(d.lblWH.Caption(), QStringLiteral("3000"));
        // Shows that the handler ran; otherwise its expectations could be passed over unnoticed.
        geprueft = true;
        d.btnOk.Click();
    });
    ASSERT_TRUE(frm.Startwerte->Click());
    EXPECT_TRUE(geprueft);
    EXPECT_EQ(GrenzwertDlgU::AnzahlVersuche, 3000);
    EXPECT_TRUE(
        frm.LblOben.Caption().startsWith(QStringLiteral("Eine Münze wird in einer Versuchsserie 3000 mal")));
}

TEST_F(GrenzwertTest, RelativeFrequenciesSettleNearTheProbabilities) {
    struct Fall {
        int art;
        std::vector<double> p;
    };
    const std::vector<Fall> faelle = {
        {Muenze, {0.5, 0.5}},
        {Wuerfel, std::vector<double>(6, 1.0 / 6)},
        {Rad, {1.0 / 3, 5.0 / 18, 2.0 / 9, 1.0 / 6}},
    };
    ui::Application::FixRandomSeed(20240611);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art);
        frm.Close();
        frm.Show();
        Startwerte(f.art, 5000);
        Lauf();
        // The tenths of outcome k end at index 10 · k + 10 of Zwischenstand, so outcome 0 ends at
        // 10 and outcome 1 at 20.
        for (std::size_t k = 0; k < f.p.size(); ++k) {
            const double h = Haeufigkeit[k] / 5000.0;
            // Standard error of a relative frequency. For the coin it is √(0,25 / 5000) = 0,0071,
            // so h may stray from 0,5 by about 0,028.
            const double se = std::sqrt(f.p[k] * (1 - f.p[k]) / 5000);
            EXPECT_NEAR(h, f.p[k], 4 * se) << "outcome " << k;
            // The last tenth is the whole series.
            EXPECT_FLOAT_EQ(Zwischenstand[10 * k + 10], static_cast<float>(h));
        }
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The prediction interval

// The bounds against the whole-number decision, for every series length and three probabilities: a
// frequency just inside a bound (by more than rounding) is inside, one just outside is outside; and a
// frequency exactly on the bound counts as inside.
TEST(PrognoseRechnung, BoundsAgreeWithTheExactDecisionForEveryN) {
    for (const PrognoseU::TBruch p :
         {PrognoseU::TBruch{1, 2}, PrognoseU::TBruch{1, 6}, PrognoseU::TBruch{5, 18}}) {
        for (std::int32_t n = 1; n <= 5000; ++n) {
            const PrognoseU::TGrenzen g = PrognoseU::Grenzen(p.Wert(), n);
            // Half the width of the interval, worked out apart from Grenzen so that both bounds
            // have something to be measured against.
            const long double r = 1.96L * std::sqrt(p.Wert() * (1 - p.Wert()) / n);
            ASSERT_NEAR(static_cast<double>(g.Oben - p.Wert()), static_cast<double>(r), 1e-15) << n;
            ASSERT_NEAR(static_cast<double>(p.Wert() - g.Unten), static_cast<double>(r), 1e-15) << n;
            // The decision changes only at a bound, so the whole numbers around it are enough. For
            // n = 100 and p = 1/2 the bounds are 40,2 and 59,8, which tries 39 to 42 and 58 to 61.
            for (const long double rand : {g.Unten * n, g.Oben * n})
                for (std::int32_t h = static_cast<std::int32_t>(std::floor(rand)) - 1;
                     h <= std::ceil(rand) + 1; ++h) {
                    // Counts below 0 or above n cannot occur, yet the bounds of short series reach
                    // past them. A count within 1e-9 of a bound is left to the exact cases below,
                    // because rounding would settle the comparison here.
                    if (h < 0 || h > n || std::fabs(h - rand) < 1e-9L) continue;
                    const bool innen = h > g.Unten * n && h < g.Oben * n;
                    ASSERT_EQ(PrognoseU::Ausserhalb(h, n, p), !innen) << "n " << n << " h " << h;
                }
        }
    }
    // n = 2500, p = 1/2: the bounds are 1250 ± 49 exactly; 1299 and 1201 lie on them.
    for (const auto& [h, aussen] : {std::pair{1299, false}, {1300, true}, {1201, false}, {1200, true}})
        EXPECT_EQ(PrognoseU::Ausserhalb(h, 2500, {1, 2}), aussen) << h;
}

// The share drops its decimal when it is whole. The noun follows the total, not the count: 1 of 3
// keeps the plural, a total of 1 takes Punkt.
TEST(PrognoseRechnung, CountText) {
    EXPECT_EQ(PrognoseU::ZaehlText({3, 50}), QStringLiteral("3 von 50 Punkten außerhalb (6 %)"));
    EXPECT_EQ(PrognoseU::ZaehlText({1, 3}), QStringLiteral("1 von 3 Punkten außerhalb (33,3 %)"));
    EXPECT_EQ(PrognoseU::ZaehlText({0, 1}), QStringLiteral("0 von 1 Punkt außerhalb (0 %)"));
    EXPECT_EQ(PrognoseU::Wahrscheinlichkeit(Rad, 1).Wert(), 100.0L / 360);
}

// The funnel stands where the bounds put it: in the column of every trial where the dots' column
// changes, at the row of p ± 1,96·√(p(1−p)/q), one pixel high where it runs flat.
TEST_F(GrenzwertTest, FunnelEdgesAtTheirComputedRows) {
    Startwerte(Muenze, 500);
    ASSERT_TRUE(frm.Prognoseintervall->Click());
    EXPECT_TRUE(frm.Prognoseintervall->Checked());
    int geprueft = 0;
    int letztesX = -1;
    for (std::int32_t q = 1; q < 500; ++q) {
        const int x = PunktX(q, 500);
        if (x == letztesX) continue;
        letztesX = x;
        const PrognoseU::TGrenzen g = PrognoseU::Grenzen(0.5L, q);
        for (const long double b : {g.Oben, g.Unten}) {
            const int y = PrognoseU::Zeile(Muenze, b);
            // Early bounds leave the chart: for q = 1 they are 0,5 ± 0,98. From q = 4 on, at 0,5 ±
            // 0,49, both fit between 0 and 1.
            if (y < kAchseOben || y >= kAchseY) continue;
            EXPECT_EQ(Graf().Pixel(x, y), PrognoseU::TrichterGrau) << "q " << q << " y " << y;
            ++geprueft;
            // From here on the edge moves by at most about 0,04 rows per trial (240 × 0,49 /
            // 200^1,5), flat enough to expect a single pixel.
            if (q >= 200) {
                EXPECT_NE(Graf().Pixel(x, y - 1), PrognoseU::TrichterGrau) << q;
                EXPECT_NE(Graf().Pixel(x, y + 1), PrognoseU::TrichterGrau) << q;
            }
        }
    }
    // Close to 1000 rows lie within the chart; the floor keeps the loop from passing by skipping
    // them.
    EXPECT_GT(geprueft, 600);
    // The wheel's four probabilities each get a funnel in their outcome's colour, to the series' end.
    Startwerte(Rad, 1000);
    // New start values leave the item ticked, so the wheel's funnels appear without another click.
    ASSERT_TRUE(frm.Prognoseintervall->Checked());
    for (int k = 0; k < 4; ++k) {
        const PrognoseU::TGrenzen g = PrognoseU::Grenzen(PrognoseU::Wahrscheinlichkeit(Rad, k).Wert(), 1000);
        EXPECT_EQ(Graf().Pixel(760, PrognoseU::Zeile(Rad, g.Oben)),
                  Kurvenfarben[static_cast<std::size_t>(k + 1)])
            << k;
    }
}

// Heads every time: from the fourth toss on h(1) = 1 lies above 0,5 + 0,98/√q, so 3 of the dots are
// inside; the count stands in the chart, the table text and the chart's description.
TEST_F(GrenzwertTest, CountsTheDotsOutsideAfterTheRun) {
    ui::Application::SetRandomSequence({1});
    Startwerte(Muenze, 500);
    ASSERT_TRUE(frm.Prognoseintervall->Click());
    Graf().ClearJournal();
    Lauf();
    const QString text = QStringLiteral("Prognoseintervall (95 %): 497 von 500 Punkten außerhalb (99,4 %)");
    EXPECT_TRUE(TextBei(Graf(), text, PrognoseU::LegendeX, PrognoseU::LegendeY, ui::clBlack));
    QApplication::clipboard()->clear();
    ASSERT_TRUE(frm.TabelleText.Click());
    const QString tsv = QApplication::clipboard()->text();
    EXPECT_TRUE(tsv.endsWith(text + QStringLiteral("\n"))) << tsv.toStdString();
    // The row gives the probability and the bounds at the end of the series: 0,98 / √500 = 0,044
    // on either side of 0,5.
    EXPECT_TRUE(tsv.contains(QStringLiteral("h(1)\t0,500\t0,456\t0,544\n"))) << tsv.toStdString();
    ui::SetAccessibleListener([](QAccessibleEvent*) {});
    QAccessibleInterface* graf = QAccessible::queryAccessibleInterface(frm.PntGraf.Widget());
    ASSERT_TRUE(graf);
    EXPECT_TRUE(graf->text(QAccessible::Description).endsWith(text))
        << graf->text(QAccessible::Description).toStdString();
    ui::SetAccessibleListener({});
}

// Off, the chart is the picture it was before the funnel was shown; during a run the Extras menu is
// hidden like the others, and before start values the item does nothing.
TEST_F(GrenzwertTest, FunnelOffLeavesThePictureAsItWas) {
    EXPECT_FALSE(frm.Prognoseintervall->Click());
    ui::Application::SetRandomSequence({1, 0, 0, 1, 1});
    Startwerte(Wuerfel, 500);
    const QImage leer = frm.PntGraf.Canvas().Image().copy();
    ASSERT_TRUE(frm.Prognoseintervall->Click());
    EXPECT_NE(frm.PntGraf.Canvas().Image(), leer);
    ASSERT_TRUE(frm.Prognoseintervall->Click());
    EXPECT_EQ(frm.PntGraf.Canvas().Image(), leer);

    bool versteckt = false;
    // This has to look from within the event loop while the trials are under way, as the menu is
    // visible again once Lauf returns.
    QTimer::singleShot(0, frm.Window(), [&] { versteckt = !frm.Extras->Visible(); });
    Lauf();
    EXPECT_TRUE(versteckt);
    EXPECT_TRUE(frm.Extras->Visible());
    // The whole client area is compared, so a trace left outside the chart would show too.
    const QImage nachLauf = frm.CaptureClient();
    ASSERT_TRUE(frm.Prognoseintervall->Click());
    ASSERT_TRUE(frm.Prognoseintervall->Click());
    EXPECT_EQ(frm.CaptureClient(), nachLauf);
    // An aborted dialog leaves an empty chart: nothing to draw a funnel in.
    Startwerte(Wuerfel, 500, /*abbrechen=*/true);
    EXPECT_FALSE(frm.Prognoseintervall->Enabled());
}
