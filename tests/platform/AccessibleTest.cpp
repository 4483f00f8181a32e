#include <QAccessible>
#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "platform/Testing.h"
#include "platform/accessibility/Accessible.h"
#include "platform/forms/Form.h"

using namespace ui;

namespace {

// Accessibility on for one test, with every event it sends recorded (no bus involved).
class Zugang : public ::testing::Test {
  protected:
    void SetUp() override {
        Ereignisse().clear();
        SetAccessibleListener(&Zugang::Merken);
    }
    void TearDown() override {
        SetAccessibleListener({});
        Ereignisse().clear();
    }

    struct TEreignis {
        QObject* Objekt;
        QAccessible::Event Art;
        QString Text; // a text update's new text
    };
    static std::vector<TEreignis>& Ereignisse() {
        static std::vector<TEreignis> e;
        return e;
    }
    static void Merken(QAccessibleEvent* e) {
        QString text;
        if (e->type() == QAccessible::TextUpdated)
            text = static_cast<QAccessibleTextUpdateEvent*>(e)->textInserted();
        Ereignisse().push_back({e->object(), e->type(), text});
    }

    static QAccessibleInterface* Von(const Control& c) {
        return QAccessible::queryAccessibleInterface(c.Widget());
    }
};

class Fenster : public Form {
  public:
    Fenster()
        : Form(400, 300, QStringLiteral("Probe")),
          Beschriftung(*this, 10, 10, 100, 20, QStringLiteral("Anzahl:")),
          Wert(*this, 120, 8, 60, 24, QStringLiteral("1000")),
          Punkte(*this, 10, 40, 100, 20, QStringLiteral("....")), Feld(*this, 120, 40, 60, 21),
          Tafel(*this, 10, 80, 280, 100), Bild(*this, 10, 190, 280, 100) {}
    Label Beschriftung;
    Panel Wert;
    Label Punkte;
    Edit Feld;
    PaintBox Tafel;
    PaintBox Bild;
};

TEST(ZugangOhneBruecke, QtStaysInactiveInProcessButAListenerHearsTheEvents) {
    // Qt 6.4 takes its flag from the platform's bridge; QAccessible::setActive only tells observers.
    QAccessible::setActive(true);
    EXPECT_FALSE(QAccessible::isActive());
    QAccessible::setActive(false);
    EXPECT_FALSE(AccessibilityActive());
    int gehoert = 0;
    SetAccessibleListener([&](QAccessibleEvent* e) { gehoert += e->type() == QAccessible::ObjectShow; });
    EXPECT_TRUE(AccessibilityActive());
    {
        Form f(100, 100, QStringLiteral("Probe"));
        Announce(f, QStringLiteral("Hallo"));
    }
    SetAccessibleListener({});
    EXPECT_EQ(gehoert, 1);
    EXPECT_FALSE(AccessibilityActive());
}

TEST_F(Zugang, TableReadsItsRowsOnlyAfterAChange) {
    Fenster f;
    int gelesen = 0;
    AccessibleRows zeilen = {
        {"Augen", "Anzahl", "Simuliert"}, {"1", "3", "30,00%"}, {"Summe", "10", "100,00%"}};
    SetAccessibleTable(f.Tafel, QStringLiteral("Häufigkeitstabelle"), [&] {
        ++gelesen;
        return zeilen;
    });
    QAccessibleInterface* t = Von(f.Tafel);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->role(), QAccessible::Table);
    EXPECT_EQ(t->text(QAccessible::Name), QStringLiteral("Häufigkeitstabelle"));
    QAccessibleTableInterface* ti = t->tableInterface();
    ASSERT_TRUE(ti);
    EXPECT_EQ(ti->rowCount(), 2);
    EXPECT_EQ(ti->columnCount(), 3);
    EXPECT_EQ(ti->columnDescription(2), QStringLiteral("Simuliert"));
    QAccessibleInterface* summe = ti->cellAt(1, 1);
    ASSERT_TRUE(summe);
    EXPECT_EQ(summe->text(QAccessible::Name), QStringLiteral("10"));
    EXPECT_EQ(summe->role(), QAccessible::Cell);
    ASSERT_EQ(summe->tableCellInterface()->columnHeaderCells().size(), 1);
    EXPECT_EQ(summe->tableCellInterface()->columnHeaderCells().front()->text(QAccessible::Name),
              QStringLiteral("Anzahl"));
    EXPECT_EQ(summe->parent(), t);
    // The tree: header cells first, then the rows.
    EXPECT_EQ(t->childCount(), 9);
    EXPECT_EQ(t->child(0)->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(t->child(7)->text(QAccessible::Name), QStringLiteral("10"));
    EXPECT_EQ(t->indexOfChild(t->child(7)), 7);
    EXPECT_EQ(gelesen, 1);

    // A change of the rows is seen only once the table is told; then the new shape and texts.
    // The change reads the rows for their shape: a new shape tells a screen reader that the children
    // changed. The next query reads them again, as the window may have drawn more since.
    zeilen.insert(2, {"2", "7", "70,00%"});
    EXPECT_EQ(ti->rowCount(), 2);
    Ereignisse().clear();
    TableChanged(f.Tafel);
    EXPECT_EQ(gelesen, 2);
    const auto neuGeordnet = [&] {
        return std::count_if(Ereignisse().begin(), Ereignisse().end(), [&](const TEreignis& e) {
            return e.Objekt == f.Tafel.Widget() && e.Art == QAccessible::ObjectReorder;
        });
    };
    EXPECT_EQ(neuGeordnet(), 1);
    EXPECT_EQ(ti->rowCount(), 3);
    EXPECT_EQ(ti->cellAt(2, 1)->text(QAccessible::Name), QStringLiteral("10"));
    EXPECT_EQ(gelesen, 3);
    // The same shape with other texts: a screen reader keeps what a cell said by the cell, so the cells
    // are new objects and the children changed; the same texts again change nothing.
    const QAccessible::Id alteZelle = QAccessible::uniqueId(ti->cellAt(1, 1));
    zeilen[2][1] = QStringLiteral("8");
    Ereignisse().clear();
    TableChanged(f.Tafel);
    EXPECT_EQ(neuGeordnet(), 1);
    EXPECT_EQ(QAccessible::accessibleInterface(alteZelle), nullptr);
    EXPECT_EQ(ti->cellAt(1, 1)->text(QAccessible::Name), QStringLiteral("8"));
    Ereignisse().clear();
    TableChanged(f.Tafel);
    EXPECT_EQ(neuGeordnet(), 0);
    // A table that shrank has no cells beyond its rows.
    zeilen = {{"Augen"}};
    TableChanged(f.Tafel);
    EXPECT_EQ(ti->rowCount(), 0);
    EXPECT_EQ(ti->cellAt(0, 0), nullptr);
}

TEST_F(Zugang, ValueIsNamedByItsLabelAndReadWithItsText) {
    Fenster f;
    f.NameControls();
    QAccessibleInterface* w = Von(f.Wert);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->text(QAccessible::Name), QStringLiteral("Anzahl:"));
    ASSERT_TRUE(w->textInterface());
    EXPECT_EQ(w->textInterface()->text(0, -1), QStringLiteral("1000"));
    f.Wert.SetCaption(QStringLiteral("250"));
    EXPECT_EQ(w->textInterface()->text(0, w->textInterface()->characterCount()), QStringLiteral("250"));
    const auto rel = w->relations(QAccessible::Label);
    ASSERT_FALSE(rel.isEmpty());
    EXPECT_EQ(rel.front().first->object(), f.Beschriftung.Widget());
    // The label tells it labels the value.
    bool fuer = false;
    for (const auto& r : Von(f.Beschriftung)->relations(QAccessible::Labelled))
        fuer = fuer || r.first->object() == f.Wert.Widget();
    EXPECT_TRUE(fuer);
    // The edit is named after the label on its line; with that label hidden, after neither it nor the
    // panel above it (a panel's text is a value).
    EXPECT_EQ(f.Feld.Widget()->accessibleName(), QStringLiteral("...."));
    Fenster g;
    g.Punkte.Hide();
    g.NameControls();
    EXPECT_EQ(g.Feld.Widget()->accessibleName(), QStringLiteral("Probe – Eingabefeld"));
}

