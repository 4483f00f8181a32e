#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "common/GlobalU.h"
#include "common/KennzahlenDlgU.h"
#include "gluecksspiele/GaltonbrettDlgU.h"
#include "gluecksspiele/GaltonbrettU.h"
#include "gluecksspiele/GluecksradDlgU.h"
#include "gluecksspiele/GluecksradU.h"
#include "gluecksspiele/GrenzwertDlgU.h"
#include "gluecksspiele/GrenzwertU.h"
#include "gluecksspiele/MuenzenDlgU.h"
#include "gluecksspiele/MuenzenU.h"
#include "gluecksspiele/RouletteDlgU.h"
#include "gluecksspiele/RouletteU.h"
#include "gluecksspiele/UrneDlgU.h"
#include "gluecksspiele/UrneU.h"
#include "gluecksspiele/WuerfelDlgU.h"
#include "gluecksspiele/WuerfelU.h"
#include "platform/Testing.h"
#include "platform/system/Application.h"
#include "support/Fenster.h"
#include "support/Lauf.h"

using namespace Zinkel1;

namespace {

// What a run left on the clipboard and on the table.
struct TErgebnis {
    // The flags start with the value the tests reject, so a flag that Laufen left unset would show
    // up as a failure.
    bool VorDemLaufErreichbar = true; // "&Tabelle als Text" after the start values, before the run
    bool GleichWieBild = false;       // reachable exactly when "&Zwischenablage" is, after the run
    bool BildHatBild = false;         // "&Zwischenablage": an image …
    bool BildHatText = true;          // … and no text
    QStringList Zeilen;               // text/plain, line by line
    QString Csv;                      // text/csv
    QStringList Gezeichnet;           // the texts drawn on the table
    // Planned number of trials, read while the run's values are still in GlobalU; the sum row is
    // checked against it.
    int AnzahlWH = 0;
};

// The table as a repaint shows it: outcomes no trial hit show their 0 only then.
const ui::Surface& Neu(ui::PaintBox& p) {
    p.Repaint();
    return p.Canvas();
}

// The clipboard owns this object and replaces it with the next copy, so the tests fetch it again
// after a menu click and do not hold on to the reference.
const QMimeData& Ablage() { return *QApplication::clipboard()->mimeData(); }

// Opens the window, gives the start values through its dialog (speed 0), runs `folge` as the random
// numbers and uses the two clipboard items through the menu.
template <class TDlg, class TFrm>
TErgebnis Laufen(TDlg*& dlgZeiger, TFrm*& frmZeiger, std::function<void(TDlg&)> einstellen,
                 std::vector<int> folge, std::function<const ui::Surface&(TFrm&)> tabelle,
                 std::function<void(TFrm&)> danach = {}) {
    TErgebnis e;
    TestSupport::Oeffnen<TDlg, TFrm>(
        GlobalU::TProgramm::Gluecksspiele, dlgZeiger, frmZeiger, einstellen, [&](TFrm& frm) {
            e.VorDemLaufErreichbar = frm.TabelleText.Reachable();
            ui::Application::SetRandomSequence(std::move(folge));
            EXPECT_TRUE(frm.Simulation->Click());
            if (danach) danach(frm);
            e.GleichWieBild = frm.TabelleText.Reachable() && frm.Zwischenablage.Reachable();

            QApplication::clipboard()->clear();
            EXPECT_TRUE(frm.Zwischenablage.Click());
            e.BildHatBild = Ablage().hasImage();
            e.BildHatText = Ablage().hasText() || Ablage().hasFormat(QStringLiteral("text/csv"));
            EXPECT_TRUE(frm.TabelleText.Click());
            QString text = Ablage().text();
            EXPECT_TRUE(text.endsWith(QLatin1Char('\n')));
            text.chop(1);
            e.Zeilen = text.split(QLatin1Char('\n'));
            e.Csv = QString::fromUtf8(Ablage().data(QStringLiteral("text/csv")));
            for (const ui::TextRecord& r : tabelle(frm).Journal()) e.Gezeichnet << r.Text;
            e.AnzahlWH = GlobalU::AnzahlWH;
        });
    return e;
}

// One table of the parameterised test: how to produce it and what it must look like.
struct TFall {
    const char* Name;
    // Wraps the call of Laufen, so that cases with different dialog and window types fit into one
    // parameter type.
    std::function<TErgebnis()> Lauf;
    // Also fixes the number of cells that every later row must have.
    QStringList Kopf;
    int Zeilen;                 // rows including header and sum row
    QStringList Zeile;          // one row as expected (empty: no check)
    bool ErsteSpalteGezeichnet; // the outcome's name is drawn as text (the urn draws balls)
};

// GoogleTest finds this function by its name and prints the case with it, instead of dumping the
// bytes of the struct.
void PrintTo(const TFall& f, std::ostream* os) { *os << f.Name; }

class TabelleAlsText : public ::testing::TestWithParam<TFall> {};

TEST_P(TabelleAlsText, PutsTheDrawnTableOnTheClipboard) {
    const TFall& f = GetParam();
    const TErgebnis e = f.Lauf();
    // Stops after fatal failures only; a failed EXPECT inside Laufen is reported, and the checks
    // below still run.
    if (HasFatalFailure()) return;
    EXPECT_FALSE(e.VorDemLaufErreichbar) << "Speichern is off before the run";
    EXPECT_TRUE(e.GleichWieBild);
    EXPECT_TRUE(e.BildHatBild);
    EXPECT_FALSE(e.BildHatText) << "the picture item puts the picture alone";

    // Fatal on a mismatch, because the code below takes the first and last line and would have
    // nothing to take from an empty list.
    ASSERT_EQ(e.Zeilen.size(), f.Zeilen) << e.Zeilen.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(e.Zeilen.front().split(QLatin1Char('\t')), f.Kopf);
    if (!f.Zeile.isEmpty()) {
        EXPECT_TRUE(e.Zeilen.contains(f.Zeile.join(QLatin1Char('\t'))))
            << f.Zeile.join(QLatin1Char('|')).toStdString();
    }

    // Every cell is a text the table shows, and the counts add up to the sum row's.
    int summe = 0;
    // Starts at 1 to pass over the header. The last row is the sum row: its cells are checked like
    // the others, but its count is left out of the addition.
    for (qsizetype i = 1; i < e.Zeilen.size(); ++i) {
        const QStringList zellen = e.Zeilen.at(i).split(QLatin1Char('\t'));
        ASSERT_EQ(zellen.size(), f.Kopf.size()) << e.Zeilen.at(i).toStdString();
        for (qsizetype j = f.ErsteSpalteGezeichnet ? 0 : 1; j < zellen.size(); ++j)
            EXPECT_TRUE(e.Gezeichnet.contains(zellen.at(j))) << "not drawn: " << zellen.at(j).toStdString();
        if (i < e.Zeilen.size() - 1) summe += zellen.at(1).toInt();
    }
    // Three figures have to agree: the count in the sum row, the outcome counts added up here, and
    // the planned number of trials.
    const QStringList summenzeile = e.Zeilen.back().split(QLatin1Char('\t'));
    EXPECT_EQ(summenzeile.at(0), QStringLiteral("Summe"));
    EXPECT_EQ(summenzeile.at(1), QString::number(e.AnzahlWH));
    EXPECT_EQ(summe, e.AnzahlWH);

    // The CSV holds the same cells, semicolon-separated (none of these cells needs quotes).
    QString csv = e.Csv;
    // Fatal, since the next line cuts off two characters without looking at them.
    ASSERT_TRUE(csv.endsWith(QStringLiteral("\r\n")));
    csv.chop(2);
    const QStringList csvZeilen = csv.split(QStringLiteral("\r\n"));
    ASSERT_EQ(csvZeilen.size(), e.Zeilen.size());
    // A decimal comma as in "16,67%" does not clash with the semicolon as separator, so a plain
    // split gives back the cells.
    for (qsizetype i = 0; i < csvZeilen.size(); ++i)
        EXPECT_EQ(csvZeilen.at(i).split(QLatin1Char(';')), e.Zeilen.at(i).split(QLatin1Char('\t')));
}

// Shared headings; each case puts the name of its outcome column in front, which makes four
// columns.
const QStringList kKopf = {"Anzahl", "Simuliert", "Berechnet"};

// The last argument turns Name into part of the test's name, so a new case needs a unique name
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Fenster, TabelleAlsText,
    ::testing::Values(
        // Die faces 1 … 6 in turn: twice each in 12 throws.
        TFall{"Wuerfel",
              [] {
                  // Eight rows are header, six faces and sum. Two hits in 12 throws are 16,67%,
                  // the same as the calculated 1/6.
                  return Laufen<TfrmWuerfelDlg, TfrmWuerfel>(
                      WuerfelDlgU::frmWuerfelDlg, WuerfelU::frmWuerfel,
                      [](TfrmWuerfelDlg& d) {
                          d.GrpWuerfel.ClickItem(0);
                          d.EdtAnzahl->SetText("12");
                      },
                      {0, 1, 2, 3, 4, 5}, [](TfrmWuerfel& f) -> const ui::Surface& { return Neu(f.PntTab); });
              },
              QStringList{"Augen"} + kKopf,
              8,
              {"3", "2", "16,67%", "16,67%"},
              true},
        // Throws up to the first six: the last row is ">18".
        TFall{"WuerfelErsterSechser",
              [] {
                  // The numbers give a six at once (5), then a six on the second throw (0, 5), and
                  // repeat. No trial gets past 18 throws, so the last outcome stays at 0, while
                  // its calculated share is (5/6)^18 = 3,76%. Header, 19 outcomes and sum make 21
                  // rows.
                  return Laufen<TfrmWuerfelDlg, TfrmWuerfel>(
                      WuerfelDlgU::frmWuerfelDlg, WuerfelU::frmWuerfel,
                      [](TfrmWuerfelDlg& d) {
                          d.GrpWuerfel.ClickItem(3);
                          d.EdtAnzahl->SetText("10");
                      },
                      {5, 0, 5}, [](TfrmWuerfel& f) -> const ui::Surface& { return Neu(f.PntTab); });
              },
              QStringList{"1.Sechser"} + kKopf,
              21,
              {">18", "0", "0,00%", "3,76%"},
              true},
        TFall{"Muenzen",
              [] {
                  // Header, three outcomes and sum make five rows. With an empty expected row, the
                  // general checks on cells and sums do the work.
                  return Laufen<TfrmMuenzenDlg, TfrmMuenzen>(
                      MuenzenDlgU::frmMuenzenDlg, MuenzenU::frmMuenzen,
                      [](TfrmMuenzenDlg& d) {
                          d.GrpMuenzen.ClickItem(1);
                          d.EdtAnzahl->SetText("40");
                      },
                      {0, 1, 1}, [](TfrmMuenzen& f) -> const ui::Surface& { return Neu(f.PntTab); });
              },
              QStringList{"Wappen"} + kKopf,
              5,
              {},
              true},
        TFall{"Gluecksrad",
              [] {
                  return Laufen<TfrmGluecksradDlg, TfrmGluecksrad>(
                      GluecksradDlgU::frmGluecksradDlg, GluecksradU::frmGluecksrad,
                      [](TfrmGluecksradDlg& d) {
                          d.GrpSektoren.ClickItem(1);
                          d.EdtAnzahl->SetText("30");
                      },
                      {0, 100, 200, 300},
                      [](TfrmGluecksrad& f) -> const ui::Surface& { return Neu(f.PntTab); });
              },
              QStringList{"Sektoren"} + kKopf,
              5,
              {},
              true},
        TFall{"Urne",
              [] {
                  // Four colour sequences plus header and sum make six rows. With a fresh dialog's
                  // 10 red and 10 black balls put back after each draw, 0 and 5 are red, 19 and 12
                  // black, so each trial gives red, then black.
                  return Laufen<TfrmUrneDlg, TfrmUrne>(
                      UrneDlgU::frmUrneDlg, UrneU::frmUrne,
                      [](TfrmUrneDlg& d) {
                          d.GrpZiehungen.ClickItem(1);
                          d.GrpFarben.ClickItem(0);
                          d.EdtAnzahl->SetText("20");
                      },
                      {0, 19, 5, 12}, [](TfrmUrne& f) -> const ui::Surface& { return Neu(f.PntTab1); });
              },
              QStringList{"Kugeln"} + kKopf,
              6,
              {},
              false}),
    [](const ::testing::TestParamInfo<TFall>& i) { return std::string(i.param.Name); });

