#include "platform/forms/Form.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <deque>

#include "platform/forms/Caption.h"
#include "platform/forms/FormNotices.h"
#include "platform/system/Application.h"
#ifndef _WIN32
#include "platform/system/FrameX11.h"
#endif
#include "platform/Testing.h"
#ifdef _WIN32
#include "platform/system/PlatformWin.h"
#endif

namespace ui {

namespace {

// The forms shown modally, innermost last. Every other form ignores the user while one is open; the
// help viewer is no form and stays usable.
std::vector<Form*>& ModalStack() {
    static auto* stack = new std::vector<Form*>;
    return *stack;
}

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

std::deque<std::function<void(Form&)>>& ModalActions() {
    static std::deque<std::function<void(Form&)>> actions;
    return actions;
}

// The client area paints the form's own surface; the child controls lie on top of it.
class ClientArea : public QWidget {
  public:
    ClientArea(QWidget* parent, Surface& s) : QWidget(parent), surface_(s) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        PaintDevicePixels(p, surface_);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        // Only the form's own background counts (paint boxes draw on it); labels and other controls
        // are clicks of their own.
        QWidget* unter = childAt(e->position().toPoint());
        if (unter && !dynamic_cast<PaintBox*>(Control::FromWidget(unter))) return;
        if (Form* f = Form::FromWindow(window())) f->FormClick();
    }
    void resizeEvent(QResizeEvent*) override {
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
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) return false;
        Application::detail::NoteKeyPress(event);
        if (IstEingabe(event->type()) && !ModalStack().empty()) {
            // Forms below a modal one keep their look but take no input (menus included).
            QWidget* ww = static_cast<QWidget*>(watched)->window();
            if (QWidget* p = ww->parentWidget(); p && qobject_cast<QMenu*>(ww)) ww = p->window();
            if (Form* f = Form::FromWindow(ww); f && f->IsBlocked()) return true;
        }
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
        auto* w = static_cast<QWidget*>(watched);

        // A key the focused control leaves alone travels on to its parents; it is handled once.
        if (QWidget* fw = QApplication::focusWidget(); fw && w != fw) return false;
        Form* f = Form::FromWindow(w->window());
        if (!f) return false;
        auto* k = static_cast<QKeyEvent*>(event);
        if (event->type() == QEvent::ShortcutOverride) {
            // Alt alone switches the menu bar's keyboard mode when it is let go. While an assistive
            // technology listens to the keyboard, the accessibility bridge holds every key press back
            // and hands the program a copy once the listener has answered; the original went to the
            // menu bar already. A copy of Alt would switch the mode a second time (off again before
            // Return comes), so the menu bar never sees it. A copy is an event the window system did
            // not send.
            if (!event->spontaneous() && (k->key() == Qt::Key_Alt || k->key() == Qt::Key_Meta)) {
                event->accept();
                return true;
            }
            // Alt and a letter of the menu bar is ours, not the menu bar's shortcut: the shortcut of a
            // letter that two items share would run one of them at random.
            if (!f->MenuLetter(*k, true)) return false;
            event->accept();
            return true;
        }
        if (f->MenuLetter(*k, false)) return true;
        return f->HandleKey(w, k->key(), k->text());
    }
};

// A click on a window below a modal form lets the window manager give that window the focus; the
// focus goes back to the modal form, which the window manager keeps above it.
void FocusToTheModalForm(QWindow* fokus) {
    if (!fokus || ModalStack().empty()) return;
    Form* f = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == fokus) f = Form::FromWindow(w);
    if (!f || !f->IsBlocked()) return;
    Form* oben = ModalStack().back();
    QTimer::singleShot(0, oben->Window(), [oben] {
        if (!oben->Showing()) return;
        oben->Window()->raise();
        oben->Window()->activateWindow();
    });
}

void InstallKeyFilter() {
    static KeyFilter* filter = nullptr;
    if (!filter && qApp) {
        filter = new KeyFilter;
        qApp->installEventFilter(filter);
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, filter, &FocusToTheModalForm);
    }
}

} // namespace

namespace {
// Natively on Wayland the toolkit's own decoration would offer minimise and maximise (and let the
// caption drag the window); the forms draw their frame themselves, with the close button only.
bool DrawsOwnFrame() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }
} // namespace

