/*
 * Fills the start window's menu with five items, where a click runs from OnClick to a method that
 * asks Zinkel2::Fenster for the window of one Fensterart and passes the result to Oeffne.
 */
#include "verteilungen/StartU.h"

#include "verteilungen/Zinkel2.h"

namespace Zinkel2 {

namespace {

const StartFensterU::TBilder kBilder{QStringLiteral(":/art/zinkel2_banner.svg"),
                                     QStringLiteral("Verteilungen"), QStringLiteral(":/art/zinkel2_bild.svg"),
                                     QStringLiteral("Glücksrad, Nagelbrett und Verteilungen"),
                                     QRect(128, 130, 543, 319)};

} // namespace

// The ampersands mark G, N, I, Ü and O as access keys, all different; N belongs to Nagelbrett, so
// Normalverteilung uses its second letter.
TfrmStart::TfrmStart()
    : TStartFenster(kBilder), Glcksrad1(*this, QStringLiteral("&Glücksrad"), Erklaerung),
      Nagelbrett(*this, QStringLiteral("&Nagelbrett"), Erklaerung),
      Binomial(*this, QStringLiteral("B&inomialverteilung"), Erklaerung),
      Uebergang(*this, QStringLiteral("&Übergang"), Erklaerung),
      Normal(*this, QStringLiteral("N&ormalverteilung"), Erklaerung) {
    // The handlers capture this, so the window must not be moved or destroyed while its items can
    // still be clicked.
    Glcksrad1.OnClick = [this] { GluecksradClick(); };
    Nagelbrett.OnClick = [this] { NagelbrettClick(); };
    Binomial.OnClick = [this] { BinomialClick(); };
    Uebergang.OnClick = [this] { UebergangClick(); };
    Normal.OnClick = [this] { NormalClick(); };
}

void TfrmStart::GluecksradClick() { Oeffne(Zinkel2::Fenster(Zinkel2::Fensterart::Gluecksrad)); }
void TfrmStart::NagelbrettClick() { Oeffne(Zinkel2::Fenster(Zinkel2::Fensterart::Galtonbrett)); }
void TfrmStart::BinomialClick() { Oeffne(Zinkel2::Fenster(Zinkel2::Fensterart::Binomial)); }
void TfrmStart::UebergangClick() { Oeffne(Zinkel2::Fenster(Zinkel2::Fensterart::BinomialNormal)); }
void TfrmStart::NormalClick() { Oeffne(Zinkel2::Fenster(Zinkel2::Fensterart::Normal)); }

} // namespace Zinkel2
