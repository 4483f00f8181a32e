/*
 * Runs the same input checks against the lower and upper bound fields of the binomial and the
 * normal probability dialog. Grenzfelder() describes each field as a set of callbacks, and both
 * tests walk that table. The order matters: show the window, register the dialog callback, open
 * the dialog, and close the window at the end. Inside the callback Vorbereiten comes first, then
 * the input.
 */
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

#include "platform/Testing.h"
#include "platform/forms/Dialogs.h"
#include "platform/system/Application.h"
#include "support/Eingaberegel.h"
#include "support/Fenster.h"
#include "verteilungen/BinomialDlgU.h"
#include "verteilungen/BinomialU.h"
#include "verteilungen/NormalDlgU.h"
#include "verteilungen/NormalU.h"

using namespace Zinkel2;

namespace {

using TestSupport::TEingabe;
using namespace WahrscheinlichkeitDlgU;

// One of the four bound fields: how its dialog is opened and filled up to the field, and what OK
// stores.
struct TGrenzfeld {
    const char* Name;
    std::function<void()> FensterZeigen;
    std::function<bool()> DialogOeffnen;
    std::function<void()> Vorbereiten; // the kind chosen, the other bound valid
    // Returns a reference, so the tests type into the dialog's real control.
    std::function<ui::Edit&()> Feld;
    std::function<void()> Ok;
    // Selects between the lower and the upper wording of the expected message.
    bool Untere;
    // Grenze and Markierung read variables of the dialog's unit, not the control, so they show
    // what OK has stored.
    std::function<std::int32_t()> Grenze;
    std::function<bool()> Markierung;
    std::function<void()> FensterSchliessen;
};

// The forms must exist before this is called: the global pointers are copied here, and the
// callbacks keep those copies after the function returns.
std::vector<TGrenzfeld> Grenzfelder() {
    auto* b = BinomialU::frmBinomial;
    auto* bd = BinomialDlgU::frmBinomialDlg;
    auto* n = NormalU::frmNormal;
    auto* nd = NormalDlgU::frmNormalDlg;
    const auto binomial = [b] {
        b->Show();
        // The input cases are shared with the normal window, so the positions chosen in both must
        // keep 20 an accepted bound and the out-of-range cases rejected.
        b->ScrN.SetPosition(40);
        b->ScrP.SetPosition(50);
    };
    const auto normal = [n] {
        n->Show();
        n->ScrN.SetPosition(500);
        n->ScrP.SetPosition(50);
    };
    // The initialisers are positional and must follow the order of the struct's fields. The
    // explicit return type on the field callbacks is needed, since a plain lambda would deduce a
    // copy instead of a reference.
    return {
        {"binomial lower", binomial, [b] { return b->Wahrscheinnlichkeiten.Click(); },
         [bd] { bd->R1.Click(); }, [bd]() -> ui::Edit& { return bd->EdtU; }, [bd] { bd->btnOk.Click(); },
         true, [] { return BinomialDlgU::UntereGrenze; }, [] { return BinomialDlgU::Markierung; },
         [b] { b->Close(); }},
        {"binomial upper", binomial, [b] { return b->Wahrscheinnlichkeiten.Click(); },
         [bd] {
             // The upper field is tested with a valid lower bound of 0 in place, so that a message
             // can only come from the upper one.
             bd->R3.Click();
             bd->EdtU.SetText("0");
         },
         [bd]() -> ui::Edit& { return bd->EdtO; }, [bd] { bd->btnOk.Click(); }, false,
         [] { return BinomialDlgU::ObereGrenze; }, [] { return BinomialDlgU::Markierung; },
         [b] { b->Close(); }},
        {"normal lower", normal, [n] { return n->Wahrscheinlichkeiten.Click(); }, [nd] { nd->R1.Click(); },
         [nd]() -> ui::Edit& { return nd->EdtU; }, [nd] { nd->BitBtnOk.Click(); }, true,
         [] { return NormalDlgU::UntereGrenze; }, [] { return NormalDlgU::Markierung; }, [n] { n->Close(); }},
        {"normal upper", normal, [n] { return n->Wahrscheinlichkeiten.Click(); },
         [nd] {
             nd->R3.Click();
             nd->EdtU.SetText("0");
         },
         [nd]() -> ui::Edit& { return nd->EdtO; }, [nd] { nd->BitBtnOk.Click(); }, false,
         [] { return NormalDlgU::ObereGrenze; }, [] { return NormalDlgU::Markierung; }, [n] { n->Close(); }},
    };
}

// The count fields' rule holds for the bounds too: blanks around are trimmed, a line break or an
// invisible character makes the text no number, and the message says which.
TEST(GrenzfeldEingabe, EveryBoundFieldFollowsTheOneInputRule) {
    for (const TGrenzfeld& g : Grenzfelder()) {
        SCOPED_TRACE(g.Name);
        g.FensterZeigen();
        for (const TestSupport::TEingabeFall& f : TestSupport::Eingabefaelle()) {
            SCOPED_TRACE(f.Text.toStdString());
            // The results live outside the callback because they are compared only after the
            // dialog call has returned. The start values -1 and false cannot pass for an accepted
            // 20.
            QString eingefuegt;
            QStringList meldungen;
            bool offen = false;
            std::int32_t grenze = -1;
            bool markiert = false;
            // Registered before the click that opens the dialog; it captures this round's locals
            // by reference and so has to run within the round.
            TestSupport::BeimNaechstenDialog([&](ui::Form& d) {
                g.Vorbereiten();
                // Cleared after the preparation, so that only messages from the paste and from OK
                // are counted.
                ui::ClearMessages();
                TestSupport::Einfuegen(g.Feld(), f.Text);
                // Read before OK, which separates a paste that altered the text from a rule that
                // judged it wrongly.
                eingefuegt = g.Feld().Text();
                g.Ok();
                meldungen = ui::RecordedMessages();
                offen = d.Showing();
                grenze = g.Grenze();
                markiert = g.Markierung();
            });
            ASSERT_TRUE(g.DialogOeffnen());
            EXPECT_EQ(eingefuegt, f.Text) << "the paste itself";
            // An empty field has one message for both bounds, the other two errors have one per
            // bound. Out-of-range text in "normal upper", for example, expects MeldungObere, while
            // the accepted case falls through to an empty string, meaning no message.
            const QString erwartet = f.Ergebnis == TEingabe::Leer ? MeldungLeer
                                     : f.Ergebnis == TEingabe::KeineZahl
                                         ? (g.Untere ? MeldungUntereKeineZahl : MeldungObereKeineZahl)
                                     : f.Ergebnis == TEingabe::Bereich
                                         ? (g.Untere ? MeldungUntere : MeldungObere)
                                         : QString();
            EXPECT_EQ(meldungen, erwartet.isEmpty() ? QStringList{} : QStringList{erwartet});
            EXPECT_EQ(offen, f.Ergebnis != TEingabe::Zwanzig);
            // The stored values are checked only for accepted input; after a rejection nothing is
            // claimed about them.
            if (f.Ergebnis == TEingabe::Zwanzig) {
                EXPECT_TRUE(markiert);
                EXPECT_EQ(grenze, 20);
            }
        }
        g.FensterSchliessen();
    }
}

// The bound fields take digits alone, as the count fields do: no letter, no blank, no invisible
// character, as a key or from an input method.
TEST(GrenzfeldEingabe, TheTypingFilterKeepsInvisibleCharactersOut) {
    for (const TGrenzfeld& g : Grenzfelder()) {
        SCOPED_TRACE(g.Name);
        g.FensterZeigen();
        TestSupport::BeimNaechstenDialog([&](ui::Form&) {
            g.Vorbereiten();
            ui::Edit& feld = g.Feld();
            // A known digit to start from, so that a character slipping in or a deletion would
            // both show.
            feld.SetText("2");
            for (const QString& z : TestSupport::Fremdzeichen()) {
                // Taken anew for each character, since the check needs the difference: one beep
                // for the key and one for the input method make two.
                const int beeps = ui::Application::BeepCount();
                TestSupport::AlsTasteUndEingabemethode(feld, z);
                EXPECT_EQ(feld.Text(), "2") << "U+" << std::hex << static_cast<unsigned>(z.at(0).unicode());
                EXPECT_EQ(ui::Application::BeepCount(), beeps + 2)
                    << "U+" << std::hex << static_cast<unsigned>(z.at(0).unicode());
            }
            // The counter-check that digits do pass by both routes: "2" becomes "20" by the key
            // and "200" by the input method.
            TestSupport::AlsTasteUndEingabemethode(feld, "0");
            EXPECT_EQ(feld.Text(), "200");
        });
        ASSERT_TRUE(g.DialogOeffnen());
        g.FensterSchliessen();
    }
}

} // namespace
