#pragma once

#include <cstdint>

#include "common/StartwerteDlgU.h"
#include "platform/forms/Controls.h"

namespace Zinkel1 {

namespace WuerfelDlgU {
// The four dice experiments, numbered as the dialog lists them.
enum class TWuerfelExperiment { EinWuerfel = 1, ZweiWuerfel, DreiWuerfel, ErsteSechs };
// The chosen experiment, read by the dice window after the dialog has closed.
inline TWuerfelExperiment WuerfelAuswahl = TWuerfelExperiment::EinWuerfel;
} // namespace WuerfelDlgU

// Start values of the dice window: the count and speed of the frame, and which dice experiment.
class TfrmWuerfelDlg : public StartwerteDlgU::TStartwerteDlg {
  public:
    TfrmWuerfelDlg();

    ui::RadioGroup GrpWuerfel;
    // One die, two dice, three dice, a row of dice: the picture of the chosen experiment.
    ui::Image W1;
    ui::Image W2;
    ui::Image W3;
    ui::Image W4;

    void GrpWuerfelClick();
};

namespace WuerfelDlgU {
inline TfrmWuerfelDlg* frmWuerfelDlg = nullptr;
}

} // namespace Zinkel1
