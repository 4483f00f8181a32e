#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "common/GlobalU.h"
#include "common/RahmenU.h"
#include "common/SaeulenU.h"
#include "common/Zufall.h"
#include "platform/drawing/Surface.h"
#include "platform/forms/Controls.h"
#include "platform/system/Application.h"

namespace Zinkel2 {

// The hit-counting wheel: a wheel whose hit sector has the angle A is spun n times per trial, the
// hits are counted, and the counts of the run are set against the binomial distribution B(n, A/360),
// with the normal curve of the same mean and spread over the bars after the run when chosen.
namespace GluecksradU {

// ---------------------------------------------------------------------------------------------
// Geometry and colours

// Table on PntTab: four columns of 70, rows of 20, row 0 the header.
constexpr int kSpalten = 4;
constexpr int kSpaltenbreite = 70;
constexpr int kZeilenhoehe = 20;
constexpr int kSpalteK = 35, kSpalteAnzahl = 105, kSpalteRelativ = 175, kSpalteP = 245;
constexpr int ZeileMitte(int zeile) { return kZeilenhoehe * zeile + 10; }
// The run writes its values from this origin: one pixel below the centres of the frame's rows.
constexpr int kWerteLinks = 0;
constexpr int kWerteOben = 21;

// Chart on PntGraf: the bar chart of the games program, plot area (40, 10)–(470, 410), 400 pixels for
// the scale in ten steps, its texts a size smaller.
using SaeulenU::kAchseLinks, SaeulenU::kAchseOben, SaeulenU::kAchseRechts, SaeulenU::kAchseUnten;
using SaeulenU::kStufenhoehe;
constexpr int kStufen = SaeulenU::kSkalenschritte;
constexpr int kKlassenY = SaeulenU::kBeschriftungY;
constexpr int kKurvenbreiteStift = 3;
constexpr int kTextgroesse = GlobalU::SchriftKleinst;

// Hits: bars, class numbers and the simulated columns.
constexpr ui::TColor kTrefferfarbe = 0xCC6633; // RGB (51, 102, 204)
constexpr ui::TColor kWktFarbe = ui::clMaroon;

// ---------------------------------------------------------------------------------------------
// State of the run

inline std::array<std::int32_t, 21> TrefferAnzahl{};
// P(H = k) × 100 for the current n and p.
inline std::array<float, 21> TrefferProzent{};
inline std::int32_t Balkenbreite = 0;
inline std::int32_t Kurvenbreite = 0;

// ---------------------------------------------------------------------------------------------
// Computation

// C(n, k) as the product of i / (i − k) for i = k + 1 … n, accumulated in single precision.
float Binomialkoeffizient(int n, int k);
// C(n, k) · p^k · (1 − p)^(n − k), each factor in single precision.
float BinomialWkt(int n, int k, float p);
// The density of N(n·p, n·p·(1 − p)) at x, p = winkelA / 360.
float NormalDichte(float x, int n, int winkelA);
void WktSetzen(int n, int winkelA);

// Scale: the expected count of the likeliest k, with head room, and the count at the top.
std::int32_t ErwarteteHoechstzahl(int n, std::int32_t anzahlWH);
long double MitKopfraum(std::int32_t e);
std::int32_t SkalenmaximumFuer(int n, std::int32_t anzahlWH);

constexpr int BalkenbreiteFuer(int n) { return 400 / (2 * n + 2); }
// Left edge of bar k and centre of its class number.
constexpr int BalkenLinks(int w, int k) { return SaeulenU::BalkenLinks(w, k); }
constexpr int KlassenMitte(int w, int k) { return SaeulenU::BeschriftungX(w, k); }

// One trial: n spins, a hit when zufall(360) falls below the hit sector's angle; the hits.
int Versuch(int n, int winkelA, const Zufall::TQuelle& zufall = ui::Application::Random);

QString Beschreibung(int n, std::int32_t anzahlWH);

GlobalU::TKennzahlen KennzahlenBerechnen(int n, std::int32_t anzahlWH);

// ---------------------------------------------------------------------------------------------
// Drawing

void TabelleZeichnen(ui::Surface& s, int n);
// Axes, scale and class numbers; sets Skalenmaximum, Balkenbreite and Kurvenbreite.
void SkalaZeichnen(ui::Surface& s, int n, std::int32_t anzahlWH);
void BalkenZeichnen(ui::Surface& s, int k, std::int32_t anzahl);
// Count and share of row k, and the sum row, from the run's origin.
void ZeileZeichnen(ui::Surface& s, int x0, int y0, int zeilenhoehe, int spaltenbreite, int k,
                   std::int32_t anzahl, std::int32_t anzahlWH);
void SummeZeichnen(ui::Surface& s, int x0, int y0, int zeilenhoehe, int spaltenbreite, int n,
                   std::int32_t versuch, std::int32_t anzahlWH);
void TabelleAuffrischen(ui::Surface& s, int n);
void BalkenAuffrischen(ui::Surface& s, int n);
// The normal curve over the bars, from the centre of class 0 to the centre of class n.
void KurveZeichnen(ui::Surface& s, int n, int winkelA, std::int32_t anzahlWH);

} // namespace GluecksradU

class TfrmGluecksrad : public RahmenU::TExperimentFenster {
  public:
    TfrmGluecksrad();

    ui::Label lblP;
    ui::Panel pnlP;
    ui::PaintBox PntTab;
    ui::PaintBox PntGraf;

    void FormActivate() override;
    void Berechnen(int x0, int y0, int zeilenhoehe, int spaltenbreite);
    void PntTabPaint();
    void PntGrafPaint();

  protected:
    void StartwerteClick() override;
    void SimulationClick() override;
    void KennzahlenClick() override;
    QList<QStringList> TabelleAlsText() const override;
    bool HatTabelle() const override { return true; }
    QStringList VersuchslisteKopf() const override { return {QStringLiteral("Treffer")}; }

  private:
    void AnzeigenVerbergen(bool sichtbar);
};

namespace GluecksradU {
inline TfrmGluecksrad* frmGluecksrad = nullptr;
}

} // namespace Zinkel2