// What a screen reader walks in a value's and an edit's text: every offset and boundary answers at
// once with a piece of the text; the attribute run at any offset covers the whole text (an empty run
// makes a reader drop the last character); each character stands on the screen inside its control,
// left to right.
TEST_F(Zugang, TextsAnswerEveryOffsetAndBoundaryAndHaveTheirPlaces) {
    Fenster f;
    f.NameControls();
    f.Wert.SetCaption(QStringLiteral("2 von 100"));
    f.Feld.SetText(QStringLiteral("100"));
    f.Show();
    for (Control* c : std::initializer_list<Control*>{&f.Wert, &f.Feld}) {
        QAccessibleTextInterface* t = Von(*c)->textInterface();
        ASSERT_TRUE(t);
        const QString ganz = t->text(0, -1);
        const int n = t->characterCount();
        ASSERT_EQ(n, ganz.size());
        for (int o = -1; o <= n + 1; ++o) {
            int a = -7, e = -7;
            t->attributes(o, &a, &e);
            EXPECT_EQ(a, 0);
            EXPECT_EQ(e, n);
            for (auto art :
                 {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
                  QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary}) {
                const QString stueck = t->textAtOffset(o, art, &a, &e);
                EXPECT_TRUE(0 <= a && a <= e && e <= n) << o << " " << art;
                EXPECT_EQ(stueck, ganz.mid(a, e - a));
                t->textBeforeOffset(o, art, &a, &e);
                EXPECT_TRUE(0 <= a && a <= e && e <= n);
                t->textAfterOffset(o, art, &a, &e);
                EXPECT_TRUE(0 <= a && a <= e && e <= n);
            }
        }
        int a = 0, e = 0;
        EXPECT_EQ(t->textAtOffset(n, QAccessible::LineBoundary, &a, &e), ganz);
        const QRect platz(c->Widget()->mapToGlobal(QPoint(0, 0)), c->Widget()->size());
        int links = platz.left() - 1;
        for (int i = 0; i < n; ++i) {
            const QRect r = t->characterRect(i);
            EXPECT_FALSE(r.isEmpty()) << i;
            EXPECT_TRUE(platz.contains(r)) << i;
            EXPECT_GT(r.left(), links) << i;
            links = r.left();
            EXPECT_EQ(t->offsetAtPoint(r.center()), i);
        }
        EXPECT_TRUE(t->characterRect(n).isEmpty());
    }
    int a = 0, e = 0;
    QAccessibleTextInterface* w = Von(f.Wert)->textInterface();
    EXPECT_EQ(w->textAtOffset(3, QAccessible::WordBoundary, &a, &e), QStringLiteral("von "));
    EXPECT_EQ(w->textAfterOffset(3, QAccessible::WordBoundary, &a, &e), QStringLiteral("100"));
    EXPECT_EQ(w->textBeforeOffset(3, QAccessible::WordBoundary, &a, &e), QStringLiteral("2 "));
    // The edit: its role and its own text, the caret where the field has it.
    QAccessibleInterface* feld = Von(f.Feld);
    EXPECT_EQ(feld->role(), QAccessible::EditableText);
    EXPECT_TRUE(feld->state().editable);
    f.Feld.Type(QStringLiteral("5"));
    EXPECT_EQ(feld->textInterface()->text(0, -1), f.Feld.Text());
    EXPECT_EQ(feld->textInterface()->cursorPosition(), static_cast<int>(f.Feld.Text().size()));
}

