#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "common/GlobalU.h"
#include "common/KennzahlenDlgU.h"
#include "common/RahmenU.h"
#include "gluecksspiele/GluecksradDlgU.h"
#include "gluecksspiele/GrenzwertDlgU.h"
#include "gluecksspiele/GrenzwertU.h"
#include "gluecksspiele/WuerfelDlgU.h"
#include "gluecksspiele/WuerfelU.h"
#include "gluecksspiele/Zinkel1.h"
#include "platform/Testing.h"
#include "platform/accessibility/Accessible.h"
#include "platform/system/Application.h"
#include "support/Fenster.h"
#include "support/Formulare.h"
#include "support/Lauf.h"

using namespace Zinkel1;

using namespace WuerfelU;

namespace {

using TestSupport::TextAn;

// The first interface under `von` (itself included) that has this role and name.
QAccessibleInterface* Finde(QAccessibleInterface* von, QAccessible::Role rolle, const QString& name) {
    if (!von) return nullptr;
    if (von->role() == rolle && von->text(QAccessible::Name) == name) return von;
    for (int i = 0; i < von->childCount(); ++i)
        if (QAccessibleInterface* t = Finde(von->child(i), rolle, name)) return t;
    return nullptr;
}

// The dice window with an assistive technology listening: every announcement of the status object
// is kept.
class WuerfelZugang : public TestSupport::TFensterTest<TfrmWuerfelDlg, TfrmWuerfel,
                                                       WuerfelDlgU::frmWuerfelDlg, WuerfelU::frmWuerfel> {
  protected:
    void VorDemOeffnen() override {
        ui::SetAccessibleListener([this](QAccessibleEvent* e) {
            // A screen reader speaks a notification when it is shown.
            QAccessibleInterface* i = e->accessibleInterface();
            if (e->type() == QAccessible::ObjectShow && i && i->role() == QAccessible::Notification)
                meldungen.push_back(i->text(QAccessible::Name));
            if (e->type() == QAccessible::NameChanged && i && i->role() == QAccessible::MenuItem)
                umbenannt.push_back(i->text(QAccessible::Name));
            // The cell the keyboard is on, as "row/column text".
            if (e->type() == QAccessible::Focus && i && i->tableCellInterface())
                zellen.push_back(QStringLiteral("%1/%2 %3")
                                     .arg(i->tableCellInterface()->rowIndex())
                                     .arg(i->tableCellInterface()->columnIndex())
                                     .arg(i->text(QAccessible::Name)));
        });
    }
    void TearDown() override {
        ui::SetAccessibleListener({});
        TFensterTest::TearDown();
    }

    void Startwerte(int experiment, int anzahl) {
        TFensterTest::Startwerte([experiment](TfrmWuerfelDlg& d) { d.GrpWuerfel.ClickItem(experiment - 1); },
                                 QString::number(anzahl));
    }

    QAccessibleInterface* Fenster() { return QAccessible::queryAccessibleInterface(frm->Window()); }
    QAccessibleTableInterface* Tabelle() {
        QAccessibleInterface* t = Finde(Fenster(), QAccessible::Table, QStringLiteral("Häufigkeitstabelle"));
        return t ? t->tableInterface() : nullptr;
    }
    QString Zelle(int zeile, int spalte) {
        QAccessibleInterface* c = Tabelle()->cellAt(zeile, spalte);
        return c ? c->text(QAccessible::Name) : QStringLiteral("<keine Zelle>");
    }

    std::vector<QString> meldungen;
    std::vector<QString> umbenannt; // menu items, by their new names
    std::vector<QString> zellen;    // cells that got the focus
};

// Face k+1 comes up k+1 times per 20 values, six 5 times: counts 3, 6, 9, 12, 15, 15 of 60.
std::vector<int> Verteilt() {
    std::vector<int> v;
    const int mal[6] = {1, 2, 3, 4, 5, 5};
    for (int k = 0; k < 6; ++k) v.insert(v.end(), static_cast<std::size_t>(mal[k]), k);
    return v;
}

} // namespace

