/*
 * Turns a chosen event about the hits H into probabilities and then into text rows or a drawn
 * panel. BinomialEreignis or NormalEreignis first reduce the dialog's kind and bounds to a
 * TEreignis; Vergleiche computes the exact and the two approximate values for it into a
 * TVergleich. Tabelle formats that result, and both Satz and Zeichne read its rows and cells by
 * position, so a change to the row order or cell count has to be carried through all three. No
 * function keeps state between calls.
 */
#include "verteilungen/NaeherungU.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/GlobalU.h"
#include "common/Zahlen.h"

namespace Zinkel2 {

namespace NaeherungU {

// The kinds with a single upper limit carry it in `untere`, so that argument lands in Oben:
// Hoechstens with untere = 20 gives H <= 20. The σ-kinds use the bounds as handed in; nothing is
// computed from μ and σ here. Any other kind has no event and yields nullopt.
std::optional<TEreignis> BinomialEreignis(WahrscheinlichkeitDlgU::TEreignisart art, std::int32_t untere,
                                          std::int32_t obere) {
    using enum WahrscheinlichkeitDlgU::TEreignisart;
    switch (art) {
    case Hoechstens:
    case BisMyMinusSigma:
    case BisMyPlusSigma:
        return TEreignis{false, 0, true, untere};
    case Mindestens:
        return TEreignis{true, untere, false, 0};
    case Zwischen:
    case EinSigma:
    case ZweiSigma:
    case DreiSigma:
        return TEreignis{true, untere, true, obere};
    default:
        return std::nullopt;
    }
}

std::optional<TEreignis> NormalEreignis(WahrscheinlichkeitDlgU::TEreignisart art, std::int32_t untere,
                                        std::int32_t obere, long double my, long double sigma) {
    using enum WahrscheinlichkeitDlgU::TEreignisart;
    switch (art) {
    case Hoechstens:
        return TEreignis{false, 0, true, untere};
    case Mindestens:
        return TEreignis{true, untere, false, 0};
    case Zwischen:
        return TEreignis{true, untere, true, obere};
    // H takes whole numbers only, so the limit is rounded down: with μ = 250 and σ = 11.18, μ − σ
    // = 238.82 becomes H <= 238.
    case BisMyMinusSigma:
    case BisMyPlusSigma:
        return TEreignis{
            false, 0, true,
            static_cast<std::int32_t>(std::floor(my + (art == BisMyMinusSigma ? -sigma : sigma)))};
    case EinSigma:
    case ZweiSigma:
    case DreiSigma: {
        const int c = WahrscheinlichkeitDlgU::Sigmas(art);
        // The lower bound is rounded up and the upper one down, so that only hits inside the
        // interval count: μ = 250, σ = 11.18 and c = 1 give 239 <= H <= 261.
        return TEreignis{true, static_cast<std::int32_t>(std::ceil(my - c * sigma)), true,
                         static_cast<std::int32_t>(std::floor(my + c * sigma))};
    }
    default:
        return std::nullopt;
    }
}

QString EreignisText(const TEreignis& e) {
    if (e.MitUnten && e.MitOben) return QStringLiteral("P( %1 <= H <= %2 )").arg(e.Unten).arg(e.Oben);
    if (e.MitUnten) return QStringLiteral("P( H >= %1 )").arg(e.Unten);
    return QStringLiteral("P( H <= %1 )").arg(e.Oben);
}

// Uses Φ(z) = ½·erfc(−z/√2). For strongly negative z, erfc yields the small tail directly, where 1
// + erf would lose its digits by cancellation.
long double Phi(long double z) { return 0.5L * std::erfc(-z / std::numbers::sqrt2_v<long double>); }

long double BinomialWkt(std::int32_t n, long double p, std::int32_t k) {
    if (k < 0 || k > n) return 0;
    // p = 0 and p = 1 are settled before the logarithms: log(0) is infinite, and multiplied by a
    // count of 0 it would give NaN.
    if (p <= 0) return k == 0 ? 1 : 0;
    if (p >= 1) return k == n ? 1 : 0;
    // Adds logarithms of the binomial coefficient and of the powers, since n! overflows for large
    // n and p^k can underflow. lgamma(x + 1) is ln x!, and log1p(-p) keeps ln(1 − p) accurate for
    // small p.
    const long double log = std::lgamma(n + 1.0L) - std::lgamma(k + 1.0L) - std::lgamma(n - k + 1.0L) +
                            k * std::log(p) + (n - k) * std::log1p(-p);
    return std::exp(log);
}

long double BinomialSumme(std::int32_t n, long double p, const TEreignis& e) {
    // The bounds are clamped to 0 … n, outside which every term is 0. If the lower bound ends up
    // above the upper one, the loop does not run and the sum is 0.
    const std::int32_t von = e.MitUnten ? std::max(0, e.Unten) : 0;
    const std::int32_t bis = e.MitOben ? std::min(n, e.Oben) : n;
    long double summe = 0;
    for (std::int32_t k = von; k <= bis; ++k) summe += BinomialWkt(n, p, k);
    // Rounding errors in the terms can push the sum slightly above 1.
    return std::min(summe, 1.0L);
}

// Example: n = 100, hundertstel = 20 and 17 <= H <= 23 give μ = 20 and σ = 4. Without correction z
// runs from −0.75 to 0.75, with it from 16.5 and 23.5, that is −0.875 to 0.875. The z-values
// divide by σ, so n must be positive and hundertstel lie strictly between 0 and 100.
TVergleich Vergleiche(std::int32_t n, int hundertstel, const TEreignis& e,
                      std::optional<std::pair<long double, long double>> zOhne) {
    const long double p = hundertstel / 100.0L;
    TVergleich v;
    v.Ereignis = e;
    const long double my = n * p;
    v.Sigma = std::sqrt(n * p * (1.0L - p));
    v.Exakt = BinomialSumme(n, p, e);
    auto z = [&](long double x) { return (x - my) / v.Sigma; };
    const long double zu = zOhne ? zOhne->first : z(e.Unten);
    // A one-sided event has only one z-value in the dialog, held in `first`; for H <= Oben it
    // therefore serves as the upper z.
    const long double zo = zOhne ? (e.MitUnten && e.MitOben ? zOhne->second : zOhne->first) : z(e.Oben);
    if (e.MitUnten && e.MitOben) {
        v.Ohne = Phi(zo) - Phi(zu);
        v.Mit = Phi(z(e.Oben + 0.5L)) - Phi(z(e.Unten - 0.5L));
    } else if (e.MitUnten) {
        v.Ohne = 1 - Phi(zu);
        v.Mit = 1 - Phi(z(e.Unten - 0.5L));
    } else {
        v.Ohne = Phi(zo);
        v.Mit = Phi(z(e.Oben + 0.5L));
    }
    return v;
}

// The comparison is strict: σ = 3 does not satisfy the rule.
bool FaustregelErfuellt(long double sigma) { return sigma > 3; }

namespace {
QString Wert(long double w) { return Zahlen::FloatToText(w, 4); }

QString Differenz(long double d) {
    QString t = Zahlen::FloatToText(std::fabs(d), 4);
    // The sign is chosen after rounding, so a difference such as −0.00003 appears without a minus
    // in front of zeros.
    if (t == QStringLiteral("0,0000")) return t;
    return (d < 0 ? QStringLiteral("\u2212") : QStringLiteral("+")) + t;
}

// The rule of thumb in two lines.
QStringList Faustregel(long double sigma) {
    const QString s = QStringLiteral("\u03c3 = ") + Zahlen::FloatToText(sigma, 3);
    if (FaustregelErfuellt(sigma))
        return {s + QStringLiteral(" > 3: Die Faustregel \u03c3 > 3 ist erfüllt,"),
                QStringLiteral("die Normalverteilung nähert gut an.")};
    return {s + QStringLiteral(" \u2264 3: Die Faustregel \u03c3 > 3 ist nicht erfüllt,"),
            QStringLiteral("die Näherung kann deutlich abweichen.")};
}

const QString kExakt = QStringLiteral("Binomial, exakt");
const QString kOhne = QStringLiteral("Normal, ohne Korrektur");
const QString kMit = QStringLiteral("Normal, mit Korrektur");
} // namespace

QList<QStringList> Tabelle(const TVergleich& v, bool normalZuerst) {
    QList<QStringList> t;
    t << QStringList{EreignisText(v.Ereignis), QStringLiteral("Wert"), QStringLiteral("Differenz")};
    // The exact row has an empty third cell, by which Satz knows to leave out the difference.
    const QStringList exakt{kExakt, Wert(v.Exakt), QString()};
    const QStringList ohne{kOhne, Wert(v.Ohne), Differenz(v.Ohne - v.Exakt)};
    const QStringList mit{kMit, Wert(v.Mit), Differenz(v.Mit - v.Exakt)};
    if (normalZuerst)
        t << ohne << mit << exakt;
    else
        t << exakt << ohne << mit;
    // The last row has a single cell, unlike the three cells of the others, so code that walks the
    // rows must not read cells 1 and 2 here.
    t << QStringList{Faustregel(v.Sigma).join(QLatin1Char(' '))};
    return t;
}

QString Satz(const TVergleich& v, bool normalZuerst) {
    const QList<QStringList> t = Tabelle(v, normalZuerst);
    QStringList teile{QStringLiteral("Vergleich für ") + t.at(0).at(0)};
    for (qsizetype i = 1; i <= 3; ++i) {
        QString z = t.at(i).at(0) + QStringLiteral(" ") + t.at(i).at(1);
        if (!t.at(i).at(2).isEmpty()) z += QStringLiteral(", Differenz ") + t.at(i).at(2);
        teile << z;
    }
    teile << t.at(4).at(0);
    return teile.join(QStringLiteral(". "));
}

void Zeichne(ui::Surface& s, const QRect& kasten, const TVergleich& v, bool normalZuerst) {
    using namespace GlobalU;
    s.SetPenStyle(ui::PenStyle::Solid);
    s.SetPenWidth(1);
    s.SetPenColor(ui::clBlack);
    s.SetBrushColor(ui::clWhite);
    // The far edges are left + width and top + height, because QRect::right() and bottom() lie one
    // pixel short of them.
    s.Rectangle(kasten.left(), kasten.top(), kasten.left() + kasten.width(), kasten.top() + kasten.height());
    s.Font.Name = Schriftart;
    s.Font.Size = SchriftKlein;
    s.Font.PixelHeight = 0;
    // Cleared only after the frame is filled with white, so that the texts are drawn without a
    // background of their own.
    s.SetBrushStyle(ui::BrushStyle::Clear);
    const QList<QStringList> t = Tabelle(v, normalZuerst);
    const int links = kasten.left() + 6;
    const int wertRechts = kasten.left() + kasten.width() - 74;
    const int diffRechts = kasten.left() + kasten.width() - 6;
    int y = kasten.top() + 4;
    for (qsizetype i = 0; i < 4; ++i) {
        const QStringList& z = t.at(i);
        s.Font.Bold = true;
        s.Font.Color = i == 0 ? ui::clMaroon : ui::clBlack;
        s.TextOut(links, y, z.at(0));
        // Right-aligned by subtracting the text width, which depends on the font; the bold setting
        // must therefore come before the measuring.
        s.TextOut(wertRechts - s.TextWidth(z.at(1)), y, z.at(1));
        s.TextOut(diffRechts - s.TextWidth(z.at(2)), y, z.at(2));
        y += 16;
    }
    // The rule of thumb under a line.
    s.MoveTo(kasten.left() + 4, y + 2);
    s.LineTo(kasten.left() + kasten.width() - 4, y + 2);
    // Four rows of 16 pixels from top + 4 put the line at top + 70 and the two lines of the rule
    // at top + 74 and top + 89. A further row or larger spacing needs a higher box.
    y += 6;
    s.Font.Bold = false;
    s.Font.Color = FaustregelErfuellt(v.Sigma) ? ui::clGreen : ui::clMaroon;
    for (const QString& zeile : Faustregel(v.Sigma)) {
        s.TextOut(links, y, zeile);
        y += 15;
    }
}

} // namespace NaeherungU

} // namespace Zinkel2
