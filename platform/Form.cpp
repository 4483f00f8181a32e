/*
 * Builds forms and their menus on Qt widgets. A Form owns a FormWindow, whose client area shows
 * the form's drawing surface beneath the child controls. A single event filter on the application
 * passes key presses to HandleKey and swallows input for forms that lie under a modal one, as told
 * by a shared stack. Closing by the user runs from closeEvent through CloseRequestedByUser and
 * Close, where FormCloseQuery may refuse, to FinishClose, which also ends a modal loop. Window
 * sizes are fixed and go through LayoutWindow.
 */
#include "platform/Form.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <deque>

#include "platform/Application.h"
#include "platform/HelpViewer.h"

namespace ui {

namespace {

// The forms shown modally, innermost last. Every other form ignores the user while one is open; the
// help viewer is no form and stays usable.
std::vector<Form*>& ModalStack() {
    // Allocated and never deleted, so the stack still exists if forms are destroyed while the
    // program is ending.
    static auto* stack = new std::vector<Form*>;
    return *stack;
}

// Selects the events that a blocked form must not get. Shortcuts are included, or a menu could
// still be triggered by key; painting and close events pass, and closing is checked in
// CloseRequestedByUser.
bool IstEingabe(QEvent::Type t) {
    switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

// First in, first out: each ShowModal takes one action from the front, so nested modal forms
// consume them in the order they open.
std::deque<std::function<void(Form&)>>& ModalActions() {
    static std::deque<std::function<void(Form&)>> actions;
    return actions;
}

// The client area paints the form's own surface; the child controls lie on top of it.
class ClientArea : public QWidget {
  public:
    ClientArea(QWidget* parent, Surface& s) : QWidget(parent), surface_(s) {
        // Qt need not erase the background first, as the surface covers the whole widget;
        // resizeEvent keeps it large enough for that.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, surface_.Image());
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        // Only the form's own background counts (paint boxes draw on it); labels and other controls
        // are clicks of their own.
        QWidget* unter = childAt(e->position().toPoint());
        // No child at this point means bare background, which counts as a click on the form.
        if (unter && !dynamic_cast<PaintBox*>(Control::FromWidget(unter))) return;
        if (Form* f = Form::FromWindow(window())) f->FormClick();
    }
    void resizeEvent(QResizeEvent*) override {
        // The surface grows but never shrinks here, so existing drawing is not cut off: 800 × 600
        // for a widget of 1024 × 500 becomes 1024 × 600. The top left pixel supplies the colour
        // for the new area.
        if (surface_.Width() < width() || surface_.Height() < height())
            surface_.SetSize(std::max(width(), surface_.Width()), std::max(height(), surface_.Height()),
                             surface_.Pixel(0, 0));
    }

  private:
    Surface& surface_;
};

// Key handling of every form: help on F1, the form's key preview, the default button on Enter.
class KeyFilter : public QObject {
  protected:
    // Returning true ends the event here; false lets it go on to the widget. The modal check comes
    // before key handling, so a blocked form does not even react to F1.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) return false;
        Application::detail::NoteKeyPress(event);
        if (IstEingabe(event->type()) && !ModalStack().empty()) {
            // Forms below a modal one keep their look but take no input (menus included).
            QWidget* ww = static_cast<QWidget*>(watched)->window();
            // An open menu is a window of its own, so its form is found through the parent that
            // SubMenu gave it.
            if (QWidget* p = ww->parentWidget(); p && qobject_cast<QMenu*>(ww)) ww = p->window();
            if (Form* f = Form::FromWindow(ww); f && f->IsBlocked()) return true;
        }
        if (event->type() != QEvent::KeyPress) return false;
        auto* w = static_cast<QWidget*>(watched);
        // A key the focused control leaves alone travels on to its parents; it is handled once.
        if (QWidget* fw = QApplication::focusWidget(); fw && w != fw) return false;
        Form* f = Form::FromWindow(w->window());
        if (!f) return false;
        auto* k = static_cast<QKeyEvent*>(event);
        return f->HandleKey(w, k->key(), k->text());
    }
};

void InstallKeyFilter() {
    static KeyFilter* filter = nullptr;
    // One filter serves all forms; a second one would handle each key twice.
    if (!filter && qApp) {
        filter = new KeyFilter;
        qApp->installEventFilter(filter);
    }
}

} // namespace

// The top-level widget behind a Form. It reports what the user does to the window back to the
// form, which decides.
class FormWindow : public QWidget {
  public:
    explicit FormWindow(Form* f) : QWidget(nullptr), form(f) {
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint);
        // The Form owns the window and deletes it in its destructor; a closed window must survive
        // to be shown again.
        setAttribute(Qt::WA_DeleteOnClose, false);
    }
    Form* form;
    // Tells a close made by the form from one made by the user. Hide and FinishClose set it, Show
    // clears it.
    bool closingByCode = false;