TEST_F(Zugang, DecorationsAreLeftOutOfTheTree) {
    Fenster f;
    HideFromAccessibility(f.Punkte);
    QAccessibleInterface* client = Von(f.Beschriftung)->parent();
    ASSERT_TRUE(client);
    for (int i = 0; i < client->childCount(); ++i)
        EXPECT_NE(client->child(i)->object(), f.Punkte.Widget()) << i;
    EXPECT_GE(client->indexOfChild(Von(f.Feld)), 0);
}

TEST_F(Zugang, ChartHasItsSummaryAsDescription) {
    Fenster f;
    QString summe = QStringLiteral("Säulendiagramm: leer");
    SetAccessibleChart(f.Bild, QStringLiteral("Säulendiagramm"), [&] { return summe; });
    QAccessibleInterface* b = Von(f.Bild);
    EXPECT_EQ(b->role(), QAccessible::Chart);
    EXPECT_EQ(b->text(QAccessible::Name), QStringLiteral("Säulendiagramm"));
    summe = QStringLiteral("Säulendiagramm: höchste Säule bei 3 mit 12, Skala bis 20");
    EXPECT_EQ(b->text(QAccessible::Description), summe);
}

TEST_F(Zugang, FormIsAFrameOrADialogAndModalWhileShownModally) {
    Fenster haupt;
    Fenster dialog;
    SetFormRole(haupt, FormRole::Frame);
    QAccessibleInterface* h = QAccessible::queryAccessibleInterface(haupt.Window());
    QAccessibleInterface* d = QAccessible::queryAccessibleInterface(dialog.Window());
    EXPECT_EQ(h->role(), QAccessible::Window);
    EXPECT_EQ(d->role(), QAccessible::Window) << "not shown transient for another form yet";
    QAccessible::Role rolle{};
    bool modal = false;
    bool hauptModal = true;
    OnNextShowModal([&](Form&) {
        OnNextShowModal([&](Form&) {
            rolle = d->role();
            modal = d->state().modal;
            hauptModal = h->state().modal;
        });
        dialog.ShowModal();
    });
    haupt.ShowModal();
    EXPECT_EQ(rolle, QAccessible::Dialog);
    EXPECT_TRUE(modal);
    EXPECT_TRUE(hauptModal) << "the frame itself is shown modally as well";
    EXPECT_FALSE(d->state().modal);
    EXPECT_EQ(h->role(), QAccessible::Window) << "a frame stays a frame when shown over another form";
    bool zustand = false;
    for (const auto& e : Ereignisse())
        zustand = zustand || (e.Objekt == dialog.Window() && e.Art == QAccessible::StateChanged);
    EXPECT_TRUE(zustand);
}

