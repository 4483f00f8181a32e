#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "platform/forms/Controls.h"
#include "verteilungen/WahrscheinlichkeitDlgU.h"

namespace Zinkel2 {

// The event the binomial window marks: written by the probability dialog, read by the window.
namespace BinomialDlgU {

inline std::int32_t AnzahlN = 0; // n, the number of trials (20..100)
inline float My = 0;             // μ = n·p
inline float Sigma = 0;          // σ = √(μ·(1 − p))
inline std::int32_t UntereGrenze = 0;
inline std::int32_t ObereGrenze = 0; // kinds 3, 6, 7, 8
inline QString ErgebnisText;         // the event as text, for example "P( H <= 5 )"
inline bool Markierung = false;      // the event is to be marked and summed
// The radio button chosen last.
inline WahrscheinlichkeitDlgU::TEreignisart Ereignisart = WahrscheinlichkeitDlgU::TEreignisart::Hoechstens;

// The events around μ (kinds 4..8): bounds, the text the window shows, and the real bounds shown in
// the dialog's panel.
struct TSigmaEreignis {
    std::int32_t Untere = 0;
    std::int32_t Obere = 0;
    QString ErgebnisText;
    QString Anzeige;
};
TSigmaEreignis SigmaEreignis(WahrscheinlichkeitDlgU::TEreignisart art, float my, float sigma);

} // namespace BinomialDlgU

// "Berechnung von Wahrscheinlichkeiten": the kind of event and its bounds for the binomial window.
class TfrmBinomialDlg : public TWahrscheinlichkeitDlg {
  public:
    TfrmBinomialDlg();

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
    void CheckTest() override;
    void EdtKeyPress(char16_t& key);
    void FormKeyPress(char16_t& key) override;
    void btnOkClick();
    void btnAbbrechenClick();

  private:
    void RClick(int i) override;
};

namespace BinomialDlgU {
inline TfrmBinomialDlg* frmBinomialDlg = nullptr;
}

} // namespace Zinkel2
