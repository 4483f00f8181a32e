/*
 * Opens the start-value dialog for the various window kinds, drives it by code and checks what it
 * leaves in the globals of GlobalU: the count AnzahlWH, the speed Geschwindigkeit and the flag
 * Abgebrochen. Most tests hand an action to Modal, which queues it, runs the modal loop and
 * returns the modal result; the action notes what can be seen only while the dialog is open, and
 * the globals are compared afterwards. Messages are recorded, so a test clears them before the
 * step it examines. The expected layout and behaviour of a kind come from its DialogParameter row.
 */
#include <QApplication>
#include <QRect>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

#include "common/GlobalU.h"
#include "common/StartwerteDlgU.h"
#include "platform/Testing.h"
#include "platform/forms/Dialogs.h"
#include "platform/system/Application.h"
#include "support/Eingaberegel.h"

using RahmenU::TFenster;
using StartwerteDlgU::TStartwerteDlg;

namespace {

// The recorded messages are compared as whole texts, so a change of wording in the dialog must be
// made here too. kBereich also covers numbers too large for an int, kKeineZahl covers text that
// does not read as a whole number.
const QString kLeer = QStringLiteral("Das Eingabefeld darf nicht leer sein.");
const QString kBereich = QStringLiteral("Die Anzahl der Versuche ist nicht im erlaubten Bereich.");
const QString kKeineZahl = QStringLiteral("Die Anzahl der Versuche ist keine ganze Zahl.");

// The tests over all kinds walk this list. It is kept by hand: a window kind added to TFenster is
// not tested by those loops until it is entered here.
const TFenster kAlle[] = {TFenster::Z1Wuerfel,   TFenster::Z1Muenzen,    TFenster::Z1Gluecksrad,
                          TFenster::Z1Urne,      TFenster::Z1Roulette,   TFenster::Z1Galtonbrett,
                          TFenster::Z1Grenzwert, TFenster::Z2Gluecksrad, TFenster::Z2Galtonbrett};

// The dialog passes its results on through globals, so every test starts from the same values and
// must leave no message and no queued action behind.
class StartwerteDlgTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ui::ClearMessages();
        // 4711 is a marker: it lies within the permitted range, but no test enters it. If it is
        // still there at the end, the dialog has not written a count.
        GlobalU::AnzahlWH = 4711;
        GlobalU::Geschwindigkeit = 100;
        GlobalU::Abgebrochen = false;
    }
    void TearDown() override {
        // An action still queued means that an expected ShowModal did not take place. Left
        // unnoticed, it would wait for the next dialog shown and could run in a different test.
        EXPECT_EQ(ui::PendingModalActions(), 0);
        ui::ClearMessages();
    }

    // Shows the dialog modally and runs the action once it is on screen; a dialog still open after
    // the action is closed as by its caption-bar button. Returns the modal result.
    static int Modal(TStartwerteDlg& dlg, const std::function<void(TStartwerteDlg&)>& action) {
        // The action is queued before ShowModal because that call does not return until the dialog
        // is closed. Capturing by reference is enough for the same reason. The cast is unchecked:
        // the next form shown modally must be dlg itself, so nothing may open another one in
        // between.
        ui::OnNextShowModal([&](ui::Form& f) { action(static_cast<TStartwerteDlg&>(f)); });
        return dlg.ShowModal();
    }
};

