#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "platform/forms/Form.h"
#include "platform/system/Application.h"

using namespace ui;

namespace {

// An object that notes when a posted event reached it.
class Empfaenger : public QObject {
  public:
    explicit Empfaenger(const QElapsedTimer& uhr) : uhr_(uhr) {}
    qint64 erhaltenBei = -1;

  protected:
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        erhaltenBei = uhr_.elapsed();
        return true;
    }

  private:
    const QElapsedTimer& uhr_;
};

TEST(Schlaf, ThePauseServesTimersAndPostedEventsAtOnceAndLastsAsLongAsAsked) {
    // What is served during the pause arrives before the pause could have ended; what waited for its
    // end would arrive after it. The pause is long, so that a slow machine keeps the two apart.
    constexpr int kPause = 600;
    QElapsedTimer uhr;
    uhr.start();
    Empfaenger empfaenger(uhr);
    qint64 timerBei = -1;
    QTimer::singleShot(20, &empfaenger, [&] { timerBei = uhr.elapsed(); });
    QCoreApplication::postEvent(&empfaenger, new QEvent(QEvent::User));
    Application::Sleep(kPause);
    const qint64 dauer = uhr.elapsed();
    EXPECT_GE(empfaenger.erhaltenBei, 0) << "the posted event waited for the pause to end";
    EXPECT_LT(empfaenger.erhaltenBei, kPause) << "the posted event was served only after the pause";
    // A coarse timer may fire up to 5 % early (Qt's promise; Windows uses it).
    EXPECT_GE(timerBei, 19);
    EXPECT_LT(timerBei, kPause) << "the timer ran only after the pause";
    EXPECT_GE(dauer, kPause) << "the pause is as long as asked";

    // Sleep(0), the pace of a run at full speed, serves nothing and does not wait: a thousand of them
    // take less than a thousand pauses of a millisecond.
    Empfaenger spaeter(uhr);
    QCoreApplication::postEvent(&spaeter, new QEvent(QEvent::User));
    const qint64 vorher = uhr.elapsed();
    for (int i = 0; i < 1000; ++i) Application::Sleep(0);
    EXPECT_EQ(spaeter.erhaltenBei, -1);
    EXPECT_LT(uhr.elapsed() - vorher, 1000);
    QCoreApplication::sendPostedEvents(&spaeter);
    EXPECT_GE(spaeter.erhaltenBei, 0);
}

// A run far faster than the screen asks for its messages after every step; they are served once their
// interval has passed, not at every call.
TEST(Schlaf, MessagesWhenDueWaitForTheirInterval) {
    QElapsedTimer uhr;
    uhr.start();
    Empfaenger empfaenger(uhr);
    Application::ProcessMessages();
    QElapsedTimer seitDemLetzten;
    seitDemLetzten.start();
    QCoreApplication::postEvent(&empfaenger, new QEvent(QEvent::User));
    for (int i = 0; i < 1000; ++i) Application::ProcessMessagesWhenDue();
    // A loaded machine may have let the interval pass meanwhile; then serving it was right.
    if (seitDemLetzten.elapsed() < 4) {
        EXPECT_EQ(empfaenger.erhaltenBei, -1) << "served before it was due";
    }
    QThread::msleep(6);
    Application::ProcessMessagesWhenDue();
    EXPECT_GE(empfaenger.erhaltenBei, 0) << "not served once due";
}

// A window during a run: its menu shows the pause item alone, the others are hidden.
struct Laufmenue {
    Laufmenue()
        : f(300, 100, QStringLiteral("Lauf")), formular(f, QStringLiteral("&Formular")),
          schliessen(formular, QStringLiteral("&Schließen")), startwerte(f, QStringLiteral("&Startwerte")),
          stoppen(f, QStringLiteral("Berechnung anhalten")) {
        formular.OnClick = [this] { ++andere; };
        schliessen.OnClick = [this] { ++andere; };
        startwerte.OnClick = [this] { ++andere; };
        stoppen.OnClick = [this] {
            ++pausen;
            pauseBei = uhr.isValid() ? uhr.elapsed() : -1;
        };
        formular.SetVisible(false);
        startwerte.SetVisible(false);
        f.Show();
        QApplication::processEvents();
    }
    ~Laufmenue() { f.Hide(); }
    QPoint Mitte(MenuItem& m) { return f.MenuBar()->actionGeometry(m.Action()).center(); }

    Form f;
    MenuItem formular;
    MenuItem schliessen;
    MenuItem startwerte;
    MenuItem stoppen;
    QElapsedTimer uhr;
    int pausen = 0;
    int andere = 0;
    qint64 pauseBei = -1;
};