TEST_F(WuerfelZugang, TableCellsAreWhatTheTableDrawsAfterARun) {
    ui::Application::SetRandomSequence(Verteilt());
    Startwerte(1, 60);
    ASSERT_TRUE(frm->Simulation->Click());

    QAccessibleInterface* f = Fenster();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->role(), QAccessible::Window);
    QAccessibleTableInterface* t = Tabelle();
    ASSERT_TRUE(t) << "a table named Häufigkeitstabelle in the window's tree";
    ASSERT_EQ(t->rowCount(), 7) << "six faces and the sum row";
    ASSERT_EQ(t->columnCount(), 4);
    const int spalten[4] = {kSpalteAugen, kSpalteAnzahl, kSpalteSimuliert, kSpalteBerechnet};
    for (int s = 0; s < 4; ++s) EXPECT_EQ(t->columnDescription(s), TextAn(Tab(), spalten[s], ZeileY(0)));
    EXPECT_EQ(t->columnDescription(1), QStringLiteral("Anzahl"));
    for (int z = 0; z < 7; ++z)
        for (int s = 0; s < 4; ++s) {
            SCOPED_TRACE(testing::Message() << "row " << z << ", column " << s);
            const QString gezeichnet = TextAn(Tab(), spalten[s], ZeileY(z + 1));
            EXPECT_FALSE(gezeichnet.isEmpty());
            EXPECT_EQ(Zelle(z, s), gezeichnet);
        }
    EXPECT_EQ(Zelle(4, 1), QStringLiteral("15"));
    EXPECT_EQ(Zelle(4, 2), QStringLiteral("25,00%"));
    // The sum row is the last row.
    EXPECT_EQ(Zelle(6, 0), QStringLiteral("Summe"));
    EXPECT_EQ(Zelle(6, 1), QStringLiteral("60"));
    EXPECT_EQ(Zelle(6, 2), QStringLiteral("100,00%"));

    QAccessibleInterface* diagramm = Finde(f, QAccessible::Chart, QStringLiteral("Säulendiagramm"));
    ASSERT_TRUE(diagramm);
    EXPECT_EQ(diagramm->text(QAccessible::Description),
              QStringLiteral("Säulendiagramm: höchste Säule bei 5 mit 15, Skala bis 20"));

    // The count display: its caption label says it labels the panel, which has the count as its text.
    QAccessibleInterface* beschriftung =
        Finde(f, QAccessible::StaticText, QStringLiteral("Anzahl der Versuchswiederholungen:"));
    ASSERT_TRUE(beschriftung);
    const auto fuer = beschriftung->relations(QAccessible::Labelled);
    ASSERT_EQ(fuer.size(), 1);
    QAccessibleInterface* anzahl = fuer.front().first;
    EXPECT_EQ(anzahl->object(), frm->pWH->Widget());
    EXPECT_EQ(anzahl->text(QAccessible::Name), QStringLiteral("Anzahl der Versuchswiederholungen:"));
    ASSERT_TRUE(anzahl->textInterface());
    EXPECT_EQ(anzahl->textInterface()->text(0, -1), QStringLiteral("60"));

    EXPECT_EQ(meldungen,
              (std::vector<QString>{"Simulation gestartet: 60 Versuche", "Simulation beendet: 60 Versuche"}));
    QAccessibleInterface* status =
        Finde(f, QAccessible::Notification, QStringLiteral("Simulation beendet: 60 Versuche"));
    ASSERT_TRUE(status);
    EXPECT_EQ(status->textInterface()->text(0, -1), QStringLiteral("Simulation beendet: 60 Versuche"));
}

TEST_F(WuerfelZugang, TableBeforeARunHasOnlyTheFixedCells) {
    Startwerte(2, 100);
    QAccessibleTableInterface* t = Tabelle();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->rowCount(), 12);
    EXPECT_EQ(Zelle(0, 0), QStringLiteral("2"));
    EXPECT_EQ(Zelle(0, 1), QString());
    EXPECT_EQ(Zelle(5, 3), TextAn(Tab(), kSpalteBerechnet, ZeileY(6)));
    QAccessibleInterface* diagramm = Finde(Fenster(), QAccessible::Chart, QStringLiteral("Säulendiagramm"));
    ASSERT_TRUE(diagramm);
    EXPECT_EQ(diagramm->text(QAccessible::Description),
              QStringLiteral("Säulendiagramm: noch keine Säulen, Skala bis ") +
                  QString::number(GlobalU::Skalenmaximum));
}

