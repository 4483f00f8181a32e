#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "platform/drawing/Surface.h"
#include "verteilungen/WahrscheinlichkeitDlgU.h"

namespace Zinkel2 {

// Exact beside approximate: for an event about the hits H of B(n, p), the exact binomial probability,
// the normal approximation N(μ, σ) without and with continuity correction (the bounds widened by 0,5)
// and how far each approximation lies from the exact value, with the rule of thumb σ > 3.
namespace NaeherungU {

// An event H ≤ Oben, H ≥ Unten or Unten ≤ H ≤ Oben, with the bounds as the event is written (they may
// lie outside 0 … n).
struct TEreignis {
    bool MitUnten = false;
    std::int32_t Unten = 0;
    bool MitOben = false;
    std::int32_t Oben = 0;
};
// The event the binomial window marks: the kind its dialog chose with the dialog's bounds.
std::optional<TEreignis> BinomialEreignis(WahrscheinlichkeitDlgU::TEreignisart art, std::int32_t untere,
                                          std::int32_t obere);
// The event of the normal window in whole hits: the kinds with bounds with the typed bounds, the
// σ-events with the whole numbers inside μ − c·σ … μ + c·σ.
std::optional<TEreignis> NormalEreignis(WahrscheinlichkeitDlgU::TEreignisart art, std::int32_t untere,
                                        std::int32_t obere, long double my, long double sigma);
// "P( H <= 20 )", "P( H >= 15 )", "P( 17 <= H <= 23 )"
QString EreignisText(const TEreignis& e);

// Φ, the standard normal distribution function, to full precision.
long double Phi(long double z);
// P(H = k) and the sum over the event for B(n, p).
long double BinomialWkt(std::int32_t n, long double p, std::int32_t k);
long double BinomialSumme(std::int32_t n, long double p, const TEreignis& e);

struct TVergleich {
    TEreignis Ereignis;
    long double Sigma = 0;
    long double Exakt = 0;
    long double Ohne = 0; // normal approximation, bounds as they stand
    long double Mit = 0;  // with the continuity correction
};
// p in hundredths, as the scroll bars give it. `zOhne`: the z-values of the approximation without
// correction, where the window takes them from its dialog (z of the lower and of the upper bound);
// otherwise they are (bound − μ)/σ.
TVergleich Vergleiche(std::int32_t n, int hundertstel, const TEreignis& e,
                      std::optional<std::pair<long double, long double>> zOhne = std::nullopt);
bool FaustregelErfuellt(long double sigma);

// The comparison as rows of a table: header (event, "Wert", "Differenz"), then the exact value and
// the two approximations, the window's own kind first (normalZuerst: the normal window), then the
// rule of thumb in words.
QList<QStringList> Tabelle(const TVergleich& v, bool normalZuerst);
// The same in one line for a screen reader.
QString Satz(const TVergleich& v, bool normalZuerst);
// The panel drawn into a chart: white, framed, the rows of Tabelle in the program's small font.
void Zeichne(ui::Surface& s, const QRect& kasten, const TVergleich& v, bool normalZuerst);

} // namespace NaeherungU

} // namespace Zinkel2
