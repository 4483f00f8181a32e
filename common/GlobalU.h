#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <stdexcept>

#include "platform/drawing/Surface.h"

// Process-wide state of a program run and the small drawing routines every window uses.
namespace GlobalU {

using ui::TColor;

// The two programs share this module; where they differ, this switch (set once by each main) decides.
enum class TProgramm { Gluecksspiele, Verteilungen };
inline TProgramm Programm = TProgramm::Gluecksspiele;
inline bool IstVerteilungen() { return Programm == TProgramm::Verteilungen; }
// The application title the marquee gives back after a run.
QString ProgrammTitel();

// Constants
inline const QString Schriftart = QStringLiteral("Arial");
// The desktop's sans face, for the dialogs' and forms' own texts.
inline const QString SystemSchrift = QStringLiteral("MS Sans Serif");
constexpr std::uint8_t SchriftGross = 24;
constexpr std::uint8_t SchriftMittel = 10;
constexpr std::uint8_t SchriftKlein = 9;
constexpr std::uint8_t SchriftKleinst = 8;

// Variables
inline std::int32_t AktVersuch = 0;
inline std::int32_t AnzahlWH = 0;
inline std::int32_t Skalenmaximum = 0;
inline std::int32_t Saeulenbreite = 0;
// Pause per trial in milliseconds, 0..200 (the Galton boards 0..20 per frame).
inline std::int32_t Geschwindigkeit = 0;
inline bool EscGedrueckt = false;
inline bool Laeuft = false;
inline bool KleinerBildschirm = false;
inline bool Abgebrochen = false;
inline bool StartwerteGesetzt = false;
inline bool SimulationFertig = false;

// The colour table; every access checks that the index lies in 0..19.
class TFarben {
  public:
    TColor& operator[](int i) { return werte_.at(Pruefe(i)); }
    TColor operator[](int i) const { return werte_.at(Pruefe(i)); }

  private:
    static std::size_t Pruefe(int i) {
        if (i < 0 || i > 19) throw std::out_of_range("Farbindex ausserhalb 0..19");
        return static_cast<std::size_t>(i);
    }
    std::array<TColor, 20> werte_{};
};
inline TFarben Farben;

inline float Mittelwert = 0;
inline float Erwartungswert = 0;
inline float EmpVarianz = 0;
inline float Varianz = 0;
// The four figures as a window computes them: the run's mean and empirical variance beside the
// expectation and variance of its distribution. KennzahlenDlgU::Zeige puts them into the four above.
struct TKennzahlen {
    float Mittelwert = 0;
    float EmpVarianz = 0;
    float Erwartungswert = 0;
    float Varianz = 0;
};
inline QString Lauftitel;

// Routines
void FarbenSetzen();
void TextZentriert(ui::Surface& canvas, bool Kasten, int X, int Y, TColor Schriftfarbe, TColor Kastenfarbe,
                   int Groesse, bool Fett, const QString& Schriftname, const QString& Text);
void ZeichneAchsen(ui::Surface& canvas, int Links, int Oben, int Rechts, int Unten, int Strichbreite);
// Summenlinie is read by the games program only; the distributions program always rules the line
// above the last row thick.
void ZeichneTabelle(ui::Surface& canvas, int Links, int Oben, int Zeilen, int Spalten, int Zeilenhoehe,
                    int Spaltenbreite, bool Summenlinie = true);
std::int32_t Skalenschritt(std::int32_t Wert);
TColor RGBFarbe(std::int32_t Rot, std::int32_t Gruen, std::int32_t Blau);
void CapsLockAus();

} // namespace GlobalU