// Each text is put into the field and confirmed with OK. An accepted one closes the dialog; a
// refused one gives exactly one message, keeps the dialog open, puts "100" back and returns the
// focus to the field.
TEST_F(StartwerteDlgTest, OkValidatesTheCountAndResetsRejectedInput) {
    struct Fall {
        const char* Text;
        bool Angenommen;
        QString Meldung;
        std::optional<int> AnzahlWH; // nothing: AnzahlWH keeps its value
    };
    // A number that fits an int is stored even when the range refuses it: "9" leaves AnzahlWH at
    // 9. 2147483648 is one more than the largest 32-bit int, so it gets the range message too, but
    // AnzahlWH keeps 4711. "0100" is read as decimal 100.
    const Fall faelle[] = {
        {"10", true, {}, 10},
        {"10000", true, {}, 10000},
        {"0100", true, {}, 100},
        {"9", false, kBereich, 9},
        {"10001", false, kBereich, 10001},
        {"", false, kLeer, std::nullopt},
        // Only pasting brings these into the field.
        {"-5", false, kBereich, -5},
        {"12a", false, kKeineZahl, std::nullopt},
        {" 50 ", true, {}, 50},
        {"2147483648", false, kBereich, std::nullopt},
        {"99999999999999999999", false, kBereich, std::nullopt},
    };
    // One dialog object serves all the cases, so each of them also shows that the dialog can be
    // opened again after an accepted or a refused entry.
    TStartwerteDlg dlg(TFenster::Z1Wuerfel);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Text);
        bool offen = false, fokussiert = false;
        QString feld;
        QStringList meldungen;
        const int ergebnis = Modal(dlg, [&](TStartwerteDlg& d) {
            ui::Application::ProcessMessages(); // opening checks the field's "100"
            // The check made on opening writes AnzahlWH itself. The marker is therefore set after
            // the pending events; set earlier, it would be overwritten and the cases without a
            // stored value would fail.
            GlobalU::AnzahlWH = 4711;
            ui::ClearMessages();
            d.EdtAnzahl->SetText(QString::fromLatin1(f.Text));
            d.btnOk.Click();
            // These values must be taken inside the action: Modal closes a dialog that is still
            // open, so after its return Showing would be false for refused input as well.
            offen = d.Showing();
            feld = d.EdtAnzahl->Text();
            fokussiert = d.EdtAnzahl->Focused();
            meldungen = ui::RecordedMessages();
        });
        // mrCancel does not come from the OK button. It is the result of Modal closing the dialog
        // that the refused entry left open.
        EXPECT_EQ(ergebnis, f.Angenommen ? ui::mrOk : ui::mrCancel);
        EXPECT_EQ(GlobalU::AnzahlWH, f.AnzahlWH.value_or(4711));
        if (f.Angenommen) {
            EXPECT_FALSE(offen);
            EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
            // The field keeps the text as it was entered, while the stored count is the number
            // read from it: " 50 " keeps its blanks in the field and AnzahlWH becomes 50.
            EXPECT_EQ(feld, QString::fromLatin1(f.Text));
        } else {
            EXPECT_TRUE(offen);
            EXPECT_EQ(meldungen, QStringList{f.Meldung});
            EXPECT_EQ(feld, QStringLiteral("100"));
            EXPECT_TRUE(fokussiert);
        }
    }
}

// The DialogParameter row decides whether entering the field checks it. With the check, an empty
// field gives kLeer and becomes "100"; without it there is no message and the field stays empty.
TEST_F(StartwerteDlgTest, EnteringTheFieldValidatesWhereTheDialogSaysSo) {
    for (TFenster art :
         {TFenster::Z1Wuerfel, TFenster::Z2Galtonbrett, TFenster::Z1Gluecksrad, TFenster::Z2Gluecksrad}) {
        const bool prueft = StartwerteDlgU::DialogParameter(art).PrueftBeimBetreten;
        SCOPED_TRACE(StartwerteDlgU::DialogParameter(art).Klasse);
        ui::ClearMessages();
        TStartwerteDlg dlg(art);
        // The text is emptied before the dialog is shown, so that opening finds an empty field in
        // place of the valid default.
        dlg.EdtAnzahl->SetText(QString());
        Modal(dlg, [&](TStartwerteDlg& d) {
            // Opening focuses the field: the empty text has been checked already.
            ui::Application::ProcessMessages();
            EXPECT_TRUE(d.EdtAnzahl->Focused());
            EXPECT_EQ(ui::RecordedMessages(), prueft ? QStringList{kLeer} : QStringList{});
            EXPECT_EQ(d.EdtAnzahl->Text(), prueft ? QStringLiteral("100") : QString());

            // The second round enters the field from another control. The text is emptied while OK
            // has the focus, because setting the focus on a field that already has it would be no
            // entry and would start no check.
            ui::ClearMessages();
            d.btnOk.SetFocus();
            d.EdtAnzahl->SetText(QString());
            d.EdtAnzahl->SetFocus();
            // Pending events are worked off before the messages are read, so that a check set off
            // through the event queue is counted too.
            ui::Application::ProcessMessages();
            EXPECT_EQ(ui::RecordedMessages(), prueft ? QStringList{kLeer} : QStringList{});
            EXPECT_TRUE(d.Showing());
        });
    }
}

