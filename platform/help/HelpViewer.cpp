#include "platform/help/HelpViewer.h"

#include "platform/accessibility/Accessible.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <functional>

#include "platform/forms/Dialogs.h"
#include "platform/help/HelpSearch.h"

namespace ui {

namespace {

constexpr int ViewerWidth = 600;
constexpr int ViewerHeight = 540;

// Text size steps of one point each way from the normal size: large enough for a projector at the
// back of a classroom, never so small the text cannot be read.
constexpr int ZoomStepsIn = 12;
constexpr int ZoomStepsOut = 4;

// More matches than this are not marked; a page of help has nowhere near as many.
constexpr int MaxMarkedMatches = 2000;

const char* const PageStyle = R"(
h1 { color: #800000; font-size: x-large; }
h2 { color: #000080; font-size: large; margin-top: 14px; }
p { margin-top: 4px; margin-bottom: 6px; }
li { margin-bottom: 3px; }
table.formel { margin-left: 18px; margin-top: 4px; margin-bottom: 8px; }
p.link { margin-top: 2px; margin-bottom: 2px; }
p.fehler { color: #800000; font-weight: bold; }
)";

const QColor MatchColour(255, 240, 120);
const QColor CurrentMatchColour(255, 160, 60);

QString LinkHtml(int context, const QString& title) {
    return QStringLiteral("<p class=\"link\">\u2192 <a href=\"topic:%1\">").arg(context) +
           title.toHtmlEscaped() + QStringLiteral("</a></p>\n");
}

} // namespace

// The viewer's window: buttons for the history, the contents, printing and the text size above the
// page, the find field and "Schließen" below it.
namespace {
// Hears the key presses of a widget and lets them through.
class TastenHoerer : public QObject {
  public:
    TastenHoerer(QObject* parent, std::function<void(QKeyEvent*)> hoeren)
        : QObject(parent), hoeren_(std::move(hoeren)) {}

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) hoeren_(static_cast<QKeyEvent*>(e));
        return false;
    }

  private:
    std::function<void(QKeyEvent*)> hoeren_;
};
} // namespace

class HelpViewer::HelpWindow : public QWidget {
  public:
    HelpWindow() : QWidget(nullptr, Qt::Window) {
        setObjectName(QStringLiteral("HelpViewerWindow"));
        setWindowTitle(QStringLiteral("Hilfe"));
        setWindowModality(Qt::NonModal);
        resize(ViewerWidth, ViewerHeight);

        Browser = new QTextBrowser(this);
        Browser->setOpenLinks(false);
        // A caret to read with: the arrow keys move it line by line, Ctrl with them paragraph by
        // paragraph, and a screen reader follows it.
        Browser->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
        ReadAsDocument(*Browser);
        Browser->setOpenExternalLinks(false);
        Browser->document()->setDefaultStyleSheet(QString::fromLatin1(PageStyle));
        Browser->document()->setDocumentMargin(10);
        NormalFont = Browser->font();
        if (NormalFont.pointSizeF() <= 0) NormalFont.setPointSizeF(10);

        BackButton = Button(QStringLiteral("\u25C0 &Zurück"), QStringLiteral("Zurück (Alt+Pfeil links)"));
        ForwardButton = Button(QStringLiteral("&Vor \u25B6"), QStringLiteral("Vor (Alt+Pfeil rechts)"));
        ContentsButton = Button(QStringLiteral("&Inhalt"), QStringLiteral("Alle Themen (Alt+Pos1)"));
        PrintButton = Button(QStringLiteral("&Drucken …"), QStringLiteral("Dieses Thema drucken (Strg+P)"));
        SmallerButton = Button(QStringLiteral("A\u2212"), QStringLiteral("Schrift kleiner (Strg+\u2212)"));
        LargerButton = Button(QStringLiteral("A+"), QStringLiteral("Schrift größer (Strg++)"));
        SmallerButton->setObjectName(QStringLiteral("HelpSmaller"));
        LargerButton->setObjectName(QStringLiteral("HelpLarger"));

        auto* findLabel = new QLabel(QStringLiteral("&Suchen:"), this);
        FindEdit = new QLineEdit(this);
        FindEdit->setObjectName(QStringLiteral("HelpFind"));
        FindEdit->setPlaceholderText(QStringLiteral("Wort suchen (Strg+F)"));
        FindEdit->setClearButtonEnabled(true);
        findLabel->setBuddy(FindEdit);
        FindNextButton = Button(QStringLiteral("&Weitersuchen"), QStringLiteral("Nächste Stelle (F3)"));
        AllTopics = new QCheckBox(QStringLiteral("in allen &Themen"), this);
        AllTopics->setObjectName(QStringLiteral("HelpFindAll"));
        AllTopics->setToolTip(QStringLiteral("Jedes Thema mit der Anzahl seiner Stellen zeigen"));
        FindStatus = new QLabel(this);
        FindStatus->setObjectName(QStringLiteral("HelpFindStatus"));
        FindStatus->setMinimumWidth(110);

        CloseButton = Button(QStringLiteral("Schließen"), QString());

        auto* top = new QHBoxLayout;
        for (QPushButton* b : {BackButton, ForwardButton, ContentsButton, PrintButton}) top->addWidget(b);
        top->addStretch(1);
        top->addWidget(SmallerButton);
        top->addWidget(LargerButton);
        auto* bottom = new QHBoxLayout;
        bottom->addWidget(findLabel);
        bottom->addWidget(FindEdit, 1);
        bottom->addWidget(FindNextButton);
        bottom->addWidget(AllTopics);
        bottom->addWidget(FindStatus);
        bottom->addSpacing(12);
        bottom->addWidget(CloseButton);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(8, 8, 8, 8);
        layout->addLayout(top);
        layout->addWidget(Browser, 1);
        layout->addLayout(bottom);
        // The page is where the keys go: reading, scrolling, Tab through the links.
        setTabOrder(Browser, FindEdit);

        HelpViewer& v = HelpViewer::Instance();
        QObject::connect(BackButton, &QPushButton::clicked, this, [&v] { v.Back(); });
        QObject::connect(ForwardButton, &QPushButton::clicked, this, [&v] { v.Forward(); });
        QObject::connect(ContentsButton, &QPushButton::clicked, this, [&v] { v.Open(ContentsPage, true); });
        QObject::connect(PrintButton, &QPushButton::clicked, this, [this] { Print(); });
        QObject::connect(SmallerButton, &QPushButton::clicked, this, [this] { Zoom(-1); });
        QObject::connect(LargerButton, &QPushButton::clicked, this, [this] { Zoom(+1); });
        QObject::connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
        QObject::connect(FindEdit, &QLineEdit::textEdited, this, [this, &v] {
            if (AllTopics->isChecked())
                v.ShowSearch(FindEdit->text());
            else
                Find(FindFrom::MatchStart);
        });
        // On the list of the topics Enter opens the first, at its first place; in a topic it goes on.
        QObject::connect(FindEdit, &QLineEdit::returnPressed, this, [this, &v] {
            if (!v.ShowsSearchResults())
                Find(FindFrom::AfterMatch);
            else if (v.OpenFirstHit())
                Find(FindFrom::MatchStart);
            else
                QApplication::beep();
        });
        // Ticked by Alt+T, a click or Space: the word is typed in the field, so the focus goes back there,
        // with the word there selected (its topics are listed, and typing replaces it).
        QObject::connect(AllTopics, &QCheckBox::toggled, this, [this, &v](bool on) {
            FindEdit->setFocus(Qt::OtherFocusReason);
            FindEdit->selectAll();
            if (on && !FindEdit->text().isEmpty()) v.ShowSearch(FindEdit->text());
        });
        QObject::connect(FindNextButton, &QPushButton::clicked, this, [this] { Find(FindFrom::AfterMatch); });

        // Backspace in the find field deletes a letter: a line edit claims the key before a shortcut.
        Keys({QKeySequence(Qt::ALT | Qt::Key_Left), QKeySequence(Qt::Key_Backspace), QKeySequence::Back},
             [&v] { v.Back(); });
        Keys({QKeySequence(Qt::ALT | Qt::Key_Right), QKeySequence::Forward}, [&v] { v.Forward(); });
        Keys({QKeySequence(Qt::ALT | Qt::Key_Home)}, [&v] { v.Open(ContentsPage, true); });
        Keys({QKeySequence::Find}, [this] {
            FindEdit->setFocus(Qt::ShortcutFocusReason);
            FindEdit->selectAll();
        });
        Keys({QKeySequence(Qt::Key_F3), QKeySequence::FindNext}, [this] { Find(FindFrom::AfterMatch); });
        Keys({QKeySequence(Qt::SHIFT | Qt::Key_F3), QKeySequence::FindPrevious},
             [this] { Find(FindFrom::Backward); });
        Keys({QKeySequence::Print}, [this] { Print(); });
        // Paragraph by paragraph: the caret to the start of the next or the last paragraph, which a
        // screen reader then reads.
        Keys({QKeySequence(Qt::CTRL | Qt::Key_Down)}, [this] { Absatz(QTextCursor::NextBlock); });
        Keys({QKeySequence(Qt::CTRL | Qt::Key_Up)}, [this] { Absatz(QTextCursor::PreviousBlock); });
        Keys({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)}, [this] { Zoom(+1); });
        Keys({QKeySequence::ZoomOut}, [this] { Zoom(-1); });
        Keys({QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { Zoom(-ZoomSteps); });

        // Tab moves to a link without a word of its own: a screen reader is told where it is.
        const auto verweisMelden = [this] {
            const QTextCursor c = Browser->textCursor();
            const QString text = c.selectedText().trimmed();
            if (text.isEmpty()) return;
            // The selection Tab makes is the link's text; its format carries the target.
            QTextCursor innen(Browser->document());
            innen.setPosition(c.selectionStart() + 1);
            if (innen.charFormat().anchorHref().isEmpty()) return;
            Announce(this, QStringLiteral("Verweis: ") + text);
        };
        // The browser selects the link without a signal: looked at once the key is through.
        Browser->installEventFilter(new TastenHoerer(Browser, [this, verweisMelden](QKeyEvent* e) {
            if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab)
                QTimer::singleShot(0, this, verweisMelden);
        }));
        // Cross references between topics; nothing outside the help file is opened from here.
        QObject::connect(Browser, &QTextBrowser::anchorClicked, this, [&v](const QUrl& url) {
            if (url.scheme() != QLatin1String("topic")) return;
            bool ok = false;
            const int context = url.path().toInt(&ok);
            if (ok && context >= 0) v.Open(context, true);
        });
    }

