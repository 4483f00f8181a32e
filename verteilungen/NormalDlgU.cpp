/*
 * Lets the user pick an event for the normal window and leaves it, with its z-values and text, in
 * the variables of namespace NormalDlgU. AnzahlN, My and Sigma must be set before the dialog
 * opens, since the labels, the z-values and the range check rest on them. Events with typed bounds
 * get a live z-value through ZAktualisieren, and OK then reads and checks the fields again. Events
 * around μ get theirs from SigmaEreignis as soon as the radio button is clicked, so OK takes over
 * only their text. Markierung carries the outcome: OK sets it, Cancel clears it, and TfrmNormal
 * shades the event only while it is set.
 */
#include "verteilungen/NormalDlgU.h"

#include "common/GlobalU.h"
#include "common/Zahlen.h"
#include "platform/accessibility/Accessible.h"
#include "platform/forms/Controls.h"

namespace Zinkel2 {

namespace NormalDlgU {

namespace {

// In this font the letters m and s appear as μ and σ, which is why the captions are written "m = "
// and "s =".
const QString kSymbol = QStringLiteral("Symbol");

constexpr ui::TColor kZFarbe = ui::clMaroon;

// Texts of the σ-bounds and of μ in the display panel.
QString Zwei(long double x) { return Zahlen::FloatToText(x, 2); }

} // namespace

// The cast makes the whole calculation run in long double, and only the result is rounded to
// float. With μ = 250 and σ = 11.18, the bound 260 gives z of about 0.89. sigma must not be 0.
float ZWert(std::int32_t grenze, float my, float sigma) {
    return static_cast<float>((static_cast<long double>(grenze) - my) / sigma);
}

QString ZText(float z) { return Zahlen::FloatToText(z, 2, 5); }

// The z-values are set directly as −c and c, as follows from z = (x − μ)/σ, so they carry no
// rounding error. For EinSigma with μ = 250 and σ = 11.18 the text names 238,82 and 261,18, and Z1
// and Z2 are −1 and 1. For one boundary Z2 stays 0 and ZweiGrenzen false; a kind outside this
// group returns an empty text and zeros.
TSigmaEreignis SigmaEreignis(WahrscheinlichkeitDlgU::TEreignisart art, float my, float sigma) {
    using enum WahrscheinlichkeitDlgU::TEreignisart;
    const long double m = my;
    const long double s = sigma;
    TSigmaEreignis e;
    switch (art) {
    case BisMyMinusSigma:
        e.Text = QStringLiteral("P( H <= ") + Zwei(m - s) + QStringLiteral(" )");
        e.Z1 = -1;
        break;
    case BisMyPlusSigma:
        e.Text = QStringLiteral("P( H <= ") + Zwei(m + s) + QStringLiteral(" )");
        e.Z1 = 1;
        break;
    case EinSigma:
    case ZweiSigma:
    case DreiSigma: {
        const int c = WahrscheinlichkeitDlgU::Sigmas(art);
        e.Text = QStringLiteral("P( ") + Zwei(m - c * s) + QStringLiteral(" <= H <= ") + Zwei(m + c * s) +
                 QStringLiteral(" )");
        e.Z1 = static_cast<float>(-c);
        e.Z2 = static_cast<float>(c);
        e.ZweiGrenzen = true;
        break;
    }
    default:
        break;
    }
    return e;
}

} // namespace NormalDlgU

using namespace NormalDlgU;

TfrmNormalDlg::TfrmNormalDlg()
    : TWahrscheinlichkeitDlg(522, 105, Markierung, Ereignisart), PnlAnzeige(*this, 250, 25, 265, 31),
      LblNTxt(PnlAnzeige, 10, 6, 23, 17, QStringLiteral("n = ")), LblN(PnlAnzeige, 33, 7, 55, 16),
      LblMTxt(PnlAnzeige, 90, 6, 23, 17, QStringLiteral("m = ")), LblM(PnlAnzeige, 113, 7, 55, 16),
      LblSTxt(PnlAnzeige, 170, 6, 25, 17, QStringLiteral("s =")), LblS(PnlAnzeige, 195, 7, 66, 16),
      grpGrenzen(*this, 250, 64, 265, 89, QStringLiteral(" Grenzen für n ")),
      PnlGrenzen(grpGrenzen, 12, 20, 245, 61), LblU(PnlGrenzen, 8, 8, 105, 13, QStringLiteral("Links")),
      EdtU(PnlGrenzen, 8, 30, 105, 21), LblO(PnlGrenzen, 132, 8, 105, 13, QStringLiteral("Rechts")),
      EdtO(PnlGrenzen, 132, 30, 105, 21), PnlZ(*this, 250, 164, 265, 31),
      LblZ1Txt(PnlZ, 20, 7, 35, 16, QStringLiteral("z1 =")), LblZ1(PnlZ, 55, 7, 56, 14),
      LblZ2Txt(PnlZ, 150, 7, 35, 16, QStringLiteral("z2 =")), LblZ2(PnlZ, 185, 7, 56, 14),
      PnlP(*this, 250, 204, 265, 41, QStringLiteral("P(")),
      BitBtnOk(*this, 250, 250, 120, 31, QStringLiteral("OK"), ui::Button::Kind::OK),
      BitBtnAbbrechen(*this, 394, 250, 120, 31, QString(), ui::Button::Kind::Cancel) {
    const auto fett = [](ui::Control& c, ui::TColor farbe = ui::clBlack) {
        c.SetFontPixels(GlobalU::SystemSchrift, 11, true, farbe);
    };
    fett(grpGrenzen);
    fett(PnlP);
    fett(BitBtnOk);
    fett(BitBtnAbbrechen);
    fett(LblU);
    fett(LblO);
    fett(EdtU);
    fett(EdtO);
    LblU.SetAlignment(ui::Align::Center);
    LblO.SetAlignment(ui::Align::Center);
    // The second bound starts hidden; CheckTest shows it only while R3, the kind with two bounds,
    // is chosen.
    LblO.Hide();
    EdtO.Hide();

    LblNTxt.SetFontPixels(GlobalU::Schriftart, 13, true, ui::clBlack);
    LblN.SetFontPixels(GlobalU::Schriftart, 13, true, ui::clBlack);
    LblMTxt.SetFontPixels(kSymbol, 13, true, ui::clNavy);
    LblM.SetFontPixels(GlobalU::Schriftart, 13, true, ui::clNavy);
    LblSTxt.SetFontPixels(kSymbol, 13, true, ui::clGreen);
    LblS.SetFontPixels(GlobalU::Schriftart, 13, true, ui::clGreen);
    for (ui::Label* l : {&LblZ1Txt, &LblZ1, &LblZ2Txt, &LblZ2})
        l->SetFontPixels(GlobalU::Schriftart, 13, true, kZFarbe);
    // PnlP and PnlGrenzen take turns: CheckTest shows the event text for the σ-kinds and the input
    // fields for the others.
    PnlP.Hide();

    EdtU.OnKeyPress = [this](char16_t& key) { EdtUKeyPress(key); };
    EdtO.OnKeyPress = [this](char16_t& key) { EdtOKeyPress(key); };
    EdtU.OnChange = [this] { EdtUChange(); };
    EdtO.OnChange = [this] { EdtOChange(); };
    EdtU.SetName(QStringLiteral("Links"));
    EdtO.SetName(QStringLiteral("Rechts"));
    // The panels are read after what they show, their values with their symbols.
    ui::SetValueName(PnlAnzeige, QStringLiteral("Anzahl, Erwartungswert und Standardabweichung"));
    ui::SetValueName(LblN, QStringLiteral("Anzahl n"));
    ui::SetValueName(LblM, QStringLiteral("Erwartungswert \u03bc"));
    ui::SetValueName(LblS, QStringLiteral("Standardabweichung \u03c3"));
    ui::SetValueName(PnlGrenzen, QStringLiteral("Grenzen"));
    ui::SetValueName(PnlZ, QStringLiteral("z-Werte"));
    ui::SetValueName(LblZ1, QStringLiteral("z1"));
    ui::SetValueName(LblZ2, QStringLiteral("z2"));
    ui::SetValueName(PnlP, QStringLiteral("Ereignis"));
    BitBtnOk.OnClick = [this] { BitBtnOkClick(); };
    BitBtnAbbrechen.OnClick = [this] { BitBtnAbbrechenClick(); };
}

// Switches the four labels only; the panel PnlZ around them stays as it is.
void TfrmNormalDlg::ZLabels(bool sichtbar) {
    for (ui::Label* l : {&LblZ1Txt, &LblZ1, &LblZ2Txt, &LblZ2}) l->SetVisible(sichtbar);
}

void TfrmNormalDlg::FormActivate() {
    GlobalU::CapsLockAus();
    LblN.SetCaption(QString::number(AnzahlN));
    LblM.SetCaption(Zahlen::FloatToText(My, 0, 5));
    LblS.SetCaption(Zahlen::FloatToText(Sigma, 4));
    // The right bound survives from the last opening only if the kind with two bounds is still
    // chosen.
    if (!R3.Checked()) EdtO.SetText(QString());
    if (PnlGrenzen.Visible()) FocusAfterActivation(EdtU);
    ZLabels(false);
    // Must come before the RClick below, which fills Z1 and, for two boundaries, Z2 again for a
    // σ-event.
    Z1 = 0;
    Z2 = 0;
    // A σ-event kept from the last opening belongs to the μ and σ of then: take it anew, so that the
    // panel and the z-values fit the n and p the window has now.
    const int art = Gewaehlt();
    if (art >= 4) RClick(art);
}

// Brings the visible controls in line with the chosen radio button. For typed bounds the z labels
// stay hidden until EdtUKeyPress or EdtOKeyPress sees a digit, because an emptied field has no
// z-value. For σ-events all four labels appear, and RClick then hides the second pair if there is
// just one boundary.
void TfrmNormalDlg::CheckTest() {
    if (GrenzenGewaehlt()) {
        EdtU.SetText(QString());
        PnlGrenzen.Show();
        PnlP.Hide();
        ZLabels(false);
        const bool zwei = R3.Checked();
        LblO.SetVisible(zwei);
        EdtO.SetVisible(zwei);
    } else {
        ZLabels(true);
        PnlGrenzen.Hide();
        PnlP.Show();
    }
}

void TfrmNormalDlg::RClick(int i) {
    if (i == 3) EdtO.SetText(QString());
    Auswaehlen(i);
    if (i <= 3) {
        EdtU.SetFocus();
        if (i != 3) {
            LblZ2Txt.Hide();
            LblZ2.Hide();
        }
        return;
    }
    // The button number doubles as the enum value, so the order of TEreignisart and that of the
    // radio buttons must stay in step.
    const TSigmaEreignis e = SigmaEreignis(static_cast<WahrscheinlichkeitDlgU::TEreignisart>(i), My, Sigma);
    PnlP.SetCaption(e.Text);
    // Z1 is written to the shared variable at the click, not at OK; BitBtnOkClick relies on this
    // for σ-events and does not compute it again.
    Z1 = e.Z1;
    LblZ1.SetCaption(ZText(Z1));
    if (e.ZweiGrenzen) {
        Z2 = e.Z2;
        LblZ2.SetCaption(ZText(Z2));
        LblZ2Txt.Show();
        LblZ2.Show();
    } else {
        LblZ2Txt.Hide();
        LblZ2.Hide();
    }
}

// Shows the label pair for z1 when a digit is typed; the number itself comes from EdtUChange. Keys
// that Zifferntaste turns down leave the labels alone.
void TfrmNormalDlg::EdtUKeyPress(char16_t& key) {
    if (!Zifferntaste(key)) return;
    PnlZ.Show();
    LblZ1Txt.Show();
    LblZ1.Show();
    // While the right field is still empty there is no bound to compute z2 from, so its labels
    // stay hidden until EdtOKeyPress shows them.
    if (EdtO.Visible() && EdtO.Text().isEmpty()) {
        LblZ2Txt.Hide();
        LblZ2.Hide();
    }
}

void TfrmNormalDlg::EdtOKeyPress(char16_t& key) {
    if (!Zifferntaste(key)) return;
    LblZ2Txt.Show();
    LblZ2.Show();
}

void TfrmNormalDlg::EdtUChange() { ZAktualisieren(EdtU, Z1, LblZ1); }

void TfrmNormalDlg::EdtOChange() { ZAktualisieren(EdtO, Z2, LblZ2); }

// For unreadable text only the label changes and z keeps its last value. That value does not reach
// the result, as BitBtnOkClick computes the z-values anew from the bounds it accepts.
void TfrmNormalDlg::ZAktualisieren(const ui::Edit& feld, float& z, ui::Label& anzeige) {
    if (feld.Text().isEmpty()) return;
    if (const auto g = WahrscheinlichkeitDlgU::Grenze32(feld.Text())) {
        z = ZWert(*g, My, Sigma);
        anzeige.SetCaption(ZText(z));
    } else {
        // A bound the field cannot hold (beyond 32 bits, or pasted text) has no z-value: the z of
        // what fitted before would be a number the field does not show. OK reports the bound.
        anzeige.SetCaption(KeinZ);
    }
}

void TfrmNormalDlg::FormKeyPress(char16_t& key) {
    // Enter goes on to the next control and still reaches the default button; ESC is the cancel
    // button's key, wherever the focus is.
    if (Weiter(key)) return;
    if (key == ui::Key::Escape) {
        // Clearing the key marks it as handled, so the same ESC is not acted on a second time.
        key = 0;
        BitBtnAbbrechen.Click();
    }
}

// Each bound that GrenzeLesen turns down ends the method early, before Markierung is set at the
// end.
void TfrmNormalDlg::BitBtnOkClick() {
    if (GrenzenGewaehlt()) {
        const auto u = GrenzeLesen(EdtU, 0, AnzahlN, true);
        if (!u) return;
        UntereGrenze = *u;
        ErgebnisText = GrenzenText(UntereGrenze);
        Z1 = ZWert(UntereGrenze, My, Sigma);
        if (EdtO.Visible()) {
            // Unlike the binomial dialog, the upper bound must lie above the lower one.
            const auto o = GrenzeLesen(EdtO, UntereGrenze + 1, AnzahlN, false);
            if (!o) return;
            ObereGrenze = *o;
            // For two bounds the text begun by GrenzenText is still open; the upper bound and the
            // closing bracket complete it.
            ErgebnisText += QString::number(ObereGrenze) + QStringLiteral(" )");
            Z2 = ZWert(ObereGrenze, My, Sigma);
        }
    } else {
        // RClick has already stored the z-values of a σ-event, so only its caption is left to take
        // over.
        ErgebnisText = PnlP.Caption();
    }
    Markierung = true;
}

// Cancelling also drops the shading of an earlier event: with Markierung false,
// TfrmNormal::PntBPaint copies just the plain curve.
void TfrmNormalDlg::BitBtnAbbrechenClick() { Markierung = false; }

} // namespace Zinkel2
