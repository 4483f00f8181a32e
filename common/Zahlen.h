#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// Number texts and pixel rounding, the same everywhere in both programs.
namespace Zahlen {

// Fixed notation with the given number of decimals, at most seven significant digits, decimal comma:
// FloatToText(24.609375, 2) == "24,61", FloatToText(-0.0001, 2) == "0,00". Digits beyond the seventh
// significant one are written as zeros; halves round away from zero.
QString FloatToText(long double value, int decimals, int precision = 7);

// Rounds to the nearest integer with halves to even: every pixel position computed from a real number
// and every scaled font size goes through here. rnd(2.5) == 2, rnd(3.5) == 4.
int Rnd(long double x);

// A count as a percentage of the trials, "24,61%" (with two decimals unless told); "0,00%" while
// there are no trials. Every window writes its simulated shares through here.
QString Prozent(std::int32_t anzahl, std::int32_t von, int stellen = 2);
// A value already in percent, "24,61%".
QString ProzentText(long double prozent, int stellen = 2);

// A whole number as the decimal conversion reads it: an optional sign and digits, nothing around them
// (not even a line break at the end), within 32 bits; anything else (only pasting can bring it) gives
// none.
std::optional<std::int32_t> Ganzzahl(const QString& text);

// What a count or bound field holds, by the one rule of every such field: blanks and tabs around the
// text do not count; what is left is empty, a whole number (Ganzzahl; Wert is none when it is beyond 32 bits,
// a number out of every range), or no number at all — a line break, an invisible character, a letter.
struct TFeldinhalt {
    enum class TArt { Leer, Zahl, KeineZahl };
    TArt Art = TArt::Leer;
    std::optional<std::int32_t> Wert;
};
TFeldinhalt Feldinhalt(const QString& text);

// Degrees to radians, in extended precision.
long double Bogenmass(long double grad);

} // namespace Zahlen
