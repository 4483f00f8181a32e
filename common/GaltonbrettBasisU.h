#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "common/GlobalU.h"
#include "common/RahmenU.h"
#include "platform/drawing/Surface.h"
#include "platform/forms/Controls.h"

// The board both Galton windows are built on: 1 to 10 rows of pins, a ball that falls through them
// turning left or right at each, and the bins 0 … n under the board with their table. What the two
// windows do differently (the chance of going right, the coefficients at the pins, the texts, the
// second row of the window) they hand in.
namespace GaltonbrettBasisU {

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

using TFachAnzahl = std::array<int, MaxEbenen + 1>;

// C(n, k), accumulated in single precision as i / (i − k) for i = k + 1 … n and truncated. Each
// program gives it its own Binomialkoeffizient signature.
int Koeffizient(int n, int k);
// C(n, k) · p^k · (1 − p)^(n − k).
float BinomialWkt(int n, int k, float p);

int Abstand(); // pin spacing, both ways
int TabelleLinks(int n);
int TabelleOben(int n);
// Centre x of bin k's column (and of the ball that lands in it).
int FachMitte(int n, int k);
// Centre of pin m (1 … l) of row l.
int StiftX(int l, int m);
int StiftY(int l);

// The ten items of the dialog's row choice, "1 Stiftreihe" … "10 Stiftreihen".
QStringList Stiftreihen();

// The headline text for n rows and the given number of balls; `wie` says how the ball is deflected
// ("nach links oder rechts", "mit p = 0,30 nach rechts").
QString Beschreibung(int n, const QString& wie, int anzahl);

// Mean and spread of the right turns of the balls counted against n·p and n·p·(1 − p).
GlobalU::TKennzahlen BerechneKennzahlen(const TFachAnzahl& fach, int n, float p);

// The way of one ball through n rows, row by row right where `nachRechts` says so (asked once per
// row, top row first); it lands in the bin of its right turns.
struct TKugelweg {
    std::array<bool, MaxEbenen> Rechts{};
    int Fach = 0;
};
TKugelweg KugelWeg(int n, const std::function<bool()>& nachRechts);

// The ball and its mask as the tile composition wants them: the ball on black outside the disc, the
// mask black on the disc and white elsewhere. `ratio`: device pixels per logical pixel; the pictures
// are 16 × 16 logical pixels drawn at that resolution (and say so in their devicePixelRatio).
struct TKugelBilder {
    QImage Kugel;
    QImage Maske;
};
TKugelBilder KugelBilder(qreal ratio = 1);

// Drawing: one pin, the board with its table frame, one bin's simulated cells.
void Nagel(ui::Surface& canvas, int x, int y, int radius, ui::TColor farbe);
void ZeichneBrett(ui::Surface& canvas, int X, int Y, int n, float p, bool koeffizienten);
// The pins alone (with their coefficients), as ZeichneBrett draws them.
void ZeichneStifte(ui::Surface& canvas, int X, int Y, int n, bool koeffizienten);
void ZeichneFach(ui::Surface& canvas, int n, int k, int anzahl, int gesamt);

// What the dialog of a board has chosen.
struct TBrettWerte {
    int Ebenen = 1;
    float Ablenkung = 0.5f;
    bool Koeffizienten = false;
};

// The module variables of a board window, which each program keeps in its own GaltonbrettU.
struct TBrettZustand {
    int& KugelX;
    int& KugelY;
    TFachAnzahl& FachAnzahl;
    ui::Surface*& BrettCanvas;
};

// Where the window puts "Aktueller Versuch", its panel and the two hidden pictures.
struct TBrettOrte {
    QRect LblAktuell;
    QRect pnlAktuell;
    QPoint imgK;
    QPoint imgS;
};

// A Galton board window: the trial counter row, the ball pictures, the board in PntTab with its
// background and ball tile, the run loop, the repaint, the key figures. The window adds its
// StartwerteClick, SimulationClick and the choice at each pin (Berechnen).
class TGaltonbrettFenster : public RahmenU::TExperimentFenster {
  public:
    TGaltonbrettFenster(RahmenU::TFenster art, TBrettZustand zustand, const TBrettOrte& orte);
    ~TGaltonbrettFenster() override;

