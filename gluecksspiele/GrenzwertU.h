#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "common/RahmenU.h"
#include "common/Zufall.h"
#include "gluecksspiele/PrognoseU.h"
#include "platform/drawing/Surface.h"
#include "platform/forms/Controls.h"
#include "platform/system/Application.h"

namespace Zinkel1 {

// The empirical law of large numbers: one long series of coin tosses, die throws or spins of a fixed
// four-sector wheel, with the counts, the relative frequencies after every tenth of the series, and
// one dot per trial at the current relative frequency of the outcome that occurred.
namespace GrenzwertU {

// ---------------------------------------------------------------------------------------------
// Geometry and colours

// Tables: columns of 70 (left) and 50 (right), rows of 21; the texts are centred 10 below a row's top.
constexpr int kZeilenhoehe = 21;
constexpr int kSpalteLinks = 70;
constexpr int kSpalteRechts = 50;
constexpr int kSpaltenRechts = 11; // "Anzahl" and ten tenths
// Column centres of the left table from its left edge, which stands 5 further right for die and wheel.
constexpr int kSpalteAusgangX = 35;
constexpr int kWertAnzahlX = 105;
constexpr int kWertProzentX = 175;
constexpr int ZeileMitte(int zeile) { return kZeilenhoehe * zeile + 10; }

// Chart on PntGraf (780 × 270): y axis at x = 40 from 10 to 250, x axis at y = 250 to 770.
constexpr int kGrafBreite = 780;
constexpr int kGrafHoehe = 270;
constexpr int kAchseX = 40;
constexpr int kAchseOben = 10;
constexpr int kAchseY = 250; // relative frequency 0
constexpr int kAchseRechts = 770;
constexpr int kAchsenbreite = 2;
constexpr int kZehntelbreite = 72; // pixels between the x ticks
constexpr int kPunktbreite = 720;  // x span of the series
constexpr int kXStrichOben = 247, kXStrichUnten = 253, kXBeschriftungY = 260;
constexpr int kYStrichLinks = 36, kYStrichRechts = 44, kYBeschriftungX = 20;
constexpr int kTitelX = 58, kTitelY = 10, kTitelGroesse = 12;
constexpr int kBezugLinks = 36; // reference lines run from here to the x axis' right end

// The seven curve colours; filled on activation.
inline std::array<ui::TColor, 7> Kurvenfarben{};
void KurvenfarbenSetzen();

// ---------------------------------------------------------------------------------------------
// The three experiments

enum TExperimentArt { Muenze = 0, Wuerfel = 1, Rad = 2 };

struct TExperiment {
    int Ausgaenge;            // n: outcome indices 0 .. n − 1
    int Tabellenlinks;        // x0 of the left table
    int Skala;                // F: pixels per unit of relative frequency
    const char* Kopf;         // heading of the outcome column
    int ErsteNummer;          // the number the table gives outcome index 0
    int Farbversatz;          // outcome k is drawn in Kurvenfarben[k + Farbversatz]
    std::array<int, 4> Bezug; // y of the reference lines (0 ends the list)
};

const TExperiment& Experiment(int art);

// Colour index (into Kurvenfarben) of outcome k.
int Farbindex(int art, int k);
// Outcome index of one trial from the random source.
int Versuch(int art, const Zufall::TQuelle& zufall = ui::Application::Random);
// The wheel's sectors of 120°, 100°, 80° and 60° for an angle 0..359.
int Sektor(int winkel);

// The headline after accepted start values.
QString Beschreibung(int art, std::int32_t n);

// Where the dot of trial q of a series of n stands, with h trials of its outcome so far.
int PunktX(std::int32_t q, std::int32_t n);
int PunktY(int art, std::int32_t h, std::int32_t q);
// The trials in one tenth of a series.
std::int32_t Zehntel(std::int32_t n);

// ---------------------------------------------------------------------------------------------
// The series

struct TPunkt {
    std::int32_t Farbindex = -1; // -1: no dot stored
    std::int32_t Y = 0;
    std::int32_t H = 0; // trials of its outcome up to this one
};

inline std::array<std::int32_t, 11> Haeufigkeit{};
// Relative frequency of outcome k after tenth s at index 10k + s.
inline std::array<float, 61> Zwischenstand{};
inline std::array<TPunkt, 5001> Punkte{};

void SerieLeeren();

// ---------------------------------------------------------------------------------------------
// Drawing

void HaeufigkeitsTabelle(ui::Surface& s, int art);
void VerlaufsTabelle(ui::Surface& s, int art, std::int32_t n);
void DiagrammRahmen(ui::Surface& s, int art, std::int32_t n);
// Counts and shares of the left table after `versuche` trials of a series of n.
void HaeufigkeitZeichnen(ui::Surface& s, int art, int k, std::int32_t n);
void SummeZeichnen(ui::Surface& s, int art, std::int32_t versuche, std::int32_t n);
void HaeufigkeitenZeichnen(ui::Surface& s, int art, std::int32_t versuche, std::int32_t n);
// Column s of the right table from Zwischenstand.
void ZehntelZeichnen(ui::Surface& s, int art, int spalte);
void VerlaufZeichnen(ui::Surface& s, int art, std::int32_t versuche, std::int32_t n);
void Punkt(ui::Surface& s, int x, int y, ui::TColor farbe);
void Bezugslinien(ui::Surface& s, int art);
void PunkteZeichnen(ui::Surface& s, int art, std::int32_t versuche, std::int32_t n);

// The dots of the first `versuche` trials and how many of them lie outside the prediction interval.
PrognoseU::TZaehlung Zaehlung(int art, std::int32_t versuche, std::int32_t n);

} // namespace GrenzwertU

class TfrmGrenzwert : public RahmenU::TExperimentFenster {
  public:
    TfrmGrenzwert();

    ui::PaintBox PntTab1;
    ui::PaintBox pntTab2;
    ui::PaintBox PntGraf;

    void FormActivate() override;
    void Berechnen();
    void PntTab1Paint();
    void pntTab2Paint();
    void PntGrafPaint();

    // Extras: the funnel of the prediction interval around the probabilities in the point chart.
    std::unique_ptr<ui::MenuItem> Prognoseintervall;
    void PrognoseintervallClick();

  protected:
    void StartwerteClick() override;
    void SimulationClick() override;
    // The frequency table, then after an empty row the table of the tenths.
    QList<QStringList> TabelleAlsText() const override;
    bool HatTabelle() const override { return true; }
    // The outcome as the frequency table numbers it.
    QStringList VersuchslisteKopf() const override;
    // The dots' latest relative frequencies, from the frequency table.
    QString DiagrammBeschreibung() const override;

  private:
    void AlleNeuZeichnen();
    // The funnel's legend as it stands in the chart.
    QString PrognoseText() const;
};

namespace GrenzwertU {
inline TfrmGrenzwert* frmGrenzwert = nullptr;
}

} // namespace Zinkel1
