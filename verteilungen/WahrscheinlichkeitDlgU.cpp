/*
 * Offers eight kinds of event as radio buttons with formula pictures and checks the bounds typed
 * for them. Buttons, pictures, spoken formulas and TEreignisart share one numbering from 1 to 8,
 * which ties the tables to the controls. A choice reaches the caller through the reference
 * ereignisart_, while markierung_ is cleared when the dialog is left without mrOk. GrenzeLesen and
 * Fehler keep the dialog open on unusable input.
 */
#include "verteilungen/WahrscheinlichkeitDlgU.h"

#include "common/GlobalU.h"
#include "common/Zahlen.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Dialogs.h"
#include "platform/system/Application.h"

namespace Zinkel2 {

namespace WahrscheinlichkeitDlgU {

// Entry i − 1 belongs to button i, and Formeln follows the same order; reorder both together. The
// sizes become those of the picture controls.
const std::array<TFormelbild, 8> Formelbilder = {{
    {":/art/formel1.svg", 61, 16},
    {":/art/formel2.svg", 61, 16},
    {":/art/formel3.svg", 98, 17},
    {":/art/formel4.svg", 87, 16},
    {":/art/formel5.svg", 86, 16},
    {":/art/formel6.svg", 141, 16},
    {":/art/formel7.svg", 179, 16},
    {":/art/formel8.svg", 179, 16},
}};

// What a screen reader says for each formula picture.
const std::array<QString, 8> Formeln = {
    QStringLiteral("P(H \u2264 k)"),
    QStringLiteral("P(H \u2265 k)"),
    QStringLiteral("P(k\u2081 \u2264 H \u2264 k\u2082)"),
    QStringLiteral("P(H \u2264 \u03bc \u2212 \u03c3)"),
    QStringLiteral("P(H \u2264 \u03bc + \u03c3)"),
    QStringLiteral("P(\u03bc \u2212 \u03c3 \u2264 H \u2264 \u03bc + \u03c3)"),
    QStringLiteral("P(\u03bc \u2212 2\u00b7\u03c3 \u2264 H \u2264 \u03bc + 2\u00b7\u03c3)"),
    QStringLiteral("P(\u03bc \u2212 3\u00b7\u03c3 \u2264 H \u2264 \u03bc + 3\u00b7\u03c3)"),
};

// Blanks around a pasted number do not count, in both dialogs alike.
std::optional<std::int32_t> Grenze32(const QString& text) { return Zahlen::Feldinhalt(text).Wert; }

} // namespace WahrscheinlichkeitDlgU

using namespace WahrscheinlichkeitDlgU;

namespace {
// The buttons stand 30 pixels apart, each picture beside its button.
constexpr int kKnopfX = 10, kBildX = 30, kErsteZeile = 20, kZeilenabstand = 30;
} // namespace

// Both references are stored, so the caller's variables must outlive the dialog. r_ and i_ hold
// addresses of its own members, so a copied dialog would point into the first one. The last button
// ends at 20 + 7 · 30 + 21 = 251 within a box 261 high, which leaves no room for a ninth row.
TWahrscheinlichkeitDlg::TWahrscheinlichkeitDlg(int breite, int hilfe, bool& markierung,
                                               TEreignisart& ereignisart)
    : ui::Form(breite, 290, QStringLiteral("Berechnung von Wahrscheinlichkeiten")),
      GrpWahr(*this, 10, 20, 221, 261, QStringLiteral(" Wahrscheinlichkeiten ")),
      R1(GrpWahr, kKnopfX, kErsteZeile + 0 * kZeilenabstand, 21, 21),
      R2(GrpWahr, kKnopfX, kErsteZeile + 1 * kZeilenabstand, 21, 21),
      R3(GrpWahr, kKnopfX, kErsteZeile + 2 * kZeilenabstand, 21, 21),
      R4(GrpWahr, kKnopfX, kErsteZeile + 3 * kZeilenabstand, 21, 21),
      R5(GrpWahr, kKnopfX, kErsteZeile + 4 * kZeilenabstand, 21, 21),
      R6(GrpWahr, kKnopfX, kErsteZeile + 5 * kZeilenabstand, 21, 21),
      R7(GrpWahr, kKnopfX, kErsteZeile + 6 * kZeilenabstand, 21, 21),
      R8(GrpWahr, kKnopfX, kErsteZeile + 7 * kZeilenabstand, 21, 21),
      I1(GrpWahr, kBildX, 23 + 0 * kZeilenabstand, Formelbilder[0].Breite, Formelbilder[0].Hoehe),
      I2(GrpWahr, kBildX, 23 + 1 * kZeilenabstand, Formelbilder[1].Breite, Formelbilder[1].Hoehe),
      I3(GrpWahr, kBildX, 23 + 2 * kZeilenabstand, Formelbilder[2].Breite, Formelbilder[2].Hoehe),
      I4(GrpWahr, kBildX, 23 + 3 * kZeilenabstand, Formelbilder[3].Breite, Formelbilder[3].Hoehe),
      I5(GrpWahr, kBildX, 23 + 4 * kZeilenabstand, Formelbilder[4].Breite, Formelbilder[4].Hoehe),
      I6(GrpWahr, kBildX, 23 + 5 * kZeilenabstand, Formelbilder[5].Breite, Formelbilder[5].Hoehe),
      I7(GrpWahr, kBildX, 23 + 6 * kZeilenabstand, Formelbilder[6].Breite, Formelbilder[6].Hoehe),
      I8(GrpWahr, kBildX, 23 + 7 * kZeilenabstand, Formelbilder[7].Breite, Formelbilder[7].Hoehe),
      markierung_(markierung),
      ereignisart_(ereignisart), r_{&R1, &R2, &R3, &R4, &R5, &R6, &R7, &R8}, i_{&I1, &I2, &I3, &I4,
                                                                                &I5, &I6, &I7, &I8} {
    SetKeyPreview(true);
    // F1 in the dialog explains the window it belongs to.
    SetHelpContext(hilfe);
    GrpWahr.SetFontPixels(GlobalU::SystemSchrift, 11, true, ui::clBlack);
    // Set before the OnClick handlers exist, so no RClick follows from it and ereignisart_ keeps
    // the caller's value for now.
    R1.SetChecked(true);
    for (int i = 1; i <= 8; ++i) {
        I(i).LoadSvg(QString::fromLatin1(Formelbilder.at(static_cast<std::size_t>(i - 1)).Datei));
        // Captures i by value, because the loop variable is gone when the click comes.
        R(i).OnClick = [this, i] { RClick(i); };
        // Passes the click on to the button, so picture and button share one path.
        I(i).OnClick = [this, i] { R(i).Click(); };
        // The button is read as the event its picture shows.
        I(i).SetName(Formeln.at(static_cast<std::size_t>(i - 1)));
        R(i).SetName(Formeln.at(static_cast<std::size_t>(i - 1)));
    }
}

// Relies on the modal result being set before the deactivation. After mrOk the flag stays as it
// was; it is not set to true here.
void TWahrscheinlichkeitDlg::FormDeactivate() {
    // The close box of the caption bar leaves like the cancel button: nothing new is marked.
    if (ModalResult() != ui::mrOk) markierung_ = false;
}

// Counts from 1, so a checked r_[2] gives 3; 0 means that no button is checked. If several were
// checked, the first would win.
int TWahrscheinlichkeitDlg::Gewaehlt() const {
    for (int i = 0; i < 8; ++i)
        if (r_[static_cast<std::size_t>(i)]->Checked()) return i + 1;
    return 0;
}

// Kinds 1 to 3 have k, or k₁ and k₂, in their formulas and need typed bounds; the others take
// theirs from μ and σ. A result of 0 counts as no bounds.
bool TWahrscheinlichkeitDlg::GrenzenGewaehlt() const {
    const int art = Gewaehlt();
    return art >= 1 && art <= 3;
}

// Expects i from 1 to 8 and clears the other buttons itself, so exactly one stays checked.
void TWahrscheinlichkeitDlg::Auswaehlen(int i) {
    R(i).SetChecked(true);
    for (int k = 1; k <= 8; ++k)
        if (k != i) R(k).SetChecked(false);
    // Runs once the buttons are settled but before ereignisart_ changes, so code called from here
    // must go by the buttons.
    CheckTest();
    ereignisart_ = static_cast<TEreignisart>(i);
}

// For u = 4 the first kind gives "P( H <= 4 )". The last return leaves the text open after "P( 4
// <= H <= " for the upper bound, and also serves kinds 4 to 8, so the result has meaning just
// while GrenzenGewaehlt holds.
QString TWahrscheinlichkeitDlg::GrenzenText(std::int32_t u) const {
    if (R1.Checked()) return QStringLiteral("P( H <= %1 )").arg(u);
    if (R2.Checked()) return QStringLiteral("P( H >= %1 )").arg(u);
    return QStringLiteral("P( %1 <= H <= ").arg(u);
}

bool TWahrscheinlichkeitDlg::Zifferntaste(char16_t& key) {
    if (key == ui::Key::Backspace || key == ui::Key::Enter || key == ui::Key::Escape ||
        (key >= u'0' && key <= u'9'))
        return true;
    // Zeroing the caller's key swallows it. This covers the minus sign too, so a negative bound
    // cannot be typed.
    key = 0;
    GlobalU::CapsLockAus();
    ui::Application::Beep();
    return false;
}

// True tells the caller that Enter was used up to move the focus on.
bool TWahrscheinlichkeitDlg::Weiter(char16_t key) {
    if (key != ui::Key::Enter) return false;
    SelectNext();
    return true;
}

// mrNone withdraws a pending OK, so the dialog stays open with the focus in the faulty field.
void TWahrscheinlichkeitDlg::Fehler(ui::Edit& feld, const QString& meldung) {
    ui::ShowError(meldung);
    feld.SetFocus();
    SetModalResult(ui::mrNone);
}

// Returns a value from min to max, both included, or nullopt after the message has been shown, so
// the caller just stops. With 0 and 100, "100" passes and "101" is reported as out of range.
std::optional<std::int32_t> TWahrscheinlichkeitDlg::GrenzeLesen(ui::Edit& feld, std::int32_t min,
                                                                std::int32_t max, bool untere) {
    using TArt = Zahlen::TFeldinhalt::TArt;
    const Zahlen::TFeldinhalt inhalt = Zahlen::Feldinhalt(feld.Text());
    // Pasted blanks alone leave the field as empty as it looks.
    if (inhalt.Art == TArt::Leer) {
        Fehler(feld, MeldungLeer);
        return std::nullopt;
    }
    if (inhalt.Art == TArt::KeineZahl) {
        Fehler(feld, untere ? MeldungUntereKeineZahl : MeldungObereKeineZahl);
        return std::nullopt;
    }
    // A number without a Wert is reported as out of range; testing that first keeps the empty
    // optional from being dereferenced.
    if (!inhalt.Wert || *inhalt.Wert < min || *inhalt.Wert > max) {
        Fehler(feld, untere ? MeldungUntere : MeldungObere);
        return std::nullopt;
    }
    return inhalt.Wert;
}

} // namespace Zinkel2
