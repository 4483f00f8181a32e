/*
 * Runs the modal dialog of key figures once for each of the two programs and checks its texts,
 * layout, help topics, closing by key and accessibility tree. A test first sets the global program
 * and then builds the dialog. Modal display blocks the caller, so whatever has to happen while the
 * dialog is open is queued beforehand with ui::OnNextShowModal and has to close the dialog itself.
 * The figures reach the dialog as four floats through KennzahlenDlgU::Zeige, which works on the
 * dialog that frmKennzahlenDlg points to. Program, figures, dialog pointer and help viewer are all
 * shared between tests, so each test must leave them as the next one expects.
 */
#include <QAccessible>
#include <QFile>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

#include "common/GlobalU.h"
#include "common/KennzahlenDlgU.h"
#include "platform/Testing.h"
#include "platform/help/HelpViewer.h"
#include "platform/system/Application.h"
#include "support/Formulare.h"

namespace {

using GlobalU::TProgramm;

// Switches the program for one test and gives the games program back afterwards.
class ProgrammWahl {
  public:
    // The earlier program is not remembered, so an instance nested in another would leave
    // Gluecksspiele behind and not the outer choice.
    explicit ProgrammWahl(TProgramm p) { GlobalU::Programm = p; }
    // As a local of the test body this runs before TearDown, also when an ASSERT leaves the body
    // early, and TearDown relies on that.
    ~ProgrammWahl() { GlobalU::Programm = TProgramm::Gluecksspiele; }
    // A copy would reset the program at its own end while the first object is still in scope.
    ProgrammWahl(const ProgrammWahl&) = delete;
    ProgrammWahl& operator=(const ProgrammWahl&) = delete;
};

// The six value texts read from the open dialog: H for the observed distribution, W for the
// theoretical one, each in the order mean, variance, root of the variance. The defaulted
// comparison lets one EXPECT_EQ check them all.
struct TAnzeige {
    QString H1, H2, H3, W1, W2, W3;
    bool operator==(const TAnzeige&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and prints a mismatch as readable text, such
// as "3,50 | 2,92 | 1,71 | 7,00 | 5,83 | 2,42".
std::ostream& operator<<(std::ostream& os, const TAnzeige& a) {
    return os << (QStringList{a.H1, a.H2, a.H3, a.W1, a.W2, a.W3}.join(QStringLiteral(" | "))).toStdString();
}

class KennzahlenDlgTest : public ::testing::TestWithParam<TProgramm> {
  protected:
    // Runs after the test body's locals are destroyed. An action still queued here would fire in
    // the dialog of some later test, so the count must be back at zero.
    void TearDown() override {
        EXPECT_EQ(ui::PendingModalActions(), 0);
        EXPECT_EQ(GlobalU::Programm, TProgramm::Gluecksspiele);
        // The dialog was a local of the test and is gone by now, so the pointer would dangle.
        KennzahlenDlgU::frmKennzahlenDlg = nullptr;
    }

    // Takes the figures in the order in which Zeige receives them. The two roots are not among
    // them, since the dialog derives them from the variances.
    static void Setze(float mittel, float empVarianz, float erwartung, float varianz) {
        GlobalU::Mittelwert = mittel;
        GlobalU::EmpVarianz = empVarianz;
        GlobalU::Erwartungswert = erwartung;
        GlobalU::Varianz = varianz;
    }

    // Shows the dialog the way a window does and reads what it shows; OK closes it.
    static TAnzeige Zeigen(TfrmKennzahlenDlg& dlg, int* breiteH1 = nullptr) {
        TAnzeige a;
        // Must be queued before Zeige, which returns only once the dialog is closed. For the same
        // reason the captured references are still valid when the action runs.
        ui::OnNextShowModal([&](ui::Form&) {
            a = {dlg.LblH1Erg.Caption(), dlg.LblH2Erg.Caption(), dlg.LblH3Erg.Caption(),
                 dlg.LblW1Erg.Caption(), dlg.LblW2Erg.Caption(), dlg.LblW3Erg.Caption()};
            if (breiteH1) *breiteH1 = dlg.LblH1Erg.Width();
            // Without this click the modal display would never end and the test would hang.
            dlg.btnOk.Click();
        });
        // Zeige gets only the figures, so the dialog to show has to be registered first.
        KennzahlenDlgU::frmKennzahlenDlg = &dlg;
        KennzahlenDlgU::Zeige(
            {GlobalU::Mittelwert, GlobalU::EmpVarianz, GlobalU::Erwartungswert, GlobalU::Varianz});
        EXPECT_FALSE(dlg.Showing());
        return a;
    }
};

TEST_P(KennzahlenDlgTest, ShowsTheFiguresOfTheLatestRunWithTheirRoots) {
    ProgrammWahl wahl(GetParam());
    TfrmKennzahlenDlg dlg;
    EXPECT_EQ(dlg.LblH1Erg.Caption(), QStringLiteral("0"));

    // The roots are expected from these variances: sqrt(2.916667) = 1.7078 gives "1,71" and
    // sqrt(5.833333) = 2.4152 gives "2,42".
    Setze(3.5f, 2.916667f, 7.0f, 5.833333f);
    int breiteErst = 0;
    EXPECT_EQ(Zeigen(dlg, &breiteErst), (TAnzeige{"3,50", "2,92", "1,71", "7,00", "5,83", "2,42"}));

    // A second run: the new figures, and the value label grows with its text.
    Setze(1234.5678f, 0.25f, 2.0f, 1.0f);
    int breiteZweit = 0;
    EXPECT_EQ(Zeigen(dlg, &breiteZweit), (TAnzeige{"1234,57", "0,25", "0,50", "2,00", "1,00", "1,00"}));
    // "1234,57" has seven characters against four in "3,50". With the left edge fixed at 365 the
    // label may grow to the right only, or it would run into the dots that end at 361.
    EXPECT_GT(breiteZweit, breiteErst);
    EXPECT_EQ(dlg.LblH1Erg.Left(), 365);
}

TEST_P(KennzahlenDlgTest, AVarianceJustBelowZeroShowsAsZero) {
    ProgrammWahl wahl(GetParam());
    TfrmKennzahlenDlg dlg;
    // Every trial alike: the single-precision variance can come out a hair below zero.
    Setze(6.0f, -2.4e-7f, 6.0f, -0.004f);
    // Two things could go wrong here: rounding -0.004 to two places can leave a minus sign, and
    // the square root of a negative number is not a number. Both must come out as a plain "0,00".
    EXPECT_EQ(Zeigen(dlg), (TAnzeige{"6,00", "0,00", "0,00", "6,00", "0,00", "0,00"}));
    EXPECT_EQ(KennzahlenDlgU::WurzelText(-1.0e-30f), QStringLiteral("0,00"));
}

TEST_P(KennzahlenDlgTest, LayoutOfTheProgramsVariant) {
    ProgrammWahl wahl(GetParam());
    const bool z2 = GetParam() == TProgramm::Verteilungen;
    // The dialog is never shown in this test, so construction alone has to produce the layout of
    // the program chosen above.
    TfrmKennzahlenDlg dlg;
    EXPECT_EQ(dlg.Caption(), QStringLiteral("Kennzahlen von Verteilungen"));
    EXPECT_EQ(dlg.ClientWidth(), z2 ? 576 : 581);
    EXPECT_EQ(dlg.ClientHeight(), z2 ? 303 : 294);
    EXPECT_EQ(dlg.BitBtnOk.Widget()->geometry(), QRect(450, 18, 119, 31));
    EXPECT_EQ(dlg.BitBtn1.Widget()->geometry(), QRect(450, z2 ? 60 : 57, 119, 31));
    EXPECT_EQ(dlg.btnErklaerung.Caption(), QStringLiteral("&Erklärung (F1)"));
    EXPECT_EQ(dlg.DefaultButton(), &dlg.btnOk);
    for (const ui::GroupBox* g : {&dlg.GrpHaufigkeit, &dlg.Grpwahrscheinlichkeit}) {
        EXPECT_EQ(g->Font().PixelHeight, z2 ? 11 : 13);
        EXPECT_TRUE(g->Font().Bold);
    }
    EXPECT_EQ(dlg.GrpHaufigkeit.Caption(), QStringLiteral(" Häufigkeitsverteilung "));
    EXPECT_EQ(dlg.Grpwahrscheinlichkeit.Caption(), QStringLiteral(" Wahrscheinlichkeitsverteilung "));

    // Each caption fits its place in full, and its dots end before the value begins.
    const ui::Label* bilder[6] = {&dlg.imgMittelwert, &dlg.imgEmpVarianz, &dlg.imgEmpstandard,
                                  &dlg.imgErwartung,  &dlg.imgVarianz,    &dlg.imgStandard};
    const ui::Label* punkte[6] = {&dlg.lblLin1, &dlg.lblLin2, &dlg.lblLin3,
                                  &dlg.lblLin4, &dlg.lblLin5, &dlg.lblLin6};
    // Captions, dots and texts share one index: 0 to 2 belong to the observed figures in navy, 3
    // to 5 to the theoretical ones in maroon.
    const QString texte[6] = {QStringLiteral("Mittelwert ( x\u0304 )"),
                              QStringLiteral("Empirische Varianz ( s\u00B2 )"),
                              QStringLiteral("Empirische Standardabweichung ( s )"),
                              QStringLiteral("Erwartungswert ( \u03BC )"),
                              QStringLiteral("Varianz ( \u03C3\u00B2 )"),
                              QStringLiteral("Standardabweichung ( \u03C3 )")};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(texte[i].toStdString());
        EXPECT_EQ(bilder[i]->Caption(), texte[i]);
        EXPECT_EQ(bilder[i]->Font().Color, i < 3 ? ui::clNavy : ui::clMaroon);
        EXPECT_EQ(punkte[i]->Font().Color, i < 3 ? ui::clNavy : ui::clMaroon);
        // Measured with the label's own font, so this is the room the text really needs,
        // independent of the width the label was given.
        const int textBreite = QFontMetrics(ui::MakeQFont(bilder[i]->Font())).horizontalAdvance(texte[i]);
        const int punkteBreite =
            QFontMetrics(ui::MakeQFont(punkte[i]->Font())).horizontalAdvance(punkte[i]->Caption());
        EXPECT_LE(textBreite, bilder[i]->Width());
        EXPECT_LE(punkteBreite, punkte[i]->Width());
        // The dots are right-aligned up to the value; the first of them comes after the caption.
        const int ende = punkte[i]->Left() + punkte[i]->Width();
        EXPECT_EQ(ende, 361);
        // If the dots were 100 pixels wide, they would begin at 361 - 100 = 261, and the caption's
        // text would have to end left of that.
        EXPECT_LT(bilder[i]->Left() + textBreite, ende - punkteBreite);
    }
}

TEST_P(KennzahlenDlgTest, HelpContextsAndClosingByEnter) {
    ProgrammWahl wahl(GetParam());
    const bool z2 = GetParam() == TProgramm::Verteilungen;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pfad = dir.filePath(QStringLiteral("Test.hlp"));
    {
        // The inner block closes the file, so its content is on disk before the viewer is given
        // the path.
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The bytes C3 BC are the UTF-8 form of ü. The h after them is no hex digit and so ends
        // the escape.
        f.write(
            "@topic 106 Kennzahlen\nKurz.\n@topic 107 Kennzahlen von Verteilungen\nAusf\xC3\xBChrlich.\n");
    }
    ui::HelpViewer& hilfe = ui::HelpViewer::Instance();
    hilfe.SetHelpFile(pfad);

    TfrmKennzahlenDlg dlg;
    Setze(1, 1, 1, 1);
    int f1AufOk = 0, f1AufHilfe = 0, knopf = 0;
    // Starts as true, and the topics as 0, so that an action that never ran fails the checks
    // below.
    bool nachEnterOffen = true;
    ui::OnNextShowModal([&](ui::Form&) {
        ASSERT_TRUE(dlg.btnOk.Focused());
        QTest::keyClick(dlg.btnOk.Widget(), Qt::Key_F1);
        f1AufOk = hilfe.CurrentTopic();
        dlg.btnErklaerung.SetFocus();
        QTest::keyClick(dlg.btnErklaerung.Widget(), Qt::Key_F1);
        f1AufHilfe = hilfe.CurrentTopic();
        // Closing the viewer first makes the click open the help by itself, so its topic is not
        // just left over from F1.
        hilfe.Quit();
        dlg.btnErklaerung.Click();
        knopf = hilfe.CurrentTopic();
        // Enter closes the dialog as OK does, wherever the focus is; closing quits the help.
        QTest::keyClick(dlg.btnErklaerung.Widget(), Qt::Key_Return);
        // Read before ShowModal returns, which shows that the key press itself closed the dialog.
        nachEnterOffen = dlg.Showing();
    });
    EXPECT_EQ(dlg.ShowModal(), ui::mrOk);
    EXPECT_EQ(f1AufOk, 107);
    // Only the help button differs by program: topic 106 in Verteilungen, 107 otherwise. The OK
    // button leads to 107 in both.
    EXPECT_EQ(f1AufHilfe, z2 ? 106 : 107);
    EXPECT_EQ(knopf, z2 ? 106 : 107);
    EXPECT_FALSE(nachEnterOffen);
    EXPECT_FALSE(hilfe.IsShown());

    // Enter on the OK button itself closes too.
    ui::OnNextShowModal([&](ui::Form&) {
        dlg.btnOk.SetFocus();
        QTest::keyClick(dlg.btnOk.Widget(), Qt::Key_Return);
        nachEnterOffen = dlg.Showing();
    });
    EXPECT_EQ(dlg.ShowModal(), ui::mrOk);
    EXPECT_FALSE(nachEnterOffen);
    // The viewer outlives this test but the temporary directory does not, so the path must not
    // stay set.
    hilfe.SetHelpFile(QString());
}

// As a screen reader walks the dialog: each value is named by its caption and read with the figure
// it shows; the dots are not there; every control has its expected name and role.
TEST_P(KennzahlenDlgTest, ScreenReaderFindsTheSixValuesWithTheirCaptions) {
    ProgrammWahl wahl(GetParam());
    TfrmKennzahlenDlg dlg;
    Setze(3.4375f, 2.0f, 3.5f, 2.916667f);
    struct TWert {
        QString Name, Text;
    };
    std::vector<TWert> gelesen;
    bool modal = false, punkte = false;
    ui::OnNextShowModal([&](ui::Form&) {
        QAccessibleInterface* f = QAccessible::queryAccessibleInterface(dlg.Window());
        modal = f->state().modal;
        // Walk the whole tree and keep every static text that has a text of its own.
        std::function<void(QAccessibleInterface*)> gehe = [&](QAccessibleInterface* a) {
            if (!a) return;
            if (a->text(QAccessible::Name).startsWith(QLatin1Char('.'))) punkte = true;
            // Caption labels have the static text role too. The text interface tells the values
            // apart from them, which is why six entries are expected and not twelve.
            if (a->role() == QAccessible::StaticText && a->textInterface())
                gelesen.push_back({a->text(QAccessible::Name), a->textInterface()->text(0, -1)});
            // Parents come before children and siblings in tree order, so the list also checks the
            // order in which the values are read out.
            for (int i = 0; i < a->childCount(); ++i) gehe(a->child(i));
        };
        gehe(f);
        dlg.btnOk.Click();
    });
    KennzahlenDlgU::frmKennzahlenDlg = &dlg;
    KennzahlenDlgU::Zeige({3.4375f, 2.0f, 3.5f, 2.916667f});
    EXPECT_TRUE(modal);
    EXPECT_FALSE(punkte) << "the dotted leaders are left out of the tree";
    const std::vector<std::pair<QString, QString>> erwartet = {
        {"Mittelwert ( x\u0304 )", "3,44"},
        {"Empirische Varianz ( s\u00B2 )", "2,00"},
        {"Empirische Standardabweichung ( s )", "1,41"},
        {"Erwartungswert ( \u03BC )", "3,50"},
        {"Varianz ( \u03C3\u00B2 )", "2,92"},
        {"Standardabweichung ( \u03C3 )", "1,71"},
    };
    // Has to stop the test on a mismatch, because the loop indexes gelesen by the size of
    // erwartet.
    ASSERT_EQ(gelesen.size(), erwartet.size());
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        EXPECT_EQ(gelesen[i].Name, erwartet[i].first) << i;
        EXPECT_EQ(gelesen[i].Text, erwartet[i].second) << i;
    }
    // The value's caption is its label (labelled-by).
    const auto rel =
        QAccessible::queryAccessibleInterface(dlg.LblH1Erg.Widget())->relations(QAccessible::Label);
    // Guards the access to front(), which is undefined on an empty list.
    ASSERT_FALSE(rel.isEmpty());
    EXPECT_EQ(rel.front().first->object(), dlg.imgMittelwert.Widget());

