#pragma once

#include <QAction>
#include <QImage>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/drawing/Surface.h"
#include "platform/forms/Controls.h"

class QWidget;
class QMenuBar;
class QMenu;
class QAction;
class QEventLoop;
class QKeyEvent;

namespace ui {

class Form;
class FormWindow;

// An item of a form's main menu. Top-level items without a sub-menu act on click.
class MenuItem {
  public:
    MenuItem(Form& form, const QString& caption);
    // A top-level item placed before another one (the windows add their own items before "Erklärung").
    MenuItem(Form& form, const QString& caption, MenuItem& before);
    MenuItem(MenuItem& parent, const QString& caption);
    // An item of a sub-menu placed before another one of it (the items after it keep their places
    // counted from the end).
    MenuItem(MenuItem& parent, const QString& caption, MenuItem& before);
    ~MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    void SetCaption(const QString& c);
    QString Caption() const;
    void SetVisible(bool v);
    bool Visible() const { return visible_; }
    void SetEnabled(bool e);
    bool Enabled() const { return enabled_; }
    // An item that is switched on and off shows a tick while it is on.
    void SetChecked(bool c);
    bool Checked() const { return checked_; }
    // Whether a user can reach the item: it and every item above it are visible and enabled.
    bool Reachable() const;
    std::function<void()> OnClick;
    // A user's click: runs the handler only when the item can be reached. Returns whether it ran.
    bool Click();
    QAction* Action() const { return action_; }

  private:
    QMenu* SubMenu();
    // A trigger of an item without a sub-menu runs Click once the menu has closed.
    void ConnectTrigger();
    Form* form_;
    MenuItem* parent_;
    QAction* action_;
    QMenu* menu_ = nullptr;
    bool visible_ = true;
    bool enabled_ = true;
    bool checked_ = false;
};

// A top-level window with a fixed client area under an optional main menu. The client area's
// coordinates start below the menu and it has a surface of its own under its child controls.
class Form {
  public:
    Form(int clientWidth, int clientHeight, const QString& caption);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    QWidget* Window() const;
    QWidget* Client() const;
    Surface& Canvas() { return canvas_; }

    void SetCaption(const QString& c);
    QString Caption() const;
    void SetHelpContext(int c) { helpContext_ = c; }
    int HelpContext() const { return helpContext_; }
    void SetKeyPreview(bool on) { keyPreview_ = on; }
    bool KeyPreview() const { return keyPreview_; }
    // A form that may not be dragged by its caption bar (where the window manager lets us stop it,
    // otherwise it snaps back).
    void SetMovable(bool on) { movable_ = on; }
    bool Movable() const { return movable_; }
    void SetClientSize(int w, int h);
    int ClientWidth() const;
    int ClientHeight() const;
    void SetColor(TColor c);

    void Maximize();
    bool IsMaximized() const { return maximized_; }
    // Centres the window on the screen at its designed size.
    void Center();

    // Shows the form modally and returns when it is closed; the other forms are disabled meanwhile,
    // while the help viewer stays usable.
    int ShowModal();
    void Show();
    void Hide();
    // Asks the form to close, as its close button does; FormCloseQuery may refuse.
    void Close();
    // The same, once the handler running now has returned.
    void CloseLater();
    bool Showing() const;
    bool IsModal() const { return modalLoop_ != nullptr; }
    // While a form shown later is modal, this one takes no input from the user (it keeps its look).
    bool IsBlocked() const;
    void SetModalResult(int mr) { modalResult_ = mr; }
    int ModalResult() const { return modalResult_; }

    // Clears the form's own surface to its colour and runs FormPaint.
    void Repaint();
    // Moves the focus to the next control in tab order, with wrap-around (what Tab does).
    void SelectNext();
    void SetDefaultButton(Button* b) { defaultButton_ = b; }
    // The control that gets the focus the first time the form is shown (later: the one that had it).
    void SetActiveControl(Control* c) { activeControl_ = c; }
    Button* DefaultButton() const { return defaultButton_; }
    // For FormActivate: the control takes the focus now and keeps it once the window's activation is
    // over (the platform may hand the focus back to the control that had it last when it comes).
    void FocusAfterActivation(Control& c);

    // A picture of the whole window as the user sees it: caption bar and border (where the window
    // system lets us read them back), menu and client area, as large as the window's outer size.
    QImage CaptureWindow() const;
    // A picture of the client area.
    QImage CaptureClient() const;

    QMenuBar* MenuBar();

    // Hooks of the window.
    virtual void FormActivate() {}
    virtual void FormDeactivate() {}
    virtual void FormPaint() {}
    virtual void FormKeyPress(char16_t& key) { (void)key; }
    // A key as it is pressed (Qt's key code), before it becomes a character: true when the window
    // used it. Keys of the menu bar and F1 never come here.
    virtual bool FormKeyDown(int qtKey) {
        (void)qtKey;
        return false;
    }
    virtual bool FormCloseQuery() { return true; }
    // A click on the form's own background (not on a control).
    virtual void FormClick() {}

    static Form* FromWindow(const QWidget* w);

    // The control that gets the focus when the form is shown counts as entered even if the platform
    // gives it the focus through the window's activation. True once for that widget.
    bool TakePendingEnter(const QWidget* w);

    // Called by the platform's key handling for the form's window.
    bool HandleKey(QWidget* receiver, int qtKey, const QString& text);
    // Alt and a letter of the menu bar. With onlyCheck, only whether the key is such a letter.
    bool MenuLetter(const QKeyEvent& key, bool onlyCheck);

    // Gives every control without a name of its own the caption of the visible label beside or above
    // it (never a panel's text), with a labelled-by relation, so that a screen reader can say what a
    // field, a bar, a value or a picture is (NameControlsAfterLabels, through FormNotices).
    void NameControls();

  private:
    friend class FormWindow;
    void LayoutWindow();
    // The form a modal form belongs to: the one the window manager keeps it above.
    Form* Owner() const;
    void PlaceChildren();
    int MenuHeight() const;
    // The window manager has told the frame around the window.
    void FrameKnown();
    void CloseRequestedByUser();
    void FinishClose();
    // Gives back the memory of the form's surfaces and its paint boxes' when it has closed.
    void ReleaseSurfaces();
    // A key while a letter of the menu bar has selected an item: Enter runs the item, ESC leaves it;
    // true when the key was used so.
    bool MenuSelectionKey(int qtKey);
    // Enter presses the default button; true when it did, or when a button that is not the default
    // one has the focus (Enter presses nothing then).
    bool EnterKey(QWidget* receiver);

    FormWindow* window_;
    QWidget* client_;
    QMenuBar* menuBar_ = nullptr;
    Surface canvas_;
    TColor color_ = clBtnFace;
    int clientWidth_;
    int clientHeight_;
    int helpContext_ = 0;
    bool keyPreview_ = false;
    bool movable_ = true;
    bool maximized_ = false;
    int modalResult_ = mrNone;
    QEventLoop* modalLoop_ = nullptr;
    Form* owner_ = nullptr; // while shown modally
    Button* defaultButton_ = nullptr;
    Control* activeControl_ = nullptr;
    QPoint placedAt_;
    bool placing_ = false;
    bool showing_ = false;
    QPointer<QWidget> pendingEnter_;
    // The menu-bar item that a shared letter selected; Enter runs it.
    QPointer<QAction> menuSelection_;
};

} // namespace ui