// The table under the board stands sideways, one column per bin, and has no sum column.
TEST(TabelleAlsTextBrett, BinsAsColumns) {
    // Balls right-right, left-right, left-left in turn: bins 2, 1, 0, 2, 1, 0, 2, 1, 0, 2.
    const TErgebnis e = Laufen<TfrmGaltonbrettDlg, TfrmGaltonbrett>(
        GaltonbrettDlgU::frmGaltonbrettDlg, GaltonbrettU::frmGaltonbrett,
        [](TfrmGaltonbrettDlg& d) {
            d.grpEbenen.ClickItem(1);
            d.EdtAnzahl->SetText("10");
        },
        {1, 1, 0, 1, 0, 0}, [](TfrmGaltonbrett& f) -> const ui::Surface& { return Neu(f.PntTab); });
    EXPECT_FALSE(e.VorDemLaufErreichbar);
    EXPECT_TRUE(e.GleichWieBild);
    EXPECT_TRUE(e.BildHatBild);
    EXPECT_FALSE(e.BildHatText);
    // Ten balls start the cycle of three a fourth time, which gives bin 2 its fourth hit. The
    // calculated row is 1 : 2 : 1, the chances of two left-or-right decisions.
    EXPECT_EQ(e.Zeilen,
              (QStringList{"Rechts\t0\t1\t2", "Anzahl\t3\t3\t4", "Simuliert\t30,00%\t30,00%\t40,00%",
                           "Berechnet\t25,00%\t50,00%\t25,00%"}));
    EXPECT_EQ(e.Csv, "Rechts;0;1;2\r\nAnzahl;3;3;4\r\nSimuliert;30,00%;30,00%;40,00%\r\nBerechnet;25,00%;50,"
                     "00%;25,00%\r\n");
    for (const QString& zelle : QStringList{"3", "4", "30,00%", "40,00%", "50,00%", "Simuliert"})
        EXPECT_TRUE(e.Gezeichnet.contains(zelle)) << zelle.toStdString();
}

