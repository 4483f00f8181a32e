/*
 * Lets the user choose one of three experiments and the length of its series. The handlers write
 * each choice straight into the namespace variables Auswahl and AnzahlVersuche, so the values
 * change while the dialog is open, not just on OK. The list of names, the three pictures and
 * BildZeigen share one numbering, 0 to 2. FormActivate brings group, picture and variables back
 * into step.
 */
#include "gluecksspiele/GrenzwertDlgU.h"

#include <QStringList>

#include "common/GlobalU.h"
#include "common/Zahlen.h"

namespace Zinkel1 {

namespace GrenzwertDlgU {

// Rounds in units of 500 and then clamps: 1300 / 500 = 2.6 becomes 3 and so 1500, while 200 rounds
// to 0 and is lifted to 500.
std::int32_t Einrasten(int position) {
    const std::int32_t n =
        Zahlen::Rnd(static_cast<long double>(position) / kVersucheSchritt) * kVersucheSchritt;
    if (n < kVersucheMin) return kVersucheMin;
    if (n > kVersucheMax) return kVersucheMax;
    return n;
}

} // namespace GrenzwertDlgU

namespace {

const QRect kGrpAuswahl(8, 12, 201, 157);
// The three pictures share this rectangle, so no more than one may be visible.
const QRect kBild(225, 18, 222, 148);
const QRect kBevVersuche(8, 176, 313, 81);
const QRect kScrAnzahl(16, 208, 297, 21);
const QRect kLblWH(144, 188, 57, 17);
const QRect kLblAnzahl(18, 236, 295, 17);
const QRect kBevZeit(8, 264, 313, 81);

const QStringList kExperimente = {
    QStringLiteral("Werfen einer Münze"),
    QStringLiteral("Werfen eines Würfels"),
    QStringLiteral("Drehen eines Glücksrades"),
};

void Fett(ui::Label& l) { l.SetFont(GlobalU::SystemSchrift, 8, true, ui::clBlack); }

} // namespace

TfrmGrenzwertDlg::TfrmGrenzwertDlg()
    : TStartwerteDlg(RahmenU::TFenster::Z1Grenzwert),
      grpAuswahl(*this, kGrpAuswahl.x(), kGrpAuswahl.y(), kGrpAuswahl.width(), kGrpAuswahl.height(),
                 QStringLiteral(" Simulationsauswahl "), kExperimente),
      imgBild1(*this, kBild.x(), kBild.y(), kBild.width(), kBild.height()),
      imgBild2(*this, kBild.x(), kBild.y(), kBild.width(), kBild.height()),
      imgBild3(*this, kBild.x(), kBild.y(), kBild.width(), kBild.height()),
      bevVersuche(*this, kBevVersuche.x(), kBevVersuche.y(), kBevVersuche.width(), kBevVersuche.height()),
      scrAnzahl(*this, kScrAnzahl.x(), kScrAnzahl.y(), kScrAnzahl.width(), kScrAnzahl.height()),
      lblWH(*this, kLblWH.x(), kLblWH.y(), kLblWH.width(), kLblWH.height(), QStringLiteral("500")),
      lblAnzahl(*this, kLblAnzahl.x(), kLblAnzahl.y(), kLblAnzahl.width(), kLblAnzahl.height(),
                QStringLiteral("Anzahl der Versuchswiederholungen")),
      bevZeit(*this, kBevZeit.x(), kBevZeit.y(), kBevZeit.width(), kBevZeit.height()) {
    using namespace GrenzwertDlgU;
    grpAuswahl.SetFont(GlobalU::SystemSchrift, 8, true, ui::clBlack);
    imgBild1.LoadSvg(QStringLiteral(":/art/grenzwert_muenze.svg"));
    imgBild2.LoadSvg(QStringLiteral(":/art/grenzwert_wuerfel.svg"));
    imgBild3.LoadSvg(QStringLiteral(":/art/grenzwert_rad.svg"));
    imgBild1.SetName(kExperimente[0]);
    imgBild2.SetName(kExperimente[1]);
    imgBild3.SetName(kExperimente[2]);
    imgBild2.Hide();
    imgBild3.Hide();

    Fett(lblWH);
    Fett(lblAnzahl);
    lblWH.SetAlignment(ui::Align::Center);
    lblAnzahl.SetAlignment(ui::Align::Center);

    // Range and position are set before the handler is attached, so this setup does not run
    // scrAnzahlChange; the label's first text, 500, comes from the constructor and has to match
    // kVersucheMin.
    scrAnzahl.SetRange(kVersucheMin, kVersucheMax);
    scrAnzahl.SetSmallChange(kVersucheSchritt);
    scrAnzahl.SetLargeChange(1000);
    scrAnzahl.SetPosition(kVersucheMin);
    scrAnzahl.SetName(lblAnzahl.Caption());
    scrAnzahl.OnChange = [this] { scrAnzahlChange(); };

    grpAuswahl.OnClick = [this] { grpAuswahlClick(); };
    grpAuswahl.SetItemIndex(0);
    Tabfolge({&grpAuswahl, &scrAnzahl, &ScrFaktor, &btnAbbruch, &btnOk});
}

// Goes by the variable, not by the group, so Auswahl must be up to date before the call.
void TfrmGrenzwertDlg::BildZeigen() {
    const int a = GrenzwertDlgU::Auswahl;
    imgBild1.SetVisible(a == 0);
    imgBild2.SetVisible(a == 1);
    imgBild3.SetVisible(a == 2);
}

void TfrmGrenzwertDlg::grpAuswahlClick() {
    GrenzwertDlgU::Auswahl = grpAuswahl.ItemIndex();
    BildZeigen();
}

void TfrmGrenzwertDlg::scrAnzahlChange() {
    using namespace GrenzwertDlgU;
    const std::int32_t n = Einrasten(scrAnzahl.Position());
    // Moving the bar onto the multiple comes back here once more and then stays.
    scrAnzahl.SetPosition(n);
    lblWH.SetCaption(QString::number(n));
    AnzahlVersuche = n;
}

// The position needs no rounding here, because scrAnzahlChange has already put it on a multiple of
// 500.
void TfrmGrenzwertDlg::btnOkClick() { GrenzwertDlgU::AnzahlVersuche = scrAnzahl.Position(); }

void TfrmGrenzwertDlg::FormActivate() {
    using namespace GrenzwertDlgU;
    TStartwerteDlg::FormActivate();
    // The window may have set the choice back to the coin while the group still shows another item.
    grpAuswahl.SetItemIndex(Auswahl);
    BildZeigen();
    // The bar is the source of the length here, whereas the group above is set from the variable.
    AnzahlVersuche = scrAnzahl.Position();
}

} // namespace Zinkel1
