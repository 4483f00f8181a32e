/*
 * Lets the user set up a wheel of fortune with two to four sectors and previews it. The angles
 * WinkelA to WinkelD are shared state: the visible bars set the first ones, and WinkelD is what
 * they leave of 360, shown in PnlD as the last sector. Choosing a sector count loads default
 * angles, moves them into the bars and repaints; moving a bar goes through WinkelGeaendert, which
 * accepts or takes back the new angle. Angles without a visible bar must be 0, or the remainder
 * comes out too small.
 */
#include "gluecksspiele/GluecksradDlgU.h"

#include <cmath>

#include "common/GlobalU.h"
#include "common/Zahlen.h"
#include "platform/accessibility/Accessible.h"
#include "platform/forms/Dialogs.h"
#include "platform/system/Application.h"

namespace Zinkel1 {

namespace GluecksradDlgU {

namespace {

const QString kWinkelsumme = QStringLiteral("Die Winkelsumme ist größer als 360 Grad.");
// Row tops for sectors 1 to 4; the first three repeat the tops the constructor gives PnlA, PnlB
// and PnlC, so change both together.
constexpr int kPanelOben[4] = {10, 90, 170, 250};
constexpr int kBalkenOben[3] = {40, 120, 200};
constexpr int kPanelLinks = 10, kPanelBreite = 301, kPanelHoehe = 21;

} // namespace

// The last sector is tested first because its angle is the remainder, whatever its number: with n
// = 2, sector 2 gives WinkelD, not WinkelB. Its colour still goes by number, so Sektorfarbe(2) is
// Sektorfarbe2.
int Sektorwinkel(int i, int n) {
    if (i == n) return WinkelD;
    switch (i) {
    case 1:
        return WinkelA;
    case 2:
        return WinkelB;
    case 3:
        return WinkelC;
    }
    return 0;
}

ui::TColor Sektorfarbe(int i) {
    switch (i) {
    case 1:
        return Sektorfarbe1;
    case 2:
        return Sektorfarbe2;
    case 3:
        return Sektorfarbe3;
    }
    return Sektorfarbe4;
}

// Gives 120 and 240 for two sectors, 120, 100 and 140 for three, 120, 100, 80 and 60 for four.
// Unused angles become 0 so that they take nothing from the remainder.
void Grundwinkel(int n) {
    WinkelA = 120;
    WinkelB = n >= 3 ? 100 : 0;
    WinkelC = n >= 4 ? 80 : 0;
    WinkelD = 360 - WinkelA - WinkelB - WinkelC;
}

// Angles are in degrees, counterclockwise from the right, since the sine is subtracted from a y
// that grows downwards. r sizes the circle; strahl sets how far out the two points lie that fix
// the directions of the edges.
void SektorZeichnen(ui::Surface& s, int x, int y, int r, int strahl, int a1, int a2, ui::TColor farbe) {
    const long double b1 = Zahlen::Bogenmass(a1);
    const long double b2 = Zahlen::Bogenmass(a2);
    s.SetBrushColor(farbe);
    s.Pie(x - r, y - r, x + r, y + r, x + Zahlen::Rnd(strahl * std::cos(b1)),
          y - Zahlen::Rnd(strahl * std::sin(b1)), x + Zahlen::Rnd(strahl * std::cos(b2)),
          y - Zahlen::Rnd(strahl * std::sin(b2)));
}

void RadZeichnen(ui::Surface& s, int x, int y, int r, int strahl, int n) {
    int anfang = 0;
    for (int i = 1; i <= n; ++i) {
        const int winkel = Sektorwinkel(i, n);
        // The last sector closes on the ray at 0° where the first began, the same direction as
        // 360°.
        const int ende = i == n ? 0 : anfang + winkel;
        // A sector of 0° would come out as a whole circle over its neighbours; it has no area to show.
        if (winkel > 0) SektorZeichnen(s, x, y, r, strahl, anfang, ende, Sektorfarbe(i));
        anfang += winkel;
    }
}

// Here the sine is added, so phi turns clockwise on the screen, opposite to the sector angles: phi
// = 90 points down, while a sector edge at 90 points up.
void ZeigerZeichnen(ui::Surface& s, int x, int y, int r, int phi) {
    auto punkt = [&](int laenge, long double grad) {
        const long double b = Zahlen::Bogenmass(grad);
        return QPoint(x + Zahlen::Rnd(laenge * std::cos(b)), y + Zahlen::Rnd(laenge * std::sin(b)));
    };
    s.SetPenColor(ui::clBlack);
    s.SetPenWidth(4);
    s.Ellipse(x - 4, y - 4, x + 4, y + 4);
    const QPoint schwanz = punkt(20, phi + 180);
    s.MoveTo(x, y);
    s.LineTo(schwanz.x(), schwanz.y());
    const QPoint spitze = punkt(r - 10, phi);
    s.MoveTo(x, y);
    s.LineTo(spitze.x(), spitze.y());
    for (int seite : {-5, 5}) {
        const QPoint haken = punkt(r - 20, phi + seite);
        s.MoveTo(spitze.x(), spitze.y());
        s.LineTo(haken.x(), haken.y());
    }
    s.SetPenWidth(1);
}

QString PanelText(int sektor, int winkel) {
    return QStringLiteral("Winkel für den Sektor %1: %2 Grad").arg(sektor).arg(winkel);
}

} // namespace GluecksradDlgU

using namespace GluecksradDlgU;

TfrmGluecksradDlg::TfrmGluecksradDlg()
    : TStartwerteDlg(RahmenU::TFenster::Z1Gluecksrad),
      PnlA(*this, 10, 10, 301, 21, QStringLiteral("Winkel für den Sektor 1")),
      PnlB(*this, 10, 90, 301, 21, QStringLiteral("Winkel für den Sektor 2")),
      PnlC(*this, 10, 170, 301, 21, QStringLiteral("Winkel für den Sektor 3")), ScrA(*this, 10, 40, 301, 21),
      ScrB(*this, 10, 120, 301, 21), ScrC(*this, 10, 200, 301, 21), PnlD(*this, 10, 250, 301, 21),
      bevGrafik(*this, 340, 16, 140, 140, true),
      PntVorschau(*this, kVorschauLinks, kVorschauOben, kVorschauBreite, kVorschauHoehe),
      GrpSektoren(
          *this, 340, 170, 140, 101, QStringLiteral(" Sektoren "),
          {QStringLiteral("2 Sektoren"), QStringLiteral("3 Sektoren"), QStringLiteral("4 Sektoren")}) {
    for (ui::Panel* p : {&PnlA, &PnlB, &PnlC}) p->SetFont(GlobalU::SystemSchrift, 8, true, ui::clBlack);
    PnlD.SetFont(GlobalU::SystemSchrift, 9, true, ui::clBlack);
    GrpSektoren.SetFont(GlobalU::SystemSchrift, 8, true, ui::clBlack);
    GrpSektoren.SetItemIndex(0);
    PntVorschau.SetName(QStringLiteral("Vorschau des Glücksrades"));
    // Each panel shows its own sector's angle: named by it, not by the panel above.
    ui::SetValueName(PnlA, QStringLiteral("Winkel für den Sektor 1"));
    ui::SetValueName(PnlB, QStringLiteral("Winkel für den Sektor 2"));
    ui::SetValueName(PnlC, QStringLiteral("Winkel für den Sektor 3"));
    ui::SetValueName(PnlD, QStringLiteral("Winkel für den letzten Sektor"));

    const int start[3] = {120, 100, 80};
    ui::ScrollBar* balken[3] = {&ScrA, &ScrB, &ScrC};
    // Taken from the captions now, because SektorenZeigen later puts the angle into them; the
    // names of the bars stay without it.
    const QString namen[3] = {PnlA.Caption(), PnlB.Caption(), PnlC.Caption()};
    for (int i = 0; i < 3; ++i) {
        balken[i]->SetRange(0, 360);
        balken[i]->SetSmallChange(1);
        balken[i]->SetLargeChange(10);
        balken[i]->SetPosition(start[i]);
        balken[i]->SetName(namen[i]);
    }
    // Attached only after the positions are set, so that the start values above do not run through
    // WinkelGeaendert.
    ScrA.OnChange = [this] { ScrAChange(); };
    ScrB.OnChange = [this] { ScrBChange(); };
    ScrC.OnChange = [this] { ScrCChange(); };
    GrpSektoren.OnClick = [this] { GrpSektorenClick(); };
    PntVorschau.OnPaint = [this] {
        ui::Surface& s = PntVorschau.Canvas();
        const int x = kVorschauX - kVorschauLinks;
        const int y = kVorschauY - kVorschauOben;
        s.SetPenColor(ui::clBlack);
        s.SetPenWidth(1);
        s.SetPenStyle(ui::PenStyle::Solid);
        RadZeichnen(s, x, y, kVorschauRadius, kVorschauStrahl, Sektoren());
        ZeigerZeichnen(s, x, y, kVorschauRadius, Zeigerwinkel);
    };
}

void TfrmGluecksradDlg::FormActivate() {
    TStartwerteDlg::FormActivate();
    Sektorfarbe1 = GlobalU::RGBFarbe(255, 0, 102);
    Sektorfarbe2 = GlobalU::RGBFarbe(102, 153, 51);
    Sektorfarbe3 = GlobalU::RGBFarbe(102, 51, 255);
    Sektorfarbe4 = GlobalU::RGBFarbe(153, 102, 153);
    PnlA.SetFontColor(Sektorfarbe1);
    PnlB.SetFontColor(Sektorfarbe2);
    PnlC.SetFontColor(Sektorfarbe3);
    Zeigerwinkel = ui::Application::Random(360);
    SektorWahl = GrpSektoren.ItemIndex() + 1;
    SektorenZeigen();
    VorschauZeichnen();
    ScrFaktor.SetPosition(GlobalU::Geschwindigkeit);
    lblWert.SetCaption(QString::number(GlobalU::Geschwindigkeit));
    if (EdtAnzahl) EdtAnzahl->SetFocus();
}

void TfrmGluecksradDlg::FormPaint() { VorschauZeichnen(); }

void TfrmGluecksradDlg::VorschauZeichnen() { PntVorschau.Repaint(); }

void TfrmGluecksradDlg::PnlDSetzen() {
    const int n = Sektoren();
    // PnlD moves to the row of the last sector: top 90 with two sectors, where the hidden PnlB
    // sits, 250 with four.
    PnlD.SetBounds(kPanelLinks, kPanelOben[n - 1], kPanelBreite, kPanelHoehe);
    PnlD.SetFontColor(Sektorfarbe(n));
    PnlD.SetCaption(PanelText(n, WinkelD));
}

void TfrmGluecksradDlg::SektorenZeigen() {
    const int n = Sektoren();
    ui::ScrollBar* balken[3] = {&ScrA, &ScrB, &ScrC};
    ui::Panel* panels[3] = {&PnlA, &PnlB, &PnlC};
    int* winkel[3] = {&WinkelA, &WinkelB, &WinkelC};
    for (int i = 0; i < 3; ++i) {
        const bool sichtbar = i < n - 1;
        balken[i]->SetVisible(sichtbar);
        panels[i]->SetVisible(sichtbar);
        if (!sichtbar) continue;
        // Moving a bar runs its change handler, which may keep it where it was (an angle of 0).
        balken[i]->SetPosition(*winkel[i]);
        panels[i]->SetCaption(PanelText(i + 1, *winkel[i]));
    }
    WinkelD = 360 - WinkelA - WinkelB - WinkelC;
    PnlDSetzen();
}

void TfrmGluecksradDlg::GrpSektorenClick() {
    SektorWahl = GrpSektoren.ItemIndex() + 1;
    // The angles are set before the bars move: a bar's handler then finds its angle already equal
    // to the new position and the sum below 360.
    Grundwinkel(Sektoren());
    SektorenZeigen();
    VorschauZeichnen();
}

// Takes over a bar's new position or puts the bar back. With WinkelA = 120 and WinkelC = 0, sector
// 2 may go up to 239, leaving 1 degree for the last sector; 240 leaves none and is refused.
void TfrmGluecksradDlg::WinkelGeaendert(ui::ScrollBar& scr, int& winkel, ui::Panel& pnl, int sektor) {
    const int vorher = winkel;
    const int p = scr.Position();
    if (p >= 1 && p <= 359) {
        winkel = p;
        if (360 - WinkelA - WinkelB - WinkelC <= 0) {
            ui::ShowError(kWinkelsumme);
            // Restored before the bar moves back, because that move can run this handler again,
            // which must then find a valid sum.
            winkel = vorher;
            scr.SetPosition(vorher);
        }
    } else {
        ui::Application::Beep();
        scr.SetPosition(vorher);
    }
    // Read back from the bar so that angle, caption and bar agree whichever way the change went.
    winkel = scr.Position();
    pnl.SetCaption(PanelText(sektor, winkel));
    WinkelD = 360 - WinkelA - WinkelB - WinkelC;
    PnlD.SetCaption(PanelText(Sektoren(), WinkelD));
    VorschauZeichnen();
}

void TfrmGluecksradDlg::ScrAChange() { WinkelGeaendert(ScrA, WinkelA, PnlA, 1); }
void TfrmGluecksradDlg::ScrBChange() { WinkelGeaendert(ScrB, WinkelB, PnlB, 2); }
void TfrmGluecksradDlg::ScrCChange() { WinkelGeaendert(ScrC, WinkelC, PnlC, 3); }

void TfrmGluecksradDlg::btnAbbruchClick() {
    TStartwerteDlg::btnAbbruchClick();
    // Back to two sectors with their default angles (the radio group's click does that).
    GrpSektoren.SetItemIndex(0);
}

void TfrmGluecksradDlg::FormClick() { btnOkClick(); }

} // namespace Zinkel1
