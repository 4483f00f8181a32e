#pragma once

#include <QString>

#include "common/StartwerteDlgU.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Surface.h"
#include "platform/forms/Controls.h"

namespace Zinkel1 {

// The wheel's start values: the number of sectors and their angles in whole degrees. Sector 1 covers
// [0, A), sector 2 [A, A + B), sector 3 [A + B, A + B + C), counter-clockwise from the direction 0°
// (pointing right); the last sector has what is left of 360°.
namespace GluecksradDlgU {

inline int WinkelA = 120;
inline int WinkelB = 0;
inline int WinkelC = 0;
inline int WinkelD = 240; // always 360 − WinkelA − WinkelB − WinkelC
// GrpSektoren.ItemIndex + 1; the wheel has SektorWahl + 1 sectors.
inline int SektorWahl = 1;
inline int Zeigerwinkel = 0;
inline ui::TColor Sektorfarbe1 = 0;
inline ui::TColor Sektorfarbe2 = 0;
inline ui::TColor Sektorfarbe3 = 0;
inline ui::TColor Sektorfarbe4 = 0;

// The preview: the wheel's centre and radius in the dialog, and the length of the pie rays.
constexpr int kVorschauX = 410, kVorschauY = 86, kVorschauRadius = 60;
constexpr int kVorschauStrahl = kVorschauRadius + 70;
// The paint box the preview is drawn on sits inside the bevel bevGrafik (340, 16) 140 × 140.
constexpr int kVorschauLinks = 342, kVorschauOben = 18, kVorschauBreite = 136, kVorschauHoehe = 136;

inline int Sektoren() { return SektorWahl + 1; }
// Angle of sector i (1..n) of a wheel with n sectors: the last one always has WinkelD.
int Sektorwinkel(int i, int n);
ui::TColor Sektorfarbe(int i);
// The default angles A, B, C of a wheel with n sectors (D follows).
void Grundwinkel(int n);

// A pie of the circle around (x, y) with radius r, from the ray at angle a1 counter-clockwise to the
// ray at a2 (degrees), filled in `farbe` and outlined with the current pen; the rays are `strahl` long.
void SektorZeichnen(ui::Surface& s, int x, int y, int r, int strahl, int a1, int a2, ui::TColor farbe);
// All n sectors of the current angles, in order 1..n.
void RadZeichnen(ui::Surface& s, int x, int y, int r, int strahl, int n);
// The preview pointer at angle phi in screen orientation (positive angles turn clockwise).
void ZeigerZeichnen(ui::Surface& s, int x, int y, int r, int phi);

QString PanelText(int sektor, int winkel);

} // namespace GluecksradDlgU

class TfrmGluecksradDlg : public StartwerteDlgU::TStartwerteDlg {
  public:
    TfrmGluecksradDlg();

    ui::Panel PnlA, PnlB, PnlC;
    ui::ScrollBar ScrA, ScrB, ScrC;
    ui::Panel PnlD;
    ui::Bevel bevGrafik;
    ui::PaintBox PntVorschau;
    ui::RadioGroup GrpSektoren;

    void FormActivate() override;
    void FormPaint() override;
    void GrpSektorenClick();
    void ScrAChange();
    void ScrBChange();
    void ScrCChange();
    void btnAbbruchClick() override;
    // A click on the dialog's background runs the count check, as OK does, without closing.
    void FormClick() override;

  private:
    void WinkelGeaendert(ui::ScrollBar& scr, int& winkel, ui::Panel& pnl, int sektor);
    // Visibility of the bars and panels, their positions and captions, and PnlD, for the current angles.
    void SektorenZeigen();
    void PnlDSetzen();
    void VorschauZeichnen();
};

namespace GluecksradDlgU {
inline TfrmGluecksradDlg* frmGluecksradDlg = nullptr;
} // namespace GluecksradDlgU

} // namespace Zinkel1
