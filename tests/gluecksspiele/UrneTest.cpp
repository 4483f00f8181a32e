/*
 * Checks the urn simulation on two levels: the calculation functions are called directly, and the
 * window is driven through its menu and its start-value dialog. The window tests share one dialog
 * and one window, so a test sets what it depends on instead of counting on fresh controls. The
 * usual path is start values, then a run, then a look at the results, both in the UrneU globals
 * and in what was drawn, found by position and colour. Where a fixed seed is used, the window has
 * to be reopened before the start values are given, because opening puts it back to its title
 * state.
 */
#include <QTimer>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

#include "common/GlobalU.h"
#include "gluecksspiele/UrneDlgU.h"
#include "gluecksspiele/UrneU.h"
#include "platform/Testing.h"
#include "platform/forms/Dialogs.h"
#include "platform/system/Application.h"
#include "support/Fenster.h"
#include "support/Galton.h"
#include "support/Zufall.h"

using namespace Zinkel1;

using namespace UrneU;

namespace {

// What the dialog is set to; the defaults are those of a fresh dialog.
struct TUrne {
    // Counted from 1, as are the outcomes; Fuellen turns it into the item index of the radio
    // group.
    int Ziehungen = 1;
    // Two or three. With 2 the blue balls stay out of the urn whatever Blau says.
    int Farben = 2;
    bool Mit = true;
    int Rot = 10;
    int Schwarz = 10;
    int Blau = 10;
    int Anzahl = 100;
};

using TestSupport::TextAn;
using TestSupport::TextBei;

// The three tests use ranges, not exact colours, so shaded balls still match. Red needs a red part
// above 150 and dark one below 110, so no pixel can count as both.
bool IstRotlich(ui::TColor c) { return ui::RedOf(c) > 150 && ui::GreenOf(c) < 110 && ui::BlueOf(c) < 110; }
bool IstDunkel(ui::TColor c) { return ui::RedOf(c) < 110 && ui::GreenOf(c) < 110 && ui::BlueOf(c) < 110; }
bool IstBlaulich(ui::TColor c) { return ui::BlueOf(c) > 150 && ui::RedOf(c) < 110; }

// Dialog and window live as long as the suite, and the unit globals outlive even that. Showing the
// window before a test and closing it afterwards is what separates one test from the next.
class UrneTest : public ::testing::Test {
  protected:
    // The program is chosen before the two forms are constructed, so their constructors already
    // run with it set.
    static void SetUpTestSuite() {
        GlobalU::Programm = GlobalU::TProgramm::Gluecksspiele;
        dlg_ = std::make_unique<TfrmUrneDlg>();
        frm_ = std::make_unique<TfrmUrne>();
    }
    // Released in the reverse order of creation: the window first, then the dialog.
    static void TearDownTestSuite() {
        frm_.reset();
        dlg_.reset();
    }
    // The unit pointers are set anew for each test, so they name this suite's forms whatever ran
    // before. The recorded messages are emptied so that a test can count its own.
    void SetUp() override {
        UrneDlgU::frmUrneDlg = dlg_.get();
        UrneU::frmUrne = frm_.get();
        ui::ClearMessages();
        frm().Show();
    }
    // Clearing the overrides keeps a seed fixed by Oeffnen from reaching the next test.
    void TearDown() override {
        frm().Close();
        ui::Application::ClearRandomOverrides();
    }

    TfrmUrne& frm() { return *frm_; }
    ui::Surface& Tab1() { return frm().PntTab1.Canvas(); }
    ui::Surface& Tab2() { return frm().PntTab2.Canvas(); }

    // Works through the controls, as a user would, so the dialog's own handlers take part. The
    // group indexes start at 0: three draws are item 2, two colours item 0, and drawing with
    // replacement is item 0, without it item 1.
    static void Fuellen(TfrmUrneDlg& d, const TUrne& u) {
        d.GrpZiehungen.ClickItem(u.Ziehungen - 1);
        d.GrpFarben.ClickItem(u.Farben - 2);
        d.GrpZuruecklegen.ClickItem(u.Mit ? 0 : 1);
        d.ScrRot.SetPosition(u.Rot);
        d.ScrSchwarz.SetPosition(u.Schwarz);
        d.ScrBlau.SetPosition(u.Blau);
        d.EdtAnzahl->SetText(QString::number(u.Anzahl));
        // The dialog is shared, so the factor is set on each fill too; otherwise a position left
        // by an earlier test would stay.
        d.ScrFaktor.SetPosition(0);
    }
    // The handler has to be registered before the click, because the click opens the dialog and
    // the handler is what fills and closes it. An ASSERT that fails in here leaves only this
    // helper; the calling test goes on.
    void Startwerte(const TUrne& u) {
        TestSupport::BeimNaechstenDialog([u](ui::Form& f) {
            auto& d = static_cast<TfrmUrneDlg&>(f);
            Fuellen(d, u);
            d.btnOk.Click();
        });
        ASSERT_TRUE(frm().Startwerte->Click());
    }
    // The journal is emptied first, so texts found afterwards come from the run and not from the
    // table drawn for the start values.
    void Simulation() {
        Tab1().ClearJournal();
        ASSERT_TRUE(frm().Simulation->Click());
    }
    // A fixed seed takes effect where the window seeds its generator: when it opens.
    void Oeffnen(std::uint32_t seed) {
        // Closing and showing again returns the window to its title state with the simulation
        // disabled, so Startwerte must follow this call, not precede it.
        frm().Close();
        ui::Application::FixRandomSeed(seed);
        frm().Show();
    }

