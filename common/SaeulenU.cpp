/*
 * Draws a frequency table and a bar chart onto a surface the caller passes in, and computes the
 * key figures and a spoken summary from the same counts. Nothing is kept between calls except the
 * pen and brush settings left on the surface. SkalaMaximum turns an expected count into the top of
 * the y axis, and the same value must go to Skala, Balken and Zusammenfassung so that they agree.
 * Later drawing covers earlier drawing: TabelleKopf comes before the rows, and Achsen and Skala
 * come before the bars.
 */
#include "common/SaeulenU.h"

#include <algorithm>

#include "common/GlobalU.h"
#include "common/Zahlen.h"

namespace SaeulenU {

namespace {

int Stellen(std::int32_t zahl) { return static_cast<int>(QString::number(zahl).size()); }

} // namespace

int BalkenHoehe(std::int32_t anzahl, std::int32_t skalenmaximum) {
    if (skalenmaximum <= 0) return 0;
    return Zahlen::Rnd(static_cast<long double>(anzahl) * kSkalenhoehe / skalenmaximum);
}

// y grows downwards, so the height is taken off the axis: a height of 362 puts the top at 48.
// Without a scale this is the axis itself.
int BalkenOben(std::int32_t anzahl, std::int32_t skalenmaximum) {
    return kAchseUnten - BalkenHoehe(anzahl, skalenmaximum);
}

// The factor is picked by the bare count and the product is cut, not rounded: 19 gives 26 (26.6),
// 21 gives 25 (25.2) and 51 gives 56 (56.1). Above 200 the value passes through unchanged.
std::int32_t MitKopfraum(std::int32_t erwartet) {
    long double f = erwartet;
    if (erwartet <= 20)
        f = erwartet * 1.4L;
    else if (erwartet <= 50)
        f = erwartet * 1.2L;
    else if (erwartet <= 200)
        f = erwartet * 1.1L;
    return static_cast<std::int32_t>(f);
}

// Built as ten equal steps, so Skala can divide it by ten again without a remainder.
std::int32_t SkalaMaximum(std::int32_t erwartet) {
    return kSkalenschritte * GlobalU::Skalenschritt(MitKopfraum(erwartet));
}

GlobalU::TKennzahlen KennzahlenBerechnen(int erster, int letzter, std::span<const std::int32_t> anzahl,
                                         std::span<const float> prozent, std::int32_t anzahlWH) {
    float mittel = 0, empVar = 0, erwartung = 0, varianz = 0;
    // The shorter of the two arrays limits the range, and empty ones leave the loop without a
    // pass. `erster` is not checked and must not be negative.
    const int ende = std::min<int>(letzter, static_cast<int>(std::min(anzahl.size(), prozent.size())) - 1);
    for (int k = erster; k <= ende; ++k) {
        const long double n = anzahl[static_cast<std::size_t>(k)];
        const long double p = prozent[static_cast<std::size_t>(k)];
        mittel = static_cast<float>(mittel + k * n);
        // The cast comes first so that k * k is not computed in int.
        empVar = static_cast<float>(empVar + static_cast<long double>(k) * k * n);
        erwartung = static_cast<float>(erwartung + k * p / 100);
        varianz = static_cast<float>(varianz + static_cast<long double>(k) * k * p / 100);
    }
    // Without a stored count there is nothing to divide by; the frequency figures stay 0.
    if (anzahlWH > 0) {
        mittel = static_cast<float>(mittel / static_cast<long double>(anzahlWH));
        // Uses the mean already divided above, so the order of these two lines matters. Counts 1
        // and 3 for outcomes 1 and 2 give sums 7 and 13, a mean of 1.75 and a variance of 13/4 -
        // 3.0625 = 0.1875.
        empVar = static_cast<float>(empVar / static_cast<long double>(anzahlWH) -
                                    static_cast<long double>(mittel) * mittel);
    } else {
        mittel = 0;
        empVar = 0;
    }
    varianz = static_cast<float>(varianz - static_cast<long double>(erwartung) * erwartung);
    return {.Mittelwert = mittel, .EmpVarianz = empVar, .Erwartungswert = erwartung, .Varianz = varianz};
}

void Text(ui::Surface& s, bool kasten, int x, int y, ui::TColor farbe, ui::TColor kastenfarbe,
          const QString& t, int groesse) {
    GlobalU::TextZentriert(s, kasten, x, y, farbe, kastenfarbe, groesse, true, GlobalU::Schriftart, t);
}

// `zeilen` includes the header row. The fill wipes the whole table, so the other rows are written
// after it.
void TabelleKopf(ui::Surface& s, int zeilen, const QString& erste) {
    s.SetBrushColor(ui::clWhite);
    s.FillRect(0, 0, kTabBreite, kZeilenhoehe * zeilen);
    const int y = ZeilenMitte(0);
    Text(s, false, kSpalte[0], y, ui::clBlack, ui::clWhite, erste);
    Text(s, false, kSpalte[1], y, ui::clBlack, ui::clWhite, QStringLiteral("Anzahl"));
    Text(s, false, kSpalte[2], y, ui::clBlack, ui::clWhite, QStringLiteral("Simuliert"));
    Text(s, false, kSpalte[3], y, ui::clBlack, ui::clWhite, QStringLiteral("Berechnet"));
}

void TabelleZeile(ui::Surface& s, int zeile, ui::TColor farbe, const QString& name, long double wkt,
                  const QString& ueber) {
    const int y = ZeilenMitte(zeile);
    Text(s, false, kSpalte[0], y, farbe, ui::clWhite, name);
    // Written after the name so that its box lies on top.
    if (!ueber.isEmpty()) Text(s, true, kSpalte[0], y, farbe, ui::clWhite, ueber);
    Text(s, false, kSpalte[3], y, farbe, ui::clWhite, Zahlen::ProzentText(wkt));
}

void TabelleSumme(ui::Surface& s, int zeile) {
    const int y = ZeilenMitte(zeile);
    Text(s, false, kSpalte[0], y, ui::clBlack, ui::clWhite, QStringLiteral("Summe"));
    Text(s, false, kSpalte[3], y, ui::clBlack, ui::clWhite, QStringLiteral("100,00%"));
}

void TabelleGitter(ui::Surface& s, int zeilen) {
    s.SetPenColor(ui::clBlack);
    GlobalU::ZeichneTabelle(s, 0, 0, zeilen, kSpalten, kZeilenhoehe, kSpaltenbreite, true);
}

void ZellenSchreiben(ui::Surface& s, int xAnzahl, int xAnteil, int y, ui::TColor farbe, std::int32_t anzahl,
                     std::int32_t anzahlWH) {
    Text(s, true, xAnzahl, y, farbe, ui::clWhite, QString::number(anzahl));
    Text(s, true, xAnteil, y, farbe, ui::clWhite, Zahlen::Prozent(anzahl, anzahlWH));
}

void Achsen(ui::Surface& s) {
    GlobalU::ZeichneAchsen(s, kAchseLinks, kAchseOben, kAchseRechts, kAchseUnten, kAchsenstrich);
}

namespace {
// How far a scale number reaches above and below the grid line it is centred on.
constexpr int kZahlenrand = 9;
} // namespace

void Skala(ui::Surface& s, std::int32_t skalenmaximum, int groesse) {
    const std::int32_t schritt = skalenmaximum / kSkalenschritte;
    // One centre for all the numbers, set by the digits of the largest: 700 has three, so x = 40 -
    // 18 = 22.
    const int x = kAchseLinks - 6 * Stellen(skalenmaximum);
    // The numbers stand on the box's face left of the axis; what stood there goes first, so that a
    // scale written again over itself looks as one written once (antialiased text drawn twice is
    // darker). The grid lines, which start in this strip, are drawn again below.
    s.SetBrushColor(ui::clBtnFace);
    // Ends at x = 39, where the 2-pixel axis around x = 40 begins.
    s.FillRect(0, kAchseOben - kZahlenrand, kAchseLinks - kAchsenstrich / 2, kAchseUnten + kZahlenrand);
    s.SetPenColor(ui::clBlack);
    s.SetPenWidth(1);
    s.SetPenStyle(ui::PenStyle::Dot);
    for (int i = kSkalenschritte; i >= 1; --i) {
        const int y = kAchseUnten - kStufenhoehe * i;
        s.MoveTo(kGitterLinks, y);
        s.LineTo(kAchseRechts, y);
        Text(s, false, x, y, ui::clBlack, ui::clWhite, QString::number(i * schritt), groesse);
    }
    Text(s, false, x, kAchseUnten, ui::clBlack, ui::clWhite, QStringLiteral("0"), groesse);
    // The axes are drawn 2 pixels wide, and a wide pen is never dotted; the next axes stay solid.
    s.SetPenStyle(ui::PenStyle::Solid);
}

void Beschriftung(ui::Surface& s, int breite, int erster, int letzter) {
    // The colour goes by outcome number, the position by slot counted from `erster`.
    for (int o = erster; o <= letzter; ++o)
        Text(s, true, BeschriftungX(breite, o - erster), kBeschriftungY, GlobalU::Farben[o], ui::clBtnFace,
             QString::number(o));
}

// Bars stand one bar width apart: with width 30, slot 0 covers 70 to 100 and slot 1 starts at 130.
// Only the new bar is painted, so a smaller count does not shorten a bar already there.
void Balken(ui::Surface& s, int breite, int j, ui::TColor farbe, std::int32_t anzahl,
            std::int32_t skalenmaximum) {
    const int links = BalkenLinks(breite, j);
    s.SetBrushColor(farbe);
    // A count above the scale gives a bar that reaches above the plot area; it is not cut.
    s.FillRect(links, BalkenOben(anzahl, skalenmaximum), links + breite, kAchseUnten);
}

QString Zusammenfassung(const QList<TSaeule>& saeulen, std::int32_t skalenmaximum) {
    const QString art = QStringLiteral("Säulendiagramm");
    if (skalenmaximum <= 0) return art + QStringLiteral(": leer");
    const TSaeule* hoechste = nullptr;
    // The strict comparison keeps the first of equal bars. `hoechste` points into the caller's
    // list, which outlives its use here.
    for (const TSaeule& s : saeulen)
        if (s.Anzahl > 0 && (!hoechste || s.Anzahl > hoechste->Anzahl)) hoechste = &s;
    const QString skala = QStringLiteral("Skala bis %1").arg(skalenmaximum);
    if (!hoechste) return art + QStringLiteral(": noch keine Säulen, ") + skala;
    return art + QStringLiteral(": höchste Säule bei %1 mit %2, ").arg(hoechste->Name).arg(hoechste->Anzahl) +
           skala;
}

} // namespace SaeulenU
