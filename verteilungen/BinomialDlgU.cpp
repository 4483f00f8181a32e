/*
 * Lets the user choose an event of a binomial variable H and passes it on through the shared
 * variables of BinomialDlgU. N, μ and σ are read from there; the bounds, the event text and
 * Markierung are written there. Events with typed bounds are read and stored on OK, while the
 * events around μ are computed by SigmaEreignis and stored as soon as their radio button is
 * clicked. Markierung then tells whether the dialog was confirmed or cancelled.
 */
#include "verteilungen/BinomialDlgU.h"

#include <cmath>

#include "common/GlobalU.h"
#include "common/Zahlen.h"
#include "platform/accessibility/Accessible.h"
#include "platform/forms/Controls.h"

namespace Zinkel2 {

namespace BinomialDlgU {

// Turns a kind of event around μ into whole bounds. H takes whole values only, so the lower bound
// of an interval is rounded up and an upper bound is cut down. With my = 25 and sigma = 3.54,
// EinSigma spans 21.46 to 28.54 and gives 22 and 28, while BisMyMinusSigma cuts 21.46 to 21. The
// one-sided kinds leave Obere at 0, and a kind outside these five returns the empty default.
TSigmaEreignis SigmaEreignis(WahrscheinlichkeitDlgU::TEreignisart art, float my, float sigma) {
    using enum WahrscheinlichkeitDlgU::TEreignisart;
    TSigmaEreignis e;
    if (art == BisMyMinusSigma || art == BisMyPlusSigma) {
        // The cast comes first so that the sum is formed in long double, not in float.
        const long double x = art == BisMyMinusSigma ? static_cast<long double>(my) - sigma
                                                     : static_cast<long double>(my) + sigma;
        e.Untere = static_cast<std::int32_t>(std::trunc(x));
        e.ErgebnisText = QStringLiteral("P( H <= %1 )").arg(e.Untere);
        e.Anzeige = QStringLiteral("P( H <= %1 )").arg(Zahlen::FloatToText(x, 2));
    } else if (art == EinSigma || art == ZweiSigma || art == DreiSigma) {
        const long double c = WahrscheinlichkeitDlgU::Sigmas(art);
        const long double x1 = my - c * sigma;
        const long double x2 = my + c * sigma;
        // ceil of a small negative number is -0; written as an integer it is 0.
        e.Untere = static_cast<std::int32_t>(std::ceil(x1));
        e.Obere = static_cast<std::int32_t>(std::trunc(x2));
        e.ErgebnisText = QStringLiteral("P( %1 <= H <= %2 )").arg(e.Untere).arg(e.Obere);
        e.Anzeige =
            QStringLiteral("P( %1 <= H <= %2 )").arg(Zahlen::FloatToText(x1, 2), Zahlen::FloatToText(x2, 2));
    }
    return e;
}

} // namespace BinomialDlgU

using namespace BinomialDlgU;

namespace {
void Fett(ui::Control& c, int pixel = 11) {
    c.SetFontPixels(GlobalU::SystemSchrift, pixel, true, ui::clBlack);
}
} // namespace

TfrmBinomialDlg::TfrmBinomialDlg()
    : TWahrscheinlichkeitDlg(499, 103, Markierung, Ereignisart),
      PnlN(*this, 250, 20, 241, 31, QStringLiteral("Anzahl: N = 0")), PnlGrenzen(*this, 250, 60, 241, 61),
      LblU(PnlGrenzen, 10, 8, 103, 13, QStringLiteral("Untere Grenze")), EdtU(PnlGrenzen, 10, 30, 103, 21),
      LblO(PnlGrenzen, 128, 8, 103, 13, QStringLiteral("Obere Grenze")), EdtO(PnlGrenzen, 128, 30, 103, 21),
      PnlMS(*this, 250, 130, 241, 31), LblMTxt(PnlMS, 10, 6, 23, 14),
      LblM(PnlMS, 33, 7, 71, 14, QStringLiteral("0")), LblSTxt(PnlMS, 135, 6, 25, 14),
      LblS(PnlMS, 160, 7, 71, 14, QStringLiteral("0")), PnlP(*this, 250, 170, 241, 41, QStringLiteral("P(")),
      btnOk(*this, 250, 250, 115, 31, QStringLiteral("OK"), ui::Button::Kind::OK),
      btnAbbrechen(*this, 376, 250, 115, 31, QString(), ui::Button::Kind::Cancel) {
    Fett(PnlN);
    Fett(LblU);
    LblU.SetAlignment(ui::Align::Center);
    Fett(EdtU);
    EdtU.SetName(QStringLiteral("Untere Grenze"));
    Fett(LblO);
    LblO.SetAlignment(ui::Align::Center);
    Fett(EdtO);
    EdtO.SetName(QStringLiteral("Obere Grenze"));
    LblO.Hide();
    EdtO.Hide();

    // The symbol face shows μ and σ; the label draws the letters the face puts at "m" and "s".
    LblMTxt.SetFontPixels(QStringLiteral("Symbol"), 13, true, ui::clBlack);
    LblMTxt.SetCaption(ui::SymbolText(QStringLiteral("m = ")));
    LblSTxt.SetFontPixels(QStringLiteral("Symbol"), 13, true, ui::clBlack);
    LblSTxt.SetCaption(ui::SymbolText(QStringLiteral("s =")));
    Fett(LblM, 13);
    Fett(LblS, 13);
    PnlMS.Hide();
    Fett(PnlP);
    PnlP.Hide();

    Fett(btnOk);
    Fett(btnAbbrechen);

    // The panels show values or group fields; their texts change, so their names are given here.
    ui::SetValueName(PnlN, QStringLiteral("Anzahl der Versuche"));
    ui::SetValueName(PnlGrenzen, QStringLiteral("Grenzen"));
    ui::SetValueName(PnlMS, QStringLiteral("Erwartungswert und Standardabweichung"));
    ui::SetValueName(LblM, QStringLiteral("Erwartungswert \u03bc"));
    ui::SetValueName(LblS, QStringLiteral("Standardabweichung \u03c3"));
    ui::SetValueName(PnlP, QStringLiteral("Ereignis"));

    EdtU.OnKeyPress = [this](char16_t& k) { EdtKeyPress(k); };
    EdtO.OnKeyPress = [this](char16_t& k) { EdtKeyPress(k); };
    btnOk.OnClick = [this] { btnOkClick(); };
    btnAbbrechen.OnClick = [this] { btnAbbrechenClick(); };
}

void TfrmBinomialDlg::FormActivate() {
    GlobalU::CapsLockAus();
    // The captions are filled at each activation because N, μ and σ can differ from one showing to
    // the next.
    PnlN.SetCaption(QStringLiteral("Anzahl: N = %1").arg(AnzahlN));
    LblM.SetCaption(Zahlen::FloatToText(My, 2));
    LblS.SetCaption(Zahlen::FloatToText(Sigma, 4));
    if (!R1.Checked()) R1Click();
}

void TfrmBinomialDlg::CheckTest() {
    // Typed bounds need N as their limit, the events around μ need μ and σ, so the two pairs of
    // panels are shown in turn. The second field belongs to R3 alone.
    const bool grenzen = GrenzenGewaehlt();
    PnlN.SetVisible(grenzen);
    PnlGrenzen.SetVisible(grenzen);
    PnlMS.SetVisible(!grenzen);
    PnlP.SetVisible(!grenzen);
    LblO.SetVisible(R3.Checked());
    EdtO.SetVisible(R3.Checked());
}

void TfrmBinomialDlg::RClick(int i) {
    Auswaehlen(i);
    if (i <= 3) {
        EdtU.SetFocus();
        return;
    }
    // The cast relies on the radio button numbers being equal to the enum values.
    const TSigmaEreignis e = SigmaEreignis(static_cast<WahrscheinlichkeitDlgU::TEreignisart>(i), My, Sigma);
    UntereGrenze = e.Untere;
    // Kinds 4 and 5 have no upper bound, so ObereGrenze keeps its old value for them.
    if (i >= 6) ObereGrenze = e.Obere;
    ErgebnisText = e.ErgebnisText;
    PnlP.SetCaption(e.Anzeige);
}

void TfrmBinomialDlg::EdtKeyPress(char16_t& key) { Zifferntaste(key); }

void TfrmBinomialDlg::FormKeyPress(char16_t& key) {
    // Weiter sees the key first, and Escape is looked at only if Weiter returns false. Key 0 marks
    // the key as used.
    if (Weiter(key)) {
        key = 0;
    } else if (key == ui::Key::Escape) {
        // ESC is the cancel button's key.
        key = 0;
        btnAbbrechen.Click();
    }
}

void TfrmBinomialDlg::btnOkClick() {
    if (GrenzenGewaehlt()) {
        const std::optional<std::int32_t> u = GrenzeLesen(EdtU, 0, AnzahlN, true);
        // Without a usable number the click ends here, with Markierung and the stored event
        // unchanged.
        if (!u) return;
        QString text = GrenzenText(*u);
        std::optional<std::int32_t> o;
        if (R3.Checked()) {
            // The first bound is the lower limit for the second: with N = 50 and 20 in the first
            // field, the second is read with the limits 20 and 50.
            o = GrenzeLesen(EdtO, *u, AnzahlN, false);
            if (!o) return;
            text += QStringLiteral("%1 )").arg(*o);
        }
        // The shared state changes only with a complete, valid event.
        UntereGrenze = *u;
        if (o) ObereGrenze = *o;
        ErgebnisText = text;
    }
    // Events around μ come straight here, since RClick has stored their bounds and text already.
    Markierung = true;
}

// Cancelling only withdraws the mark; bounds and text stay as last stored.
void TfrmBinomialDlg::btnAbbrechenClick() { Markierung = false; }

} // namespace Zinkel2
