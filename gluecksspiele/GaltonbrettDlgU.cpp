/*
 * Lets the user pick the rows of pins for the Galton board beside a picture of it. A click on the
 * group writes the choice straight to the shared Ebenen, which the board window reads; the count
 * and speed controls belong to the base dialog.
 */
#include "gluecksspiele/GaltonbrettDlgU.h"

#include <QStringList>

#include "common/GaltonbrettBasisU.h"
#include "common/GlobalU.h"

namespace Zinkel1 {

TfrmGaltonbrettDlg::TfrmGaltonbrettDlg()
    : TStartwerteDlg(RahmenU::TFenster::Z1Galtonbrett),
      grpEbenen(*this, 10, 20, 351, 131, QStringLiteral("Simulationsauswahl"),
                GaltonbrettBasisU::Stiftreihen(), 2),
      bevNagel(*this, 370, 25, 210, 160), imgNagel(*this, 375, 30, 200, 150) {
    grpEbenen.SetFont(GlobalU::SystemSchrift, 8, true, ui::clBlack);
    // Preselected before the handler is attached, so this does not write to Ebenen.
    grpEbenen.SetItemIndex(0);
    grpEbenen.OnClick = [this] { grpEbenenClick(); };
    imgNagel.LoadSvg(QStringLiteral(":/art/galton_dlg.svg"));
    imgNagel.SetName(QStringLiteral("Galtonbrett"));
}

void TfrmGaltonbrettDlg::grpEbenenClick() { GaltonbrettDlgU::Ebenen = grpEbenen.ItemIndex() + 1; }

void TfrmGaltonbrettDlg::FormActivate() {
    TStartwerteDlg::FormActivate();
    // The count field takes the focus on every opening, which also validates what it holds.
    FocusAfterActivation(edtAnzahl);
}

} // namespace Zinkel1