class FormWindow : public QWidget {
  public:
    explicit FormWindow(Form* f) : QWidget(nullptr), form(f), ownFrame(DrawsOwnFrame()) {
        // (The toolkit drops "frameless" from flags that ask for a title or buttons.)
        setWindowFlags(ownFrame ? Qt::Window | Qt::FramelessWindowHint
                                : Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        setAttribute(Qt::WA_DeleteOnClose, false);
    }
    Form* form;
    bool closingByCode = false;
    const bool ownFrame;
    // The border and caption bar the form draws around menu and client area (none: the window
    // manager's).
    QMargins Frame() const { return ownFrame ? Caption::Margins() : QMargins(); }

  protected:
    void paintEvent(QPaintEvent*) override {
        if (!ownFrame) return;
        QPainter p(this);
        Caption::Paint(p, size(), windowTitle(), windowIcon(), isActiveWindow(), closePressed_);
    }
    void changeEvent(QEvent* e) override {
        QWidget::changeEvent(e);
        if (ownFrame && (e->type() == QEvent::ActivationChange || e->type() == QEvent::WindowTitleChange ||
                         e->type() == QEvent::WindowIconChange))
            update();
    }
    // The caption bar moves only a form that may be moved; its close button closes.
    void mousePressEvent(QMouseEvent* e) override {
        if (!ownFrame || e->button() != Qt::LeftButton) return;
        const QPoint p = e->position().toPoint();
        if (Caption::CloseButton(size()).contains(p)) {
            closePressed_ = true;
            update(Caption::CloseButton(size()));
        } else if (form->movable_ && p.y() < Frame().top() && windowHandle()) {
            windowHandle()->startSystemMove();
        }
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (!closePressed_ || e->button() != Qt::LeftButton) return;
        closePressed_ = false;
        update(Caption::CloseButton(size()));
        if (Caption::CloseButton(size()).contains(e->position().toPoint())) close();
    }

  private:
    bool closePressed_ = false;

  protected:
#ifdef _WIN32
    // A caption bar that must not drag the window answers the hit test as "nowhere" (FormWin.cpp).
    bool nativeEvent(const QByteArray& type, void* message, qintptr* result) override {
        (void)type;
        return !form->movable_ && detail::CaptionHitTest(message, result);
    }
#endif
    void closeEvent(QCloseEvent* e) override {
        if (closingByCode) {
            e->accept();
            return;
        }
        e->ignore();
        form->CloseRequestedByUser();
    }
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        form->PlaceChildren();
    }
    void moveEvent(QMoveEvent* e) override {
        QWidget::moveEvent(e);
        if (isVisible()) form->FrameKnown();
        if (!form->movable_ && !form->placing_ && !form->maximized_ && isVisible() &&
            pos() != form->placedAt_) {
            const QPoint back = form->placedAt_;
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
    ConnectTrigger();
}

MenuItem::MenuItem(Form& form, const QString& caption, MenuItem& before) : form_(&form), parent_(nullptr) {
    action_ = new QAction(caption, form.MenuBar());
    form.MenuBar()->insertAction(before.Action(), action_);
    ConnectTrigger();
}

MenuItem::MenuItem(MenuItem& parent, const QString& caption) : form_(parent.form_), parent_(&parent) {
    QMenu* m = parent.SubMenu();
    action_ = new QAction(caption, m);
    m->addAction(action_);
    ConnectTrigger();
}

MenuItem::MenuItem(MenuItem& parent, const QString& caption, MenuItem& before)
    : form_(parent.form_), parent_(&parent) {
    QMenu* m = parent.SubMenu();
    action_ = new QAction(caption, m);
    m->insertAction(before.Action(), action_);
    ConnectTrigger();
}

MenuItem::~MenuItem() = default;

void MenuItem::ConnectTrigger() {
    QObject::connect(action_, &QAction::triggered, action_, [this] {
        if (menu_) return;
        QTimer::singleShot(0, action_, [this] { Click(); });
    });
}

QMenu* MenuItem::SubMenu() {
    if (!menu_) {
        menu_ = new QMenu(action_->text(), form_->Window());
        action_->setMenu(menu_);
    }
    return menu_;
}

void MenuItem::SetCaption(const QString& c) {
    if (c == action_->text()) return;
    action_->setText(c);
    if (menu_) menu_->setTitle(c);
    if (const auto& renamed = FormNotices::Get().MenuItemRenamed) renamed(*action_);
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

void MenuItem::SetChecked(bool c) {
    checked_ = c;
    action_->setCheckable(true);
    action_->setChecked(c);
}

bool MenuItem::Reachable() const {
    for (const MenuItem* m = this; m; m = m->parent_)
        if (!m->visible_ || !m->enabled_) return false;
    return true;
}

bool MenuItem::Click() {
    if (!Reachable() || !OnClick) return false;
    auto handler = OnClick;
    handler();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Form

Form::Form(int clientWidth, int clientHeight, const QString& caption)
    : window_(new FormWindow(this)), canvas_(clientWidth, clientHeight, clBtnFace), clientWidth_(clientWidth),
      clientHeight_(clientHeight) {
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
    delete window_;
}

QWidget* Form::Window() const { return window_; }
QWidget* Form::Client() const { return client_; }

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

int Form::ClientWidth() const { return client_->width(); }
int Form::ClientHeight() const { return client_->height(); }

void Form::SetColor(TColor c) {
    color_ = c;
    canvas_.Clear(c);
}

QMenuBar* Form::MenuBar() {
    if (!menuBar_) {
        menuBar_ = new QMenuBar(window_);
        menuBar_->setNativeMenuBar(false);
        LayoutWindow();
    }
    return menuBar_;
}

int Form::MenuHeight() const { return menuBar_ ? std::max(menuBar_->sizeHint().height(), 20) : 0; }

void Form::LayoutWindow() {
    const int menuHeight = MenuHeight();
    if (maximized_) {
        // The window manager decides the size of a maximised window; it may be a little smaller than
        // designed where its frame is wider, so the minimum stays below the designed size.
        window_->setMinimumSize(std::min(clientWidth_, 640), std::min(clientHeight_ + menuHeight, 460));
        window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        const QMargins rahmen = window_->Frame();
        window_->setFixedSize(clientWidth_ + rahmen.left() + rahmen.right(),
                              clientHeight_ + menuHeight + rahmen.top() + rahmen.bottom());
    }
    PlaceChildren();
}

void Form::PlaceChildren() {
    const int menuHeight = MenuHeight();
    const QMargins rahmen = window_->Frame();
    const int w = maximized_ ? window_->width() - rahmen.left() - rahmen.right() : clientWidth_;
    const int h =
        maximized_ ? window_->height() - rahmen.top() - rahmen.bottom() - menuHeight : clientHeight_;
    if (menuBar_) menuBar_->setGeometry(rahmen.left(), rahmen.top(), w, menuHeight);
    // The layout keeps its designed coordinates; a larger window shows more of the form's colour.
    client_->setGeometry(rahmen.left(), rahmen.top() + menuHeight, std::max(w, clientWidth_),
                         std::max(h, clientHeight_));
}

void Form::Maximize() {
    maximized_ = true;
    LayoutWindow();
    window_->setWindowState((window_->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    // Without a window manager nobody gives the window its maximised size: it takes the screen.
    const QString plattform = QGuiApplication::platformName();
    if (plattform == QLatin1String("offscreen") || plattform == QLatin1String("minimal")) {
        placing_ = true;
        window_->setGeometry(QRect(QPoint(0, 0), Application::ScreenSize()));
        placing_ = false;
        placedAt_ = QPoint(0, 0);
    }
}

namespace {
// The frame the window manager puts around our windows, as seen on the last window it framed; used to
// centre a window with its frame before it is first shown.
QMargins& BekannterRahmen() {
    static QMargins m;
    return m;
}
} // namespace

void Form::Center() {
    maximized_ = false;
    window_->setWindowState(window_->windowState() & ~Qt::WindowMaximized);
    LayoutWindow();
    const QSize s = Application::ScreenSize();
    QMargins rahmen = BekannterRahmen();
    if (QWindow* h = window_->windowHandle(); h && window_->isVisible()) rahmen = h->frameMargins();
    const int aussenB = window_->width() + rahmen.left() + rahmen.right();
    const int aussenH = window_->height() + rahmen.top() + rahmen.bottom();
    // The position of a window is that of its frame: centred with the frame, never above the screen.
    QPoint p(std::max(0, (s.width() - aussenB) / 2), std::max(0, (s.height() - aussenH) / 2));
    // A window that fits the area the panels leave free is kept out of them (a window enlarged to fit
    // that area would otherwise reach under a panel).
    if (QScreen* schirm = QGuiApplication::primaryScreen(); schirm && schirm->size() == s) {
        const QRect frei = schirm->availableGeometry();
        if (aussenB <= frei.width())
            p.setX(std::clamp(p.x(), frei.left(), frei.left() + frei.width() - aussenB));
        if (aussenH <= frei.height())
            p.setY(std::clamp(p.y(), frei.top(), frei.top() + frei.height() - aussenH));
    }
    placing_ = true;
    window_->move(p);
    placing_ = false;
    placedAt_ = p;
}

void Form::FrameKnown() {
    QWindow* h = window_->windowHandle();
    if (!h) return;
    const QMargins m = h->frameMargins();
    if (m.isNull()) return;
    const bool neu = m != BekannterRahmen();
    BekannterRahmen() = m;
    // The first window framed was centred without knowing the frame: once more, now with it.
    if (neu && !maximized_ && showing_) Center();
}

void Form::Show() {
    // Placed before the native window exists, the position is that of the frame; a window created
    // first and placed afterwards would have its client area there and its caption above it.
    if (!maximized_ && !showing_) Center();
    window_->winId();
    if (QWindow* h = window_->windowHandle())
        h->setTransientParent(IsModal() && owner_ ? owner_->window_->windowHandle() : nullptr);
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
    pendingEnter_ = target;
    if (target && target->hasFocus()) target->clearFocus();
    NameControls();
    window_->show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) window_->raise();
    window_->activateWindow();
    QApplication::setActiveWindow(window_);
    QWidget* vorher = window_->focusWidget();
    FormActivate();
    // A form whose activation chose its own control keeps that choice.
    QWidget* gewaehlt = window_->focusWidget();
    if (gewaehlt && gewaehlt != vorher && gewaehlt != window_) {
        // A control that has the focus already was entered then; only one still waiting for the
        // window's activation is entered when it comes.
        if (!pendingEnter_ || pendingEnter_ == target)
            pendingEnter_ = gewaehlt->hasFocus() ? nullptr : gewaehlt;
        return;
    }
    if (target && !target->hasFocus() && window_->isVisible()) target->setFocus(Qt::OtherFocusReason);
}

FormNotices& FormNotices::Get() {
    static FormNotices notices;
    return notices;
}

void Form::NameControls() {
    if (const auto& name = FormNotices::Get().NameControls) name(*this);
}

void Form::FocusAfterActivation(Control& c) {
    c.SetFocus();
    QWidget* w = c.Widget();
    if (!w) return;
    QTimer::singleShot(0, w, [this, w] {
        if (showing_ && w->isVisible() && w->isEnabled()) w->setFocus(Qt::OtherFocusReason);
    });
}

bool Form::TakePendingEnter(const QWidget* w) {
    if (!pendingEnter_ || pendingEnter_ != w) return false;
    pendingEnter_ = nullptr;
    return true;
}

void Form::Hide() {
    showing_ = false;
    window_->closingByCode = true;
    window_->hide();
}

bool Form::Showing() const { return showing_; }

Form* Form::Owner() const {
    // The innermost modal form on screen, else the active window's form.
    const auto& stack = ModalStack();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (*it != this && (*it)->showing_ && (*it)->window_->isVisible()) return *it;
    if (Form* f = FromWindow(QApplication::activeWindow()); f && f != this && f->window_->isVisible())
        return f;
    return nullptr;
}

int Form::ShowModal() {
    modalResult_ = mrNone;
    // Modal for the window system too: transient for the window that opened it, so the window manager
    // keeps it above that window and gives it the focus, and Qt blocks the input of that window.
    owner_ = Owner();
    // Only a dialog is transient for another window on X11; a form with nothing beneath it stays a
    // window of its own.
    const Qt::WindowFlags art = owner_ ? Qt::Dialog : Qt::Window;
    if ((window_->windowFlags() & Qt::WindowType_Mask) != art)
        window_->setWindowFlags((window_->windowFlags() & ~Qt::WindowType_Mask) | art);
    window_->setWindowModality(Qt::WindowModal);
    ModalStack().push_back(this);
    QEventLoop loop;
    modalLoop_ = &loop;
    Show();
    if (const auto& modal = FormNotices::Get().ModalStateChanged) modal(*this);
    if (!ModalActions().empty()) {
        auto action = std::move(ModalActions().front());
        ModalActions().pop_front();
        QTimer::singleShot(0, window_, [this, action] {
            action(*this);
            if (modalLoop_ && showing_) {
                modalResult_ = mrCancel;
                FinishClose();
            }
        });
    }
    if (showing_) loop.exec();
    modalLoop_ = nullptr;
    if (const auto& modal = FormNotices::Get().ModalStateChanged) modal(*this);
    auto& stack = ModalStack();
    stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
    // The window the form belonged to takes the keyboard again, as the window manager gives it back.
    if (owner_ && owner_->showing_ && owner_->window_->isVisible()) {
        owner_->window_->activateWindow();
        QApplication::setActiveWindow(owner_->window_);
    }
    owner_ = nullptr;
    return modalResult_;
}

bool Form::IsBlocked() const {
    const auto& stack = ModalStack();
    return !stack.empty() && stack.back() != this;
}

void OnNextShowModal(std::function<void(Form&)> action) { ModalActions().push_back(std::move(action)); }

int PendingModalActions() { return static_cast<int>(ModalActions().size()); }

void Form::CloseRequestedByUser() {
    if (!showing_ || IsBlocked()) return;
    if (modalLoop_ && modalResult_ == mrNone) modalResult_ = mrCancel;
    Close();
}

void Form::Close() {
    if (!showing_) return;
    if (!FormCloseQuery()) return;
    FinishClose();
}

void Form::CloseLater() {
    QTimer::singleShot(0, window_, [this] { Close(); });
}

void Form::FinishClose() {
    if (!showing_) return;
    showing_ = false;
    window_->closingByCode = true;
    window_->hide();
    FormDeactivate();
    ReleaseSurfaces();
    if (modalLoop_) modalLoop_->quit();
}

void Form::ReleaseSurfaces() {
    // Nothing of a closed form is on the screen, and its next opening draws it anew: a paint box is
    // repainted from its handler when it is shown, the form's own surface by its activation.
    canvas_.Release();
    for (QWidget* w : client_->findChildren<QWidget*>())
        if (auto* box = dynamic_cast<PaintBox*>(Control::FromWidget(w))) box->Canvas().Release();
    // So is the toolkit's picture of the whole window, which it keeps for a hidden window: it is made
    // anew at the window's size and painted whole when the window is next shown.
    if (QBackingStore* b = window_->backingStore(); b && b->size().width() > 1) b->resize(QSize(1, 1));
}

void Form::Repaint() {
    canvas_.Clear(color_);
    FormPaint();
    client_->update();
}

void Form::SelectNext() {
    QWidget* f = window_->focusWidget();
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

namespace {
// The letter after the single "&" of a caption, upper case; none when the caption has none.
QChar Kennbuchstabe(const QString& caption) {
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != u'&') continue;
        if (caption.at(i + 1) == u'&') {
            ++i;
            continue;
        }
        return caption.at(i + 1).toUpper();
    }
    return {};
}
} // namespace

bool Form::MenuLetter(const QKeyEvent& k, bool onlyCheck) {
    if (!menuBar_ || !menuBar_->isVisible()) return false;
    const Qt::KeyboardModifiers mods = k.modifiers() & ~Qt::KeypadModifier;
    if (!(mods & Qt::AltModifier) || (mods & (Qt::ControlModifier | Qt::MetaModifier))) return false;
    if (k.key() <= 0x20 || k.key() >= 0x100) return false;
    const QChar letter = QChar(k.key()).toUpper();
    QList<QAction*> treffer;
    for (QAction* a : menuBar_->actions())
        if (a->isVisible() && a->isEnabled() && Kennbuchstabe(a->text()) == letter) treffer.append(a);
    if (treffer.isEmpty()) return false;
    if (onlyCheck) return true;
    if (treffer.size() == 1) {
        // A letter of one item alone runs it (or opens its menu) at once.
        menuSelection_ = nullptr;
        if (treffer.front()->menu())
            menuBar_->setActiveAction(treffer.front());
        else
            treffer.front()->trigger();
        return true;
    }
    // A letter shared by several items selects them in turn; Enter runs the selected one.
    const int jetzt =
        menuSelection_ && menuBar_->activeAction() == menuSelection_ ? treffer.indexOf(menuSelection_) : -1;
    QAction* naechste = treffer.at((jetzt + 1) % treffer.size());
    menuSelection_ = naechste;
    menuBar_->setActiveAction(naechste);
    return true;
}

namespace {
// Alt, Shift, Ctrl, Meta or AltGr alone: what is held down on the way to a key.
bool ModifierOnly(int qtKey) {
    return qtKey == Qt::Key_Alt || qtKey == Qt::Key_Shift || qtKey == Qt::Key_Control ||
           qtKey == Qt::Key_Meta || qtKey == Qt::Key_AltGr;
}

// The help context of the nearest control at or above the receiver that has one, else the form's.
int HelpContextAt(QWidget* receiver, int formContext) {
    for (QWidget* w = receiver; w; w = w->parentWidget())
        if (Control* c = Control::FromWidget(w); c && c->HelpContext()) return c->HelpContext();
    return formContext;
}

// The character a form's key preview sees: a named key's code, otherwise the typed text's.
char16_t KeyCharacter(int qtKey, const QString& text) {
    if (const char16_t named = KeyCode(qtKey)) return named;
    return !text.isEmpty() && text.at(0).isPrint() ? text.at(0).unicode() : 0;
}
} // namespace

bool Form::HandleKey(QWidget* receiver, int qtKey, const QString& text) {
    if (menuSelection_ && !ModifierOnly(qtKey) && MenuSelectionKey(qtKey)) return true;
    if (qtKey == Qt::Key_F1) {
        if (const int context = HelpContextAt(receiver, helpContext_)) Application::ShowHelp(context);
        return true;
    }
    if (!qobject_cast<QMenuBar*>(receiver) && FormKeyDown(qtKey)) return true;
    char16_t key = KeyCharacter(qtKey, text);
    if (!key) return false;
    if (keyPreview_) {
        FormKeyPress(key);
        if (!key) return true;
    }
    if (key == Key::Enter) return EnterKey(receiver);
    // ESC stops here, except in an edit, whose key hook sees it.
    if (key == Key::Escape) return !qobject_cast<QLineEdit*>(receiver);
    return false;
}

bool Form::MenuSelectionKey(int qtKey) {
    // Any other key ends the selection, whether it runs it or not.
    QAction* gewaehlt = menuSelection_;
    menuSelection_ = nullptr;
    if (!menuBar_ || menuBar_->activeAction() != gewaehlt) return false;
    if (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter) {
        menuBar_->setActiveAction(nullptr);
        if (gewaehlt->isVisible() && gewaehlt->isEnabled()) gewaehlt->trigger();
        return true;
    }
    if (qtKey == Qt::Key_Escape) {
        menuBar_->setActiveAction(nullptr);
        return true;
    }
    return false;
}

bool Form::EnterKey(QWidget* receiver) {
    auto* asButton = qobject_cast<QAbstractButton*>(receiver);
    if (defaultButton_ && (!asButton || receiver == defaultButton_->Widget()) && defaultButton_->Visible() &&
        defaultButton_->Enabled()) {
        defaultButton_->Click();
        return true;
    }
    // Enter closes nothing and presses no button that is not the default one.
    return asButton != nullptr;
}

namespace {
// A picture of a widget at its logical size, whatever the screen's pixel ratio.
QImage LogischesBild(QWidget* w) {
    const HideFocusRingWhile ohneRing;
    QImage img = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (img.size() != w->size()) img = img.scaled(w->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    img.setDevicePixelRatio(1.0);
    return img;
}
} // namespace

#ifndef _WIN32
namespace {

// The window manager's frame read in device pixels around a window drawn larger than its logical
// size: the picture gets the frame at the size the window manager draws it (that of the unzoomed
// window, frames are not zoomed) around the window's logical picture. The caption bar and the bottom
// border are narrowed by leaving out columns of the read frame that repeat the column before them
// (the bar's long plain stretches between icon, title and buttons), spread evenly, so that a centred title
// stays centred. Nothing where the frame has too few such columns.
QImage FrameAtItsSize(const FrameX11::Picture& gelesen, const QImage& innen) {
    const QImage& schirm = gelesen.image;
    const QMargins m = gelesen.frame;
    const int breite = innen.width() + m.left() + m.right();
    const int hoehe = innen.height() + m.top() + m.bottom();
    const int zuviel = schirm.width() - breite;
    if (zuviel < 0 || schirm.height() < hoehe) return {};
    std::vector<int> spalten; // the columns of the read frame that the picture keeps
    spalten.reserve(static_cast<std::size_t>(breite));
    if (zuviel == 0) {
        for (int x = 0; x < breite; ++x) spalten.push_back(x);
    } else {
        const auto gleich = [&](int x) {
            const auto zeile = [&](int y) { return schirm.pixel(x, y) == schirm.pixel(x - 1, y); };
            for (int y = 0; y < m.top(); ++y)
                if (!zeile(y)) return false;
            for (int y = schirm.height() - m.bottom(); y < schirm.height(); ++y)
                if (!zeile(y)) return false;
            return true;
        };
        // Only long plain stretches: the inside of a button or of the icon keeps its width.
        constexpr int kLang = 8;
        std::vector<int> entbehrlich;
        for (int x = m.left() + 1, lauf = 0; x <= schirm.width() - m.right(); ++x) {
            if (x < schirm.width() - m.right() && gleich(x)) {
                ++lauf;
                continue;
            }
            if (lauf >= kLang)
                for (int i = x - lauf; i < x; ++i) entbehrlich.push_back(i);
            lauf = 0;
        }
        if (static_cast<int>(entbehrlich.size()) < zuviel) return {};
        std::vector<bool> weg(static_cast<std::size_t>(schirm.width()), false);
        const double schritt = static_cast<double>(entbehrlich.size()) / zuviel;
        for (int i = 0; i < zuviel; ++i)
            weg[static_cast<std::size_t>(entbehrlich[static_cast<std::size_t>((i + 0.5) * schritt)])] = true;
        for (int x = 0; x < schirm.width(); ++x)
            if (!weg[static_cast<std::size_t>(x)]) spalten.push_back(x);
    }
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    const auto kopiere = [&](int ziel, int quelle) {
        const auto* von = reinterpret_cast<const QRgb*>(schirm.constScanLine(quelle));
        auto* nach = reinterpret_cast<QRgb*>(bild.scanLine(ziel));
        for (int x = 0; x < breite; ++x) nach[x] = von[spalten[static_cast<std::size_t>(x)]];
    };
    // Caption bar and top border, the sides beside the window, the bottom border.
    for (int y = 0; y < m.top() + innen.height(); ++y) kopiere(y, y);
    for (int y = 0; y < m.bottom(); ++y) kopiere(hoehe - m.bottom() + y, schirm.height() - m.bottom() + y);
    QPainter p(&bild);
    p.drawImage(QPoint(m.left(), m.top()), innen);
    p.end();
    return bild;
}

} // namespace
#endif

QImage Form::CaptureWindow() const {
#ifdef _WIN32
    // Windows draws the caption bar and the border itself: read from the window's device context.
    if (QImage ganz = detail::CaptureWholeWindow(window_); !ganz.isNull()) return ganz;
#endif
    const QImage innen = LogischesBild(window_);
    // Where the form draws its frame itself, the frame is in its picture.
    if (window_->ownFrame) return innen;
#ifndef _WIN32
    QWindow* h = window_->windowHandle();
    const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    if (x11 && h && window_->isVisible() && !FrameX11::IsXWayland()) {
        // The caption bar and the border belong to the window manager: they are read back from the
        // screen, with the window raised and painted.
        window_->raise();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QGuiApplication::sync();
        const auto gelesen = FrameX11::Read(window_->winId());
        // No window manager, no frame: the picture is what the screen shows.
        if (!gelesen && h->frameMargins().isNull()) return innen;
        if (gelesen)
            if (QImage bild = FrameAtItsSize(*gelesen, innen); !bild.isNull()) return bild;
    }
#endif
    // A frame that cannot be read (XWayland, offscreen, a window partly off the screen): drawn.
    return Caption::Framed(innen, window_->windowTitle(), window_->windowIcon());
}

QImage Form::CaptureClient() const { return LogischesBild(client_); }

} // namespace ui
