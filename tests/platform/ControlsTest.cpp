#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QRegion>
#include <QStringList>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/system/Application.h"

using namespace ui;

namespace {

// Records the text a label shows each time it is painted whole.
class Gemalt : public QObject {
  public:
    explicit Gemalt(QLabel* l) : label_(l) { l->installEventFilter(this); }
    QStringList Texte;

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint &&
            (QRegion(label_->rect()) - static_cast<QPaintEvent*>(e)->region()).isEmpty())
            Texte << label_->text();
        return false;
    }

  private:
    QLabel* label_;
};

// Processes messages for a while (longer than a frame of the run loop), as a window does between runs.
void Warten(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        QTest::qWait(1);
    }
}

// A form on the screen with a panel and a label, painted and settled.
class Beschriftungen : public ::testing::Test {
  protected:
    Beschriftungen()
        : f(300, 100, QStringLiteral("Beschriftungen")), p(f, 10, 10, 71, 25, "0"), l(f, 10, 50, 100, 20) {
        f.Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f.Client()->window()));
        Warten(50);
    }
    QLabel* Widget(Control& c) { return static_cast<QLabel*>(c.Widget()); }

    Form f;
    Panel p;
    Label l;
};

// A run at speed 0: the caption set every trial, messages processed after each, the surfaces flushed
// at most once a frame. The caption is the last one set at every moment; the panel is painted far less
// often than it is set, and after the run it shows the last one.
TEST_F(Beschriftungen, ARunAtSpeedZeroPaintsFarLessOftenAndEndsWithTheLastText) {
    for (Control* c : std::initializer_list<Control*>{&p, &l}) {
        Gemalt gemalt(Widget(*c));
        constexpr int n = 3000;
        QElapsedTimer dauer;
        dauer.start();
        for (int i = 1; i <= n; ++i) {
            const QString text = QString::number(i);
            if (c == &p)
                p.SetCaption(text);
            else
                l.SetCaption(text);
            EXPECT_EQ(c == &p ? p.Caption() : l.Caption(), text);
            ASSERT_EQ(Widget(*c)->text(), text);
            Application::Sleep(0);
            Application::ProcessMessages();
        }
        const qint64 ms = dauer.elapsed();
        Warten(50);
        ASSERT_FALSE(gemalt.Texte.isEmpty());
        EXPECT_EQ(gemalt.Texte.last(), QString::number(n));
        // At most about two paints per frame of 15 ms (one asked for after a flush, one at the frame's end).
        EXPECT_LE(gemalt.Texte.size(), 10 + 3 * (ms / 15)) << ms << " ms";
        EXPECT_LT(gemalt.Texte.size(), n / 10);
    }
}

// At a speed above 0 every trial sleeps, which flushes: then each caption set is painted, as a slow run
// shows every trial.
TEST_F(Beschriftungen, ASlowRunPaintsEveryCaption) {
    Gemalt gemalt(Widget(p));
    QStringList gesetzt;
    for (int i = 1; i <= 20; ++i) {
        gesetzt << QString::number(i);
        p.SetCaption(gesetzt.last());
        Application::ProcessMessages();
        Application::Sleep(1);
    }
    Warten(50);
    gemalt.Texte.removeDuplicates();
    EXPECT_EQ(gemalt.Texte, gesetzt);
}

// The caption it has already, set again, paints nothing; a caption set while hidden shows on showing.
TEST_F(Beschriftungen, TheSameCaptionPaintsNothingAndAHiddenOneShowsWhenShown) {
    p.SetCaption(QStringLiteral("7"));
    l.SetCaption(QStringLiteral("sieben"));
    Warten(50);
    Gemalt panel(Widget(p));
    Gemalt label(Widget(l));
    for (int i = 0; i < 5; ++i) {
        p.SetCaption(QStringLiteral("7"));
        l.SetCaption(QStringLiteral("sieben"));
        Application::Flush();
        Warten(20);
    }
    EXPECT_TRUE(panel.Texte.isEmpty()) << panel.Texte.join(' ').toStdString();
    EXPECT_TRUE(label.Texte.isEmpty()) << label.Texte.join(' ').toStdString();

    p.Hide();
    p.SetCaption(QStringLiteral("8"));
    EXPECT_EQ(p.Caption(), QStringLiteral("8"));
    p.Show();
    Warten(50);
    ASSERT_FALSE(panel.Texte.isEmpty());
    EXPECT_EQ(panel.Texte.last(), QStringLiteral("8"));
}

} // namespace

