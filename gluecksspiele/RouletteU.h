#pragma once

#include <QString>
#include <array>

#include "common/GlobalU.h"
#include "common/RahmenU.h"
#include "common/Zufall.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Surface.h"
#include "platform/forms/Controls.h"

namespace Zinkel1 {

// Roulette with one zero: the table and all its statistics are drawn on the window itself.
namespace RouletteU {

// One cell of the table: a number or the zero.
struct TZelle {
    int X = 0;
    int Y = 0;
    int Breite = 0;
    int Hoehe = 0;
    int Rahmen = 0;
    int Schriftgrad = 0;
    ui::TColor Farbe = 0;
    ui::TColor Schriftfarbe = 0;
    QString Text;
};

// The statistics of one number: its column's left edge, the centre line of its label box, its count.
struct TWerte {
    int X = 0;
    int Y = 0;
    int Anzahl = 0;
    QString Text;
};

constexpr int Felder = 37; // the numbers 0 … 36
constexpr int TischOben = 190;
constexpr ui::TColor RouletteRot = 0x6600FF;  // RGB(255, 0, 102)
constexpr ui::TColor TischGruen = 0x00FF00;   // pure green
constexpr ui::TColor Hervorhebung = 0x00FFFF; // yellow
constexpr ui::TColor NullFarbe = 0x003300;    // RGB(0, 51, 0)
constexpr ui::TColor Zaehlfarbe = 0xFF0000;   // counts in pure blue

inline std::array<TZelle, Felder> Zellen;
inline std::array<TWerte, Felder> Werte;
// Snapshot of the last finished run, from which a repaint draws the number statistics.
inline std::array<int, Felder> EndX{};
inline std::array<int, Felder> EndY{};
inline std::array<int, Felder> EndAnzahl{};
// The planned spins of that run: the key figures divide by it even when another window has since
// stored a different count.
inline int EndAnzahlWH = 0;

inline int AnzahlManque = 0;
inline int AnzahlPasse = 0;
inline int AnzahlImpair = 0;
inline int AnzahlPair = 0;
inline int AnzahlRouge = 0;
inline int AnzahlNoir = 0;
inline int AnzahlDutzend1 = 0;
inline int AnzahlDutzend2 = 0;
inline int AnzahlDutzend3 = 0;
inline int AnzahlKolonne1 = 0;
inline int AnzahlKolonne2 = 0;
inline int AnzahlKolonne3 = 0;

// One spin: the number the ball falls on, zufall(37).
int Drehung(const Zufall::TQuelle& zufall);

bool IstRot(int z);
bool IstSchwarz(int z);
void ZaehlerLoeschen();
// The twelve counters a spin of z increases; the zero belongs to none.
void Zaehlen(int z);

void Rechteck(ui::Surface& canvas, int x, int y, int w, int h, int stift, ui::TColor farbe);
void Raute(ui::Surface& canvas, int x, int y, int halbeBreite, int halbeHoehe, ui::TColor farbe);
void ZelleZeichnen(ui::Surface& canvas, const TZelle& zelle);
// TextZentriert with a box that reaches only one pixel beyond the text on either side.
void TextZentriertSchmal(ui::Surface& canvas, int X, int Y, ui::TColor Schriftfarbe, ui::TColor Kastenfarbe,
                         int Groesse, bool Fett, const QString& Schriftname, const QString& Text);
// Sets up Zellen and Werte and draws everything that does not depend on results.
void TischZeichnen(ui::Surface& canvas, int y0);
// Count and percentage (of anzahlWH) of one number in its statistics column.
void ZahlZeichnen(ui::Surface& canvas, int x, int y, int anzahl, int anzahlWH);
// The twelve counters with their percentages.
void ZaehlerZeichnen(ui::Surface& canvas, int anzahlWH);
// What a spin writes of the twelve counters: each text that differs from what was last written in its
// box on this canvas, all of them the first time and after the table was drawn anew. Writing a box's
// own text again would leave every pixel as it is, so the picture is that of ZaehlerZeichnen.
void ZaehlerNachtragen(ui::Surface& canvas, int anzahlWH);
// Forgets what the counters' boxes show (the canvas was cleared); the next ZaehlerNachtragen writes all.
void ZaehlerVergessen();
// All results: during a run from the live counts, otherwise from the snapshot of the last run.
void WerteZeichnen(ui::Surface& canvas, bool laufend);
// Mean and empirical variance of the last run, expectation 18 and variance 114 of the wheel.
GlobalU::TKennzahlen KennzahlenBerechnen();

} // namespace RouletteU

class TfrmRoulette : public RahmenU::TExperimentFenster {
  public:
    TfrmRoulette();

    ui::Label LblDrehung;
    ui::Panel pnlDrehung;
    ui::Panel& pnlWH;

    void FormActivate() override;
    void FormPaint() override;
    void Berechnen();

  protected:
    void StartwerteClick() override;
    void SimulationClick() override;
    void KennzahlenClick() override;
    // The numbers' counts with a sum row, then after an empty row those of the chances.
    QList<QStringList> TabelleAlsText() const override;
    bool HatTabelle() const override { return true; }
    QStringList VersuchslisteKopf() const override { return {QStringLiteral("Zahl")}; }
};

namespace RouletteU {
inline TfrmRoulette* frmRoulette = nullptr;
}

} // namespace Zinkel1
