#pragma once

#include <QString>
#include <cstdint>

#include "common/GaltonbrettBasisU.h"
#include "common/Zufall.h"
#include "platform/drawing/Surface.h"
#include "platform/forms/Controls.h"

namespace Zinkel2 {

// The pin board with a deflection probability: at every pin a ball goes right with probability p and
// left otherwise, so the bins 0 … n follow B(n, p). The pins may show their binomial coefficients.
// Board, ball and run are those of GaltonbrettBasisU.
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
inline std::uint16_t Binomialkoeffizient(std::uint8_t n, std::uint8_t k) {
    return static_cast<std::uint16_t>(Koeffizient(n, k));
}
// The whole percentage q of going right that a run uses: P(right) = q / 100.
int Prozentschwelle(float p);

// The headline text for n rows, deflection p and the given number of balls.
QString Beschreibung(int n, float p, int anzahl);

// One ball through n rows: right at a pin when zufall(100) falls below q (Prozentschwelle).
TKugelweg Kugel(int n, int q, const Zufall::TQuelle& zufall);

} // namespace GaltonbrettU

class TfrmGaltonbrett : public GaltonbrettBasisU::TGaltonbrettFenster {
  public:
    TfrmGaltonbrett();

    ui::Label LblP;
    ui::Panel PnlP;

    void Berechnen() override;

  protected:
    GaltonbrettBasisU::TBrettWerte BrettWerte() const override;
    void StartwerteClick() override;
    void SimulationClick() override;
};

namespace GaltonbrettU {
inline TfrmGaltonbrett* frmGaltonbrett = nullptr;
}

} // namespace Zinkel2