namespace {

// A picture from SVG is the one rendered at the size the control had when it was loaded, whether it
// is rendered when first asked for or on another thread beforehand.
TEST(Bild, SvgRenderedWhenNeededAtItsLoadedSize) {
    Form f(300, 200, QStringLiteral("Bilder"));
    const QString pfad = QStringLiteral(":/art/wuerfel1.svg");
    const QImage erwartet = RenderSvg(pfad, 80, 60);
    ASSERT_FALSE(erwartet.isNull());
    Image spaeter(f, 10, 10, 80, 60);
    spaeter.LoadSvg(pfad);
    spaeter.SetBounds(10, 10, 120, 90);
    Image vorher(f, 150, 10, 80, 60);
    vorher.LoadSvg(pfad);
    vorher.RenderSoon();
    EXPECT_TRUE(spaeter.Picture() == erwartet);
    EXPECT_TRUE(vorher.Picture() == erwartet);
    vorher.Clear();
    EXPECT_TRUE(vorher.Picture().isNull());
}

} // namespace

namespace {

// Relative luminance and contrast as the accessibility guidelines define them.
double Leuchtdichte(QRgb c) {
    const auto kanal = [](int v) {
        const double x = v / 255.0;
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(qRed(c)) + 0.7152 * kanal(qGreen(c)) + 0.0722 * kanal(qBlue(c));
}
double Kontrast(QRgb a, QRgb b) {
    const double la = Leuchtdichte(a), lb = Leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class Fokus : public ui::Form {
  public:
    Fokus()
        : ui::Form(300, 200, QStringLiteral("Fokus")), Balken(*this, 40, 40, 120, 20),
          Knopf(*this, 40, 100, 100, 30, QStringLiteral("OK")) {}
    ui::ScrollBar Balken;
    ui::Button Knopf;
};

} // namespace

// Whichever control has the focus, a scroll bar as well as a button, shows it: along each side, at
// least two pixels next to the control differ from the unfocused picture with a contrast of at least
// 3:1. The form's own picture (for the clipboard, a file, the printer) stays as it was.
TEST(Fokusring, EveryFocusedControlShowsItAndPicturesStayAsDrawn) {
    Fokus f;
    f.Show();
    f.Window()->activateWindow();
    QApplication::processEvents();
    QWidget* neutral = f.Client();
    neutral->setFocusPolicy(Qt::StrongFocus);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&f.Balken, &f.Knopf}) {
        neutral->setFocus();
        QApplication::processEvents();
        const QImage ohne = f.Client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage bildOhne = f.CaptureClient();
        c->SetFocus();
        QApplication::processEvents();
        ASSERT_TRUE(c->Focused());
        const QImage mit = f.Client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect r = c->Widget()->geometry();
        // Counts the pixels in a row of four from the control outwards that stand out from before.
        const auto abgehoben = [&](QPoint start, QPoint schritt) {
            int n = 0;
            for (int i = 1; i <= 4; ++i) {
                const QPoint p = start + schritt * i;
                n += Kontrast(mit.pixel(p), ohne.pixel(p)) >= 3.0;
            }
            return n;
        };
        const QPoint mitte = r.center();
        EXPECT_GE(abgehoben(QPoint(r.left(), mitte.y()), QPoint(-1, 0)), 2);
        EXPECT_GE(abgehoben(QPoint(r.right(), mitte.y()), QPoint(1, 0)), 2);
        EXPECT_GE(abgehoben(QPoint(mitte.x(), r.top()), QPoint(0, -1)), 2);
        EXPECT_GE(abgehoben(QPoint(mitte.x(), r.bottom()), QPoint(0, 1)), 2);
        EXPECT_EQ(f.CaptureClient(), bildOhne);
    }
}