// Pause, continuation and ESC are announced with the trial they came at, and the table shows the
// trials done when the run is paused.
TEST_F(WuerfelZugang, PauseContinuationAndAbortAreAnnounced) {
    ui::Application::SetRandomSequence(Verteilt());
    Startwerte(1, 60);
    QString summeInDerPause;
    bool fortgesetzt = false;
    TestSupport::BeiVersuch anhalten(20, [&] { frm->Stoppen->Click(); });
    TestSupport::JedeRunde weiter([&] {
        if (GlobalU::Laeuft) return false;
        summeInDerPause = Zelle(6, 1);
        fortgesetzt = frm->Stoppen->Click();
        return true;
    });
    TestSupport::BeiVersuch esc(30, [] { TestSupport::DrueckeEsc(); });
    ASSERT_TRUE(frm->Simulation->Click());
    EXPECT_TRUE(fortgesetzt);
    EXPECT_EQ(summeInDerPause, QStringLiteral("20"));
    ASSERT_TRUE(GlobalU::EscGedrueckt);
    const std::int32_t ende = GlobalU::AktVersuch;
    ASSERT_LT(ende, 60);
    EXPECT_EQ(meldungen,
              (std::vector<QString>{
                  "Simulation gestartet: 60 Versuche", "Simulation angehalten: 20 von 60 Versuchen",
                  "Simulation fortgesetzt: 20 von 60 Versuchen",
                  QStringLiteral("Simulation abgebrochen: %1 von 60 Versuchen").arg(ende)}));
    EXPECT_EQ(Zelle(6, 1), QString::number(ende));
    // The pause item's new caption reaches the screen reader as its new name, each time.
    const QString anhaltenText = QStringLiteral("Berechnung anhalten ( ABBRUCH mit ESC )");
    const QString weiterText = QStringLiteral("Berechnung fortsetzen ( ABBRUCH mit ESC )");
    EXPECT_EQ(std::count(umbenannt.begin(), umbenannt.end(), weiterText), 1);
    EXPECT_GE(std::count(umbenannt.begin(), umbenannt.end(), anhaltenText), 1);
}

// While a run goes on the table is read again from what is drawn at least once a second, not only at
// its end: a query after a second of trials sees the trial under way, not the one of the first query.
TEST_F(WuerfelZugang, TableFollowsTheRunAtLeastOnceASecond) {
    TFensterTest::Startwerte([](TfrmWuerfelDlg& d) { d.GrpWuerfel.ClickItem(0); }, QStringLiteral("30"),
                             false, 100);
    QString frueh, spaet, versuchSpaet;
    TestSupport::BeiVersuch erste(1, [&] { frueh = Zelle(6, 1); });
    TestSupport::BeiVersuch spaeter(13, [&] {
        spaet = Zelle(6, 1);
        versuchSpaet = QString::number(GlobalU::AktVersuch);
        TestSupport::DrueckeEsc();
    });
    ASSERT_TRUE(frm->Simulation->Click());
    EXPECT_EQ(frueh, QStringLiteral("1"));
    EXPECT_EQ(spaet, versuchSpaet);
}

// The law-of-large-numbers window: each of its three boxes is read under a name of its own, the two
// tables as the two tables the window draws.
TEST(GrenzwertZugang, ThreeBoxesWithTheirOwnNamesAndTables) {
    TfrmGrenzwertDlg dlg;
    TfrmGrenzwert frm;
    auto* alterDlg = GrenzwertDlgU::frmGrenzwertDlg;
    auto* alterFrm = GrenzwertU::frmGrenzwert;
    GrenzwertDlgU::frmGrenzwertDlg = &dlg;
    GrenzwertU::frmGrenzwert = &frm;
    frm.Show();
    TestSupport::BeimNaechstenDialog([](ui::Form& f) {
        auto& d = static_cast<TfrmGrenzwertDlg&>(f);
        d.grpAuswahl.ClickItem(0);
        d.scrAnzahl.SetPosition(500);
        d.ScrFaktor.SetPosition(0);
        d.btnOk.Click();
    });
    ASSERT_TRUE(frm.Startwerte->Click());
    ASSERT_TRUE(frm.Simulation->Click());

    auto* links = QAccessible::queryAccessibleInterface(frm.PntTab1.Widget());
    auto* rechts = QAccessible::queryAccessibleInterface(frm.pntTab2.Widget());
    auto* bild = QAccessible::queryAccessibleInterface(frm.PntGraf.Widget());
    EXPECT_EQ(links->text(QAccessible::Name), QStringLiteral("Häufigkeitstabelle"));
    EXPECT_EQ(rechts->text(QAccessible::Name), QStringLiteral("Verlaufstabelle"));
    EXPECT_EQ(bild->text(QAccessible::Name), QStringLiteral("Punktdiagramm der relativen Häufigkeiten"));
    EXPECT_EQ(bild->role(), QAccessible::Chart);
    ASSERT_TRUE(links->tableInterface());
    ASSERT_TRUE(rechts->tableInterface());
    // Coin: heads and tails and the sum row; the series table has a column per tenth.
    EXPECT_EQ(links->tableInterface()->rowCount(), 3);
    EXPECT_EQ(links->tableInterface()->cellAt(2, 0)->text(QAccessible::Name), QStringLiteral("Summe"));
    EXPECT_EQ(links->tableInterface()->cellAt(2, 1)->text(QAccessible::Name), QStringLiteral("500"));
    EXPECT_EQ(rechts->tableInterface()->rowCount(), 2);
    EXPECT_EQ(rechts->tableInterface()->columnCount(), 11);
    EXPECT_EQ(rechts->tableInterface()->columnDescription(10), QStringLiteral("500"));
    EXPECT_EQ(rechts->tableInterface()->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("h(0)"));
    EXPECT_FALSE(rechts->tableInterface()->cellAt(1, 10)->text(QAccessible::Name).isEmpty());
    const QString h0 = links->tableInterface()->cellAt(0, 2)->text(QAccessible::Name);
    EXPECT_TRUE(bild->text(QAccessible::Description)
                    .startsWith(QStringLiteral("Punktdiagramm der relativen Häufigkeiten nach 500 von 500 "
                                               "Versuchen: 0 (pink): ") +
                                h0 + QStringLiteral(", 1 (grün): ")))
        << bild->text(QAccessible::Description).toStdString();

    frm.Close();
    GrenzwertDlgU::frmGrenzwertDlg = alterDlg;
    GrenzwertU::frmGrenzwert = alterFrm;
}

