#pragma once

#include <QString>

// Number texts and pixel rounding, the same everywhere in both programs.
namespace Zahlen {

// Fixed notation with the given number of decimals, at most seven significant digits, decimal comma:
// FloatToText(24.609375, 2) == "24,61", FloatToText(-0.0001, 2) == "0,00". Digits beyond the seventh
// significant one are written as zeros; halves round away from zero.
QString FloatToText(long double value, int decimals, int precision = 7);

// Rounds to the nearest integer with halves to even: every pixel position computed from a real number
// and every font size scaled by Skalierung goes through here. rnd(2.5) == 2, rnd(3.5) == 4.
int Rnd(long double x);

} // namespace Zahlen
