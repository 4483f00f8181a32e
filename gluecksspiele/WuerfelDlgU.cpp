/*
 * Builds the start dialog of the dice window: a radio group with four experiments and one picture
 * for each. A click runs GrpWuerfelClick, which turns the chosen row into the shared
 * WuerfelAuswahl and shows the matching picture. The dice window reads that variable afterwards,
 * so the order of the rows here and of the enum have to stay in step.
 */
#include "gluecksspiele/WuerfelDlgU.h"

#include <QStringList>

#include "common/GlobalU.h"

namespace Zinkel1 {

namespace {

const QRect kGrpWuerfel(10, 14, 341, 129);
// All four pictures occupy this same rectangle, so only one may be visible at a time.
const QRect kBild(370, 20, 120, 120);

const QStringList kExperimente = {
    QStringLiteral("Augenanzahl beim Werfen eines Würfels"),
    QStringLiteral("Augensumme beim Werfen von zwei Würfeln"),
    QStringLiteral("Augensumme beim Werfen von drei Würfeln"),
    QStringLiteral("Anzahl der Würfe bis der 1.Sechser kommt"),
};

} // namespace

TfrmWuerfelDlg::TfrmWuerfelDlg()
    : TStartwerteDlg(RahmenU::TFenster::Z1Wuerfel),
      GrpWuerfel(*this, kGrpWuerfel.x(), kGrpWuerfel.y(), kGrpWuerfel.width(), kGrpWuerfel.height(),
                 QStringLiteral("Simulationsauswahl"), kExperimente),
      W1(*this, kBild.x(), kBild.y(), kBild.width(), kBild.height()),
      W2(*this, kBild.x(), kBild.y(), kBild.width(), kBild.height()),
      W3(*this, kBild.x(), kBild.y(), kBild.width(), kBild.height()),
      W4(*this, kBild.x(), kBild.y(), kBild.width(), kBild.height()) {
    GrpWuerfel.SetFont(GlobalU::SystemSchrift, 8, true, ui::clBlack);
    W1.LoadSvg(QStringLiteral(":/art/wuerfel1.svg"));
    W2.LoadSvg(QStringLiteral(":/art/wuerfel2.svg"));
    W3.LoadSvg(QStringLiteral(":/art/wuerfel3.svg"));
    W4.LoadSvg(QStringLiteral(":/art/wuerfel4.svg"));
    W1.SetName(kExperimente[0]);
    W2.SetName(kExperimente[1]);
    W3.SetName(kExperimente[2]);
    W4.SetName(kExperimente[3]);
    GrpWuerfel.OnClick = [this] { GrpWuerfelClick(); };
    GrpWuerfel.SetItemIndex(0);
}

void TfrmWuerfelDlg::GrpWuerfelClick() {
    using enum WuerfelDlgU::TWuerfelExperiment;
    // Rows count from 0 and the enum from 1: the second row gives 1 + 1 = 2, ZweiWuerfel. The
    // value is stored at the click, before the dialog closes.
    WuerfelDlgU::WuerfelAuswahl = static_cast<WuerfelDlgU::TWuerfelExperiment>(GrpWuerfel.ItemIndex() + 1);
    const WuerfelDlgU::TWuerfelExperiment a = WuerfelDlgU::WuerfelAuswahl;
    W1.SetVisible(a == EinWuerfel);
    W2.SetVisible(a == ZweiWuerfel);
    W3.SetVisible(a == DreiWuerfel);
    W4.SetVisible(a == ErsteSechs);
}

} // namespace Zinkel1
