#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/drawing/Color.h"
#include "platform/drawing/Surface.h"
#include "platform/forms/Controls.h"
#include "verteilungen/NaeherungU.h"
#include "verteilungen/VerteilungsfensterU.h"

namespace Zinkel2 {

// The binomial distribution B(n, p) as a histogram, with μ, σ, the normal curve over it and the
// event chosen in the probability dialog marked in colour.
namespace BinomialU {

// Chart geometry in the coordinates of the paint box.
constexpr int BildBreite = 782;
constexpr int BildHoehe = 445;
constexpr int AchseLinks = 40;
constexpr int AchseOben = 10;
constexpr int AchseRechts = 760;
constexpr int Grundlinie = 410; // the k-axis
constexpr int Achsenbreite = 2;
constexpr int Teilung = 7;                          // pixels per k
constexpr int BalkenLinks = 48;                     // left edge of bar 0; bar k spans 48 + 7k … 54 + 7k
constexpr int BalkenMitte = 51;                     // centre of bar 0
constexpr long double HoeheProWkt = 252.0L / 0.18L; // 1400 pixels per unit of probability
constexpr int GitterLinks = 37;                     // the dotted lines start left of the y-axis
constexpr int GitterAbstand = 14;                   // 0,01 of probability
constexpr int SkalaX = 20;                          // x of the probability labels
constexpr int KSkalaY = 423;                        // y of the k labels
constexpr int MarkeOben = 410, MarkeUnten = 430, MarkeTextY = 435;
constexpr int KurvenBreite = 2;

// Colours (0x00BBGGRR).
constexpr ui::TColor FarbeGerade = 0xCC6633;   // RGB 51,102,204
constexpr ui::TColor FarbeUngerade = 0xEE8855; // RGB 85,136,238
constexpr ui::TColor MarkeGerade = 0x3333CC;   // RGB 204,51,51
constexpr ui::TColor MarkeUngerade = 0x6666FF; // RGB 255,102,102
constexpr ui::TColor FarbeMy = 0x800000;       // navy
constexpr ui::TColor FarbeSigma = 0x008000;    // green
constexpr ui::TColor FarbeKurve = 0x000080;    // maroon
constexpr ui::TColor FarbeKSkala = 0xCC6633;

constexpr int MaxN = 100;
// Where the comparison of exact and approximate stands in the chart: top right, clear of the bars.
constexpr int VergleichLinks = 470, VergleichOben = 14, VergleichBreite = 286, VergleichHoehe = 106;

// State of the window.
inline float Wahrscheinlichkeit = 0;             // p
inline std::array<float, MaxN + 1> Verteilung{}; // P(H = k); 0 above n
inline std::int32_t Balkenbreite = 0;
inline bool KurveZeichnen = false;

float Binomialkoeffizient(int n, int k);
float BinomialWkt(int n, int k, float p);
// Verteilung for B(n, p).
void VerteilungBerechnen(int n, float p);
float NormalDichte(int n, float p, float x);
float Erwartung(int n, float p); // μ = n·p
float Streuung(int n, float p);  // σ = √(μ·(1 − p))
// Whether k belongs to the event of the given kind with these bounds.
bool ImEreignis(WahrscheinlichkeitDlgU::TEreignisart art, int k, int untere, int obere);

// The white chart with axes, dotted probability lines and the k scale.
void ZeichneKoordinatensystem(ui::Surface& canvas);
// The bars of Verteilung for n = BinomialDlgU::AnzahlN and p = Wahrscheinlichkeit, the μ and σ marks
// and, when KurveZeichnen, the normal curve. With the event marked, returns the text for PnlErg.
std::optional<QString> ZeichneHistogramm(ui::Surface& canvas);
void ZeichneKurve(ui::Surface& canvas);

} // namespace BinomialU

class TfrmBinomial : public TVerteilungsfenster {
  public:
    TfrmBinomial();
    ~TfrmBinomial() override;

    ui::Panel PnlErg;
    ui::PaintBox Pnt;

    ui::MenuItem Verteilungskurve;
    ui::MenuItem Wahrscheinnlichkeiten;

    // The off-screen picture a scroll bar move draws into before it goes to Pnt in one block: made
    // when first needed, gone when the window closes.
    std::unique_ptr<ui::Surface> Hintergrundbild;

    void FormActivate() override;
    void FormDeactivate() override;
    void ScrNChange() override;
    void ScrPChange() override;
    QList<QStringList> TabelleAlsText() const override;
    bool HatTabelle() const override { return true; }
    void PntPaint();
    void VerteilungskurveClick();
    void WahrscheinlichkeitenClick();

    // Extras: the comparison of exact and approximate for the marked event.
    std::optional<NaeherungU::TVergleich> Vergleich() const override;

  private:
    void KennzahlenZeigen();
    void BildZeigen();
    ui::Surface& Hintergrund();

    ui::Surface* zeichenflaeche_ = nullptr; // Pnt's canvas, stored at activation
};

namespace BinomialU {
inline TfrmBinomial* frmBinomial = nullptr;
}

} // namespace Zinkel2
