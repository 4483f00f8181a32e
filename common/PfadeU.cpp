/*
 * Counts, lists and draws the ways a ball can take through a board of pins into a chosen bin. A
 * way is a bit mask with one bit a row, so its bin is the number of set bits. Pfade lists the
 * masks and Punkte turns one into board points, while Anzahl and Strecke count without listing.
 * ZeichneWege uses the points for single ways and the counts for the combined picture; both must
 * use the same pin geometry from GaltonbrettBasisU for the lines to coincide.
 */
#include "common/PfadeU.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "common/FormelText.h"
#include "common/GaltonbrettBasisU.h"
#include "common/GlobalU.h"
#include "common/Zahlen.h"

namespace PfadeU {

using namespace GaltonbrettBasisU;

std::int64_t Anzahl(int n, int k) {
    // Strecke relies on this 0 when it asks for pins or bins that cannot be reached.
    if (k < 0 || n < 0 || k > n) return 0;
    // Multiplying before dividing keeps the integers exact: for C(10, 4) c runs through 10, 45,
    // 120 and 210. For k = 0 it stays 1.
    std::int64_t c = 1;
    // Exact at every step: c · (n − i) is divisible by i + 1.
    for (int i = 0; i < k; ++i) c = c * (n - i) / (i + 1);
    return c;
}

std::vector<TPfad> Pfade(int n, int k) {
    std::vector<TPfad> wege;
    // Arguments out of range give an empty list, for which ZeichneWege draws nothing. MaxEbenen
    // must not exceed the 16 bits of TPfad.
    if (n < 1 || n > MaxEbenen || k < 0 || k > n) return wege;
    // Row 1 is the lowest bit; read from the top row down, the ways come in the order left before
    // right when sorted by their reversed bits.
    for (unsigned w = 0; w < (1u << n); ++w)
        if (std::popcount(w) == k) wege.push_back(static_cast<TPfad>(w));
    // Mirrors the n bits so that the top row weighs most. For n = 3 and k = 1 the masks 1, 2, 4
    // become 4, 2, 1, so mask 4 (left, left, right) sorts first.
    auto umgekehrt = [n](TPfad w) {
        unsigned r = 0;
        for (int l = 0; l < n; ++l)
            if (w & (1u << l)) r |= 1u << (n - 1 - l);
        return r;
    };
    std::sort(wege.begin(), wege.end(), [&](TPfad a, TPfad b) { return umgekehrt(a) < umgekehrt(b); });
    return wege;
}

// Bits above row n are masked off, so 1011 in binary with n = 3 counts as 011 and lands in bin 2.
int Fach(TPfad pfad, int n) { return std::popcount(static_cast<unsigned>(pfad & ((1u << n) - 1))); }

// Gives n + 1 points. A right turn moves d to the right and a left turn d to the left, so the
// offset is rights minus lefts: right, left, left gives +d, 0, -d.
std::vector<QPoint> Punkte(TPfad pfad, int n) {
    const int d = Abstand();
    std::vector<QPoint> p;
    int rechts = 0;
    p.emplace_back(BrettX, BrettY);
    for (int l = 0; l < n; ++l) {
        if (pfad & (1u << l)) ++rechts;
        // After l + 1 rows: the pin of the next row (or the table top after the last).
        p.emplace_back(BrettX + d * (2 * rechts - (l + 1)), BrettY + d * (l + 1));
    }
    return p;
}

std::int64_t Strecke(int n, int k, int l, int j, bool rechts) {
    // Ways to the pin, times ways on from the pin below it to bin k.
    const int weiter = j + (rechts ? 1 : 0);
    // For n = 4 and k = 2 the first right turn (l = 0, j = 0) carries 1 · C(3, 1) = 3 of the 6
    // ways. l must lie in 0 … n - 1.
    return Anzahl(l, j) * Anzahl(n - l - 1, k - weiter);
}

int FachBei(int n, int x, int y) {
    const int T = TabelleOben(n);
    // The catching area begins one pin distance above the table, and its lower edge no longer
    // counts.
    if (y < T - Abstand() || y >= T + TabZeilen * TabZeilenhoehe) return -1;
    for (int k = 0; k <= n; ++k)
        if (x >= FachMitte(n, k) - TabSpaltenbreite / 2 && x < FachMitte(n, k) + TabSpaltenbreite / 2)
            return k;
    return -1;
}

QString AnzahlText(int n, int k) {
    const std::int64_t a = Anzahl(n, k);
    return a == 1 ? QStringLiteral("1 Weg führt in Fach %1").arg(k)
                  : QStringLiteral("%1 Wege führen in Fach %2").arg(a).arg(k);
}

long double Wahrscheinlichkeit(int n, int k, int hundertstel) {
    // At 0 or 100 hundredths one power becomes 0 to the 0, which std::pow gives as 1, so bin 0 or
    // bin n correctly gets the whole probability.
    const long double p = hundertstel / 100.0L;
    return Anzahl(n, k) * std::pow(p, static_cast<long double>(k)) *
           std::pow(1.0L - p, static_cast<long double>(n - k));
}

namespace {
QString Potenz(const QString& basis, int e, bool formel) {
    // Exponents of two digits are put in brackets in the markup, as in 0,30^(10).
    if (formel) return basis + (e >= 10 ? QStringLiteral("^(%1)").arg(e) : QStringLiteral("^%1").arg(e));
    return basis + QStringLiteral(" hoch %1").arg(e);
}

QString Wkt(int n, int k, int hundertstel, bool formel) {
    const QString p = Zahlen::FloatToText(hundertstel / 100.0L, 2);
    // Subtracting in whole hundredths avoids the rounding of 1 - p: 30 leaves exactly 70.
    const QString q = Zahlen::FloatToText((100 - hundertstel) / 100.0L, 2);
    // The formula gives every character its own space already.
    if (formel)
        return QStringLiteral("P(X=%1)=%2\u00b7%3\u00b7%4=%5")
            .arg(k)
            .arg(Anzahl(n, k))
            .arg(Potenz(p, k, formel), Potenz(q, n - k, formel),
                 Zahlen::FloatToText(Wahrscheinlichkeit(n, k, hundertstel), 4));
    return QStringLiteral("P(X = %1) = %2 \u00b7 %3 \u00b7 %4 = %5")
        .arg(k)
        .arg(Anzahl(n, k))
        .arg(Potenz(p, k, formel), Potenz(q, n - k, formel),
             Zahlen::FloatToText(Wahrscheinlichkeit(n, k, hundertstel), 4));
}
} // namespace

QString WktFormel(int n, int k, int hundertstel) { return Wkt(n, k, hundertstel, true); }
QString WktText(int n, int k, int hundertstel) { return Wkt(n, k, hundertstel, false); }

void ZeichneWege(ui::Surface& s, int n, const TAnzeige& a) {
    const std::vector<TPfad> wege = Pfade(n, a.Fach);
    const int gezeigt = std::clamp<int>(a.Gezeigt, 0, static_cast<int>(wege.size()));
    if (gezeigt == 0) return;
    s.SetPenStyle(ui::PenStyle::Solid);
    // While Einzeln is set, even the complete set stays in the one-by-one view, so the last way
    // can still be seen highlighted.
    if (gezeigt == static_cast<int>(wege.size()) && !a.Einzeln) {
        // All together: each stretch from 2 to 8 pixels wide by the share of the ways along it.
        const long double alle = static_cast<long double>(wege.size());
        s.SetPenColor(FarbeWege);
        for (int l = 0; l < n; ++l)
            for (int j = 0; j <= l; ++j)
                for (const bool rechts : {false, true}) {
                    const std::int64_t zahl = Strecke(n, a.Fach, l, j, rechts);
                    // Without this, stretches that no way uses would still be drawn 2 pixels wide.
                    if (zahl == 0) continue;
                    // A stretch shared by 3 of 6 ways gets 2 + 3 = 5 pixels, one used by all gets
                    // 8.
                    s.SetPenWidth(2 + Zahlen::Rnd(6 * zahl / alle));
                    const int d = Abstand();
                    const int x = BrettX + d * (2 * j - l);
                    const int y = BrettY + d * l;
                    s.MoveTo(x, y);
                    s.LineTo(x + (rechts ? d : -d), y + d);
                }
    } else {
        // One after the other: the ways so far thin, the newest one wide.
        auto weg = [&](int i) {
            const std::vector<QPoint> p = Punkte(wege[static_cast<std::size_t>(i)], n);
            s.MoveTo(p.front().x(), p.front().y());
            for (std::size_t m = 1; m < p.size(); ++m) s.LineTo(p[m].x(), p[m].y());
        };
        s.SetPenColor(FarbeWege);
        s.SetPenWidth(1);
        // Leaves out the newest way, which is drawn last so that it lies on top where ways share a
        // stretch.
        for (int i = 0; i + 1 < gezeigt; ++i) weg(i);
        s.SetPenColor(FarbeWeg);
        s.SetPenWidth(4);
        weg(gezeigt - 1);
    }
    s.SetPenWidth(1);
}

void ZeichneAuswahl(ui::Surface& s, int n, int k) {
    if (k < 0 || k > n) return;
    const int x = FachMitte(n, k);
    const int T = TabelleOben(n);
    // The frame is set one pixel inside the column on each side, because its pen is 2 wide.
    const int l = x - TabSpaltenbreite / 2 + 1;
    const int r = x + TabSpaltenbreite / 2 - 1;
    const int b = T + TabZeilen * TabZeilenhoehe - 1;
    s.SetPenStyle(ui::PenStyle::Solid);
    s.SetPenColor(FarbeAuswahl);
    s.SetPenWidth(2);
    s.MoveTo(l, T + 1);
    s.LineTo(r, T + 1);
    s.LineTo(r, b);
    s.LineTo(l, b);
    s.LineTo(l, T + 1);
    s.SetPenWidth(1);
}

void ZeichneText(ui::Surface& s, const QStringList& zeilen) {
    using namespace GlobalU;
    int y = TextY;
    bool erste = true;
    for (const QString& z : zeilen) {
        const ui::TColor farbe = erste ? ui::clMaroon : ui::clBlack;
        // The marker itself is cut off before the rest goes to FormelText.
        if (z.startsWith(QLatin1Char('='))) {
            s.SetBrushStyle(ui::BrushStyle::Clear);
            FormelText(s, TextX, y, farbe, z.mid(1), SchriftMittel);
        } else {
            // Set anew for each plain line, so nothing depends on the font a formula line leaves
            // behind.
            s.Font.Name = Schriftart;
            s.Font.Size = SchriftMittel;
            s.Font.PixelHeight = 0;
            s.Font.Bold = true;
            s.Font.Color = farbe;
            s.SetBrushStyle(ui::BrushStyle::Clear);
            s.TextOut(TextX, y, z);
        }
        // Both kinds of line advance equally: the fourth starts at 4 + 3 · 19 = 61.
        y += TextZeile;
        erste = false;
    }
}

} // namespace PfadeU
