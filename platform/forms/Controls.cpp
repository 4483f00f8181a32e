/*
 * Wraps Qt widgets in control classes with pixel bounds, captions, fonts and callback members such
 * as OnClick and OnChange. A Control holds its widget and leaves a pointer to itself in a property
 * of that widget, so code that starts from a QWidget can find the Control again. Input arrives at
 * a Qt widget, in places at a subclass that filters it first, and goes from there to the callback
 * the form has set. Labels and panels pass new captions through a helper that limits how often
 * they are painted, and pictures from SVG are rendered when first needed. A single focus ring
 * follows the keyboard focus across the forms and is moved over the parent of whichever control
 * has it.
 */
#include "platform/forms/Controls.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#ifdef _WIN32
#include "platform/system/PlatformWin.h"
#else
#include <QSvgRenderer>
#endif
#include <QTimer>
#include <QWidget>

#include "platform/forms/Form.h"

namespace ui {

namespace {

// The widget property that holds the Control's address. The Control constructor sets it,
// FromWidget reads it and the destructor clears it.
const char* const kControlProperty = "zinkelControl";

// Group boxes as the forms were designed: the caption sits on the frame line, which runs half a caption
// high below the box's top, so controls placed at the designed offsets stand inside the frame.
const QString kGruppenStil =
    QStringLiteral("QGroupBox { border: 1px solid #a0a0a0; border-radius: 2px; margin-top: 7px; }"
                   "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 7px; "
                   "padding: 0 2px; }");

// Works on a copy of the palette and replaces just the roles of the colours given. Text and
// background can therefore be set at different times, by ApplyFont and SetColor, without undoing
// each other.
QPalette WithColors(QPalette p, std::optional<TColor> text, std::optional<TColor> back) {
    if (text) {
        p.setColor(QPalette::WindowText, ToQColor(*text));
        p.setColor(QPalette::Text, ToQColor(*text));
        p.setColor(QPalette::ButtonText, ToQColor(*text));
    }
    if (back) {
        p.setColor(QPalette::Window, ToQColor(*back));
        p.setColor(QPalette::Button, ToQColor(*back));
    }
    return p;
}

// The widget side of a PaintBox: it shows the box's canvas and reports clicks. The drawing itself
// happens in the box's OnPaint, not here.
class PaintBoxWidget : public QWidget {
  public:
    PaintBoxWidget(QWidget* parent, PaintBox* box) : QWidget(parent), box_(box) {
        // paintEvent covers the widget with the canvas, so Qt need not erase the background first,
        // which would flicker.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        // Brings the canvas up to date before it is copied to the screen. Without this an
        // Invalidate would show the old drawing.
        box_->PaintNowIfPending();
        QPainter p(this);
        PaintDevicePixels(p, box_->Canvas());
    }
    // A box that appears is drawn anew, so OnPaint runs at the next paint even if nothing called
    // Invalidate while it was hidden.
    void showEvent(QShowEvent*) override { box_->Invalidate(); }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton || !box_->OnClick) {
            // A click nobody handles here is passed on to the parent widget.
            e->ignore();
            return;
        }
        const QPoint p = e->position().toPoint();
        // Called through a copy, because the handler may assign a new OnClick or destroy the box
        // while it runs. Nothing of this widget is touched after the call.
        auto handler = box_->OnClick;
        handler(p.x(), p.y());
    }

  private:
    PaintBox* box_;
};

// Arrow keys move a horizontal bar the way they point; Page keys by the large step.
class ScrollBarWidget : public QScrollBar {
  public:
    explicit ScrollBarWidget(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {}

  protected:
    // setValue keeps the value inside the range, so the steps need no check of their own: at 98
    // with a large step of 5 and a maximum of 100, Page Down ends at 100. At the end of the range
    // the value stays the same and no change is reported.
    void keyPressEvent(QKeyEvent* e) override {
        switch (e->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down:
            setValue(value() + singleStep());
            break;
        case Qt::Key_Left:
        case Qt::Key_Up:
            setValue(value() - singleStep());
            break;
        case Qt::Key_PageDown:
            setValue(value() + pageStep());
            break;
        case Qt::Key_PageUp:
            setValue(value() - pageStep());
            break;
        case Qt::Key_Home:
            setValue(minimum());
            break;
        case Qt::Key_End:
            setValue(maximum());
            break;
        default:
            // Other keys are left to Qt, which also decides whether the event counts as accepted;
            // hence the return before accept().
            QScrollBar::keyPressEvent(e);
            return;
        }
        e->accept();
    }
};

class ImageWidget : public QWidget {
  public:
    ImageWidget(QWidget* parent, Image* img) : QWidget(parent), img_(img) {
        setAttribute(Qt::WA_TranslucentBackground);
    }
    bool stretch = false;

  protected:
    void paintEvent(QPaintEvent*) override {
        // The first call can take a while: Picture() renders a pending SVG here or waits for the
        // rendering already under way.
        const QImage& pic = img_->Picture();
        if (pic.isNull()) return;
        QPainter p(this);
        // Smoothing matters only when the picture is scaled; unscaled it is drawn pixel for pixel
        // from the top left corner.
        p.setRenderHint(QPainter::SmoothPixmapTransform, stretch);
        if (stretch)
            p.drawImage(rect(), pic);
        else
            p.drawImage(0, 0, pic);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && img_->OnClick) img_->OnClick();
    }

  private:
    Image* img_;
};

// Whether a key's text puts characters into a field: every character but the control codes (Ctrl+A,
// Tab, Delete) does, the invisible ones too (no-break space, direction marks, zero-width characters),
// so that the field's filter sees each of them.
bool Inserts(const QString& text) { return !text.isEmpty() && text.at(0).category() != QChar::Other_Control; }

