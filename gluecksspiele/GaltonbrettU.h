#pragma once

#include <QString>

#include "common/GaltonbrettBasisU.h"
#include "common/Zufall.h"
#include "platform/drawing/Surface.h"

namespace Zinkel1 {

// The Galton board: balls fall through 1 to 10 rows of pins, turning left or right with probability 1/2
// at each, and are counted in the bins 0 … n under the board. Board, ball and run are those of
// GaltonbrettBasisU.
namespace GaltonbrettU {

using namespace GaltonbrettBasisU;

// Top-left corner of the ball tile on the board.
inline int KugelX = KugelStartX;
inline int KugelY = KugelStartY;
// Balls counted in bin k in the current run.
inline TFachAnzahl FachAnzahl{};
// The board canvas: the surface of PntTab while the window is open.
inline ui::Surface* BrettCanvas = nullptr;

// C(n, k), accumulated in single precision as i / (i − k) for i = k + 1 … n and truncated.
inline int Binomialkoeffizient(int n, int k) { return Koeffizient(n, k); }

// The headline text for n rows and the given number of balls.
QString Beschreibung(int n, int anzahl);

// One ball through n rows: right at a pin when zufall(2) is 1.
TKugelweg Kugel(int n, const Zufall::TQuelle& zufall);

} // namespace GaltonbrettU

class TfrmGaltonbrett : public GaltonbrettBasisU::TGaltonbrettFenster {
  public:
    TfrmGaltonbrett();

    void Berechnen() override;

  protected:
    GaltonbrettBasisU::TBrettWerte BrettWerte() const override;
    void StartwerteClick() override;
    void SimulationClick() override;
};

namespace GaltonbrettU {
inline TfrmGaltonbrett* frmGaltonbrett = nullptr;
}

} // namespace Zinkel1
