#include <QAccessible>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/Testing.h"
#include "platform/accessibility/Accessible.h"
#include "support/Fenster.h"
#include "support/Formulare.h"
#include "verteilungen/BinomialDlgU.h"
#include "verteilungen/BinomialU.h"
#include "verteilungen/NormalDlgU.h"
#include "verteilungen/Zinkel2.h"

using namespace Zinkel2;

namespace {

using BinomialU::frmBinomial;

// The binomial window as a screen reader meets it, its announcements kept.
class BinomialZugang : public ::testing::Test {
  protected:
    TfrmBinomial& frm = *frmBinomial;
    TfrmBinomialDlg& dlg = *BinomialDlgU::frmBinomialDlg;

    void SetUp() override {
        ui::SetAccessibleListener([this](QAccessibleEvent* e) {
            QAccessibleInterface* i = e->accessibleInterface();
            if (e->type() == QAccessible::ObjectShow && i && i->role() == QAccessible::Notification)
                meldungen.push_back(i->text(QAccessible::Name));
        });
        ui::ClearMessages();
        frm.Show();
        frm.Pnt.Repaint();
    }
    void TearDown() override {
        frm.Close();
        ui::SetAccessibleListener({});
    }
    std::vector<QString> meldungen;
};

// The rows of the eight events both probability dialogs have: each radio button and the picture of its
// formula are named after the formula.
template <typename Dialog>
void EreignisZeilenAnhaengen(std::vector<TestSupport::TZugang>& tabelle, Dialog& d) {
    for (int i = 1; i <= 8; ++i) {
        const QString formel = WahrscheinlichkeitDlgU::Formeln[static_cast<std::size_t>(i - 1)];
        tabelle.push_back({&d.R(i), formel, QAccessible::RadioButton});
        tabelle.push_back({&d.I(i), formel, QAccessible::Graphic});
    }
}

} // namespace

// Every control of the window and of its probability dialog with the name and role a screen reader
// finds: the dialog's panels named after what they show, never after another panel's text.
TEST_F(BinomialZugang, NamesAndRolesOfEveryControl) {
    using Z = TestSupport::TZugang;
    const auto S = QAccessible::StaticText;
    const auto G = QAccessible::Grouping;
    const QString my = QStringLiteral("Erwartungswert \u03bc");
    const QString sigma = QStringLiteral("Standardabweichung \u03c3");
    EXPECT_EQ(TestSupport::ZugangAbweichungen(
                  frm,
                  {
                      Z{&frm.Bevel1, "Rahmen", QAccessible::Border},
                      Z{&frm.LblOben, frm.LblOben.Caption(), S},
                      Z{&frm.PnlAnzahl, "Anzahl n", G},
                      Z{&frm.LblNTxt, "n", S},
                      // The bars are read with the values their labels show.
                      Z{&frm.ScrN, "n 40", QAccessible::ScrollBar},
                      Z{&frm.LblN, "n", S},
                      Z{&frm.PnlWahr, "Wahrscheinlichkeit p", G},
                      Z{&frm.LblPTxt, "p", S},
                      Z{&frm.ScrP, "p 0,50", QAccessible::ScrollBar},
                      Z{&frm.LblP, "p", S},
                      Z{&frm.PnlMy, "Erwartungswert", G},
                      Z{&frm.LblMTxt, "\u03bc :", S},
                      Z{&frm.LblM, my, S},
                      Z{&frm.PnlSigma, "Standardabweichung", G},
                      Z{&frm.LblSTxt, "\u03c3 :", S},
                      Z{&frm.LblS, sigma, S},
                      Z{&frm.PnlErg, "Wahrscheinlichkeit", S},
                      Z{&frm.Pnt, "Säulendiagramm der Binomialverteilung", QAccessible::Chart},
                  }),
              QStringList{});

    std::vector<Z> tabelle = {
        Z{&dlg.GrpWahr, "Wahrscheinlichkeiten", G},
        Z{&dlg.PnlN, "Anzahl der Versuche", S},
        Z{&dlg.PnlGrenzen, "Grenzen", G},
        Z{&dlg.LblU, "Untere Grenze", S},
        Z{&dlg.EdtU, "Untere Grenze", QAccessible::EditableText},
        Z{&dlg.LblO, "Obere Grenze", S},
        Z{&dlg.EdtO, "Obere Grenze", QAccessible::EditableText},
        Z{&dlg.PnlMS, "Erwartungswert und Standardabweichung", G},
        Z{&dlg.LblMTxt, "\u03bc = ", S},
        Z{&dlg.LblM, my, S},
        Z{&dlg.LblSTxt, "\u03c3 =", S},
        Z{&dlg.LblS, sigma, S},
        Z{&dlg.PnlP, "Ereignis", S},
        Z{&dlg.btnOk, "OK", QAccessible::Button},
        Z{&dlg.btnAbbrechen, "Abbrechen", QAccessible::Button},
    };
    EreignisZeilenAnhaengen(tabelle, dlg);
    EXPECT_EQ(TestSupport::ZugangAbweichungen(dlg, tabelle), QStringList{});
}