    // Centre line of outcome row r (the sum row is AnzahlErgebnisse + 1), as the run writes it.
    static int Zeile(int r) { return 1 + Zeilenhoehe * r + Zeilenhoehe / 2; }

    // Chi-square of the simulated counts against the calculated probabilities.
    static double ChiQuadrat() {
        // Sums (observed − expected)² ÷ expected over the outcomes, which are stored from index 1.
        // The expected count comes from the planned number of trials, so the result is meaningful
        // only after a run that was not stopped early.
        double chi = 0;
        for (int i = 1; i <= AnzahlErgebnisse; ++i) {
            // The probabilities are held in percent: 10000 trials at 34.3 give 3430 expected hits.
            // An expected count of 0 must be skipped below, as it would be a divisor.
            const double e = GlobalU::AnzahlWH * ErgebnisProzent[static_cast<std::size_t>(i)] / 100.0;
            if (e == 0) continue; // impossible outcomes are checked on their own
            const double d = ErgebnisAnzahl[static_cast<std::size_t>(i)] - e;
            chi += d * d / e;
        }
        return chi;
    }

    static std::unique_ptr<TfrmUrneDlg> dlg_;
    static std::unique_ptr<TfrmUrne> frm_;
};

// Static members that are not inline need a definition outside the class. Both stay null until
// SetUpTestSuite fills them.
std::unique_ptr<TfrmUrneDlg> UrneTest::dlg_;
std::unique_ptr<TfrmUrne> UrneTest::frm_;

} // namespace

// A trial from a fixed random source: each draw takes ball zufall(n) + 1 of the n left, red first, then
// black, then blue.
TEST(UrneRechnung, TrialFromAGivenRandomSource) {
    // `zufall` holds the numbers handed to the draws, `bereiche` the n that each draw is expected
    // to ask for.
    struct Fall {
        int rot, schwarz, blau, farben, ziehungen;
        bool zurueck;
        std::vector<int> zufall, bereiche;
        QString wort;
    };
    // In the third case the urn is R S B B: number 3 takes ball 4, a blue one, which leaves R S B,
    // and number 2 then takes ball 3, blue again.
    for (const Fall& f : {
             // Without replacement the urn shrinks: 2 red, 1 black, then 1 red, 1 black, then 1 red.
             Fall{2, 1, 0, 2, 3, false, {0, 1, 0}, {3, 2, 1}, "RSR"},
             Fall{2, 1, 0, 2, 3, true, {2, 2, 0}, {3, 3, 3}, "SSR"},
             Fall{1, 1, 2, 3, 2, false, {3, 2}, {4, 3}, "BB"},
             // Two colours: the blue balls are not in the urn.
             Fall{1, 1, 5, 2, 1, true, {1}, {2}, "S"},
         }) {
        TestSupport::TFolge folge(f.zufall);
        EXPECT_EQ(Ziehung(f.rot, f.schwarz, f.blau, f.farben, f.ziehungen, f.zurueck, folge.Quelle()),
                  f.wort);
        // The requested ranges show the size of the urn at each draw, which the word alone does
        // not prove. In the last case a range of 2, not 7, shows that the five blue balls were
        // left out.
        EXPECT_EQ(folge.Bereiche, f.bereiche) << f.wort.toStdString();
    }
}

// The words run like numbers with the digits R, S, B, the last draw changing fastest. Their count
// is colours to the power of draws, so three colours and two draws give 3² = 9. The row order of
// the table and the indexes used in the window tests depend on this sequence.
TEST(UrneRechnung, ErgebnisseInTabellenfolge) {
    EXPECT_EQ(ErgebnisWorte(2, 1), QStringList({"R", "S"}));
    EXPECT_EQ(ErgebnisWorte(2, 2), QStringList({"RR", "RS", "SR", "SS"}));
    EXPECT_EQ(ErgebnisWorte(3, 2), QStringList({"RR", "RS", "RB", "SR", "SS", "SB", "BR", "BS", "BB"}));
    const QStringList drei = ErgebnisWorte(3, 3);
    // Stops here on a wrong size, since the next lines look at entries of the list.
    ASSERT_EQ(drei.size(), 27);
    EXPECT_EQ(drei.mid(0, 4), QStringList({"RRR", "RRS", "RRB", "RSR"}));
    EXPECT_EQ(drei.last(), "BBB");
    for (const auto& [f, z, n] :
         {std::tuple{2, 1, 2}, {2, 2, 4}, {2, 3, 8}, {3, 1, 3}, {3, 2, 9}, {3, 3, 27}})
        EXPECT_EQ(ErgebnisZahl(f, z), n) << f << " " << z;
}

