/*
 * Runs the Galton board whose balls turn left or right with equal chance, leaving board and run to
 * the base window. The start dialog writes Ebenen, which BrettWerte and the headline read; a run
 * draws each ball's path through Kugel.
 */
#include "gluecksspiele/GaltonbrettU.h"

#include "common/GlobalU.h"
#include "gluecksspiele/GaltonbrettDlgU.h"
#include "platform/system/Application.h"

namespace Zinkel1 {

namespace GaltonbrettU {

QString Beschreibung(int n, int anzahl) {
    return GaltonbrettBasisU::Beschreibung(n, QStringLiteral("nach links oder rechts"), anzahl);
}

TKugelweg Kugel(int n, const Zufall::TQuelle& zufall) {
    return KugelWeg(n, [&zufall] { return zufall(2) == 1; });
}

} // namespace GaltonbrettU

using namespace GaltonbrettU;

TfrmGaltonbrett::TfrmGaltonbrett()
    : TGaltonbrettFenster(RahmenU::TFenster::Z1Galtonbrett, {KugelX, KugelY, FachAnzahl, BrettCanvas},
                          {QRect(5, 61, 151, 20), QRect(160, 58, 71, 25), QPoint(233, 60), QPoint(250, 60)}) {
}

// The 0.5 has to match Kugel, where one of two equally likely draws means right.
TBrettWerte TfrmGaltonbrett::BrettWerte() const { return {GaltonbrettDlgU::Ebenen, 0.5f, false}; }

void TfrmGaltonbrett::StartwerteClick() {
    StartwerteBeginn();
    pnlAktuell.SetCaption(QStringLiteral("0"));
    GaltonbrettDlgU::frmGaltonbrettDlg->ShowModal();
    // False ends the click here: no new headline is set.
    if (!BrettNachDialog()) return;
    StartwerteAngenommen(Beschreibung(GaltonbrettDlgU::Ebenen, GlobalU::AnzahlWH));
    BrettZeileZeigen();
}

void TfrmGaltonbrett::SimulationClick() { BrettSimulation(true); }

void TfrmGaltonbrett::Berechnen() {
    // Left or right with probability 1/2 at every pin.
    BrettLauf([](int n) { return Kugel(n, ui::Application::Random); });
}

} // namespace Zinkel1