TEST(LaufText, CountsInTheirGrammaticalForm) {
    using RahmenU::TExperimentFenster;
    EXPECT_EQ(TExperimentFenster::LaufText("Simulation beendet", 1, 1), "Simulation beendet: 1 Versuch");
    EXPECT_EQ(TExperimentFenster::LaufText("Simulation beendet", 0, 0), "Simulation beendet: 0 Versuche");
    EXPECT_EQ(TExperimentFenster::LaufText("Simulation angehalten", 0, 1),
              "Simulation angehalten: 0 von 1 Versuch");
}

// Every control of the dice window and of the wheel's start-values dialog, with the name and role a
// screen reader finds; the wheel's sector panels each have their own sector's name.
TEST_F(WuerfelZugang, NamesAndRolesOfEveryControl) {
    using Z = TestSupport::TZugang;
    const auto S = QAccessible::StaticText;
    const QString anzahl = QStringLiteral("Anzahl der Versuchswiederholungen:");
    Startwerte(1, 60);
    EXPECT_EQ(TestSupport::ZugangAbweichungen(*frm,
                                              {
                                                  Z{&frm->Bevel1, "Rahmen", QAccessible::Border},
                                                  Z{&frm->LblOben, frm->LblOben.Caption(), S},
                                                  Z{frm->lblWH.get(), anzahl, S},
                                                  Z{frm->pWH.get(), anzahl, S},
                                                  Z{&frm->PntTab, "Häufigkeitstabelle", QAccessible::Table},
                                                  Z{&frm->PntGraf, "Säulendiagramm", QAccessible::Chart},
                                              }),
              QStringList{});
    EXPECT_EQ(QAccessible::queryAccessibleInterface(frm->Window())->role(), QAccessible::Window);

    TfrmGluecksradDlg g;
    const QString tempo = QStringLiteral("Geschwindigkeit der Simulation in Millisekunden");
    const QString wh = QStringLiteral("Anzahl der Wiederholungen: 10-10000");
    EXPECT_EQ(TestSupport::ZugangAbweichungen(
                  g,
                  {
                      Z{g.lblAnzahl.get(), wh, S},
                      Z{g.EdtAnzahl.get(), wh, QAccessible::EditableText},
                      Z{&g.ScrFaktor, tempo, QAccessible::ScrollBar},
                      Z{&g.lblSchnell, "Schnell", S},
                      Z{&g.lblWert, tempo, S},
                      Z{&g.lblLangsam, "Langsam", S},
                      Z{&g.lblGeschwindigkeit, tempo, S},
                      Z{&g.btnOk, "OK", QAccessible::Button},
                      Z{&g.btnAbbruch, "Abbrechen", QAccessible::Button},
                      Z{&g.PnlA, "Winkel für den Sektor 1", S},
                      Z{&g.PnlB, "Winkel für den Sektor 2", S},
                      Z{&g.PnlC, "Winkel für den Sektor 3", S},
                      Z{&g.ScrA, "Winkel für den Sektor 1", QAccessible::ScrollBar},
                      Z{&g.ScrB, "Winkel für den Sektor 2", QAccessible::ScrollBar},
                      Z{&g.ScrC, "Winkel für den Sektor 3", QAccessible::ScrollBar},
                      Z{&g.PnlD, "Winkel für den letzten Sektor", S},
                      Z{&g.bevGrafik, "Rahmen", QAccessible::Border},
                      Z{&g.PntVorschau, "Vorschau des Glücksrades", QAccessible::Graphic},
                      Z{&g.GrpSektoren, "Sektoren", QAccessible::Grouping},
                  }),
              QStringList{});
    // The panels are read with their current text, the value labels with theirs.
    QAccessibleInterface* b = QAccessible::queryAccessibleInterface(g.PnlB.Widget());
    ASSERT_TRUE(b->textInterface());
    EXPECT_EQ(b->textInterface()->text(0, -1), g.PnlB.Caption());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(g.lblWert.Widget())->textInterface()->text(0, -1),
              g.lblWert.Caption());
}

