#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "platform/drawing/Color.h"
#include "platform/drawing/Surface.h"
#include "platform/forms/Controls.h"
#include "verteilungen/VerteilungsfensterU.h"

namespace Zinkel2 {

// How the histogram of B(n, p) turns into the standard normal curve, in three views: over the k-axis,
// with μ fixed under the 0 of a z-scale, and with μ and σ fixed so that all histograms share one area
// scale.
namespace BinomialNormalU {

enum TAnsicht { AnsichtK = 0, AnsichtMy = 1, AnsichtZ = 2 };

// Geometry of a view in the coordinates of the paint box.
struct TAnsichtMasse {
    int Hoehe;         // height of the view's picture
    int Grundlinie;    // y of the baseline the bars stand on
    int Linien;        // grid lines J
    int Abstand;       // pixels between grid lines g
    long double Stufe; // bar height per grid line s
    const char16_t* Achsentitel;
};
const TAnsichtMasse& Masse(int ansicht);

constexpr int BildBreite = 782;
constexpr int AchseLinks = 40;
constexpr int AchseOben = 5;
constexpr int AchseRechts = 770;
constexpr int Achsenbreite = 2;
constexpr int GitterLinks = 37;
constexpr int SkalaX = 20;
constexpr int MyX = 391;            // μ in the views with μ fixed
constexpr int KKlassenbreite = 9;   // pixels per class over the k-axis
constexpr int KLetzteKlasse = 80;   // classes drawn in the view "Normal"
constexpr int MyKlassenbreite = 22; // pixels per class with μ fixed
constexpr int MyKlassen = 14;       // classes drawn on each side of the middle one
constexpr int ZKlassen = 15;
constexpr int ZProSigma = 80; // pixels per σ with μ and σ fixed
constexpr int KurvenBreite = 2;

// Colours (0x00BBGGRR).
constexpr ui::TColor FarbeGerade = 0xCC6633;   // RGB 51,102,204
constexpr ui::TColor FarbeUngerade = 0xEE8855; // RGB 85,136,238
constexpr ui::TColor FarbeMy = 0x800000;       // navy
constexpr ui::TColor FarbeSigma = 0x008000;    // green
constexpr ui::TColor FarbeKurve = 0x000080;    // maroon
constexpr ui::TColor FarbeZ = 0x0000FF;        // red

// State of the window.
inline std::int32_t AnzahlN = 50;
inline float Wahrscheinlichkeit = 0.5f; // p
inline float My = 25;
inline float Sigma = 0;
inline std::array<float, 101> Verteilung{}; // P(H = k); 0 above n
inline bool KurveZeichnen = false;

// Verteilung for B(n, p).
void VerteilungBerechnen(int n, float p);
// The class nearest to μ, halves going down.
int Mittelklasse(float my);
// The height of a bar of probability p in a view, σ for the view with μ and σ fixed.
int Balkenhoehe(int ansicht, float p, float sigma);
// The centre of the middle class, so that μ lies at x = 391.
int MitteMy(float my);
int MitteZ(float my, float sigma);
// The headline of a view.
QString Ueberschrift(int ansicht);

// Each view completely, ending with its curve when KurveZeichnen is set; and the curves alone.
void ZeichneHistogrammK(ui::Surface& canvas);
void ZeichneHistogrammMy(ui::Surface& canvas);
void ZeichneHistogrammZ(ui::Surface& canvas);
void ZeichneKurveK(ui::Surface& canvas);
void ZeichneKurveMy(ui::Surface& canvas);
void ZeichneKurveZ(ui::Surface& canvas);
void ZeichneAnsicht(ui::Surface& canvas, int ansicht);

} // namespace BinomialNormalU

class TfrmBinomialNormal : public TVerteilungsfenster {
  public:
    TfrmBinomialNormal();
    ~TfrmBinomialNormal() override;

    ui::RadioGroup GrpDarstellung;
    ui::PaintBox PntB;

    ui::MenuItem Verteilungskurve;

    // Off-screen pictures of the three views, each made when its view first needs it and gone when
    // the window closes.
    std::unique_ptr<ui::Surface> BildNormal;
    std::unique_ptr<ui::Surface> BildMyFixiert;
    std::unique_ptr<ui::Surface> BildMySigmaFixiert;

    void FormActivate() override;
    void FormDeactivate() override;
    void ScrNChange() override;
    void ScrPChange() override;
    void GrpDarstellungClick();
    void PntBPaint();
    void VerteilungskurveClick();

    // The view's picture, made if it is not there.
    ui::Surface& Bild(int ansicht);

  private:
    void Berechnen();
    // Draws the selected view into its picture and brings the picture to PntB in one block.
    void BildZeigen();
    void BildKopieren();
};

namespace BinomialNormalU {
inline TfrmBinomialNormal* frmBinomialNormal = nullptr;
}

} // namespace Zinkel2
