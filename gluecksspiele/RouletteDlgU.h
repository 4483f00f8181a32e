#pragma once

#include "common/StartwerteDlgU.h"
#include "platform/forms/Controls.h"

namespace Zinkel1 {

// The roulette dialog asks only for the count and the speed; its picture shows the wheel.
class TfrmRouletteDlg : public StartwerteDlgU::TStartwerteDlg {
  public:
    TfrmRouletteDlg();

    ui::Image imgRoulette;
};

namespace RouletteDlgU {
inline TfrmRouletteDlg* frmRouletteDlg = nullptr;
}

} // namespace Zinkel1