// Ctrl, Alt or Meta with a key is a shortcut (Ctrl+V pastes), whatever text the key carries; Ctrl and
// Alt together are AltGr on some keyboards, which types.
bool Shortcut(Qt::KeyboardModifiers m) {
    // Control alone gives true, Control with Alt gives false, and so does Shift alone, since then
    // both flags are false and equal. Meta gives true with any combination.
    const bool ctrl = m & Qt::ControlModifier, alt = m & Qt::AltModifier;
    return (m & Qt::MetaModifier) || ctrl != alt;
}

// A line edit that shows typed characters to the Edit's OnKeyPress first. The handler gets the
// character by reference and refuses it by setting it to 0.
class EditWidget : public QLineEdit {
  public:
    EditWidget(QWidget* parent, Edit* e) : QLineEdit(parent), edit_(e) {}

  protected:
    void keyPressEvent(QKeyEvent* e) override {
        // Enter, Backspace and Escape are recognised by the key itself, whatever modifiers are
        // held. For other keys the first character of the text counts, unless it is a shortcut or
        // a control code; key then stays 0.
        const char16_t named = KeyCode(e->key());
        char16_t key = named;
        if (!named && !Shortcut(e->modifiers()) && Inserts(e->text())) key = e->text().at(0).unicode();
        // With key 0 (arrows, Ctrl+V) the handler is not asked and the line edit gets the event as
        // it is.
        if (key && edit_->OnKeyPress) {
            edit_->OnKeyPress(key);
            // A key that brings several characters (a dead key's pair) is let through only as a whole.
            for (qsizetype i = 1; key && !named && i < e->text().size(); ++i) {
                char16_t weiteres = e->text().at(i).unicode();
                edit_->OnKeyPress(weiteres);
                if (!weiteres) key = 0;
            }
            if (!key) {
                // Refused: the event is marked as handled so that neither the line edit nor a
                // parent acts on it.
                e->accept();
                return;
            }
        }
        // Enter and Escape end here even when no OnKeyPress is set. They reach neither QLineEdit
        // nor the widgets above it; a form that wants to react to them does so in the handler.
        if (key == Key::Enter || key == Key::Escape) {
            e->accept();
            return;
        }
        // The original event goes on, not the character the handler may have changed. Putting
        // another character into key does not replace what is typed.
        QLineEdit::keyPressEvent(e);
    }
    // What an input method commits (a compose sequence, a character picker) is typed as well: it goes
    // through the filter character by character and is let through only as a whole, as a key is.
    void inputMethodEvent(QInputMethodEvent* e) override {
        // Stays true while the handler lets the characters through; the loop ends at the first one
        // refused, and the rest are not shown to the handler.
        bool durch = true;
        if (edit_->OnKeyPress)
            for (qsizetype i = 0; durch && i < e->commitString().size(); ++i) {
                char16_t key = e->commitString().at(i).unicode();
                edit_->OnKeyPress(key);
                durch = key != 0;
            }
        if (durch) return QLineEdit::inputMethodEvent(e);
        // After a refusal the input method still needs its event, or its composing text would get
        // stuck on screen. A copy carries the composing text, the attributes and the range to
        // replace, with nothing to commit.
        QInputMethodEvent ohne(e->preeditString(), e->attributes());
        ohne.setCommitString(QString(), e->replacementStart(), e->replacementLength());
        QLineEdit::inputMethodEvent(&ohne);
    }
    void focusInEvent(QFocusEvent* e) override {
        QLineEdit::focusInEvent(e);
        // The field is entered when the focus moves to it inside its form, not when its window is
        // activated again (after a message box, for example).
        Form* f = Form::FromWindow(window());
        // Asked before the reason is looked at, so the form gets this call at every focus change,
        // not just when the reason alone would not count as entering.
        const bool beimZeigen = f && f->TakePendingEnter(this);
        const bool innen = e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
        // OnEnter waits until the event loop runs again, when the change of focus is complete. By
        // then the focus may have moved on or the handler may be gone, so both are checked again;
        // if the widget has been destroyed, the timer's context drops the call.
        if ((beimZeigen || innen) && edit_->OnEnter)
            QTimer::singleShot(0, this, [this] {
                if (hasFocus() && edit_->OnEnter) edit_->OnEnter();
            });
    }

  private:
    Edit* edit_;
};

// The frame of a run at speed 0: the run loop flushes at most this often, and a label set more often
// is painted at least once in it.
constexpr int kFrameMs = 15;

} // namespace

// Translates the keys that have a code of their own. Return and the keypad's Enter give the same
// code; 0 means that the key has none, and the caller goes by its text.
char16_t KeyCode(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Key::Enter;
    case Qt::Key_Backspace:
        return Key::Backspace;
    case Qt::Key_Escape:
        return Key::Escape;
    default:
        return 0;
    }
}

// A label's text on its way to the screen. A new text is the label's at once (what it reports, and what
// any paint of it shows), but a run that sets a counter thousands of times a second must not have the
// label painted each time. So the label asks to be painted when the surfaces have been flushed since it
// last asked (at a run's speed above 0 every trial flushes, so each text is painted as it always was);
// otherwise a paint it asked for and has not had yet shows the newest text, or, when there is none, it
// asks at the end of a frame. A text that is already there asks for nothing.
class LabelText : public QObject {
  public:
    // The label is the parent of this object and deletes it. The event filter tells it when the
    // label is really painted or hidden.
    explicit LabelText(QLabel* label) : QObject(label), label_(label) {
        label->installEventFilter(this);
        frame_.setSingleShot(true);
        frame_.setInterval(kFrameMs);
        // End of a frame: asks for the paint only if a text is still waiting and no request is
        // open, since a paint in the meantime has already shown it.
        QObject::connect(&frame_, &QTimer::timeout, this, [this] {
            if (unpainted_ && !asked_) Ask();
        });
    }