// The roulette board: the numbers with their sum, then the chances under the names of their boxes.
TEST(TabelleAlsTextRoulette, NumbersThenChances) {
    // Zero and 36 in turn.
    const TErgebnis e = Laufen<TfrmRouletteDlg, TfrmRoulette>(
        RouletteDlgU::frmRouletteDlg, RouletteU::frmRoulette,
        [](TfrmRouletteDlg& d) { d.EdtAnzahl->SetText("10"); }, {0, 36},
        [](TfrmRoulette& f) -> const ui::Surface& { return f.Canvas(); });
    EXPECT_FALSE(e.VorDemLaufErreichbar);
    EXPECT_TRUE(e.GleichWieBild);
    EXPECT_TRUE(e.BildHatBild);
    EXPECT_FALSE(e.BildHatText);
    ASSERT_EQ(e.Zeilen.size(), 1 + 37 + 1 + 1 + 1 + 12);
    EXPECT_EQ(e.Zeilen.at(0), "Zahl\tAnzahl\tSimuliert");
    EXPECT_EQ(e.Zeilen.at(1), "0\t5\t50,00%");
    EXPECT_EQ(e.Zeilen.at(2), "1\t0\t0,00%");
    EXPECT_EQ(e.Zeilen.at(37), "36\t5\t50,00%");
    EXPECT_EQ(e.Zeilen.at(38), "Summe\t10\t100,00%");
    EXPECT_EQ(e.Zeilen.at(39), "");
    EXPECT_EQ(e.Zeilen.at(40), "Chance\tAnzahl\tSimuliert");
    // 36 is red and lies in the upper half and the third dozen. Zero counts towards none of these
    // chances, so its five spins appear nowhere here. The chances carry one decimal, the numbers
    // two.
    for (const QString& z : QStringList{"1 - 18\t0\t0,0%", "19 - 36\t5\t50,0%", "Rot\t5\t50,0%",
                                        "Schwarz\t0\t0,0%", "3.Dutzend\t5\t50,0%"})
        EXPECT_TRUE(e.Zeilen.contains(z)) << z.toStdString();
    // The numbers' and the chances' cells are the board's texts.
    for (qsizetype i = 1; i < e.Zeilen.size(); ++i) {
        // Sum row, empty row and second header belong to the copied text and are not looked for on
        // the board.
        if (i == 38 || i == 39 || i == 40) continue;
        for (const QString& zelle : e.Zeilen.at(i).split(QLatin1Char('\t')))
            EXPECT_TRUE(e.Gezeichnet.contains(zelle)) << "not drawn: " << zelle.toStdString();
    }
    EXPECT_TRUE(e.Csv.contains("\r\n1 - 18;0;0,0%\r\n")) << e.Csv.toStdString();
}

