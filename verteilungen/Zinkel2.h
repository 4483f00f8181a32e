#pragma once

#include <vector>

namespace ui {
class Form;
}

// Start-up of the distributions program: the windows are created once, in a fixed order, and live
// until the end.
namespace Zinkel2 {

enum class Fensterart { Gluecksrad, Galtonbrett, Binomial, BinomialNormal, Normal };

// Creates every window and dialog of the program (once; a second call does nothing).
void ErzeugeFormulare();
// Frees them in the reverse order.
void FreigebenFormulare();
// Every window and dialog, in the order they were created (none before ErzeugeFormulare).
std::vector<ui::Form*> AlleFormulare();
// The window the start window opens, or nullptr while it does not exist.
ui::Form* Fenster(Fensterart f);

// The whole program: initialise, create the windows, show the start window, run until it closes.
int Run(int argc, char** argv);

} // namespace Zinkel2
