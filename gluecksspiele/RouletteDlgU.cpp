/*
 * Adds the wheel's picture, stretched to its square and loaded from a Qt resource, to the shared
 * start dialog.
 */
#include "gluecksspiele/RouletteDlgU.h"

namespace Zinkel1 {

TfrmRouletteDlg::TfrmRouletteDlg()
    : TStartwerteDlg(RahmenU::TFenster::Z1Roulette), imgRoulette(*this, 370, 20, 145, 145) {
    imgRoulette.SetStretch(true);
    imgRoulette.LoadSvg(QStringLiteral(":/art/roulette.svg"));
    imgRoulette.SetName(QStringLiteral("Roulettezylinder"));
}

} // namespace Zinkel1
