#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <stdexcept>

#include "common/GlobalU.h"
#include "common/RahmenU.h"
#include "common/SaeulenU.h"
#include "common/Zufall.h"
#include "gluecksspiele/WuerfelDlgU.h"
#include "platform/drawing/Surface.h"
#include "platform/forms/Controls.h"
#include "platform/system/Application.h"

namespace Zinkel1 {

// The dice window: one of four dice experiments trial by trial, with a table of counts, simulated
// frequencies and calculated probabilities and a bar chart of the counts.
namespace WuerfelU {

using WuerfelDlgU::TWuerfelExperiment;

// An array over the index range Lo..Hi; every access checks the index.
template <class T, int Lo, int Hi> class TFeld {
  public:
    static constexpr int Erster = Lo;
    static constexpr int Letzter = Hi;
    T& operator[](int i) { return werte_.at(Index(i)); }
    T operator[](int i) const { return werte_.at(Index(i)); }
    void Leeren() { werte_.fill(T{}); }

  private:
    static std::size_t Index(int i) {
        if (i < Lo || i > Hi) throw std::out_of_range("Index ausserhalb des Feldes");
        return static_cast<std::size_t>(i - Lo);
    }
    std::array<T, Hi - Lo + 1> werte_{};
};

// Counts of the last run, per experiment; entry 19 of Anzahl4 counts trials of more than 18 throws.
inline TFeld<std::int32_t, 1, 6> Anzahl1;
inline TFeld<std::int32_t, 2, 12> Anzahl2;
inline TFeld<std::int32_t, 3, 18> Anzahl3;
inline TFeld<std::int32_t, 1, 19> Anzahl4;
// Calculated probabilities in percent.
inline TFeld<float, 1, 6> Wkt1;
inline TFeld<float, 2, 12> Wkt2;
inline TFeld<float, 3, 18> Wkt3;
inline TFeld<float, 1, 19> Wkt4;

// ---------------------------------------------------------------------------------------------
// Geometry of table and chart

// Table on PntTab: four columns of 70 pixels, rows of 21 pixels, row 0 the header.
constexpr int kSpalteAugen = SaeulenU::kSpalte[0];
constexpr int kSpalteAnzahl = SaeulenU::kSpalte[1];
constexpr int kSpalteSimuliert = SaeulenU::kSpalte[2];
constexpr int kSpalteBerechnet = SaeulenU::kSpalte[3];
constexpr int ZeileY(int zeile) { return SaeulenU::ZeilenMitte(zeile); }

// Chart on PntGraf: white plot area (40, 10)–(470, 410) with 2-pixel axes, 400 pixels for the scale.
using SaeulenU::kAchseLinks, SaeulenU::kAchseOben, SaeulenU::kAchseUnten;
using SaeulenU::kStufenhoehe, SaeulenU::kBeschriftungY;

// Left edge and label centre of bar j (0 for the experiment's first outcome).
constexpr int SaeuleLinks(int breite, int j) { return SaeulenU::BalkenLinks(breite, j); }
constexpr int SaeuleMitte(int breite, int j) { return SaeulenU::BeschriftungX(breite, j); }

// ---------------------------------------------------------------------------------------------
// The four experiments

struct TExperiment {
    int Erster;        // first outcome
    int Letzter;       // last outcome (19 in experiment 4: more than 18 throws)
    int Zeilen;        // table rows: header, outcomes, sum row
    int Saeulenbreite; // width of one bar slot
    int LetzteSaeule;  // last outcome with a bar and a label
    int Summenzeile() const { return Zeilen - 1; }
    int Zeile(int ergebnis) const { return ergebnis - Erster + 1; }
};

const TExperiment& Experiment(TWuerfelExperiment e);

// The count and the probability (percent) of an outcome of an experiment.
std::int32_t& Anzahl(TWuerfelExperiment e, int ergebnis);
float Wkt(TWuerfelExperiment e, int ergebnis);

void WktSetzen();
void AnzahlenLeeren();

// One trial: the outcome from zufall(6) per die (experiment 4: throws up to the first six, 19 for
// more than 18).
int Versuch(TWuerfelExperiment e, const Zufall::TQuelle& zufall = ui::Application::Random);

// Scale of the chart: the expected largest count, its head room and the count at the top of the axis.
std::int32_t ErwarteteHoechstzahl(TWuerfelExperiment e, std::int32_t anzahlWH);
std::int32_t MitKopfraum(std::int32_t m);
std::int32_t SkalenmaximumFuer(TWuerfelExperiment e, std::int32_t anzahlWH);

// The headline after accepted start values.
QString Beschreibung(TWuerfelExperiment e, std::int32_t anzahlWH);

// Key figures of experiment e from the counts of the module; with no trials at all the frequency
// figures stay 0.
GlobalU::TKennzahlen KennzahlenBerechnen(TWuerfelExperiment e, std::int32_t anzahlWH);

// ---------------------------------------------------------------------------------------------
// Drawing; each routine draws for the experiment it is given.

// White table area, header, outcome and calculated columns, sum row.
void TabelleRahmen(ui::Surface& tab, TWuerfelExperiment e);
// The grid of the table, thick under the header and above the sum row.
void TabellenGitter(ui::Surface& tab, TWuerfelExperiment e);
// The chart's scale for a run: the count at the top of the axis and the width of one bar's slot.
struct TSkala {
    std::int32_t Skalenmaximum = 0;
    int Saeulenbreite = 0;
};
// Scale with dotted grid lines and the outcome labels for a run of anzahlWH trials; returns the scale
// the bars are drawn to.
TSkala GrafikRahmen(ui::Surface& graf, TWuerfelExperiment e, std::int32_t anzahlWH);
// The bar of an outcome for its count (drawing over the shorter bar suffices).
void ZeichneSaeule(ui::Surface& graf, TWuerfelExperiment e, const TSkala& skala, int ergebnis,
                   std::int32_t anzahl);
// Count and simulated frequency in the outcome's row.
void ZeichneErgebnis(ui::Surface& tab, TWuerfelExperiment e, int ergebnis, std::int32_t anzahl,
                     std::int32_t anzahlWH);
// Trial number and its share of the run in the sum row.
void ZeichneSumme(ui::Surface& tab, TWuerfelExperiment e, std::int32_t versuch, std::int32_t anzahlWH);
// Repaints from the count arrays: the table with the sum row at trial `versuch` of anzahlWH, the bars.
void TabelleErgebnis(ui::Surface& tab, TWuerfelExperiment e, std::int32_t anzahlWH, std::int32_t versuch);
void GrafikErgebnis(ui::Surface& graf, TWuerfelExperiment e, const TSkala& skala);

} // namespace WuerfelU

class TfrmWuerfel : public RahmenU::TExperimentFenster {
  public:
    TfrmWuerfel();

    ui::PaintBox PntTab;
    ui::PaintBox PntGraf;

    void FormActivate() override;
    void RahmenZeichnen();
    // The chart's frame; the scale it was drawn to is the window's and, for the frame's chart
    // summary, GlobalU's.
    void GrafikRahmenZeichnen();
    void Berechnen();
    void PntTabPaint();
    void PntGrafPaint();

  protected:
    void StartwerteClick() override;
    void SimulationClick() override;
    void KennzahlenClick() override;
    QList<QStringList> TabelleAlsText() const override;
    bool HatTabelle() const override { return true; }
    QStringList VersuchslisteKopf() const override;

  private:
    WuerfelU::TSkala skala_;
};

namespace WuerfelU {
inline TfrmWuerfel* frmWuerfel = nullptr;
}

} // namespace Zinkel1
