#include "platform/accessibility/Accessible.h"

#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>
#include <QTextLayout>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "platform/accessibility/ControlNames.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormNotices.h"

namespace ui {

namespace {

const char* const kExtraProperty = "zinkelZugang";
const char* const kDokument = "zinkelDokument";

// What a widget tells a screen reader beyond Qt's own interface. It lives as a child of the widget,
// so it goes with it.
class Extra : public QObject {
  public:
    explicit Extra(QWidget* w) : QObject(w) {}

    enum class Kind { None, Table, Chart, Value };
    Kind kind = Kind::None;
    QString name;

    // Table: the source and the rows last read from it, where its cells lie, and the cell the
    // keyboard is on (a row of the body, not the header).
    std::function<AccessibleRows()> rows;
    AccessibleRows snapshot;
    bool stale = true;
    TableGrid grid;
    bool walkable = false;
    int row = 0;
    int column = 0;

    // Chart
    std::function<QString()> description;

    // Value: the label that says what it is.
    QPointer<QWidget> caption;
    // Scroll bar: the label that shows its value.
    QPointer<QWidget> shows;

    bool hidden = false;
    bool hasHiddenChildren = false;

    // Form window
    FormRole role = FormRole::Automatic;
    QObject* status = nullptr;
    QString announcement;
    QTimer* settle = nullptr;
    std::function<QString()> settled;
    // The places of the tables drawn on the client area itself.
    QList<QPointer<QWidget>> regionTables;

    const AccessibleRows& Rows() {
        if (stale) {
            snapshot = rows ? rows() : AccessibleRows{};
            stale = false;
        }
        return snapshot;
    }

  protected:
    // A table the keyboard walks: the arrow keys move between its cells, the focus tells which.
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void ZelleZeigen();
    bool Gehen(const QKeyEvent& k);
};

void Deliver(QAccessibleEvent& ev);
void Begehbar(QWidget* w);

// The property holds a guarded pointer: while the widget is being destroyed its children go first.
Extra* FindExtra(const QObject* o) {
    if (!o) return nullptr;
    const QVariant v = o->property(kExtraProperty);
    return v.isValid() ? static_cast<Extra*>(v.value<QPointer<QObject>>().data()) : nullptr;
}

Extra& ExtraOf(QWidget* w) {
    if (Extra* x = FindExtra(w)) return *x;
    auto* x = new Extra(w);
    w->setProperty(kExtraProperty, QVariant::fromValue(QPointer<QObject>(x)));
    return *x;
}

QString TextOf(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    return {};
}

// The widget children a screen reader walks, without the ones left out.
QList<QWidget*> VisibleChildren(const QWidget* w) {
    QList<QWidget*> kinder;
    for (QObject* o : w->children()) {
        auto* k = qobject_cast<QWidget*>(o);
        if (!k || k->isWindow()) continue;
        if (Extra* x = FindExtra(k); x && x->hidden) continue;
        kinder << k;
    }
    return kinder;
}

// Marks the interfaces of our own, so that one of Qt's made earlier for the same widget can be told
// apart and replaced.
struct Eigen {
    virtual ~Eigen() = default;
};

// ---------------------------------------------------------------------------------------------
// A container with decorations left out (the group boxes of the key figures).

class ContainerInterface : public QAccessibleWidget, public Eigen {
  public:
    explicit ContainerInterface(QWidget* w)
        : QAccessibleWidget(w, qobject_cast<QGroupBox*>(w) ? QAccessible::Grouping : QAccessible::Client) {}

    int childCount() const override { return static_cast<int>(VisibleChildren(widget()).size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> k = VisibleChildren(widget());
        return index >= 0 && index < k.size() ? QAccessible::queryAccessibleInterface(k.at(index)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        if (!c || !c->object() || !c->object()->isWidgetType()) return -1;
        return static_cast<int>(VisibleChildren(widget()).indexOf(static_cast<QWidget*>(c->object())));
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            if (auto* g = qobject_cast<QGroupBox*>(widget())) return g->title().trimmed();
        return QAccessibleWidget::text(t);
    }
};

// ---------------------------------------------------------------------------------------------
// Text as a screen reader walks it: by character, word, line or the whole, at any offset, with where
// each character stands on the screen and one run of attributes over all of it.

// The piece of `t` of the given kind around `offset`, as [*start, *end). Always returns: an offset
// outside the text is clamped, and at the end of the text a word or character is the empty piece
// there.
QString Stueck(const QString& t, int offset, QAccessible::TextBoundaryType art, int* start, int* end) {
    const int n = static_cast<int>(t.size());
    const int o = std::clamp(offset, 0, n);
    int a = o;
    int e = o;
    switch (art) {
    case QAccessible::CharBoundary:
        e = std::min(n, o + 1);
        break;
    case QAccessible::WordBoundary: {
        // A word with the blanks after it, as screen readers expect it.
        const auto blank = [&](int i) { return t.at(i).isSpace(); };
        if (o < n) {
            if (blank(o))
                while (a > 0 && blank(a - 1)) --a;
            while (a > 0 && !blank(a - 1)) --a;
            e = a;
            while (e < n && !blank(e)) ++e;
            while (e < n && blank(e)) ++e;
        }
        break;
    }
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
    case QAccessible::SentenceBoundary: {
        a = o == 0 ? 0 : static_cast<int>(t.lastIndexOf(QLatin1Char('\n'), o - 1)) + 1;
        const int nl = static_cast<int>(t.indexOf(QLatin1Char('\n'), o));
        e = nl < 0 ? n : nl + 1;
        break;
    }
    case QAccessible::NoBoundary:
        a = 0;
        e = n;
        break;
    }
    *start = a;
    *end = e;
    return t.mid(a, e - a);
}

// Where each character of `t` is drawn in `box` (widget coordinates) with `font` and `align`,
// wrapped at the box's width when `wrap`.
QRect ZeichenRechteck(const QString& t, int offset, const QFont& font, const QRect& box, Qt::Alignment align,
                      bool wrap) {
    if (offset < 0 || offset >= t.size() || box.isEmpty()) return {};
    QTextLayout layout(t, font);
    // Unwrapped, the line is laid out from the left and placed in the box below.
    QTextOption option(wrap ? (align & Qt::AlignHorizontal_Mask) : Qt::AlignLeft);
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal hoehe = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrap ? box.width() : 1e6);
        line.setPosition(QPointF(0, hoehe));
        hoehe += line.height();
    }
    layout.endLayout();
    const QTextLine line = layout.lineForTextPosition(offset);
    if (!line.isValid()) return {};
    qreal dx = 0;
    if (!wrap) {
        const qreal breite = line.naturalTextWidth();
        if (align & Qt::AlignHCenter)
            dx = (box.width() - breite) / 2;
        else if (align & Qt::AlignRight)
            dx = box.width() - breite;
    }
    qreal dy = 0;
    if (align & Qt::AlignVCenter)
        dy = (box.height() - hoehe) / 2;
    else if (align & Qt::AlignBottom)
        dy = box.height() - hoehe;
    const qreal x0 = line.cursorToX(offset);
    const qreal x1 = line.cursorToX(offset + 1);
    const QRectF r(box.left() + dx + std::min(x0, x1), box.top() + dy + line.y(),
                   std::max(1.0, std::abs(x1 - x0)), line.height());
    return r.toAlignedRect();
}

class SafeText : public QAccessibleTextInterface {
  public:
    virtual QString CurrentText() const = 0;
    // The rectangle a character takes on the screen (global coordinates), empty when unknown.
    virtual QRect CharacterRect(int) const { return {}; }