    // Suppose the label last asked at flush 7 and has been painted since. A new text while the
    // count is still 7 starts the frame timer; further texts within those 15 ms just replace it,
    // and the timer asks once for the last of them. Had the count reached 8, the label would ask
    // at once.
    void Set(const QString& text) {
        if (label_->text() == text) return;
        // Hidden, or while its window holds back all updates, the label is painted whole when it shows.
        if (!label_->isVisible() || !label_->updatesEnabled()) {
            label_->setText(text);
            return;
        }
        // The label's own request to be painted is held back; whether to ask is decided here.
        label_->setAttribute(Qt::WA_UpdatesDisabled, true);
        // Sets the text under the disabled attribute, so QLabel's own update() is dropped. The
        // layout and the text it reports are still current at once.
        label_->setText(text);
        // The attribute is reset directly because setUpdatesEnabled(true) would itself ask for a
        // paint, the very thing held back here.
        label_->setAttribute(Qt::WA_UpdatesDisabled, false);
        unpainted_ = true;
        // The open request will paint the text just set, as the label already holds it.
        if (asked_) return;
        if (Surface::FlushCount() != askedAt_)
            Ask();
        else if (!frame_.isActive())
            frame_.start();
    }

  protected:
    // Sees the paint before the label does and returns false so that the label goes on to paint
    // itself. A partial paint leaves both flags as they are, because part of the old text may
    // still be on screen.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            // Only a paint of the whole label is sure to show its text.
            if ((QRegion(label_->rect()) - static_cast<QPaintEvent*>(e)->region()).isEmpty()) {
                asked_ = false;
                unpainted_ = false;
            }
        } else if (e->type() == QEvent::Hide) {
            // A hidden label may not get the paint it asked for. If asked_ stayed set, Set would
            // go on waiting for that paint once the label is visible again.
            asked_ = false;
        }
        return false;
    }

  private:
    void Ask() {
        asked_ = true;
        // Remembers the flush count of this request; Set compares with it to tell whether the
        // surfaces have been flushed since.
        askedAt_ = Surface::FlushCount();
        label_->update();
    }

    QLabel* label_;
    QTimer frame_;
    bool asked_ = false;     // a paint has been asked for and not yet had
    bool unpainted_ = false; // the text set last has not been painted whole yet
    int askedAt_ = -1;       // the flush count when the label last asked
};

// The ring that shows which control has the keyboard, whatever the style draws: 2 pixels dark around
// the control and 1 light pixel outside that, so that it stands out on a light and on a dark
// background. It lies over the control's parent, takes no input and is left out of the forms'
// pictures (ui::HideFocusRingWhile).
const char* const kFocusAreaProperty = "zinkelFokusflaeche";

class FocusRing : public QWidget {
  public:
    static constexpr int kAbstand = 3; // pixels between the control and the ring's outer edge

    // Connects to the application's focus signal, so the QApplication must exist before the first
    // control is made.
    FocusRing() {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setObjectName(QStringLiteral("Fokusring"));
        QObject::connect(qApp, &QApplication::focusChanged, this,
                         [this](QWidget*, QWidget* now) { Follow(now); });
    }
    static FocusRing& Instance() {
        // The ring is a child of the focused control's parent and is destroyed along with it. The
        // QPointer then turns null and the next call makes a new ring.
        static QPointer<FocusRing> ring;
        if (!ring) ring = new FocusRing;
        return *ring;
    }
    void SetSuppressed(bool s) {
        suppressed_ = s;
        Place();
    }
    void AreaChanged(QWidget* w) {
        if (w == target_) Place();
    }

  protected:
    // Keeps the ring in step with its control when that is moved, resized, shown or hidden. It
    // returns false, so the control still gets its events.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == target_ && (e->type() == QEvent::Move || e->type() == QEvent::Resize ||
                             e->type() == QEvent::Show || e->type() == QEvent::Hide))
            Place();
        return false;
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect r = rect();
        // White over the whole, black one pixel further in, then a hole three pixels in. Around a
        // control of 80 by 25 the ring is 86 by 31 and the hole is exactly 80 by 25.
        p.fillRect(r, QColor(255, 255, 255));
        p.fillRect(r.adjusted(1, 1, -1, -1), QColor(0, 0, 0));
        // The inside shows what lies below: only the frame is painted.
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.fillRect(r.adjusted(kAbstand, kAbstand, -kAbstand, -kAbstand), Qt::transparent);
    }

  private:
    // Decides whether a focused widget gets the ring. It needs a parent, since the ring is placed
    // there, and it or a widget above it must be a Control in a Form's window. The walk upwards
    // finds the radio buttons of a group, which are no Controls themselves.
    static bool Shows(QWidget* w) {
        if (!w || w->isWindow() || !w->parentWidget()) return false;
        // Controls of the forms and the buttons of their radio groups; not menus.
        for (QWidget* v = w; v; v = v->parentWidget())
            if (Control::FromWidget(v)) return Form::FromWindow(w->window()) != nullptr;
        return false;
    }
    // The filter comes off the old target before the new one is set, so that only one widget's
    // events move the ring. When the focus leaves the application, now is null and the ring hides.
    void Follow(QWidget* now) {
        if (target_) target_->removeEventFilter(this);
        target_ = Shows(now) ? now : nullptr;
        if (target_) target_->installEventFilter(this);
        Place();
    }
    void Place() {
        if (!target_ || suppressed_ || !target_->isVisible()) {
            hide();
            return;
        }
        // The geometry below is in the coordinates of the target's parent, so the ring must have
        // the same parent. setParent hides a widget; show() further down brings it back.
        if (parentWidget() != target_->parentWidget()) setParent(target_->parentWidget());
        // The focus area is given in the control's own coordinates; an empty one stands for the
        // whole control. An area at (4, 4) of 20 by 10 in a control at (100, 50) becomes (104,
        // 54), and the ring around it lies at (101, 51) and measures 26 by 16.
        const QRect teil = target_->property(kFocusAreaProperty).toRect();
        const QRect um = teil.isEmpty() ? target_->geometry() : teil.translated(target_->pos());
        setGeometry(um.adjusted(-kAbstand, -kAbstand, kAbstand, kAbstand));
        // Only the frame covers anything: the control inside stays reachable and visible.
        const QRect r = rect();
        setMask(QRegion(r) - QRegion(r.adjusted(kAbstand, kAbstand, -kAbstand, -kAbstand)));
        // Siblings made later lie above the ring, so it is brought to the front each time it is
        // placed.
        raise();
        show();
        update();
    }

    // Turns null when the widget is destroyed, so Follow and Place do not touch a dead target.
    QPointer<QWidget> target_;
    bool suppressed_ = false;
};

