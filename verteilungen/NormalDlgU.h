#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "platform/forms/Controls.h"
#include "verteilungen/WahrscheinlichkeitDlgU.h"

namespace Zinkel2 {

// The event the normal window shades: written by its probability dialog, read by the window.
namespace NormalDlgU {

inline std::int32_t AnzahlN = 0; // n (10..1000)
inline float My = 0;             // μ = n·p
inline float Sigma = 0;          // σ = √((1 − p)·μ)
inline float Z1 = 0;             // z of the event's left boundary
inline float Z2 = 0;             // z of the event's right boundary (kinds 3, 6, 7, 8)
inline QString ErgebnisText;     // the event as text, for example "P( H <= 260 )"
inline bool Markierung = false;  // the event is to be shaded and its probability shown
// The radio button chosen last.
inline WahrscheinlichkeitDlgU::TEreignisart Ereignisart = WahrscheinlichkeitDlgU::TEreignisart::Hoechstens;
// The bounds typed for the kinds 1..3.
inline std::int32_t UntereGrenze = 0;
inline std::int32_t ObereGrenze = 0;

// z = (bound − μ)/σ, computed from the integer bound and the single values, stored as a single.
float ZWert(std::int32_t grenze, float my, float sigma);
// "-22,18": a z-value as the dialog shows it.
QString ZText(float z);
// What a z label shows while its field holds no bound it can read.
inline const QString KeinZ = QStringLiteral("\u2013");

// The events around μ (kinds 4..8): the text of PnlP and the z-values of the boundaries.
struct TSigmaEreignis {
    QString Text;
    float Z1 = 0;
    float Z2 = 0;
    bool ZweiGrenzen = false;
};
TSigmaEreignis SigmaEreignis(WahrscheinlichkeitDlgU::TEreignisart art, float my, float sigma);

// The formula pictures beside the radio buttons and their sizes.
using WahrscheinlichkeitDlgU::Formelbilder;
using WahrscheinlichkeitDlgU::TFormelbild;

} // namespace NormalDlgU

// "Berechnung von Wahrscheinlichkeiten" for the normal window: the kind of event and its bounds, turned
// into z-values on the way.
class TfrmNormalDlg : public TWahrscheinlichkeitDlg {
  public:
    TfrmNormalDlg();

    ui::Panel PnlAnzeige;
    ui::Label LblNTxt;
    ui::Label LblN;
    ui::Label LblMTxt;
    ui::Label LblM;
    ui::Label LblSTxt;
    ui::Label LblS;
    ui::GroupBox grpGrenzen;
    ui::Panel PnlGrenzen;
    ui::Label LblU;
    ui::Edit EdtU;
    ui::Label LblO;
    ui::Edit EdtO;
    ui::Panel PnlZ;
    ui::Label LblZ1Txt;
    ui::Label LblZ1;
    ui::Label LblZ2Txt;
    ui::Label LblZ2;
    ui::Panel PnlP;
    ui::Button BitBtnOk;
    ui::Button BitBtnAbbrechen;

    void FormActivate() override;
    void CheckTest() override;
    void EdtUKeyPress(char16_t& key);
    void EdtOKeyPress(char16_t& key);
    void EdtUChange();
    void EdtOChange();
    void FormKeyPress(char16_t& key) override;
    void BitBtnOkClick();
    void BitBtnAbbrechenClick();

  private:
    void RClick(int i) override;
    void ZLabels(bool sichtbar);
    // The live z-value of a bound field as the user types: its z, or KeinZ for text that is no
    // 32-bit number. An empty field leaves both as they were.
    void ZAktualisieren(const ui::Edit& feld, float& z, ui::Label& anzeige);
};

namespace NormalDlgU {
inline TfrmNormalDlg* frmNormalDlg = nullptr;
}

} // namespace Zinkel2
