#pragma once

#include "common/StartFensterU.h"

namespace Zinkel2 {

// The start window of the distributions program: a menu of its five windows over a title picture.
class TfrmStart : public TStartFenster {
  public:
    TfrmStart();

    ui::MenuItem Glcksrad1;
    ui::MenuItem Nagelbrett;
    ui::MenuItem Binomial;
    ui::MenuItem Uebergang;
    ui::MenuItem Normal;

    // The institution line at the bottom edge.
    ui::Label& Label1 = lblAdresse;

    void GluecksradClick();
    void NagelbrettClick();
    void BinomialClick();
    void UebergangClick();
    void NormalClick();
};

namespace StartU {
inline TfrmStart* frmStart = nullptr;
}

} // namespace Zinkel2
