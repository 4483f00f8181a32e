#include <QAccessible>
#include <QRegularExpression>
#include <QWidget>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <set>

#include "common/GlobalU.h"
#include "common/KennzahlenDlgU.h"
#include "gluecksspiele/RouletteDlgU.h"
#include "gluecksspiele/RouletteU.h"
#include "platform/Testing.h"
#include "platform/accessibility/Accessible.h"
#include "platform/forms/Dialogs.h"
#include "platform/system/Application.h"
#include "support/Galton.h"
#include "support/Lauf.h"
#include "support/Zufall.h"

using namespace Zinkel1;

using namespace RouletteU;

namespace {

// The window lives for the test suite and is open during each test, like a board window.
class RouletteTest
    : public TestSupport::TGaltonbrettTest<TfrmRouletteDlg, TfrmRoulette, RouletteDlgU::frmRouletteDlg,
                                           RouletteU::frmRoulette, GlobalU::TProgramm::Gluecksspiele> {
  protected:
    // The table is painted straight onto the form, so its coordinates are those of the window.
    ui::Surface& Tisch() { return frm().Canvas(); }

    void Startwerte(int anzahl) {
        TestSupport::StartwerteDialog<TfrmRouletteDlg>(frm(), [anzahl](TfrmRouletteDlg& d) {
            d.EdtAnzahl->SetText(QString::number(anzahl));
            // The speed is set to 0 along with the count, so no run depends on a speed left in the
            // shared dialog.
            d.ScrFaktor.SetPosition(0);
            d.btnOk.Click();
        });
    }
    // Expects start values to have been confirmed, because the assertion demands that the click
    // takes effect.
    void Simulation() {
        Tisch().ClearJournal();
        ASSERT_TRUE(frm().Simulation->Click());
    }

    std::optional<ui::TextRecord> TextBei(int x, int y, ui::TColor farbe) {
        return TestSupport::TextBei(Tisch(), x, y, farbe);
    }
    QString TextAn(int x, int y, ui::TColor farbe) { return TestSupport::TextAn(Tisch(), x, y, farbe); }
};

// The twelve counters by name, with the places their counts are written.
struct TZaehler {
    const char* Name;
    // A pointer to the global counter, so each check reads the value after the latest run and not
    // the one at the time the list was built.
    const int* Wert;
    // The three dozens are written at two places each, the other counters at one.
    std::vector<std::pair<int, int>> Orte;
};
// Built once at the first call. The pointers stay valid because the counters are globals.
const std::vector<TZaehler>& AlleZaehler() {
    static const std::vector<TZaehler> z{
        {"Manque", &AnzahlManque, {{150, 110}}},
        {"Impair", &AnzahlImpair, {{310, 110}}},
        {"Rouge", &AnzahlRouge, {{470, 110}}},
        {"Passe", &AnzahlPasse, {{150, 330}}},
        {"Pair", &AnzahlPair, {{310, 330}}},
        {"Noir", &AnzahlNoir, {{470, 330}}},
        {"Dutzend1", &AnzahlDutzend1, {{680, 140}, {680, 300}}},
        {"Dutzend2", &AnzahlDutzend2, {{680, 160}, {680, 280}}},
        {"Dutzend3", &AnzahlDutzend3, {{680, 180}, {680, 260}}},
        {"Kolonne3", &AnzahlKolonne3, {{680, 200}}},
        {"Kolonne2", &AnzahlKolonne2, {{680, 220}}},
        {"Kolonne1", &AnzahlKolonne1, {{680, 240}}},
    };
    return z;
}

} // namespace

// Ten spins of one number: exactly its counters reach 10, and the window writes them where they belong.
// A spin from a fixed random source: one draw of 37, the number itself.
TEST(RouletteRechnung, SpinFromAGivenRandomSource) {
    // Covers the smallest and the largest pocket and one between. The range of 37 is needed for
    // the zero to be included.
    for (const int z : {0, 17, 36}) {
        TestSupport::TFolge folge({z});
        EXPECT_EQ(Drehung(folge.Quelle()), z);
        EXPECT_EQ(folge.Bereiche, std::vector<int>{37});
    }
}