  protected:
    void closeEvent(QCloseEvent* e) override {
        if (closingByCode) {
            e->accept();
            return;
        }
        // The user's request is refused at the Qt level first; if the form agrees to close, it
        // hides the window itself.
        e->ignore();
        form->CloseRequestedByUser();
    }
    void moveEvent(QMoveEvent* e) override {
        QWidget::moveEvent(e);
        // Puts a form that may not be moved back to its last place. placing_ exempts moves made by
        // the form, which would otherwise trigger this correction themselves.
        if (!form->movable_ && !form->placing_ && !form->maximized_ && isVisible() &&
            pos() != form->placedAt_) {
            const QPoint back = form->placedAt_;
            // Moved back from the event loop, after the current move event is finished.
            QTimer::singleShot(0, this, [this, back] {
                form->placing_ = true;
                move(back);
                form->placing_ = false;
            });
        }
    }
};

// ---------------------------------------------------------------------------------------------
// MenuItem

MenuItem::MenuItem(Form& form, const QString& caption) : form_(&form), parent_(nullptr) {
    action_ = new QAction(caption, form.MenuBar());
    form.MenuBar()->addAction(action_);
    // An entry with a submenu opens it and has no click of its own. The handler runs later from
    // the event loop, so one that opens a modal form does not start its loop inside the menu's
    // signal. With action_ as context, the pending call is dropped if the action is deleted first.
    QObject::connect(action_, &QAction::triggered, action_, [this] {
        if (menu_) return;
        QTimer::singleShot(0, action_, [this] { Click(); });
    });
}

MenuItem::MenuItem(Form& form, const QString& caption, MenuItem& before) : form_(&form), parent_(nullptr) {
    action_ = new QAction(caption, form.MenuBar());
    // The new entry goes to the left of an existing one in the menu bar; apart from that it
    // behaves like an appended entry.
    form.MenuBar()->insertAction(before.Action(), action_);
    QObject::connect(action_, &QAction::triggered, action_, [this] {
        if (menu_) return;
        QTimer::singleShot(0, action_, [this] { Click(); });
    });
}

MenuItem::MenuItem(MenuItem& parent, const QString& caption) : form_(parent.form_), parent_(&parent) {
    // Asking the parent for its submenu creates it if needed. From then on a click on the parent
    // opens the submenu and no longer calls its OnClick.
    QMenu* m = parent.SubMenu();
    action_ = new QAction(caption, m);
    m->addAction(action_);
    QObject::connect(action_, &QAction::triggered, action_, [this] {
        if (menu_) return;
        QTimer::singleShot(0, action_, [this] { Click(); });
    });
}

// Deletes neither action nor submenu: they are children of the menu bar, a menu or the window.
MenuItem::~MenuItem() = default;

QMenu* MenuItem::SubMenu() {
    if (!menu_) {
        menu_ = new QMenu(action_->text(), form_->Window());
        action_->setMenu(menu_);
    }
    return menu_;
}

void MenuItem::SetCaption(const QString& c) {
    action_->setText(c);
    if (menu_) menu_->setTitle(c);
}

QString MenuItem::Caption() const { return action_->text(); }

void MenuItem::SetVisible(bool v) {
    visible_ = v;
    action_->setVisible(v);
}

void MenuItem::SetEnabled(bool e) {
    enabled_ = e;
    action_->setEnabled(e);
}

// An entry counts as reachable if it and each entry above it are visible and enabled. An enabled
// item in a disabled submenu is not.
bool MenuItem::Reachable() const {
    for (const MenuItem* m = this; m; m = m->parent_)
        if (!m->visible_ || !m->enabled_) return false;
    return true;
}

