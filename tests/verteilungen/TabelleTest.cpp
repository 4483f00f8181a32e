/*
 * Checks that the table item of each distribution window puts the shown table on the clipboard as
 * tab-separated text and as CSV, and that the picture item puts a picture alone. A function per
 * window sets up a known run, lets Ablegen click both items and returns what it found; the tests
 * then compare that with the expected cells. The wheel and the board run on forms of their own,
 * swapped into the global pointers for the time of the run. The binomial and normal windows are
 * the shared ones, so their marking is taken back afterwards.
 */
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "common/GlobalU.h"
#include "common/KennzahlenDlgU.h"
#include "platform/Testing.h"
#include "platform/system/Application.h"
#include "support/Fenster.h"
#include "support/Lauf.h"
#include "verteilungen/BinomialDlgU.h"
#include "verteilungen/BinomialU.h"
#include "verteilungen/GaltonbrettDlgU.h"
#include "verteilungen/GaltonbrettU.h"
#include "verteilungen/GluecksradDlgU.h"
#include "verteilungen/GluecksradU.h"
#include "verteilungen/NormalDlgU.h"
#include "verteilungen/NormalU.h"
#include "verteilungen/Zinkel2.h"

using namespace Zinkel2;

namespace {

// What the window left on the clipboard through its two items.
struct TErgebnis {
    // The three flags start with the values that fail the test, so a run that never fills them
    // cannot pass.
    bool GleichWieBild = false; // "&Tabelle als Text" reachable exactly when "&Zwischenablage" is
    bool BildHatBild = false;
    bool BildHatText = true;
    QStringList Zeilen; // text/plain, line by line
    QString Csv;
    // Stays empty for windows that show the numbers in labels; the test then skips its comparison
    // with the drawing.
    QStringList Gezeichnet; // the texts drawn where the table stands
};

// Fetched anew on each call, because every click replaces the clipboard's content; do not keep the
// reference across a click.
const QMimeData& Ablage() { return *QApplication::clipboard()->mimeData(); }

void Ablegen(RahmenU::TExperimentFenster& frm, const ui::Surface& tabelle, TErgebnis& e) {
    // True only when both items are reachable; two items that are equally out of reach count as a
    // failure.
    e.GleichWieBild =
        frm.TabelleText.Reachable() == frm.Zwischenablage.Reachable() && frm.TabelleText.Reachable();
    // Emptied first, so that a picture found below can only come from this click. The picture is
    // examined before the table item is clicked, which replaces it.
    QApplication::clipboard()->clear();
    EXPECT_TRUE(frm.Zwischenablage.Click());
    e.BildHatBild = Ablage().hasImage();
    e.BildHatText = Ablage().hasText() || Ablage().hasFormat(QStringLiteral("text/csv"));
    EXPECT_TRUE(frm.TabelleText.Click());
    QString text = Ablage().text();
    EXPECT_TRUE(text.endsWith(QLatin1Char('\n')));
    // Only the one closing line break goes, so that split yields no empty last line; a second one
    // would still show up as an extra line. The CSV below keeps its closing line break, and the
    // test expects it there.
    text.chop(1);
    e.Zeilen = text.split(QLatin1Char('\n'));
    e.Csv = QString::fromUtf8(Ablage().data(QStringLiteral("text/csv")));
    for (const ui::TextRecord& r : tabelle.Journal()) e.Gezeichnet << r.Text;
}

// The wheel of the distributions program: half a wheel, one spin, hit and miss in turn.
TErgebnis Gluecksrad() {
    GlobalU::TProgramm altProgramm = GlobalU::Programm;
    // Set before the forms are built, so that they already find this program while they are
    // constructed.
    GlobalU::Programm = GlobalU::TProgramm::Verteilungen;
    auto* altDlg = GluecksradDlgU::frmGluecksradDlg;
    auto* altFrm = GluecksradU::frmGluecksrad;
    auto* altKz = KennzahlenDlgU::frmKennzahlenDlg;
    auto dlg = std::make_unique<TfrmGluecksradDlg>();
    auto kz = std::make_unique<TfrmKennzahlenDlg>();
    auto frm = std::make_unique<TfrmGluecksrad>();
    GluecksradDlgU::frmGluecksradDlg = dlg.get();
    GluecksradU::frmGluecksrad = frm.get();
    KennzahlenDlgU::frmKennzahlenDlg = kz.get();
    frm->Show();
    // Must be registered before the click on Startwerte, which does not return until the dialog is
    // closed.
    TestSupport::BeimNaechstenDialog([](ui::Form& f) {
        auto& d = static_cast<TfrmGluecksradDlg&>(f);
        d.ScrA.SetPosition(180);
        d.ScrDrehung.SetPosition(1);
        d.EdtAnzahl->SetText(QStringLiteral("100"));
        d.ScrFaktor.SetPosition(0);
        d.BitBtnOk.Click();
    });
    // EXPECT and not ASSERT: a fatal assertion cannot stand in a function that returns a value,
    // and leaving early would skip the restoring of the globals below.
    EXPECT_TRUE(frm->Startwerte->Click());
    // Set only now, so that the first draw of the simulation is the first value here. The two
    // values alternate over 100 spins, which gives 50 hits and 50 misses.
    ui::Application::SetRandomSequence({0, 359});
    EXPECT_TRUE(frm->Simulation->Click());
    // Ablegen reads the texts from this canvas, so the table is painted with the final counts
    // first.
    frm->PntTab.Repaint();
    TErgebnis e;
    Ablegen(*frm, frm->PntTab.Canvas(), e);
    frm->Close();
    ui::Application::ClearRandomOverrides();
    // The old pointers go back before the unique_ptrs free the forms on return, so the globals
    // never point to a destroyed form.
    GluecksradDlgU::frmGluecksradDlg = altDlg;
    GluecksradU::frmGluecksrad = altFrm;
    KennzahlenDlgU::frmKennzahlenDlg = altKz;
    GlobalU::Programm = altProgramm;
    return e;
}

// The board with p = 0,30: one row, right, left, left in turn over 10 balls (bins 1, 0, 0, 1, …).
TErgebnis Galton() {
    GlobalU::TProgramm altProgramm = GlobalU::Programm;
    GlobalU::Programm = GlobalU::TProgramm::Verteilungen;
    auto* altDlg = GaltonbrettDlgU::frmGaltonbrettDlg;
    auto* altFrm = GaltonbrettU::frmGaltonbrett;
    auto dlg = std::make_unique<TfrmGaltonbrettDlg>();
    auto frm = std::make_unique<TfrmGaltonbrett>();
    GaltonbrettDlgU::frmGaltonbrettDlg = dlg.get();
    GaltonbrettU::frmGaltonbrett = frm.get();
    frm->Show();
    TestSupport::BeimNaechstenDialog([](ui::Form& f) {
        auto& d = static_cast<TfrmGaltonbrettDlg&>(f);
        // Item 0 is a single row, so each ball takes one draw and lands in bin 0 or 1.
        d.GrpEbenen.ClickItem(0);
        d.ScrP.SetPosition(30);
        d.EdtAnzahl->SetText(QStringLiteral("10"));
        d.ScrFaktor.SetPosition(0);
        d.BitBtnOk.Click();
    });
    EXPECT_TRUE(frm->Startwerte->Click());
    // Right when the draw of 100 is below 30.
    ui::Application::SetRandomSequence({0, 50, 99});
    // Ten balls take the draws 0, 50, 99, 0, 50, 99, 0, 50, 99, 0. Balls 1, 4, 7 and 10 go right,
    // so bin 1 holds 4 and bin 0 holds 6: the simulated 40,00% and 60,00% beside the calculated
    // 30,00% and 70,00%.
    EXPECT_TRUE(frm->Simulation->Click());
    frm->PntTab.Repaint();
    TErgebnis e;
    Ablegen(*frm, frm->PntTab.Canvas(), e);
    frm->Close();
    ui::Application::ClearRandomOverrides();
    GaltonbrettDlgU::frmGaltonbrettDlg = altDlg;
    GaltonbrettU::frmGaltonbrett = altFrm;
    GlobalU::Programm = altProgramm;
    return e;
}

// The binomial window at n = 40, p = 0,50, with P( H <= 20 ) marked or nothing marked; its numbers are
// labels and a panel, not texts on a surface.
TErgebnis Binomial(bool markieren) {
    // n and p are not set here; the expected 40 and 0,50 are what the window holds when it is
    // shown.
    TfrmBinomial& frm = *BinomialU::frmBinomial;
    frm.Show();
    if (markieren) {
        TestSupport::BeimNaechstenDialog([](ui::Form& f) {
            auto& d = static_cast<TfrmBinomialDlg&>(f);
            d.R(1).Click();
            d.EdtU.SetText(QStringLiteral("20"));
            d.btnOk.Click();
        });
        EXPECT_TRUE(frm.Wahrscheinnlichkeiten.Click());
    }
    TErgebnis e;
    // Nothing is ever drawn on this surface, so its journal adds no texts and the comparison with
    // the drawing is left out.
    const ui::Surface leer(1, 1);
    Ablegen(frm, leer, e);
    // The window is shared with the other tests of the binary; it goes back to nothing marked.
    BinomialDlgU::Markierung = false;
    frm.PnlErg.SetCaption(QString());
    frm.Close();
    return e;
}

struct TFall {
    const char* Name;
    // A function and not a finished result: the cases are built when the tests are registered, and
    // the windows may only be used once the test runs.
    std::function<TErgebnis()> Lauf;
    QList<QStringList> Erwartet; // the whole table
};

// GoogleTest finds this by its name and argument type and prints the case's name in messages
// instead of the bytes of the struct.
void PrintTo(const TFall& f, std::ostream* os) { *os << f.Name; }

class TabelleAlsText : public ::testing::TestWithParam<TFall> {};

TEST_P(TabelleAlsText, PutsTheDrawnTableOnTheClipboard) {
    const TFall& f = GetParam();
    const TErgebnis e = f.Lauf();
    // A fatal failure in a called function ends only that function, so the test has to stop here
    // by itself.
    if (HasFatalFailure()) return;
    EXPECT_TRUE(e.GleichWieBild);
    EXPECT_TRUE(e.BildHatBild);
    EXPECT_FALSE(e.BildHatText) << "the picture item puts the picture alone";

    // Both texts come from the same cells: "0" and "50" become "0", tab, "50" in one and "0;50" in
    // the other. With the semicolon as separator, the decimal comma in "50,00%" needs no quoting.
    QStringList tsv, csv;
    for (const QStringList& z : f.Erwartet) {
        tsv << z.join(QLatin1Char('\t'));
        csv << z.join(QLatin1Char(';'));
    }
    EXPECT_EQ(e.Zeilen, tsv);
    EXPECT_EQ(e.Csv, csv.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    // Each cell is drawn as it stands in the text (where the window draws its table on a surface).
    if (!e.Gezeichnet.isEmpty())
        for (const QStringList& z : f.Erwartet)
            for (const QString& zelle : z)
                if (!zelle.isEmpty()) {
                    // Only the presence of the text is checked, not its place or how often it was
                    // drawn.
                    EXPECT_TRUE(e.Gezeichnet.contains(zelle)) << "not drawn: " << zelle.toStdString();
                }
}

// The names become part of the test names, so they must be unique and made of letters, digits and
// underscores. The marked binomial value follows from symmetry: P( H = 20 ) is about 0,1254 at n =
// 40 and p = 0,50, so P( H <= 20 ) is (1 + 0,1254) / 2 = 0,5627. With nothing marked, the row
// stays and its last two cells are empty.
INSTANTIATE_TEST_SUITE_P(Fenster, TabelleAlsText,
                         ::testing::Values(TFall{"Gluecksrad",
                                                 Gluecksrad,
                                                 {{"Ausfall: k", "H = k", "rel.Häuf. h", "P( H = k )"},
                                                  {"0", "50", "50,00%", "50,00%"},
                                                  {"1", "50", "50,00%", "50,00%"},
                                                  {"Summe", "100", "100,00%", "100,00%"}}},
                                           TFall{"Galtonbrett",
                                                 Galton,
                                                 {{"Rechts", "0", "1"},
                                                  {"Anzahl", "6", "4"},
                                                  {"Simuliert", "60,00%", "40,00%"},
                                                  {"Berechnet", "70,00%", "30,00%"}}},
                                           TFall{"BinomialMarkiert",
                                                 [] { return Binomial(true); },
                                                 {{"n", "p", "Ereignis", "Wahrscheinlichkeit"},
                                                  {"40", "0,50", "P( H <= 20 )", "0,5627"}}},
                                           TFall{"BinomialOhneEreignis",
                                                 [] { return Binomial(false); },
                                                 {{"n", "p", "Ereignis", "Wahrscheinlichkeit"},
                                                  {"40", "0,50", "", ""}}}),
                         [](const ::testing::TestParamInfo<TFall>& i) { return std::string(i.param.Name); });

// The normal window's marked event: the cells are what its labels and its result panel show.
TEST(TabelleAlsTextNormal, MarkedEventAsShown) {
    Zinkel2::ErzeugeFormulare();
    TfrmNormal& frm = *NormalU::frmNormal;
    frm.ScrN.SetPosition(500);
    frm.ScrP.SetPosition(50);
    frm.Show();
    TestSupport::BeimNaechstenDialog([](ui::Form&) {
        TfrmNormalDlg& d = *NormalDlgU::frmNormalDlg;
        d.R(1).Click();
        d.EdtU.SetText(QStringLiteral("260"));
        d.BitBtnOk.Click();
    });
    ASSERT_TRUE(frm.Wahrscheinlichkeiten.Click());
    TErgebnis e;
    const ui::Surface leer(1, 1);
    Ablegen(frm, leer, e);
    // Read before the panel is cleared below, since the last check needs the text as it was shown.
    const QString anzeige = frm.PnlErg.Caption();
    // The window is shared with the other tests of the binary; it goes back to nothing marked.
    NormalDlgU::Markierung = false;
    frm.PnlErg.SetCaption(QString());
    frm.Close();
    EXPECT_TRUE(e.GleichWieBild);
    EXPECT_TRUE(e.BildHatBild);
    EXPECT_FALSE(e.BildHatText);
    // The sizes are asserted first, because at() must not be called with an index beyond the end.
    ASSERT_EQ(e.Zeilen.size(), 2);
    EXPECT_EQ(e.Zeilen.at(0), "n\tp\tEreignis\tWahrscheinlichkeit");
    const QStringList zellen = e.Zeilen.at(1).split(QLatin1Char('\t'));
    ASSERT_EQ(zellen.size(), 4);
    EXPECT_EQ(zellen.at(0), "500");
    EXPECT_EQ(zellen.at(1), "0,50");
    EXPECT_TRUE(zellen.at(2).contains("260")) << zellen.at(2).toStdString();
    // With n = 500 and p = 0,50 the mean is 250 and the standard deviation about 11,18. The limit
    // 260 lies less than one deviation above the mean, so the probability stays well below 1 and
    // starts with "0,".
    EXPECT_TRUE(zellen.at(3).startsWith("0,")) << zellen.at(3).toStdString();
    // The panel shows event and probability joined by " = ", so the two cells put together must
    // give exactly its text; no calculated figure is fixed here.
    EXPECT_EQ(zellen.at(2) + " = " + zellen.at(3), anzeige);
}

} // namespace
