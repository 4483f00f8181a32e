#include "platform/system/Application.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <chrono>
#include <random>

#include "platform/Testing.h"
#include "platform/drawing/Surface.h"
#include "platform/forms/Dialogs.h"
#include "platform/help/HelpViewer.h"
#include "platform/system/CapsLock.h"
#include "platform/system/Random.h"
#ifdef _WIN32
#include "platform/system/PlatformWin.h"
#endif

namespace ui::Application {

namespace {

QString appTitle;
QString helpFile;
bool escPressed = false;
int beepCount = 0;
QSize screenOverride;
std::mt19937 generator{5489u};
// With a seed the numbers come from our own generator, the same on every machine.
std::optional<std::uint32_t> runSeed;
bool ownGenerator = false;
RandomGenerator own;
std::vector<int> randomSequence;
std::size_t randomIndex = 0;
std::uint32_t fixedSeed = 0;
QElapsedTimer sinceFlush;
// Since window messages were last run; invalid: never yet.
QElapsedTimer sinceMessages;
constexpr int kNachrichtenAbstand = 5;
// Pauses from this length on serve window messages while they last (Sleep).
constexpr int kKurzePause = 5;

// Records ESC presses for the run loops' query, whichever widget has the focus. The forms' own key
// filter reports to the same place first, since a filter installed later runs earlier and may take
// the key.
class EscFilter : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched->isWidgetType()) detail::NoteKeyPress(event);
        return false;
    }
};

void InstallFilters() {
    static EscFilter* filter = nullptr;
    if (!filter && qApp) {
        filter = new EscFilter;
        qApp->installEventFilter(filter);
    }
}

} // namespace

void Init(const QString& title, const QString& helpFileName) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Qt's own dialogs (file, print) speak German too.
    auto* qtTranslator = new QTranslator(qApp);
    if (qtTranslator->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTranslator);
    InstallFilters();
    SetHelpFile(helpFileName);
    SetTitle(title);
    sinceFlush.start();
}

void InitForTests() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    InstallFilters();
    Surface::SetJournalEnabled(true);
    // Message boxes are recorded, not shown: a test reads them from RecordedMessages().
    SetMessageHook([](const QString&, const QString&) {});
    sinceFlush.start();
}

void SetTitle(const QString& title) {
    appTitle = title;
    // On X11 the task bar shows a window's icon name; every top-level window of ours carries the title.
    if (!qApp) return;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isWindow()) w->setWindowIconText(title);
    // The new name goes to the X server now, not with the next input: a paused run has none.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) QGuiApplication::sync();
}

QString Title() { return appTitle; }

void SetHelpFile(const QString& fileName) {
    helpFile = fileName;
    if (fileName.isEmpty()) return;
    const QString path = QDir::isAbsolutePath(fileName)
                             ? fileName
                             : QDir(QCoreApplication::applicationDirPath()).filePath(fileName);
    HelpViewer::Instance().SetHelpFile(path);
}

QString HelpFile() { return helpFile; }

void ShowHelp(int context) { HelpViewer::Instance().ShowTopic(context); }

void QuitHelp() { HelpViewer::Instance().Quit(); }

void Flush() {
    Surface::FlushAll();
    sinceFlush.restart();
}

void ProcessMessages() {
    // Faster than the screen refreshes there is nothing to show; a run at speed 0 flushes at frame rate.
    if (!sinceFlush.isValid() || sinceFlush.elapsed() >= 15) Flush();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    sinceMessages.start();
}

void ProcessMessagesWhenDue() {
    if (!sinceMessages.isValid() || sinceMessages.elapsed() >= kNachrichtenAbstand) ProcessMessages();
}

void WaitMessages() {
    Flush();
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    sinceMessages.start();
}

void Sleep(int milliseconds) {
    if (milliseconds > 0) {
        Flush();
        // A pause of a few milliseconds blocks: the run loop's message processing after the trial (a
        // board's row, at most 16 such frames) comes soon enough, and a fast run stays as cheap as it
        // was.
        if (!qApp || milliseconds < kKurzePause) {
            QThread::msleep(static_cast<unsigned long>(milliseconds));
            return;
        }
        // A longer pause waits for messages instead of blocking the thread, so that what arrives
        // meanwhile is served at once: a screen reader's query, the pause item, the marquee, a
        // repaint. It lets through what the run loop's message processing after the trial would have
        // run anyway (ProcessMessages), only earlier; the pause lasts as long as asked all the same.
        const QDeadlineTimer ende(milliseconds, Qt::PreciseTimer);
        QTimer wecker;
        wecker.setSingleShot(true);
        wecker.setTimerType(Qt::PreciseTimer);
        for (qint64 rest = ende.remainingTime(); rest > 0; rest = ende.remainingTime()) {
#ifdef _WIN32
            // Windows waits for the next message itself, never past the end of the pause.
            ui::detail::WaitForMessage(static_cast<int>(rest));
            QCoreApplication::processEvents(QEventLoop::AllEvents);
#else
            // Nothing else to do: the alarm ends the wait when the time is up.
            if (!wecker.isActive()) wecker.start(static_cast<int>(rest));
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
#endif
        }
        sinceMessages.start();
    } else if (!sinceFlush.isValid() || sinceFlush.elapsed() >= 15) {
        Flush();
    }
}

bool EscapePressed() {
    const bool was = escPressed;
    escPressed = false;
    return was;
}

void detail::NoteKeyPress(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return;
    const auto* k = static_cast<const QKeyEvent*>(event);
    if (k->key() == Qt::Key_Escape && !k->isAutoRepeat()) escPressed = true;
}

void Beep() {
    ++beepCount;
    QApplication::beep();
}

int BeepCount() { return beepCount; }

bool CapsLockOn() { return detail::CapsLockState(); }

void CapsLockOff() { detail::SwitchCapsLockOff(); }

QSize ScreenSize() {
    if (screenOverride.isValid() && !screenOverride.isEmpty()) return screenOverride;
    if (QScreen* s = QGuiApplication::primaryScreen()) return s->size();
    return QSize(1024, 768);
}

void SetScreenSizeOverride(QSize size) { screenOverride = size; }

WaitCursor::WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

void Randomize() {
    ownGenerator = runSeed.has_value();
    if (ownGenerator) {
        own.Seed(*runSeed);
        return;
    }
    if (fixedSeed != 0) {
        generator.seed(fixedSeed);
        return;
    }
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count() ^
                     std::chrono::system_clock::now().time_since_epoch().count();
    std::seed_seq seq{static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32)};
    generator.seed(seq);
}

int Random(int n) {
    if (n < 1) return 0;
    if (!randomSequence.empty()) {
        const int v = randomSequence[randomIndex % randomSequence.size()];
        ++randomIndex;
        return ((v % n) + n) % n;
    }
    if (ownGenerator) return own.Below(n);
    std::uniform_int_distribution<int> dist(0, n - 1);
    return dist(generator);
}

void SetSeed(std::optional<std::uint32_t> s) {
    runSeed = s;
    // Back to chance at once: the next run must not go on with the numbers of the last seed.
    if (!s && ownGenerator) Randomize();
}

std::optional<std::uint32_t> Seed() { return runSeed; }

void SetRandomSequence(std::vector<int> values) {
    randomSequence = std::move(values);
    randomIndex = 0;
}

void FixRandomSeed(std::uint32_t seed) { fixedSeed = seed; }

void ClearRandomOverrides() {
    randomSequence.clear();
    randomIndex = 0;
    fixedSeed = 0;
    runSeed.reset();
    ownGenerator = false;
}

} // namespace ui::Application