TEST_F(RouletteTest, ZaehlerEinerZahl) {
    struct TFall {
        int Zahl;
        std::set<std::string> Zaehler;
    };
    // 36 lies in the upper half and the third dozen, and as a multiple of 3 in the third column.
    // 19 and 10 leave the remainder 1 and belong to the first column. The zero belongs to no
    // chance at all.
    const TFall faelle[] = {
        {0, {}},
        {36, {"Passe", "Rouge", "Pair", "Dutzend3", "Kolonne3"}},
        {19, {"Passe", "Rouge", "Impair", "Dutzend2", "Kolonne1"}},
        {10, {"Manque", "Noir", "Pair", "Dutzend1", "Kolonne1"}},
    };
    // Start values are confirmed once for all cases. Each run must therefore clear the counters
    // itself, or the second case would show 20 instead of 10.
    Startwerte(10);
    for (const TFall& f : faelle) {
        ui::Application::SetRandomSequence({f.Zahl});
        Simulation();
        EXPECT_EQ(Werte[static_cast<std::size_t>(f.Zahl)].Anzahl, 10) << f.Zahl;
        const TWerte& w = Werte[static_cast<std::size_t>(f.Zahl)];
        EXPECT_EQ(TextAn(w.X + 20, w.Y + 20, Zaehlfarbe), "10") << f.Zahl;
        EXPECT_EQ(TextAn(w.X + 20, w.Y + 40, RouletteRot), "100,00%") << f.Zahl;
        for (const TZaehler& z : AlleZaehler()) {
            const bool erhoeht = f.Zaehler.count(z.Name) > 0;
            // Counters that must stay at 0 are checked too, so a number that raises one too many
            // is noticed.
            EXPECT_EQ(*z.Wert, erhoeht ? 10 : 0) << f.Zahl << " " << z.Name;
            for (const auto& [x, y] : z.Orte) {
                EXPECT_EQ(TextAn(x, y, Zaehlfarbe), erhoeht ? "10" : "0") << f.Zahl << " " << z.Name;
                // The percentage stands 40 pixels to the right of its count, here with one
                // decimal; the numbers have two.
                EXPECT_EQ(TextAn(x + 40, y, RouletteRot), erhoeht ? "100,0%" : "0,0%")
                    << f.Zahl << " " << z.Name;
            }
        }
        EXPECT_EQ(frm().pnlDrehung.Caption(), "10");
    }
}

TEST_F(RouletteTest, SummenUndProzenteNachEinemLauf) {
    // The shared window is closed and opened again around the new seed, so the series starts from
    // a freshly opened window.
    frm().Close();
    ui::Application::FixRandomSeed(1234);
    frm().Show();
    Startwerte(2000);
    Simulation();
    int summe = 0;
    for (const TWerte& w : Werte) summe += w.Anzahl;
    EXPECT_EQ(summe, 2000);
    const int ohneNull = 2000 - Werte[0].Anzahl;
    // The zero has to occur, or the sums below would not show that it is left out of the chances.
    // About 2000 / 37 = 54 hits are to be expected.
    EXPECT_GT(Werte[0].Anzahl, 0);
    // Each number but zero raises one counter in each of the three pairs, hence the factor 3. It
    // belongs to exactly one dozen and one column.
    EXPECT_EQ(AnzahlManque + AnzahlPasse + AnzahlImpair + AnzahlPair + AnzahlRouge + AnzahlNoir,
              3 * ohneNull);
    EXPECT_EQ(AnzahlDutzend1 + AnzahlDutzend2 + AnzahlDutzend3, ohneNull);
    EXPECT_EQ(AnzahlKolonne1 + AnzahlKolonne2 + AnzahlKolonne3, ohneNull);

    // After the run: numbers with two decimals, chances with one, each in its place.
    const QRegularExpression zwei(QStringLiteral("^\\d+,\\d\\d%$"));
    const QRegularExpression eine(QStringLiteral("^\\d+,\\d%$"));
    for (int n = 0; n < Felder; ++n) {
        const TWerte& w = Werte[static_cast<std::size_t>(n)];
        EXPECT_EQ(TextAn(w.X + 20, w.Y + 20, Zaehlfarbe), QString::number(w.Anzahl)) << n;
        const QString p = TextAn(w.X + 20, w.Y + 40, RouletteRot);
        EXPECT_TRUE(zwei.match(p).hasMatch()) << n << " " << p.toStdString();
        // Anzahl * 100 / 2000 is the same as Anzahl / 20: 54 hits give 2,70%. The point is
        // replaced because the window writes a decimal comma.
        EXPECT_EQ(p, QString::number(w.Anzahl / 20.0, 'f', 2).replace('.', ',') + "%") << n;
    }
    for (const TZaehler& z : AlleZaehler())
        for (const auto& [x, y] : z.Orte) {
            EXPECT_EQ(TextAn(x, y, Zaehlfarbe), QString::number(*z.Wert)) << z.Name;
            EXPECT_TRUE(eine.match(TextAn(x + 40, y, RouletteRot)).hasMatch()) << z.Name;
        }
    const auto manque = TextBei(190, 110, RouletteRot);
    ASSERT_TRUE(manque);
    EXPECT_EQ(manque->FontSize, 8);
    EXPECT_TRUE(manque->Bold);
    EXPECT_TRUE(frm().Kennzahlen->Enabled());
    EXPECT_TRUE(frm().Drucken.Enabled());

    // A repaint draws the same results again.
    Tisch().ClearJournal();
    // The journal has just been emptied, so the texts found next can only come from this repaint.
    frm().Repaint();
    const TWerte& w7 = Werte[7];
    EXPECT_EQ(TextAn(w7.X + 20, w7.Y + 20, Zaehlfarbe), QString::number(w7.Anzahl));
    EXPECT_EQ(TextAn(150, 110, Zaehlfarbe), QString::number(AnzahlManque));
}