// Each draw contributes the share of its colour among the balls left. RBB from 2 red, 3 black and
// 5 blue without replacement is 2/10 · 5/9 · 4/8, about 5.56%.
TEST(UrneRechnung, BerechneteWahrscheinlichkeiten) {
    struct TFall {
        const char* Wort;
        int Rot, Schwarz, Blau, Farben;
        bool Mit;
        float Prozent;
    };
    // RR with a single red ball comes to 0 because the second draw has no red left, while the urn
    // itself still holds balls.
    const TFall faelle[] = {
        {"R", 10, 10, 10, 2, true, 50.0f},
        {"R", 10, 10, 10, 2, false, 50.0f},
        {"RS", 10, 10, 10, 2, false, 10.0f / 20 * 10.0f / 19 * 100},
        {"RS", 10, 10, 10, 2, true, 25.0f},
        {"RR", 1, 10, 10, 2, false, 0.0f},
        {"RBB", 2, 3, 5, 3, false, 2.0f / 10 * 5.0f / 9 * 4.0f / 8 * 100},
        {"BBB", 10, 10, 10, 3, true, 100.0f / 27},
        // Blue balls do not count with two colours.
        {"R", 10, 10, 40, 2, true, 50.0f},
        // A third draw from an urn of two balls finds none: 0, not 0 ÷ 0.
        {"RSR", 1, 1, 1, 2, false, 0.0f},
    };
    for (const TFall& f : faelle) {
        const float p = ProzentBerechnet(f.Wort, f.Rot, f.Schwarz, f.Blau, f.Farben, f.Mit);
        // Asked separately so that a division of 0 by 0 shows up as such and not merely as a
        // missed tolerance.
        EXPECT_FALSE(std::isnan(p)) << f.Wort;
        EXPECT_NEAR(p, f.Prozent, 1e-4) << f.Wort << " " << f.Rot << " " << f.Mit;
    }
}

// For each k from 1 to draws − 1 there are three kinds of event times the number of colours. Two
// draws of two colours give 1 · 3 · 2 = 6 texts, three draws of three colours 2 · 3 · 3 = 18, so
// index 9 is the first text with k = 2.
TEST(UrneRechnung, ZusatzTexteUndCodes) {
    const QStringList zwei = ZusatzTexteBilden(2, 2);
    EXPECT_EQ(zwei,
              QStringList({"Genau  1 x  Rot", "Genau  1 x  Schwarz", "Mindestens  1 x  Rot",
                           "Mindestens  1 x  Schwarz", "Höchstens  1 x  Rot", "Höchstens  1 x  Schwarz"}));
    const QStringList drei = ZusatzTexteBilden(3, 3);
    ASSERT_EQ(drei.size(), 18);
    EXPECT_EQ(drei.at(9), "Genau  2 x  Rot");
    EXPECT_EQ(drei.last(), "Höchstens  2 x  Blau");
    // The code joins the first letter of the kind, the number and the first letter of the colour.
    // The texts here keep the double spaces that ZusatzTexteBilden produces.
    for (const auto& [text, code] : {std::pair{"Genau  1 x  Rot", "G1R"},
                                     {"Mindestens  2 x  Schwarz", "M2S"},
                                     {"Höchstens  1 x  Blau", "H1B"},
                                     {"Genau  2 x  Blau", "G2B"}})
        EXPECT_EQ(ZusatzCode(text), code) << text;
    EXPECT_EQ(BuchstabenZahl("RSR", 'R'), 2);
    EXPECT_EQ(BuchstabenZahl("RSR", 'B'), 0);
}

// The arguments are red, black, blue, colours, draws, replacement and trials. The first call
// passes 10 blue balls, but with two colours the sentence leaves them out.
TEST(UrneRechnung, Beschreibungen) {
    EXPECT_EQ(
        Beschreibung(10, 10, 10, 2, 2, true, 100),
        "In einer Urne befinden sich 10 rote und 10 schwarze Kugeln. Es werden zwei Ziehungen durchgeführt. "
        "Eine Simulation führt den Vorgang des Ziehen von zwei Kugeln mit Zurücklegen 100 mal durch.");
    EXPECT_EQ(
        Beschreibung(3, 4, 5, 3, 1, false, 10),
        "In einer Urne befinden sich 3 rote, 4 schwarze und 5 blaue Kugeln. Es wird eine Ziehungen "
        "durchgeführt. Eine Simulation führt den Vorgang des Ziehen von einer Kugel ohne Zurücklegen 10 mal "
        "durch.");
}

// Holds also when earlier tests have used the same window, because SetUp shows it anew and that
// brings back the title, the disabled items and the speed of 100.
TEST_F(UrneTest, OeffnenZeigtTitelOhneGruppen) {
    EXPECT_EQ(frm().LblOben.Caption(), "Urnensimulation");
    EXPECT_EQ(frm().LblOben.Font().Color, ui::clMaroon);
    EXPECT_FALSE(frm().Simulation->Enabled());
    EXPECT_FALSE(frm().Zusatzberechnung.Enabled());
    EXPECT_EQ(frm().Zusatzberechnung.Caption(), "&Zusatzberechnung");
    EXPECT_EQ(frm().Zwischenablasge.Caption(), "&Zwischenablage");
    EXPECT_FALSE(frm().GrpKugeln.Visible());
    EXPECT_FALSE(frm().GrpWH.Visible());
    EXPECT_EQ(GlobalU::Geschwindigkeit, 100);
}

