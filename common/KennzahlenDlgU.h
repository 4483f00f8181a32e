#pragma once

#include <QString>

#include "common/GlobalU.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

// "Kennzahlen von Verteilungen": mean, empirical variance and standard deviation of a run beside
// expectation, variance and standard deviation of the probability distribution. The window puts the
// four figures into GlobalU (through Zeige); the dialog only takes the two roots. Both programs' variants are
// chosen by GlobalU::Programm when the dialog is built.
class TfrmKennzahlenDlg : public ui::Form {
  public:
    TfrmKennzahlenDlg();

    ui::Button btnOk;         // BitBtnOk in zinkel2
    ui::Button btnErklaerung; // BitBtn1 in zinkel2
    ui::Button& BitBtnOk = btnOk;
    ui::Button& BitBtn1 = btnErklaerung;

    ui::GroupBox GrpHaufigkeit;
    ui::GroupBox Grpwahrscheinlichkeit;

    // The caption of each line, drawn as bold text in the group's colour.
    ui::Label imgMittelwert, imgEmpVarianz, imgEmpstandard;
    ui::Label imgErwartung, imgVarianz, imgStandard;
    // Dotted leaders between caption and value (Label1 … Label6 in zinkel2).
    ui::Label lblLin1, lblLin2, lblLin3, lblLin4, lblLin5, lblLin6;
    ui::Label LblH1Erg, LblH2Erg, LblH3Erg;
    ui::Label LblW1Erg, LblW2Erg, LblW3Erg;

    void FormActivate() override;
    void FormDeactivate() override;
    void FormKeyPress(char16_t& key) override;
    void btnErklaerungClick();
    void BitBtn1Click() { btnErklaerungClick(); }
};

namespace KennzahlenDlgU {

inline TfrmKennzahlenDlg* frmKennzahlenDlg = nullptr;

// Puts the window's figures into GlobalU and shows the key figures dialog modally.
void Zeige(const GlobalU::TKennzahlen& k);

// A variance and its square root as the dialog writes them, two decimals. A variance a hair below
// zero through single-precision rounding (every trial alike) counts as 0.
QString VarianzText(float varianz);
QString WurzelText(float varianz);

} // namespace KennzahlenDlgU
