#pragma once

#include <QString>

#include "common/StartwerteDlgU.h"
#include "platform/forms/Controls.h"

namespace Zinkel1 {

// The urn's choices, read by the urn window after the dialog has closed.
namespace UrneDlgU {
inline int AnzahlRot = 10;
inline int AnzahlSchwarz = 10;
inline int AnzahlBlau = 10;
inline int AnzahlZiehungen = 1;
inline int AnzahlFarben = 2;
inline bool MitZuruecklegen = true;

// The balls in the urn for the chosen number of colours (blue only counts with three colours).
int KugelnInUrne(int rot, int schwarz, int blau, int farben);
// Without replacement an urn cannot give more draws than it holds balls; the message for that case,
// or an empty text when the choice can be carried out.
QString ZiehungFehler(int rot, int schwarz, int blau, int farben, int ziehungen, bool mitZuruecklegen);
} // namespace UrneDlgU

class TfrmUrneDlg : public StartwerteDlgU::TStartwerteDlg {
  public:
    TfrmUrneDlg();

    ui::RadioGroup GrpZiehungen;
    ui::RadioGroup GrpFarben;
    ui::RadioGroup GrpZuruecklegen;
    ui::GroupBox GrpKugeln;
    ui::Label LblR;
    ui::Label LblS;
    ui::Label LblB;
    ui::Label LblRAnz;
    ui::Label LblSAnz;
    ui::Label LblBAnz;
    ui::ScrollBar ScrRot;
    ui::ScrollBar ScrSchwarz;
    ui::ScrollBar ScrBlau;
    ui::Image K1;
    ui::Image K2;
    ui::Image K3;
    ui::Image K4;

    void GrpZiehungenClick();
    void GrpFarbenClick();
    void GrpZuruecklegenClick();
    void ScrRotChange();
    void ScrSchwarzChange();
    void ScrBlauChange();
    void FormActivate() override;
    void btnOkClick() override;

  private:
    // Exactly one of K1 … K4 shows the chosen experiment.
    void BildWahl();
};

namespace UrneDlgU {
inline TfrmUrneDlg* frmUrneDlg = nullptr;
}

} // namespace Zinkel1