// The law of large numbers: the frequency table, then the tenths of the series.
TEST(TabelleAlsTextGrenzwert, FrequenciesAndTenths) {
    // Coin: 0 and 1 in turn, 250 of each in 500 throws, one half at every tenth.
    const TErgebnis e = Laufen<TfrmGrenzwertDlg, TfrmGrenzwert>(
        GrenzwertDlgU::frmGrenzwertDlg, GrenzwertU::frmGrenzwert,
        [](TfrmGrenzwertDlg& d) {
            // The enumerator serves directly as the index of the item in the group.
            d.grpAuswahl.ClickItem(GrenzwertU::Muenze);
            d.scrAnzahl.SetPosition(500);
        },
        {0, 1}, [](TfrmGrenzwert& f) -> const ui::Surface& { return Neu(f.PntTab1); });
    EXPECT_FALSE(e.VorDemLaufErreichbar);
    EXPECT_TRUE(e.GleichWieBild);
    EXPECT_TRUE(e.BildHatBild);
    EXPECT_FALSE(e.BildHatText);
    // A tenth is 50 throws, an even number, so both sides are level at each of the ten marks.
    const QString zehntel = QStringLiteral("\t0,500").repeated(10);
    EXPECT_EQ(e.Zeilen,
              (QStringList{"Wappen\tAnzahl\th(E)", "0\t250\t50,00%", "1\t250\t50,00%", "Summe\t500\t100,00%",
                           "", "Anzahl\t50\t100\t150\t200\t250\t300\t350\t400\t450\t500", "h(0)" + zehntel,
                           "h(1)" + zehntel}));
    for (const QString& zelle : QStringList{"250", "50,00%", "500", "100,00%", "Summe", "Wappen", "h(E)"})
        EXPECT_TRUE(e.Gezeichnet.contains(zelle)) << zelle.toStdString();
}