Parent::Parent(Form& f) : widget(f.Client()), form(&f) {}
// A control inside another belongs to the same form as its container, so a button in a panel can
// still set the form's modal result.
Parent::Parent(Control& c) : widget(c.Widget()), form(c.OwnerForm()) {}

// ---------------------------------------------------------------------------------------------
// Control

Control::Control(Parent parent, QWidget* widget) : widget_(widget), form_(parent.form) {
    // Stored as the address of the Control part, the same type FromWidget casts back to. Storing a
    // pointer of a derived type could give another address.
    widget->setProperty(kControlProperty, QVariant::fromValue(static_cast<void*>(this)));
    // Makes sure the ring exists as soon as there is a control, also after an earlier ring went
    // down with its parent.
    FocusRing::Instance();
    font_ = FontState{};
    widget->setFont(MakeQFont(font_));
}

QWidget* Control::Widget() const { return widget_; }

// The widget may already be gone, destroyed by Qt with its parent. If not, the property is cleared
// before the delete, so that events sent while the widget goes down do not lead FromWidget to a
// Control that is half destroyed.
Control::~Control() {
    if (widget_) {
        widget_->setProperty(kControlProperty, QVariant());
        delete widget_.data();
    }
}

// Looks at this widget alone, not at its parents. The result is null for a widget without a
// Control of its own, such as a radio button inside a RadioGroup.
Control* Control::FromWidget(const QWidget* w) {
    if (!w) return nullptr;
    const QVariant v = w->property(kControlProperty);
    return v.isValid() ? static_cast<Control*>(v.value<void*>()) : nullptr;
}

void Control::SetBounds(int left, int top, int width, int height) {
    widget_->setGeometry(left, top, width, height);
}
int Control::Left() const { return widget_->x(); }
int Control::Top() const { return widget_->y(); }
int Control::Width() const { return widget_->width(); }
int Control::Height() const { return widget_->height(); }

void Control::SetVisible(bool v) { widget_->setVisible(v); }
// The control's own setting: it stays true while the form is not open yet or a parent is hidden,
// where isVisible() would give false.
bool Control::Visible() const { return !widget_->isHidden(); }
void Control::SetEnabled(bool e) { widget_->setEnabled(e); }
// Unlike Visible, this takes the parents into account: a control in a disabled container is not
// enabled, and the Click methods then do nothing.
bool Control::Enabled() const { return widget_->isEnabled(); }

void Control::SetName(const QString& name) { widget_->setAccessibleName(name); }

// The reason given is neither window activation nor a popup, so an Edit focused this way counts as
// entered and runs its OnEnter.
void Control::SetFocus() { widget_->setFocus(Qt::OtherFocusReason); }
// The second test also counts the control its window would give the keyboard to, so the answer
// does not change while another window is active.
bool Control::Focused() const { return widget_->hasFocus() || (widget_->window()->focusWidget() == widget_); }

void Control::SetFont(const QString& name, int size, bool bold, TColor color) {
    font_.Name = name;
    font_.Size = size;
    // Clears a height left by SetFontPixels, so that the size in points is the one in force.
    // SetFontSize does the same.
    font_.PixelHeight = 0;
    font_.Bold = bold;
    font_.Color = color;
    ApplyFont();
}

void Control::SetFontPixels(const QString& name, int pixels, bool bold, TColor color) {
    font_.Name = name;
    font_.PixelHeight = pixels;
    font_.Bold = bold;
    font_.Color = color;
    ApplyFont();
}

void Control::SetFontColor(TColor c) {
    font_.Color = c;
    ApplyFont();
}

void Control::SetFontSize(int points) {
    font_.Size = points;
    font_.PixelHeight = 0;
    ApplyFont();
}

void Control::SetColor(TColor background) {
    // Without this a plain child widget does not paint its palette's background, and the colour
    // would not show.
    widget_->setAutoFillBackground(true);
    widget_->setPalette(WithColors(widget_->palette(), std::nullopt, background));
}

// Starts from the widget's present palette, so a background set by SetColor survives a change of
// font or text colour.
void Control::ApplyFont() {
    widget_->setFont(MakeQFont(font_));
    widget_->setPalette(WithColors(widget_->palette(), font_.Color, std::nullopt));
}

// ---------------------------------------------------------------------------------------------
// Label

Label::Label(Parent parent, int left, int top, int width, int height, const QString& caption)
    : Control(parent, new QLabel(caption, parent.widget)) {
    // The cast is sound because the initialiser list has just created a QLabel. The other
    // constructors rely on the same pattern.
    label_ = static_cast<QLabel*>(widget_.data());
    // Captions are shown as they are; otherwise Qt would read a text with tags in it as
    // formatting.
    label_->setTextFormat(Qt::PlainText);
    text_ = new LabelText(label_);
    caption_ = caption;
    SetBounds(left, top, width, height);
    ApplyAlignment();
}