// Each announcement shows the form's notification anew under the announced text, so that a screen
// reader speaks it; the one before is hidden first.
TEST_F(Zugang, AnnouncementShowsTheNotificationAnew) {
    Fenster f;
    AddStatusObject(f);
    QAccessibleInterface* fi = QAccessible::queryAccessibleInterface(f.Window());
    QAccessibleInterface* status = fi->child(fi->childCount() - 1);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->role(), QAccessible::Notification);
    EXPECT_EQ(status->text(QAccessible::Name), StatusObjectName());
    EXPECT_TRUE(status->state().invisible);
    EXPECT_EQ(fi->indexOfChild(status), fi->childCount() - 1);
    EXPECT_EQ(status->parent(), fi);

    Announce(f, QStringLiteral("Simulation gestartet: 10 Versuche"));
    Ereignisse().clear();
    Announce(f, QStringLiteral("Simulation beendet: 10 Versuche"));
    EXPECT_EQ(LastAnnouncement(f), QStringLiteral("Simulation beendet: 10 Versuche"));
    EXPECT_EQ(status->text(QAccessible::Name), QStringLiteral("Simulation beendet: 10 Versuche"));
    EXPECT_EQ(status->textInterface()->text(0, -1), QStringLiteral("Simulation beendet: 10 Versuche"));
    f.Show();
    EXPECT_FALSE(status->state().invisible);
    std::vector<QAccessible::Event> arten;
    for (const auto& e : Ereignisse())
        if (e.Objekt == status->object()) arten.push_back(e.Art);
    EXPECT_EQ(arten, (std::vector<QAccessible::Event>{QAccessible::ObjectHide, QAccessible::NameChanged,
                                                      QAccessible::ObjectShow}));
}

} // namespace
