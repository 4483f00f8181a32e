#pragma once

#include <QImage>

#include "common/RahmenU.h"

// What the tests of the windows drawn anew (prints, pictures in print quality) compare.
namespace TestSupport {

// The window's client area as its paint handlers draw it, the way an uncovered window is drawn again.
QImage Neugemalt(RahmenU::TExperimentFenster& f);

// How many pixels of `b`, scaled down to the size of `a`, differ clearly from `a` (in grey, by more than
// a quarter of the range), per thousand.
int Abweichend(const QImage& a, const QImage& b);

// The screen keeps what it showed while the window is drawn anew at four times the pixels, and that
// picture is the window's, only sharper; at the screen's own ratio it is exactly the window repainted;
// a repaint afterwards still draws the same (the window's off-screen pictures are its own again).
void PruefeNeuzeichnung(RahmenU::TExperimentFenster& f);

} // namespace TestSupport