// One draw of two colours: R and S at 50,00% with and without replacement, one ball picture per row.
TEST_F(UrneTest, EineZiehungZweiFarben) {
    // With a single draw nothing has been taken out before, so replacement cannot change the
    // result: 10 of 20 is one half either way.
    for (const bool mit : {true, false}) {
        // The second pass would otherwise be able to match texts left from the first.
        Tab1().ClearJournal();
        Startwerte({.Ziehungen = 1, .Farben = 2, .Mit = mit});
        ASSERT_EQ(AnzahlErgebnisse, 2);
        EXPECT_EQ(Ergebnisse[1], "R");
        EXPECT_EQ(Ergebnisse[2], "S");
        EXPECT_EQ(Zeilenhoehe, 21);
        for (int r = 1; r <= 2; ++r) {
            // The table is read by position and colour: x = 35 is the outcome, 105 the count in
            // black, 175 the simulated share in maroon, 245 the calculated one in navy. With rows
            // of 21 px the first outcome lies at y = 1 + 21 + 10 = 32.
            const auto p = TextBei(Tab1(), 245, Zeile(r), ui::clNavy);
            ASSERT_TRUE(p) << r;
            EXPECT_EQ(p->Text, "50,00%");
            EXPECT_EQ(p->FontSize, 10);
            EXPECT_TRUE(p->Bold);
        }
        EXPECT_EQ(TextAn(Tab1(), 35, Zeile(3), ui::clBlack), "Summe");
        EXPECT_EQ(TextAn(Tab1(), 245, Zeile(3), ui::clNavy), "100,00%");
        EXPECT_EQ(TextAn(Tab1(), 175, 1 + 10, ui::clBlack), "Simuliert");
        // A 16 × 16 ball centred at x = 35 in each outcome row: red, then black.
        EXPECT_TRUE(IstRotlich(Tab1().Pixel(35, Zeile(1)))) << std::hex << Tab1().Pixel(35, Zeile(1));
        EXPECT_TRUE(IstDunkel(Tab1().Pixel(35, Zeile(2)))) << std::hex << Tab1().Pixel(35, Zeile(2));
        // The ball reaches about 8 px to either side of x = 35, so x = 20 must still show the
        // background of the table.
        EXPECT_EQ(Tab1().Pixel(20, Zeile(1)), ui::clWhite);
        EXPECT_EQ(frm().LblZuruecklegen.Caption(), mit ? "Ja" : "Nein");
    }
}

TEST_F(UrneTest, BeschreibungUndGruppenNachDenStartwerten) {
    Startwerte({.Ziehungen = 2, .Farben = 2, .Mit = true, .Rot = 10, .Schwarz = 10, .Anzahl = 100});
    EXPECT_EQ(
        frm().LblOben.Caption(),
        "In einer Urne befinden sich 10 rote und 10 schwarze Kugeln. Es werden zwei Ziehungen durchgeführt. "
        "Eine Simulation führt den Vorgang des Ziehen von zwei Kugeln mit Zurücklegen 100 mal durch.");
    EXPECT_EQ(frm().LblOben.Font().Color, ui::clNavy);
    EXPECT_TRUE(frm().Simulation->Enabled());
    EXPECT_FALSE(frm().Zusatzberechnung.Enabled());
    EXPECT_TRUE(frm().GrpKugeln.Visible());
    EXPECT_EQ(frm().lblA.Caption(), "Rot: 10");
    EXPECT_EQ(frm().lblB.Caption(), "Schwarz: 10");
    EXPECT_FALSE(frm().lblC.Visible());
    EXPECT_EQ(frm().LblZiehung.Caption(), "2");
    EXPECT_EQ(frm().LblZuruecklegen.Caption(), "Ja");
    EXPECT_EQ(frm().LblWH.Caption(), "100");

    // Cancelling the dialog does not keep the earlier start values in force: the window falls back
    // to its title state, although it was ready for a run a moment ago.
    TestSupport::BeimNaechstenDialog([](ui::Form& f) { static_cast<TfrmUrneDlg&>(f).btnAbbruch.Click(); });
    frm().Startwerte->Click();
    EXPECT_EQ(frm().LblOben.Caption(), "Urnensimulation");
    EXPECT_EQ(frm().LblOben.Font().Color, ui::clMaroon);
    EXPECT_FALSE(frm().Simulation->Enabled());
    EXPECT_FALSE(frm().Zusatzberechnung.Enabled());
    EXPECT_FALSE(frm().Drucken.Enabled());
    EXPECT_FALSE(frm().GrpKugeln.Visible());
    // This point lay in the header row of the table; the box colour there shows that the table has
    // been wiped.
    EXPECT_EQ(Tab1().Pixel(100, 15), frm().PntTab1.BoxColor());
}