// A refused count outlives the closing of the dialog: 5 is stored when OK refuses it, and neither
// the "100" put back into the field nor the caption-bar button replaces it.
TEST_F(StartwerteDlgTest, CloseButtonKeepsTheRejectedCount) {
    TStartwerteDlg dlg(TFenster::Z1Wuerfel);
    const int ergebnis = Modal(dlg, [](TStartwerteDlg& d) {
        // A mouse click gives the button the focus first; the field gets it back with "100".
        d.EdtAnzahl->SetText(QStringLiteral("5"));
        d.btnOk.SetFocus();
        d.btnOk.Click();
        ui::Application::ProcessMessages();
        EXPECT_EQ(ui::RecordedMessages(), QStringList{kBereich});
        EXPECT_EQ(d.EdtAnzahl->Text(), QStringLiteral("100"));
        EXPECT_TRUE(d.EdtAnzahl->Focused());
        // The field has the focus again and holds "100", but AnzahlWH is still 5. The return of
        // the focus after a refusal is thus not checked like an entry by the user; such a check
        // would have stored 100 here.
        EXPECT_EQ(GlobalU::AnzahlWH, 5);

        // The user's own next entry is checked again.
        ui::ClearMessages();
        d.btnOk.SetFocus();
        d.EdtAnzahl->SetText(QString());
        d.EdtAnzahl->SetFocus();
        ui::Application::ProcessMessages();
        EXPECT_EQ(ui::RecordedMessages(), QStringList{kLeer});
        // An empty field holds no number to store, so the earlier 5 remains although the message
        // is a new one.
        EXPECT_EQ(GlobalU::AnzahlWH, 5);

        d.Window()->close();
    });
    EXPECT_EQ(ergebnis, ui::mrCancel);
    EXPECT_EQ(GlobalU::AnzahlWH, 5);
    // Closing by the caption bar gives mrCancel and leaves the flag alone, unlike the abort
    // button, which gives mrAbort and sets it.
    EXPECT_FALSE(GlobalU::Abgebrochen);
}

// The field holds "5", which OK would store and refuse with a message. With the abort button there
// is no message and the marker 4711 stays, so the text was not looked at.
TEST_F(StartwerteDlgTest, AbortSetsAbgebrochenWithoutValidating) {
    TStartwerteDlg dlg(TFenster::Z1Roulette);
    const int ergebnis = Modal(dlg, [](TStartwerteDlg& d) {
        ui::Application::ProcessMessages();
        GlobalU::AnzahlWH = 4711;
        d.EdtAnzahl->SetText(QStringLiteral("5"));
        ui::ClearMessages();
        d.btnAbbruch.Click();
    });
    EXPECT_EQ(ergebnis, ui::mrAbort);
    EXPECT_TRUE(GlobalU::Abgebrochen);
    EXPECT_TRUE(ui::RecordedMessages().isEmpty());
    EXPECT_EQ(GlobalU::AnzahlWH, 4711);
}

