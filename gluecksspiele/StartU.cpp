/*
 * Fills the start window's menu and leads a click on an entry to the window of its experiment. The
 * constructor hands the title pictures to the base class and ties the entries to their click
 * methods. These look up a window by its Experiment value at the moment of the click and pass it
 * to Oeffne.
 */
#include "gluecksspiele/StartU.h"

#include "gluecksspiele/Zinkel1.h"

namespace Zinkel1 {

namespace {

// QRect takes left, top, width and height, not two corners: this one spans x 209 to 588 and y 120
// to 469.
const StartFensterU::TBilder kBilder{QStringLiteral(":/art/zinkel1_banner.svg"),
                                     QStringLiteral("Glücksspiele"), QStringLiteral(":/art/zinkel1_bild.svg"),
                                     QStringLiteral("Würfel, Münze, Glücksrad und Urne"),
                                     QRect(209, 120, 380, 350)};

} // namespace

// The letter after & is the access key and has to stay unique in the menu: Galtonbrett takes b,
// since G belongs to Glücksrad.
TfrmStart::TfrmStart()
    : TStartFenster(kBilder), Wuerfel(*this, QStringLiteral("&Würfel"), Erklaerung),
      Muenzen(*this, QStringLiteral("&Münzen"), Erklaerung),
      Gluecksrad(*this, QStringLiteral("&Glücksrad"), Erklaerung),
      Urne(*this, QStringLiteral("&Urne"), Erklaerung),
      Roulette(*this, QStringLiteral("&Roulette"), Erklaerung),
      Galtonbrett(*this, QStringLiteral("Galton&brett"), Erklaerung),
      Grenzwert(*this, QStringLiteral("Großen &Zahlen"), Erklaerung) {
    Wuerfel.OnClick = [this] { WuerfelClick(); };
    Muenzen.OnClick = [this] { MuenzenClick(); };
    Gluecksrad.OnClick = [this] { GluecksradClick(); };
    Urne.OnClick = [this] { UrneClick(); };
    Roulette.OnClick = [this] { RouletteClick(); };
    Galtonbrett.OnClick = [this] { GaltonbrettClick(); };
    Grenzwert.OnClick = [this] { GrenzwertClick(); };
}

void TfrmStart::WuerfelClick() { Oeffne(Zinkel1::Fenster(Zinkel1::Experiment::Wuerfel)); }
void TfrmStart::MuenzenClick() { Oeffne(Zinkel1::Fenster(Zinkel1::Experiment::Muenzen)); }
void TfrmStart::GluecksradClick() { Oeffne(Zinkel1::Fenster(Zinkel1::Experiment::Gluecksrad)); }
void TfrmStart::UrneClick() { Oeffne(Zinkel1::Fenster(Zinkel1::Experiment::Urne)); }
void TfrmStart::RouletteClick() { Oeffne(Zinkel1::Fenster(Zinkel1::Experiment::Roulette)); }
void TfrmStart::GaltonbrettClick() { Oeffne(Zinkel1::Fenster(Zinkel1::Experiment::Galtonbrett)); }
void TfrmStart::GrenzwertClick() { Oeffne(Zinkel1::Fenster(Zinkel1::Experiment::Grenzwert)); }

} // namespace Zinkel1
