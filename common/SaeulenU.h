#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <span>

#include "common/GlobalU.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Surface.h"

// What the bar chart windows draw alike: the frequency table beside the chart (dice, coin and the
// games program's wheel) and the bar chart of the counts (those and the distributions program's
// wheel). The windows supply their outcomes, probabilities, bar widths and text sizes.
namespace SaeulenU {

// Table: four columns of 70 pixels, rows of 21 pixels, row 0 the header.
constexpr int kSpalten = 4;
constexpr int kSpaltenbreite = 70;
constexpr int kZeilenhoehe = 21;
constexpr int kTabBreite = kSpalten * kSpaltenbreite;
constexpr int kSpalte[kSpalten] = {35, 105, 175, 245}; // centres of the four columns
constexpr int ZeilenMitte(int zeile) { return kZeilenhoehe * zeile + 10; }

// Chart: white plot area (40, 10)–(470, 410) with 2-pixel axes, 400 pixels of scale in ten steps.
constexpr int kAchseLinks = 40, kAchseOben = 10, kAchseRechts = 470, kAchseUnten = 410, kAchsenstrich = 2;
constexpr int kGitterLinks = 35; // the grid lines start 5 pixels left of the y axis
constexpr int kSkalenhoehe = 400;
constexpr int kSkalenschritte = 10;
constexpr int kStufenhoehe = kSkalenhoehe / kSkalenschritte;
constexpr int kBalkenStart = 55;    // left end of the first bar slot
constexpr int kBeschriftungY = 423; // centre line of the labels under the x axis

// Left edge and label centre of the bar in slot j (0 for the first outcome) for bars of this width.
constexpr int BalkenLinks(int breite, int j) { return kBalkenStart + breite / 2 + 2 * breite * j; }
constexpr int BeschriftungX(int breite, int j) { return kBalkenStart + 2 * (breite / 2) + 2 * breite * j; }
// Pixel height of a bar of this count; 0 while there is no scale.
int BalkenHoehe(std::int32_t anzahl, std::int32_t skalenmaximum);
// Top edge of that bar.
int BalkenOben(std::int32_t anzahl, std::int32_t skalenmaximum);

// Head room above the expected largest count, more of it for small counts (truncated).
std::int32_t MitKopfraum(std::int32_t erwartet);
// The count at the top of the y axis for the expected largest count.
std::int32_t SkalaMaximum(std::int32_t erwartet);

// Mean and empirical variance of the counts, expectation and variance of the probabilities (percent)
// of the outcomes erster..letzter; each figure is kept as a 32-bit float after every step. The arrays
// are indexed by outcome.
GlobalU::TKennzahlen KennzahlenBerechnen(int erster, int letzter, std::span<const std::int32_t> anzahl,
                                         std::span<const float> prozent, std::int32_t anzahlWH);

// The table size of the games program's texts.
constexpr int kTextgroesse = GlobalU::SchriftMittel;
// Every text of table and chart: Arial bold at the table size (unless told), centred on (x, y).
void Text(ui::Surface& s, bool kasten, int x, int y, ui::TColor farbe, ui::TColor kastenfarbe,
          const QString& t, int groesse = kTextgroesse);

// Table. The white area of `zeilen` rows and the header row with `erste` over the first column.
void TabelleKopf(ui::Surface& s, int zeilen, const QString& erste);
// The fixed cells of an outcome's row: its name (with `ueber` in a white box over it, if given) and
// its probability (percent).
void TabelleZeile(ui::Surface& s, int zeile, ui::TColor farbe, const QString& name, long double wkt,
                  const QString& ueber = {});
// The fixed cells of the sum row: "Summe" and "100,00%".
void TabelleSumme(ui::Surface& s, int zeile);
// The grid, thick under the header and above the sum row.
void TabelleGitter(ui::Surface& s, int zeilen);
// Count and share of the trials, each in a white box, at (xAnzahl, y) and (xAnteil, y).
void ZellenSchreiben(ui::Surface& s, int xAnzahl, int xAnteil, int y, ui::TColor farbe, std::int32_t anzahl,
                     std::int32_t anzahlWH);

// Chart. White plot area and axes.
void Achsen(ui::Surface& s);
// The ten dotted grid lines with their numbers and the "0" for this top of the scale.
void Skala(ui::Surface& s, std::int32_t skalenmaximum, int groesse = kTextgroesse);
// The outcome numbers erster..letzter under their bar slots, boxed in the button-face colour.
void Beschriftung(ui::Surface& s, int breite, int erster, int letzter);
// The bar of the outcome in slot j for its count (drawing over a shorter bar suffices).
void Balken(ui::Surface& s, int breite, int j, ui::TColor farbe, std::int32_t anzahl,
            std::int32_t skalenmaximum);

// What a screen reader says for a bar chart: the highest bar (the first of equal ones) with its count
// and the top of the scale, "Säulendiagramm: höchste Säule bei 11 mit 634, Skala bis 700". Without a
// scale (no start values) the chart is empty; with no bar above 0 it has no bars yet.
struct TSaeule {
    QString Name;
    std::int32_t Anzahl;
};
QString Zusammenfassung(const QList<TSaeule>& saeulen, std::int32_t skalenmaximum);

} // namespace SaeulenU
