#pragma once

#include <cstdint>

#include "common/StartwerteDlgU.h"
#include "platform/forms/Controls.h"

namespace Zinkel1 {

namespace GrenzwertDlgU {

// The experiment of the series: 0 coin, 1 die, 2 wheel. The window sets it back to the coin each
// time it opens.
inline std::int32_t Auswahl = 0;
// Length of the series, 500 … 5000 in steps of 500.
inline std::int32_t AnzahlVersuche = 500;

constexpr int kVersucheMin = 500;
constexpr int kVersucheMax = 5000;
constexpr int kVersucheSchritt = 500;

// Where a position of the series bar settles: the nearest multiple of 500, halves to even
// (1250 → 1000, 1750 → 2000).
std::int32_t Einrasten(int position);

} // namespace GrenzwertDlgU

// Start values of the law of large numbers: which experiment, how long the series, how fast.
// It has no count field; the length comes from a bar of its own.
class TfrmGrenzwertDlg : public StartwerteDlgU::TStartwerteDlg {
  public:
    TfrmGrenzwertDlg();

    ui::RadioGroup grpAuswahl;
    ui::Image imgBild1; // coin
    ui::Image imgBild2; // die
    ui::Image imgBild3; // wheel
    ui::Bevel bevVersuche;
    ui::ScrollBar scrAnzahl;
    ui::Label lblWH;     // the series length as a number
    ui::Label lblAnzahl; // "Anzahl der Versuchswiederholungen"
    ui::Bevel bevZeit;
    ui::Button& btnAbbrechen = btnAbbruch;

    void grpAuswahlClick();
    void scrAnzahlChange();
    void btnOkClick() override;
    void FormActivate() override;

  private:
    void BildZeigen();
};

namespace GrenzwertDlgU {
inline TfrmGrenzwertDlg* frmGrenzwertDlg = nullptr;
}

} // namespace Zinkel1