// caption_ keeps the text as the caller gave it, and Caption returns that. The label itself may
// hold the form converted for the Symbol font, so the comparison must be made with caption_.
void Label::SetCaption(const QString& c) {
    if (c == caption_) return;
    caption_ = c;
    text_->Set(font_.Name.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0 ? SymbolText(c) : c);
    // Automatic size fits the width alone; the height stays as designed.
    if (autoSize_) label_->resize(label_->sizeHint().width(), label_->height());
}

QString Label::Caption() const { return caption_; }

void Label::SetAlignment(Align a) {
    align_ = a;
    ApplyAlignment();
}

void Label::SetLayout(VAlign v) {
    valign_ = v;
    ApplyAlignment();
}

void Label::SetWordWrap(bool on) { label_->setWordWrap(on); }

void Label::SetAutoSize(bool on) {
    autoSize_ = on;
    if (on) label_->resize(label_->sizeHint().width(), label_->height());
}

void Label::SetTransparent(bool on) { label_->setAutoFillBackground(!on); }

// Qt holds both directions in one value and setAlignment replaces it whole, so they are put
// together here from align_ and valign_.
void Label::ApplyAlignment() {
    Qt::Alignment a = align_ == Align::Left     ? Qt::AlignLeft
                      : align_ == Align::Center ? Qt::AlignHCenter
                                                : Qt::AlignRight;
    a |= valign_ == VAlign::Top      ? Qt::AlignTop
         : valign_ == VAlign::Center ? Qt::AlignVCenter
                                     : Qt::AlignBottom;
    label_->setAlignment(a);
}

void Label::ApplyFont() {
    Control::ApplyFont();
    // The font may have changed to or from Symbol, so the shown text is made again. It comes from
    // caption_, not from the label, where it could be converted already and would be converted
    // twice.
    label_->setText(font_.Name.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0
                        ? SymbolText(caption_)
                        : caption_);
    if (autoSize_) label_->resize(label_->sizeHint().width(), label_->height());
}

// ---------------------------------------------------------------------------------------------
// Panel

Panel::Panel(Parent parent, int left, int top, int width, int height, const QString& caption)
    : Control(parent, new QLabel(caption, parent.widget)) {
    label_ = static_cast<QLabel*>(widget_.data());
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignCenter);
    label_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    label_->setLineWidth(1);
    // The palette's background set below appears only with automatic filling switched on.
    label_->setAutoFillBackground(true);
    label_->setPalette(WithColors(label_->palette(), std::nullopt, clBtnFace));
    text_ = new LabelText(label_);
    SetBounds(left, top, width, height);
}

void Panel::SetCaption(const QString& c) {
    if (c == label_->text()) return;
    // A screen reader reads the text itself; an event per caption (a trial's number) would flood it.
    text_->Set(c);
}

// No copy is kept: a new text is in the label as soon as SetCaption returns, even if its paint is
// still to come.
QString Panel::Caption() const { return label_->text(); }

void Panel::SetAlignment(Align a) {
    // The vertical centring is given again each time, since setAlignment would otherwise drop it.
    label_->setAlignment((a == Align::Left     ? Qt::AlignLeft
                          : a == Align::Center ? Qt::AlignHCenter
                                               : Qt::AlignRight) |
                         Qt::AlignVCenter);
}

// If both are true, raised wins; if neither is, the panel has no frame.
void Panel::SetBevel(bool raised, bool lowered) {
    label_->setFrameStyle(raised    ? (QFrame::Panel | QFrame::Raised)
                          : lowered ? (QFrame::Panel | QFrame::Sunken)
                                    : QFrame::NoFrame);
}

void Panel::ApplyFont() { Control::ApplyFont(); }

// ---------------------------------------------------------------------------------------------
// GroupBox

GroupBox::GroupBox(Parent parent, int left, int top, int width, int height, const QString& caption)
    : Control(parent, new QGroupBox(caption, parent.widget)) {
    box_ = static_cast<QGroupBox*>(widget_.data());
    box_->setStyleSheet(kGruppenStil);
    SetBounds(left, top, width, height);
    SetName(caption.trimmed());
}

void GroupBox::SetCaption(const QString& c) { box_->setTitle(c); }
QString GroupBox::Caption() const { return box_->title(); }
void GroupBox::ApplyFont() { Control::ApplyFont(); }

// ---------------------------------------------------------------------------------------------
// Bevel

Bevel::Bevel(Parent parent, int left, int top, int width, int height, bool raised, Kind k)
    : Control(parent, new QFrame(parent.widget)) {
    auto* f = static_cast<QFrame*>(widget_.data());
    // Kind::Box becomes Qt's Panel shape, a single surface that looks raised or sunken; the other
    // kinds get Qt's Box shape, a line drawn around the contents.
    f->setFrameStyle((k == Kind::Box ? QFrame::Panel : QFrame::Box) |
                     (raised ? QFrame::Raised : QFrame::Sunken));
    // The frame often lies over or around other controls; clicks go through it to them.
    f->setAttribute(Qt::WA_TransparentForMouseEvents);
    f->setAccessibleName(QStringLiteral("Rahmen"));
    SetBounds(left, top, width, height);
}

// ---------------------------------------------------------------------------------------------
// PaintBox

PaintBox::PaintBox(Parent parent, int left, int top, int width, int height)
    : Control(parent, nullptr == parent.widget ? nullptr : new PaintBoxWidget(parent.widget, this)),
      surface_(width, height, clBtnFace) {
    SetBounds(left, top, width, height);
    surface_.SetOwner(widget_);
}

// Wipes the present drawing in the new colour at once and keeps the colour for later repaints.
// OnPaint is not run here.
void PaintBox::SetBoxColor(TColor c) {
    color_ = c;
    surface_.Clear(c);
}