// Typed characters pass a filter that differs between the dialogs. Each one refused leaves the
// text as it is and beeps once; ESC changes no text in any case, so only the beep tells whether it
// was let through.
TEST_F(StartwerteDlgTest, KeyFilterLetsDigitsAndControlKeysThrough) {
    struct Fall {
        TFenster Art;
        QString Getippt;
        QString Ergebnis;
        int Pieper;
    };
    // Each case types into a field holding "12". From "0x9" the 0 and the 9 are appended and the x
    // beeps once, which gives "1209"; the backspace "\b" removes the 2 without a beep. The literal
    // "\x1b" is kept apart from "5" because a hex escape takes in all hex digits that follow it,
    // so "\x1b5" would be one single escape.
    const Fall faelle[] = {
        {TFenster::Z1Wuerfel, QStringLiteral("a"), QStringLiteral("12"), 1},
        {TFenster::Z1Wuerfel, QStringLiteral(" "), QStringLiteral("12"), 1},
        {TFenster::Z1Wuerfel, QStringLiteral("A.-"), QStringLiteral("12"), 3},
        {TFenster::Z1Wuerfel, QStringLiteral("3"), QStringLiteral("123"), 0},
        {TFenster::Z1Wuerfel, QStringLiteral("0x9"), QStringLiteral("1209"), 1},
        {TFenster::Z1Wuerfel, QStringLiteral("\b"), QStringLiteral("1"), 0},
        {TFenster::Z1Wuerfel, QStringLiteral("\x1b"), QStringLiteral("12"), 0},
        {TFenster::Z2Galtonbrett, QStringLiteral("\x1b"), QStringLiteral("12"), 0},
        // The wheel dialogs do not let ESC through.
        {TFenster::Z1Gluecksrad, QStringLiteral("\x1b"), QStringLiteral("12"), 1},
        {TFenster::Z2Gluecksrad,
         QStringLiteral("\x1b"
                        "5"),
         QStringLiteral("125"), 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(StartwerteDlgU::DialogParameter(f.Art).Klasse + (" " + f.Getippt.toStdString()));
        TStartwerteDlg dlg(f.Art);
        dlg.Show();
        ui::Application::ProcessMessages();
        // The text is set after the opening events, so the check on opening has seen the default
        // text and not "12".
        dlg.EdtAnzahl->SetText(QStringLiteral("12"));
        // The beep counter runs on over all cases, so only the difference to its value before the
        // typing counts.
        const int vorher = ui::Application::BeepCount();
        dlg.EdtAnzahl->Type(f.Getippt);
        EXPECT_EQ(dlg.EdtAnzahl->Text(), f.Ergebnis);
        EXPECT_EQ(ui::Application::BeepCount() - vorher, f.Pieper);
        EXPECT_TRUE(dlg.Showing()); // ESC does nothing
        EXPECT_TRUE(ui::RecordedMessages().isEmpty());
        dlg.Hide();
    }
}

// Enter walks round the dialog: count field, OK, abort, speed bar and back to the count field. No
// button is pressed on the way, which the result mrCancel confirms: OK would have given mrOk and
// abort mrAbort.
TEST_F(StartwerteDlgTest, EnterMovesTheFocusOnAndClosesNothing) {
    TStartwerteDlg dlg(TFenster::Z1Wuerfel);
    const int ergebnis = Modal(dlg, [](TStartwerteDlg& d) {
        ui::Application::ProcessMessages();
        ASSERT_TRUE(d.EdtAnzahl->Focused());
        d.EdtAnzahl->SetText(QStringLiteral("500"));
        d.EdtAnzahl->Type(QStringLiteral("\r"));
        EXPECT_TRUE(d.btnOk.Focused());
        EXPECT_EQ(d.EdtAnzahl->Text(), QStringLiteral("500"));

        // Enter on a button moves on too and presses nothing; ESC does nothing at all.
        QTest::keyClick(d.btnOk.Widget(), Qt::Key_Return);
        EXPECT_TRUE(d.btnAbbruch.Focused());
        QTest::keyClick(d.btnAbbruch.Widget(), Qt::Key_Return);
        EXPECT_TRUE(d.ScrFaktor.Focused());
        // ESC is sent just before the Return on the speed bar. If it closed the dialog or moved
        // the focus, the Return would not lead to the count field and the checks below would fail.
        QTest::keyClick(d.ScrFaktor.Widget(), Qt::Key_Escape);
        QTest::keyClick(d.ScrFaktor.Widget(), Qt::Key_Return);
        ui::Application::ProcessMessages();
        EXPECT_TRUE(d.EdtAnzahl->Focused()); // round again, the entry checked "500"
        EXPECT_TRUE(d.Showing());
        EXPECT_FALSE(GlobalU::Abgebrochen);
        EXPECT_TRUE(ui::RecordedMessages().isEmpty());
    });
    EXPECT_EQ(ergebnis, ui::mrCancel);
    // OK was not pressed; the 500 was stored by the check made when the focus came back to the
    // field.
    EXPECT_EQ(GlobalU::AnzahlWH, 500);
}

// The speed bar and Geschwindigkeit are joined in two ways: moving the bar writes the global at
// once, and each opening sets the bar and its label from the global.
TEST_F(StartwerteDlgTest, SpeedBarWritesGeschwindigkeitAndShowsItOnTheNextOpening) {
    GlobalU::Geschwindigkeit = 37;
    TStartwerteDlg dlg(TFenster::Z1Muenzen);
    EXPECT_EQ(GlobalU::Geschwindigkeit, 37); // building the dialog leaves the speed alone
    // The label of a dialog not yet shown has its fixed starting text "100", although the global
    // is 37. It takes up the global when the dialog is opened.
    EXPECT_EQ(dlg.lblWert.Caption(), QStringLiteral("100"));

    GlobalU::Geschwindigkeit = 100;
    Modal(dlg, [](TStartwerteDlg& d) {
        EXPECT_EQ(d.ScrFaktor.Position(), 100);
        d.ScrFaktor.SetPosition(0);
        // The 0 is in the global before OK is clicked, so the speed does not depend on how the
        // dialog is closed.
        EXPECT_EQ(GlobalU::Geschwindigkeit, 0);
        EXPECT_EQ(d.lblWert.Caption(), QStringLiteral("0"));
        d.btnOk.Click();
    });
    // Opened again without touching the global: the 0 from the first round must come back, not the
    // starting value 100.
    Modal(dlg, [](TStartwerteDlg& d) {
        EXPECT_EQ(d.ScrFaktor.Position(), 0);
        EXPECT_EQ(d.lblWert.Caption(), QStringLiteral("0"));
    });
    // A new opening of the window resets the speed; the dialog shows what it finds.
    GlobalU::Geschwindigkeit = 140;
    Modal(dlg, [](TStartwerteDlg& d) {
        EXPECT_EQ(d.ScrFaktor.Position(), 140);
        EXPECT_EQ(d.lblWert.Caption(), QStringLiteral("140"));
    });
    EXPECT_EQ(GlobalU::Geschwindigkeit, 140);
}

TEST_F(StartwerteDlgTest, EveryRowBuildsAFrameInsideItsClientArea) {
    for (TFenster art : kAlle) {
        const StartwerteDlgU::TDialogParameter& p = StartwerteDlgU::DialogParameter(art);
        SCOPED_TRACE(p.Klasse);
        // Opening shows the speed found in the global. It is set to the position of the row first,
        // so that the bar and the label can be compared with the row below.
        GlobalU::Geschwindigkeit = p.TempoPosition;
        TStartwerteDlg dlg(art);
        EXPECT_EQ(dlg.Caption(), QStringLiteral("Startwerte"));
        EXPECT_EQ(dlg.ClientWidth(), p.ClientBreite);
        EXPECT_EQ(dlg.ClientHeight(), p.ClientHoehe);
        EXPECT_EQ(dlg.KeyPreview(), p.Tastenvorschau);

        std::vector<const ui::Control*> controls = {&dlg.ScrFaktor,  &dlg.lblSchnell,         &dlg.lblWert,
                                                    &dlg.lblLangsam, &dlg.lblGeschwindigkeit, &dlg.btnOk,
                                                    &dlg.btnAbbruch};
        // The count field and its label exist only in rows with HatAnzahlfeld. ASSERT ends the
        // test here, because the pointers are used further down.
        ASSERT_EQ(dlg.EdtAnzahl != nullptr, p.HatAnzahlfeld);
        ASSERT_EQ(dlg.lblAnzahl != nullptr, p.HatAnzahlfeld);
        if (p.HatAnzahlfeld) {
            controls.push_back(dlg.EdtAnzahl.get());
            controls.push_back(dlg.lblAnzahl.get());
        }
        const QRect client(0, 0, p.ClientBreite, p.ClientHoehe);
        // Every control must have a size and lie wholly inside the client area. The inner loop
        // starts at i + 1, so each pair is tested for overlap once: 9 controls make 36 pairs, 7
        // without the count field make 21.
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const QRect r = controls[i]->Widget()->geometry();
            EXPECT_FALSE(r.isEmpty()) << i;
            EXPECT_TRUE(client.contains(r))
                << i << ": " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
            if (controls[i] != &dlg.ScrFaktor) {
                EXPECT_TRUE(controls[i]->Font().Bold) << i;
            }
            for (std::size_t j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(r.intersects(controls[j]->Widget()->geometry())) << i << " overlaps " << j;
        }
        // The speed labels sit above their bar, the description below it.
        EXPECT_LE(dlg.lblSchnell.Top() + dlg.lblSchnell.Height(), dlg.ScrFaktor.Top());
        EXPECT_GE(dlg.lblGeschwindigkeit.Top(), dlg.ScrFaktor.Top() + dlg.ScrFaktor.Height());

        EXPECT_EQ(dlg.lblSchnell.Caption(), QStringLiteral("Schnell"));
        EXPECT_EQ(dlg.lblLangsam.Caption(), QStringLiteral("Langsam"));
        EXPECT_EQ(dlg.lblGeschwindigkeit.Caption(),
                  QStringLiteral("Geschwindigkeit der Simulation in Millisekunden"));
        EXPECT_EQ(dlg.lblWert.Caption(), p.WertStart);
        EXPECT_EQ(dlg.btnOk.Caption(), QStringLiteral("OK"));
        EXPECT_EQ(dlg.btnAbbruch.Caption(), QStringLiteral("Abbrechen"));
        EXPECT_EQ(dlg.btnOk.ModalResult(), ui::mrOk);
        EXPECT_EQ(dlg.btnAbbruch.ModalResult(), ui::mrAbort);
        // Without a default button Enter is free to move the focus on; a default button would take
        // the key and close the dialog.
        EXPECT_FALSE(dlg.btnOk.IsDefault());
        EXPECT_EQ(dlg.DefaultButton(), nullptr);
        EXPECT_EQ(dlg.ScrFaktor.Min(), 0);
        EXPECT_EQ(dlg.ScrFaktor.Max(), p.TempoMax);
        EXPECT_EQ(dlg.ScrFaktor.Position(), p.TempoPosition);
        EXPECT_EQ(dlg.ScrFaktor.SmallChange(), 1);
        EXPECT_EQ(dlg.ScrFaktor.LargeChange(), p.TempoGrossschritt);

        // Tab order: count field, OK, abort, speed bar.
        dlg.Show();
        ui::Application::ProcessMessages();
        if (p.HatAnzahlfeld) {
            EXPECT_EQ(dlg.lblAnzahl->Caption(), QStringLiteral("Anzahl der Wiederholungen: 10-10000"));
            EXPECT_EQ(dlg.EdtAnzahl->Text(), QStringLiteral("100"));
            EXPECT_TRUE(dlg.EdtAnzahl->Focused());
            dlg.SelectNext();
        } else {
            // Without a count field the tab order starts at OK, so the focus is set there and the
            // same steps follow for both sorts of dialog.
            dlg.btnOk.SetFocus();
        }
        EXPECT_TRUE(dlg.btnOk.Focused());
        dlg.SelectNext();
        EXPECT_TRUE(dlg.btnAbbruch.Focused());
        dlg.SelectNext();
        EXPECT_TRUE(dlg.ScrFaktor.Focused());
        dlg.SelectNext();
        // One step past the speed bar leads back to the first control, so the order is a closed
        // ring.
        EXPECT_TRUE(p.HatAnzahlfeld ? dlg.EdtAnzahl->Focused() : dlg.btnOk.Focused());
        dlg.Hide();
        EXPECT_TRUE(ui::RecordedMessages().isEmpty());
    }
    // The zinkel2 wheel dialog writes its count in Arial.
    TStartwerteDlg rad(TFenster::Z2Gluecksrad);
    EXPECT_EQ(rad.EdtAnzahl->Font().Name, QStringLiteral("Arial"));
    EXPECT_EQ(rad.EdtAnzahl->Font().PixelHeight, 12);
}

// OK closes this dialog without a check of a count: FehlerPruefung returns true, no message is
// recorded and the marker 4711 stays in AnzahlWH.
TEST_F(StartwerteDlgTest, LawOfLargeNumbersRowHasNoCountHandling) {
    TStartwerteDlg dlg(TFenster::Z1Grenzwert);
    GlobalU::Geschwindigkeit = 60;
    const int ergebnis = Modal(dlg, [](TStartwerteDlg& d) {
        EXPECT_EQ(d.ScrFaktor.Position(), 60);
        EXPECT_EQ(d.lblWert.Caption(), QStringLiteral("60"));
        EXPECT_TRUE(d.FehlerPruefung());
        d.btnOk.Click();
    });
    EXPECT_EQ(ergebnis, ui::mrOk);
    EXPECT_EQ(GlobalU::AnzahlWH, 4711);
    EXPECT_TRUE(ui::RecordedMessages().isEmpty());
}

// The one rule of the count fields, in every dialog that has one: the text pasted and confirmed with
// OK is trimmed of blanks, a line break or an invisible character makes it no number, and each
// message says what is wrong.
TEST_F(StartwerteDlgTest, EveryCountFieldFollowsTheOneInputRule) {
    using TestSupport::TEingabe;
    for (TFenster art : kAlle) {
        if (!StartwerteDlgU::DialogParameter(art).HatAnzahlfeld) continue;
        SCOPED_TRACE(StartwerteDlgU::DialogParameter(art).Klasse);
        TStartwerteDlg dlg(art);
        for (const TestSupport::TEingabeFall& f : TestSupport::Eingabefaelle()) {
            SCOPED_TRACE(f.Text.toStdString());
            QString eingefuegt;
            QStringList meldungen;
            const int ergebnis = Modal(dlg, [&](TStartwerteDlg& d) {
                ui::Application::ProcessMessages();
                GlobalU::AnzahlWH = 4711;
                ui::ClearMessages();
                TestSupport::Einfuegen(*d.EdtAnzahl, f.Text);
                // The pasted text is read before OK is clicked, because a refusal puts "100" into
                // the field and would hide a paste that had changed the text.
                eingefuegt = d.EdtAnzahl->Text();
                d.btnOk.Click();
                meldungen = ui::RecordedMessages();
            });
            EXPECT_EQ(eingefuegt, f.Text) << "the paste itself";
            // The remaining result, Zwanzig, stands for accepted input and maps to an empty text,
            // which means that no message is expected.
            const QString erwartet = f.Ergebnis == TEingabe::Leer        ? kLeer
                                     : f.Ergebnis == TEingabe::KeineZahl ? kKeineZahl
                                     : f.Ergebnis == TEingabe::Bereich   ? kBereich
                                                                         : QString();
            EXPECT_EQ(meldungen, erwartet.isEmpty() ? QStringList{} : QStringList{erwartet});
            EXPECT_EQ(ergebnis, f.Ergebnis == TEingabe::Zwanzig ? ui::mrOk : ui::mrCancel);
            if (f.Ergebnis == TEingabe::Zwanzig) {
                EXPECT_EQ(GlobalU::AnzahlWH, 20);
            } else if (f.Ergebnis == TEingabe::KeineZahl) {
                // For Bereich no count is compared, because it depends on the text: a number that
                // fits an int is stored, a larger one is not.
                EXPECT_EQ(GlobalU::AnzahlWH, 4711);
            }
        }
    }
}

// Typing lets digits into a count field and nothing else: no letter, no blank, no invisible
// character, whether it comes as a key or from an input method. Each one refused beeps.
TEST_F(StartwerteDlgTest, TheTypingFilterKeepsInvisibleCharactersOut) {
    for (TFenster art : kAlle) {
        if (!StartwerteDlgU::DialogParameter(art).HatAnzahlfeld) continue;
        SCOPED_TRACE(StartwerteDlgU::DialogParameter(art).Klasse);
        TStartwerteDlg dlg(art);
        ui::Edit& feld = *dlg.EdtAnzahl;
        feld.SetText(QStringLiteral("2"));
        for (const QString& z : TestSupport::Fremdzeichen()) {
            const int beeps = ui::Application::BeepCount();
            TestSupport::AlsTasteUndEingabemethode(feld, z);
            // The character may be invisible in the output, so a failure names its first UTF-16
            // unit in hex.
            EXPECT_EQ(feld.Text(), QStringLiteral("2"))
                << "U+" << std::hex << static_cast<unsigned>(z.at(0).unicode());
            EXPECT_EQ(ui::Application::BeepCount(), beeps + 2)
                << "U+" << std::hex << static_cast<unsigned>(z.at(0).unicode());
        }
        // The digit goes in by both ways, turning "2" into "200". This shows that both ways reach
        // the field, so the refusals above are the work of the filter.
        TestSupport::AlsTasteUndEingabemethode(feld, QStringLiteral("0"));
        EXPECT_EQ(feld.Text(), QStringLiteral("200"));
    }
}

} // namespace