// Three colours, three draws: 27 rows of 15 px in 8 points with 10 × 10 balls; the table is 435 px high.
TEST_F(UrneTest, SiebenundzwanzigZeilen) {
    Startwerte({.Ziehungen = 3, .Farben = 3, .Mit = true});
    ASSERT_EQ(AnzahlErgebnisse, 27);
    EXPECT_EQ(Zeilenhoehe, 15);
    EXPECT_EQ(Schriftgroesse, 8);
    EXPECT_TRUE(frm().lblC.Visible());
    EXPECT_EQ(frm().lblC.Caption(), "Blau: 10");
    // One outcome of 27 equally likely ones: 100 ÷ 27 = 3.70.
    EXPECT_EQ(TextAn(Tab1(), 245, Zeile(1), ui::clNavy), "3,70%");
    EXPECT_EQ(TextBei(Tab1(), 245, Zeile(27), ui::clNavy)->FontSize, 8);
    EXPECT_EQ(TextAn(Tab1(), 35, Zeile(28), ui::clBlack), "Summe");
    // Grid from y = 0 to the line at 15 × 29 = 435, inside the 441 px box.
    EXPECT_EQ(Tab1().Pixel(100, 435), ui::clBlack);
    EXPECT_EQ(Tab1().Pixel(100, 434), ui::clWhite);
    EXPECT_EQ(Tab1().Pixel(100, 437), frm().PntTab1.BoxColor());
    // Row 3 is RRB, row 14 SSS: balls centred at x = 22, 34 and 46.
    const int c3 = 1 + 15 * 3 + 7;
    EXPECT_TRUE(IstRotlich(Tab1().Pixel(22, c3)));
    EXPECT_TRUE(IstRotlich(Tab1().Pixel(34, c3)));
    EXPECT_TRUE(IstBlaulich(Tab1().Pixel(46, c3)));
    // SSS is row 14 because its digits 1, 1, 1 in base 3 make 9 + 3 + 1 = 13, and the rows count
    // from 1.
    EXPECT_TRUE(IstDunkel(Tab1().Pixel(34, 1 + 15 * 14 + 7)));
    // Small balls: 10 px wide, nothing beyond.
    EXPECT_EQ(Tab1().Pixel(22 - 7, c3), ui::clWhite);
}

// With one red ball RR is impossible and has to stay at 0 hits, while RS has a probability of 1/11
// · 10/10, about 182 of the 2000 trials.
TEST_F(UrneTest, OhneZuruecklegenEinRoterBall) {
    Oeffnen(4711);
    Startwerte({.Ziehungen = 2, .Farben = 2, .Mit = false, .Rot = 1, .Schwarz = 10, .Anzahl = 2000});
    EXPECT_EQ(TextAn(Tab1(), 245, Zeile(1), ui::clNavy), "0,00%");
    Simulation();
    EXPECT_EQ(ErgebnisAnzahl[1], 0);
    EXPECT_GT(ErgebnisAnzahl[2], 0); // RS does occur
    // Two draws of two colours give four outcomes, so their counts make up all trials and the sum
    // stands in row 5.
    EXPECT_EQ(ErgebnisAnzahl[1] + ErgebnisAnzahl[2] + ErgebnisAnzahl[3] + ErgebnisAnzahl[4], 2000);
    EXPECT_EQ(TextAn(Tab1(), 105, Zeile(1), ui::clBlack), "0");
    EXPECT_EQ(TextAn(Tab1(), 105, Zeile(5), ui::clBlack), "2000");
    EXPECT_EQ(TextAn(Tab1(), 175, Zeile(5), ui::clMaroon), "100,00%");
}

// RS is 10/20 · 10/19 = 26.32%, RR only 10/20 · 9/19 = 23.68%, because the first red ball is
// missing at the second draw.
TEST_F(UrneTest, RotSchwarzOhneZuruecklegen) {
    Startwerte({.Ziehungen = 2, .Farben = 2, .Mit = false});
    EXPECT_EQ(Ergebnisse[2], "RS");
    EXPECT_EQ(TextAn(Tab1(), 245, Zeile(2), ui::clNavy), "26,32%");
    EXPECT_EQ(TextAn(Tab1(), 245, Zeile(1), ui::clNavy), "23,68%");
}

// The additional calculation is offered after a run of more than one draw. Using it disables it,
// and the next run enables it again.
TEST_F(UrneTest, ZusatzberechnungNurNachMehrerenZiehungenUndNurEinmal) {
    Startwerte({.Ziehungen = 1, .Anzahl = 20});
    Simulation();
    EXPECT_TRUE(frm().Drucken.Enabled());
    EXPECT_TRUE(frm().Zusatzberechnung.Visible());
    EXPECT_FALSE(frm().Zusatzberechnung.Enabled());
    // Click on a disabled item returns false, so this also shows that the item cannot be triggered
    // past its state.
    EXPECT_FALSE(frm().Zusatzberechnung.Click());

    Startwerte({.Ziehungen = 2, .Anzahl = 20});
    // New start values alone are not enough: there are no counts yet from which events could be
    // added up.
    EXPECT_FALSE(frm().Zusatzberechnung.Enabled());
    Simulation();
    EXPECT_TRUE(frm().Zusatzberechnung.Enabled());
    ASSERT_TRUE(frm().Zusatzberechnung.Click());
    EXPECT_EQ(AnzahlZusatz, 6);
    EXPECT_TRUE(ZusatzAktiv);
    EXPECT_FALSE(frm().Zusatzberechnung.Enabled());
    // A point inside the additional table: white while the table is drawn, the colour of the box
    // once it has been taken away.
    EXPECT_EQ(Tab2().Pixel(190, 17), ui::clWhite);
    // A new run takes the old additional table away and offers the calculation again.
    Simulation();
    EXPECT_FALSE(ZusatzAktiv);
    EXPECT_EQ(Tab2().Pixel(190, 17), frm().PntTab2.BoxColor());
    EXPECT_TRUE(frm().Zusatzberechnung.Enabled());
}