// The window is a frame, the dialog a dialog in the modal state while shown; a new result is announced
// with the panel's text and read there too.
TEST_F(BinomialZugang, NewResultIsAnnouncedWithItsText) {
    QAccessibleInterface* fenster = QAccessible::queryAccessibleInterface(frm.Window());
    EXPECT_EQ(fenster->role(), QAccessible::Window);
    QAccessible::Role rolle{};
    bool modal = false;
    TestSupport::BeimNaechstenDialog([&](ui::Form& f) {
        auto& d = static_cast<TfrmBinomialDlg&>(f);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(d.Window());
        rolle = a->role();
        modal = a->state().modal;
        d.R(1).Click();
        d.EdtU.SetText(QStringLiteral("18"));
        d.btnOk.Click();
    });
    ASSERT_TRUE(frm.Wahrscheinnlichkeiten.Click());
    EXPECT_EQ(rolle, QAccessible::Dialog);
    EXPECT_TRUE(modal);
    const QString ergebnis = frm.PnlErg.Caption();
    ASSERT_TRUE(ergebnis.startsWith(QStringLiteral("P( H <= 18 )"))) << ergebnis.toStdString();
    ASSERT_FALSE(meldungen.empty());
    EXPECT_EQ(meldungen.back(), ergebnis);
    QAccessibleInterface* pnl = QAccessible::queryAccessibleInterface(frm.PnlErg.Widget());
    EXPECT_EQ(pnl->text(QAccessible::Name), QStringLiteral("Wahrscheinlichkeit"));
    EXPECT_EQ(pnl->textInterface()->text(0, -1), ergebnis);
    // The chart's summary has the parameters it is drawn for.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(frm.Pnt.Widget())->text(QAccessible::Description),
              QStringLiteral("Säulendiagramm der Binomialverteilung für n = 40 und p = 0,50: \u03bc = 20,00, "
                             "\u03c3 = 3,162"));
}

// The normal distribution's probability dialog: the eight events named as their pictures show them,
// the panels after what they show.
TEST(NormalZugang, NamesAndRolesOfTheProbabilityDialog) {
    using Z = TestSupport::TZugang;
    const auto S = QAccessible::StaticText;
    const auto G = QAccessible::Grouping;
    TfrmNormalDlg& d = *NormalDlgU::frmNormalDlg;
    std::vector<Z> tabelle = {
        Z{&d.GrpWahr, "Wahrscheinlichkeiten", G},
        Z{&d.PnlAnzeige, "Anzahl, Erwartungswert und Standardabweichung", G},
        Z{&d.LblNTxt, "n = ", S},
        Z{&d.LblN, "Anzahl n", S},
        Z{&d.LblMTxt, "\u03bc = ", S},
        Z{&d.LblM, "Erwartungswert \u03bc", S},
        Z{&d.LblSTxt, "\u03c3 =", S},
        Z{&d.LblS, "Standardabweichung \u03c3", S},
        Z{&d.grpGrenzen, "Grenzen für n", G},
        Z{&d.PnlGrenzen, "Grenzen", G},
        Z{&d.LblU, "Links", S},
        Z{&d.EdtU, "Links", QAccessible::EditableText},
        Z{&d.LblO, "Rechts", S},
        Z{&d.EdtO, "Rechts", QAccessible::EditableText},
        Z{&d.PnlZ, "z-Werte", G},
        Z{&d.LblZ1Txt, "z1 =", S},
        Z{&d.LblZ1, "z1", S},
        Z{&d.LblZ2Txt, "z2 =", S},
        Z{&d.LblZ2, "z2", S},
        Z{&d.PnlP, "Ereignis", S},
        Z{&d.BitBtnOk, "OK", QAccessible::Button},
        Z{&d.BitBtnAbbrechen, "Abbrechen", QAccessible::Button},
    };
    EreignisZeilenAnhaengen(tabelle, d);
    EXPECT_EQ(TestSupport::ZugangAbweichungen(d, tabelle), QStringList{});
}

// A step of the p bar: its name follows the label ("p 0,51"); the new value with μ and σ is announced
// once, after the bar has stood still, not at every step.
TEST_F(BinomialZugang, BarStepsAreReadAsShownAndMuSigmaAnnouncedOnceSettled) {
    int namensAenderungen = 0;
    ui::SetAccessibleListener([&](QAccessibleEvent* e) {
        QAccessibleInterface* i = e->accessibleInterface();
        if (e->type() == QAccessible::NameChanged && e->object() == frm.ScrP.Widget()) ++namensAenderungen;
        if (e->type() == QAccessible::ObjectShow && i && i->role() == QAccessible::Notification)
            meldungen.push_back(i->text(QAccessible::Name));
    });
    frm.ScrP.SetFocus();
    for (int i = 0; i < 3; ++i) QTest::keyClick(frm.ScrP.Widget(), Qt::Key_Right);
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(frm.ScrP.Widget());
    EXPECT_EQ(bar->text(QAccessible::Name), QStringLiteral("p 0,53"));
    EXPECT_EQ(namensAenderungen, 3);
    EXPECT_TRUE(meldungen.empty());
    QTest::qWait(ui::kSettleMs + 300);
    EXPECT_EQ(meldungen,
              (std::vector<QString>{QStringLiteral("p 0,53: \u03bc = %1, \u03c3 = %2")
                                        .arg(frm.LblM.Caption().trimmed(), frm.LblS.Caption().trimmed())}));
    EXPECT_EQ(frm.LblM.Caption().trimmed(), QStringLiteral("21,20"));
}

// Every window and dialog of the program: each control that takes the focus has a name and a role of
// its own, and no two beside each other share a name.
TEST(Zinkel2Zugang, EveryFocusableControlOfEveryFormHasANameOfItsOwn) {
    Zinkel2::ErzeugeFormulare();
    QStringList fehler;
    for (ui::Form* f : Zinkel2::AlleFormulare()) fehler << TestSupport::FokusNamensFehler(*f);
    EXPECT_EQ(fehler, QStringList{});
}