void PaintBox::Repaint() {
    // An OnPaint that calls Repaint itself would otherwise recurse without end.
    if (inPaint_) return;
    inPaint_ = true;
    // Cleared before OnPaint runs, so that an Invalidate made during the drawing is kept and leads
    // to another one.
    dirty_ = false;
    surface_.Clear(color_);
    if (OnPaint) OnPaint();
    inPaint_ = false;
    widget_->update();
}

// Just marks the drawing as out of date. Several calls before the next paint event cost one
// OnPaint, run by PaintNowIfPending.
void PaintBox::Invalidate() {
    dirty_ = true;
    widget_->update();
}

void PaintBox::PaintNowIfPending() {
    if (dirty_) Repaint();
}

// ---------------------------------------------------------------------------------------------
// Image

Image::Image(Parent parent, int left, int top, int width, int height)
    : Control(parent, nullptr == parent.widget ? nullptr : new ImageWidget(parent.widget, this)) {
    SetBounds(left, top, width, height);
}

// Also runs on a worker thread, started by Image::RenderSoon, so it must not touch widgets. If the
// SVG cannot be read, the branch with the SVG renderer returns a fully transparent picture.
QImage RenderSvg(const QString& resourcePath, int width, int height) {
#ifdef _WIN32
    return detail::PrerenderedArt(resourcePath, width, height);
#else
    // At least one pixel each way, because a QImage of width or height 0 is null and cannot be
    // painted on.
    QImage img(std::max(1, width), std::max(1, height), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QSvgRenderer r(resourcePath);
    if (r.isValid()) {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        r.render(&p, QRectF(0, 0, width, height));
    }
    return img;
#endif
}

void Image::LoadSvg(const QString& resourcePath) {
    // Ends a rendering of the former picture and drops its result, so that Picture() cannot return
    // it in place of the new one.
    if (rendering_.valid()) rendering_.wait();
    rendering_ = {};
    // Most pictures belong to windows and dialogs that are not open yet: the program starts without
    // rendering them.
    svg_ = resourcePath;
    // The size at the time of loading decides the resolution; a control resized later keeps the
    // picture rendered for this size.
    svgSize_ = QSize(Width(), Height());
    picture_ = QImage();
    widget_->update();
}

// Starts the rendering ahead of the first paint on another thread. It does nothing when no SVG is
// pending or one is being rendered already. Path and size are copied for the thread, so the
// members may change meanwhile.
void Image::RenderSoon() {
    if (svg_.isEmpty() || rendering_.valid()) return;
    rendering_ = std::async(std::launch::async, RenderSvg, svg_, svgSize_.width(), svgSize_.height()).share();
}

// Delivers the picture and does the postponed work on the first call, though it is const. A
// rendering under way is waited for; without one, a pending SVG is rendered here.
const QImage& Image::Picture() const {
    if (rendering_.valid()) {
        picture_ = rendering_.get();
        rendering_ = {};
        // svg_ was still set while the thread worked. Left so, the block below would render the
        // same picture a second time.
        svg_.clear();
    }
    if (!svg_.isEmpty()) {
        picture_ = RenderSvg(svg_, svgSize_.width(), svgSize_.height());
        svg_.clear();
    }
    return picture_;
}

void Image::SetPicture(const QImage& img) {
    if (rendering_.valid()) rendering_.wait();
    rendering_ = {};
    // A pending SVG must go as well, or the next Picture() would render it over the picture set
    // here.
    svg_.clear();
    picture_ = img;
    widget_->update();
}

void Image::Clear() {
    if (rendering_.valid()) rendering_.wait();
    rendering_ = {};
    svg_.clear();
    picture_ = QImage();
    widget_->update();
}

void Image::SetStretch(bool on) {
    static_cast<ImageWidget*>(widget_.data())->stretch = on;
    widget_->update();
}

// ---------------------------------------------------------------------------------------------
// ScrollBar

ScrollBar::ScrollBar(Parent parent, int left, int top, int width, int height)
    : Control(parent, new ScrollBarWidget(parent.widget)) {
    bar_ = static_cast<QScrollBar*>(widget_.data());
    bar_->setFocusPolicy(Qt::StrongFocus);
    bar_->setRange(0, 100);
    bar_->setSingleStep(1);
    bar_->setPageStep(1);
    SetBounds(left, top, width, height);
    // Fires for changes made by the program as well as by the user, but not when the value stays
    // the same. SetRange can set it off too: at position 80, a new range of 0 to 50 moves the bar
    // to 50 and runs OnChange.
    QObject::connect(bar_, &QScrollBar::valueChanged, bar_, [this](int) {
        if (OnChange) OnChange();
    });
}

void ScrollBar::SetRange(int min, int max) { bar_->setRange(min, max); }
int ScrollBar::Min() const { return bar_->minimum(); }
int ScrollBar::Max() const { return bar_->maximum(); }
void ScrollBar::SetPosition(int p) { bar_->setValue(p); }
int ScrollBar::Position() const { return bar_->value(); }
void ScrollBar::SetSmallChange(int s) { bar_->setSingleStep(s); }
void ScrollBar::SetLargeChange(int l) { bar_->setPageStep(l); }
int ScrollBar::LargeChange() const { return bar_->pageStep(); }
int ScrollBar::SmallChange() const { return bar_->singleStep(); }

// ---------------------------------------------------------------------------------------------
// Edit

Edit::Edit(Parent parent, int left, int top, int width, int height, const QString& text)
    : Control(parent, nullptr == parent.widget ? nullptr : new EditWidget(parent.widget, this)) {
    edit_ = static_cast<QLineEdit*>(widget_.data());
    edit_->setText(text);
    SetBounds(left, top, width, height);
    // Connected after the first text is set, so creating the field reports no change. Later it
    // reports SetText as well as typing.
    QObject::connect(edit_, &QLineEdit::textChanged, edit_, [this](const QString&) {
        if (OnChange) OnChange();
    });
}

void Edit::SetText(const QString& t) { edit_->setText(t); }
QString Edit::Text() const { return edit_->text(); }
void Edit::SelectAll() { edit_->selectAll(); }

// Types the text as key presses and releases sent straight to the field, which needs no focus for
// it. They take the same way as real keys, so OnKeyPress can refuse characters; SetText bypasses
// it.
void Edit::Type(const QString& text) {
    for (QChar c : text) {
        int key = 0;
        QString t(c);
        if (c.unicode() == Key::Enter) {
            key = Qt::Key_Return;
            t = QStringLiteral("\r");
        } else if (c.unicode() == Key::Backspace) {
            key = Qt::Key_Backspace;
            t = QString(QChar(Key::Backspace));
        } else if (c.unicode() == Key::Escape) {
            key = Qt::Key_Escape;
            t = QString(QChar(Key::Escape));
        } else if (c.isDigit()) {
            key = Qt::Key_0 + c.digitValue();
        } else if (c.isLetter()) {
            // Qt's key codes for letters equal their upper-case character codes: c gives Key_A +
            // 2, which is Key_C.
            key = Qt::Key_A + (c.toUpper().unicode() - 'A');
        } else if (c == QLatin1Char(' ')) {
            key = Qt::Key_Space;
        } else {
            // The character still arrives, because the field goes by the event's text when the key
            // has no code of its own.
            key = Qt::Key_unknown;
        }
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, t);
        QApplication::sendEvent(edit_, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, t);
        QApplication::sendEvent(edit_, &release);
    }
}

