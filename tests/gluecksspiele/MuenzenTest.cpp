/*
 * Checks a simulation that tosses a coin one to ten times per trial and counts the heads over many
 * trials. Plain tests cover a single trial, the binomial probabilities and the scale of the bar
 * chart. The window tests set start values through the dialog, which lays out table and chart,
 * then run the series and compare table, bars and key figures with numbers worked out by hand.
 * Fixed random sequences make the expected counts exact.
 */
#include <gtest/gtest.h>

#include <optional>

#include "common/GlobalU.h"
#include "common/KennzahlenDlgU.h"
#include "common/Zahlen.h"
#include "gluecksspiele/MuenzenDlgU.h"
#include "gluecksspiele/MuenzenU.h"
#include "platform/Testing.h"
#include "platform/forms/Dialogs.h"
#include "platform/system/Application.h"
#include "support/Fenster.h"
#include "support/Lauf.h"
#include "support/Zufall.h"

using namespace Zinkel1;

using namespace MuenzenU;

namespace {

using TestSupport::BeiVersuch;
using TestSupport::TextAn;

// Whether any pixel of the rectangle (right and bottom exclusive) differs from `farbe`.
bool Beschrieben(const ui::Surface& s, int l, int t, int r, int b, ui::TColor farbe) {
    for (int y = t; y < b; ++y)
        for (int x = l; x < r; ++x)
            if (s.Pixel(x, y) != farbe) return true;
    return false;
}

// The shared base receives the two forms and their global pointers; this class adds what is
// special to the coins, above all the choice of the number of tosses.
class MuenzenFenster : public TestSupport::TFensterTest<TfrmMuenzenDlg, TfrmMuenzen,
                                                        MuenzenDlgU::frmMuenzenDlg, MuenzenU::frmMuenzen> {
  protected:
    // The number of tosses is a global that an earlier test may have changed, so it is put back to
    // 1.
    void VorDemOeffnen() override { MuenzenDlgU::AnzahlWuerfe = 1; }

    // Start values as a user sets them: n tosses, the count, speed 0, then OK or the abort button.
    void Startwerte(int n, const QString& anzahl, bool abbrechen = false) {
        // The items count from 0, so n = 1 is item 0.
        TFensterTest::Startwerte([n](TfrmMuenzenDlg& d) { d.GrpMuenzen.ClickItem(n - 1); }, anzahl,
                                 abbrechen);
    }

    void Lauf() {
        // Cleared before the click, the journal holds only table text drawn since the run began.
        frm->PntTab.Canvas().ClearJournal();
        ASSERT_TRUE(frm->Simulation->Click());
    }
};

// A trial from a fixed random source: one draw of 100 per toss, heads from 50 on.
TEST(MuenzenRechnung, TrialFromAGivenRandomSource) {
    TestSupport::TFolge folge({49, 50, 99, 0, 73});
    // 50, 99 and 73 reach the threshold and 49 just misses it, which makes three heads.
    EXPECT_EQ(Versuch(5, folge.Quelle()), 3);
    EXPECT_EQ(folge.Bereiche, std::vector<int>(5, 100));
}

TEST(MuenzenRechnung, BinomialroutinenDiesesFensters) {
    struct Fall {
        int n, k;
        std::int32_t c;
        const char* prozent;
    };
    // With p = 1/2 the values follow from c / 2^n: 6 / 16 = 37,50%, 35 / 128 = 27,34%, 252 / 1024
    // = 24,61%. No heads in ten tosses can happen in one way, 1 / 1024 = 0,10%.
    const Fall faelle[] = {{1, 0, 1, "50,00"},  {1, 1, 1, "50,00"}, {4, 2, 6, "37,50"},
                           {7, 3, 35, "27,34"}, {10, 0, 1, "0,10"}, {10, 5, 252, "24,61"},
                           {10, 9, 10, "0,98"}, {10, 10, 1, "0,10"}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(Binomialkoeffizient(f.n, f.k), f.c) << f.n << " " << f.k;
        EXPECT_EQ(Zahlen::FloatToText(BinomialWkt(f.n, f.k, 0.5L) * 100.0L, 2), QString::fromUtf8(f.prozent))
            << f.n << " " << f.k;
    }
}

TEST(MuenzenRechnung, SkalaMitKopfraum) {
    struct Fall {
        int n;
        std::int32_t anzahlWH, m, max;
    };
    // m = 50 → 60 → step 6; m = 2 → 2.8 → 10; m = 123 → 135.3 → 200; m = 2461 → 3000.
    const Fall faelle[] = {{1, 100, 50, 60},        {1, 10, 5, 10}, {10, 500, 123, 200},
                           {10, 10000, 2461, 3000}, {4, 10, 4, 10}, {2, 10000, 5000, 5000}};
    // m is the count expected for the likeliest number of heads, rounded: 500 × 252 / 1024 =
    // 123,05 gives 123 for ten tosses, and 10 × 6 / 16 = 3,75 gives 4 for four.
    for (const Fall& f : faelle) {
        EXPECT_EQ(ErwarteteHoechstzahl(f.n, f.anzahlWH), f.m) << f.n << " " << f.anzahlWH;
        EXPECT_EQ(SkalaMaximum(f.m), f.max) << f.m;
    }
    // The widths are 200 / (n + 1) in whole numbers, 66 for n = 2 and 18 for n = 10, so n + 1 bars
    // with gaps of the same width take at most 400 pixels.
    const std::int32_t breiten[10] = {100, 66, 50, 40, 33, 28, 25, 22, 20, 18};
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(SaeulenbreiteFuer(n), breiten[n - 1]) << n;
}

// n = 1 and n = 10: the table's rows and calculated column, the grid's extent, the bar slots.
TEST_F(MuenzenFenster, TabelleUndDiagrammNachDenStartwerten) {
    struct Fall {
        int n;
        int zeilen, breite;
        int k;
        const char* berechnet;
    };
    // zeilen is n + 3, for the heading, the n + 1 possible numbers of heads and the sum: 4 rows
    // for one toss, 13 for ten.
    const Fall faelle[] = {{1, 4, 100, 0, "50,00%"},
                           {1, 4, 100, 1, "50,00%"},
                           {10, 13, 18, 5, "24,61%"},
                           {10, 13, 18, 0, "0,10%"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.n);
        Startwerte(f.n, QStringLiteral("100"));
        EXPECT_EQ(MuenzenDlgU::AnzahlWuerfe, f.n);
        EXPECT_EQ(MuenzSaeulenbreite, f.breite);
        // The row of k heads comes after the heading at 21 pixels per row, so k = 5 has its text
        // at 21 × 6 + 10 = 136.
        EXPECT_EQ(TextAn(Tab(), 245, 21 * (f.k + 1) + 10), QString::fromUtf8(f.berechnet));
        EXPECT_EQ(TextAn(Tab(), 35, 21 * (f.k + 1) + 10), QString::number(f.k));
        EXPECT_EQ(TextAn(Tab(), 35, 21 * (f.n + 2) + 10), QStringLiteral("Summe"));
        EXPECT_EQ(TextAn(Tab(), 245, 21 * (f.n + 2) + 10), QStringLiteral("100,00%"));
        EXPECT_EQ(TextAn(Tab(), 35, 10), QStringLiteral("Wappen"));
        // The grid ends with the table's last line; below it the box keeps its colour.
        const int unten = 21 * f.zeilen;
        EXPECT_EQ(Tab().Pixel(50, unten), ui::clBlack);
        EXPECT_EQ(Tab().Pixel(50, unten + 1), ui::clBtnFace);
        EXPECT_EQ(Tab().Pixel(50, unten - 5), ui::clWhite);
        // The label of k heads in its colour, centred under its slot.
        EXPECT_EQ(TextAn(Graf(), 55 + 2 * (f.breite / 2) + 2 * f.breite * f.k, 423), QString::number(f.k));
    }
}

TEST_F(MuenzenFenster, EinWurfHundertVersuche) {
    // Tails and heads in turn: 50 each.
    ui::Application::SetRandomSequence({0, 99});
    Startwerte(1, QStringLiteral("100"));
    EXPECT_EQ(GlobalU::Skalenmaximum, 60);
    EXPECT_EQ(TextAn(Graf(), 40 - 6 * 2, 10), QStringLiteral("60"));
    EXPECT_EQ(TextAn(Graf(), 155, 423), QStringLiteral("0"));
    EXPECT_EQ(TextAn(Graf(), 355, 423), QStringLiteral("1"));
    EXPECT_TRUE(frm->lblP.Visible());
    EXPECT_TRUE(frm->pnlP.Visible());
    EXPECT_EQ(frm->pnlP.Caption(), QStringLiteral("0,5"));
    EXPECT_EQ(
        frm->LblOben.Caption(),
        QStringLiteral("Ein Münze wird 1 mal geworfen. Die Anzahl der erhaltenen Wappen kann dabei die "
                       "Werte 0 - 1 annehmen. Eine Simulation führt den Vorgang des Werfens einer Münze "
                       "100 mal durch."));

    Lauf();
    EXPECT_EQ(WappenAnzahl[0], 50);
    EXPECT_EQ(WappenAnzahl[1], 50);
    EXPECT_EQ(TextAn(Tab(), 105, 31), QStringLiteral("50"));
    EXPECT_EQ(TextAn(Tab(), 175, 52), QStringLiteral("50,00%"));
    EXPECT_EQ(TextAn(Tab(), 105, 73), QStringLiteral("100"));
    EXPECT_EQ(TextAn(Tab(), 175, 73), QStringLiteral("100,00%"));
    // Bars 100 wide at 105..204 and 305..404, 50 × 400 / 60 = 333 pixels high.
    const int oben = 410 - 333;
    // The pixels at and just beyond the edges fix each bar exactly: links + 99 is its last column
    // and row 77 its top.
    for (int k = 0; k <= 1; ++k) {
        const int links = 105 + 200 * k;
        const ui::TColor farbe = GlobalU::Farben[k];
        EXPECT_EQ(Graf().Pixel(links, 300), farbe) << k;
        EXPECT_EQ(Graf().Pixel(links + 99, 300), farbe) << k;
        EXPECT_EQ(Graf().Pixel(links + 50, oben), farbe) << k;
        EXPECT_EQ(Graf().Pixel(links - 1, 300), ui::clWhite) << k;
        EXPECT_EQ(Graf().Pixel(links + 100, 300), ui::clWhite) << k;
        EXPECT_NE(Graf().Pixel(links + 50, oben - 1), farbe) << k;
    }
    // Uncovered, the window draws the same again from its counts.
    ZeichnetGleichWieder();
}

TEST_F(MuenzenFenster, ZweiterLaufZeigtNurSeineZaehlungen) {
    ui::Application::SetRandomSequence({99});
    Startwerte(1, QStringLiteral("40"));
    Lauf();
    EXPECT_EQ(WappenAnzahl[1], 40);
    // The cell of one head must have been filled by the first run; otherwise finding it empty
    // later would prove nothing.
    ASSERT_TRUE(Beschrieben(Tab(), 71, 43, 139, 62, ui::clWhite));

    // The second run starts without a new dialog, so the run itself has to reset the counts, or
    // the 40 would remain in WappenAnzahl[1].
    ui::Application::SetRandomSequence({0});
    Lauf();
    EXPECT_EQ(WappenAnzahl[0], 40);
    EXPECT_EQ(WappenAnzahl[1], 0);
    // The row of one head stays empty and its bar is gone.
    EXPECT_FALSE(Beschrieben(Tab(), 71, 43, 139, 62, ui::clWhite));
    EXPECT_FALSE(Beschrieben(Tab(), 141, 43, 209, 62, ui::clWhite));
    EXPECT_EQ(Graf().Pixel(350, 400), ui::clWhite);
    EXPECT_EQ(Graf().Pixel(150, 400), GlobalU::Farben[0]);
    EXPECT_EQ(TextAn(Tab(), 105, 31), QStringLiteral("40"));
    EXPECT_EQ(TextAn(Tab(), 175, 31), QStringLiteral("100,00%"));
}

TEST_F(MuenzenFenster, KennzahlenFuerVierWuerfe) {
    // Always heads: four heads in every trial.
    ui::Application::SetRandomSequence({99});
    Startwerte(4, QStringLiteral("200"));
    EXPECT_FALSE(frm->Kennzahlen->Enabled());
    Lauf();
    ASSERT_TRUE(frm->Kennzahlen->Enabled());
    QStringList gezeigt;
    TestSupport::BeimNaechstenDialog([&](ui::Form&) {
        // The captions are copied while the dialog is open; OK then closes it so that the click
        // below can return.
        gezeigt = {kz->LblH1Erg.Caption(), kz->LblH2Erg.Caption(), kz->LblW1Erg.Caption(),
                   kz->LblW2Erg.Caption(), kz->LblW3Erg.Caption()};
        kz->btnOk.Click();
    });
    ASSERT_TRUE(frm->Kennzahlen->Click());
    // Four heads every time give a mean of 4,00 with no spread. The calculated values are 4 × 0,5
    // = 2,00 and 4 × 0,5 × 0,5 = 1,00, whose root is 1,00 again.
    EXPECT_EQ(gezeigt, QStringList({"4,00", "0,00", "2,00", "1,00", "1,00"}));
    EXPECT_FLOAT_EQ(GlobalU::Erwartungswert, 2.0f);
    EXPECT_FLOAT_EQ(GlobalU::Varianz, 1.0f);
}

TEST_F(MuenzenFenster, EscBeimDreissigstenVersuch) {
    ui::Application::SetRandomSequence({0, 99});
    Startwerte(1, QStringLiteral("100"));
    // Pressed while trial 30 is carried out, ESC ends the run after it.
    const BeiVersuch esc(29, [] { TestSupport::DrueckeEsc(); });
    Lauf();
    EXPECT_EQ(GlobalU::AktVersuch, 30);
    EXPECT_EQ(TextAn(Tab(), 105, 73), QStringLiteral("30"));
    EXPECT_EQ(TextAn(Tab(), 175, 73), QStringLiteral("30,00%"));
    // Half of the 30 trials brought no head, but shares refer to the 100 planned trials: 15 / 100
    // is 15,00%, not 50%.
    EXPECT_EQ(TextAn(Tab(), 175, 31), QStringLiteral("15,00%"));
    EXPECT_TRUE(frm->Kennzahlen->Enabled());
    EXPECT_EQ(ui::Application::Title(), QStringLiteral("Glücksspiele"));
}

TEST_F(MuenzenFenster, AbgebrochenerDialog) {
    Startwerte(3, QStringLiteral("100"));
    // An accepted dialog comes first, so that the checks below show a change made by the abort.
    ASSERT_TRUE(frm->Simulation->Enabled());
    Startwerte(3, QStringLiteral("100"), true);
    EXPECT_EQ(frm->LblOben.Caption(), QStringLiteral("Münzensimulation"));
    EXPECT_FALSE(frm->Simulation->Enabled());
    EXPECT_FALSE(frm->lblP.Visible());
    EXPECT_FALSE(frm->pnlP.Visible());
    EXPECT_FALSE(frm->pWH->Visible());
    // Both boxes show nothing.
    EXPECT_FALSE(Beschrieben(Tab(), 0, 0, kTabBreite, kTabHoehe, ui::clBtnFace));
    EXPECT_FALSE(Beschrieben(Graf(), 0, 0, kGrafBreite, kGrafHoehe, ui::clBtnFace));
}

} // namespace
