/*
 * Shows help topics in a single top-level window that is built on the first request and reused
 * after that. ShowTopic drives the work: it ensures the window exists, loads the help file if none
 * is held for the current path, and gives ShowPage either the topic's HTML or an error page. A
 * clicked topic link calls ShowTopic again, so cross references take the same path as calls from
 * the program. The topic number and the message exclude each other: showing a topic clears the
 * message, and an error sets the number to -1.
 */
#include "platform/HelpViewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

namespace ui {

namespace {

constexpr int ViewerWidth = 560;
constexpr int ViewerHeight = 520;

const char* const PageStyle = R"(
h1 { color: #800000; font-size: x-large; }
h2 { color: #000080; font-size: large; margin-top: 14px; }
p { margin-top: 4px; margin-bottom: 6px; }
li { margin-bottom: 3px; }
table.formel { margin-left: 18px; margin-top: 4px; margin-bottom: 8px; }
p.link { margin-top: 2px; margin-bottom: 2px; }
p.fehler { color: #800000; font-weight: bold; }
)";

} // namespace

// The viewer's window: the topic in a browser and a "Schließen" button under it.
class HelpViewer::HelpWindow : public QWidget {
  public:
    HelpWindow() : QWidget(nullptr, Qt::Window) {
        setObjectName(QStringLiteral("HelpViewerWindow"));
        setWindowTitle(QStringLiteral("Hilfe"));
        setWindowModality(Qt::NonModal);
        resize(ViewerWidth, ViewerHeight);

        Browser = new QTextBrowser(this);
        // With link opening off, a click only emits anchorClicked; otherwise the browser would try
        // to load the topic link itself as a document.
        Browser->setOpenLinks(false);
        Browser->setOpenExternalLinks(false);
        // A default style sheet affects only HTML set afterwards, so it has to be in place before
        // ShowPage fills the browser.
        Browser->document()->setDefaultStyleSheet(QString::fromLatin1(PageStyle));
        Browser->document()->setDocumentMargin(10);

        CloseButton = new QPushButton(QStringLiteral("Schließen"), this);
        CloseButton->setAutoDefault(false);
        // Closing only hides the window, as delete-on-close is not set; the next ShowTopic shows
        // the same one again.
        QObject::connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);

        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(CloseButton);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(8, 8, 8, 8);
        layout->addWidget(Browser, 1);
        layout->addLayout(buttons);

        // Cross references between topics; nothing outside the help file is opened from here.
        QObject::connect(Browser, &QTextBrowser::anchorClicked, this, [](const QUrl& url) {
            if (url.scheme() != QLatin1String("topic")) return;
            bool ok = false;
            // For "topic:12" the path is "12", so topic 12 is shown; a path that is not a number
            // is ignored.
            const int context = url.path().toInt(&ok);
            if (ok) HelpViewer::Instance().ShowTopic(context);
        });
    }

    QTextBrowser* Browser = nullptr;
    QPushButton* CloseButton = nullptr;
    // Set by the first ShowPage, so that later pages leave the window where the user moved it.
    bool Placed = false;

  protected:
    // ESC closes the viewer, as it closes a dialog; the browser passes the key on to us.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            close();
            return;
        }
        QWidget::keyPressEvent(event);
    }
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
    // Cleaned so that "a/../b" and "b" in the same folder compare equal below and do not discard
    // the loaded file.
    if (!absolute.isEmpty()) absolute = QDir::cleanPath(absolute);
    if (absolute == path_) return;
    path_ = absolute;
    file_.reset();
    loadedPath_.clear();
}

QString HelpViewer::HelpFileName() const { return path_; }

// Static because qAddPostRoutine takes a plain function pointer; Qt calls it while the application
// object is being destroyed.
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
    // Needs EnsureWindow to have run; the cast holds because that is the only place a window is
    // assigned.
    auto* w = static_cast<HelpWindow*>(window_.data());
    w->setWindowTitle(caption);
    w->Browser->setHtml(QStringLiteral("<html><body>") + bodyHtml + QStringLiteral("</body></html>"));
    if (!w->Placed) {
        w->Placed = true;
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            // Centres the window in the area free of taskbars: 560 x 520 in 1920 x 1040 starting
            // at 0,0 lands at 680,260.
            QRect frame(QPoint(0, 0), w->size());
            frame.moveCenter(screen->availableGeometry().center());
            w->move(frame.topLeft());
        }
    }
    // show() alone would leave a minimized window minimized.
    if (w->isMinimized()) w->showNormal();
    w->show();
    // Without a window system (the tests' offscreen platform) there is no front to bring it to.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        w->raise();
        w->activateWindow();
    }
}

void HelpViewer::ShowTopic(int context) {
    // A widget cannot be created without an application object.
    if (!QCoreApplication::instance()) return;
    EnsureWindow();

    QString message;
    const HelpTopic* topic = nullptr;
    if (path_.isEmpty()) {
        message = QStringLiteral("Für dieses Programm ist keine Hilfedatei eingestellt.");
    } else {
        // A failed load leaves file_ empty, which forces another attempt on the next call.
        if (!file_ || loadedPath_ != path_) {
            QString error;
            file_ = HelpFile::Load(path_, &error);
            if (file_)
                loadedPath_ = path_;
            else
                message = error;
        }
        if (file_) {
            topic = file_->Topic(context);
            if (!topic)
                message = QStringLiteral("Zu diesem Thema (Nummer %1) gibt es keine Hilfe.").arg(context);
        }
    }

    if (topic) {
        current_ = context;
        message_.clear();
        // The title is plain text and is escaped for the heading, while the topic's body goes in
        // unchanged as HTML.
        ShowPage(QStringLiteral("Hilfe – ") + topic->Title, QStringLiteral("<h1>") +
                                                                topic->Title.toHtmlEscaped() +
                                                                QStringLiteral("</h1>\n") + topic->Html);
        return;
    }

    current_ = -1;
    message_ = message;
    // Escaping comes before the line breaks are inserted; the other way round the tags would
    // appear as text.
    QString body = QStringLiteral("<h1>Hilfe</h1>\n<p class=\"fehler\">") +
                   message.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br/>")) +
                   QStringLiteral("</p>\n");
    // Offers the first listed topic as a way on when the file loaded but the number is unknown;
    // the count check keeps first() off an empty list.
    if (file_ && file_->Count() > 0) {
        const HelpTopic* first = file_->Topic(file_->Contexts().first());
        body += QStringLiteral("<p class=\"link\">\u2192 <a href=\"topic:%1\">").arg(first->Context) +
                first->Title.toHtmlEscaped() + QStringLiteral("</a></p>\n");
    }
    ShowPage(QStringLiteral("Hilfe"), body);
}

void HelpViewer::Quit() {
    if (window_ && window_->isVisible()) window_->close();
    current_ = -1;
    message_.clear();
}

bool HelpViewer::IsShown() const { return window_ && window_->isVisible(); }

// The close button and ESC bypass Quit and leave current_ set, so visibility has to be checked
// here.
int HelpViewer::CurrentTopic() const { return IsShown() ? current_ : -1; }

QString HelpViewer::LastMessage() const { return IsShown() ? message_ : QString(); }

QWidget* HelpViewer::Window() const { return window_.data(); }

QString HelpViewer::Caption() const { return window_ ? window_->windowTitle() : QString(); }

// Unlike CurrentTopic, this ignores visibility: after closing, the last page's text is still
// returned.
QString HelpViewer::ShownText() const {
    if (!window_) return QString();
    return static_cast<HelpWindow*>(window_.data())->Browser->toPlainText();
}

} // namespace ui