    void Absatz(QTextCursor::MoveOperation richtung) {
        QTextCursor c = Browser->textCursor();
        c.clearSelection();
        if (richtung == QTextCursor::PreviousBlock && !c.atBlockStart())
            c.movePosition(QTextCursor::StartOfBlock);
        else
            c.movePosition(richtung);
        c.movePosition(QTextCursor::StartOfBlock);
        Browser->setTextCursor(c);
        Browser->ensureCursorVisible();
    }

    // A new page: the marks of the last search go, the search text stays for F3.
    void PageChanged(bool canGoBack, bool canGoForward, bool hasFile) {
        BackButton->setEnabled(canGoBack);
        ForwardButton->setEnabled(canGoForward);
        ContentsButton->setEnabled(hasFile);
        Browser->setExtraSelections({});
        FindStatus->clear();
        SetFindFailed(false);
    }

    QTextBrowser* Browser = nullptr;
    QPushButton* BackButton = nullptr;
    QPushButton* ForwardButton = nullptr;
    QPushButton* ContentsButton = nullptr;
    QPushButton* PrintButton = nullptr;
    QPushButton* SmallerButton = nullptr;
    QPushButton* LargerButton = nullptr;
    QLineEdit* FindEdit = nullptr;
    QPushButton* FindNextButton = nullptr;
    QCheckBox* AllTopics = nullptr;
    QLabel* FindStatus = nullptr;
    QPushButton* CloseButton = nullptr;
    bool Placed = false;

