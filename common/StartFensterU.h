#pragma once

#include <QRect>
#include <QString>

#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

// What the start windows of both programs share: a fixed 792 × 554 window "Zinkel" with the title
// banner, an illustration, the three lines at the bottom edge and the menu items "Beenden" (first) and
// "Erklärung (F1)" (last). Each program's start window adds its own items in between, placed before
// Erklaerung, and opens its windows with Oeffne.
namespace StartFensterU {

// The program's own artwork: the banner and the illustration with their names for screen readers,
// and where the illustration stands.
struct TBilder {
    QString Banner;
    QString BannerName;
    QString Bild;
    QString BildName;
    QRect BildRahmen;
};

} // namespace StartFensterU

class TStartFenster : public ui::Form {
  public:
    explicit TStartFenster(const StartFensterU::TBilder& bilder);

    ui::MenuItem Beenden;
    ui::MenuItem Erklaerung;

    ui::Image imgText;
    ui::Image imgBild;
    ui::Label lblVersion;
    ui::Label lblCopyright;
    ui::Label lblAdresse;

    // Sets KleinerBildschirm on a screen of exactly 800 × 600 pixels and opens maximised there.
    void FormActivate() override;
    void BeendenClick();
    void ErklaerungClick();

    // Opens a window modally with this window hidden meanwhile.
    void Oeffne(ui::Form* fenster);
};