// A spin writes only the counters' texts that changed; the picture after every spin is the one that
// writing all twelve gives, also across counts that grow a digit and after the table was drawn anew.
TEST_F(RouletteTest, EineDrehungSchreibtNurWasSichAendertUndDasBildBleibtGleich) {
    ui::Surface alle(792, 554, ui::clBtnFace);
    ui::Surface nur(792, 554, ui::clBtnFace);
    constexpr int kAnzahlWH = 10000; // percentages of one decimal stay for several spins
    TischZeichnen(alle, TischOben);
    TischZeichnen(nur, TischOben);
    ZaehlerLoeschen();
    for (TWerte& w : Werte) w.Anzahl = 0;
    ZaehlerVergessen();
    ui::Application::FixRandomSeed(77);
    ui::Application::Randomize();
    std::size_t texteAlle = 0;
    std::size_t texteNur = 0;
    for (int i = 1; i <= 400; ++i) {
        // Half way through, the table of one canvas is drawn anew (a repaint): its counters come back
        // with the next spin.
        if (i == 200) TischZeichnen(nur, TischOben);
        const int z = i % 37 == 0 ? 0 : Drehung(ui::Application::Random);
        ++Werte[static_cast<std::size_t>(z)].Anzahl;
        Zaehlen(z);
        alle.ClearJournal();
        nur.ClearJournal();
        ZaehlerZeichnen(alle, kAnzahlWH);
        ZaehlerNachtragen(nur, kAnzahlWH);
        texteAlle += alle.Journal().size();
        texteNur += nur.Journal().size();
        ASSERT_EQ(nur.Image(), alle.Image()) << "spin " << i << ", number " << z;
    }
    EXPECT_GE(AnzahlPasse, 100); // a count grew to three digits on the way
    // Five counters change with a spin (the dozens stand twice), a percentage now and then.
    EXPECT_LT(texteNur * 3, texteAlle);
    ui::Application::ClearRandomOverrides();
}

// Key figures: the wheel's are 18 and 114 whatever came up; the run's are those of its numbers.
TEST_F(RouletteTest, Kennzahlen) {
    Startwerte(10);
    // The sequence alternates, giving five zeros and five 36s in ten spins. Their mean is 18, and
    // each lies 18 away from it, so the variance is 324.
    ui::Application::SetRandomSequence({0, 36});
    Simulation();
    QStringList werte;
    TestSupport::BeimNaechstenDialog([&](ui::Form& f) {
        auto& d = static_cast<TfrmKennzahlenDlg&>(f);
        werte = {d.LblH1Erg.Caption(), d.LblH2Erg.Caption(), d.LblH3Erg.Caption(),
                 d.LblW1Erg.Caption(), d.LblW2Erg.Caption(), d.LblW3Erg.Caption()};
        d.btnOk.Click();
    });
    ASSERT_TRUE(frm().Kennzahlen->Click());
    // The last three values belong to the wheel with its 37 equally likely numbers: mean 36 / 2 =
    // 18, variance (37 * 37 - 1) / 12 = 114 and deviation 10,68.
    EXPECT_EQ(werte, QStringList({"18,00", "324,00", "18,00", "18,00", "114,00", "10,68"}));
    EXPECT_NEAR(GlobalU::Erwartungswert, 18.0f, 1e-4);
    EXPECT_NEAR(GlobalU::Varianz, 114.0f, 1e-3);
    EXPECT_FLOAT_EQ(GlobalU::Mittelwert, 18.0f);
}