// Three draws of three colours with replacement: at least twice red is 7/27, at most once blue 20/27.
TEST_F(UrneTest, EreignissummenDreiZiehungenDreiFarben) {
    Oeffnen(99);
    Startwerte({.Ziehungen = 3, .Farben = 3, .Mit = true, .Anzahl = 500});
    Simulation();
    Tab2().ClearJournal();
    ASSERT_TRUE(frm().Zusatzberechnung.Click());
    ASSERT_EQ(AnzahlZusatz, 18);
    // Texts in their order and colours.
    EXPECT_EQ(TextAn(Tab2(), 305, 10, ui::clBlack), "Simuliert");
    const auto erster = Tab2().FindText("Genau  1 x  Rot");
    ASSERT_TRUE(erster);
    EXPECT_EQ(erster->X, 10);
    EXPECT_EQ(erster->Y, 21 + 3);
    // The lowest byte of a colour holds red and the third byte blue, so 0x0000FF is red and
    // 0xFF0000 further down is blue.
    EXPECT_EQ(erster->Color, 0x0000FFu);
    EXPECT_EQ(Tab2().FindText("Genau  1 x  Schwarz")->Color, ui::clBlack);
    EXPECT_EQ(Tab2().FindText("Höchstens  2 x  Blau")->Color, 0xFF0000u);

    // An event is described by the allowed number of red and blue balls in a word; 0 to 3 leaves a
    // colour unrestricted.
    struct TEreignis {
        const char* Text;
        int MinRot, MaxRot, MinBlau, MaxBlau;
        const char* Berechnet;
    };
    // At least two red: 3 · 2 + 1 = 7 of 27 words. At most one blue: 8 without blue plus 3 · 4
    // with one, 20 of 27. Exactly one red: 3 · 4 = 12 of 27.
    const TEreignis ereignisse[] = {
        {"Mindestens  2 x  Rot", 2, 3, 0, 3, "25,93%"},
        {"Höchstens  1 x  Blau", 0, 3, 0, 1, "74,07%"},
        {"Genau  1 x  Rot", 1, 1, 0, 3, "44,44%"},
    };
    for (const TEreignis& e : ereignisse) {
        const auto t = Tab2().FindText(e.Text);
        ASSERT_TRUE(t) << e.Text;
        // Undoes the placing of the text at y = 21 · row + 3, which gives the row whose figures
        // are to be compared.
        const int p = (t->Y - 3) / 21;
        int anzahl = 0;
        // Counts the event again from the outcome words and their hits, independently of the codes
        // the window uses.
        for (int i = 1; i <= AnzahlErgebnisse; ++i) {
            const QString& w = Ergebnisse[static_cast<std::size_t>(i)];
            const int r = static_cast<int>(w.count('R'));
            const int b = static_cast<int>(w.count('B'));
            if (r >= e.MinRot && r <= e.MaxRot && b >= e.MinBlau && b <= e.MaxBlau)
                anzahl += ErgebnisAnzahl[static_cast<std::size_t>(i)];
        }
        EXPECT_EQ(TextAn(Tab2(), 235, 21 * p + 10, ui::clBlack), QString::number(anzahl)) << e.Text;
        // With 500 trials the percentage is the count ÷ 5, so 130 hits read 26,00%. The point is
        // replaced because the table shows a decimal comma.
        EXPECT_EQ(TextAn(Tab2(), 305, 21 * p + 10, ui::clMaroon),
                  QString::number(anzahl / 5.0, 'f', 2).replace('.', ',') + "%")
            << e.Text;
        EXPECT_EQ(TextAn(Tab2(), 375, 21 * p + 10, ui::clNavy), e.Berechnet) << e.Text;
    }
    // k = 1 first (exactly, at least, at most; red, black, blue), then k = 2.
    EXPECT_EQ((Tab2().FindText("Genau  1 x  Rot")->Y - 3) / 21, 1);
    // The row is 9 · (k − 1) + 3 · kind + colour + 1, with kind and colour counted from 0: here 9
    // + 3 + 0 + 1 = 13.
    EXPECT_EQ((Tab2().FindText("Mindestens  2 x  Rot")->Y - 3) / 21, 13);
    EXPECT_EQ((Tab2().FindText("Höchstens  1 x  Blau")->Y - 3) / 21, 9);
    // The additional table is drawn again on a repaint.
    Tab2().ClearJournal();
    frm().PntTab2.Repaint();
    EXPECT_TRUE(Tab2().FindText("Höchstens  2 x  Blau"));
}

TEST_F(UrneTest, SimulierteHaeufigkeitenFolgenDenWahrscheinlichkeiten) {
    struct TFall {
        TUrne Urne;
        double Schranke; // chi-square at p = 0.001 for (possible outcomes − 1) degrees of freedom
    };
    // The bounds depend on the possible outcomes: 8 words give 7 degrees of freedom, 27 give 26.
    // In the last urn RR cannot occur with one red ball, so 9 − 1 = 8 outcomes remain and the
    // bound is that of the first. Changing an urn means looking up its bound again.
    const TFall faelle[] = {
        {{.Ziehungen = 3, .Farben = 2, .Mit = true, .Rot = 7, .Schwarz = 3, .Anzahl = 10000}, 24.32},
        {{.Ziehungen = 3, .Farben = 3, .Mit = false, .Rot = 10, .Schwarz = 5, .Blau = 3, .Anzahl = 10000},
         54.05},
        {{.Ziehungen = 2, .Farben = 3, .Mit = false, .Rot = 1, .Schwarz = 2, .Blau = 3, .Anzahl = 5000},
         24.32},
    };
    std::uint32_t seed = 20240;
    for (const TFall& f : faelle) {
        // Each urn gets a seed of its own, starting with 20241, so the result is repeatable and
        // does not depend on the cases before it.
        Oeffnen(++seed);
        Startwerte(f.Urne);
        Simulation();
        int summe = 0;
        for (int i = 1; i <= AnzahlErgebnisse; ++i) {
            summe += ErgebnisAnzahl[static_cast<std::size_t>(i)];
            // Impossible outcomes never occur.
            if (ErgebnisProzent[static_cast<std::size_t>(i)] == 0.0f) {
                EXPECT_EQ(ErgebnisAnzahl[static_cast<std::size_t>(i)], 0)
                    << Ergebnisse[static_cast<std::size_t>(i)].toStdString();
            }
        }
        EXPECT_EQ(summe, f.Urne.Anzahl);
        const double chi = ChiQuadrat();
        EXPECT_LT(chi, f.Schranke) << f.Urne.Ziehungen << " Ziehungen, " << f.Urne.Farben << " Farben";
    }
}