// Returns whether a handler ran. Code may call this directly, so the state is checked here and not
// left to the menu.
bool MenuItem::Click() {
    if (!Reachable() || !OnClick) return false;
    // The handler is copied so that it stays alive even if it assigns a new OnClick while running.
    auto handler = OnClick;
    handler();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Form

Form::Form(int clientWidth, int clientHeight, const QString& caption)
    : window_(new FormWindow(this)), canvas_(clientWidth, clientHeight, clBtnFace), clientWidth_(clientWidth),
      clientHeight_(clientHeight) {
    // The first form brings the filter with it. The layout comes last, as it needs both window and
    // client area.
    InstallKeyFilter();
    window_->setWindowTitle(caption);
    window_->setWindowIconText(Application::Title());
    client_ = new ClientArea(window_, canvas_);
    canvas_.SetOwner(client_);
    QFont f = MakeQFont(FontState{});
    window_->setFont(f);
    LayoutWindow();
}

Form::~Form() {
    if (modalLoop_) modalLoop_->quit();
    // The client area, the menu bar and the submenus are children of the window and go with it.
    delete window_;
}

QWidget* Form::Window() const { return window_; }
QWidget* Form::Client() const { return client_; }

// Null for null and for windows that belong to no form, which the key filter then leaves alone.
Form* Form::FromWindow(const QWidget* w) {
    if (!w) return nullptr;
    auto* fw = dynamic_cast<const FormWindow*>(w);
    return fw ? fw->form : nullptr;
}

void Form::SetCaption(const QString& c) { window_->setWindowTitle(c); }
QString Form::Caption() const { return window_->windowTitle(); }

void Form::SetClientSize(int w, int h) {
    clientWidth_ = w;
    clientHeight_ = h;
    canvas_.SetSize(w, h, color_);
    LayoutWindow();
}

// The actual size of the client area; in a maximized form it can exceed the size that was asked
// for.
int Form::ClientWidth() const { return client_->width(); }
int Form::ClientHeight() const { return client_->height(); }

void Form::SetColor(TColor c) {
    color_ = c;
    // Filling the surface wipes what was drawn on it, so the form has to be drawn again
    // afterwards.
    canvas_.Clear(c);
}

QMenuBar* Form::MenuBar() {
    // Created on first use. The window then grows by the menu's height, so the client area keeps
    // its size.
    if (!menuBar_) {
        menuBar_ = new QMenuBar(window_);
        menuBar_->setNativeMenuBar(false);
        LayoutWindow();
    }
    return menuBar_;
}

// Places menu and client area and fixes the window size. Maximized, the form fills at least the
// screen: on 1920 × 1080 with a menu of 24 pixels, a client area of 800 × 600 becomes 1920 × 1056.
void Form::LayoutWindow() {
    const int menuHeight = menuBar_ ? std::max(menuBar_->sizeHint().height(), 20) : 0;
    int w = clientWidth_;
    int h = clientHeight_;
    if (maximized_) {
        const QSize s = Application::ScreenSize();
        w = std::max(w, s.width());
        h = std::max(h, s.height() - menuHeight);
    }
    if (menuBar_) menuBar_->setGeometry(0, 0, w, menuHeight);
    client_->setGeometry(0, menuHeight, w, h);
    window_->setFixedSize(w, h + menuHeight);
}

void Form::Maximize() {
    maximized_ = true;
    LayoutWindow();
    placing_ = true;
    window_->move(0, 0);
    placedAt_ = QPoint(0, 0);
    placing_ = false;
    window_->setWindowState(window_->windowState() | Qt::WindowMaximized);
}

void Form::Center() {
    // Cleared before the layout, which would otherwise still use the screen size.
    maximized_ = false;
    window_->setWindowState(window_->windowState() & ~Qt::WindowMaximized);
    LayoutWindow();
    const QSize s = Application::ScreenSize();
    // A window of 800 × 624 on a screen of 1920 × 1080 lands at (560, 228).
    const QPoint p((s.width() - window_->width()) / 2, (s.height() - window_->height()) / 2);
    placing_ = true;
    window_->move(p);
    placing_ = false;
    placedAt_ = p;
}

// Shows the form, runs FormActivate and then sets the focus. A form that is already showing keeps
// its place; one shown anew is centred unless it is maximized.
void Form::Show() {
    if (!maximized_ && !showing_) Center();
    showing_ = true;
    window_->closingByCode = false;
    // The focus goes to the control that had it last, the first time to the first in tab order.
    QWidget* target = window_->focusWidget();
    if ((!target || target == window_) && activeControl_ && activeControl_->Widget() &&
        activeControl_->Widget()->isVisibleTo(window_))
        target = activeControl_->Widget();
    if (!target || target == window_) {
        target = nullptr;
        for (QWidget* w = window_->nextInFocusChain(); w && w != window_; w = w->nextInFocusChain())
            if (w->isVisibleTo(window_) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
                target = w;
                break;
            }
    }
    // Remembers the control whose entry is still to be reported; TakePendingEnter hands it out
    // once.
    pendingEnter_ = target;
    // Setting the focus on a control that already has it sends no event, so it is taken away first
    // and given back at the end.
    if (target && target->hasFocus()) target->clearFocus();
    NameControls();
    window_->show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) window_->raise();
    window_->activateWindow();
    QApplication::setActiveWindow(window_);
    // Compared with the focus after FormActivate to see whether the activation chose a control.
    QWidget* vorher = window_->focusWidget();
    FormActivate();
    // A form whose activation chose its own control keeps that choice.
    QWidget* gewaehlt = window_->focusWidget();
    if (gewaehlt && gewaehlt != vorher && gewaehlt != window_) {
        // The pending entry follows that choice, unless the activation already left a different
        // one pending.
        if (!pendingEnter_ || pendingEnter_ == target) pendingEnter_ = gewaehlt;
        return;
    }
    if (target && !target->hasFocus() && window_->isVisible()) target->setFocus(Qt::OtherFocusReason);
}