    QString text(int startOffset, int endOffset) const override {
        const QString t = CurrentText();
        const int a = std::clamp(startOffset, 0, static_cast<int>(t.size()));
        const int e =
            endOffset < 0 ? static_cast<int>(t.size()) : std::clamp(endOffset, a, static_cast<int>(t.size()));
        return t.mid(a, e - a);
    }
    int characterCount() const override { return static_cast<int>(CurrentText().size()); }
    QRect characterRect(int offset) const override { return CharacterRect(offset); }
    int offsetAtPoint(const QPoint& p) const override {
        const int n = characterCount();
        for (int i = 0; i < n; ++i)
            if (CharacterRect(i).contains(p)) return i;
        return -1;
    }
    void scrollToSubstring(int, int) override {}
    // One run without attributes over the whole text: a screen reader that asks at any offset gets the
    // run it lies in, never an empty one that would cut the text short.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType art, int* startOffset,
                         int* endOffset) const override {
        return Stueck(CurrentText(), offset, art, startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType art, int* startOffset,
                             int* endOffset) const override {
        const QString t = CurrentText();
        int a = 0, e = 0;
        Stueck(t, offset, art, &a, &e);
        if (a <= 0) {
            *startOffset = *endOffset = 0;
            return {};
        }
        return Stueck(t, a - 1, art, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType art, int* startOffset,
                            int* endOffset) const override {
        const QString t = CurrentText();
        int a = 0, e = 0;
        Stueck(t, offset, art, &a, &e);
        if (e >= t.size()) {
            *startOffset = *endOffset = static_cast<int>(t.size());
            return {};
        }
        return Stueck(t, e, art, startOffset, endOffset);
    }
};

// Read-only text: no caret, no selection.
class ReadOnlyText : public SafeText {
  public:
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
};

// A label or panel that shows a value: named after its caption, read with its text.
class ValueInterface : public QAccessibleWidget, public ReadOnlyText, public Eigen {
  public:
    explicit ValueInterface(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}

    QString CurrentText() const override { return TextOf(widget()); }
    QRect CharacterRect(int i) const override {
        auto* l = qobject_cast<QLabel*>(widget());
        if (!l) return {};
        const int m = l->margin();
        const QRect r = ZeichenRechteck(CurrentText(), i, l->font(), l->contentsRect().adjusted(m, m, -m, -m),
                                        l->alignment(), l->wordWrap());
        return r.isEmpty() ? r : QRect(l->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::Role role() const override {
        // A panel that holds other controls is a group, not a value.
        return VisibleChildren(widget()).isEmpty() ? QAccessible::StaticText : QAccessible::Grouping;
    }
    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name: {
            Extra* x = FindExtra(widget());
            if (x && x->caption) return TextOf(x->caption).trimmed();
            if (x && !x->name.isEmpty()) return x->name;
            return widget()->accessibleName();
        }
        case QAccessible::Value:
            return CurrentText();
        default:
            return QAccessibleWidget::text(t);
        }
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto rels = QAccessibleWidget::relations(match);
        Extra* x = FindExtra(widget());
        if ((match & QAccessible::Label) && x && x->caption) {
            QAccessibleInterface* l = QAccessible::queryAccessibleInterface(x->caption.data());
            const bool schon =
                std::any_of(rels.begin(), rels.end(), [l](const auto& r) { return r.first == l; });
            if (l && !schon) rels.append({l, QAccessible::Label});
        }
        return rels;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
};

// ---------------------------------------------------------------------------------------------
// A single-line edit: its text whole at every offset, the caret and the selection as the field has
// them. Typing and its events stay the field's own.

class EditInterface : public QAccessibleWidget, public SafeText, public Eigen {
  public:
    explicit EditInterface(QWidget* w) : QAccessibleWidget(w, QAccessible::EditableText) {}

    QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }
    QString CurrentText() const override { return Edit()->displayText(); }
    QRect CharacterRect(int i) const override {
        QLineEdit* e = Edit();
        QStyleOptionFrame option;
        option.initFrom(e);
        option.rect = e->rect();
        option.lineWidth =
            e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, e) : 0;
        // The field keeps two pixels between its frame and its text.
        const QRect box = e->style()
                              ->subElementRect(QStyle::SE_LineEditContents, &option, e)
                              .marginsRemoved(e->textMargins())
                              .adjusted(2, 0, -2, 0);
        const QRect r =
            ZeichenRechteck(CurrentText(), i, e->font(), box,
                            (e->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter, false);
        return r.isEmpty() ? r : QRect(e->mapToGlobal(r.topLeft()), r.size());
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return CurrentText();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !Edit()->isReadOnly();
        s.readOnly = Edit()->isReadOnly();
        s.focusable = true;
        s.selectableText = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    void selection(int index, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (index != 0 || !Edit()->hasSelectedText()) return;
        *startOffset = Edit()->selectionStart();
        *endOffset = Edit()->selectionEnd();
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override { Edit()->deselect(); }
    void setSelection(int, int startOffset, int endOffset) override {
        const int n = characterCount();
        const int a = std::clamp(startOffset, 0, n);
        Edit()->setSelection(a, std::clamp(endOffset, a, n) - a);
    }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override {
        Edit()->setCursorPosition(std::clamp(position, 0, characterCount()));
    }
};

// ---------------------------------------------------------------------------------------------
// A document to read (the help): its text without the document's inner marks (frame and paragraph
// separators become line ends), its lines as the page wraps them, and an exponent said as one: the
// text a screen reader gets has "hoch" before it ("(5/6) hoch k−1"). A screen reader reads a line
// again as the text of its offsets, so the word stands in the text itself, and every offset is
// translated between the page and that text.

// The spoken text of a document and where each of the document's positions lies in it.
struct Gesprochen {
    QString Text;
    std::vector<int> Beginn;  // per position: where its insertion (if any) begins; one more for the end
    std::vector<int> Zeichen; // per position: where its character stands

    int Nach(int dokument) const {
        if (dokument < 0) return 0;
        if (dokument >= static_cast<int>(Zeichen.size())) return static_cast<int>(Text.size());
        return Beginn[static_cast<std::size_t>(dokument)];
    }
    int Von(int gesprochen) const {
        if (gesprochen <= 0) return 0;
        if (gesprochen >= Text.size()) return static_cast<int>(Zeichen.size());
        // The last position whose insertion begins at or before the offset.
        const auto it =
            std::upper_bound(Beginn.begin(), Beginn.begin() + static_cast<long>(Zeichen.size()), gesprochen);
        return static_cast<int>(it - Beginn.begin()) - 1;
    }
};

Gesprochen Sprechtext(const QTextDocument& doc) {
    const QString plain = doc.toPlainText();
    const int n = static_cast<int>(plain.size());
    std::vector<bool> hoch(static_cast<std::size_t>(n), false);
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.isValid() || f.charFormat().verticalAlignment() != QTextCharFormat::AlignSuperScript)
                continue;
            for (int i = f.position(); i < f.position() + f.length() && i < n; ++i)
                hoch[static_cast<std::size_t>(i)] = true;
        }
    Gesprochen g;
    g.Beginn.reserve(static_cast<std::size_t>(n) + 1);
    g.Zeichen.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const bool jetzt = hoch[static_cast<std::size_t>(i)];
        const bool vorher = i > 0 && hoch[static_cast<std::size_t>(i - 1)];
        g.Beginn.push_back(static_cast<int>(g.Text.size()));
        if (jetzt && !vorher) g.Text += QStringLiteral(" hoch ");
        if (!jetzt && vorher && !plain.at(i).isSpace()) g.Text += QLatin1Char(' ');
        g.Zeichen.push_back(static_cast<int>(g.Text.size()));
        g.Text += plain.at(i);
    }
    g.Beginn.push_back(static_cast<int>(g.Text.size()));
    return g;
}

class DocumentInterface : public QAccessibleWidget, public SafeText, public Eigen {
  public:
    explicit DocumentInterface(QWidget* w) : QAccessibleWidget(w, QAccessible::EditableText) {}

