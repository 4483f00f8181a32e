#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QAccessibleEvent;
class QAction;
class QWidget;
class QTextEdit;

// What the windows tell a screen reader beyond the controls' own texts: tables drawn on paint boxes,
// chart summaries, values read with their captions, the role of a form and announcements of what a
// run does. Everything is answered lazily: nothing is built while no assistive technology listens.
namespace ui {

class Form;
class Control;
class Label;
class PaintBox;
class ScrollBar;

// Rows of cells as a table is drawn, the header row first.
using AccessibleRows = QList<QStringList>;

// Whether an assistive technology has switched accessibility on for this process (Qt's own flag,
// which only the platform's bridge sets: QAccessible::setActive alone does not), or a listener below
// is installed.
bool AccessibilityActive();

// Sees every accessibility event our interfaces send, as an assistive technology would (the status
// object's announcements, table and modal-state changes). While one is installed the events are made
// even without a bridge, on the offscreen platform for example. An empty function removes it.
void SetAccessibleListener(std::function<void(QAccessibleEvent*)> listener);

// Puts our interfaces in front of Qt's own. Safe to call often; the forms call it before the first
// window is shown.
void InstallAccessibility();
// Qt makes an interface as soon as a widget reports a change, even in its constructor, before our
// control around it exists. Replaces those of the form's window and controls with ours where we have
// one (the forms call it each time they name their controls).
void RenewAccessible(Form& f);

// Where a table's cells lie on its box: columns of `columnWidth` and rows of `rowHeight` pixels from
// (left, top), the header row first. Without a width or height the box is split evenly.
struct TableGrid {
    int left = 0;
    int top = 0;
    int columnWidth = 0;
    int rowHeight = 0;
};

// The paint box shows a table: it is read as a table with the first row of `rows` as its column
// headers and the other rows as its rows. `rows` is asked again only after TableChanged.
// While a screen reader listens, Tab reaches the table and the arrow keys walk it cell by cell
// (Home and End to the row's ends, Ctrl with them to the table's); the focused cell is told to the
// screen reader with its column's header and its row's first cell, and the focus ring goes around
// that cell alone.
void SetAccessibleTable(PaintBox& box, const QString& name, std::function<AccessibleRows()> rows,
                        TableGrid grid = {});
// The table drawn on the box has changed: its rows are read again at the next query, and a listening
// assistive technology is told so.
void TableChanged(PaintBox& box);

// A table drawn straight on the form's client area, in `area` (client coordinates): read like a
// paint box's table, under `name`. Nothing of the screen changes; the area takes no input.
void SetAccessibleTable(Form& f, const QRect& area, const QString& name, std::function<AccessibleRows()> rows,
                        TableGrid grid = {});
// Every table drawn on the form's client area (not those of its paint boxes) has changed.
void FormTablesChanged(Form& f);

// The paint box shows a chart: its name, and a summary read as its description when asked for.
void SetAccessibleChart(PaintBox& box, const QString& name, std::function<QString()> description);

// A control that shows a value (a panel, a result label) is named after the label that says what it
// is (labelled-by relation) and is read with its current text as its text.
void SetValueCaption(Control& value, Label& caption);
// Names a control after its label: the label's text as its name and a labelled-by relation to the
// label. A panel is then read as a value (SetValueCaption).
void NameAfterLabel(Control& c, Label& label);

// A control that shows a value whose name is given by the window (no label beside it).
void SetValueName(Control& value, const QString& name);

// A scroll bar whose value a label beside it shows ("0,50"): it is read with that text after its
// name ("p 0,50"; of a label "Ablenkung nach rechts: 0,50" the part after the colon), and a screen
// reader hears the new text as the bar moves.
void SetScrollBarValue(ScrollBar& bar, Label& shows);

// Says `text()` through the form's notification once no new call has come for a moment (after a scroll
// bar has stopped, say): a burst of changes is announced once, with what the window shows then.
void AnnounceWhenSettled(Form& f, std::function<QString()> text);
// How long AnnounceWhenSettled waits after the last call.
constexpr int kSettleMs = 600;

// A menu item's caption has changed ("Berechnung anhalten" to "fortsetzen"): a screen reader is told
// of the new name.
void MenuItemRenamed(QAction& item);

// A page to read (the help viewer's): read by the lines the page shows, without the document's inner
// marks.
void ReadAsDocument(QTextEdit& text);

// A control that only decorates (dotted leaders, rules) is left out of the accessible tree.
void HideFromAccessibility(Control& c);

// Whether a form is read as a window (frame) or a dialog. Automatic: a dialog when it is shown
// transient for another form, otherwise a window.
enum class FormRole { Automatic, Frame, Dialog };
void SetFormRole(Form& f, FormRole role);
FormRole EffectiveFormRole(const Form& f);

// The form's modal state has changed (it is now shown modally, or no longer).
void NoteModalState(Form& f);

// Gives the form its status object, the last of its window's children.
void AddStatusObject(Form& f);

// Says `text` through the form's status object ("Statusmeldung"): its text and description become
// `text` and a listening assistive technology gets a text update.
void Announce(Form& f, const QString& text);
// The same for a window that is no form (the help viewer's).
void Announce(QWidget* window, const QString& text);
// The last announcement of the form (empty before the first).
QString LastAnnouncement(const Form& f);
// The accessible name of every form's status object.
QString StatusObjectName();

// The paint boxes of a form's client area in the order the form created them.
std::vector<PaintBox*> PaintBoxesOf(Form& f);

// The label that names a control (labelled-by), or null.
Label* CaptionOf(const Control& c);

} // namespace ui
