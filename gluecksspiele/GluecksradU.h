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

// The wheel-of-fortune window: the pointer of a wheel with two to four sectors is spun; the sector it
// stops in is counted.
namespace GluecksradU {

// Where the window's table, wheel and chart stand.
constexpr int kTabLinks = 10, kTabOben = 170, kTabBreite = 281, kTabHoehe = 371;
constexpr int kGrafLinks = 303, kGrafOben = 100, kGrafBreite = 485, kGrafHoehe = 441;
constexpr int kRadX = 140, kRadY = 240, kRadRadius = 100;
constexpr int kRadStrahl = kRadRadius + 100;
using SaeulenU::kZeilenhoehe, SaeulenU::kSpaltenbreite;
constexpr int kMaxSektoren = 4;

// Hits per sector (index 1..4) in the current run.
inline std::array<std::int32_t, kMaxSektoren + 1> SektorAnzahl{};
// Calculated probability of sector i in percent: its angle / 360 × 100.
inline std::array<float, kMaxSektoren + 1> SektorProzent{};
// The sector a whole angle z (0..359) falls in, for the angles a, b, c of the first three sectors and
// n sectors; SektorFuer takes the dialog's angles.
int Sektor(int z, int n, int a, int b, int c);
int SektorFuer(int z, int n);
// One trial: the pointer stops at the angle zufall(360), in its sector.
int Versuch(int n, int a, int b, int c, const Zufall::TQuelle& zufall);
void ProzenteSetzen(int n);
// Chart scale: the expected count of the likeliest sector, rounded up, and the top of the y axis.
std::int32_t ErwarteteHoechstzahl(int n, std::int32_t anzahlWH);
std::int32_t SkalaMaximum(std::int32_t erwartet);
std::int32_t SaeulenbreiteFuer(int n);
// Left edge of the bar of sector j (1 … n).
int BalkenLinks(int w, int j);

QString Beschreibung(int n, std::int32_t anzahlWH);
// "S1: 120°"
QString WinkelText(int sektor, int winkel);
GlobalU::TKennzahlen KennzahlenBerechnen(int n, std::int32_t anzahlWH);

// Drawing; every routine takes the surface it draws on. The table cells follow the origin, row height
// and column width the run was given.
struct TTabelle {
    int Links = 0, Oben = 0, Zeilenhoehe = kZeilenhoehe, Spaltenbreite = kSpaltenbreite;
    int Mitte(int spalte) const { return Links + Spaltenbreite * spalte + Spaltenbreite / 2; }
    int ZeilenMitte(int zeile) const { return Oben + Zeilenhoehe * zeile + Zeilenhoehe / 2; }
};
void TabelleZeichnen(ui::Surface& s, int n);
void ZeileSchreiben(ui::Surface& s, const TTabelle& t, int i, std::int32_t anzahlWH);
void SummeSchreiben(ui::Surface& s, const TTabelle& t, int n, std::int32_t versuch, std::int32_t anzahlWH);
void TabelleAuffrischen(ui::Surface& s, int n, std::int32_t aktVersuch, std::int32_t anzahlWH);
void SkalaZeichnen(ui::Surface& s, int n, std::int32_t anzahlWH);
void BalkenZeichnen(ui::Surface& s, int i);
void BalkenAuffrischen(ui::Surface& s, int n);

} // namespace GluecksradU

class TfrmGluecksrad : public RahmenU::TExperimentFenster {
  public:
    TfrmGluecksrad();

    ui::GroupBox GrpWinkel;
    ui::Label lblA, lblB, lblC, lblD;
    ui::PaintBox PntTab;
    ui::PaintBox PntGraf;

    void FormActivate() override;
    // The run; the table cells are written at this origin, row height and column width.
    void Berechnen(int links, int oben, int zeilenhoehe, int spaltenbreite);
    void PntTabPaint();
    void PntGrafPaint();

  protected:
    void StartwerteClick() override;
    void SimulationClick() override;
    void KennzahlenClick() override;
    QList<QStringList> TabelleAlsText() const override;
    bool HatTabelle() const override { return true; }
    QStringList VersuchslisteKopf() const override { return {QStringLiteral("Sektor")}; }
};

namespace GluecksradU {
inline TfrmGluecksrad* frmGluecksrad = nullptr;
} // namespace GluecksradU

} // namespace Zinkel1