  protected:
    // ESC closes the viewer, as it closes a dialog; the browser and the find field pass it on to us.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            close();
            return;
        }
        QWidget::keyPressEvent(event);
    }

  private:
    enum class FindFrom { MatchStart, AfterMatch, Backward };

    QPushButton* Button(const QString& text, const QString& tip) {
        auto* b = new QPushButton(text, this);
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::TabFocus);
        if (!tip.isEmpty()) b->setToolTip(tip);
        return b;
    }

    template <typename F> void Keys(std::initializer_list<QKeySequence> keys, F action) {
        for (const QKeySequence& k : keys) {
            // A standard key may be one already given by hand (Alt+Left is "Back" on this desktop); a
            // second shortcut for it would make both ambiguous.
            if (k.isEmpty() || Bound.contains(k)) continue;
            Bound << k;
            auto* s = new QShortcut(k, this);
            QObject::connect(s, &QShortcut::activated, this, action);
        }
    }

    void Zoom(int steps) {
        const int target = std::clamp(ZoomSteps + steps, -ZoomStepsOut, ZoomStepsIn);
        if (target == ZoomSteps) return;
        ZoomSteps = target;
        QFont f = NormalFont;
        f.setPointSizeF(NormalFont.pointSizeF() + ZoomSteps);
        Browser->setFont(f);
        SmallerButton->setEnabled(ZoomSteps > -ZoomStepsOut);
        LargerButton->setEnabled(ZoomSteps < ZoomStepsIn);
    }

    void SetFindFailed(bool failed) {
        FindEdit->setStyleSheet(failed ? QStringLiteral("QLineEdit { background: #ffd8d8; }") : QString());
    }

    // Finds the text of the find field in the page, case-insensitively, from the start of the current
    // match (typing), after it (F3, Enter) or backwards before it (Shift+F3), wrapping round at the end.
    // The match found becomes the selection, scrolled into view; every match is marked.
    void Find(FindFrom from) {
        const QString word = FindEdit->text();
        QTextDocument* doc = Browser->document();
        if (word.isEmpty()) {
            Browser->setExtraSelections({});
            QTextCursor c = Browser->textCursor();
            c.clearSelection();
            Browser->setTextCursor(c);
            FindStatus->clear();
            SetFindFailed(false);
            return;
        }
        const QTextCursor now = Browser->textCursor();
        const QTextDocument::FindFlags flags =
            from == FindFrom::Backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
        const int start = from == FindFrom::MatchStart   ? now.selectionStart()
                          : from == FindFrom::AfterMatch ? now.selectionEnd()
                                                         : now.selectionStart();
        QTextCursor found = doc->find(word, start, flags);
        if (found.isNull()) {
            QTextCursor wrap(doc);
            if (from == FindFrom::Backward) wrap.movePosition(QTextCursor::End);
            found = doc->find(word, wrap, flags);
        }

        QList<QTextEdit::ExtraSelection> marks;
        int count = 0;
        for (QTextCursor c = doc->find(word, 0); !c.isNull(); c = doc->find(word, c)) {
            ++count;
            if (count > MaxMarkedMatches) continue;
            QTextEdit::ExtraSelection mark;
            mark.cursor = c;
            const bool current = !found.isNull() && c.selectionStart() == found.selectionStart();
            mark.format.setBackground(current ? CurrentMatchColour : MatchColour);
            marks << mark;
        }
        Browser->setExtraSelections(marks);

        if (found.isNull()) {
            // The match of a shorter text typed before is no match of this one.
            QTextCursor none = now;
            none.clearSelection();
            Browser->setTextCursor(none);
            FindStatus->setText(QStringLiteral("nicht gefunden"));
            SetFindFailed(true);
            return;
        }
        SetFindFailed(false);
        FindStatus->setText(count == 1 ? QStringLiteral("1 Stelle")
                                       : QStringLiteral("%1 Stellen").arg(count));
        Browser->setTextCursor(found);
        Browser->ensureCursorVisible();
    }

    // Prints the page shown, in its normal text size whatever size the screen shows.
    void Print() {
        if (!Printer.ExecuteFor(this)) return;
        std::unique_ptr<QTextDocument> copy(Browser->document()->clone());
        copy->setDefaultFont(NormalFont);
        QPrinter* p = Printer.Printer();
        copy->print(p);
        if (p->printerState() == QPrinter::Error)
            ShowError(QStringLiteral("Das Thema konnte nicht gedruckt werden. Bitte prüfen Sie, ob ein "
                                     "Drucker eingerichtet ist."));
    }

    QFont NormalFont;
    int ZoomSteps = 0;
    QList<QKeySequence> Bound;
    PrintDialog Printer;
};

