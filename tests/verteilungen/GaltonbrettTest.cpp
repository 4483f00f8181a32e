#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

#include "common/GlobalU.h"
#include "common/KennzahlenDlgU.h"
#include "common/PfadeU.h"
#include "common/Zahlen.h"
#include "platform/Testing.h"
#include "platform/accessibility/Accessible.h"
#include "platform/forms/Dialogs.h"
#include "platform/system/Application.h"
#include "support/Fenster.h"
#include "support/Galton.h"
#include "support/Lauf.h"
#include "support/Zufall.h"
#include "verteilungen/GaltonbrettDlgU.h"
#include "verteilungen/GaltonbrettU.h"

using namespace Zinkel2;

using namespace GaltonbrettU;
using namespace TestSupport;

namespace {

class NagelbrettTest
    : public TGaltonbrettTest<TfrmGaltonbrettDlg, TfrmGaltonbrett, GaltonbrettDlgU::frmGaltonbrettDlg,
                              GaltonbrettU::frmGaltonbrett, GlobalU::TProgramm::Verteilungen> {
  protected:
    // The start-values dialog as a user fills it in: rows, p in hundredths, coefficients, balls, speed.
    void Startwerte(int reihen, int prozent, bool koeffizienten, int anzahl, int tempo,
                    bool abbrechen = false) {
        // The handler has to be registered before the click below, since that click opens the
        // dialog and the handler is what fills it in and closes it. The values are captured by
        // copy.
        TestSupport::BeimNaechstenDialog([=](ui::Form& f) {
            auto& d = static_cast<TfrmGaltonbrettDlg&>(f);
            // The group counts its items from 0: ten rows are item 9.
            d.GrpEbenen.ClickItem(reihen - 1);
            d.ScrP.SetPosition(prozent);
            // A click toggles the box, so it may come only when the state differs from the wanted
            // one.
            if (d.ChkPascal.Checked() != koeffizienten) d.ChkPascal.Click();
            d.EdtAnzahl->SetText(QString::number(anzahl));
            d.ScrFaktor.SetPosition(tempo);
            (abbrechen ? d.BitBtnAbbruch : d.BitBtnOk).Click();
        });
        // A failed ASSERT leaves just this helper; the calling test goes on with its next line.
        ASSERT_TRUE(frm().Startwerte->Click());
    }
    void Simulation() {
        // Drops the texts of earlier drawing, so that a later search in the journal finds those of
        // this run.
        Brett().ClearJournal();
        ASSERT_TRUE(frm().Simulation->Click());
    }
    // The calculated percentage of bin k stands in black 73 pixels below the table's top, under
    // the count (31, maroon) and the percentage of the run (52, navy).
    QString Berechnet(int n, int k) { return TextAn(FachMitte(n, k), TabelleOben(n) + 73, ui::clBlack); }
};

// A ball from a fixed random source: one draw of 100 per row, right below the threshold q.
TEST(NagelbrettRechnung, BallFromAGivenRandomSource) {
    // With q = 30 the draw 29 goes right, 30 goes left and 0 goes right: two steps to the right,
    // hence bin 2.
    TFolge folge({29, 30, 0});
    const TKugelweg weg = Kugel(3, 30, folge.Quelle());
    EXPECT_EQ(weg.Fach, 2);
    EXPECT_EQ(std::vector<bool>(weg.Rechts.begin(), weg.Rechts.begin() + 3),
              (std::vector<bool>{true, false, true}));
    // The source notes the range of each draw, so this also proves that three rows take exactly
    // three numbers.
    EXPECT_EQ(folge.Bereiche, std::vector<int>(3, 100));
}

TEST(NagelbrettRechnung, ProzentschwelleUndWahrscheinlichkeiten) {
    EXPECT_EQ(Prozentschwelle(0.99f), 99);
    EXPECT_EQ(Prozentschwelle(0.01f), 1);
    EXPECT_EQ(Prozentschwelle(0.3f), 30);
    // As a float 0.57 is about 0.56999999; cutting off the exact product with 100 instead of
    // rounding it would give 56.
    EXPECT_EQ(Prozentschwelle(0.57f), 57);
    EXPECT_EQ(Binomialkoeffizient(10, 5), 252);
    // 120 · 0.3³ · 0.7⁷ = 0.266828.
    EXPECT_NEAR(BinomialWkt(10, 3, 0.3f), 0.266828, 1e-6);
    EXPECT_EQ(
        Beschreibung(1, 0.01f, 100),
        "Eine Kugel trifft auf 1 Stiftreihe und wird dabei mit p = 0,01 nach rechts abgelenkt. Die Anzahl "
        "der Wegstrecken nach rechts können dabei die Werte 0 - 1 annehmen. Eine Simulation führt diesen "
        "Vorgang 100 mal durch.");
    EXPECT_TRUE(Beschreibung(4, 0.5f, 100).startsWith("Eine Kugel trifft auf 4 Stiftreihen und"));
}

TEST_F(NagelbrettTest, OeffnetNieMaximiertUndIstNichtVerschiebbar) {
    frm().Close();
    GlobalU::KleinerBildschirm = true;
    frm().Show();
    EXPECT_FALSE(frm().IsMaximized());
    EXPECT_FALSE(GlobalU::KleinerBildschirm);
    EXPECT_FALSE(frm().Movable());
    EXPECT_EQ(frm().LblOben.Caption(), "Nagelbrett-Simulation");
    EXPECT_EQ(GlobalU::Geschwindigkeit, 10);
    EXPECT_FALSE(frm().LblP.Visible());
    EXPECT_FALSE(frm().PnlP.Visible());
    ASSERT_TRUE(frm().Hintergrundbild);
    frm().Close();
    EXPECT_FALSE(frm().Hintergrundbild);
}

TEST_F(NagelbrettTest, FastImmerRechtsMitZehnReihen) {
    Startwerte(10, 99, false, 100, 0);
    // 0.99¹⁰ = 0.9044, while ten steps to the left have 0.01¹⁰, which rounds to zero.
    EXPECT_EQ(Berechnet(10, 10), "90,44%");
    EXPECT_EQ(Berechnet(10, 0), "0,00%");
    EXPECT_EQ(frm().PnlP.Caption(), "0,99");
    EXPECT_TRUE(frm().PnlP.Visible());
    EXPECT_TRUE(frm().LblP.Visible());
    EXPECT_EQ(frm().LblP.Caption(), "Wahrscheinlichkeit nach rechts");
    EXPECT_EQ(frm().pWH->Caption(), "100");
    EXPECT_EQ(frm().lblWH->Caption(), "Wiederholungen");
}

TEST_F(NagelbrettTest, FastImmerLinksMitEinerReihe) {
    Startwerte(1, 1, false, 100, 0);
    EXPECT_EQ(Berechnet(1, 0), "99,00%");
    EXPECT_EQ(Berechnet(1, 1), "1,00%");
    EXPECT_TRUE(frm().LblOben.Caption().contains("1 Stiftreihe und wird dabei mit p = 0,01 nach rechts"));
    EXPECT_EQ(frm().LblOben.Font().Color, ui::clNavy);
}

TEST_F(NagelbrettTest, KoeffizientenDerLetztenReihe) {
    Startwerte(10, 50, true, 100, 0);
    // Picks the coefficients of the lowest pin row by their colour and their height, with one
    // pixel of tolerance for the text's centre.
    const int y = StiftY(10) + 10;
    std::vector<ui::TextRecord> zeile;
    for (const ui::TextRecord& r : Brett().Journal())
        if (r.Color == 0x333333 && std::abs(MitteY(r) - y) <= 1) zeile.push_back(r);
    // The journal keeps the order of drawing; sorted by X, entry m - 1 belongs to pin m from the
    // left.
    std::sort(zeile.begin(), zeile.end(), [](const auto& a, const auto& b) { return a.X < b.X; });
    // Row 10 has ten pins and shows the coefficients of 9, from 9 over 0 to 9 over 9: a ball has
    // passed nine rows before it gets there.
    const QStringList erwartet = {"1", "9", "36", "84", "126", "126", "84", "36", "9", "1"};
    ASSERT_EQ(zeile.size(), 10u);
    for (int m = 1; m <= 10; ++m) {
        const ui::TextRecord& r = zeile[static_cast<std::size_t>(m - 1)];
        EXPECT_EQ(r.Text, erwartet[m - 1]);
        EXPECT_NEAR(MitteX(r), StiftX(10, m), 1);
        EXPECT_TRUE(r.Bold);
        EXPECT_EQ(r.FontSize, 8);
    }
    // The apex pin shows 1; without the check box the pins are bare.
    EXPECT_EQ(TextAn(425, 40, 0x333333), "1");
    // Without this the "1" of the first board would still be found in the journal.
    Brett().ClearJournal();
    Startwerte(10, 50, false, 100, 0);
    EXPECT_EQ(TextAn(425, 40, 0x333333), "<nichts>");
}

TEST_F(NagelbrettTest, ScrPBewegenUndAbbrechenBehaeltP) {
    Startwerte(3, 30, false, 100, 0);
    ASSERT_FLOAT_EQ(GaltonbrettDlgU::Ablenkung, 0.3f);
    // Cancelled after moving the bar to 80: the bar keeps that position for the next opening, but
    // Ablenkung stays at 0.3 because it is taken over by OK alone.
    Startwerte(3, 80, false, 100, 0, true);
    EXPECT_FLOAT_EQ(GaltonbrettDlgU::Ablenkung, 0.3f);
    EXPECT_EQ(frm().LblOben.Caption(), "Nagelbrett-Simulation");
    EXPECT_FALSE(frm().Simulation->Enabled());
    EXPECT_FALSE(frm().PnlP.Visible());
    int position = 0;
    QString label;
    TestSupport::BeimNaechstenDialog([&](ui::Form& f) {
        auto& d = static_cast<TfrmGaltonbrettDlg&>(f);
        position = d.ScrP.Position();
        label = d.LblP.Caption();
        d.BitBtnAbbruch.Click();
    });
    frm().Startwerte->Click();
    EXPECT_EQ(position, 80);
    EXPECT_EQ(label, "Ablenkung nacht rechts: 0,80");
    EXPECT_FLOAT_EQ(GaltonbrettDlgU::Ablenkung, 0.3f);
}

TEST_F(NagelbrettTest, KennzahlenFuerZehnReihenUndP03) {
    Startwerte(10, 30, false, 10, 0);
    Simulation();
    QString w1, w2;
    TestSupport::BeimNaechstenDialog([&](ui::Form& f) {
        auto& d = static_cast<TfrmKennzahlenDlg&>(f);
        w1 = d.LblW1Erg.Caption();
        w2 = d.LblW2Erg.Caption();
        d.BitBtnOk.Click();
    });
    ASSERT_TRUE(frm().Kennzahlen->Click());
    // n·p = 10 · 0.3 = 3 and n·p·(1 - p) = 3 · 0.7 = 2.1, whatever the ten balls did.
    EXPECT_NEAR(GlobalU::Erwartungswert, 3.0f, 1e-5);
    EXPECT_NEAR(GlobalU::Varianz, 2.1f, 1e-5);
    EXPECT_EQ(w1, "3,00");
    EXPECT_EQ(w2, "2,10");
}

// Every frame of a paced run reaches the screen before its pause; a ball goes right when Random(100) < q.
TEST_F(NagelbrettTest, JedesBildErreichtDenBildschirmUndDieKugelLandetUeberIhremFach) {
    Startwerte(2, 30, true, 10, 1);
    // q = 30: 29 goes right, 30 goes left. Balls: right-left, left-left, right-right, and so on.
    ui::Application::SetRandomSequence({29, 30, 30, 99, 0, 29});
    // Taken after the dialog, whose drawing may flush too, so that the difference belongs to the
    // run.
    const int flushVorher = ui::Surface::FlushCount();
    BildZaehler zaehler(frm().PntTab, KugelX, KugelY);
    Simulation();
    // 8 frames plus 16 for each of the two rows make 40 a ball, hence at least 400 for ten balls.
    const int bilderProKugel = 8 + 2 * 16;
    EXPECT_GE(ui::Surface::FlushCount() - flushVorher, 10 * bilderProKugel);
    ASSERT_GE(static_cast<int>(zaehler.Bilder.size()), 10 * bilderProKugel);

    // The frames of the first ball, in the order they were drawn, each painted with the ball in it; the
    // end of the run reaches the screen too.
    PruefeErsteKugelUndEnde(zaehler.Bilder, {2, -2});

    const int T = TabelleOben(2);
    const std::vector<int> landungen = Landungen(zaehler.Bilder, 2);
    // Ten balls take 20 draws from a sequence of six that starts over, so the bins 1, 0, 2 repeat.
    // A ball for bin 0, 1 or 2 comes down at x = 361, 425 or 489.
    const int r[] = {1, 0, 2, 1, 0, 2, 1, 0, 2, 1};
    ASSERT_EQ(landungen.size(), 10u);
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(landungen[static_cast<std::size_t>(k)], 425 + 32 * (2 * r[k] - 2)) << k;
    EXPECT_EQ(FachAnzahl[0], 3);
    EXPECT_EQ(FachAnzahl[1], 4);
    EXPECT_EQ(FachAnzahl[2], 3);
    EXPECT_EQ(TextAn(FachMitte(2, 1), T + 31, ui::clMaroon), "4");
    EXPECT_EQ(TextAn(FachMitte(2, 1), T + 52, ui::clNavy), "40,00%");
    EXPECT_EQ(ui::Application::Title(), "Verteilungen");
}

TEST_F(NagelbrettTest, NachDemLaufWartetDieKugelObenAufSauberemGrund) {
    Startwerte(6, 70, true, 20, 0);
    Simulation();
    EXPECT_EQ(KugelX, 414);
    EXPECT_EQ(KugelY, 0);
    EXPECT_EQ(frm().pnlAktuell.Caption(), "20");
    // Compares the board with a freshly drawn one of six rows; a trace left behind by a moving
    // ball would count as a deviation.
    const int abweichungen = AbweichungenVomSauberenGrund(frm(), 6);
    EXPECT_EQ(abweichungen, 0);
}

TEST_F(NagelbrettTest, LangerLaufFolgtBnp) {
    // The seed must be fixed before the window is shown again, as it is the opening that uses it.
    ui::Application::FixRandomSeed(7031);
    frm().Close();
    frm().Show(); // seeds the generator
    constexpr int n = 4, N = 1000;
    Startwerte(n, 30, false, N, 0);
    Simulation();
    // Sums (observed - expected)² / expected over the five bins. The expected counts are 240.1,
    // 411.6, 264.6, 75.6 and 8.1, so no division by zero can occur.
    double chi2 = 0;
    for (int k = 0; k <= n; ++k) {
        const double e = N * BinomialWkt(n, k, 0.3f);
        const double d = FachAnzahl[static_cast<std::size_t>(k)] - e;
        chi2 += d * d / e;
    }
    // 4 degrees of freedom: 18.47 is exceeded with probability 0.001.
    EXPECT_LT(chi2, 18.47);
    // B(4; 0,3) puts about 8 balls into bin 4, p = 0,5 about 62.
    EXPECT_LT(FachAnzahl[4], 35);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Counting the ways

namespace {

// A key as the keyboard delivers it: to the focused widget, or the window when nothing has the focus.
void Taste(ui::Form& f, Qt::Key taste) {
    QWidget* w = QApplication::focusWidget();
    QTest::keyClick(w ? w : f.Window(), taste);
}

// The middle of the stretch from the pin with j right turns after l rows, down to the right or left.
QPoint Streckenmitte(int l, int j, bool rechts) {
    const int d = Abstand();
    return {BrettX + d * (2 * j - l) + (rechts ? d : -d) / 2, BrettY + d * l + d / 2};
}

bool WartenBis(const std::function<bool()>& fertig, int ms) {
    QElapsedTimer uhr;
    uhr.start();
    while (!fertig() && uhr.elapsed() < ms) QTest::qWait(10);
    return fertig();
}

} // namespace

// The arrow keys choose a bin, Enter draws its ways one after the other and then together; the count
// and the probability stand on the board, in the announcement and in the table text.
TEST_F(NagelbrettTest, ArrowKeysAndEnterDrawTheWaysIntoABin) {
    Startwerte(10, 30, true, 10, 0);
    // After a run, so that the table can go to the clipboard.
    Simulation();
    const QImage vorher = Brett().Image().copy();
    ASSERT_TRUE(frm().PfadeZaehlen->Enabled());
    ASSERT_TRUE(frm().PfadeZaehlen->Click());
    EXPECT_EQ(frm().PfadFach(), 5);
    // The frame around the chosen column.
    EXPECT_EQ(Brett().Pixel(FachMitte(10, 5) - 31, TabelleOben(10) + 40), PfadeU::FarbeAuswahl);

    Taste(frm(), Qt::Key_Right);
    EXPECT_EQ(frm().PfadFach(), 6);
    EXPECT_EQ(Brett().Pixel(FachMitte(10, 5) - 31, TabelleOben(10) + 40), ui::clWhite)
        << "the old frame went";
    Taste(frm(), Qt::Key_Return);
    EXPECT_EQ(frm().PfadeGezeigt(), 1);
    EXPECT_FALSE(frm().PfadeFertig());
    ASSERT_TRUE(WartenBis([&] { return frm().PfadeFertig(); }, 8000)) << "the ways did not come to an end";
    EXPECT_EQ(frm().PfadeGezeigt(), 210);
    // Six right turns: the first stretch to the left and the last one to the left from the far right
    // pin of row 10 are taken, the stretch out of the leftmost pin of row 10 cannot end in bin 6.
    EXPECT_EQ(Brett().Pixel(Streckenmitte(0, 0, false).x(), Streckenmitte(0, 0, false).y()),
              PfadeU::FarbeWege);
    EXPECT_NE(Brett().Pixel(Streckenmitte(9, 0, false).x(), Streckenmitte(9, 0, false).y()),
              PfadeU::FarbeWege);
    EXPECT_NE(Brett().Pixel(Streckenmitte(9, 0, true).x(), Streckenmitte(9, 0, true).y()), PfadeU::FarbeWege);
    const QString zahl = QStringLiteral("210 Wege führen in Fach 6");
    const QString wkt = QStringLiteral("P(X = 6) = 210 \u00b7 0,30 hoch 6 \u00b7 0,70 hoch 4 = 0,0368");
    EXPECT_TRUE(Brett().FindText(zahl));
    EXPECT_EQ(ui::LastAnnouncement(frm()), zahl + QStringLiteral(". ") + wkt);
    QApplication::clipboard()->clear();
    ASSERT_TRUE(frm().TabelleText.Click());
    const QString tsv = QApplication::clipboard()->text();
    EXPECT_TRUE(tsv.endsWith(QStringLiteral("Fach\tWege\tWahrscheinlichkeit\n6\t210\t0,0368\n") + zahl +
                             QStringLiteral("\n") + wkt + QStringLiteral("\n")))
        << tsv.toStdString();

    // A click on bin 0: its single way at once.
    QTest::mouseClick(frm().PntTab.Widget(), Qt::LeftButton, {},
                      QPoint(FachMitte(10, 0), TabelleOben(10) + 50));
    EXPECT_EQ(frm().PfadFach(), 0);
    EXPECT_TRUE(frm().PfadeFertig());
    EXPECT_EQ(ui::LastAnnouncement(frm()),
              QStringLiteral(
                  "1 Weg führt in Fach 0. P(X = 0) = 1 \u00b7 0,30 hoch 0 \u00b7 0,70 hoch 10 = 0,0282"));

    // Off again: the board as it was.
    ASSERT_TRUE(frm().PfadeZaehlen->Click());
    EXPECT_EQ(Brett().Image(), vorher);
    Taste(frm(), Qt::Key_Left);
    EXPECT_EQ(frm().PfadFach(), 0) << "without the extra the arrow keys choose nothing";
}

// While the ways are drawn one by one, Enter shows them all; a run takes them away and hides the menu.
TEST_F(NagelbrettTest, EnterShowsAllWaysAtOnceAndARunClearsThem) {
    Startwerte(10, 50, false, 10, 0);
    ASSERT_TRUE(frm().PfadeZaehlen->Click());
    Taste(frm(), Qt::Key_Return);
    EXPECT_FALSE(frm().PfadeFertig());
    Taste(frm(), Qt::Key_Return);
    EXPECT_TRUE(frm().PfadeFertig());
    EXPECT_EQ(frm().PfadeGezeigt(), 252);

    bool versteckt = false;
    QTimer::singleShot(0, frm().Window(), [&] { versteckt = !frm().Extras->Visible(); });
    Simulation();
    EXPECT_TRUE(versteckt);
    EXPECT_FALSE(frm().PfadeZaehlen->Checked());
    EXPECT_TRUE(frm().Extras->Visible());
    EXPECT_EQ(Pixelzahl(Brett(), PfadeU::FarbeWege), 0);
}
