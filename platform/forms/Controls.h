#pragma once

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <future>
#include <memory>
#include <vector>

#include "platform/drawing/Color.h"
#include "platform/drawing/Surface.h"

class QWidget;
class QLabel;
class QScrollBar;
class QLineEdit;
class QGroupBox;
class QButtonGroup;
class QRadioButton;
class QCheckBox;
class QPushButton;
class QTimer;
class QFrame;

namespace ui {

class Form;
class Control;
class LabelText;

// Where a control sits: on a form's client area or inside a container control (panel, group box).
struct Parent {
    Parent(Form& f);
    Parent(Control& c);
    QWidget* widget;
    Form* form;
};

enum class Align { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// Results a modal form closes with.
enum ModalResultCode { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3 };

// The codes that key-press hooks (Edit::OnKeyPress, Form::FormKeyPress) see for the keys that type no
// text; every other key comes as the character it types.
namespace Key {
constexpr char16_t Backspace = 8;
constexpr char16_t Enter = 13;
constexpr char16_t Escape = 27;
} // namespace Key
// The code of a Qt key that is one of these (Return and the keypad's Enter are both Enter), else 0.
char16_t KeyCode(int qtKey);

class Control {
  public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    QWidget* Widget() const;
    Form* OwnerForm() const { return form_; }

    void SetBounds(int left, int top, int width, int height);
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;

    // Visible is the control's own flag, as the form sets it, whether or not its window is shown.
    void SetVisible(bool v);
    bool Visible() const;
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    void SetEnabled(bool e);
    bool Enabled() const;

    void SetHelpContext(int context) { helpContext_ = context; }
    int HelpContext() const { return helpContext_; }
    void SetName(const QString& name); // the accessible name a screen reader says
    void SetFocus();
    bool Focused() const;

    void SetFont(const QString& name, int size, bool bold, TColor color);
    // A font given by its character height in pixels, as some forms give theirs.
    void SetFontPixels(const QString& name, int pixels, bool bold, TColor color);
    const FontState& Font() const { return font_; }
    void SetFontColor(TColor c);
    void SetFontSize(int points);
    void SetColor(TColor background);

    static Control* FromWidget(const QWidget* w);

  protected:
    Control(Parent parent, QWidget* widget);
    virtual void ApplyFont();

    QPointer<QWidget> widget_;
    Form* form_;
    FontState font_;
    int helpContext_ = 0;
};

// A label's and a panel's caption is theirs as soon as it is set (Caption(), and any paint shows it). It
// is painted with the next messages when the surfaces have been flushed since the control last asked to
// be painted (at a run's speed above 0, every trial), else within a frame of 15 ms; a run at speed 0
// therefore paints it a few times a frame, not at every trial. Setting the caption it has paints nothing.
class Label : public Control {
  public:
    Label(Parent parent, int left, int top, int width, int height, const QString& caption = {});
    void SetCaption(const QString& c);
    QString Caption() const;
    void SetAlignment(Align a);
    void SetLayout(VAlign v);
    void SetWordWrap(bool on);
    // The label grows to the right with its text.
    void SetAutoSize(bool on);
    void SetTransparent(bool on);

  private:
    void ApplyAlignment();
    void ApplyFont() override;
    QLabel* label_;
    LabelText* text_; // owned by the label widget
    QString caption_;
    Align align_ = Align::Left;
    VAlign valign_ = VAlign::Top;
    bool autoSize_ = false;
};

// A raised panel with a centred caption; it can hold other controls.
class Panel : public Control {
  public:
    Panel(Parent parent, int left, int top, int width, int height, const QString& caption = {});
    void SetCaption(const QString& c);
    QString Caption() const;
    void SetAlignment(Align a);
    void SetBevel(bool raised, bool lowered = false);

  private:
    void ApplyFont() override;
    QLabel* label_;
    LabelText* text_; // owned by the label widget
};

class GroupBox : public Control {
  public:
    GroupBox(Parent parent, int left, int top, int width, int height, const QString& caption);
    void SetCaption(const QString& c);
    QString Caption() const;

  private:
    void ApplyFont() override;
    QGroupBox* box_;
};

class Bevel : public Control {
  public:
    enum class Kind { Frame, Box };
    Bevel(Parent parent, int left, int top, int width, int height, bool raised = false, Kind k = Kind::Frame);
};

// A paint box: a surface the size of the control, kept between paints. Repaint() clears it to its
// colour and runs the paint handler at once; the handler redraws everything from the window's state.
class PaintBox : public Control {
  public:
    PaintBox(Parent parent, int left, int top, int width, int height);
    Surface& Canvas() { return surface_; }
    std::function<void()> OnPaint;
    // A click with the left button at (x, y) of the box; without a handler the click is the form's.
    std::function<void(int x, int y)> OnClick;
    void SetBoxColor(TColor c);
    TColor BoxColor() const { return color_; }
    void Repaint();
    // Marks the box for a repaint the next time the platform paints (uncovered, shown).
    void Invalidate();
    bool PaintPending() const { return dirty_; }
    void PaintNowIfPending();