// The urn's additional calculation follows its outcome table after an empty row.
TEST(TabelleAlsTextUrne, WithTheAdditionalCalculation) {
    // The second paint box is read without a repaint: its journal holds what the click on
    // Zusatzberechnung drew.
    const TErgebnis e = Laufen<TfrmUrneDlg, TfrmUrne>(
        UrneDlgU::frmUrneDlg, UrneU::frmUrne,
        [](TfrmUrneDlg& d) {
            d.GrpZiehungen.ClickItem(1);
            d.GrpFarben.ClickItem(0);
            d.EdtAnzahl->SetText("20");
        },
        {0, 19, 5, 12}, [](TfrmUrne& f) -> const ui::Surface& { return f.PntTab2.Canvas(); },
        [](TfrmUrne& f) { EXPECT_TRUE(f.Zusatzberechnung.Click()); });
    // Two draws of two colours: four outcomes and their sum, then six events.
    ASSERT_EQ(e.Zeilen.size(), 6 + 1 + 1 + 6);
    EXPECT_EQ(e.Zeilen.at(5).section(QLatin1Char('\t'), 0, 0), "Summe");
    EXPECT_EQ(e.Zeilen.at(6), "");
    EXPECT_EQ(e.Zeilen.at(7), "Zusatzberechnung\tAnzahl\tSimuliert\tBerechnet");
    // The additional table's rows begin after the outcome table (0 to 5), the empty row (6) and
    // the second header (7).
    for (qsizetype i = 8; i < e.Zeilen.size(); ++i) {
        const QStringList zellen = e.Zeilen.at(i).split(QLatin1Char('\t'));
        ASSERT_EQ(zellen.size(), 4) << e.Zeilen.at(i).toStdString();
        for (const QString& zelle : zellen)
            EXPECT_TRUE(e.Gezeichnet.contains(zelle)) << "not drawn: " << zelle.toStdString();
    }
    // The empty row appears in the CSV as two line ends in a row.
    EXPECT_TRUE(e.Csv.contains("\r\n\r\nZusatzberechnung;Anzahl;Simuliert;Berechnet\r\n"));
}

} // namespace