HelpViewer::HelpViewer() = default;
HelpViewer::~HelpViewer() = default;

HelpViewer& HelpViewer::Instance() {
    static HelpViewer viewer;
    return viewer;
}

void HelpViewer::SetHelpFile(const QString& path) {
    QString absolute = path;
    if (!absolute.isEmpty() && QDir::isRelativePath(absolute) && QCoreApplication::instance())
        absolute = QDir(QCoreApplication::applicationDirPath()).filePath(absolute);
    if (!absolute.isEmpty()) absolute = QDir::cleanPath(absolute);
    if (absolute == path_) return;
    path_ = absolute;
    file_.reset();
    loadedPath_.clear();
    // The pages of another file mean nothing in this one.
    history_.clear();
    historyPos_ = -1;
}

QString HelpViewer::HelpFileName() const { return path_; }

void HelpViewer::DestroyWindow() {
    HelpViewer& v = Instance();
    delete v.window_.data();
    v.window_ = nullptr;
    v.current_ = -1;
}

void HelpViewer::EnsureWindow() {
    if (window_) return;
    window_ = new HelpWindow;
    // Widgets must go before the application does; a static object's destructor would come too late.
    static bool registered = false;
    if (!registered) {
        registered = true;
        qAddPostRoutine(&HelpViewer::DestroyWindow);
    }
}

