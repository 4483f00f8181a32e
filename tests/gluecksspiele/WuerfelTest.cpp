/*
 * Tests the dice simulation on two levels: the calculations called directly, and the window driven
 * through its menu as a user would. A window test gives start values through the dialog, clicks
 * the simulation item and then reads the global counts, the pixels of the table and chart, and the
 * texts recorded in their journals. The click returns when the run is over, so whatever has to
 * happen during a run (ESC, pause, close request, snapshots of the menu) is done by a JedeRunde
 * callback set up beforehand. Randomness comes from a fixed seed or a given sequence of zero-based
 * faces. Counts, probabilities, start values and random overrides are global, so the order of
 * clearing, setting and running matters.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numeric>
#include <ostream>
#include <set>
#include <vector>

#include "common/GlobalU.h"
#include "common/KennzahlenDlgU.h"
#include "common/Zahlen.h"
#include "gluecksspiele/WuerfelDlgU.h"
#include "gluecksspiele/WuerfelU.h"
#include "platform/Testing.h"
#include "platform/accessibility/Accessible.h"
#include "platform/forms/Caption.h"
#include "platform/forms/Dialogs.h"
#include "platform/system/Application.h"
#include "support/Fenster.h"
#include "support/Lauf.h"
#include "support/Zufall.h"

using namespace Zinkel1;

using namespace WuerfelU;

namespace {

// The experiment of item e of the dialog's list (1 … 4), as the tables below number them.
TWuerfelExperiment Art(int e) { return static_cast<TWuerfelExperiment>(e); }

using TestSupport::JedeRunde;
using TestSupport::TextAn;
using TestSupport::TextBei;

// The two captions the Stoppen item alternates between: the first while trials go on, the second
// while the run is paused.
const QString kAnhalten = QStringLiteral("Berechnung anhalten ( ABBRUCH mit ESC )");
const QString kFortsetzen = QStringLiteral("Berechnung fortsetzen ( ABBRUCH mit ESC )");
// The blanks at both ends belong to the 18 characters that rotate; they keep end and beginning
// apart when the text wraps round.
const QString kMarquee = QStringLiteral(" Würfelsimulation ");

double AlsZahl(QString prozent) {
    prozent.remove(QLatin1Char('%')).replace(QLatin1Char(','), QLatin1Char('.'));
    return prozent.toDouble();
}

// Height of the bar of outcome o: pixels of its colour upwards from the x axis, in the bar's middle.
int GemesseneHoehe(const ui::Surface& graf, int e, int o) {
    // The column index counts from the experiment's first outcome, so outcome 2 of two dice is
    // column 0. Half the width is added to stay clear of the bar's edges: 16 pixels for a bar of
    // 33.
    const TExperiment& x = Experiment(Art(e));
    const int mitte = SaeuleLinks(x.Saeulenbreite, o - x.Erster) + x.Saeulenbreite / 2;
    // Counting starts in the row just above the axis and stops at the first other colour, so a
    // missing bar gives 0. The limit of 410 ends the loop inside the chart, yet leaves a bar that
    // overshoots the 400 pixels of the scale measurable as too high.
    int h = 0;
    while (h < 410 && graf.Pixel(mitte, kAchseUnten - 1 - h) == GlobalU::Farben[o]) ++h;
    return h;
}

// The menu as a user finds it: top-level items by their visibility, items inside the form menu by
// whether they can be reached.
struct TMenue {
    // The order of the fields is relied on by the positional initialisation in Menue and by the
    // state tables of the menu test; a new field has to go into the same place in all of them.
    bool Formular, Speichern, Drucken, Schliessen, Startwerte, SimulationSichtbar, SimulationAn;
    bool KennzahlenSichtbar, KennzahlenAn, Erklaerung, Stoppen;
    // Empty while the Stoppen item is hidden.
    QString StoppenText;
    bool operator==(const TMenue&) const = default;
};

// googletest finds this overload by argument-dependent lookup and uses it when a comparison fails.
// Pairs such as 1/0 stand for visible/enabled.
void PrintTo(const TMenue& m, std::ostream* os) {
    *os << "{Formular " << m.Formular << ", Speichern " << m.Speichern << ", Drucken " << m.Drucken
        << ", Schliessen " << m.Schliessen << ", Startwerte " << m.Startwerte << ", Simulation "
        << m.SimulationSichtbar << "/" << m.SimulationAn << ", Kennzahlen " << m.KennzahlenSichtbar << "/"
        << m.KennzahlenAn << ", Erklaerung " << m.Erklaerung << ", Stoppen " << m.Stoppen << " \""
        << m.StoppenText.toStdString() << "\"}";
}

TMenue Menue(const TfrmWuerfel& f) {
    // The caption of Stoppen is taken over while the item is visible and left empty otherwise, so
    // a text remaining from an earlier run cannot make two equal states differ.
    return {f.Formular.Visible(),    f.Speichern.Reachable(),
            f.Drucken.Reachable(),   f.Schliessen.Reachable(),
            f.Startwerte->Visible(), f.Simulation->Visible(),
            f.Simulation->Enabled(), f.Kennzahlen->Visible(),
            f.Kennzahlen->Enabled(), f.Erklaerung.Visible(),
            f.Stoppen->Visible(),    f.Stoppen->Visible() ? f.Stoppen->Caption() : QString()};
}

// A sequence for Random(6) in which face k+1 comes up k+1 times per 20 values, six 5 times.
std::vector<int> Verteilt() {
    // The values are zero-based as Random(6) gives them: 0, 1, 1, 2, 2, 2 and so on, 1+2+3+4+5+5 =
    // 20 in all. A run of 60 trials goes through the sequence three times, which gives the counts
    // 3, 6, 9, 12, 15, 15.
    std::vector<int> v;
    const int mal[6] = {1, 2, 3, 4, 5, 5};
    for (int k = 0; k < 6; ++k) v.insert(v.end(), static_cast<std::size_t>(mal[k]), k);
    return v;
}

// Fixture for the window tests. It opens the window with a fixed seed and offers the steps of a
// user: accept start values, abort the dialog, run the simulation.
class WuerfelFenster : public TestSupport::TFensterTest<TfrmWuerfelDlg, TfrmWuerfel,
                                                        WuerfelDlgU::frmWuerfelDlg, WuerfelU::frmWuerfel> {
  protected:
    // Tests that give no sequence of their own, such as those for ESC and for the pause, draw from
    // this seed and so see the same throws each time.
    void VorDemOeffnen() override { ui::Application::FixRandomSeed(4711); }

    // The save hook is global and its lambdas refer to locals of the test body, which are gone by
    // now, so it is removed before the base class takes down the window.
    void TearDown() override {
        ui::SetSavePictureHook(nullptr);
        TFensterTest::TearDown();
    }

    // Start values through the dialog as a user gives them; speed 0 unless told.
    void Startwerte(int experiment, int anzahl, int tempo = 0) {
        // The experiments are numbered from 1, the items of the radio group from 0. The call is
        // qualified because this method hides the one of the base class.
        TFensterTest::Startwerte([experiment](TfrmWuerfelDlg& d) { d.GrpWuerfel.ClickItem(experiment - 1); },
                                 QString::number(anzahl), false, tempo);
        // A failed ASSERT in the base call returns from that function alone; without this line the
        // checks below would go on with start values that were not accepted.
        if (HasFatalFailure()) return;
        // Makes sure the dialog's input has reached the globals that the run reads, so that a
        // later wrong result is not caused by the input.
        ASSERT_TRUE(GlobalU::StartwerteGesetzt);
        ASSERT_EQ(GlobalU::AnzahlWH, anzahl);
        ASSERT_EQ(WuerfelDlgU::WuerfelAuswahl, Art(experiment));
    }

    // Opens the start values dialog and leaves it by its abort button, so nothing of it is
    // accepted.
    void Abbrechen() {
        TestSupport::StartwerteDialog<TfrmWuerfelDlg>(*frm, [](TfrmWuerfelDlg& d) { d.btnAbbruch.Click(); });
    }

    // Comes back after the whole run, including pauses and an abort by ESC; callers can read the
    // results on the next line. The ASSERT leaves this helper, not the calling test.
    void Simulieren() { ASSERT_TRUE(frm->Simulation->Click()); }
};

} // namespace

// ---------------------------------------------------------------------------------------------
// What the window computes

TEST(WuerfelRechnung, ProbabilitiesInPercent) {
    // Fills the probability tables, which must happen before they are read below.
    WktSetzen();
    EXPECT_FLOAT_EQ(Wkt1[3], 16.666666f);
    // Of the 36 pairs one gives 2, six give 7 and two give 11: 1/36 = 2.78 %, 6/36 = 16.67 %, 2/36
    // = 5.56 %.
    EXPECT_FLOAT_EQ(Wkt2[2], 2.7777777f);
    EXPECT_FLOAT_EQ(Wkt2[7], 16.666666f);
    EXPECT_FLOAT_EQ(Wkt2[11], 5.5555553f);
    // Out of 216 triples: 1 for the sum 3, 27 for 10 and 15 for 14.
    EXPECT_FLOAT_EQ(Wkt3[3], 0.46296296f);
    EXPECT_FLOAT_EQ(Wkt3[10], 12.5f);
    EXPECT_FLOAT_EQ(Wkt3[14], 6.9444447f);
    EXPECT_FLOAT_EQ(Wkt4[1], 16.666666f);
    // A first six at the third throw: 5/6 × 5/6 × 1/6 = 25/216.
    EXPECT_FLOAT_EQ(Wkt4[3], 11.574074f);
    // Entry 19 collects the trials of more than 18 throws. (5/6)^18 is 3.7561 %, and the table
    // holds it rounded to two decimals.
    EXPECT_FLOAT_EQ(Wkt4[19], 3.76f);
    for (int e = 1; e <= 4; ++e) {
        double summe = 0;
        for (int o = Experiment(Art(e)).Erster; o <= Experiment(Art(e)).Letzter; ++o) summe += Wkt(Art(e), o);
        // The tolerance has to cover that rounding: the exact values for 1 to 18 throws add up to
        // 96.2439, so experiment 4 comes to about 100.004.
        EXPECT_NEAR(summe, 100.0, 0.01) << "experiment " << e;
    }
}

// Follows the scale of the chart through its three stages: m is the highest count to be expected,
// g the same with head room, and skalenmaximum the round number at or above g.
TEST(WuerfelRechnung, ScaleAndHeadRoom) {
    struct Fall {
        int e, anzahlWH, m, g, skalenmaximum;
    };
    // m is the trials times the largest probability, rounded: 500 × 6/36 = 83.3 gives 83, 10000/6
    // gives 1667. The pairs of neighbours mark where the head room changes: 20 becomes 28 but 21
    // only 25, 50 becomes 60 but 51 becomes 56, 200 becomes 220 while 201 stays as it is. A value
    // that is already round is kept, as with 60 for 300 trials.
    const Fall faelle[] = {
        {1, 10, 2, 2, 10},
        {1, 100, 17, 23, 30},
        {2, 500, 83, 91, 100},
        {3, 10000, 1250, 1250, 2000},
        {1, 120, 20, 28, 30},
        {1, 126, 21, 25, 30},
        {1, 300, 50, 60, 60},
        {1, 306, 51, 56, 60},
        {1, 1200, 200, 220, 300},
        {1, 1206, 201, 201, 300},
        {4, 10000, 1667, 1667, 2000},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "experiment " << f.e << ", " << f.anzahlWH << " trials");
        EXPECT_EQ(ErwarteteHoechstzahl(Art(f.e), f.anzahlWH), f.m);
        // Takes the expected m from the table rather than the computed one, so an error in the
        // first stage does not show up again as an error in the second.
        EXPECT_EQ(MitKopfraum(f.m), f.g);
        EXPECT_EQ(SkalenmaximumFuer(Art(f.e), f.anzahlWH), f.skalenmaximum);
    }
}

TEST(WuerfelRechnung, ThrowsUpToTheFirstSix) {
    struct Fall {
        int wuerfe, ergebnis;
    };
    for (const Fall f : {Fall{1, 1}, Fall{2, 2}, Fall{18, 18}, Fall{19, 19}, Fall{40, 19}}) {
        // All throws but the last are value 2, a three, and the last is 5, a six. With wuerfe = 1
        // the vector starts empty and the six comes at once.
        std::vector<int> folge(static_cast<std::size_t>(f.wuerfe - 1), 2);
        folge.push_back(5);
        ui::Application::SetRandomSequence(folge);
        // 18 throws are still reported as they are; 19 and 40 both end in outcome 19, the
        // collecting outcome for longer trials.
        EXPECT_EQ(Versuch(TWuerfelExperiment::ErsteSechs), f.ergebnis) << f.wuerfe << " throws";
    }
    // The sequence is global and would otherwise feed the tests that follow.
    ui::Application::ClearRandomOverrides();
}

// Over many trials each experiment hits its outcomes as often as its probabilities say.
// A trial of each experiment from a fixed random source: one draw of 6 per die, the sum of the dice.
TEST(WuerfelRechnung, TrialFromAGivenRandomSource) {
    struct Fall {
        int e;
        std::vector<int> zufall;
        int ergebnis;
    };
    // The draws count from 0, so {5, 0} are the faces 6 and 1 with sum 7, and {0, 1, 5} are 1, 2
    // and 6 with sum 9. In experiment 4 the result is the number of draws: the 5 in third place
    // gives 3.
    for (const Fall& f :
         {Fall{1, {3}, 4}, Fall{2, {5, 0}, 7}, Fall{3, {0, 1, 5}, 9}, Fall{4, {0, 4, 5}, 3}}) {
        TestSupport::TFolge folge(f.zufall);
        EXPECT_EQ(Versuch(Art(f.e), folge.Quelle()), f.ergebnis) << "experiment " << f.e;
        // Compares the range of each draw and at the same time the number of draws: a trial that
        // draws too often or too seldom gives a vector of another length.
        EXPECT_EQ(folge.Bereiche, std::vector<int>(f.zufall.size(), 6)) << "experiment " << f.e;
    }
}

TEST(WuerfelRechnung, OutcomesFollowTheProbabilities) {
    WktSetzen();
    // With the seed fixed before Randomize the 240000 trials are the same in each run of the test,
    // so it does not fail now and then by chance, as a bound at the 0.1 % level would otherwise
    // allow.
    ui::Application::FixRandomSeed(20240611);
    ui::Application::Randomize();
    // Chi-square bounds at the 0.1 % level for 5, 10, 15 and 18 degrees of freedom.
    const double grenze[4] = {20.52, 29.59, 37.70, 42.31};
    // Large enough for the chi-square approximation: even the rarest outcome, three ones with
    // 1/216, is expected about 278 times.
    constexpr int kVersuche = 60000;
    for (int e = 1; e <= 4; ++e) {
        const TExperiment& x = Experiment(Art(e));
        // Indexed by the outcome itself, up to 19. The at() below throws if a trial returns
        // something outside the array instead of writing past its end.
        std::vector<int> n(20, 0);
        for (int i = 0; i < kVersuche; ++i) ++n.at(static_cast<std::size_t>(Versuch(Art(e))));
        double chi2 = 0;
        for (int o = x.Erster; o <= x.Letzter; ++o) {
            // The table holds percent, hence the division: for one die 60000 × 16.67 / 100 = 10000
            // per face.
            const double erwartet = kVersuche * Wkt(Art(e), o) / 100.0;
            chi2 += (n[static_cast<std::size_t>(o)] - erwartet) *
                    (n[static_cast<std::size_t>(o)] - erwartet) / erwartet;
        }
        // The degrees of freedom are the number of outcomes less one: 6, 11, 16 and 19 outcomes
        // give 5, 10, 15 and 18.
        EXPECT_LT(chi2, grenze[e - 1]) << "experiment " << e;
    }
    ui::Application::ClearRandomOverrides();
}

TEST(WuerfelRechnung, KeyFigures) {
    // The counts are global and may still hold the results of an earlier test.
    AnzahlenLeeren();
    // Ten of each face is the ideal distribution, so the figures from the counts must agree with
    // those from the probabilities: mean 21/6 = 3.5, variance 91/6 - 3.5² = 2.9167.
    for (int k = 1; k <= 6; ++k) Anzahl1[k] = 10;
    GlobalU::TKennzahlen k = KennzahlenBerechnen(TWuerfelExperiment::EinWuerfel, 60);
    EXPECT_FLOAT_EQ(k.Mittelwert, 3.5f);
    EXPECT_NEAR(k.EmpVarianz, 2.916667f, 1e-5);
    EXPECT_FLOAT_EQ(k.Erwartungswert, 3.5f);
    EXPECT_NEAR(k.Varianz, 2.916667f, 1e-5);

    // The counts of these two experiments are still empty, so just the figures from the
    // probabilities are compared. Variances of independent dice add up: twice 35/12 is 5.8333,
    // three times is 8.75.
    k = KennzahlenBerechnen(TWuerfelExperiment::ZweiWuerfel, 60);
    EXPECT_FLOAT_EQ(k.Erwartungswert, 7.0f);
    EXPECT_NEAR(k.Varianz, 5.833332f, 1e-5);
    k = KennzahlenBerechnen(TWuerfelExperiment::DreiWuerfel, 60);
    EXPECT_FLOAT_EQ(k.Erwartungswert, 10.5f);
    EXPECT_FLOAT_EQ(k.Varianz, 8.75f);

    // Experiment 4: the trial of more than 18 throws counts only through the division.
    Anzahl4[1] = 3;
    // Mean (3×1 + 3×2) / 10 = 0.9: the four long trials add nothing to the sum but are part of the
    // ten. Likewise the squares give (3×1 + 3×4) / 10 = 1.5, and 1.5 - 0.81 = 0.69.
    Anzahl4[2] = 3;
    Anzahl4[19] = 4;
    k = KennzahlenBerechnen(TWuerfelExperiment::ErsteSechs, 10);
    EXPECT_FLOAT_EQ(k.Mittelwert, 0.9f);
    EXPECT_NEAR(k.EmpVarianz, 0.69f, 1e-5);
    // Below the 6 throws one waits for a six on average, because the sum stops at 18 throws: 6 -
    // 24 × (5/6)^18 = 5.0985.
    EXPECT_NEAR(k.Erwartungswert, 5.0985f, 1e-3);
    EXPECT_NEAR(k.Varianz, 17.243f, 1e-3);

    // No trials at all: the frequency figures stay 0, the probability figures are still there.
    k = KennzahlenBerechnen(TWuerfelExperiment::EinWuerfel, 0);
    EXPECT_EQ(k.Mittelwert, 0.0f);
    EXPECT_EQ(k.EmpVarianz, 0.0f);
    EXPECT_FLOAT_EQ(k.Erwartungswert, 3.5f);
    // Leaves empty counts to the tests that follow.
    AnzahlenLeeren();
}

// ---------------------------------------------------------------------------------------------
// The window, driven through its menu

TEST_F(WuerfelFenster, HeadlineTableAndChartFramesPerExperiment) {
    // One case for each experiment. letzteBeschriftung is the last outcome with a label in the
    // chart; for experiment 4 that is 18, although its table has a further row for 19.
    struct Fall {
        int e, anzahl;
        QString kopf, ersteWkt, beschreibung;
        int letzteBeschriftung;
    };
    const Fall faelle[] = {
        {1, 250, "Augen", "16,67%",
         "Ein Würfel wird geworfen. Die geworfene Augenzahl kann die Werte 1 - 6 annehmen. Eine Simulation "
         "führt den Vorgang des Werfens eines Würfels 250 mal durch.",
         6},
        {2, 500, "Augen", "2,78%",
         "Zwei Würfel werden geworfen. Die geworfene Augensumme kann die Werte 2 - 12 annehmen. Eine "
         "Simulation führt den Vorgang des Werfens von zwei Würfeln 500 mal durch.",
         12},
        {3, 10, "Augen", "0,46%",
         "Drei Würfel werden geworfen. Die geworfene Augensumme kann die Werte 3 - 18 annehmen. Eine "
         "Simulation führt den Vorgang des Werfens von drei Würfeln 10 mal durch.",
         18},
        {4, 10000, "1.Sechser", "16,67%",
         "Ein Würfel wird solange geworfen, bis die Augebzahl 6 kommt. Die Anzahl der Würfe bis zum ersten "
         "Sechser werden gezählt. Eine Simulation führt den Vorgang des des Wefens bis zum ersten Sechser "
         "10000 mal durch.",
         18},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "experiment " << f.e);
        // Without this a text drawn for the previous experiment could still be found at the same
        // place and hide a missing one.
        Tab().ClearJournal();
        Graf().ClearJournal();
        Startwerte(f.e, f.anzahl);
        const TExperiment& x = Experiment(Art(f.e));
        EXPECT_EQ(frm->LblOben.Caption(), f.beschreibung);
        EXPECT_EQ(frm->pWH->Caption(), QString::number(f.anzahl));
        EXPECT_TRUE(frm->lblWH->Visible());

        EXPECT_EQ(TextAn(Tab(), kSpalteAugen, 10), f.kopf);
        EXPECT_EQ(TextAn(Tab(), kSpalteAnzahl, 10), "Anzahl");
        EXPECT_EQ(TextAn(Tab(), kSpalteSimuliert, 10), "Simuliert");
        EXPECT_EQ(TextAn(Tab(), kSpalteBerechnet, 10), "Berechnet");
        EXPECT_EQ(TextAn(Tab(), kSpalteBerechnet, ZeileY(1)), f.ersteWkt);
        EXPECT_EQ(TextAn(Tab(), kSpalteAugen, ZeileY(1)), QString::number(x.Erster));
        // Zeilen counts the header and the sum row as well, and the header is row 0. One die has 8
        // rows, so its sum stands in row 7.
        const int summe = ZeileY(x.Zeilen - 1);
        EXPECT_EQ(TextAn(Tab(), kSpalteAugen, summe), "Summe");
        EXPECT_EQ(TextAn(Tab(), kSpalteBerechnet, summe), "100,00%");
        // Columns 2 and 3 stay empty until a run; the table ends with the sum row.
        EXPECT_FALSE(TextBei(Tab(), kSpalteAnzahl, ZeileY(1)));
        // Twelve pixels below the middle of the sum row the surface still has the button face,
        // while the row itself is white: a table of a longer experiment drawn before must not
        // remain below a shorter one.
        EXPECT_EQ(Tab().Pixel(90, summe + 12), ui::clBtnFace);
        EXPECT_EQ(Tab().Pixel(90, summe), ui::clWhite);

        // The chart labels its outcomes in boxes of the button face, in the outcome's colour.
        const int letzte = SaeuleMitte(x.Saeulenbreite, f.letzteBeschriftung - x.Erster);
        const auto l = TextBei(Graf(), letzte, kBeschriftungY);
        ASSERT_TRUE(l);
        EXPECT_EQ(l->Text, QString::number(f.letzteBeschriftung));
        EXPECT_EQ(l->Color, GlobalU::Farben[f.letzteBeschriftung]);
        // For experiment 4 this is the place beside the label 18; for the others it lies beyond
        // their last column, where nothing may be written either.
        EXPECT_FALSE(TextBei(Graf(), SaeuleMitte(x.Saeulenbreite, 19 - x.Erster), kBeschriftungY))
            << "no label for more than 18 throws";
        EXPECT_EQ(GlobalU::Saeulenbreite, x.Saeulenbreite);
    }
    // Experiment 4 writes ">18" in a white box over the 19 of its last row, in black.
    const auto r = TextBei(Tab(), kSpalteAugen, ZeileY(19));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Text, ">18");
    EXPECT_EQ(r->Color, ui::clBlack);
    EXPECT_EQ(TextAn(Tab(), kSpalteBerechnet, ZeileY(19)), "3,76%");
}

TEST_F(WuerfelFenster, WholeCycle) {
    // Set before the run, which takes its throws from it in order and starts again at the front
    // when it is used up.
    ui::Application::SetRandomSequence(Verteilt());
    Startwerte(1, 60);
    // 60 trials let 10 be expected per face and the scale goes to 20, so each count is 400 / 20 =
    // 20 pixels high. The 15 of the last two faces still fit with 300 pixels.
    EXPECT_EQ(GlobalU::Skalenmaximum, 20);
    Simulieren();

    // Counts 3, 6, 9, 12, 15, 15 of 60 trials.
    const int erwartet[7] = {0, 3, 6, 9, 12, 15, 15};
    int summe = 0;
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(testing::Message() << "face " << k);
        EXPECT_EQ(Anzahl1[k], erwartet[k]);
        summe += Anzahl1[k];
        const auto anzahl = TextBei(Tab(), kSpalteAnzahl, ZeileY(k));
        ASSERT_TRUE(anzahl);
        EXPECT_EQ(anzahl->Text, QString::number(erwartet[k]));
        EXPECT_EQ(anzahl->Color, GlobalU::Farben[k]);
        EXPECT_EQ(TextAn(Tab(), kSpalteSimuliert, ZeileY(k)), Zahlen::Prozent(erwartet[k], 60));
        // Bars: count × 400 / 20 pixels, 33 pixels wide.
        EXPECT_EQ(GemesseneHoehe(Graf(), 1, k), erwartet[k] * 20);
        // A bar covers the columns links to links + 32; the neighbours on both sides must have
        // another colour. Row 405 is near the axis and inside even the shortest bar, which is 60
        // pixels high.
        const int links = SaeuleLinks(33, k - 1);
        EXPECT_EQ(Graf().Pixel(links, 405), GlobalU::Farben[k]);
        EXPECT_EQ(Graf().Pixel(links + 32, 405), GlobalU::Farben[k]);
        EXPECT_NE(Graf().Pixel(links - 1, 405), GlobalU::Farben[k]);
        EXPECT_NE(Graf().Pixel(links + 33, 405), GlobalU::Farben[k]);
    }
    // No trial may be lost or counted twice.
    EXPECT_EQ(summe, GlobalU::AnzahlWH);
    EXPECT_EQ(TextAn(Tab(), kSpalteAnzahl, ZeileY(7)), "60");
    EXPECT_EQ(TextAn(Tab(), kSpalteSimuliert, ZeileY(7)), "100,00%");
    EXPECT_EQ(TextAn(Tab(), kSpalteSimuliert, ZeileY(5)), "25,00%");

    // A repaint brings back the same results from the counts.
    Tab().ClearJournal();
    frm->PntTab.Repaint();
    frm->PntGraf.Repaint();
    EXPECT_EQ(TextAn(Tab(), kSpalteAnzahl, ZeileY(4)), "12");
    EXPECT_EQ(TextAn(Tab(), kSpalteSimuliert, ZeileY(4)), "20,00%");
    EXPECT_EQ(TextAn(Tab(), kSpalteAnzahl, ZeileY(7)), "60");
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(GemesseneHoehe(Graf(), 1, k), erwartet[k] * 20) << k;

    // Key figures of the 60 throws beside those of the die.
    QString titel;
    // Has to be registered before the click, because the dialog opens and is dealt with inside it.
    TestSupport::BeimNaechstenDialog([&](ui::Form& f) { titel = f.Caption(); });
    ASSERT_TRUE(frm->Kennzahlen->Click());
    EXPECT_EQ(titel, "Kennzahlen von Verteilungen");
    // (1×3 + 2×6 + 3×9 + 4×12 + 5×15 + 6×15) / 60 = 255 / 60 = 4.25; the mean of the squares is
    // 1215 / 60 = 20.25, and 20.25 - 4.25² = 2.1875.
    EXPECT_FLOAT_EQ(GlobalU::Mittelwert, 4.25f);
    EXPECT_FLOAT_EQ(GlobalU::EmpVarianz, 2.1875f);
    EXPECT_FLOAT_EQ(GlobalU::Erwartungswert, 3.5f);
    EXPECT_NEAR(GlobalU::Varianz, 2.916667f, 1e-5);

    // A second run starts from zero with the same start values.
    ui::Application::SetRandomSequence({5});
    Simulieren();
    EXPECT_EQ(Anzahl1[6], 60);
    EXPECT_EQ(Anzahl1[1], 0);
    EXPECT_EQ(GemesseneHoehe(Graf(), 1, 1), 0);
    EXPECT_EQ(Tab().Pixel(kSpalteAnzahl, ZeileY(1)), ui::clWhite) << "the table was redrawn empty";
}

TEST_F(WuerfelFenster, EscapeAfter37Of100) {
    Startwerte(2, 100);
    // The key is pressed in the first round that sees 36 trials. The trial of that round is still
    // carried out and counted, so the run ends at 37. Returning true takes the callback out of the
    // run.
    JedeRunde esc([] {
        if (GlobalU::AktVersuch < 36) return false;
        TestSupport::DrueckeEsc();
        return true;
    });
    Simulieren();
    EXPECT_EQ(GlobalU::AktVersuch, 37);
    EXPECT_TRUE(GlobalU::EscGedrueckt);
    // Two dice have eleven outcomes in rows 1 to 11, so row 12 is the sum row, and outcome s
    // stands in row s - 1.
    EXPECT_EQ(TextAn(Tab(), kSpalteAnzahl, ZeileY(12)), "37");
    EXPECT_EQ(TextAn(Tab(), kSpalteSimuliert, ZeileY(12)), "37,00%");
    int gezaehlt = 0;
    double prozente = 0;
    for (int s = 2; s <= 12; ++s) {
        gezaehlt += Anzahl2[s];
        // The percentages refer to the 100 planned trials, so each one equals its count without
        // rounding, and together they give 37 and not 100.
        if (Anzahl2[s] > 0) prozente += AlsZahl(TextAn(Tab(), kSpalteSimuliert, ZeileY(s - 1)));
    }
    EXPECT_EQ(gezaehlt, 37);
    EXPECT_NEAR(prozente, 37.0, 1e-9);
    // The run ended: the menu is back, key figures divide by all 100 planned trials.
    EXPECT_TRUE(frm->Kennzahlen->Enabled());
    EXPECT_TRUE(frm->Speichern.Reachable());
    TestSupport::BeimNaechstenDialog([](ui::Form&) {});
    ASSERT_TRUE(frm->Kennzahlen->Click());
    long double summe = 0;
    for (int s = 2; s <= 12; ++s) summe += s * Anzahl2[s];
    EXPECT_NEAR(GlobalU::Mittelwert, static_cast<double>(summe / 100), 1e-5);
}

TEST_F(WuerfelFenster, PauseHoldsTheRunAndContinueResumes) {
    Startwerte(1, 30);
    // -1 means that the run has not been paused yet; afterwards it holds the trial at which it
    // was.
    int angehaltenBei = -1;
    int rundenInPause = 0;
    bool stillstand = true;
    std::vector<QString> texte;
    // The callback is called in the rounds of the pause loop too. That makes it possible to watch
    // the standstill and to end it from inside the run.
    JedeRunde pause([&] {
        if (angehaltenBei < 0) {
            if (GlobalU::AktVersuch < 5) return false;
            texte.push_back(frm->Stoppen->Caption());
            EXPECT_TRUE(frm->Stoppen->Click());
            texte.push_back(frm->Stoppen->Caption());
            angehaltenBei = GlobalU::AktVersuch;
            return false;
        }
        // In the pause loop: no trial goes on.
        if (GlobalU::AktVersuch != angehaltenBei) stillstand = false;
        // After 20 rounds the same item is clicked again. Without this second click the pause
        // would not end and Simulieren would not return.
        if (++rundenInPause < 20) return false;
        EXPECT_TRUE(frm->Stoppen->Click());
        texte.push_back(frm->Stoppen->Caption());
        return true;
    });
    Simulieren();
    EXPECT_EQ(angehaltenBei, 5);
    EXPECT_EQ(rundenInPause, 20);
    EXPECT_TRUE(stillstand);
    // The caption before the pause, during it and after it: the one item serves for both actions
    // and has to change its text with each click.
    EXPECT_EQ(texte, (std::vector<QString>{kAnhalten, kFortsetzen, kAnhalten}));
    EXPECT_EQ(GlobalU::AktVersuch, 30) << "the run went on to its end";
    EXPECT_EQ(TextAn(Tab(), kSpalteAnzahl, ZeileY(7)), "30");
    EXPECT_FALSE(frm->Stoppen->Visible());
}

TEST_F(WuerfelFenster, MenuFollowsTheStatesOfTheFrame) {
    //                          Form   Speich Druck  Schl   Start  SimV   SimAn  KzV    KzAn   Erkl   Stopp
    const TMenue geoeffnet{true, false, false, true, true, true, false, true, false, true, false, {}};
    const TMenue angenommen{true, false, false, true, true, true, true, true, false, true, false, {}};
    // Simulation is hidden during the run but stays enabled, so visibility and enabled state are
    // compared separately.
    const TMenue laeuft{false, false, false, false, false, false, true, false, false, false, true, kAnhalten};
    // Differs from the running state in the caption of Stoppen alone.
    const TMenue angehalten{false, false, false, false, false, false,
                            true,  false, false, false, true,  kFortsetzen};
    const TMenue fertig{true, true, true, true, true, true, true, true, true, true, false, {}};
    const TMenue wieder{true, false, false, true, true, true, false, true, true, true, false, {}};

    EXPECT_EQ(Menue(*frm), geoeffnet);
    EXPECT_EQ(frm->LblOben.Caption(), "Würfelsimulation");

    // Aborting the dialog must leave everything as after opening: same menu, no number of trials
    // shown, nothing drawn.
    Abbrechen();
    EXPECT_EQ(Menue(*frm), geoeffnet) << "aborted";
    EXPECT_EQ(frm->LblOben.Caption(), "Würfelsimulation");
    EXPECT_FALSE(frm->lblWH->Visible());
    EXPECT_FALSE(frm->pWH->Visible());
    EXPECT_EQ(Tab().Pixel(140, 50), ui::clBtnFace) << "the table stays empty";
    EXPECT_EQ(Graf().Pixel(200, 200), ui::clBtnFace) << "the chart stays empty";

    Startwerte(1, 20);
    EXPECT_EQ(Menue(*frm), angenommen);

    std::vector<TMenue> imLauf;
    int schritt = 0;
    // Takes three snapshots, each before the click of its round. Round 1 records the running state
    // and then pauses, round 2 records the pause, round 3 records it again and then continues the
    // run.
    JedeRunde beobachter([&] {
        if (GlobalU::AktVersuch < 3) return false;
        imLauf.push_back(Menue(*frm));
        ++schritt;
        if (schritt == 1 || schritt == 3) frm->Stoppen->Click();
        return schritt == 3;
    });
    Simulieren();
    ASSERT_EQ(imLauf.size(), 3u);
    EXPECT_EQ(imLauf[0], laeuft);
    EXPECT_EQ(imLauf[1], angehalten);
    EXPECT_EQ(imLauf[2], angehalten);
    EXPECT_EQ(Menue(*frm), fertig);

    // Closed and opened again: activation resets all but the key figures item.
    frm->Schliessen.Click();
    EXPECT_FALSE(frm->Showing());
    // Showing the same window object again activates it and brings back the initial state; results
    // of the finished run must not count as available.
    frm->Show();
    EXPECT_EQ(Menue(*frm), wieder);
    EXPECT_EQ(frm->LblOben.Caption(), "Würfelsimulation");
    // The run above was given speed 0, so 100 shows that the default has been restored.
    EXPECT_EQ(GlobalU::Geschwindigkeit, 100);
    EXPECT_FALSE(GlobalU::StartwerteGesetzt);
    EXPECT_FALSE(GlobalU::SimulationFertig);
}

TEST_F(WuerfelFenster, MoreThan18ThrowsCountInRow19WithoutABar) {
    // Cycle of trials: 20 throws, then a six at once, then a six at the second throw.
    std::vector<int> folge(19, 0);
    // Read on from the 19 ones: a six as 20th throw, a six at once, then a one and a six. The ten
    // trials go through this cycle three times and begin it once more, which gives 4 long trials,
    // 3 of one throw and 3 of two.
    folge.insert(folge.end(), {5, 5, 0, 5});
    ui::Application::SetRandomSequence(folge);
    Startwerte(4, 10);
    Simulieren();
    EXPECT_EQ(Anzahl4[19], 4);
    EXPECT_EQ(Anzahl4[1], 3);
    EXPECT_EQ(Anzahl4[2], 3);
    const auto r = TextBei(Tab(), kSpalteAnzahl, ZeileY(19));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Text, "4");
    EXPECT_EQ(r->Color, GlobalU::Farben[19]);
    EXPECT_EQ(TextAn(Tab(), kSpalteSimuliert, ZeileY(19)), "40,00%");
    EXPECT_EQ(TextAn(Tab(), kSpalteAnzahl, ZeileY(20)), "10");

    // The scale for 10 trials goes to 10, so a count is 40 pixels high and 3 of them make 120.
    EXPECT_EQ(GemesseneHoehe(Graf(), 4, 1), 120);
    EXPECT_EQ(GemesseneHoehe(Graf(), 4, 2), 120);
    // Where a bar for 19 would stand the plot area stays white between the grid lines.
    const int x19 = SaeuleLinks(11, 18) + 5;
    for (int y = kAchseOben + 1; y < kAchseUnten - 1; ++y)
        if ((kAchseUnten - y) % kStufenhoehe != 0) {
            // Rows of the grid lines are left out, since their dots may be black at this place.
            ASSERT_EQ(Graf().Pixel(x19, y), ui::clWhite) << "y " << y;
        }

    TestSupport::BeimNaechstenDialog([](ui::Form&) {});
    ASSERT_TRUE(frm->Kennzahlen->Click());
    EXPECT_FLOAT_EQ(GlobalU::Mittelwert, 0.9f);
    EXPECT_NEAR(GlobalU::Erwartungswert, 5.0985f, 1e-3);
}

TEST_F(WuerfelFenster, ScaleOfTheChart) {
    struct Fall {
        int e, anzahl, skalenmaximum;
    };
    for (const Fall f : {Fall{1, 10, 10}, Fall{3, 10000, 2000}, Fall{1, 100, 30}}) {
        SCOPED_TRACE(testing::Message() << "experiment " << f.e << ", " << f.anzahl << " trials");
        Graf().ClearJournal();
        Startwerte(f.e, f.anzahl);
        EXPECT_EQ(GlobalU::Skalenmaximum, f.skalenmaximum);
        // The labels share one position, set by the number of digits of the highest: 6 pixels to
        // the left of the axis per digit, 24 for 2000. The 0 below uses it as well.
        const int x = kAchseLinks - 6 * static_cast<int>(QString::number(f.skalenmaximum).size());
        // Ten steps of 40 pixels fill the 400 of the axis. With a maximum of 30 the labels are 3,
        // 6, 9 and so on up to 30.
        for (int i = 1; i <= 10; ++i)
            EXPECT_EQ(TextAn(Graf(), x, kAchseUnten - 40 * i), QString::number(i * f.skalenmaximum / 10))
                << i;
        EXPECT_EQ(TextAn(Graf(), x, kAchseUnten), "0");
        // Dotted grid lines from 5 pixels left of the y axis, 3 pixels on and 3 off.
        EXPECT_EQ(Graf().Pixel(47, 210), ui::clBlack);
        EXPECT_EQ(Graf().Pixel(49, 210), ui::clBlack);
        EXPECT_EQ(Graf().Pixel(50, 210), ui::clWhite);
        EXPECT_EQ(Graf().Pixel(52, 210), ui::clWhite);
        EXPECT_EQ(Graf().Pixel(53, 210), ui::clBlack);
    }
    // Ten throws of one die: every bar fits under the top of the scale.
    Startwerte(1, 10);
    Simulieren();
    // No face can come up more than 10 times in 10 throws, so the highest possible bar is 400
    // pixels, still below the limit of GemesseneHoehe.
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(GemesseneHoehe(Graf(), 1, k), Anzahl1[k] * 40) << k;
}

TEST_F(WuerfelFenster, TitleMarqueeRotatesDuringTheRunOnly) {
    // The run has to last for at least two turns of the title, so this test uses 150 trials and a
    // speed of 4 instead of the usual 0.
    Startwerte(1, 150, 4);
    std::vector<QString> titel;
    JedeRunde beobachter([&] {
        const QString t = ui::Application::Title();
        // Many rounds pass between two ticks of the timer; a title is recorded when it differs
        // from the last one, which leaves the sequence of changes.
        if (titel.empty() || titel.back() != t) titel.push_back(t);
        return false;
    });
    Simulieren();
    std::vector<int> drehungen;
    for (const QString& t : titel) {
        // Finds by how many characters the text is turned: with k = 3 the leading " Wü" stands at
        // the end. A title that is no rotation of the marquee, such as the program's own, runs k
        // up to the length and is left out.
        int k = 0;
        while (k < kMarquee.size() && kMarquee.mid(k) + kMarquee.left(k) != t) ++k;
        if (k < kMarquee.size()) drehungen.push_back(k);
    }
    // With fewer than two entries the loop below would compare nothing and the test would pass
    // without any movement.
    ASSERT_GE(drehungen.size(), 2u) << "the marquee did not turn";
    for (std::size_t i = 1; i < drehungen.size(); ++i)
        EXPECT_EQ(drehungen[i], (drehungen[i - 1] + 1) % kMarquee.size()) << "one character per tick";
    // After the run the program's own title is back and the timer has been switched off.
    EXPECT_EQ(ui::Application::Title(), "Glücksspiele");
    EXPECT_EQ(frm->LaufTimer.Interval(), 0);
}

// The close box or Alt+F4 during a run is heard at once, in the caption and by a screen reader, and
// takes effect when the run is over.
TEST_F(WuerfelFenster, CloseRequestDuringARunWaitsForItsEnd) {
    Startwerte(1, 40);
    bool offenNachAnfrage = false;
    QString titel, meldung;
    // The request is made from inside the run. Visibility, caption and announcement are read in
    // the same round, before the run goes on, because the caption is reset later.
    JedeRunde schliessen([&] {
        if (GlobalU::AktVersuch < 10) return false;
        frm->Window()->close(); // the close button
        offenNachAnfrage = frm->Showing();
        titel = frm->Caption();
        meldung = ui::LastAnnouncement(*frm);
        return true;
    });
    Simulieren();
    EXPECT_TRUE(offenNachAnfrage);
    EXPECT_EQ(titel, "Würfelsimulation – wird nach der Simulation geschlossen");
    EXPECT_EQ(meldung,
              "Das Fenster wird geschlossen, sobald die Simulation zu Ende ist. ESC beendet sie sofort.");
    EXPECT_EQ(frm->Caption(), "Würfelsimulation") << "the caption is the window's again for its next opening";
    EXPECT_EQ(GlobalU::AktVersuch, 40) << "the run was not cut short";
    EXPECT_EQ(TextAn(Tab(), kSpalteAnzahl, ZeileY(7)), "40");
    // The closing itself arrives through the message queue, so messages are processed until the
    // window is gone, in at most 20 rounds so that a window that stays open fails the test instead
    // of hanging it.
    for (int i = 0; i < 20 && frm->Showing(); ++i) ui::Application::ProcessMessages();
    EXPECT_FALSE(frm->Showing()) << "the close request took effect after the run";
}

TEST_F(WuerfelFenster, NoTrialsWithoutAStoredCount) {
    Startwerte(1, 10);
    // The dialog closed by its caption bar before any count was ever stored.
    GlobalU::AnzahlWH = 0;
    // With 0 trials the run ends at once and writes no sum.
    Simulieren();
    // "<nichts>" is what TextAn gives when there is no text at the place. The repaint then draws
    // the sum row from the counts and must cope with 0 trials: "0" and "0,00%", without dividing
    // by zero.
    EXPECT_EQ(TextAn(Tab(), kSpalteAnzahl, ZeileY(7)), "<nichts>");
    frm->PntTab.Repaint();
    EXPECT_EQ(TextAn(Tab(), kSpalteAnzahl, ZeileY(7)), "0");
    EXPECT_EQ(TextAn(Tab(), kSpalteSimuliert, ZeileY(7)), "0,00%");
    TestSupport::BeimNaechstenDialog([](ui::Form&) {});
    ASSERT_TRUE(frm->Kennzahlen->Click());
    // The figures from the counts stay 0 for the same reason, while the expected value depends on
    // the probabilities alone.
    EXPECT_EQ(GlobalU::Mittelwert, 0.0f);
    EXPECT_EQ(GlobalU::EmpVarianz, 0.0f);
    EXPECT_FLOAT_EQ(GlobalU::Erwartungswert, 3.5f);
}

TEST_F(WuerfelFenster, JpegThroughTheMenu) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    Startwerte(1, 20);
    Simulieren();

    QString vorgeschlagen;
    // Stands in for the save dialog: it keeps the file name the program proposes and answers with
    // a path in the temporary folder.
    ui::SetSavePictureHook([&](const ui::SavePictureDialog& d) -> std::optional<QString> {
        vorgeschlagen = d.FileName;
        // The picture is saved as JPEG whatever ending is chosen, so bild.png becomes bild.jpg,
        // which is the file read below.
        return ordner.filePath("bild.png");
    });
    ASSERT_TRUE(frm->Datei.Click());
    EXPECT_EQ(vorgeschlagen, "Würfel");
    EXPECT_TRUE(ui::RecordedMessages().isEmpty()) << ui::RecordedMessages().join(' ').toStdString();
    const QImage bild(ordner.filePath("bild.jpg"));
    ASSERT_FALSE(bild.isNull());
    // No window manager's frame to read here: the picture wears the frame the program draws.
    EXPECT_EQ(bild.size(), frm->Window()->size().grownBy(ui::Caption::Margins()));

    // A folder that does not exist: the error box, and the window goes on working.
    ui::SetSavePictureHook([&](const ui::SavePictureDialog&) -> std::optional<QString> {
        return ordner.filePath("fehlt/bild.jpg");
    });
    ASSERT_TRUE(frm->Datei.Click());
    // The list was empty after the first save, so this one message belongs to the failed one.
    ASSERT_EQ(ui::RecordedMessages().size(), 1);
    EXPECT_FALSE(ui::RecordedMessages().first().isEmpty());
    EXPECT_FALSE(QFile::exists(ordner.filePath("fehlt/bild.jpg")));
    EXPECT_EQ(Menue(*frm).Speichern, true);
    // A complete run and a further save after the error show that it left no state behind that
    // blocks the window.
    Simulieren();
    EXPECT_EQ(GlobalU::AktVersuch, 20);
    // This time the name has no ending at all, and .jpg is added to it.
    ui::SetSavePictureHook(
        [&](const ui::SavePictureDialog&) -> std::optional<QString> { return ordner.filePath("zwei"); });
    ASSERT_TRUE(frm->Datei.Click());
    EXPECT_TRUE(QFile::exists(ordner.filePath("zwei.jpg")));
}
