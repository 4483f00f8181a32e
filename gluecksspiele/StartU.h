#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

// The start window of the games program: a menu of the seven experiments over a title picture.
class TfrmStart : public ui::Form {
public:
    TfrmStart();

    ui::MenuItem Beenden;
    ui::MenuItem Wuerfel;
    ui::MenuItem Muenzen;
    ui::MenuItem Gluecksrad;
    ui::MenuItem Urne;
    ui::MenuItem Roulette;
    ui::MenuItem Galtonbrett;
    ui::MenuItem Grenzwert;
    ui::MenuItem Erklaerung;

    ui::Image imgText;
    ui::Image imgBild;
    ui::Label lblVersion;
    ui::Label lblCopyright;
    ui::Label lblAdresse;

    void FormActivate() override;
    void BeendenClick();
    void WuerfelClick();
    void MuenzenClick();
    void GluecksradClick();
    void UrneClick();
    void RouletteClick();
    void GaltonbrettClick();
    void GrenzwertClick();
    void ErklaerungClick();

    // Opens an experiment window modally with this window hidden meanwhile.
    void Oeffne(ui::Form* fenster);
};

namespace StartU {
inline TfrmStart* frmStart = nullptr;
}