void HelpViewer::ShowPage(const QString& caption, const QString& bodyHtml) {
    auto* w = static_cast<HelpWindow*>(window_.data());
    w->setWindowTitle(caption);
    w->Browser->setHtml(QStringLiteral("<html><body>") + bodyHtml + QStringLiteral("</body></html>"));
    w->PageChanged(historyPos_ > 0, historyPos_ + 1 < static_cast<int>(history_.size()), file_.has_value());
    if (!w->Placed) {
        w->Placed = true;
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame(QPoint(0, 0), w->size());
            frame.moveCenter(screen->availableGeometry().center());
            w->move(frame.topLeft());
        }
    }
    if (w->isMinimized()) w->showNormal();
    // A new page is read, scrolled and its links followed by keys; a search in progress keeps its field.
    if (!w->FindEdit->hasFocus()) w->Browser->setFocus(Qt::OtherFocusReason);
    w->show();
    // Without a window system (the tests' offscreen platform) there is no front to bring it to.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        w->raise();
        w->activateWindow();
    }
}

QString HelpViewer::EnsureFile() {
    if (path_.isEmpty()) return QStringLiteral("Für dieses Programm ist keine Hilfedatei eingestellt.");
    if (file_ && loadedPath_ == path_) return QString();
    QString error;
    file_ = HelpFile::Load(path_, &error);
    if (!file_) return error;
    loadedPath_ = path_;
    return QString();
}

QString HelpViewer::ContentsHtml() const {
    QString html;
    for (const int context : file_->Contexts()) html += LinkHtml(context, file_->Topic(context)->Title);
    return html;
}

void HelpViewer::ShowSearch(const QString& text) {
    searchText_ = text;
    Open(SearchPage, true);
}