// At speed 0 the number still lights up yellow and goes back to green within each spin.
TEST_F(RouletteTest, HervorhebungInJederDrehung) {
    Startwerte(10);
    ui::Application::SetRandomSequence({17});
    Simulation();
    const TZelle& z = Zellen[17];
    // The position follows from the number: 17 lies in the sixth group of three, x = 50 + 40 * 5 =
    // 250, and 17 mod 3 = 2 puts it in the middle row at 210.
    ASSERT_EQ(z.X, 250);
    ASSERT_EQ(z.Y, 210);
    // The cell's text as drawn during the run, with the fill under it.
    std::vector<ui::TColor> fuellungen;
    // The same digits may be written elsewhere in the window, so only texts inside the cell of 17
    // count.
    for (const ui::TextRecord& r : Tisch().Journal())
        if (r.Text == "17" && r.X > z.X && r.X < z.X + z.Breite && r.Y >= z.Y && r.Y < z.Y + z.Hoehe) {
            EXPECT_EQ(r.Color, ui::clBlack); // 17 is black
            fuellungen.push_back(r.Background);
        }
    // The repaint at the start of the run draws it green once, then every spin yellow and green.
    ASSERT_EQ(fuellungen.size(), 1u + 2 * 10);
    for (std::size_t i = 1; i < fuellungen.size(); ++i)
        EXPECT_EQ(fuellungen[i], i % 2 == 1 ? Hervorhebung : TischGruen) << i;
    // A pixel near the corner shows the fill, clear of the digits in the middle.
    EXPECT_EQ(Tisch().Pixel(z.X + 3, z.Y + 3), TischGruen);
    EXPECT_EQ(z.Farbe, TischGruen);
}

// Each number sits in its cell: green with a black frame, the number in red or black.
TEST_F(RouletteTest, JedeZahlAnIhremPlatz) {
    Startwerte(10);
    // Leaves out two pixels on each side, so that the black frame is not mistaken for a black
    // digit.
    const auto hatFarbe = [&](int x0, int y0, int w, int h, ui::TColor farbe) {
        for (int y = y0 + 2; y < y0 + h - 2; ++y)
            for (int x = x0 + 2; x < x0 + w - 2; ++x)
                if (Tisch().Pixel(x, y) == farbe) return true;
        return false;
    };
    // Three numbers share a column of the table, with multiples of 3 in the top row. For n = 36
    // this gives x = 50 + 40 * 11 = 490 and y = 190.
    for (int n = 1; n <= 36; ++n) {
        const int x = 50 + 40 * ((n - 1) / 3);
        const int y = n % 3 == 0 ? 190 : n % 3 == 2 ? 210 : 230;
        const bool rot = IstRot(n);
        EXPECT_EQ(Tisch().Pixel(x + 3, y + 3), TischGruen) << n;
        EXPECT_EQ(Tisch().Pixel(x, y + 10), ui::clBlack) << n;
        EXPECT_EQ(Tisch().Pixel(x + 39, y + 10), ui::clBlack) << n;
        EXPECT_TRUE(hatFarbe(x, y, 40, 20, rot ? RouletteRot : ui::clBlack)) << n;
        EXPECT_FALSE(hatFarbe(x, y, 40, 20, rot ? ui::clBlack : RouletteRot)) << n;
        const auto t = Tisch().FindText(QString::number(n));
        ASSERT_TRUE(t);
        // Between 1 and 36 a number is either red or black; the zero is left out of this loop
        // because it is neither.
        EXPECT_EQ(IstSchwarz(n), !rot);
    }
    // The zero, the simple chances with their diamonds, a dozen and a statistics box.
    EXPECT_EQ(Tisch().Pixel(13, 193), TischGruen);
    EXPECT_TRUE(hatFarbe(10, 190, 40, 60, NullFarbe));
    EXPECT_EQ(Tisch().Pixel(450, 170), RouletteRot);
    EXPECT_EQ(Tisch().Pixel(450, 270), ui::clBlack);
    // The same field as the red diamond, but outside its shape, so the green ground must show.
    EXPECT_EQ(Tisch().Pixel(420, 170), TischGruen);
    EXPECT_EQ(TextAn(130, 140, ui::clBlack), "Manque");
    EXPECT_EQ(TextAn(450, 300, ui::clBlack), "Noir");
    EXPECT_EQ(TextAn(550, 140, ui::clBlack), "12P");
    EXPECT_EQ(TextAn(620, 240, ui::clBlack), "1.Kolonne");
    EXPECT_EQ(TextAn(410, 330, ui::clBlack), "Schwarz");
    EXPECT_EQ(Tisch().Pixel(535, 200), TischGruen);
    EXPECT_EQ(Tisch().Pixel(665, 135), ui::clWhite);
    // Statistics of 34 (bottom row, left edge 490) with its label at y = 480.
    EXPECT_EQ(TextAn(510, 480, ui::clBlack), "34");
    EXPECT_EQ(Werte[34].Y, 480);
    EXPECT_EQ(Werte[36].Y, 360);
    EXPECT_EQ(Werte[0].X, 10);

    EXPECT_EQ(frm().LblOben.Caption(),
              "Ein Roulettezylinder wird gedreht. Die Kugel kann dabei in die Fächer 0 - 36 "
              "fallen. Eine Simulation führt den Vorgang des Drehens eines "
              "Roulettezylinders 10 mal durch.");
    EXPECT_TRUE(frm().pnlWH.Visible());
    EXPECT_EQ(frm().pnlWH.Caption(), "10");
    EXPECT_TRUE(frm().LblDrehung.Visible());
}