// ---------------------------------------------------------------------------------------------
// RadioGroup

RadioGroup::RadioGroup(Parent parent, int left, int top, int width, int height, const QString& caption,
                       const QStringList& items, int columns)
    : Control(parent, new QGroupBox(caption, parent.widget)), columns_(std::max(1, columns)) {
    box_ = static_cast<QGroupBox*>(widget_.data());
    box_->setStyleSheet(kGruppenStil);
    SetBounds(left, top, width, height);
    SetName(caption.trimmed());
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], box_);
        b->setAccessibleName(items[i]);
        buttons_.push_back(b);
        // clicked comes from the user, not from setChecked, so the calls in SetItemIndex do not
        // come back here.
        QObject::connect(b, &QRadioButton::clicked, b, [this, i] { ClickItem(i); });
    }
    LayoutItems();
}

// Fills the columns from top to bottom. Five items in two columns make three rows: items 0 to 2 on
// the left, 3 and 4 on the right. In a box of 216 by 90 the rows are 22 high and the columns 100
// wide, so item 4 stands at (108, 42) and measures 96 by 18.
void RadioGroup::LayoutItems() {
    const int n = static_cast<int>(buttons_.size());
    if (!n) return;
    const int rows = (n + columns_ - 1) / columns_;
    const int top = 18;
    const int avail = std::max(1, Height() - top - 6);
    // Rows do not get lower than 16 pixels; in a box too small for that, the last ones run past
    // its bottom.
    const int rowH = std::max(16, avail / rows);
    const int colW = (Width() - 16) / columns_;
    for (int i = 0; i < n; ++i) {
        const int col = i / rows;
        const int row = i % rows;
        buttons_[i]->setGeometry(8 + col * colW, top + row * rowH + (rowH - 18) / 2, colW - 4, 18);
    }
}

void RadioGroup::ApplyFont() {
    Control::ApplyFont();
    // The buttons are plain Qt widgets without a Control, so the group hands them its font itself.
    for (auto* b : buttons_) b->setFont(MakeQFont(font_));
}

// An index out of range clears the selection. A real change runs OnClick, whether it came from the
// user or the program; choosing the item already selected does nothing. index_ is set first, so
// the handler reads the new one.
void RadioGroup::SetItemIndex(int i) {
    if (i < -1 || i >= Count()) i = -1;
    if (i == index_) return;
    index_ = i;
    for (int k = 0; k < Count(); ++k) {
        // Qt refuses to uncheck the checked button of an exclusive group. With exclusivity on,
        // index -1 would leave the old button marked.
        buttons_[k]->setAutoExclusive(false);
        buttons_[k]->setChecked(k == i);
        buttons_[k]->setAutoExclusive(true);
    }
    if (OnClick) OnClick();
}

int RadioGroup::ItemIndex() const { return index_; }
int RadioGroup::Count() const { return static_cast<int>(buttons_.size()); }
QString RadioGroup::Item(int i) const { return buttons_.at(i)->text(); }
void RadioGroup::SetCaption(const QString& c) { box_->setTitle(c); }
QRadioButton* RadioGroup::Button(int i) const { return buttons_.at(i); }

// The common way for the user's click and for a click made by the program. Qt has already marked
// the button in the first case; SetItemIndex then brings index_ into line.
void RadioGroup::ClickItem(int i) {
    if (!Enabled()) return;
    buttons_.at(i)->setFocus(Qt::MouseFocusReason);
    SetItemIndex(i);
}

// ---------------------------------------------------------------------------------------------
// RadioButton, CheckBox

RadioButton::RadioButton(Parent parent, int left, int top, int width, int height, const QString& caption)
    : Control(parent, new QRadioButton(caption, parent.widget)) {
    button_ = static_cast<QRadioButton*>(widget_.data());
    SetBounds(left, top, width, height);
    QObject::connect(button_, &QRadioButton::clicked, button_, [this] {
        if (OnClick) OnClick();
    });
}

// Does not run OnClick, since clicked is not sent for setChecked. That sets it apart from
// RadioGroup::SetItemIndex.
void RadioButton::SetChecked(bool c) { button_->setChecked(c); }
bool RadioButton::Checked() const { return button_->isChecked(); }

