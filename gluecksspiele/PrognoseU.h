#pragma once

#include <QString>
#include <cstdint>
#include <functional>

#include "platform/drawing/Surface.h"

namespace Zinkel1 {

// The prediction interval of the law of large numbers: after n trials the relative frequency h_n of
// an outcome of probability p lies in p ± 1,96·√(p(1−p)/n) with a probability of about 95 %. The point
// chart shows it as a funnel around the probability of every outcome and counts the dots outside it.
namespace PrognoseU {

// A probability as an exact fraction (the outcomes of the series are 1/2, 1/6, 1/3, 5/18, 2/9).
struct TBruch {
    std::int64_t Zaehler = 0;
    std::int64_t Nenner = 1;
    long double Wert() const { return static_cast<long double>(Zaehler) / Nenner; }
};

// The probability of outcome k of an experiment (GrenzwertU's TExperimentArt).
TBruch Wahrscheinlichkeit(int art, int k);

struct TGrenzen {
    long double Unten = 0;
    long double Oben = 0;
};
// p ± 1,96·√(p(1−p)/n).
TGrenzen Grenzen(long double p, std::int32_t n);

// Whether h hits in n trials lie outside the interval: |h/n − p| > 1,96·√(p(1−p)/n), decided in whole
// numbers, so that a frequency exactly on the edge counts as inside.
bool Ausserhalb(std::int32_t h, std::int32_t n, TBruch p);

// How many of the dots drawn so far lie outside their outcome's interval.
struct TZaehlung {
    std::int32_t Ausserhalb = 0;
    std::int32_t Punkte = 0;
};
// "3 von 50 Punkten außerhalb (6 %)"
QString ZaehlText(const TZaehlung& z);
// The funnel's legend: the count once there are dots, else the rule.
QString Legende(const TZaehlung* z);

// The chart rows of a relative frequency h (as the dots stand: 250 − rnd(h·F)).
int Zeile(int art, long double h);

// The funnel of every distinct probability of the experiment for a series of n trials: two lines
// through the points of the trials q where the dot column changes, inside the plot area only.
// `farbe(k)`: the colour of outcome k, used where a probability belongs to one outcome alone.
void ZeichneTrichter(ui::Surface& s, int art, std::int32_t n, const std::function<ui::TColor(int k)>& farbe);
// The legend in the chart's top right corner, on a white box.
void ZeichneLegende(ui::Surface& s, const QString& text);

// Where the legend stands.
constexpr int LegendeX = 570;
constexpr int LegendeY = 10;
// The funnel of a probability that several outcomes share.
constexpr ui::TColor TrichterGrau = 0x808080;

} // namespace PrognoseU

} // namespace Zinkel1