TEST(Schlaf, DuringThePauseOnlyThePauseItemRunsAndEscIsRecorded) {
    Laufmenue m;
    Application::EscapePressed();
    m.uhr.start();
    QWidget* fenster = m.f.Window();
    QTimer::singleShot(10, fenster, [&] {
        // The letters of the hidden items, then ESC.
        QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : fenster;
        QTest::keyClick(ziel, Qt::Key_F, Qt::AltModifier);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : fenster, Qt::Key_S,
                        Qt::AltModifier);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : fenster, Qt::Key_Escape);
    });
    QTimer::singleShot(30, fenster,
                       [&] { QTest::mouseClick(m.f.MenuBar(), Qt::LeftButton, {}, m.Mitte(m.stoppen)); });
    // Long enough that a slow machine still clicks while it lasts.
    constexpr int kPause = 600;
    Application::Sleep(kPause);
    const qint64 dauer = m.uhr.elapsed();
    EXPECT_EQ(m.pausen, 1);
    EXPECT_GE(m.pauseBei, 30);
    EXPECT_LT(m.pauseBei, kPause) << "the pause item ran only after the pause";
    EXPECT_GE(dauer, kPause);
    EXPECT_EQ(m.andere, 0) << "a hidden item ran during the run";
    EXPECT_TRUE(Application::EscapePressed()) << "ESC during the pause was not recorded";
    QApplication::processEvents();
    EXPECT_EQ(m.pausen, 1);
    EXPECT_EQ(m.andere, 0);
}

// What the accessibility bridge does while a screen reader listens to the keyboard: it takes every key
// press the window system delivers, asks the listener, and hands the program a copy when the answer
// comes (posted, so the copy is no window-system event). Here the answers come when the test says.
class Bruecke : public QObject {
  public:
    Bruecke() { qApp->installEventFilter(this); }
    ~Bruecke() override {
        qApp->removeEventFilter(this);
        for (auto& [ziel, e] : gehalten_) delete e;
    }
    // The listener answers: the copies go to where the originals went.
    void Antworten() {
        auto gehalten = std::exchange(gehalten_, {});
        for (auto& [ziel, e] : gehalten) {
            if (ziel)
                QCoreApplication::postEvent(ziel, e);
            else
                delete e;
        }
        QApplication::processEvents();
        QApplication::processEvents();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!event->spontaneous() ||
            (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
            return false;
        auto* k = static_cast<QKeyEvent*>(event);
        gehalten_.emplace_back(watched,
                               new QKeyEvent(k->type(), k->key(), k->modifiers(), k->nativeScanCode(),
                                             k->nativeVirtualKey(), k->nativeModifiers(), k->text(),
                                             k->isAutoRepeat(), k->count()));
        return true;
    }

  private:
    std::vector<std::pair<QPointer<QObject>, QKeyEvent*>> gehalten_;
};

TEST(Menue, AltThenReturnRunsThePauseItemAlsoWhenAScreenReaderHoldsTheKeysBack) {
    Laufmenue m;
    QWindow* w = m.f.Window()->windowHandle();
    ASSERT_NE(w, nullptr);
    // How the listener answers: not at all (nobody listens), at once (each copy before the next
    // key), or late, as while a run sleeps (Alt is let go before the copy of its press arrives).
    enum class Antwort { Keine, Sofort, Spaet };
    Bruecke* bruecke = nullptr;
    Antwort antwort = Antwort::Keine;
    // A key as the window system delivers it (a modifier key's own press carries its modifier).
    auto taste = [&](Qt::Key k, const QString& text) {
        qt_handleKeyEvent(w, QEvent::KeyPress, k, Qt::NoModifier, text);
        if (antwort == Antwort::Sofort) bruecke->Antworten();
        qt_handleKeyEvent(w, QEvent::KeyRelease, k, Qt::NoModifier, text);
        QApplication::processEvents();
        if (antwort != Antwort::Keine) bruecke->Antworten();
        QApplication::processEvents();
    };
    auto altReturn = [&] {
        taste(Qt::Key_Alt, QString());
        EXPECT_EQ(m.f.MenuBar()->activeAction(), m.stoppen.Action()) << "Alt selects the only item shown";
        taste(Qt::Key_Return, QStringLiteral("\r"));
    };
    for (const Antwort a : {Antwort::Keine, Antwort::Sofort, Antwort::Spaet}) {
        SCOPED_TRACE(a == Antwort::Keine    ? "nobody listens"
                     : a == Antwort::Sofort ? "answers at once"
                                            : "late answers");
        const int vorher = m.pausen;
        Bruecke b;
        if (a == Antwort::Keine) qApp->removeEventFilter(&b);
        bruecke = &b;
        antwort = a;
        altReturn();
        EXPECT_EQ(m.pausen, vorher + 1) << "Return did not run the selected pause item";
        // Paused: Alt and Return again continue.
        altReturn();
        EXPECT_EQ(m.pausen, vorher + 2);
        bruecke = nullptr;
        antwort = Antwort::Keine;
    }
    EXPECT_EQ(m.andere, 0);
}

} // namespace