// Every window and dialog of the program: each control that takes the focus has a name and a role of
// its own, and no two beside each other share a name.
TEST(Zinkel1Zugang, EveryFocusableControlOfEveryFormHasANameOfItsOwn) {
    Zinkel1::ErzeugeFormulare();
    QStringList fehler;
    for (ui::Form* f : Zinkel1::AlleFormulare()) fehler << TestSupport::FokusNamensFehler(*f);
    EXPECT_EQ(fehler, QStringList{});
}

// The table is reached with Tab and walked cell by cell: each step tells the screen reader the new
// cell as the focus, with its column's header and its row's first cell; at the table's edge nothing
// moves. The ring goes round that cell alone, and the window does not put the focus on the table by
// itself.
TEST_F(WuerfelZugang, TabReachesTheTableAndTheArrowKeysWalkItCellByCell) {
    ui::Application::SetRandomSequence(Verteilt());
    Startwerte(1, 60);
    ASSERT_TRUE(frm->Simulation->Click());
    QWidget* tab = frm->PntTab.Widget();
    frm->Window()->activateWindow();
    QApplication::processEvents();
    ASSERT_NE(QApplication::focusWidget(), tab) << "the table took the focus without Tab";

    const auto taste = [&](int key, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QWidget* w = QApplication::focusWidget();
        QTest::keyClick(w ? w : frm->Window(), static_cast<Qt::Key>(key), mod);
        QApplication::processEvents();
    };
    taste(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), tab);
    taste(Qt::Key_Down);
    taste(Qt::Key_Right);
    taste(Qt::Key_End);
    taste(Qt::Key_Right); // the row's end: stays
    taste(Qt::Key_End, Qt::ControlModifier);
    taste(Qt::Key_Down); // the last row: stays
    taste(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(zellen,
              (std::vector<QString>{"0/0 1", "1/0 2", "1/1 6", "1/3 16,67%", "6/3 100,00%", "0/0 1"}));

    taste(Qt::Key_Down);
    taste(Qt::Key_Right);
    QAccessibleTableInterface* t = Tabelle();
    ASSERT_TRUE(t);
    QAccessibleInterface* zelle = t->cellAt(1, 1);
    ASSERT_TRUE(zelle);
    EXPECT_TRUE(zelle->state().focused);
    EXPECT_FALSE(t->cellAt(1, 0)->state().focused);
    const auto kopf = zelle->tableCellInterface()->columnHeaderCells();
    ASSERT_EQ(kopf.size(), 1);
    EXPECT_EQ(kopf.front()->text(QAccessible::Name), QStringLiteral("Anzahl"));
    const auto zeile = zelle->tableCellInterface()->rowHeaderCells();
    ASSERT_EQ(zeile.size(), 1);
    EXPECT_EQ(zeile.front()->text(QAccessible::Name), QStringLiteral("2"));

    // The ring: three pixels round the cell of row 2 (face 2), column 1, as the table draws it.
    QWidget* ring = nullptr;
    for (QWidget* w : frm->Client()->findChildren<QWidget*>())
        if (w->objectName() == QStringLiteral("Fokusring") && w->isVisible()) ring = w;
    ASSERT_TRUE(ring);
    const QRect zelleAufFenster(tab->x() + kSpalteAnzahl - 35, tab->y() + 2 * SaeulenU::kZeilenhoehe,
                                SaeulenU::kSpaltenbreite, SaeulenU::kZeilenhoehe);
    EXPECT_EQ(ring->geometry(), zelleAufFenster.adjusted(-3, -3, 3, 3));
    EXPECT_EQ(TextAn(Tab(), kSpalteAnzahl, ZeileY(2)), QStringLiteral("6"));

    // Shift+Tab finds no other control in this window: the focus stays in the table.
    QTest::keyClick(tab, Qt::Key_Tab, Qt::ShiftModifier);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), tab);
}
