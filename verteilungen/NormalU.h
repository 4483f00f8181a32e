#pragma once

#include <QPoint>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "platform/drawing/Color.h"
#include "platform/drawing/Surface.h"
#include "platform/forms/Controls.h"
#include "verteilungen/NaeherungU.h"
#include "verteilungen/VerteilungsfensterU.h"

namespace Zinkel2 {

// The density curve of the standard normal distribution on a z-scale labelled also in μ and σ, with
// the event of the probability dialog shaded and its probability read from a table of Φ.
namespace NormalU {

// Chart geometry in the coordinates of the paint box.
constexpr int BildBreite = 782;
constexpr int BildHoehe = 430;
constexpr int AchseLinks = 40;
constexpr int AchseOben = 10;
constexpr int AchseRechts = 770;
constexpr int Grundlinie = 360; // density 0
constexpr int Achsenbreite = 2;
constexpr int NullX = 400; // z = 0
constexpr int ProZ = 100;  // pixels per unit of z
constexpr int GitterLinks = 37;
constexpr int GitterAbstand = 40; // 0,05 of density
constexpr int GitterZahl = 8;
constexpr int SkalaX = 20;       // x of the density labels
constexpr int StrichUnten = 378; // z ticks run from the axis down to here
constexpr int ZZahlY = 385;
constexpr int KY = 405;
constexpr int KurveVon = -350; // the curve spans z = −3,5 … 3,5
constexpr int KurveBis = 350;
constexpr int KurvenBreite = 2;
constexpr int LinieOben = 40; // boundary lines of the event run from here to the axis
constexpr int SaatY = 358;    // the flood fill starts just above the axis
// Where the comparison of exact and approximate stands in the chart: top right, clear of the curve.
constexpr int VergleichLinks = 498, VergleichOben = 14, VergleichBreite = 270, VergleichHoehe = 106;

// Colours (0x00BBGGRR).
constexpr ui::TColor FarbeKurve = 0x000080;   // maroon
constexpr ui::TColor FarbeFlaeche = 0x66CCFF; // RGB 255,204,102

// State of the window.
inline float Wahrscheinlichkeit = 0.5f; // p
// Φ(i/100) for i = 0 … 300, each rounded to four decimals.
extern const std::array<float, 301> PhiTabelle;
inline float Phi1 = 0;
inline float Phi2 = 0;

// φ(x), in single precision as the chart uses it.
float StandardDichte(long double x);
// The height of the curve in pixels over z = i/100.
int Kurvenhoehe(int i);
// Table look-up, no interpolation: Φ(z), and P(Z ≥ z) for the right tail.
float PhiLinks(float z);
float PhiRechts(float z);
// μ = n·p and σ = √((1 − p)·μ).
float Erwartung(std::int32_t n, float p);
float Streuung(std::int32_t n, float p);

// The event of a kind with its z-values as the chart shows it.
struct TFlaeche {
    int Linien = 0; // boundary lines: 0, 1 (at X1) or 2 (at X1 and X2)
    int X1 = 0;
    int X2 = 0;
    bool Schattiert = false; // the event is shaded at all
    QPoint Saat;             // where the flood fill starts by the rule of the chart
    // The columns of the event's area: Links < x < Rechts.
    int Links = 0;
    int Rechts = 0;
    float Phi1 = 0;
    float Phi2 = 0;
    float Wkt = 0; // the probability shown
};
TFlaeche FlaecheBerechnen(WahrscheinlichkeitDlgU::TEreignisart art, float z1, float z2);
// A starting point of the flood fill that lies in the event's area under the curve: the rule's seed
// when it does, else the point of the event's columns under the curve nearest to its peak.
std::optional<QPoint> Saatpunkt(const ui::Surface& canvas, const TFlaeche& f);

// Scale, labels and curve.
void ZeichneNormalSkala(ui::Surface& canvas);
void ZeichneNormalkurve(ui::Surface& canvas);
// Boundary lines and shading of the event of NormalDlgU; sets Phi1 and Phi2 and returns the text for
// PnlErg.
QString ZeichneFlaeche(ui::Surface& canvas);

} // namespace NormalU

class TfrmNormal : public TVerteilungsfenster {
  public:
    TfrmNormal();
    ~TfrmNormal() override;

    ui::Panel PnlErg;
    ui::PaintBox PntB;

    ui::MenuItem Wahrscheinlichkeiten;

    // The scale with the curve, drawn once per opening, and the same with the event shaded; both
    // live while the window is open.
    std::unique_ptr<ui::Surface> Grundbild;
    std::unique_ptr<ui::Surface> Flaechenbild;

    void FormActivate() override;
    void FormDeactivate() override;
    void ScrNChange() override;
    void ScrPChange() override;
    QList<QStringList> TabelleAlsText() const override;
    bool HatTabelle() const override { return true; }
    void PntBPaint();
    void WahrscheinlichkeitenClick();

    // Extras: the comparison of exact and approximate for the marked event.
    std::optional<NaeherungU::TVergleich> Vergleich() const override;

  private:
    void KennzahlenSetzen();
    void GrundbildZeigen();
    // For a drawing at another ratio: both pictures at that ratio, and back.
    void BilderVerhaeltnis(qreal verhaeltnis) override;
    std::pair<std::unique_ptr<ui::Surface>, std::unique_ptr<ui::Surface>> beiseite_;
};

namespace NormalU {
inline TfrmNormal* frmNormal = nullptr;
}

} // namespace Zinkel2
