#pragma once

#include <cstdint>

#include "common/StartwerteDlgU.h"
#include "platform/forms/Controls.h"

namespace Zinkel2 {

// Start values of the pin board: rows of pins, deflection probability, binomial coefficients at the
// pins, number of balls, pause per animation frame.
namespace GaltonbrettDlgU {
// Rows of pins n, 1..10; only a click on the group changes it.
inline std::uint8_t Ebenen = 1;
// Probability p of going right at a pin, 0,01 … 0,99; taken from the bar when OK is pressed.
inline float Ablenkung = 0.5f;
// The pins show their binomial coefficients (Pascal's triangle).
inline bool KoeffizientenZeigen = false;
} // namespace GaltonbrettDlgU

class TfrmGaltonbrettDlg : public StartwerteDlgU::TStartwerteDlg {
  public:
    TfrmGaltonbrettDlg();

    ui::RadioGroup GrpEbenen;
    ui::Bevel Bevel1;
    ui::Image Image1;
    ui::GroupBox grpWahr;
    ui::Label LblP;
    ui::ScrollBar ScrP;
    ui::CheckBox ChkPascal;
    // The names this dialog's form gives the frame's controls.
    ui::Label& lblAnzWH = *lblAnzahl;
    ui::Button& BitBtnOk = btnOk;
    ui::Button& BitBtnAbbruch = btnAbbruch;

    void GrpEbenenClick();
    void ScrPChange();
    void ChkPascalClick();
    void btnOkClick() override;
    void FormActivate() override;
};

namespace GaltonbrettDlgU {
inline TfrmGaltonbrettDlg* frmGaltonbrettDlg = nullptr;
}

} // namespace Zinkel2
