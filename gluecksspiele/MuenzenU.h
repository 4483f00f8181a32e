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

namespace Zinkel1 {

// The coin window: a fair coin tossed n = 1..10 times per trial, the number of heads counted.
namespace MuenzenU {

// Where the window's table and chart stand; they are ruled as in every bar chart window.
constexpr int kTabLinks = 10, kTabOben = 110, kTabBreite = 281, kTabHoehe = 411;
constexpr int kGrafLinks = 295, kGrafOben = 100, kGrafBreite = 485, kGrafHoehe = 441;
using SaeulenU::kSpalte, SaeulenU::ZeilenMitte;
constexpr int kMaxWuerfe = 10;

inline std::array<std::int32_t, kMaxWuerfe + 1> WappenAnzahl{};
// Calculated probability of k heads, in percent.
inline std::array<float, kMaxWuerfe + 1> WappenWkt{};
inline std::int32_t MuenzSaeulenbreite = 0;

// This window's binomial routines: the coefficient is built up in single precision and truncated.
std::int32_t Binomialkoeffizient(int n, int k);
float BinomialWkt(int n, int k, long double p);
void WktSetzen(int n, long double p);

// Chart scale: the expected count of the likeliest number of heads, and the top of the y axis for it.
std::int32_t ErwarteteHoechstzahl(int n, std::int32_t anzahlWH);
std::int32_t SkalaMaximum(std::int32_t erwartet);
std::int32_t SaeulenbreiteFuer(int n);
// Row of the table for k heads, and the sum row.
constexpr int Zeile(int k) { return k + 1; }
constexpr int Summenzeile(int n) { return n + 2; }

// One trial: the heads among n tosses, each heads when zufall(100) is 50 or more.
int Versuch(int n, const Zufall::TQuelle& zufall);

QString Beschreibung(int n, std::int32_t anzahlWH);
// Mean and empirical variance of the counts, expectation and variance of the probabilities, into
// the four key figures.
GlobalU::TKennzahlen KennzahlenBerechnen(int n, std::int32_t anzahlWH);

// Drawing; every routine takes the surface it draws on.
void TabelleRahmen(ui::Surface& s, int n);
void TabelleErgebnis(ui::Surface& s, int n, std::int32_t aktVersuch, std::int32_t anzahlWH);
void ZeileSchreiben(ui::Surface& s, int k, std::int32_t anzahlWH);
void SummeSchreiben(ui::Surface& s, int n, std::int32_t versuch, std::int32_t anzahlWH);
void GrafikRahmen(ui::Surface& s, int n, std::int32_t anzahlWH);
void GrafikErgebnis(ui::Surface& s, int n);
void BalkenZeichnen(ui::Surface& s, int k);

} // namespace MuenzenU

class TfrmMuenzen : public RahmenU::TExperimentFenster {
  public:
    TfrmMuenzen();

    ui::Label lblP;
    ui::Panel pnlP;
    ui::PaintBox PntTab;
    ui::PaintBox PntGraf;

    void FormActivate() override;
    void Berechnen();
    void PntTabPaint();
    void PntGrafPaint();

  protected:
    void StartwerteClick() override;
    void SimulationClick() override;
    void KennzahlenClick() override;
    QList<QStringList> TabelleAlsText() const override;
    bool HatTabelle() const override { return true; }
    QStringList VersuchslisteKopf() const override { return {QStringLiteral("Wappen")}; }
};

namespace MuenzenU {
inline TfrmMuenzen* frmMuenzen = nullptr;
} // namespace MuenzenU

} // namespace Zinkel1
