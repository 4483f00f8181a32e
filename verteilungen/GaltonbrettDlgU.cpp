#include "verteilungen/GaltonbrettDlgU.h"

#include <QStringList>

#include "common/GaltonbrettBasisU.h"
#include "common/GlobalU.h"
#include "common/Zahlen.h"
#include "platform/accessibility/Accessible.h"

namespace Zinkel2 {

TfrmGaltonbrettDlg::TfrmGaltonbrettDlg()
    : TStartwerteDlg(RahmenU::TFenster::Z2Galtonbrett),
      GrpEbenen(*this, 10, 8, 341, 145, QStringLiteral(" Simulationsauswahl "),
                GaltonbrettBasisU::Stiftreihen(), 2),
      Bevel1(*this, 370, 13, 226, 172), Image1(*this, 383, 24, 200, 150),
      grpWahr(*this, 370, 200, 226, 71, QStringLiteral(" Wahrscheinlichkeit ")),
      LblP(grpWahr, 2, 18, 222, 16, QStringLiteral("Ablenkung nach rechts: 0,50")),
      ScrP(grpWahr, 10, 40, 207, 21),
      ChkPascal(*this, 10, 290, 201, 22, QStringLiteral("Binomialkoeffizienten")) {
    GrpEbenen.SetFont(GlobalU::SystemSchrift, 8, true, ui::clBlack);
    GrpEbenen.SetItemIndex(0);
    GrpEbenen.OnClick = [this] { GrpEbenenClick(); };
    Image1.LoadSvg(QStringLiteral(":/art/nagelbrett.svg"));
    Image1.SetName(QStringLiteral("Nagelbrett"));
    grpWahr.SetFont(GlobalU::SystemSchrift, 8, true, ui::clBlack);
    LblP.SetFont(GlobalU::SystemSchrift, 8, true, ui::clBlack);
    LblP.SetAlignment(ui::Align::Center);
    LblP.SetWordWrap(true);
    // The design position first; the change handler is wired afterwards, so the label keeps its
    // design caption until the bar is moved.
    ScrP.SetRange(1, 99);
    ScrP.SetPosition(50);
    ScrP.SetSmallChange(1);
    ScrP.SetLargeChange(10);
    ScrP.SetName(QStringLiteral("Ablenkung nach rechts"));
    ScrP.OnChange = [this] { ScrPChange(); };
    // Read as the label shows it ("0,50"), not as the bar's position.
    ui::SetScrollBarValue(ScrP, LblP);
    ChkPascal.SetFont(GlobalU::SystemSchrift, 8, true, ui::clBlack);
    ChkPascal.SetChecked(false);
    ChkPascal.OnClick = [this] { ChkPascalClick(); };
}

void TfrmGaltonbrettDlg::GrpEbenenClick() {
    GaltonbrettDlgU::Ebenen = static_cast<std::uint8_t>(GrpEbenen.ItemIndex() + 1);
}

void TfrmGaltonbrettDlg::ScrPChange() {
    const QString wert = Zahlen::FloatToText(static_cast<long double>(ScrP.Position()) / 100, 2);
    LblP.SetCaption(QStringLiteral("Ablenkung nacht rechts: ") + wert);
    // A screen reader hears the new value once the bar stands still.
    ui::AnnounceWhenSettled(*this, [wert] { return QStringLiteral("Ablenkung nach rechts ") + wert; });
}

void TfrmGaltonbrettDlg::ChkPascalClick() { GaltonbrettDlgU::KoeffizientenZeigen = ChkPascal.Checked(); }

void TfrmGaltonbrettDlg::btnOkClick() {
    TStartwerteDlg::btnOkClick();
    // The bar counts whole percent, so position 37 becomes 0,37.
    GaltonbrettDlgU::Ablenkung = static_cast<float>(static_cast<long double>(ScrP.Position()) / 100);
}

void TfrmGaltonbrettDlg::FormActivate() {
    TStartwerteDlg::FormActivate();
    // The count as it stands, without the range test: a dialog closed by its caption bar runs with it.
    if (const Zahlen::TFeldinhalt inhalt = Zahlen::Feldinhalt(EdtAnzahl->Text()); inhalt.Wert)
        GlobalU::AnzahlWH = *inhalt.Wert;
}

} // namespace Zinkel2
