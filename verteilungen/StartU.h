#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

// The start window of the distributions program: a menu of its five windows over a title picture.
class TfrmStart : public ui::Form {
  public:
    TfrmStart();

    ui::MenuItem Beenden;
    ui::MenuItem Glcksrad1;
    ui::MenuItem Nagelbrett;
    ui::MenuItem Binomial;
    ui::MenuItem Uebergang;
    ui::MenuItem Normal;
    ui::MenuItem Erklaerung;

    ui::Image imgText;
    ui::Image imgBild;
    ui::Label lblVersion;
    ui::Label lblCopyright;
    ui::Label Label1;

    void FormActivate() override;
    void BeendenClick();
    void GluecksradClick();
    void NagelbrettClick();
    void BinomialClick();
    void UebergangClick();
    void NormalClick();
    void ErklaerungClick();

    // Opens a window modally with this window hidden meanwhile.
    void Oeffne(ui::Form* fenster);
};

namespace StartU {
inline TfrmStart* frmStart = nullptr;
}