TEST_F(RouletteTest, AbbruchZeigtTitelInVierundzwanzigPunkt) {
    Startwerte(10);
    // The abort follows a confirmed dialog, so there is a painted table and an enabled button to
    // take back.
    TestSupport::BeimNaechstenDialog(
        [](ui::Form& f) { static_cast<TfrmRouletteDlg&>(f).btnAbbruch.Click(); });
    frm().Startwerte->Click();
    EXPECT_EQ(frm().LblOben.Caption(), "Roulettesimulation");
    EXPECT_EQ(frm().LblOben.Font().Size, 24);
    EXPECT_EQ(frm().LblOben.Font().Color, ui::clMaroon);
    EXPECT_FALSE(frm().Simulation->Enabled());
    EXPECT_FALSE(frm().Kennzahlen->Enabled());
    EXPECT_FALSE(frm().pnlDrehung.Visible());
    // The table is gone from the window.
    EXPECT_EQ(Tisch().Pixel(255, 215), ui::clBtnFace);
    EXPECT_FALSE(dlg_->imgRoulette.Picture().isNull());
}

// A screen reader finds the board as a table over the board's place (the numbers with count and
// percentage, then the chances), and a run sends it a handful of events, not one per spin.
TEST_F(RouletteTest, BoardIsATableAndARunSendsNoEventPerSpin) {
    int ereignisse = 0;
    ui::SetAccessibleListener([&](QAccessibleEvent*) { ++ereignisse; });
    Startwerte(200);
    ereignisse = 0;
    Simulation();
    const int imLauf = ereignisse;
    QAccessibleInterface* tisch = nullptr;
    std::function<void(QAccessibleInterface*)> suche = [&](QAccessibleInterface* i) {
        for (int k = 0; i && k < i->childCount() && !tisch; ++k) {
            QAccessibleInterface* c = i->child(k);
            if (c && c->role() == QAccessible::Table &&
                c->text(QAccessible::Name) == QStringLiteral("Roulettetisch"))
                tisch = c;
            else
                suche(c);
        }
    };
    suche(QAccessible::queryAccessibleInterface(frm().Window()));
    ui::SetAccessibleListener({});
    EXPECT_LT(imLauf, 40) << "events during a run of 200 spins";
    ASSERT_TRUE(tisch);
    QAccessibleTableInterface* t = tisch->tableInterface();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->columnDescription(0), QStringLiteral("Zahl"));
    EXPECT_EQ(t->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("0"));
    EXPECT_EQ(t->cellAt(0, 1)->text(QAccessible::Name), QString::number(Werte[0].Anzahl));
    EXPECT_EQ(t->cellAt(37, 1)->text(QAccessible::Name), QStringLiteral("200"));
    EXPECT_EQ(t->cellAt(39, 0)->text(QAccessible::Name), QStringLiteral("Chance"));
    EXPECT_EQ(t->cellAt(40, 1)->text(QAccessible::Name), QString::number(AnzahlManque));
    // Its place is the board's, below the headline.
    const QRect platz = tisch->rect();
    const QPoint client = frm().Client()->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(platz.top(), client.y() + TischOben);
    EXPECT_EQ(platz.width(), frm().ClientWidth());
}
