#pragma once

#include <QString>

#include "platform/drawing/Surface.h"

namespace GlobalU {

// Writes a short formula onto a surface, starting with the top-left corner of its first character at
// (X, Y). Markup: "^" raises the next character (or everything inside a following "( … )"), "!" lowers
// the next one, "#" selects a symbol: #m μ, #s σ, #a α, #p π, #- the en dash. A plain "-" is the
// mathematical minus. Every character drawn, blanks included, advances by its width plus 2 pixels.
// The text goes out with the surface's current brush; the font is left as the last character set it.
void FormelText(ui::Surface& canvas, int X, int Y, ui::TColor Farbe, const QString& Text, int Groesse);

} // namespace GlobalU
