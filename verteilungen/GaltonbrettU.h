#pragma once

#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "common/RahmenU.h"
#include "platform/Controls.h"
#include "platform/Surface.h"

// The pin board with a deflection probability: at every pin a ball goes right with probability p and
// left otherwise, so the bins 0 … n follow B(n, p). The pins may show their binomial coefficients.
namespace GaltonbrettU {

// Board geometry. BrettZeichnen is always called with the apex pin at (BrettX, BrettY); both pin
// spacings are the pin radius times eight.
constexpr int BrettX = 425;
constexpr int BrettY = 30;
constexpr int StiftRadius = 4;
constexpr int StiftFaktor = 8;
constexpr ui::TColor StiftFarbe = ui::clBlack;
// The binomial coefficient under each pin: 10 pixels below its centre, bold, 8 points unscaled.
constexpr int KoeffizientAbstand = 10;
constexpr int KoeffizientGroesse = 8;
constexpr ui::TColor KoeffizientFarbe = 0x333333;
// Paint box and background picture
constexpr int BrettBreite = 790;
constexpr int BrettHoehe = 461;
// Table under the board: 4 rows of 21 pixels, a title column and one column of 64 pixels per bin.
constexpr int TabZeilen = 4;
constexpr int TabZeilenhoehe = 21;
constexpr int TabSpaltenbreite = 64;
constexpr ui::TColor TabAnzahlFarbe = ui::clMaroon;
constexpr ui::TColor TabSimuliertFarbe = ui::clNavy;
constexpr ui::TColor TabTextFarbe = ui::clBlack;
// The ball: a 16 × 16 picture composed into a 21 × 21 tile with a clean margin of 3 pixels left and
// top and 2 right and bottom, so that each frame's tile covers the ball of the frame before.
constexpr int KugelGroesse = 16;
constexpr int KachelGroesse = 21;
constexpr int KugelRand = 3;
constexpr int KugelStartX = 414;
constexpr int KugelStartY = 0;
constexpr int Einlaufschritte = 8;
constexpr int ReihenSchritte = 16;
constexpr int SchrittSeitlich = 2;
constexpr int MaxEbenen = 10;

// Vertical steps of the 16 frames between two pin rows: a small rise, then the fall (sum 32).
constexpr std::array<int, ReihenSchritte> Fallschritte = {-2, -1, 0, 1, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};

// Top-left corner of the ball tile on the board.
inline int KugelX = KugelStartX;
inline int KugelY = KugelStartY;
// Balls counted in bin k in the current run.
inline std::array<int, MaxEbenen + 1> FachAnzahl{};
// The board canvas: the surface of PntTab while the window is open.
inline ui::Surface* BrettCanvas = nullptr;

// C(n, k), accumulated in single precision as i / (i − k) for i = k + 1 … n and truncated.
std::uint16_t Binomialkoeffizient(std::uint8_t n, std::uint8_t k);
// C(n, k) · p^k · (1 − p)^(n − k).
float BinomialWkt(int n, int k, float p);
// The whole percentage q of going right that a run uses: P(right) = q / 100.
int Prozentschwelle(float p);

int Abstand(); // pin spacing, both ways
int TabelleLinks(int n);
int TabelleOben(int n);
// Centre x of bin k's column (and of the ball that lands in it).
int FachMitte(int n, int k);
// Centre of pin m (1 … l) of row l.
int StiftX(int l, int m);
int StiftY(int l);

// The headline text for n rows, deflection p and the given number of balls.
QString Beschreibung(int n, float p, int anzahl);

struct TKennzahlen {
    float Mittelwert = 0;
    float EmpVarianz = 0;
    float Erwartungswert = 0;
    float Varianz = 0;
};
// Mean and spread of the right turns of the balls counted against n·p and n·p·(1 − p).
TKennzahlen BerechneKennzahlen(const std::array<int, MaxEbenen + 1>& fach, int n, float p);

// The ball and its mask as the tile composition wants them: the ball on black outside the disc, the
// mask black on the disc and white elsewhere.
struct TKugelBilder {
    QImage Kugel;
    QImage Maske;
};
TKugelBilder KugelBilder();

// Drawing: one pin, the board with its table frame, one bin's simulated cells.
void Nagel(ui::Surface& canvas, int x, int y, int radius, ui::TColor farbe);
void ZeichneBrett(ui::Surface& canvas, int X, int Y, int n, float p, bool koeffizienten);
void ZeichneFach(ui::Surface& canvas, int n, int k, int anzahl, int gesamt);

} // namespace GaltonbrettU

class TfrmGaltonbrett : public RahmenU::TExperimentFenster {
  public:
    TfrmGaltonbrett();
    ~TfrmGaltonbrett() override;

    ui::Label LblAktuell;
    ui::Panel pnlAktuell;
    ui::Label LblP;
    ui::Panel PnlP;
    ui::Image imgK;
    ui::Image imgS;
    ui::PaintBox PntTab;
    ui::Timer& Timer1 = LaufTimer;

    // The clean board under the ball, and the tile the ball is composed in (while the window is open).
    std::unique_ptr<ui::Surface> Hintergrundbild;
    std::unique_ptr<ui::Surface> Kugelkachel;

    void FormActivate() override;
    void FormDeactivate() override;
    void PntTabPaint();
    void BrettZeichnen(int X, int Y);
    void KugelZeichnen();
    void Berechnen();
    void EndWerte();

  protected:
    void StartwerteClick() override;
    void SimulationClick() override;
    void KennzahlenClick() override;

  private:
    void KugelLoeschen();
    void Stoppen_Click();
};

namespace GaltonbrettU {
inline TfrmGaltonbrett* frmGaltonbrett = nullptr;
}