    using Z = TestSupport::TZugang;
    const auto S = QAccessible::StaticText;
    const auto weg = QAccessible::NoRole;
    // The helper returns the deviations as a list, so a failure prints them. Expected names lack
    // the ampersand and the outer blanks of the visible captions: "&Erklärung (F1)" is announced
    // as "Erklärung (F1)".
    EXPECT_EQ(TestSupport::ZugangAbweichungen(
                  dlg,
                  {
                      Z{&dlg.btnOk, "OK", QAccessible::Button},
                      Z{&dlg.btnErklaerung, "Erklärung (F1)", QAccessible::Button},
                      Z{&dlg.GrpHaufigkeit, "Häufigkeitsverteilung", QAccessible::Grouping},
                      Z{&dlg.Grpwahrscheinlichkeit, "Wahrscheinlichkeitsverteilung", QAccessible::Grouping},
                      Z{&dlg.imgMittelwert, erwartet[0].first, S},
                      Z{&dlg.imgEmpVarianz, erwartet[1].first, S},
                      Z{&dlg.imgEmpstandard, erwartet[2].first, S},
                      Z{&dlg.imgErwartung, erwartet[3].first, S},
                      Z{&dlg.imgVarianz, erwartet[4].first, S},
                      Z{&dlg.imgStandard, erwartet[5].first, S},
                      Z{&dlg.LblH1Erg, erwartet[0].first, S},
                      Z{&dlg.LblH2Erg, erwartet[1].first, S},
                      Z{&dlg.LblH3Erg, erwartet[2].first, S},
                      Z{&dlg.LblW1Erg, erwartet[3].first, S},
                      Z{&dlg.LblW2Erg, erwartet[4].first, S},
                      Z{&dlg.LblW3Erg, erwartet[5].first, S},
                      Z{&dlg.lblLin1, "", weg},
                      Z{&dlg.lblLin2, "", weg},
                      Z{&dlg.lblLin3, "", weg},
                      Z{&dlg.lblLin4, "", weg},
                      Z{&dlg.lblLin5, "", weg},
                      Z{&dlg.lblLin6, "", weg},
                  }),
              QStringList{});
}

INSTANTIATE_TEST_SUITE_P(BeideProgramme, KennzahlenDlgTest,
                         ::testing::Values(TProgramm::Gluecksspiele, TProgramm::Verteilungen),
                         [](const ::testing::TestParamInfo<TProgramm>& info) {
                             // The suffix becomes part of the test name and must be unique. A
                             // third program in the list would also get "Gluecksspiele" here, so
                             // it needs a branch of its own.
                             return info.param == TProgramm::Verteilungen ? std::string("Verteilungen")
                                                                          : std::string("Gluecksspiele");
                         });

} // namespace