bool HelpViewer::OpenFirstHit() {
    if (!file_) return false;
    const std::vector<HelpSearchHit> hits = FindInTopics(*file_, searchText_);
    if (hits.empty()) return false;
    Open(hits.front().Context, true);
    return true;
}

void HelpViewer::ShowTopic(int context) { Open(context, true); }

void HelpViewer::ShowContents() { Open(ContentsPage, true); }

void HelpViewer::Open(int page, bool remember) {
    if (!QCoreApplication::instance()) return;
    EnsureWindow();
    const QString fileProblem = EnsureFile();
    if (!fileProblem.isEmpty()) {
        // Nothing of the file to go back to: the history waits until the file can be read.
        current_ = -1;
        message_ = fileProblem;
        ShowPage(QStringLiteral("Hilfe"),
                 QStringLiteral("<h1>Hilfe</h1>\n<p class=\"fehler\">") +
                     fileProblem.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br/>")) +
                     QStringLiteral("</p>\n"));
        return;
    }
    if (remember && !(historyPos_ >= 0 && history_[static_cast<std::size_t>(historyPos_)] == page)) {
        history_.resize(static_cast<std::size_t>(historyPos_ + 1));
        history_.push_back(page);
        historyPos_ = static_cast<int>(history_.size()) - 1;
    }
    Render(page);
}

void HelpViewer::Back() {
    if (historyPos_ <= 0 || !window_) return;
    --historyPos_;
    Open(history_[static_cast<std::size_t>(historyPos_)], false);
}

void HelpViewer::Forward() {
    if (historyPos_ + 1 >= static_cast<int>(history_.size()) || !window_) return;
    ++historyPos_;
    Open(history_[static_cast<std::size_t>(historyPos_)], false);
}

void HelpViewer::Render(int page) {
    if (page == ContentsPage) {
        current_ = ContentsPage;
        message_.clear();
        ShowPage(QStringLiteral("Hilfe – Inhalt"), QStringLiteral("<h1>Inhalt</h1>\n") + ContentsHtml());
        return;
    }
    if (page == SearchPage) {
        current_ = SearchPage;
        message_.clear();
        ShowPage(QStringLiteral("Hilfe – Suche"),
                 HelpSearchHtml(FindInTopics(*file_, searchText_), searchText_));
        return;
    }
    if (const HelpTopic* topic = file_->Topic(page)) {
        current_ = page;
        message_.clear();
        ShowPage(QStringLiteral("Hilfe – ") + topic->Title, QStringLiteral("<h1>") +
                                                                topic->Title.toHtmlEscaped() +
                                                                QStringLiteral("</h1>\n") + topic->Html);
        return;
    }
    current_ = -1;
    message_ = QStringLiteral("Zu diesem Thema (Nummer %1) gibt es keine Hilfe.").arg(page);
    ShowPage(QStringLiteral("Hilfe"), QStringLiteral("<h1>Hilfe</h1>\n<p class=\"fehler\">") +
                                          message_.toHtmlEscaped() +
                                          QStringLiteral("</p>\n<h2>Inhalt</h2>\n") + ContentsHtml());
}

void HelpViewer::Quit() {
    if (window_ && window_->isVisible()) window_->close();
    current_ = -1;
    message_.clear();
}

bool HelpViewer::IsShown() const { return window_ && window_->isVisible(); }

int HelpViewer::CurrentTopic() const { return IsShown() && current_ >= 0 ? current_ : -1; }

bool HelpViewer::ShowsContents() const { return IsShown() && current_ == ContentsPage; }

bool HelpViewer::ShowsSearchResults() const { return IsShown() && current_ == SearchPage; }

QString HelpViewer::LastMessage() const { return IsShown() ? message_ : QString(); }

QWidget* HelpViewer::Window() const { return window_.data(); }

QString HelpViewer::Caption() const { return window_ ? window_->windowTitle() : QString(); }

QString HelpViewer::ShownText() const {
    if (!window_) return QString();
    return static_cast<HelpWindow*>(window_.data())->Browser->toPlainText();
}

} // namespace ui