    ui::Label LblAktuell;
    ui::Panel pnlAktuell;
    ui::Image imgK;
    ui::Image imgS;
    ui::PaintBox PntTab;

    // The clean board under the ball (while the window is open).
    std::unique_ptr<ui::Surface> Hintergrundbild;
    // The ball and its mask at the board's resolution, as KugelZeichnen combines them.
    TKugelBilder KugelBild;

    void FormActivate() override;
    void FormDeactivate() override;
    void PntTabPaint();
    void BrettZeichnen(int X, int Y);
    void KugelZeichnen();
    virtual void Berechnen() = 0;
    void EndWerte();
    // The board's counts and probabilities, sideways as drawn; the counted ways after them.
    QList<QStringList> TabelleAlsText() const override;
    bool HatTabelle() const override { return true; }
    // The bin and the path as R and L, top row first.
    QStringList VersuchslisteKopf() const override { return {QStringLiteral("Fach"), QStringLiteral("Weg")}; }
    QStringList VersuchslisteZeile(std::span<const std::int32_t> werte) const override;

    // Extras: counting the ways into a bin. While it is on, the arrow keys choose a bin, Enter (or a
    // click on the bin) draws its ways one after the other and then together.
    std::unique_ptr<ui::MenuItem> PfadeZaehlen;
    ui::Timer PfadTimer;
    void PfadeZaehlenClick();
    void PfadeZeigen(int fach);
    bool FormKeyDown(int qtKey) override;
    // The chosen bin, how many of its ways are drawn (0: chosen, not yet drawn), and whether they are
    // drawn together.
    int PfadFach() const { return pfadFach_; }
    int PfadeGezeigt() const { return pfadeGezeigt_; }
    bool PfadeFertig() const { return pfadeFertig_; }
    // The lines of text the board shows about the ways.
    QStringList PfadText() const;

  protected:
    virtual TBrettWerte BrettWerte() const = 0;
    void KennzahlenClick() override;

    // The controls of the second row that are shown only while start values stand (LblAktuell and
    // pnlAktuell; a window adds its own in front).
    std::vector<ui::Control*> Zeile;

    // The start-values cycle after the dialog: hides the row, clears the board; false if the dialog
    // was aborted, otherwise the board stands with the ball at its start.
    bool BrettNachDialog();
    // After StartwerteAngenommen: the row shows, start values stand.
    void BrettZeileZeigen();
    // The run command: clear the table, run, write the counts. `menueZuerst`: the run's menu comes
    // before the table is cleared.
    void BrettSimulation(bool menueZuerst);
    // The run: every ball enters, falls through the n rows along the way `kugel` gives it, lands and
    // is counted.
    void BrettLauf(const std::function<TKugelweg(int n)>& kugel);

    // For a drawing at another ratio: the clean board and the ball at that ratio, and back.
    void BilderVerhaeltnis(qreal verhaeltnis) override;

  private:
    TBrettZustand Z;
    // Where the ball stands on the board (its tile's corner), if it is drawn there.
    bool KugelDa = false;
    QPoint KugelGezeichnet;
    // One frame of the fall: drawn now, or at speed 0 only when it reaches the screen.
    void KugelSchritt();
    void KugelLoeschen();
    // The window's own pictures and ball while it is drawn at another ratio.
    struct TBeiseite {
        std::unique_ptr<ui::Surface> Hintergrundbild;
        TKugelBilder KugelBild;
        bool KugelDa = false;
        QPoint KugelGezeichnet;
    };
    std::optional<TBeiseite> beiseite_;
    void Stoppen_Click();

    int pfadFach_ = 0;
    int pfadeGezeigt_ = 0;
    bool pfadeFertig_ = false; // all ways drawn together
    void PfadeAus();
    void PfadeNeu();
    void PfadSchritt();
    void PfadeAlle();
    void PfadeZeichnen();
};

} // namespace GaltonbrettBasisU
