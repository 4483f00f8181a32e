#pragma once

#include "common/StartFensterU.h"

namespace Zinkel1 {

// The start window of the games program: a menu of the seven experiments over a title picture.
class TfrmStart : public TStartFenster {
  public:
    TfrmStart();

    ui::MenuItem Wuerfel;
    ui::MenuItem Muenzen;
    ui::MenuItem Gluecksrad;
    ui::MenuItem Urne;
    ui::MenuItem Roulette;
    ui::MenuItem Galtonbrett;
    ui::MenuItem Grenzwert;

    void WuerfelClick();
    void MuenzenClick();
    void GluecksradClick();
    void UrneClick();
    void RouletteClick();
    void GaltonbrettClick();
    void GrenzwertClick();
};

namespace StartU {
inline TfrmStart* frmStart = nullptr;
}

} // namespace Zinkel1