    QTextEdit* Edit() const { return static_cast<QTextEdit*>(widget()); }
    Gesprochen Karte() const { return Sprechtext(*Edit()->document()); }
    QString CurrentText() const override { return Karte().Text; }
    int Positionen() const { return std::max(0, Edit()->document()->characterCount() - 1); }
    QTextCursor CursorAt(int dokument) const {
        QTextCursor c(Edit()->document());
        c.setPosition(std::clamp(dokument, 0, Positionen()));
        return c;
    }
    QRect CharacterRect(int i) const override {
        const Gesprochen g = Karte();
        if (i < 0 || i >= g.Text.size()) return {};
        const int d = g.Von(i);
        if (d >= Positionen()) return {};
        const QRect a = Edit()->cursorRect(CursorAt(d));
        const QRect b = Edit()->cursorRect(CursorAt(d + 1));
        const int rechts = b.top() == a.top() && b.left() > a.left() ? b.left() : a.left() + a.height() / 2;
        const QRect r(a.left(), a.top(), std::max(1, rechts - a.left()), a.height());
        return QRect(Edit()->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& p) const override {
        const QPoint innen = Edit()->viewport()->mapFromGlobal(p);
        if (!Edit()->viewport()->rect().contains(innen)) return -1;
        const Gesprochen g = Karte();
        const int d = Edit()->cursorForPosition(innen).position();
        return d < static_cast<int>(g.Zeichen.size()) ? g.Zeichen[static_cast<std::size_t>(d)] : g.Nach(d);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType art, int* startOffset,
                         int* endOffset) const override {
        if (art == QAccessible::LineBoundary) {
            // The line as the page wraps it.
            const Gesprochen g = Karte();
            const QTextCursor c = CursorAt(g.Von(offset));
            const QTextBlock block = c.block();
            const QTextLayout* layout = block.layout();
            const QTextLine zeile =
                layout ? layout->lineForTextPosition(c.position() - block.position()) : QTextLine();
            if (zeile.isValid()) {
                const int a = block.position() + zeile.textStart();
                const int e =
                    std::min(Positionen(), a + zeile.textLength() +
                                               (zeile.lineNumber() + 1 == layout->lineCount() ? 1 : 0));
                *startOffset = g.Nach(a);
                *endOffset = g.Nach(e);
                return g.Text.mid(*startOffset, *endOffset - *startOffset);
            }
        }
        return SafeText::textAtOffset(offset, art, startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType art, int* startOffset,
                             int* endOffset) const override {
        int a = 0, e = 0;
        textAtOffset(offset, art, &a, &e);
        if (a <= 0) {
            *startOffset = *endOffset = 0;
            return {};
        }
        return textAtOffset(a - 1, art, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType art, int* startOffset,
                            int* endOffset) const override {
        int a = 0, e = 0;
        textAtOffset(offset, art, &a, &e);
        if (e >= characterCount()) {
            *startOffset = *endOffset = characterCount();
            return {};
        }
        return textAtOffset(e, art, startOffset, endOffset);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = Edit()->isReadOnly();
        s.editable = !Edit()->isReadOnly();
        s.multiLine = true;
        s.selectableText = true;
        s.focusable = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    void selection(int index, int* startOffset, int* endOffset) const override {
        const QTextCursor c = Edit()->textCursor();
        *startOffset = *endOffset = 0;
        if (index != 0 || !c.hasSelection()) return;
        const Gesprochen g = Karte();
        *startOffset = g.Nach(c.selectionStart());
        *endOffset = g.Nach(c.selectionEnd());
    }
    int selectionCount() const override { return Edit()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override {
        QTextCursor c = Edit()->textCursor();
        c.clearSelection();
        Edit()->setTextCursor(c);
    }
    void setSelection(int, int startOffset, int endOffset) override {
        const Gesprochen g = Karte();
        QTextCursor c = CursorAt(g.Von(startOffset));
        c.setPosition(std::clamp(g.Von(endOffset), 0, Positionen()), QTextCursor::KeepAnchor);
        Edit()->setTextCursor(c);
    }
    int cursorPosition() const override { return Karte().Nach(Edit()->textCursor().position()); }
    void setCursorPosition(int position) override { Edit()->setTextCursor(CursorAt(Karte().Von(position))); }
};

// ---------------------------------------------------------------------------------------------
// A paint box: a table (row -1 is the header row; the cells are made when first asked for and kept
// by Qt's cache until the table goes), a chart with its summary, or a plain picture. What it is can
// change after the interface was made: the window says so on its first opening.

class TableInterface;

class CellInterface : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    CellInterface(TableInterface* table, int row, int column) : table_(table), row_(row), column_(column) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override {
        return row_ < 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return false; }
    int columnExtent() const override { return 1; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    int columnIndex() const override { return column_; }
    int rowExtent() const override { return 1; }
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int rowIndex() const override { return row_ < 0 ? 0 : row_; }
    QAccessibleInterface* table() const override;

  private:
    TableInterface* table_;
    int row_;
    int column_;
};

class TableInterface : public QAccessibleWidget, public QAccessibleTableInterface, public Eigen {
  public:
    explicit TableInterface(QWidget* w) : QAccessibleWidget(w, QAccessible::Graphic) {}

    Extra::Kind Kind() const {
        Extra* x = FindExtra(widget());
        return x ? x->kind : Extra::Kind::None;
    }
    bool IsTable() const { return Kind() == Extra::Kind::Table; }
    ~TableInterface() override { ForgetCells(); }
    // The cells made so far go; the next query makes new ones.
    void ForgetCells() {
        const auto ids = cells_.values();
        cells_.clear();
        for (QAccessible::Id id : ids) QAccessible::deleteAccessibleInterface(id);
    }

    const AccessibleRows& Rows() const {
        static const AccessibleRows leer;
        Extra* x = FindExtra(widget());
        return x && x->kind == Extra::Kind::Table ? x->Rows() : leer;
    }
    QString Cell(int row, int column) const {
        const AccessibleRows& r = Rows();
        const int i = row + 1;
        if (i < 0 || i >= r.size() || column < 0 || column >= r.at(i).size()) return {};
        return r.at(i).at(column);
    }
    bool Contains(int row, int column) const {
        return row >= -1 && row < rowCount() && column >= 0 && column < columnCount();
    }
    QAccessibleInterface* CellFor(int row, int column) const {
        if (!Contains(row, column)) return nullptr;
        const QPair<int, int> key{row, column};
        if (auto it = cells_.constFind(key); it != cells_.constEnd())
            return QAccessible::accessibleInterface(*it);
        auto* c = new CellInterface(const_cast<TableInterface*>(this), row, column);
        cells_.insert(key, QAccessible::registerAccessibleInterface(c));
        return c;
    }
    // The area of a cell on the screen.
    QRect CellRect(int row, int column) const {
        return ZelleAufBox(row, column).translated(widget()->mapToGlobal(QPoint(0, 0)));
    }
    // The area of a cell on its box: on the window's grid, or the box split into equal columns and
    // rows.
    QRect ZelleAufBox(int row, int column) const {
        Extra* x = FindExtra(widget());
        if (x && x->grid.columnWidth > 0 && x->grid.rowHeight > 0)
            return {x->grid.left + column * x->grid.columnWidth, x->grid.top + (row + 1) * x->grid.rowHeight,
                    x->grid.columnWidth, x->grid.rowHeight};
        const QRect r = widget()->rect();
        const int spalten = std::max(1, columnCount());
        const int zeilen = rowCount() + 1;
        const int h = zeilen > 0 ? r.height() / zeilen : r.height();
        const int w = r.width() / spalten;
        return {column * w, (row + 1) * h, w, h};
    }

    // QAccessibleInterface
    QAccessible::Role role() const override {
        switch (Kind()) {
        case Extra::Kind::Table:
            return QAccessible::Table;
        case Extra::Kind::Chart:
            return QAccessible::Chart;
        default:
            return QAccessible::Graphic;
        }
    }
    QString text(QAccessible::Text t) const override {
        Extra* x = FindExtra(widget());
        if (t == QAccessible::Name && x && !x->name.isEmpty()) return x->name;
        if (t == QAccessible::Description && IsTable()) {
            const int n = rowCount();
            return n > 0 ? QStringLiteral("%1 Zeilen, %2 Spalten").arg(n).arg(columnCount())
                         : QStringLiteral("leer");
        }
        if (t == QAccessible::Description && x && x->kind == Extra::Kind::Chart && x->description)
            return x->description();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return IsTable() ? (rowCount() + 1) * columnCount() : 0; }
    QAccessibleInterface* child(int index) const override {
        const int spalten = columnCount();
        if (index < 0 || spalten == 0 || index >= childCount()) return nullptr;
        return CellFor(index / spalten - 1, index % spalten);
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        if (!c || !const_cast<QAccessibleInterface*>(c)->tableCellInterface()) return -1;
        auto* cell = const_cast<QAccessibleInterface*>(c)->tableCellInterface();
        if (cell->table() != this) return -1;
        const bool kopf = c->role() == QAccessible::ColumnHeader;
        const int zeile = kopf ? 0 : cell->rowIndex() + 1;
        return zeile * columnCount() + cell->columnIndex();
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* c = child(i); c && c->rect().contains(x, y)) return c;
        return nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface && IsTable())
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        return row >= 0 ? CellFor(row, column) : nullptr;
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override { return Cell(-1, column); }
    QString rowDescription(int row) const override { return Cell(row, 0); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override {
        int n = 0;
        for (const QStringList& z : Rows()) n = std::max(n, static_cast<int>(z.size()));
        return n;
    }
    int rowCount() const override { return std::max(0, static_cast<int>(Rows().size()) - 1); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

  private:
    mutable QMap<QPair<int, int>, QAccessible::Id> cells_;
};

bool CellInterface::isValid() const { return table_->isValid() && table_->Contains(row_, column_); }
QWindow* CellInterface::window() const { return table_->window(); }
QAccessibleInterface* CellInterface::parent() const { return table_; }
QString CellInterface::text(QAccessible::Text t) const {
    if (t == QAccessible::Name || t == QAccessible::Value) return table_->Cell(row_, column_);
    return {};
}
QRect CellInterface::rect() const { return table_->CellRect(row_, column_); }
QAccessible::State CellInterface::state() const {
    QAccessible::State s;
    s.readOnly = true;
    QWidget* w = static_cast<QWidget*>(table_->object());
    Extra* x = FindExtra(w);
    // Only while the keyboard is in the table: otherwise the tree is what it always was.
    if (row_ >= 0 && x && x->walkable && w->hasFocus() && x->row == row_ && x->column == column_) {
        s.focusable = true;
        s.focused = true;
    }
    return s;
}
// The first cell of the row names it, as a spreadsheet's row header does.
QList<QAccessibleInterface*> CellInterface::rowHeaderCells() const {
    if (row_ < 0 || column_ == 0) return {};
    if (QAccessibleInterface* k = table_->CellFor(row_, 0)) return {k};
    return {};
}
QList<QAccessibleInterface*> CellInterface::columnHeaderCells() const {
    if (row_ < 0) return {};
    if (QAccessibleInterface* k = table_->CellFor(-1, column_)) return {k};
    return {};
}
QAccessibleInterface* CellInterface::table() const { return table_; }

bool Extra::eventFilter(QObject* o, QEvent* e) {
    if (kind != Kind::Table || o != parent()) return false;
    auto* w = static_cast<QWidget*>(o);
    switch (e->type()) {
    case QEvent::FocusIn:
        // Qt tells of the table's own focus after this event: the cell follows it.
        QTimer::singleShot(0, this, [this, w] {
            if (w->hasFocus()) ZelleZeigen();
        });
        break;
    case QEvent::FocusOut:
        SetFocusArea(w, {});
        break;
    case QEvent::KeyPress:
        return Gehen(*static_cast<QKeyEvent*>(e));
    default:
        break;
    }
    return false;
}

bool Extra::Gehen(const QKeyEvent& k) {
    const bool strg = k.modifiers() & Qt::ControlModifier;
    if (k.modifiers() & ~(Qt::ControlModifier | Qt::KeypadModifier)) return false;
    auto* t =
        dynamic_cast<TableInterface*>(QAccessible::queryAccessibleInterface(static_cast<QWidget*>(parent())));
    if (!t) return false;
    const int zeilen = t->rowCount();
    const int spalten = t->columnCount();
    int z = row;
    int s = column;
    switch (k.key()) {
    case Qt::Key_Up:
        --z;
        break;
    case Qt::Key_Down:
        ++z;
        break;
    case Qt::Key_Left:
        --s;
        break;
    case Qt::Key_Right:
        ++s;
        break;
    case Qt::Key_Home:
        s = 0;
        if (strg) z = 0;
        break;
    case Qt::Key_End:
        s = spalten - 1;
        if (strg) z = zeilen - 1;
        break;
    default:
        return false;
    }
    if (zeilen == 0 || spalten == 0) return true;
    z = std::clamp(z, 0, zeilen - 1);
    s = std::clamp(s, 0, spalten - 1);
    // At the table's edge the cell stays where it is and is not said again.
    if (z == row && s == column) return true;
    row = z;
    column = s;
    ZelleZeigen();
    return true;
}

// The cell the keyboard is on gets the ring and is told to a screen reader as the focus.
void Extra::ZelleZeigen() {
    auto* w = static_cast<QWidget*>(parent());
    auto* t = dynamic_cast<TableInterface*>(QAccessible::queryAccessibleInterface(w));
    if (!t) return;
    // The rows may have come or gone since.
    row = std::clamp(row, 0, std::max(0, t->rowCount() - 1));
    column = std::clamp(column, 0, std::max(0, t->columnCount() - 1));
    SetFocusArea(w, grid.columnWidth > 0 && grid.rowHeight > 0 ? t->ZelleAufBox(row, column) : QRect());
    if (QAccessibleInterface* zelle = t->cellAt(row, column)) {
        QAccessibleEvent ev(zelle, QAccessible::Focus);
        Deliver(ev);
    }
}

// ---------------------------------------------------------------------------------------------
// The status object of a form: a notification that shows the last announcement. Screen readers speak
// a notification when it is shown, so each announcement shows it anew (Announce).

class StatusInterface : public QAccessibleObject, public ReadOnlyText {
  public:
    StatusInterface(QObject* status, QWidget* window) : QAccessibleObject(status), window_(window) {}

    QString CurrentText() const override {
        Extra* x = window_ ? FindExtra(window_) : nullptr;
        return x ? x->announcement : QString();
    }
    bool isValid() const override { return QAccessibleObject::isValid() && window_; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(window_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name: {
            const QString m = CurrentText();
            return m.isEmpty() ? StatusObjectName() : m;
        }
        case QAccessible::Value:
            return CurrentText();
        default:
            return {};
        }
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        if (!window_ || !window_->isVisible() || CurrentText().isEmpty()) s.invisible = true;
        return s;
    }
    QRect rect() const override {
        if (!window_) return {};
        // A strip along the bottom of the window, where a status bar stands.
        const QRect g(window_->mapToGlobal(QPoint(0, 0)), window_->size());
        return {g.left(), g.bottom(), g.width(), 1};
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return nullptr;
    }

  private:
    QPointer<QWidget> window_;
};

// The values a form shows, each after its caption ("Mittelwert ( x̄ ) 3,72, …"): a dialog says them
// as its description when it opens.
QString WerteText(Form& f) {
    QStringList teile;
    for (QWidget* w : f.Client()->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(f.Window())) continue;
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        if (!i || !dynamic_cast<ValueInterface*>(i) || i->role() != QAccessible::StaticText) continue;
        const QString wert = i->text(QAccessible::Value).trimmed();
        if (wert.isEmpty()) continue;
        const QString name = i->text(QAccessible::Name).trimmed();
        // A value that begins with its caption ("Winkel für den Sektor 1: 120 Grad") is said once.
        teile << (name.isEmpty() || wert.startsWith(name) ? wert : name + QLatin1Char(' ') + wert);
    }
    return teile.join(QStringLiteral(", "));
}

// ---------------------------------------------------------------------------------------------
// A form's window: a frame or a dialog, modal while shown modally, with its status object as the
// last child.

class FormInterface : public QAccessibleWidget, public Eigen {
  public:
    FormInterface(QWidget* w, Form* f) : QAccessibleWidget(w, QAccessible::Window), form_(f) {}

    QAccessible::Role role() const override {
        return EffectiveFormRole(*form_) == FormRole::Dialog ? QAccessible::Dialog : QAccessible::Window;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (form_->IsModal() && form_->Showing()) s.modal = true;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return form_->Caption();
        if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty() &&
            role() == QAccessible::Dialog)
            return WerteText(*form_);
        return QAccessibleWidget::text(t);
    }
    QObject* Status() const {
        Extra* x = FindExtra(widget());
        return x ? x->status : nullptr;
    }
    int childCount() const override { return QAccessibleWidget::childCount() + (Status() ? 1 : 0); }
    QAccessibleInterface* child(int index) const override {
        const int n = QAccessibleWidget::childCount();
        if (index == n && Status()) return QAccessible::queryAccessibleInterface(Status());
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        if (c && Status() && c->object() == Status()) return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(c);
    }

  private:
    Form* form_;
};

// A scroll bar read with the value its label shows. It has no numeric value of its own for a screen
// reader: the position in hundredths would be said instead of the text the window shows.
class ScrollBarInterface : public QAccessibleWidget, public Eigen {
  public:
    explicit ScrollBarInterface(QWidget* w) : QAccessibleWidget(w, QAccessible::ScrollBar) {}
    QString text(QAccessible::Text t) const override {
        const QString basis = QAccessibleWidget::text(t);
        Extra* x = FindExtra(widget());
        if (t != QAccessible::Name || !x || !x->shows) return basis;
        // A label that names the value itself ("Ablenkung nach rechts: 0,50") gives the value alone.
        QString wert = TextOf(x->shows).trimmed();
        if (const auto doppelpunkt = wert.lastIndexOf(QStringLiteral(": ")); doppelpunkt >= 0)
            wert = wert.mid(doppelpunkt + 2).trimmed();
        return wert.isEmpty() ? basis : basis + QLatin1Char(' ') + wert;
    }
};

// A picture is a graphic, not a filler.
class GraphicInterface : public QAccessibleWidget, public Eigen {
  public:
    explicit GraphicInterface(QWidget* w) : QAccessibleWidget(w, QAccessible::Graphic) {}
};

// Which of our interfaces a widget gets; None: Qt's own.
enum class Art { None, Form, PaintBox, Value, Container, Graphic, Edit, ScrollBar, Document };

Art ArtOf(QWidget* w) {
    if (w->property(kDokument).toBool() && qobject_cast<QTextEdit*>(w)) return Art::Document;
    if (w->isWindow()) {
        Form* f = Form::FromWindow(w);
        return f && f->Window() == w ? Art::Form : Art::None;
    }
    Control* c = Control::FromWidget(w);
    if (dynamic_cast<PaintBox*>(c)) return Art::PaintBox;
    Extra* x = FindExtra(w);
    if (!c && x && x->kind == Extra::Kind::Table) return Art::PaintBox;
    if (x && x->kind == Extra::Kind::Value) return Art::Value;
    if (x && x->hasHiddenChildren) return Art::Container;
    // Every panel shows a value (or groups controls) and is read so.
    if (dynamic_cast<Panel*>(c)) return Art::Value;
    if (dynamic_cast<Image*>(c)) return Art::Graphic;
    if (dynamic_cast<Edit*>(c) && qobject_cast<QLineEdit*>(w)) return Art::Edit;
    if (dynamic_cast<ScrollBar*>(c) && x && x->shows) return Art::ScrollBar;
    return Art::None;
}

QAccessibleInterface* Factory(const QString&, QObject* o) {
    if (!o) return nullptr;
    if (!o->isWidgetType()) {
        // The status object of a form: a plain child of the form's window.
        if (o->property(kExtraProperty).isValid() || !o->parent() || !o->parent()->isWidgetType())
            return nullptr;
        auto* window = static_cast<QWidget*>(o->parent());
        if (Extra* x = FindExtra(window); x && x->status == o) return new StatusInterface(o, window);
        return nullptr;
    }
    auto* w = static_cast<QWidget*>(o);
    switch (ArtOf(w)) {
    case Art::Form:
        return new FormInterface(w, Form::FromWindow(w));
    case Art::PaintBox:
        return new TableInterface(w);
    case Art::Value:
        return new ValueInterface(w);
    case Art::Container:
        return new ContainerInterface(w);
    case Art::Graphic:
        return new GraphicInterface(w);
    case Art::Edit:
        return new EditInterface(w);
    case Art::ScrollBar:
        return new ScrollBarInterface(w);
    case Art::Document:
        return new DocumentInterface(w);
    case Art::None:
        // A top-level window of our own that is no form (the help viewer): a frame, as the forms are,
        // so that a screen reader names it when it comes to the front. Qt would call a plain widget a
        // filler, and a filler's name is not said with the focus inside it.
        if (w->isWindow() && w->metaObject() == &QWidget::staticMetaObject)
            return new QAccessibleWidget(w, QAccessible::Window);
        break;
    }
    return nullptr;
}

std::function<void(QAccessibleEvent*)>& Listener() {
    static std::function<void(QAccessibleEvent*)> l;
    return l;
}

void Deliver(QAccessibleEvent& ev) {
    if (Listener()) Listener()(&ev);
    if (QAccessible::isActive()) QAccessible::updateAccessibility(&ev);
}

void Send(QObject* o, QAccessible::Event e) {
    if (!AccessibilityActive() || !o) return;
    QAccessibleEvent ev(o, e);
    Deliver(ev);
}

// Qt makes a widget's interface as soon as the widget tells of a change, before the control around
// it exists (a label's text in its constructor). Where we have one of our own, Qt's goes.
void Erneuern(QWidget* w) {
    if (!w || !qApp || ArtOf(w) == Art::None) return;
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    if (i && !dynamic_cast<Eigen*>(i)) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(i));
}

// Gives the widget our meaning of `kind` under `name`; the caller adds what that kind needs.
Extra& Kennzeichnen(QWidget* w, Extra::Kind kind, const QString& name) {
    InstallAccessibility();
    Extra& x = ExtraOf(w);
    x.kind = kind;
    x.name = name;
    w->setAccessibleName(name);
    Erneuern(w);
    return x;
}

} // namespace

void RenewAccessible(Form& f) {
    InstallAccessibility();
    Erneuern(f.Window());
    for (QWidget* w : f.Client()->findChildren<QWidget*>()) {
        Erneuern(w);
        Begehbar(w);
    }
}

bool AccessibilityActive() { return QAccessible::isActive() || Listener(); }

void SetAccessibleListener(std::function<void(QAccessibleEvent*)> listener) {
    InstallAccessibility();
    Listener() = std::move(listener);
}

void InstallAccessibility() {
    static bool installiert = false;
    if (installiert || !qApp) return;
    installiert = true;
    QAccessible::installFactory(&Factory);
}

namespace {
bool IstBegehbar(const QWidget* w) {
    Extra* x = FindExtra(w);
    return x && x->kind == Extra::Kind::Table && x->walkable;
}

// Tab and Shift+Tab reach the tables the keyboard walks in the order of the window's focus chain.
// The tables take the focus by these keys alone: a window that opens or comes back after a dialog
// gives the focus where it always did (none, in most windows), and a screen reader's review of the
// window starts where it always started.
class TabZuTabellen : public QObject {
  public:
    static void Einrichten() {
        static QPointer<TabZuTabellen> filter;
        if (!filter && qApp) {
            filter = new TabZuTabellen;
            filter->setParent(qApp);
            qApp->installEventFilter(filter);
        }
    }

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        const bool vor = k->key() == Qt::Key_Tab;
        if ((!vor && k->key() != Qt::Key_Backtab) ||
            (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        QWidget* fokus = QApplication::focusWidget();
        QWidget* fenster = fokus ? fokus->window() : QApplication::activeWindow();
        if (!fenster) return false;
        QList<QWidget*> kette;
        bool tabelle = false;
        for (QWidget* w = fenster->nextInFocusChain(); w && w != fenster; w = w->nextInFocusChain()) {
            if (!w->isVisibleTo(fenster) || !w->isEnabled()) continue;
            const bool begehbar = IstBegehbar(w);
            if (begehbar || (w->focusPolicy() & Qt::TabFocus)) kette << w;
            tabelle = tabelle || begehbar;
        }
        if (!tabelle) return false;
        const auto n = kette.size();
        const auto i = kette.indexOf(fokus);
        QWidget* ziel = i < 0 ? (vor ? kette.front() : kette.back()) : kette.at((i + (vor ? 1 : n - 1)) % n);
        // To any other control the toolkit's own Tab goes the same way.
        if (!IstBegehbar(ziel)) return false;
        ziel->setFocus(vor ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
};

// A table the keyboard can walk, once somebody listens: without a screen reader its cells say
// nothing.
void Begehbar(QWidget* w) {
    Extra* x = FindExtra(w);
    if (!x || x->kind != Extra::Kind::Table || x->walkable || !AccessibilityActive()) return;
    x->walkable = true;
    TabZuTabellen::Einrichten();
}

Extra& Tabelle(QWidget* w, const QString& name, std::function<AccessibleRows()> rows, TableGrid grid) {
    Extra& x = Kennzeichnen(w, Extra::Kind::Table, name);
    x.rows = std::move(rows);
    x.stale = true;
    x.grid = grid;
    w->removeEventFilter(&x);
    w->installEventFilter(&x);
    Begehbar(w);
    return x;
}
} // namespace

void SetAccessibleTable(PaintBox& box, const QString& name, std::function<AccessibleRows()> rows,
                        TableGrid grid) {
    Tabelle(box.Widget(), name, std::move(rows), grid);
}

namespace {
void TabelleGeaendert(QWidget* box);
}

void TableChanged(PaintBox& box) { TabelleGeaendert(box.Widget()); }

void SetAccessibleTable(Form& f, const QRect& area, const QString& name, std::function<AccessibleRows()> rows,
                        TableGrid grid) {
    // A place on the screen for the table: it paints nothing and lets every click through.
    auto* platz = new QWidget(f.Client());
    platz->setAttribute(Qt::WA_TransparentForMouseEvents);
    platz->setAttribute(Qt::WA_NoSystemBackground);
    platz->setFocusPolicy(Qt::NoFocus);
    platz->setGeometry(area);
    platz->lower();
    platz->show();
    ExtraOf(f.Window()).regionTables << platz;
    Tabelle(platz, name, std::move(rows), grid);
}

void FormTablesChanged(Form& f) {
    Extra* x = FindExtra(f.Window());
    if (!x) return;
    for (const QPointer<QWidget>& w : std::as_const(x->regionTables))
        if (w) TabelleGeaendert(w);
}

namespace {
void TabelleGeaendert(QWidget* box) {
    Extra* x = FindExtra(box);
    if (!x || x->kind != Extra::Kind::Table) return;
    const auto form = [](const AccessibleRows& r) {
        qsizetype spalten = 0;
        for (const QStringList& z : r) spalten = std::max(spalten, z.size());
        return QPair<qsizetype, qsizetype>(r.size(), spalten);
    };
    const AccessibleRows vorher = x->snapshot;
    x->stale = true;
    if (!AccessibilityActive()) return;
    // The rows may have come or gone: the table's shape, and what its cells say.
    QAccessibleTableModelChangeEvent modell(box, QAccessibleTableModelChangeEvent::ModelReset);
    Deliver(modell);
    Send(box, QAccessible::VisibleDataChanged);
    const AccessibleRows& jetzt = x->Rows();
    const bool neueTexte = form(jetzt) != form(vorher) || jetzt != vorher;
    // What the window shows may change until the next query: the rows are read again then.
    x->stale = true;
    if (!neueTexte) return;
    // A screen reader keeps what a cell said by the cell, and the children it has seen until it is
    // told they changed (Qt tells it neither for a model change): the cells are made anew, as new
    // objects, and the table says its children changed.
    if (auto* t = dynamic_cast<TableInterface*>(QAccessible::queryAccessibleInterface(box))) t->ForgetCells();
    Send(box, QAccessible::ObjectReorder);
}
} // namespace

void SetAccessibleChart(PaintBox& box, const QString& name, std::function<QString()> description) {
    Kennzeichnen(box.Widget(), Extra::Kind::Chart, name).description = std::move(description);
}

namespace {
void Beschriften(Control& c, Label& caption) {
    Extra& x = ExtraOf(c.Widget());
    x.caption = caption.Widget();
    c.Widget()->setAccessibleName(TextOf(caption.Widget()).trimmed());
    // The caption names the control for Qt's own relations too (labelled-by, label-for), unless its
    // text has a mnemonic that would then move the focus.
    auto* l = qobject_cast<QLabel*>(caption.Widget());
    if (l && !l->text().contains(QLatin1Char('&')) && l->parentWidget() == c.Widget()->parentWidget())
        l->setBuddy(c.Widget());
}
} // namespace

void SetValueCaption(Control& value, Label& caption) {
    InstallAccessibility();
    ExtraOf(value.Widget()).kind = Extra::Kind::Value;
    Beschriften(value, caption);
    Erneuern(value.Widget());
}

void NameAfterLabel(Control& c, Label& label) {
    if (dynamic_cast<Panel*>(&c)) {
        SetValueCaption(c, label);
        return;
    }
    InstallAccessibility();
    Beschriften(c, label);
}

void SetValueName(Control& value, const QString& name) {
    Kennzeichnen(value.Widget(), Extra::Kind::Value, name);
}

void SetScrollBarValue(ScrollBar& bar, Label& shows) {
    InstallAccessibility();
    Extra& x = ExtraOf(bar.Widget());
    const bool neu = !x.shows;
    x.shows = shows.Widget();
    Erneuern(bar.Widget());
    if (!neu) return;
    // After the bar's own handler, which writes the label.
    auto* qbar = qobject_cast<QAbstractSlider*>(bar.Widget());
    if (qbar)
        QObject::connect(qbar, &QAbstractSlider::valueChanged, &x,
                         [w = bar.Widget()] { Send(w, QAccessible::NameChanged); });
}

void AnnounceWhenSettled(Form& f, std::function<QString()> text) {
    if (!AccessibilityActive()) return;
    Extra& x = ExtraOf(f.Window());
    x.settled = std::move(text);
    if (!x.settle) {
        x.settle = new QTimer(&x);
        x.settle->setSingleShot(true);
        x.settle->setInterval(kSettleMs);
        QObject::connect(x.settle, &QTimer::timeout, &x, [&f, &x] {
            if (x.settled && f.Showing()) Announce(f, x.settled());
        });
    }
    x.settle->start();
}

void MenuItemRenamed(QAction& item) {
    if (!AccessibilityActive()) return;
    // Qt makes a menu item's interface as a child of its menu bar's or menu's, not for the action.
    for (QObject* o : item.associatedObjects()) {
        QAccessibleInterface* menu = o->isWidgetType() ? QAccessible::queryAccessibleInterface(o) : nullptr;
        for (int i = 0; menu && i < menu->childCount(); ++i)
            if (QAccessibleInterface* k = menu->child(i); k && k->object() == &item) {
                QAccessibleEvent ev(k, QAccessible::NameChanged);
                Deliver(ev);
            }
    }
}

void ReadAsDocument(QTextEdit& text) {
    InstallAccessibility();
    text.setProperty(kDokument, true);
    Erneuern(&text);
}

void HideFromAccessibility(Control& c) {
    InstallAccessibility();
    ExtraOf(c.Widget()).hidden = true;
    if (QWidget* p = c.Widget()->parentWidget()) {
        ExtraOf(p).hasHiddenChildren = true;
        Erneuern(p);
    }
}

void SetFormRole(Form& f, FormRole role) { ExtraOf(f.Window()).role = role; }

FormRole EffectiveFormRole(const Form& f) {
    Extra* x = FindExtra(f.Window());
    if (x && x->role != FormRole::Automatic) return x->role;
    return (f.Window()->windowFlags() & Qt::WindowType_Mask) == Qt::Dialog ? FormRole::Dialog
                                                                           : FormRole::Frame;
}

void NoteModalState(Form& f) {
    if (!AccessibilityActive()) return;
    QAccessible::State s;
    s.modal = true;
    QAccessibleStateChangeEvent ev(f.Window(), s);
    Deliver(ev);
}

namespace {
void StatusObjektFuer(QWidget* window) {
    Extra& x = ExtraOf(window);
    if (x.status) return;
    x.status = new QObject(window);
    x.status->setObjectName(StatusObjectName());
}
} // namespace

void AddStatusObject(Form& f) { StatusObjektFuer(f.Window()); }

void Announce(Form& f, const QString& text) { Announce(f.Window(), text); }

void Announce(QWidget* window, const QString& text) {
    InstallAccessibility();
    StatusObjektFuer(window);
    Extra& x = ExtraOf(window);
    const bool warDa = !x.announcement.isEmpty();
    if (AccessibilityActive() && warDa) Send(x.status, QAccessible::ObjectHide);
    x.announcement = text;
    if (!AccessibilityActive() || text.isEmpty()) return;
    Send(x.status, QAccessible::NameChanged);
    Send(x.status, QAccessible::ObjectShow);
}

QString LastAnnouncement(const Form& f) {
    Extra* x = FindExtra(f.Window());
    return x ? x->announcement : QString();
}

QString StatusObjectName() { return QStringLiteral("Statusmeldung"); }

std::vector<PaintBox*> PaintBoxesOf(Form& f) {
    std::vector<PaintBox*> boxen;
    for (QObject* o : f.Client()->children())
        if (auto* w = qobject_cast<QWidget*>(o))
            if (auto* b = dynamic_cast<PaintBox*>(Control::FromWidget(w))) boxen.push_back(b);
    return boxen;
}

Label* CaptionOf(const Control& c) {
    Extra* x = FindExtra(c.Widget());
    return x && x->caption ? dynamic_cast<Label*>(Control::FromWidget(x->caption)) : nullptr;
}

namespace {
// Forms tell this side what it must know of them; they do not call it. Set when the program is loaded,
// before any form exists.
[[maybe_unused]] const bool kFormNoticesSet = [] {
    FormNotices& notices = FormNotices::Get();
    notices.NameControls = &NameControlsAfterLabels;
    notices.ModalStateChanged = &NoteModalState;
    notices.MenuItemRenamed = &MenuItemRenamed;
    return true;
}();
} // namespace

} // namespace ui