// Gives controls without text of their own a name for screen readers. Names already present are
// kept, so showing the form again changes nothing.
void Form::NameControls() {
    for (QWidget* w : client_->findChildren<QWidget*>()) {
        Control* c = Control::FromWidget(w);
        if (!c || !w->accessibleName().isEmpty()) continue;
        // Labels, buttons and group boxes are read by their own text; a panel's text is its value,
        // given as its description, and it is named after the label beside it.
        const bool panel = dynamic_cast<Panel*>(c) != nullptr;
        if (!panel &&
            (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QGroupBox*>(w)))
            continue;
        QString best;
        // The smallest distance wins. Labels above start at 1000, so one on the same line is
        // preferred: 4 pixels to the left counts 4, 6 pixels above counts 1006. At equal distance
        // the first one found stays.
        int bestDistance = 1 << 30;
        const QRect g = w->geometry();
        for (QWidget* sib : w->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            auto* l = qobject_cast<QLabel*>(sib);
            if (!l || l == w || l->text().trimmed().isEmpty()) continue;
            const QRect lg = l->geometry();
            int d = -1;
            if (lg.center().y() >= g.top() - 4 && lg.center().y() <= g.bottom() + 4 &&
                lg.right() <= g.left() + 4)
                d = g.left() - lg.right(); // on the same line, to the left
            else if (lg.bottom() <= g.top() + 4 && lg.right() >= g.left() && lg.left() <= g.right())
                d = 1000 + g.top() - lg.bottom(); // above it
            if (d >= 0 && d < bestDistance) {
                bestDistance = d;
                best = l->text().trimmed();
            }
        }
        // With no suitable label the name is built from the form's caption and the kind of
        // control.
        if (best.isEmpty()) {
            const char* art = dynamic_cast<PaintBox*>(c)    ? "Zeichenfläche"
                              : dynamic_cast<ScrollBar*>(c) ? "Schieberegler"
                              : dynamic_cast<Edit*>(c)      ? "Eingabefeld"
                              : dynamic_cast<Image*>(c)     ? "Bild"
                              : panel                       ? "Anzeige"
                                                            : "Element";
            best = Caption() + QStringLiteral(" – ") + QString::fromUtf8(art);
        }
        w->setAccessibleName(best);
    }
}

bool Form::TakePendingEnter(const QWidget* w) {
    if (!pendingEnter_ || pendingEnter_ != w) return false;
    pendingEnter_ = nullptr;
    return true;
}

// Hides the window without FormCloseQuery and FormDeactivate, and without ending a modal loop;
// closing goes through Close.
void Form::Hide() {
    showing_ = false;
    window_->closingByCode = true;
    window_->hide();
}

bool Form::Showing() const { return showing_; }

// Returns after the form has closed, with modalResult_ as the answer. The form goes on the stack
// before Show, so other forms are already blocked while FormActivate runs.
int Form::ShowModal() {
    modalResult_ = mrNone;
    ModalStack().push_back(this);
    QEventLoop loop;
    modalLoop_ = &loop;
    Show();
    if (!ModalActions().empty()) {
        auto action = std::move(ModalActions().front());
        ModalActions().pop_front();
        // The action waits for the event loop, so it meets a form that is fully shown. If it
        // leaves the form open, the form is closed with mrCancel, without FormCloseQuery.
        QTimer::singleShot(0, window_, [this, action] {
            action(*this);
            if (modalLoop_ && showing_) {
                modalResult_ = mrCancel;
                FinishClose();
            }
        });
    }
    // FormActivate may already have closed the form. Its quit came before exec and would have no
    // effect, so the loop would not end.
    if (showing_) loop.exec();
    modalLoop_ = nullptr;
    auto& stack = ModalStack();
    stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
    return modalResult_;
}