  private:
    Surface surface_;
    TColor color_ = clBtnFace;
    bool dirty_ = true;
    bool inPaint_ = false;
};

// A picture: artwork from an SVG resource or a QImage, drawn transparent.
class Image : public Control {
  public:
    Image(Parent parent, int left, int top, int width, int height);
    void LoadSvg(const QString& resourcePath);
    // Renders the loaded SVG on another thread from now on, for a picture of the first window on the
    // screen: it is ready, or nearly, when that window is first painted.
    void RenderSoon();
    void SetPicture(const QImage& img);
    // The picture; one loaded from SVG is rendered the first time it is shown or asked for.
    const QImage& Picture() const;
    void Clear();
    void SetStretch(bool on);
    std::function<void()> OnClick;

  private:
    mutable QImage picture_;
    // The SVG not rendered yet, at the size the control had when it was loaded.
    mutable QString svg_;
    QSize svgSize_;
    mutable std::shared_future<QImage> rendering_;
};

// Renders an SVG resource into an image of the given size (transparent background).
QImage RenderSvg(const QString& resourcePath, int width, int height);

class ScrollBar : public Control {
  public:
    ScrollBar(Parent parent, int left, int top, int width, int height);
    void SetRange(int min, int max);
    int Min() const;
    int Max() const;
    // Setting the position by code fires OnChange too, but not when the value stays.
    void SetPosition(int p);
    int Position() const;
    void SetSmallChange(int s);
    void SetLargeChange(int l);
    int LargeChange() const;
    int SmallChange() const;
    std::function<void()> OnChange;

  private:
    QScrollBar* bar_;
};

// A single-line edit. OnKeyPress sees characters as codes (Key::Backspace, Key::Enter, Key::Escape) and
// may set the key to 0 to discard it. OnEnter fires when the focus moves to the field inside its form, not
// when its window is reactivated.
class Edit : public Control {
  public:
    Edit(Parent parent, int left, int top, int width, int height, const QString& text = {});
    void SetText(const QString& t);
    QString Text() const;
    std::function<void(char16_t& key)> OnKeyPress;
    std::function<void()> OnEnter;
    std::function<void()> OnChange;
    // What a user's typing does: the key goes through the form's preview and the field's filter.
    void Type(const QString& text);
    void SelectAll();

  private:
    QLineEdit* edit_;
};

class RadioGroup : public Control {
  public:
    RadioGroup(Parent parent, int left, int top, int width, int height, const QString& caption,
               const QStringList& items, int columns = 1);
    // Changing the index by code fires OnClick; setting the same index does not.
    void SetItemIndex(int i);
    int ItemIndex() const;
    int Count() const;
    QString Item(int i) const;
    void SetCaption(const QString& c);
    std::function<void()> OnClick;
    // A user's click on item i.
    void ClickItem(int i);
    QRadioButton* Button(int i) const;

  private:
    void ApplyFont() override;
    void LayoutItems();
    QGroupBox* box_;
    std::vector<QRadioButton*> buttons_;
    int columns_;
    int index_ = -1;
};

class RadioButton : public Control {
  public:
    RadioButton(Parent parent, int left, int top, int width, int height, const QString& caption = {});
    void SetChecked(bool c);
    bool Checked() const;
    std::function<void()> OnClick;
    void Click();

  private:
    QRadioButton* button_;
};

class CheckBox : public Control {
  public:
    CheckBox(Parent parent, int left, int top, int width, int height, const QString& caption);
    void SetChecked(bool c);
    bool Checked() const;
    std::function<void()> OnClick;
    void Click();

  private:
    QCheckBox* box_;
};

class Button : public Control {
  public:
    enum class Kind { Custom, OK, Abort, Cancel, Help };
    Button(Parent parent, int left, int top, int width, int height, const QString& caption,
           Kind kind = Kind::Custom);
    void SetCaption(const QString& c);
    QString Caption() const;
    void SetModalResult(int mr) { modalResult_ = mr; }
    int ModalResult() const { return modalResult_; }
    // The form's default button reacts to Enter; no other button does.
    void SetDefault(bool d);
    bool IsDefault() const { return default_; }
    std::function<void()> OnClick;
    // What a click does: the button sets its form's result, runs its handler, and a result other than
    // mrNone closes a modal form.
    void Click();

  private:
    QPushButton* button_;
    int modalResult_ = mrNone;
    bool default_ = false;
};

class Timer {
  public:
    Timer();
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    // An interval of 0 stops the timer.
    void SetInterval(int ms);
    int Interval() const { return interval_; }
    std::function<void()> OnTimer;

  private:
    std::unique_ptr<QTimer> timer_;
    int interval_ = 0;
};

// Every control that has the keyboard focus shows a ring around it. While one of these lives the ring
// is hidden: a form's picture shows the window as the forms draw it.
class HideFocusRingWhile {
  public:
    HideFocusRingWhile();
    ~HideFocusRingWhile();
    HideFocusRingWhile(const HideFocusRingWhile&) = delete;
    HideFocusRingWhile& operator=(const HideFocusRingWhile&) = delete;
};

// The part of a control the focus ring goes around while the control has the focus (a table's
// current cell), in the control's own coordinates; an empty rectangle: the whole control.
void SetFocusArea(QWidget* w, const QRect& area);

} // namespace ui
