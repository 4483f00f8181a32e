#pragma once

#include <cstdint>

#include "common/StartwerteDlgU.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Surface.h"
#include "platform/forms/Controls.h"

namespace Zinkel2 {

// Start values of the hit-counting wheel: the hit sector's angle, the spins per trial, whether the
// normal curve is drawn over the bars, and the frame's count and speed.
namespace GluecksradDlgU {

inline std::int32_t WinkelA = 180; // the hit sector (sector 1), 1..359 degrees
inline std::int32_t WinkelB = 180; // 360 − WinkelA
inline float WktTreffer = 0.5f;
inline float WktNiete = 0.5f;
inline float WktKleiner = 0.5f;
inline std::int32_t Zeigerwinkel = 0; // direction of the preview's pointer, 0..359
inline ui::TColor Sektorfarbe1 = 0;
inline ui::TColor Sektorfarbe2 = 0;
inline std::uint8_t Drehungen = 20; // n, spins per trial, 1..20
inline bool VerteilungZeigen = false;

constexpr int kDrehungenMax = 20;

// The preview wheel on the dialog's surface: centre and radius.
constexpr int kRadX = 440;
constexpr int kRadY = 160;
constexpr int kRadius = 60;

// Whether the normal curve can be chosen: n·p and n·(1 − p) both above 5. Decided on whole
// degrees, so that a product of exactly 5 never passes through single-precision rounding.
bool RegelErfuellt(int winkelA, int drehungen);

// Hit and miss sector as pies turned by 90°: the hit sector runs counter-clockwise from straight up.
void RadZeichnen(ui::Surface& s, int x, int y, int r, int winkelA);
void ZeigerZeichnen(ui::Surface& s, int x, int y, int r, int winkel);

// "Winkel für den Sektor 1: 180 Grad" and p with three decimals.
QString SektorText(int sektor, int winkel);
QString WktText(int winkelA);

} // namespace GluecksradDlgU

class TfrmGluecksradDlg : public StartwerteDlgU::TStartwerteDlg {
  public:
    TfrmGluecksradDlg();

    ui::Panel PnlA;
    ui::ScrollBar ScrA;
    ui::Panel PnlB;
    ui::GroupBox GrpDrehung;
    ui::ScrollBar ScrDrehung;
    ui::Label LblDrehung;
    ui::Label lblUeberschr;
    ui::Panel PnlP;
    ui::Bevel bevGrafik;
    ui::GroupBox GrpVerteilung;
    ui::CheckBox ChkVerteilung;
    ui::GroupBox GrpTxt;
    ui::Label LbLTxt;

    std::unique_ptr<ui::Label>& lblAnzWH = lblAnzahl;
    ui::Button& BitBtnOk = btnOk;
    ui::Button& BitBtnAbbruch = btnAbbruch;

    void FormActivate() override;
    void FormPaint() override;
    void ScrAChange();
    void ScrDrehungChange();
    void ChkVerteilungClick();
    void RegelPruefen();
    void BitBtnOkClick() { btnOkClick(); }
    void BitBtnAbbruchClick() { btnAbbruchClick(); }

  private:
    void WinkelAnzeigen();
};

namespace GluecksradDlgU {
inline TfrmGluecksradDlg* frmGluecksradDlg = nullptr;
}

} // namespace Zinkel2
