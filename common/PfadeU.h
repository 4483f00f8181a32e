#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "platform/drawing/Surface.h"

// Counting the ways through a Galton board: every way from the top pin to bin k of n rows turns right
// exactly k times, so there are C(n, k) of them. They are drawn one after the other and then all
// together, each stretch of the board as wide as the share of the ways that run along it.
namespace PfadeU {

// One way: bit l is set when the ball goes right at the pin of row l + 1.
using TPfad = std::uint16_t;

// C(n, k) exactly (0 outside 0 … n).
std::int64_t Anzahl(int n, int k);
// Every way through n rows (1 … 10) into bin k, the way that turns left first before the others.
std::vector<TPfad> Pfade(int n, int k);
// The bin a way of n rows lands in: its right turns.
int Fach(TPfad pfad, int n);
// The points a way runs through on the board: the top pin, the pin it meets in each further row, and
// the top of the table above its bin.
std::vector<QPoint> Punkte(TPfad pfad, int n);
// How many of the ways into bin k run from the pin that has j right turns after l rows down to the
// right (rechts) or to the left.
std::int64_t Strecke(int n, int k, int l, int j, bool rechts);
// The bin whose column of the table (or the gap above it) holds the point of the board; -1 for none.
int FachBei(int n, int x, int y);

// "126 Wege führen in Fach 4", "1 Weg führt in Fach 0".
QString AnzahlText(int n, int k);
// The probability of bin k with the deflection p in hundredths: C(n, k) · p^k · (1 − p)^(n − k).
long double Wahrscheinlichkeit(int n, int k, int hundertstel);
// The same as formula markup for FormelText ("P(X = 4) = 126 · 0,30^4 · 0,70^6 = 0,2001") and as plain
// text for a screen reader.
QString WktFormel(int n, int k, int hundertstel);
QString WktText(int n, int k, int hundertstel);

// What the board shows: bin k chosen (marked in the table), the first `gezeigt` of its ways drawn,
// the last of them highlighted while `einzeln`; once all are drawn, together with their widths.
struct TAnzeige {
    int Fach = 0;
    int Gezeigt = 0;
    bool Einzeln = false;
};
void ZeichneWege(ui::Surface& s, int n, const TAnzeige& a);
void ZeichneAuswahl(ui::Surface& s, int n, int k);
// The lines in the free corner top left of the board: the first in maroon, the others in black; a
// line beginning with "=" is formula markup.
void ZeichneText(ui::Surface& s, const QStringList& zeilen);

// Colours (0x00BBGGRR).
constexpr ui::TColor FarbeWeg = 0x3333CC;     // the way drawn now, RGB 204,51,51
constexpr ui::TColor FarbeWege = 0x0099FF;    // the ways together, RGB 255,153,0
constexpr ui::TColor FarbeAuswahl = 0x3333CC; // the frame around the chosen bin
constexpr int TextX = 10;
constexpr int TextY = 4;
constexpr int TextZeile = 19;

} // namespace PfadeU
