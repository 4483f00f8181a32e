#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

namespace Zinkel2 {

// What the two probability dialogs of the distribution windows share: the eight kinds of event with
// their formula pictures, the key filter of the bound fields and the checks of a typed bound.
namespace WahrscheinlichkeitDlgU {

// The eight kinds of event, numbered as the radio buttons R1 … R8 that choose them.
enum class TEreignisart : std::uint8_t {
    Hoechstens = 1,  // P(H ≤ k)
    Mindestens,      // P(H ≥ k)
    Zwischen,        // P(k1 ≤ H ≤ k2)
    BisMyMinusSigma, // P(H ≤ μ − σ)
    BisMyPlusSigma,  // P(H ≤ μ + σ)
    EinSigma,        // P(μ − σ ≤ H ≤ μ + σ)
    ZweiSigma,       // P(μ − 2σ ≤ H ≤ μ + 2σ)
    DreiSigma        // P(μ − 3σ ≤ H ≤ μ + 3σ)
};
// The width of a band around μ in σ: 1, 2 or 3 for EinSigma … DreiSigma.
constexpr int Sigmas(TEreignisart art) {
    return static_cast<int>(art) - static_cast<int>(TEreignisart::EinSigma) + 1;
}

inline const QString MeldungLeer = QStringLiteral("Das Eingabefeld darf nicht leer sein.");
inline const QString MeldungUntere = QStringLiteral("Die untere Grenze ist nicht im erlaubten Bereich.");
inline const QString MeldungObere = QStringLiteral("Die obere Grenze ist nicht im erlaubten Bereich.");
inline const QString MeldungUntereKeineZahl = QStringLiteral("Die untere Grenze ist keine ganze Zahl.");
inline const QString MeldungObereKeineZahl = QStringLiteral("Die obere Grenze ist keine ganze Zahl.");

// A bound as the decimal conversion reads it: an optional sign and digits within 32 bits, blanks
// around them ignored (the rule of every count and bound field, Zahlen::Feldinhalt); or nothing.
std::optional<std::int32_t> Grenze32(const QString& text);

// The formula pictures beside the radio buttons and their sizes.
struct TFormelbild {
    const char* Datei;
    int Breite;
    int Hoehe;
};
extern const std::array<TFormelbild, 8> Formelbilder;
// The formulas beside the radio buttons as text (the pictures show them drawn).
extern const std::array<QString, 8> Formeln;

} // namespace WahrscheinlichkeitDlgU

// "Berechnung von Wahrscheinlichkeiten": the group of the eight kinds of event, R1 … R8 with their
// pictures I1 … I8 (a click on a picture selects its button).
class TWahrscheinlichkeitDlg : public ui::Form {
  public:
    ui::GroupBox GrpWahr;
    ui::RadioButton R1, R2, R3, R4, R5, R6, R7, R8;
    ui::Image I1, I2, I3, I4, I5, I6, I7, I8;

    void FormDeactivate() override;
    void R1Click() { RClick(1); }
    void R2Click() { RClick(2); }
    void R3Click() { RClick(3); }
    void R4Click() { RClick(4); }
    void R5Click() { RClick(5); }
    void R6Click() { RClick(6); }
    void R7Click() { RClick(7); }
    void R8Click() { RClick(8); }
    // Shows the panels that belong to the selected button.
    virtual void CheckTest() = 0;

    // The radio button of kind i (1..8) and its formula picture.
    ui::RadioButton& R(int i) { return *r_.at(static_cast<std::size_t>(i - 1)); }
    ui::Image& I(int i) { return *i_.at(static_cast<std::size_t>(i - 1)); }

  protected:
    // markierung and ereignisart are the module variables of the dialog's window.
    TWahrscheinlichkeitDlg(int breite, int hilfe, bool& markierung,
                           WahrscheinlichkeitDlgU::TEreignisart& ereignisart);

    virtual void RClick(int i) = 0;
    // Selects kind i alone, shows its panels and notes it as the kind chosen last.
    void Auswaehlen(int i);
    int Gewaehlt() const;         // the selected kind, 0 when none
    bool GrenzenGewaehlt() const; // R1, R2 or R3: the bounds come from the fields
    // The event text of R1, R2 or R3 up to the lower bound u.
    QString GrenzenText(std::int32_t u) const;

    // The bound fields take digits, backspace, Enter and ESC; anything else is swallowed with a beep.
    static bool Zifferntaste(char16_t& key);
    // Enter moves on to the next control.
    bool Weiter(char16_t key);

    // The bound of a field within min … max; otherwise the message (for an empty field, for text that
    // is no number, for a number out of range), the focus back to the field and the dialog stays open.
    // untere: the lower bound's field, else the upper one's.
    std::optional<std::int32_t> GrenzeLesen(ui::Edit& feld, std::int32_t min, std::int32_t max, bool untere);
    void Fehler(ui::Edit& feld, const QString& meldung);

    bool& markierung_;
    WahrscheinlichkeitDlgU::TEreignisart& ereignisart_;

  private:
    std::array<ui::RadioButton*, 8> r_;
    std::array<ui::Image*, 8> i_;
};

} // namespace Zinkel2