// With A and then B shown modally, A and the non-modal forms are blocked and B is not. With an
// empty stack no form is.
bool Form::IsBlocked() const {
    const auto& stack = ModalStack();
    return !stack.empty() && stack.back() != this;
}

void Form::OnNextShowModal(std::function<void(Form&)> action) { ModalActions().push_back(std::move(action)); }

int Form::PendingModalActions() { return static_cast<int>(ModalActions().size()); }

void Form::CloseRequestedByUser() {
    if (!showing_ || IsBlocked()) return;
    // A result chosen earlier is kept; closing by the user counts as cancel just when there is
    // none.
    if (modalLoop_ && modalResult_ == mrNone) modalResult_ = mrCancel;
    Close();
}

void Form::Close() {
    if (!showing_) return;
    // The form can refuse here; nothing has been changed up to this point.
    if (!FormCloseQuery()) return;
    FinishClose();
}

void Form::FinishClose() {
    if (!showing_) return;
    // Cleared first, so a Close called from FormDeactivate returns at once. The modal loop is
    // ended last, so ShowModal returns after FormDeactivate has run.
    showing_ = false;
    window_->closingByCode = true;
    window_->hide();
    FormDeactivate();
    if (modalLoop_) modalLoop_->quit();
}

void Form::Repaint() {
    // Clearing comes before FormPaint, which draws on the surface; update then brings the result
    // to the screen.
    canvas_.Clear(color_);
    FormPaint();
    client_->update();
}

void Form::SelectNext() {
    QWidget* f = window_->focusWidget();
    // Without a focused control the walk starts at the window itself.
    QWidget* next = f ? f->nextInFocusChain() : window_;
    // Walk the focus chain to the next control that takes the focus by Tab.
    for (int guard = 0; next && guard < 500; ++guard, next = next->nextInFocusChain()) {
        if (next != f && next->window() == window_ && next->isVisible() && next->isEnabled() &&
            (next->focusPolicy() & Qt::TabFocus)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
        if (next == f) return;
    }
}

// Returns true if the key is used up and the control must not see it. The order matters: help
// first, then the form's preview, then the default button.
bool Form::HandleKey(QWidget* receiver, int qtKey, const QString& text) {
    if (qtKey == Qt::Key_F1) {
        int context = 0;
        // The nearest help context counts, from the control outwards through its parents, then the
        // form's own; 0 stands for none. F1 is used up even if no context is found.
        for (QWidget* w = receiver; w && !context; w = w->parentWidget())
            if (Control* c = Control::FromWidget(w)) context = c->HelpContext();
        if (!context) context = helpContext_;
        if (context) Application::ShowHelp(context);
        return true;
    }
    // Characters as the windows see them: 8 backspace, 13 Enter, 27 ESC, otherwise the typed text.
    char16_t key = 0;
    if (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter)
        key = 13;
    else if (qtKey == Qt::Key_Backspace)
        key = 8;
    else if (qtKey == Qt::Key_Escape)
        key = 27;
    else if (!text.isEmpty() && text.at(0).isPrint())
        key = text.at(0).unicode();
    // Keys without a character, such as the arrows, go straight to the control.
    if (!key) return false;
    if (keyPreview_) {
        // FormKeyPress can set the key to 0 to swallow it. Another value affects just the checks
        // below, as the control still receives the original event.
        FormKeyPress(key);
        if (!key) return true;
    }
    if (key == 13) {
        // Enter presses the default button from any control that is no button, and from the
        // default button itself. Without a usable default button, a text field gets the key.
        auto* asButton = qobject_cast<QAbstractButton*>(receiver);
        if (defaultButton_ && (!asButton || receiver == defaultButton_->Widget()) &&
            defaultButton_->Visible() && defaultButton_->Enabled()) {
            defaultButton_->Click();
            return true;
        }
        // Enter closes nothing and presses no button that is not the default one.
        if (asButton) return true;
    }
    // ESC is used up here except in a line edit, which still receives it.
    if (key == 27) return !qobject_cast<QLineEdit*>(receiver) ? true : false;
    return false;
}

namespace {
// A picture of a widget at its logical size, whatever the screen's pixel ratio.
QImage LogischesBild(QWidget* w) {
    // At a pixel ratio of 2, a widget of 800 × 600 is grabbed as 1600 × 1200 and scaled back, so
    // captures have the same size on different screens.
    QImage img = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (img.size() != w->size()) img = img.scaled(w->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    img.setDevicePixelRatio(1.0);
    return img;
}
} // namespace

QImage Form::CaptureWindow() const { return LogischesBild(window_); }

QImage Form::CaptureClient() const { return LogischesBild(client_); }

} // namespace ui
