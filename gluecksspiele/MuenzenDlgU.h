#pragma once

#include "common/StartwerteDlgU.h"
#include "platform/forms/Controls.h"

namespace Zinkel1 {

namespace MuenzenDlgU {
// Tosses per trial, 1..10; the coin window reads it after the dialog has closed.
inline int AnzahlWuerfe = 1;
} // namespace MuenzenDlgU

class TfrmMuenzenDlg : public StartwerteDlgU::TStartwerteDlg {
  public:
    TfrmMuenzenDlg();

    ui::RadioGroup GrpMuenzen;
    ui::Image imgMuenzen;

    void GrpMuenzenClick();
};

namespace MuenzenDlgU {
inline TfrmMuenzenDlg* frmMuenzenDlg = nullptr;
} // namespace MuenzenDlgU

} // namespace Zinkel1
