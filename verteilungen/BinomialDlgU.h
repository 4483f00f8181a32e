#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "platform/Controls.h"
#include "platform/Form.h"

// The event the binomial window marks: written by the probability dialog, read by the window.
namespace BinomialDlgU {

inline std::int32_t AnzahlN = 0; // n, the number of trials (20..100)
inline float My = 0;             // μ = n·p
inline float Sigma = 0;          // σ = √(μ·(1 − p))
inline std::int32_t UntereGrenze = 0;
inline std::int32_t ObereGrenze = 0; // kinds 3, 6, 7, 8
inline QString ErgebnisText;         // the event as text, for example "P( H <= 5 )"
inline bool Markierung = false;      // the event is to be marked and summed
inline std::uint8_t Ereignisart = 1; // 1..8, the radio button chosen last

// The events around μ (kinds 4..8): bounds, the text the window shows, and the real bounds shown in
// the dialog's panel.
struct TSigmaEreignis {
    std::int32_t Untere = 0;
    std::int32_t Obere = 0;
    QString ErgebnisText;
    QString Anzeige;
};
TSigmaEreignis SigmaEreignis(int art, float my, float sigma);

// A bound typed or pasted into a field: a decimal integer within 32 bits, or nothing.
std::optional<std::int32_t> Grenze(const QString& text);

// The formulas beside the radio buttons as text (the pictures show them drawn).
extern const std::array<QString, 8> Formeln;

} // namespace BinomialDlgU

// "Berechnung von Wahrscheinlichkeiten": the kind of event and its bounds for the binomial window.
class TfrmBinomialDlg : public ui::Form {
  public:
    TfrmBinomialDlg();

    ui::GroupBox GrpWahr;
    ui::RadioButton R1, R2, R3, R4, R5, R6, R7, R8;
    ui::Image I1, I2, I3, I4, I5, I6, I7, I8;
    ui::Panel PnlN;
    ui::Panel PnlGrenzen;
    ui::Label LblU;
    ui::Edit EdtU;
    ui::Label LblO;
    ui::Edit EdtO;
    ui::Panel PnlMS;
    ui::Label LblMTxt;
    ui::Label LblM;
    ui::Label LblSTxt;
    ui::Label LblS;
    ui::Panel PnlP;
    ui::Button btnOk;
    ui::Button btnAbbrechen;

    void FormActivate() override;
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
    void CheckTest();
    void EdtKeyPress(char16_t& key);
    void FormKeyPress(char16_t& key) override;
    void btnOkClick();
    void btnAbbrechenClick();

    // The radio button of kind i (1..8) and its formula picture.
    ui::RadioButton& R(int i) { return *r_.at(static_cast<std::size_t>(i - 1)); }
    ui::Image& I(int i) { return *i_.at(static_cast<std::size_t>(i - 1)); }

  private:
    void RClick(int i);
    bool GrenzenGewaehlt() const; // R1, R2 or R3: the bounds come from the fields
    void Fehler(ui::Edit& feld, const QString& meldung);

    std::array<ui::RadioButton*, 8> r_;
    std::array<ui::Image*, 8> i_;
};

namespace BinomialDlgU {
inline TfrmBinomialDlg* frmBinomialDlg = nullptr;
}
