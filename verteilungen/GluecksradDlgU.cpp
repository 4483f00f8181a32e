/*
 * Lets the user set the hit sector's angle and the spins per trial, with a preview wheel that
 * follows the scroll bar. Activation loads the shared values of the namespace into the controls,
 * and the change handlers write each new setting straight back. The angle handler then derives the
 * probabilities and captions and redraws the preview. Changes of angle or spins end in the rule
 * check, which offers the normal curve or withdraws it together with its stored choice.
 */
#include "verteilungen/GluecksradDlgU.h"

#include <algorithm>
#include <cmath>

#include "common/GlobalU.h"
#include "common/Zahlen.h"
#include "platform/accessibility/Accessible.h"
#include "platform/system/Application.h"

namespace Zinkel2 {

namespace GluecksradDlgU {

namespace {

// The rays of the pies reach beyond the rim, so that the platform finds their direction exactly.
constexpr int kStrahl = kRadius + 80;
constexpr int kNabe = 4;
constexpr int kSchwanz = 20;
constexpr int kZeigerbreite = 4;

// A point at this angle and distance from the centre: mathematical orientation (up is 90°).
QPoint Mathematisch(int x, int y, long double grad, int laenge) {
    // Screen y grows downwards, so the sine is subtracted: 90° with length 140 gives (x, y − 140),
    // straight above the centre.
    return QPoint(x + Zahlen::Rnd(laenge * std::cos(Zahlen::Bogenmass(grad))),
                  y - Zahlen::Rnd(laenge * std::sin(Zahlen::Bogenmass(grad))));
}

// The same in screen orientation (clockwise from the right), as the pointer is drawn.
QPoint Bildschirm(int x, int y, long double grad, int laenge) {
    // Here the sine is added, so 90° points straight down and growing angles turn clockwise.
    return QPoint(x + Zahlen::Rnd(laenge * std::cos(Zahlen::Bogenmass(grad))),
                  y + Zahlen::Rnd(laenge * std::sin(Zahlen::Bogenmass(grad))));
}

void Linie(ui::Surface& s, QPoint a, QPoint b) {
    s.MoveTo(a.x(), a.y());
    s.LineTo(b.x(), b.y());
}

} // namespace

// Both sides are integers, so the limit is exact: 180° with 10 spins compares 1800 > 1800 and
// fails, 11 spins give 1980 and pass. At 20 spins the smaller sector needs at least 91°.
bool RegelErfuellt(int winkelA, int drehungen) {
    // n·min(p, 1 − p) > 5 with p = A/360, multiplied out by 360.
    return drehungen * std::min(winkelA, 360 - winkelA) > 5 * 360;
}

// The two pies use the same two rays in swapped order, so together they fill the disc. At 90° the
// border ray points left, and the hit sector is the upper left quarter. The angle must stay within
// 1 to 359, since at 0 or 360 both rays would coincide.
void RadZeichnen(ui::Surface& s, int x, int y, int r, int winkelA) {
    const QPoint oben = Mathematisch(x, y, 90, kStrahl);
    const QPoint grenze = Mathematisch(x, y, winkelA + 90.0L, kStrahl);
    s.SetPenColor(ui::clBlack);
    s.SetPenStyle(ui::PenStyle::Solid);
    s.SetPenWidth(1);
    s.SetBrushColor(Sektorfarbe1);
    s.Pie(x - r, y - r, x + r, y + r, oben.x(), oben.y(), grenze.x(), grenze.y());
    s.SetBrushColor(Sektorfarbe2);
    s.Pie(x - r, y - r, x + r, y + r, grenze.x(), grenze.y(), oben.x(), oben.y());
}

// Has to follow RadZeichnen, whose filled pies would cover the pointer. With radius 60 the tip
// lies 50 pixels from the centre, and the two strokes of the head run back to 40 pixels at 5° to
// either side.
void ZeigerZeichnen(ui::Surface& s, int x, int y, int r, int winkel) {
    const QPoint mitte(x, y);
    const QPoint spitze = Bildschirm(x, y, winkel, r - 10);
    s.SetPenColor(ui::clBlack);
    s.SetPenStyle(ui::PenStyle::Solid);
    s.SetPenWidth(kZeigerbreite);
    s.SetBrushColor(ui::clBlack);
    s.Ellipse(x - kNabe, y - kNabe, x + kNabe, y + kNabe);
    Linie(s, mitte, Bildschirm(x, y, winkel + 180.0L, kSchwanz));
    Linie(s, mitte, spitze);
    Linie(s, spitze, Bildschirm(x, y, winkel - 5.0L, r - 20));
    Linie(s, spitze, Bildschirm(x, y, winkel + 5.0L, r - 20));
    s.SetPenWidth(1);
}

QString SektorText(int sektor, int winkel) {
    return QStringLiteral("Winkel für den Sektor ") + QString::number(sektor) + QStringLiteral(": ") +
           QString::number(winkel) + QStringLiteral(" Grad");
}

QString WktText(int winkelA) { return Zahlen::FloatToText(static_cast<long double>(winkelA) / 360, 3); }

} // namespace GluecksradDlgU

// ---------------------------------------------------------------------------------------------
// TfrmGluecksradDlg

namespace {

const QString kDialogschrift = GlobalU::SystemSchrift;

void Fett(ui::Control& c, ui::TColor farbe = ui::clBlack) { c.SetFont(kDialogschrift, 8, true, farbe); }

} // namespace

TfrmGluecksradDlg::TfrmGluecksradDlg()
    : TStartwerteDlg(RahmenU::TFenster::Z2Gluecksrad), PnlA(*this, 10, 10, 341, 21),
      ScrA(*this, 10, 50, 341, 21), PnlB(*this, 10, 90, 341, 21),
      GrpDrehung(*this, 10, 160, 341, 71, QStringLiteral(" Anzahl der Drehungen ")),
      ScrDrehung(GrpDrehung, 10, 30, 281, 21), LblDrehung(GrpDrehung, 305, 32, 26, 17, QStringLiteral("20")),
      lblUeberschr(*this, 370, 10, 141, 30, QStringLiteral("Wahrscheinlichkeit für einen Treffer")),
      PnlP(*this, 370, 50, 141, 21, QStringLiteral("0,5")), bevGrafik(*this, 370, 90, 140, 140, true),
      GrpVerteilung(*this, 370, 250, 141, 51, QStringLiteral(" Verteilung ")),
      ChkVerteilung(GrpVerteilung, 10, 20, 121, 21, QStringLiteral("ein/aus")),
      GrpTxt(*this, 370, 240, 141, 61, QStringLiteral(" Keine Verteilung ")),
      LbLTxt(GrpTxt, 2, 14, 137, 45, QStringLiteral("n·p bzw. n·( 1 - p ) ist nicht größer als 5")) {
    using namespace GluecksradDlgU;
    PnlA.SetCaption(QStringLiteral("Winkel für den Sektor 1"));
    PnlB.SetCaption(QStringLiteral("Winkel für den Sektor 2"));
    // No label says what the panels show: a screen reader hears their own words as their names.
    ui::SetValueName(PnlA, QStringLiteral("Winkel für den Sektor 1"));
    ui::SetValueName(PnlB, QStringLiteral("Winkel für den Sektor 2"));
    for (ui::Control* c : {static_cast<ui::Control*>(&PnlA), static_cast<ui::Control*>(&PnlB),
                           static_cast<ui::Control*>(&PnlP), static_cast<ui::Control*>(&LblDrehung),
                           static_cast<ui::Control*>(&lblUeberschr), static_cast<ui::Control*>(&GrpDrehung),
                           static_cast<ui::Control*>(&GrpVerteilung), static_cast<ui::Control*>(&GrpTxt)})
        Fett(*c);
    lblUeberschr.SetAlignment(ui::Align::Center);
    lblUeberschr.SetWordWrap(true);
    ChkVerteilung.SetFont(GlobalU::Schriftart, 9, true, ui::clBlack);
    LbLTxt.SetFont(GlobalU::Schriftart, 9, true, ui::clMaroon);
    LbLTxt.SetAlignment(ui::Align::Center);
    LbLTxt.SetLayout(ui::VAlign::Center);
    LbLTxt.SetWordWrap(true);
    GrpTxt.Hide();

    // Neither sector can shrink to nothing: at 359 one degree is left for the other.
    ScrA.SetRange(1, 359);
    ScrA.SetSmallChange(1);
    ScrA.SetLargeChange(10);
    ScrA.SetPosition(1);
    ScrA.SetName(QStringLiteral("Winkel für den Sektor 1"));
    ScrDrehung.SetRange(1, kDrehungenMax);
    ScrDrehung.SetSmallChange(1);
    ScrDrehung.SetLargeChange(5);
    ScrDrehung.SetPosition(kDrehungenMax);
    ScrDrehung.SetName(QStringLiteral("Anzahl der Drehungen"));

    // The handlers are attached last, so the positions set above cannot overwrite the shared start
    // values with 1 and 20.
    ScrA.OnChange = [this] { ScrAChange(); };
    ScrDrehung.OnChange = [this] { ScrDrehungChange(); };
    ChkVerteilung.OnClick = [this] { ChkVerteilungClick(); };
}

// Derives all else from WinkelA, which the caller must have set. For 90 it gives WinkelB 270,
// WktTreffer 0.25, WktNiete 0.75 and WktKleiner 0.25.
void TfrmGluecksradDlg::WinkelAnzeigen() {
    using namespace GluecksradDlgU;
    WinkelB = 360 - WinkelA;
    WktTreffer = static_cast<float>(static_cast<long double>(WinkelA) / 360);
    WktNiete = static_cast<float>(static_cast<long double>(WinkelB) / 360);
    WktKleiner = std::min(WktTreffer, WktNiete);
    PnlA.SetCaption(SektorText(1, WinkelA));
    PnlB.SetCaption(SektorText(2, WinkelB));
    PnlP.SetCaption(WktText(WinkelA));
}

void TfrmGluecksradDlg::FormPaint() {
    using namespace GluecksradDlgU;
    RadZeichnen(Canvas(), kRadX, kRadY, kRadius, WinkelA);
    ZeigerZeichnen(Canvas(), kRadX, kRadY, kRadius, Zeigerwinkel);
}

void TfrmGluecksradDlg::FormActivate() {
    using namespace GluecksradDlgU;
    TStartwerteDlg::FormActivate();
    Sektorfarbe1 = GlobalU::RGBFarbe(255, 0, 102);
    Sektorfarbe2 = GlobalU::RGBFarbe(102, 153, 51);
    PnlA.SetFontColor(Sektorfarbe1);
    PnlB.SetFontColor(Sektorfarbe2);
    Zeigerwinkel = ui::Application::Random(360);
    LbLTxt.SetFontSize(Zahlen::Rnd(864.0L / 96));
    ScrA.SetPosition(WinkelA);
    WinkelAnzeigen();
    // RegelPruefen reads the scroll bar and not Drehungen, so the position must be set before it
    // is called.
    ScrDrehung.SetPosition(Drehungen);
    LblDrehung.SetCaption(QString::number(Drehungen));
    ChkVerteilung.SetChecked(VerteilungZeigen);
    FocusAfterActivation(*EdtAnzahl);
    RegelPruefen();
    // The first paint of the dialog: wheel and pointer.
    Repaint();
}

// Draws straight on the canvas: the new pies cover the whole disc and with it the old pointer,
// which stays inside the radius.
void TfrmGluecksradDlg::ScrAChange() {
    using namespace GluecksradDlgU;
    WinkelA = ScrA.Position();
    WinkelAnzeigen();
    RadZeichnen(Canvas(), kRadX, kRadY, kRadius, WinkelA);
    ZeigerZeichnen(Canvas(), kRadX, kRadY, kRadius, Zeigerwinkel);
    // Drawn outside a paint, so brought to the screen now.
    ui::Application::Flush();
    RegelPruefen();
}

void TfrmGluecksradDlg::ScrDrehungChange() {
    using namespace GluecksradDlgU;
    // The range ends at kDrehungenMax, 20, so the value fits the byte.
    Drehungen = static_cast<std::uint8_t>(ScrDrehung.Position());
    LblDrehung.SetCaption(QString::number(Drehungen));
    RegelPruefen();
}

void TfrmGluecksradDlg::ChkVerteilungClick() { GluecksradDlgU::VerteilungZeigen = ChkVerteilung.Checked(); }

// Shows one of the two overlapping boxes and hides the other. When the rule fails, tick and stored
// flag are both cleared, so no curve is drawn for a choice the user can no longer see; the choice
// does not come back by itself once the rule holds again.
void TfrmGluecksradDlg::RegelPruefen() {
    using namespace GluecksradDlgU;
    if (RegelErfuellt(WinkelA, ScrDrehung.Position())) {
        GrpVerteilung.Show();
        GrpTxt.Hide();
    } else {
        GrpVerteilung.Hide();
        ChkVerteilung.SetChecked(false);
        VerteilungZeigen = false;
        GrpTxt.Show();
    }
}

} // namespace Zinkel2
