/*
 * Drives the ui form layer on live Qt widgets: modal runs, menus, window placement, help, random
 * numbers, keys and drawing surfaces. The modal tests queue a callback with OnNextShowModal and
 * then call ShowModal, which runs it while the form is up, so most of their checks sit inside the
 * callback, before ShowModal returns its result. Small Form subclasses count events in public
 * fields that the callbacks reach by casting the Form they are given. Screen size, random sequence
 * and help file are set through static Application calls and outlast a single form, so a test that
 * changes the screen or the random numbers puts them back before it ends.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include "platform/Testing.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Form.h"
#include "platform/help/HelpViewer.h"
#include "platform/system/Application.h"

using namespace ui;

namespace {

// The form most modal tests run: two edits, then two buttons whose kinds give the modal results.
// Its members are public because the queued callbacks cast the Form they get to Dialog; that cast
// holds only while the next ShowModal after queuing is called on a Dialog.
class Dialog : public Form {
  public:
    // The controls are built in the order the members are declared, and the focus test counts on
    // Feld being the first of them. Moving a member changes which control gets the focus first and
    // where Enter leads.
    Dialog()
        : Form(300, 200, QStringLiteral("Test")), Feld(*this, 10, 10, 80, 21, QStringLiteral("100")),
          Zweites(*this, 10, 40, 80, 21), Ok(*this, 10, 100, 80, 25, QString(), Button::Kind::OK),
          Abbruch(*this, 100, 100, 80, 25, QString(), Button::Kind::Abort) {
        // Lets FormKeyPress see keys typed into the edits; the step from Feld to Zweites on Enter
        // depends on it.
        SetKeyPreview(true);
        Feld.OnEnter = [this] { ++eintritte; };
        // Digits, Backspace (8) and Enter (13) pass unchanged; anything else is set to 0, which
        // swallows the key. Enter has to pass so that the form can still move the focus with it.
        Feld.OnKeyPress = [](char16_t& k) {
            if (k >= u'0' && k <= u'9') return;
            if (k == 8 || k == 13) return;
            k = 0;
        };
    }
    void FormActivate() override { ++aktivierungen; }
    void FormKeyPress(char16_t& key) override {
        if (key == 13) SelectNext();
    }
    Edit Feld;
    Edit Zweites;
    Button Ok;
    Button Abbruch;
    int aktivierungen = 0;
    int eintritte = 0;
};

// Each queued action serves one ShowModal, so the second run queues its own. The same form object
// is run twice: the count of activations goes from 1 to 2, and each result comes from the kind of
// the button clicked.
TEST(Modal, ActionRunsOnTheShownFormAndTheButtonsResultClosesIt) {
    Dialog d;
    OnNextShowModal([](Form& f) { static_cast<Dialog&>(f).Abbruch.Click(); });
    EXPECT_EQ(d.ShowModal(), mrAbort);
    EXPECT_FALSE(d.Showing());
    EXPECT_EQ(d.aktivierungen, 1);
    OnNextShowModal([](Form& f) { static_cast<Dialog&>(f).Ok.Click(); });
    EXPECT_EQ(d.ShowModal(), mrOk);
    EXPECT_EQ(d.aktivierungen, 2);
}

TEST(Modal, TheFirstControlInTabOrderGetsTheFocusAndItsEnterEvent) {
    Dialog d;
    OnNextShowModal([](Form& f) {
        auto& dlg = static_cast<Dialog&>(f);
        // Events still waiting are handled first, so that the focus and its enter event have
        // arrived before they are checked.
        QApplication::processEvents();
        EXPECT_TRUE(dlg.Feld.Focused());
        EXPECT_EQ(dlg.eintritte, 1);
        dlg.Ok.Click();
    });
    d.ShowModal();
}

TEST(Modal, KeyFilterAndEnterMovingToTheNextControl) {
    Dialog d;
    OnNextShowModal([](Form& f) {
        auto& dlg = static_cast<Dialog&>(f);
        QApplication::processEvents();
        // Removes the starting text "100", so that what is compared below comes from typing alone.
        dlg.Feld.SetText(QString());
        // Traced through the filter: "1" passes, "a" and the space become 0 and are dropped, "2"
        // passes, which leaves "12".
        dlg.Feld.Type(QStringLiteral("1a 2"));
        EXPECT_EQ(dlg.Feld.Text(), QStringLiteral("12"));
        // Enter passes Feld's filter and reaches FormKeyPress, which calls SelectNext. The form
        // also has an OK button, hence the check that it is still showing afterwards.
        dlg.Feld.Type(QStringLiteral("\r"));
        EXPECT_TRUE(dlg.Zweites.Focused());
        EXPECT_TRUE(dlg.Showing()) << "Enter closed the form";
        dlg.Ok.Click();
    });
    d.ShowModal();
}

// The window that lies below a dialog. It counts clicks on its client area and runs of its menu
// item, so a test can tell that input did not get through; the item's letter is E.
class Hauptfenster : public Form {
  public:
    Hauptfenster() : Form(200, 100, QStringLiteral("Haupt")), Eintrag(*this, QStringLiteral("&Eintrag")) {
        Eintrag.OnClick = [this] { ++menue; };
    }
    void FormClick() override { ++klicks; }
    MenuItem Eintrag;
    int klicks = 0;
    int menue = 0;
};

TEST(Modal, OtherFormsTakeNoInputMeanwhileKeepTheirLookAndTheCloseBoxGivesCancel) {
    Hauptfenster haupt;
    haupt.Show();
    Dialog d;
    OnNextShowModal([&haupt](Form& f) {
        EXPECT_TRUE(haupt.IsBlocked());
        EXPECT_FALSE(f.IsBlocked());
        EXPECT_TRUE(haupt.Window()->isEnabled()) << "a blocked form is not painted disabled";
        // Press and release are sent straight to the client widget, not through the window system,
        // so the count stays 0 only if the program itself turns them away while the form is
        // blocked.
        QMouseEvent druck(QEvent::MouseButtonPress, QPointF(50, 50), QPointF(50, 50), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent los(QEvent::MouseButtonRelease, QPointF(50, 50), QPointF(50, 50), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(haupt.Client(), &druck);
        QApplication::sendEvent(haupt.Client(), &los);
        EXPECT_EQ(haupt.klicks, 0);
        // A close request to the blocked form has no effect, while the same request to the dialog
        // ends the modal run with mrCancel.
        haupt.Window()->close();
        EXPECT_TRUE(haupt.Showing()) << "the blocked form closed";
        f.Window()->close();
    });
    EXPECT_EQ(d.ShowModal(), mrCancel);
    EXPECT_FALSE(haupt.IsBlocked());
    // Once the dialog is gone the same release counts again. It is sent without a new press: the
    // release alone makes the click.
    QMouseEvent los(QEvent::MouseButtonRelease, QPointF(50, 50), QPointF(50, 50), Qt::LeftButton,
                    Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(haupt.Client(), &los);
    EXPECT_EQ(haupt.klicks, 1);
    haupt.Hide();
}

TEST(Modal, TheDialogIsTransientAndWindowModalForTheFormThatOpenedIt) {
    Hauptfenster haupt;
    haupt.Show();
    Dialog d;
    // Set inside the callback and checked after ShowModal. Without it the test would pass with
    // none of the callback's checks made if the callback did not run.
    bool gesehen = false;
    OnNextShowModal([&](Form& f) {
        gesehen = true;
        QWindow* h = f.Window()->windowHandle();
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->transientParent(), haupt.Window()->windowHandle());
        EXPECT_EQ(h->modality(), Qt::WindowModal);
        EXPECT_EQ(f.Window()->windowType(), Qt::Dialog);
        EXPECT_EQ(QApplication::activeModalWidget(), f.Window());
        // The window below takes no key: the menu letter of its item does nothing.
        QTest::keyClick(haupt.Window(), Qt::Key_E, Qt::AltModifier);
        QApplication::processEvents();
        EXPECT_EQ(haupt.menue, 0);
        f.Window()->close();
    });
    EXPECT_EQ(d.ShowModal(), mrCancel);
    EXPECT_TRUE(gesehen);
    haupt.Hide();
    // Alone on the screen the same form is a window of its own, transient for nothing.
    OnNextShowModal([](Form& f) {
        EXPECT_EQ(f.Window()->windowHandle()->transientParent(), nullptr);
        EXPECT_EQ(f.Window()->windowType(), Qt::Window);
    });
    d.ShowModal();
}

TEST(Menue, ClickRunsOnlyWhenTheItemCanBeReached) {
    Form f(200, 100, QStringLiteral("Menü"));
    MenuItem oben(f, QStringLiteral("&Formular"));
    MenuItem unten(oben, QStringLiteral("&Drucken"));
    MenuItem hilfe(f, QStringLiteral("&Erklärung (F1)"));
    // The third argument names the item to stand before, so this one comes ahead of hilfe although
    // it is built later.
    MenuItem davor(f, QStringLiteral("&Startwerte"), hilfe);
    int klicks = 0;
    unten.OnClick = [&] { ++klicks; };
    EXPECT_TRUE(unten.Click());
    // Hiding the parent is enough to make the child unreachable: Click returns false and the
    // handler does not run, though nothing was changed on the child itself.
    oben.SetVisible(false);
    EXPECT_FALSE(unten.Click());
    oben.SetVisible(true);
    unten.SetEnabled(false);
    EXPECT_FALSE(unten.Click());
    EXPECT_EQ(klicks, 1);
    // An item placed before another one stands before it in the menu bar.
    const auto actions = f.MenuBar()->actions();
    // The bar holds oben, davor, hilfe at 0, 1, 2, so 1 + 1 = 2. Had davor been missing, indexOf
    // would give -1 and the sum 0, which is the place of oben.
    EXPECT_EQ(actions.indexOf(davor.Action()) + 1, actions.indexOf(hilfe.Action()));
}

// Three items share the letter B, one of them disabled, and W belongs to a single item. The test
// walks the selection round with Alt+B and checks that handlers run only on Enter or on a letter
// with one owner.
TEST(Menue, ASharedLetterSelectsInTurnAndEnterRunsTheSelectedItem) {
    Form f(300, 100, QStringLiteral("Start"));
    MenuItem beenden(f, QStringLiteral("&Beenden"));
    MenuItem wuerfel(f, QStringLiteral("&Würfel"));
    MenuItem galton(f, QStringLiteral("Galton&brett"));
    MenuItem aus(f, QStringLiteral("&Brücke"));
    aus.SetEnabled(false);
    int b = 0, w = 0, g = 0;
    beenden.OnClick = [&] { ++b; };
    wuerfel.OnClick = [&] { ++w; };
    galton.OnClick = [&] { ++g; };
    f.Show();
    QApplication::processEvents();
    // Looks up the focus anew for each key, since selecting a menu item can move it, and falls
    // back to the form's window when no widget has it. Events are then handled so that the result
    // can be read at once.
    auto taste = [&](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : f.Window();
        QTest::keyClick(ziel, k, m);
        QApplication::processEvents();
    };
    taste(Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(f.MenuBar()->activeAction(), beenden.Action());
    taste(Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(f.MenuBar()->activeAction(), galton.Action()) << "the disabled item is passed over";
    taste(Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(f.MenuBar()->activeAction(), beenden.Action()) << "round again";
    // The fourth press. The selection went beenden, galton, beenden and is now on galton again,
    // which is why Enter below raises g and not b.
    taste(Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(b + g, 0) << "a shared letter runs nothing by itself";
    taste(Qt::Key_Return);
    EXPECT_EQ(g, 1);
    EXPECT_EQ(b, 0);
    // ESC drops the selection; Enter then runs nothing.
    taste(Qt::Key_B, Qt::AltModifier);
    taste(Qt::Key_Escape);
    taste(Qt::Key_Return);
    // Still the 1 from the earlier Enter; after ESC the last Enter added nothing.
    EXPECT_EQ(b + g, 1);
    // A letter of one item alone runs it at once.
    taste(Qt::Key_W, Qt::AltModifier);
    EXPECT_EQ(w, 1);
    f.Hide();
}

TEST(Fenster, MaximisedOnTheScreenAndCentredOtherwise) {
    // A fixed screen size makes the expected positions independent of the machine the test runs
    // on.
    Application::SetScreenSizeOverride(QSize(1024, 768));
    Form f(792, 554, QStringLiteral("Zinkel"));
    f.Show();
    // Centred means half of what the window leaves free: at a window width of 792 that is (1024 -
    // 792) / 2 = 116. The client size must still be the one asked for.
    EXPECT_EQ(f.Window()->x(), (1024 - f.Window()->width()) / 2);
    EXPECT_EQ(f.ClientWidth(), 792);
    EXPECT_EQ(f.ClientHeight(), 554);
    f.Hide();
    Application::SetScreenSizeOverride(QSize(800, 600));
    Form g(792, 554, QStringLiteral("Zinkel"));
    // The form asks for 792 by 554 but takes up the whole 800 by 600 screen.
    g.Maximize();
    g.Show();
    EXPECT_EQ(g.Window()->width(), 800);
    EXPECT_EQ(g.Window()->height(), 600);
    g.Hide();
    // An unset QSize gives up the override, which would otherwise carry over into later tests.
    Application::SetScreenSizeOverride(QSize());
}

TEST(Hilfe, F1ShowsTheFocusedControlsContextOrTheForms) {
    Dialog d;
    d.SetHelpContext(107);
    d.Zweites.SetHelpContext(106);
    Application::SetHelpFile(QStringLiteral("/nonexistent/Zinkel9.hlp"));
    d.Show();
    QApplication::processEvents();
    // Feld has no help number of its own, unlike Zweites. The key must be reported as handled, and
    // the viewer must open even though the file does not exist, with the reason in its message.
    EXPECT_TRUE(d.HandleKey(d.Feld.Widget(), Qt::Key_F1, QString()));
    EXPECT_TRUE(HelpViewer::Instance().IsShown());
    EXPECT_FALSE(HelpViewer::Instance().LastMessage().isEmpty()) << "a missing file is said in the viewer";
    Application::QuitHelp();
    EXPECT_FALSE(HelpViewer::Instance().IsShown());
    d.Hide();
}

TEST(Zufall, FixedSequenceAndSeed) {
    // Queued values are brought into the range asked for: 3 stays 3 for 6, 40 becomes 40 - 37 = 3
    // for 37, and 5 stays 5 for 6.
    Application::SetRandomSequence({3, 40, 5});
    EXPECT_EQ(Application::Random(6), 3);
    EXPECT_EQ(Application::Random(37), 3);
    EXPECT_EQ(Application::Random(6), 5);
    Application::ClearRandomOverrides();
    // With a fixed seed each Randomize starts the same sequence again, so the first number after
    // it repeats. Overrides are cleared afterwards to return to ordinary numbers.
    Application::FixRandomSeed(42);
    Application::Randomize();
    const int a = Application::Random(1000);
    Application::Randomize();
    EXPECT_EQ(Application::Random(1000), a);
    Application::ClearRandomOverrides();
    for (int i = 0; i < 1000; ++i) {
        const int r = Application::Random(6);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 6);
    }
}

TEST(Escape, APressReachesTheQueryOnceWhereverTheFocusIs) {
    // The form's key filter takes ESC from most controls; the query must still see the press.
    Form f(300, 100, QStringLiteral("Lauf"));
    ScrollBar leiste(f, 10, 10, 200, 21);
    Edit feld(f, 10, 40, 80, 21, QStringLiteral("1"));
    f.Show();
    QApplication::processEvents();
    // Clears a press an earlier test may have left. Asking also uses the press up, so the next
    // query has to answer false.
    Application::EscapePressed();
    EXPECT_FALSE(Application::EscapePressed());
    for (QWidget* w : {leiste.Widget(), feld.Widget(), f.Window()}) {
        SCOPED_TRACE(w->metaObject()->className());
        if (w != f.Window()) w->setFocus();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Escape);
        EXPECT_TRUE(Application::EscapePressed());
        EXPECT_FALSE(Application::EscapePressed()) << "one press, one answer";
    }
    // A key held down repeats; the repeats are no new presses.
    QKeyEvent wiederholt(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(leiste.Widget(), &wiederholt);
    EXPECT_FALSE(Application::EscapePressed());
    f.Hide();
}

} // namespace

namespace {

// A form with a scroll bar, a default button and a plain button, for testing Enter. The plain
// button is made the active control, so the first focus goes to it and not to the scroll bar,
// which is built first.
class Vorschau : public ui::Form {
  public:
    Vorschau()
        : Form(300, 200, QStringLiteral("Vorschau")), Balken(*this, 10, 10, 200, 21),
          Ok(*this, 10, 100, 80, 25, QString(), Button::Kind::OK),
          Zweiter(*this, 100, 100, 80, 25, QStringLiteral("X")) {
        SetKeyPreview(true);
        Ok.SetDefault(true);
        SetActiveControl(&Zweiter);
    }
    void FormKeyPress(char16_t& key) override {
        if (key == 13) ++enter;
    }
    void FormClick() override { ++klicks; }
    ScrollBar Balken;
    Button Ok;
    Button Zweiter;
    int enter = 0;
    int klicks = 0;
};

TEST(Tasten, AKeyIsHandledOnceAndEnterOnTheDefaultButtonPressesIt) {
    Vorschau v;
    OnNextShowModal([](Form& f) {
        auto& d = static_cast<Vorschau&>(f);
        QApplication::processEvents();
        EXPECT_TRUE(d.Zweiter.Focused()) << "the active control gets the first focus";
        d.Balken.SetFocus();
        QKeyEvent ev(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        // The form's key handler must see this Enter exactly once, and the default button must
        // still act on it; counting in FormKeyPress would show a key delivered twice.
        QApplication::sendEvent(d.Balken.Widget(), &ev);
        EXPECT_EQ(d.enter, 1);
    });
    // Enter on the scroll bar is not a button: the default button takes it and closes the form.
    EXPECT_EQ(v.ShowModal(), mrOk);
    OnNextShowModal([](Form& f) {
        auto& d = static_cast<Vorschau&>(f);
        QApplication::processEvents();
        // Now the default button has the focus itself; Enter has to press it just the same and
        // give mrOk.
        d.Ok.SetFocus();
        QKeyEvent ev(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(d.Ok.Widget(), &ev);
    });
    EXPECT_EQ(v.ShowModal(), mrOk);
}

} // namespace

namespace {

TEST(Bildlaufleiste, ArrowKeysMoveTheWayTheyPointAndCodeChangesFireOnceAndOnlyOnChange) {
    Form f(300, 100, QStringLiteral("Leiste"));
    ScrollBar b(f, 10, 10, 200, 21);
    b.SetRange(20, 100);
    b.SetLargeChange(10);
    int aenderungen = 0;
    b.OnChange = [&] { ++aenderungen; };
    b.SetPosition(40);
    // Setting the position it already has must not fire OnChange, so the count stays 1.
    b.SetPosition(40);
    EXPECT_EQ(aenderungen, 1);
    auto taste = [&](int k) {
        QKeyEvent ev(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(b.Widget(), &ev);
    };
    // From 40 one step right gives 41, two left 39, a page of 10 down 49, and End the upper bound
    // 100.
    taste(Qt::Key_Right);
    EXPECT_EQ(b.Position(), 41);
    taste(Qt::Key_Left);
    taste(Qt::Key_Left);
    EXPECT_EQ(b.Position(), 39);
    taste(Qt::Key_PageDown);
    EXPECT_EQ(b.Position(), 49);
    taste(Qt::Key_End);
    EXPECT_EQ(b.Position(), 100);
}

TEST(Beschriftung, SymbolFaceShowsGreekWhileTheCaptionStaysAsSet) {
    Form f(300, 100, QStringLiteral("Symbol"));
    Label l(f, 10, 10, 100, 20);
    l.SetFontPixels(QStringLiteral("Symbol"), 13, true, clNavy);
    l.SetCaption(QStringLiteral("m :"));
    EXPECT_EQ(l.Caption(), QStringLiteral("m :"));
    // The widget shows the Greek letter for "m" while Caption returns what was set, so code that
    // reads the caption back sees its own text.
    EXPECT_EQ(static_cast<QLabel*>(l.Widget())->text(), QStringLiteral("μ :"));
}

} // namespace

namespace {

// A window with a paint box that draws a bar from its paint handler.
class Bildfenster : public Form {
  public:
    Bildfenster() : Form(400, 300, QStringLiteral("Bild")), Box(*this, 10, 10, 200, 150) {
        Box.OnPaint = [this] {
            Box.Canvas().SetBrushColor(clRed);
            Box.Canvas().FillRect(20, 20, 60, 100);
        };
    }
    PaintBox Box;
};

// Runs several rounds, because handling one event, such as showing the window, can queue others
// that only a later round paints.
void Zeichnen() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// A form's surfaces take memory when they are drawn on and give it back when the form closes; shown
// again, the paint box is drawn anew from its handler, and a surface nobody draws on is never made.
TEST(Flaechen, MadeWhenDrawnGivenBackOnClosingDrawnAnewOnOpening) {
    // The count covers the surfaces of the whole program, so the test compares with its starting
    // value instead of expecting 0.
    const qint64 vorher = Surface::PictureBytes();
    Bildfenster f;
    EXPECT_EQ(Surface::PictureBytes(), vorher);
    f.Show();
    Zeichnen();
    EXPECT_FALSE(f.Canvas().HasPicture());
    ASSERT_TRUE(f.Box.Canvas().HasPicture());
    EXPECT_EQ(f.Box.Canvas().Pixel(30, 50), clRed);
    // The box lies at (10, 10) in the form, so its pixel (30, 50) is client pixel (40, 60). The
    // point (300, 200) below is outside the box, which ends before x = 210 and y = 160, and shows
    // the plain background.
    EXPECT_EQ(f.CaptureClient().pixelColor(10 + 30, 10 + 50), ToQColor(clRed));
    EXPECT_EQ(f.CaptureClient().pixelColor(300, 200), ToQColor(clBtnFace));
    f.Close();
    EXPECT_EQ(Surface::PictureBytes(), vorher);
    f.Show();
    Zeichnen();
    EXPECT_EQ(f.Box.Canvas().Pixel(30, 50), clRed);
    EXPECT_EQ(f.CaptureClient().pixelColor(10 + 30, 10 + 50), ToQColor(clRed));
    f.Close();
    EXPECT_EQ(Surface::PictureBytes(), vorher);
}

} // namespace
