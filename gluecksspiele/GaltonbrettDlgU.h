#pragma once

#include "common/StartwerteDlgU.h"
#include "platform/forms/Controls.h"

namespace Zinkel1 {

// Start values of the Galton board: rows of pins, number of balls, pause per animation frame.
namespace GaltonbrettDlgU {
// Rows of pins n, 1..10; only a click on the group changes it.
inline int Ebenen = 1;
} // namespace GaltonbrettDlgU

class TfrmGaltonbrettDlg : public StartwerteDlgU::TStartwerteDlg {
  public:
    TfrmGaltonbrettDlg();

    ui::RadioGroup grpEbenen;
    ui::Bevel bevNagel;
    ui::Image imgNagel;
    // The names this dialog's form gives the frame's count field and speed bar.
    ui::Edit& edtAnzahl = *EdtAnzahl;
    ui::ScrollBar& scrFaktor = ScrFaktor;

    void grpEbenenClick();
    void FormActivate() override;
};

namespace GaltonbrettDlgU {
inline TfrmGaltonbrettDlg* frmGaltonbrettDlg = nullptr;
}

} // namespace Zinkel1