// ESC ends the run after the trial in which it is seen: rows stay relative to the planned 100 trials.
TEST_F(UrneTest, EscBeendetDenLauf) {
    Startwerte({.Ziehungen = 1, .Anzahl = 100});
    // The call to run the simulation does not return before the run ends, so the key press is
    // queued beforehand and arrives when the run handles events.
    QTimer::singleShot(0, [] { TestSupport::DrueckeEsc(); });
    Simulation();
    EXPECT_EQ(GlobalU::AktVersuch, 2);
    EXPECT_EQ(ErgebnisAnzahl[1] + ErgebnisAnzahl[2], 2);
    EXPECT_EQ(TextAn(Tab1(), 105, Zeile(3), ui::clBlack), "2");
    EXPECT_EQ(TextAn(Tab1(), 175, Zeile(3), ui::clMaroon), "2,00%");
    // After two trials at least one of the rows has a hit. One hit of the planned 100 reads 1,00%,
    // two read 2,00%, so the count itself gives the expected text.
    const int r = ErgebnisAnzahl[1] > 0 ? 1 : 2;
    EXPECT_EQ(TextAn(Tab1(), 175, Zeile(r), ui::clMaroon),
              QString::number(ErgebnisAnzahl[static_cast<std::size_t>(r)]) + ",00%");
    EXPECT_TRUE(frm().Startwerte->Visible());
    EXPECT_FALSE(frm().Stoppen->Visible());
}

// Three draws without replacement need three balls: the dialog says so and stays open.
TEST_F(UrneTest, DialogVerweigertDreiZiehungenAusZweiKugeln) {
    bool offen = false;
    QStringList meldungen;
    // The references to the local variables hold because the handler runs within the click on
    // Startwerte below, while this test is still on the stack.
    TestSupport::BeimNaechstenDialog([&](ui::Form& f) {
        auto& d = static_cast<TfrmUrneDlg&>(f);
        Fuellen(d, {.Ziehungen = 3, .Farben = 2, .Mit = false, .Rot = 1, .Schwarz = 1});
        d.btnOk.Click();
        // State and messages are captured between the two clicks on OK, since the second one
        // closes the dialog.
        offen = d.Showing();
        meldungen = ui::RecordedMessages();
        // With replacement the same urn is fine.
        d.GrpZuruecklegen.ClickItem(0);
        d.btnOk.Click();
    });
    ASSERT_TRUE(frm().Startwerte->Click());
    EXPECT_TRUE(offen);
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen.first(), "Ohne Zurücklegen können aus einer Urne mit 2 Kugeln keine 3 Kugeln gezogen "
                                 "werden. Bitte mehr Kugeln in die Urne legen oder mit Zurücklegen ziehen.");
    EXPECT_TRUE(frm().Simulation->Enabled());
    // Shows that the values of the second, accepted attempt reached the window, not those that
    // were refused.
    EXPECT_EQ(frm().LblZuruecklegen.Caption(), "Ja");
    EXPECT_TRUE(UrneDlgU::ZiehungFehler(1, 1, 1, 3, 3, false).isEmpty());   // three colours: three balls
    EXPECT_FALSE(UrneDlgU::ZiehungFehler(1, 1, 50, 2, 3, false).isEmpty()); // blue does not count
}

