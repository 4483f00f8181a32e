/*
 * Offers one to ten coin tosses per trial as a radio group and stores the choice in
 * MuenzenDlgU::AnzahlWuerfe, which the coin window reads.
 */
#include "gluecksspiele/MuenzenDlgU.h"

#include <QStringList>

#include "common/GlobalU.h"

namespace Zinkel1 {

namespace {

QStringList Auswahl() {
    QStringList items;
    for (int n = 1; n <= 9; ++n) items << QStringLiteral("Münze  %1 x geworfen").arg(n);
    items << QStringLiteral("Münze 10x geworfen");
    return items;
}

} // namespace

TfrmMuenzenDlg::TfrmMuenzenDlg()
    : TStartwerteDlg(RahmenU::TFenster::Z1Muenzen),
      GrpMuenzen(*this, 10, 20, 341, 131, QStringLiteral("Simulationsauswahl"), Auswahl(), 2),
      imgMuenzen(*this, 360, 25, 150, 150) {
    GrpMuenzen.SetFont(GlobalU::SystemSchrift, 8, true, ui::clBlack);
    // Index 0 agrees with the initial AnzahlWuerfe of 1, as the click handler is attached only
    // afterwards.
    GrpMuenzen.SetItemIndex(0);
    GrpMuenzen.OnClick = [this] { GrpMuenzenClick(); };
    imgMuenzen.LoadSvg(QStringLiteral(":/art/muenzen.svg"));
    imgMuenzen.SetName(QStringLiteral("Wappen und Zahl einer Münze"));
}

// The entries' order carries the meaning: index 9, the tenth entry, gives 10 tosses.
void TfrmMuenzenDlg::GrpMuenzenClick() { MuenzenDlgU::AnzahlWuerfe = GrpMuenzen.ItemIndex() + 1; }

} // namespace Zinkel1