void RadioButton::Click() {
    if (!Enabled()) return;
    button_->setFocus(Qt::MouseFocusReason);
    button_->setChecked(true);
    // Called by hand, because setChecked does not send clicked. It runs even if the button was
    // checked before.
    if (OnClick) OnClick();
}

CheckBox::CheckBox(Parent parent, int left, int top, int width, int height, const QString& caption)
    : Control(parent, new QCheckBox(caption, parent.widget)) {
    box_ = static_cast<QCheckBox*>(widget_.data());
    SetBounds(left, top, width, height);
    SetName(caption);
    QObject::connect(box_, &QCheckBox::clicked, box_, [this] {
        if (OnClick) OnClick();
    });
}

void CheckBox::SetChecked(bool c) { box_->setChecked(c); }
bool CheckBox::Checked() const { return box_->isChecked(); }

void CheckBox::Click() {
    if (!Enabled()) return;
    // Turns the mark over as a click would; OnClick follows by hand, for setChecked does not send
    // clicked.
    box_->setChecked(!box_->isChecked());
    if (OnClick) OnClick();
}

// ---------------------------------------------------------------------------------------------
// Button

namespace {
// One icon of each kind for all the buttons: its SVG is read once, not once a button. Kept for the
// process, like the toolkit's own icons.
const QIcon& Symbol(const QString& pfad) {
    static auto* symbole = new QHash<QString, QIcon>;
    auto it = symbole->find(pfad);
    if (it == symbole->end()) {
#ifdef _WIN32
        it = symbole->insert(pfad, detail::PrerenderedIcon(pfad));
#else
        it = symbole->insert(pfad, QIcon(pfad));
#endif
    }
    // The reference points into the hash and may become invalid when another icon is added.
    // Callers pass it on at once and do not keep it.
    return *it;
}
} // namespace

Button::Button(Parent parent, int left, int top, int width, int height, const QString& caption, Kind kind)
    : Control(parent, new QPushButton(parent.widget)) {
    button_ = static_cast<QPushButton*>(widget_.data());
    // Otherwise a QDialog could make whichever button has the focus its default and press it on
    // Enter.
    button_->setAutoDefault(false);
    button_->setDefault(false);
    QString text = caption;
    // The kind supplies the icon, the modal result and a standard caption; a caption given by the
    // caller takes precedence. Help and Custom set no modal result here.
    switch (kind) {
    case Kind::OK:
        if (text.isEmpty()) text = QStringLiteral("OK");
        modalResult_ = mrOk;
        button_->setIcon(Symbol(QStringLiteral(":/art/glyph_ok.svg")));
        break;
    case Kind::Abort:
        if (text.isEmpty()) text = QStringLiteral("Abbrechen");
        modalResult_ = mrAbort;
        button_->setIcon(Symbol(QStringLiteral(":/art/glyph_abbruch.svg")));
        break;
    case Kind::Cancel:
        if (text.isEmpty()) text = QStringLiteral("Abbrechen");
        modalResult_ = mrCancel;
        button_->setIcon(Symbol(QStringLiteral(":/art/glyph_abbrechen.svg")));
        break;
    case Kind::Help:
        if (text.isEmpty()) text = QStringLiteral("&Hilfe");
        button_->setIcon(Symbol(QStringLiteral(":/art/glyph_hilfe.svg")));
        break;
    case Kind::Custom:
        break;
    }
    button_->setText(text);
    SetBounds(left, top, width, height);
    // The ampersand marks the access key and is not part of the name: "&Hilfe" is read out as
    // "Hilfe".
    SetName(QString(text).remove(QLatin1Char('&')));
    QObject::connect(button_, &QPushButton::clicked, button_, [this] { Click(); });
}

void Button::SetCaption(const QString& c) { button_->setText(c); }
QString Button::Caption() const { return button_->text(); }

void Button::SetDefault(bool d) {
    default_ = d;
    button_->setDefault(d);
    if (form_ && d) form_->SetDefaultButton(this);
}

// The modal result is set before OnClick runs, so the handler can replace it, or set mrNone to
// keep the form open. Only afterwards is a modal form closed. On a form that is not modal the
// result is set, but nothing closes.
void Button::Click() {
    if (!Enabled() || !Visible()) return;
    if (form_ && modalResult_ != mrNone) form_->SetModalResult(modalResult_);
    if (OnClick) {
        // The copy keeps the handler alive if it assigns a new OnClick. The button itself must
        // outlive the call, because form_ is read afterwards.
        auto handler = OnClick;
        handler();
    }
    if (form_ && form_->IsModal() && form_->ModalResult() != mrNone) form_->Close();
}

// ---------------------------------------------------------------------------------------------
// Timer

Timer::Timer() : timer_(std::make_unique<QTimer>()) {
    QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] {
        if (OnTimer) OnTimer();
    });
}

Timer::~Timer() = default;

// Zero or less switches the timer off, whereas a QTimer at 0 would fire on every turn of the event
// loop. Any other value starts the interval afresh, even if the timer is running.
void Timer::SetInterval(int ms) {
    interval_ = ms;
    if (ms <= 0)
        timer_->stop();
    else
        timer_->start(ms);
}

void SetFocusArea(QWidget* w, const QRect& area) {
    // A widget without the property reads as an empty rectangle, so setting an empty area there
    // changes nothing. The area is in the widget's own coordinates.
    if (!w || w->property(kFocusAreaProperty).toRect() == area) return;
    w->setProperty(kFocusAreaProperty, area);
    // The property must be stored first, as the ring reads it when it is placed again.
    FocusRing::Instance().AreaChanged(w);
}

// Hides the ring for the lifetime of the object; the destructor places it again around the control
// that has the focus by then.
HideFocusRingWhile::HideFocusRingWhile() { FocusRing::Instance().SetSuppressed(true); }
HideFocusRingWhile::~HideFocusRingWhile() { FocusRing::Instance().SetSuppressed(false); }

} // namespace ui
