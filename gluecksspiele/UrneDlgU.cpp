/*
 * Lets the user choose the urn's contents, the number of draws and whether balls are put back. The
 * handlers of the groups and bars write a change into the variables of UrneDlgU at once, not just
 * at OK, and BildWahl follows with the matching picture. OK then tests the whole choice with
 * ZiehungFehler and keeps the dialog open if the urn holds too few balls.
 */
#include "gluecksspiele/UrneDlgU.h"

#include "common/GlobalU.h"
#include "platform/forms/Dialogs.h"

namespace Zinkel1 {

namespace UrneDlgU {

// The blue count keeps its value while two colours are chosen, so it has to be left out here: 10,
// 10 and 10 balls make 20 with two colours and 30 with three.
int KugelnInUrne(int rot, int schwarz, int blau, int farben) {
    return rot + schwarz + (farben == 3 ? blau : 0);
}

// Drawing the urn exactly empty is allowed. With at least one ball per colour and at most three
// draws, the message can arise in one case: two colours with one ball each and three draws without
// replacement.
QString ZiehungFehler(int rot, int schwarz, int blau, int farben, int ziehungen, bool mitZuruecklegen) {
    const int kugeln = KugelnInUrne(rot, schwarz, blau, farben);
    if (mitZuruecklegen || ziehungen <= kugeln) return {};
    return QStringLiteral(
               "Ohne Zurücklegen können aus einer Urne mit %1 Kugeln keine %2 Kugeln gezogen werden. "
               "Bitte mehr Kugeln in die Urne legen oder mit Zurücklegen ziehen.")
        .arg(kugeln)
        .arg(ziehungen);
}

} // namespace UrneDlgU

namespace {

// The ball-count bars and their labels, in dialog coordinates.
constexpr int kBalkenLinks = 140;
constexpr int kBalkenBreite = 221;
constexpr int kBalkenHoehe = 16;
// The rows are 30 px apart; a row's name, bar and count share the same top.
constexpr int kZeileRot = 150;
constexpr int kZeileSchwarz = 180;
constexpr int kZeileBlau = 210;
constexpr int kNameLinks = 20;
constexpr int kNameBreite = 115;
// The bars end at 140 + 221 = 361, so the counts begin 4 px to their right.
constexpr int kWertLinks = 365;
constexpr int kWertBreite = 30;
constexpr int kKugelnMin = 1;
constexpr int kKugelnMax = 50;
// The captions "10" of the count labels and the initial values in UrneDlgU have to agree with this
// start position.
constexpr int kKugelnStart = 10;

// Runs before the OnChange handlers are connected, so setting the position here updates neither
// caption nor choice.
void BalkenEinrichten(ui::ScrollBar& s) {
    s.SetRange(kKugelnMin, kKugelnMax);
    s.SetPosition(kKugelnStart);
    s.SetSmallChange(1);
    s.SetLargeChange(10);
}

void Fett(ui::Label& l) { l.SetFont(GlobalU::SystemSchrift, 8, true, ui::clBlack); }

} // namespace

// Bars and labels are children of the dialog, not of GrpKugeln, so moving that box means moving
// them too. The four pictures share one place, which is why BildWahl has to hide three of them.
TfrmUrneDlg::TfrmUrneDlg()
    : TStartwerteDlg(RahmenU::TFenster::Z1Urne),
      GrpZiehungen(
          *this, 10, 16, 181, 85, QStringLiteral(" Anzahl der Ziehungen "),
          {QStringLiteral("1 Ziehung"), QStringLiteral("2 Ziehungen"), QStringLiteral("3 Ziehungen")}),
      GrpFarben(*this, 240, 16, 161, 85, QStringLiteral(" Anzahl der Farben "),
                {QStringLiteral("2 Farben"), QStringLiteral("3 Farben")}),
      GrpZuruecklegen(*this, 420, 168, 121, 73, QStringLiteral("Zurücklegen"),
                      {QStringLiteral("mit"), QStringLiteral("ohne")}),
      GrpKugeln(*this, 10, 120, 391, 121, QStringLiteral("Anzahl der Kugeln")),
      LblR(*this, kNameLinks, kZeileRot, kNameBreite, kBalkenHoehe, QStringLiteral("Rot [1 - 50]")),
      LblS(*this, kNameLinks, kZeileSchwarz, kNameBreite, kBalkenHoehe, QStringLiteral("Schwarz [1 - 50]")),
      LblB(*this, kNameLinks, kZeileBlau, kNameBreite, kBalkenHoehe, QStringLiteral("Blau [1 - 50]")),
      LblRAnz(*this, kWertLinks, kZeileRot, kWertBreite, kBalkenHoehe, QStringLiteral("10")),
      LblSAnz(*this, kWertLinks, kZeileSchwarz, kWertBreite, kBalkenHoehe, QStringLiteral("10")),
      LblBAnz(*this, kWertLinks, kZeileBlau, kWertBreite, kBalkenHoehe, QStringLiteral("10")),
      ScrRot(*this, kBalkenLinks, kZeileRot, kBalkenBreite, kBalkenHoehe),
      ScrSchwarz(*this, kBalkenLinks, kZeileSchwarz, kBalkenBreite, kBalkenHoehe),
      ScrBlau(*this, kBalkenLinks, kZeileBlau, kBalkenBreite, kBalkenHoehe), K1(*this, 420, 22, 120, 120),
      K2(*this, 420, 22, 120, 120), K3(*this, 420, 22, 120, 120), K4(*this, 420, 22, 120, 120) {
    for (ui::Label* l : {&LblR, &LblS, &LblB, &LblRAnz, &LblSAnz, &LblBAnz}) Fett(*l);
    for (ui::Label* l : {&LblRAnz, &LblSAnz, &LblBAnz}) l->SetAlignment(ui::Align::Right);
    GrpKugeln.SetFont(GlobalU::SystemSchrift, 8, true, ui::clBlack);
    for (ui::ScrollBar* s : {&ScrRot, &ScrSchwarz, &ScrBlau}) BalkenEinrichten(*s);
    ScrRot.SetName(QStringLiteral("Rot"));
    ScrSchwarz.SetName(QStringLiteral("Schwarz"));
    ScrBlau.SetName(QStringLiteral("Blau"));

    K1.LoadSvg(QStringLiteral(":/art/urne1.svg"));
    K2.LoadSvg(QStringLiteral(":/art/urne2.svg"));
    K3.LoadSvg(QStringLiteral(":/art/urne3.svg"));
    K4.LoadSvg(QStringLiteral(":/art/urne4.svg"));
    K1.SetName(QStringLiteral("Urne, eine Ziehung"));
    K2.SetName(QStringLiteral("Urne, zwei Ziehungen"));
    K3.SetName(QStringLiteral("Urne mit drei Farben, drei Ziehungen"));
    K4.SetName(QStringLiteral("Urne mit zwei Farben, drei Ziehungen"));

    GrpZiehungen.OnClick = [this] { GrpZiehungenClick(); };
    GrpFarben.OnClick = [this] { GrpFarbenClick(); };
    GrpZuruecklegen.OnClick = [this] { GrpZuruecklegenClick(); };
    ScrRot.OnChange = [this] { ScrRotChange(); };
    ScrSchwarz.OnChange = [this] { ScrSchwarzChange(); };
    ScrBlau.OnChange = [this] { ScrBlauChange(); };

    GrpZiehungen.SetItemIndex(0);
    GrpFarben.SetItemIndex(0);
    GrpZuruecklegen.SetItemIndex(0);
    // Called directly, so the picture fits the choice whether or not setting an index raises a
    // click.
    BildWahl();
}

// The number of colours matters just for three draws, K3 for three colours and K4 for two; K1 and
// K2 serve both.
void TfrmUrneDlg::BildWahl() {
    using namespace UrneDlgU;
    ui::Image* sichtbar = &K1;
    if (AnzahlZiehungen == 2)
        sichtbar = &K2;
    else if (AnzahlZiehungen == 3)
        sichtbar = AnzahlFarben == 3 ? &K3 : &K4;
    for (ui::Image* k : {&K1, &K2, &K3, &K4}) k->SetVisible(k == sichtbar);
}

void TfrmUrneDlg::GrpZiehungenClick() {
    UrneDlgU::AnzahlZiehungen = GrpZiehungen.ItemIndex() + 1;
    BildWahl();
}

// Hides the controls for blue but keeps their value, so returning to three colours brings back the
// earlier count.
void TfrmUrneDlg::GrpFarbenClick() {
    UrneDlgU::AnzahlFarben = GrpFarben.ItemIndex() == 1 ? 3 : 2;
    const bool blau = UrneDlgU::AnzahlFarben == 3;
    LblB.SetVisible(blau);
    ScrBlau.SetVisible(blau);
    LblBAnz.SetVisible(blau);
    BildWahl();
}

void TfrmUrneDlg::GrpZuruecklegenClick() { UrneDlgU::MitZuruecklegen = GrpZuruecklegen.ItemIndex() == 0; }

void TfrmUrneDlg::ScrRotChange() {
    LblRAnz.SetCaption(QString::number(ScrRot.Position()));
    UrneDlgU::AnzahlRot = ScrRot.Position();
}

void TfrmUrneDlg::ScrSchwarzChange() {
    LblSAnz.SetCaption(QString::number(ScrSchwarz.Position()));
    UrneDlgU::AnzahlSchwarz = ScrSchwarz.Position();
}

void TfrmUrneDlg::ScrBlauChange() {
    LblBAnz.SetCaption(QString::number(ScrBlau.Position()));
    UrneDlgU::AnzahlBlau = ScrBlau.Position();
}

// Copies the bar positions after the base class has run, so the choices match the bars even if no
// bar is moved.
void TfrmUrneDlg::FormActivate() {
    TStartwerteDlg::FormActivate();
    UrneDlgU::AnzahlRot = ScrRot.Position();
    UrneDlgU::AnzahlSchwarz = ScrSchwarz.Position();
    UrneDlgU::AnzahlBlau = ScrBlau.Position();
}

// The base class checks first and may refuse by leaving mrNone; the urn's own check then withdraws
// an accepted result in the same way.
void TfrmUrneDlg::btnOkClick() {
    TStartwerteDlg::btnOkClick();
    // A rejected count keeps the dialog open already.
    if (ModalResult() == ui::mrNone) return;
    using namespace UrneDlgU;
    const QString fehler =
        ZiehungFehler(AnzahlRot, AnzahlSchwarz, AnzahlBlau, AnzahlFarben, AnzahlZiehungen, MitZuruecklegen);
    if (fehler.isEmpty()) return;
    ui::ShowError(fehler);
    SetModalResult(ui::mrNone);
    // More balls are the likelier remedy; the bar for red is the first of them.
    ScrRot.SetFocus();
}

} // namespace Zinkel1
