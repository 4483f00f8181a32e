/*
 * Works out the 95 % interval around a probability, counts dots by it and draws it as a funnel.
 * Wahrscheinlichkeit supplies the probability of an outcome as a fraction, which Ausserhalb uses
 * in whole numbers and ZeichneTrichter turns into a floating-point value for Grenzen. Zeile then
 * maps the bounds to chart rows on GrenzwertU's axis. Both ways share the factor 49/25, so the
 * funnel and the count agree up to rounding.
 */
#include "gluecksspiele/PrognoseU.h"

#include <cmath>
#include <vector>

#include "common/GlobalU.h"
#include "common/Zahlen.h"
#include "gluecksspiele/GrenzwertU.h"

namespace Zinkel1 {

namespace PrognoseU {

namespace {
// 1,96 = 49/25
constexpr std::int64_t kFaktorZaehler = 49;
constexpr std::int64_t kFaktorNenner = 25;
constexpr long double kFaktor = static_cast<long double>(kFaktorZaehler) / kFaktorNenner;
} // namespace

TBruch Wahrscheinlichkeit(int art, int k) {
    switch (art) {
    case GrenzwertU::Muenze:
        return {1, 2};
    case GrenzwertU::Wuerfel:
        return {1, 6};
    default: {
        // The wheel's sectors of 120°, 100°, 80° and 60°.
        static constexpr std::int64_t Grad[4] = {120, 100, 80, 60};
        // A k outside 0 to 3 falls back to the first sector, so the table is not read past its
        // ends. The fractions stay unreduced, such as 120/360.
        return {Grad[k < 0 || k > 3 ? 0 : k], 360};
    }
    }
}

TGrenzen Grenzen(long double p, std::int32_t n) {
    // Zero trials would divide by zero, so the interval shrinks to p itself. Otherwise p = 0.5 and
    // n = 100 give r = 1.96 · 0.05 = 0.098, hence 0.402 to 0.598; for small n the bounds may leave
    // 0 to 1.
    if (n <= 0) return {p, p};
    const long double r = kFaktor * std::sqrt(p * (1.0L - p) / n);
    return {p - r, p + r};
}

bool Ausserhalb(std::int32_t h, std::int32_t n, TBruch p) {
    if (n <= 0) return false;
    // |h·N − n·Z| · 25 > 49 · √(n·Z·(N − Z)), squared; every term fits 64 bits for n ≤ 10000.
    const std::int64_t d = static_cast<std::int64_t>(h) * p.Nenner - static_cast<std::int64_t>(n) * p.Zaehler;
    // For h = 60, n = 100 and p = 1/2, d is 20 and 400 · 625 = 250000 exceeds 2401 · 100 = 240100,
    // so the dot is outside; h = 59 gives 202500 and is inside.
    const std::int64_t links = d * d * kFaktorNenner * kFaktorNenner;
    const std::int64_t rechts =
        kFaktorZaehler * kFaktorZaehler * static_cast<std::int64_t>(n) * p.Zaehler * (p.Nenner - p.Zaehler);
    return links > rechts;
}

QString ZaehlText(const TZaehlung& z) {
    const long double anteil = z.Punkte > 0 ? 100.0L * z.Ausserhalb / z.Punkte : 0;
    // Whole percents where they are whole, else one decimal.
    QString prozent = Zahlen::FloatToText(anteil, 1);
    if (prozent.endsWith(QStringLiteral(",0"))) prozent.chop(2);
    return QStringLiteral("%1 von %2 %3 außerhalb (%4 %)")
        .arg(z.Ausserhalb)
        .arg(z.Punkte)
        .arg(z.Punkte == 1 ? QStringLiteral("Punkt") : QStringLiteral("Punkten"), prozent);
}

QString Legende(const TZaehlung* z) {
    const QString titel = QStringLiteral("Prognoseintervall (95 %): ");
    if (z && z->Punkte > 0) return titel + ZaehlText(*z);
    return titel + QStringLiteral("p \u00b1 1,96\u00b7\u221a(p(1 \u2212 p)/n)");
}

int Zeile(int art, long double h) {
    return GrenzwertU::kAchseY - Zahlen::Rnd(h * GrenzwertU::Experiment(art).Skala);
}

void ZeichneTrichter(ui::Surface& s, int art, std::int32_t n, const std::function<ui::TColor(int k)>& farbe) {
    using namespace GrenzwertU;
    if (n <= 0) return;
    const TExperiment& x = Experiment(art);
    // The distinct probabilities and who has them.
    std::vector<TBruch> werte;
    std::vector<int> besitzer; // the outcome, or -1 when several share it
    for (int k = 0; k < x.Ausgaenge; ++k) {
        const TBruch p = Wahrscheinlichkeit(art, k);
        bool schon = false;
        for (std::size_t i = 0; i < werte.size(); ++i)
            if (werte[i].Zaehler * p.Nenner == p.Zaehler * werte[i].Nenner) {
                // Equal fractions are found by cross-multiplying. A second outcome of the same
                // value takes the colour from the first, so the die's equal chances give one grey
                // funnel.
                besitzer[i] = -1;
                schon = true;
            }
        if (!schon) {
            werte.push_back(p);
            besitzer.push_back(k);
        }
    }
    s.SetPenStyle(ui::PenStyle::Solid);
    s.SetPenWidth(1);
    for (std::size_t i = 0; i < werte.size(); ++i) {
        s.SetPenColor(besitzer[i] < 0 ? TrichterGrau : farbe(besitzer[i]));
        const long double p = werte[i].Wert();
        for (const bool oben : {false, true}) {
            bool begonnen = false;
            int letztesX = -1;
            QPoint letzter;
            for (std::int32_t q = 1; q <= n; ++q) {
                const int px = PunktX(q, n);
                // Many trials can share a pixel column; the first one decides its point. The last
                // trial is tried in any case, so that the line can reach n.
                if (px == letztesX && q != n) continue;
                letztesX = px;
                const TGrenzen g = Grenzen(p, q);
                const int py = Zeile(art, oben ? g.Oben : g.Unten);
                // Only inside the plot area; the bounds narrow with q, so once inside stays inside.
                if (py < kAchseOben || py >= kAchseY) continue;
                if (!begonnen) {
                    s.MoveTo(px, py);
                    begonnen = true;
                } else {
                    s.LineTo(px, py);
                }
                letzter = QPoint(px, py);
            }
            // The last point too (a line leaves out its end point).
            if (begonnen) s.SetPixel(letzter.x(), letzter.y(), s.PenColor());
        }
    }
}

void ZeichneLegende(ui::Surface& s, const QString& text) {
    GlobalU::TextZentriert(s, true, LegendeX, LegendeY, ui::clBlack, ui::clWhite, GlobalU::SchriftKlein, true,
                           GlobalU::Schriftart, text);
}

} // namespace PrognoseU

} // namespace Zinkel1