// Closed by its caption-bar button the dialog checks nothing, so three draws without replacement
// from two balls reach the window. No trial finds a third ball and none is counted: the sum row adds up
// the rows, 0 of them and 0,00%, and the calculated column sums its 0,00% rows to 0,00% as well.
TEST_F(UrneTest, LaufOhneGezaehltenVersuchZeigtSummenWieDieZeilen) {
    TestSupport::BeimNaechstenDialog([](ui::Form& f) {
        auto& d = static_cast<TfrmUrneDlg&>(f);
        Fuellen(d, {.Ziehungen = 3, .Farben = 2, .Mit = false, .Rot = 1, .Schwarz = 1, .Anzahl = 100});
        d.Window()->close();
    });
    ASSERT_TRUE(frm().Startwerte->Click());
    ASSERT_TRUE(frm().Simulation->Enabled());
    ASSERT_EQ(AnzahlErgebnisse, 8);
    const int summe = AnzahlErgebnisse + 1;
    // The third draw finds an empty urn and contributes a factor of 0, so all eight words come to
    // 0%.
    EXPECT_EQ(TextAn(Tab1(), 245, Zeile(summe), ui::clNavy), "0,00%");
    Simulation();
    // The run still goes through every planned trial; just the hits are missing.
    EXPECT_EQ(GlobalU::AktVersuch, GlobalU::AnzahlWH);
    for (int r = 1; r <= AnzahlErgebnisse; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(TextAn(Tab1(), 105, Zeile(r), ui::clBlack), "0");
        EXPECT_EQ(TextAn(Tab1(), 175, Zeile(r), ui::clMaroon), "0,00%");
    }
    EXPECT_EQ(TextAn(Tab1(), 105, Zeile(summe), ui::clBlack), "0");
    EXPECT_EQ(TextAn(Tab1(), 175, Zeile(summe), ui::clMaroon), "0,00%");
    // A repaint draws the same sums again (its counts one pixel higher, from the top edge 0).
    Tab1().ClearJournal();
    frm().PntTab1.Repaint();
    EXPECT_EQ(TextAn(Tab1(), 105, Zeile(summe) - 1, ui::clBlack), "0");
    EXPECT_EQ(TextAn(Tab1(), 175, Zeile(summe) - 1, ui::clMaroon), "0,00%");
    EXPECT_EQ(TextAn(Tab1(), 245, Zeile(summe), ui::clNavy), "0,00%");
}

// The calculated sum row adds up its rows; for every urn that can give its draws that is 100,00%,
// also where the single rows are rounded (thirds, sevenths, 27 rows without replacement).
TEST_F(UrneTest, BerechneteSummeIstHundertProzentWoDieUrneReicht) {
    // From 2 red and 1 black without replacement only RRS, RSR and SRR are possible, a third each.
    // Adding the displayed 33,33% three times would give 99,99%, so the sum has to be formed from
    // the unrounded values.
    const TUrne urnen[] = {
        {.Ziehungen = 1, .Farben = 3, .Mit = true, .Rot = 1, .Schwarz = 1, .Blau = 1},
        {.Ziehungen = 2, .Farben = 2, .Mit = false, .Rot = 1, .Schwarz = 1},
        {.Ziehungen = 3, .Farben = 2, .Mit = true, .Rot = 7, .Schwarz = 3},
        {.Ziehungen = 3, .Farben = 2, .Mit = false, .Rot = 2, .Schwarz = 1},
        {.Ziehungen = 3, .Farben = 3, .Mit = false, .Rot = 1, .Schwarz = 1, .Blau = 1},
        {.Ziehungen = 3, .Farben = 3, .Mit = false, .Rot = 50, .Schwarz = 13, .Blau = 7},
        {.Ziehungen = 3, .Farben = 3, .Mit = true, .Rot = 49, .Schwarz = 1, .Blau = 3},
    };
    for (const TUrne& u : urnen) {
        SCOPED_TRACE(QStringLiteral("%1 Ziehungen, %2 Farben, %3, %4/%5/%6")
                         .arg(u.Ziehungen)
                         .arg(u.Farben)
                         .arg(u.Mit ? "mit" : "ohne")
                         .arg(u.Rot)
                         .arg(u.Schwarz)
                         .arg(u.Blau)
                         .toStdString());
        // Without this the sum of the urn before could satisfy the check.
        Tab1().ClearJournal();
        Startwerte(u);
        EXPECT_EQ(TextAn(Tab1(), 245, Zeile(AnzahlErgebnisse + 1), ui::clNavy), "100,00%");
    }
}

TEST_F(UrneTest, DialogBilderUndBlau) {
    TestSupport::BeimNaechstenDialog([](ui::Form& f) {
        auto& d = static_cast<TfrmUrneDlg&>(f);
        // One digit per picture from K1 to K4, so a single comparison also proves that the other
        // three are hidden.
        const auto sichtbar = [&] {
            QString s;
            for (ui::Image* k : {&d.K1, &d.K2, &d.K3, &d.K4}) s += k->Visible() ? '1' : '0';
            return s;
        };
        d.GrpFarben.ClickItem(0);
        d.GrpZiehungen.ClickItem(0);
        EXPECT_EQ(sichtbar(), "1000");
        EXPECT_FALSE(d.ScrBlau.Visible());
        d.GrpZiehungen.ClickItem(1);
        EXPECT_EQ(sichtbar(), "0100");
        d.GrpZiehungen.ClickItem(2);
        // The pictures do not follow the number of draws alone: three draws show K4 with two
        // colours and K3 with three.
        EXPECT_EQ(sichtbar(), "0001");
        d.GrpFarben.ClickItem(1);
        EXPECT_EQ(sichtbar(), "0010");
        EXPECT_TRUE(d.ScrBlau.Visible());
        EXPECT_TRUE(d.LblBAnz.Visible());
        d.ScrBlau.SetPosition(37);
        EXPECT_EQ(d.LblBAnz.Caption(), "37");
        // Moving the scroll bar writes to the label and to the unit variable at once, without
        // waiting for OK.
        EXPECT_EQ(UrneDlgU::AnzahlBlau, 37);
        EXPECT_FALSE(d.K3.Picture().isNull());
        d.btnAbbruch.Click();
    });
    frm().Startwerte->Click();
    // Cancelling leaves the unit variables as the clicks set them: three colours and three draws
    // remain.
    EXPECT_EQ(UrneDlgU::AnzahlFarben, 3);
    EXPECT_EQ(UrneDlgU::AnzahlZiehungen, 3);
}
