#include "verteilungen/BinomialDlgU.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

#include "common/GlobalU.h"
#include "common/Zahlen.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"

namespace BinomialDlgU {

namespace {

const QString kLeer = QStringLiteral("Das Eingabefeld darf nicht leer sein.");
const QString kUntere = QStringLiteral("Die untere Grenze ist nicht im erlaubten Bereich.");
const QString kObere = QStringLiteral("Die obere Grenze ist nicht im erlaubten Bereich.");

} // namespace

// What a screen reader says for each formula picture.
const std::array<QString, 8> Formeln = {
    QStringLiteral("P(H \u2264 k)"),
    QStringLiteral("P(H \u2265 k)"),
    QStringLiteral("P(k\u2081 \u2264 H \u2264 k\u2082)"),
    QStringLiteral("P(H \u2264 \u03bc \u2212 \u03c3)"),
    QStringLiteral("P(H \u2264 \u03bc + \u03c3)"),
    QStringLiteral("P(\u03bc \u2212 \u03c3 \u2264 H \u2264 \u03bc + \u03c3)"),
    QStringLiteral("P(\u03bc \u2212 2\u00b7\u03c3 \u2264 H \u2264 \u03bc + 2\u00b7\u03c3)"),
    QStringLiteral("P(\u03bc \u2212 3\u00b7\u03c3 \u2264 H \u2264 \u03bc + 3\u00b7\u03c3)"),
};

TSigmaEreignis SigmaEreignis(int art, float my, float sigma) {
    TSigmaEreignis e;
    if (art == 4 || art == 5) {
        const long double x =
            art == 4 ? static_cast<long double>(my) - sigma : static_cast<long double>(my) + sigma;
        e.Untere = static_cast<std::int32_t>(std::trunc(x));
        e.ErgebnisText = QStringLiteral("P( H <= %1 )").arg(e.Untere);
        e.Anzeige = QStringLiteral("P( H <= %1 )").arg(Zahlen::FloatToText(x, 2));
    } else if (art >= 6 && art <= 8) {
        const long double c = art - 5;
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

std::optional<std::int32_t> Grenze(const QString& text) {
    static const QRegularExpression ganzeZahl(QStringLiteral("^[+-]?[0-9]+$"));
    const QString t = text.trimmed();
    if (!ganzeZahl.match(t).hasMatch()) return std::nullopt;
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok, 10);
    if (!ok || v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(v);
}

} // namespace BinomialDlgU

using namespace BinomialDlgU;

namespace {
void Fett(ui::Control& c, int pixel = 11) {
    c.SetFontPixels(QStringLiteral("MS Sans Serif"), pixel, true, ui::clBlack);
}
} // namespace

TfrmBinomialDlg::TfrmBinomialDlg()
    : ui::Form(499, 290, QStringLiteral("Berechnung von Wahrscheinlichkeiten")),
      GrpWahr(*this, 10, 20, 221, 261, QStringLiteral(" Wahrscheinlichkeiten ")), R1(GrpWahr, 10, 20, 21, 21),
      R2(GrpWahr, 10, 50, 21, 21), R3(GrpWahr, 10, 80, 21, 21), R4(GrpWahr, 10, 110, 21, 21),
      R5(GrpWahr, 10, 140, 21, 21), R6(GrpWahr, 10, 170, 21, 21), R7(GrpWahr, 10, 200, 21, 21),
      R8(GrpWahr, 10, 230, 21, 21), I1(GrpWahr, 30, 23, 61, 16), I2(GrpWahr, 30, 53, 61, 16),
      I3(GrpWahr, 30, 83, 98, 17), I4(GrpWahr, 30, 113, 87, 16), I5(GrpWahr, 30, 143, 86, 16),
      I6(GrpWahr, 30, 173, 141, 16), I7(GrpWahr, 30, 203, 179, 16), I8(GrpWahr, 30, 233, 179, 16),
      PnlN(*this, 250, 20, 241, 31, QStringLiteral("Anzahl: N = 0")), PnlGrenzen(*this, 250, 60, 241, 61),
      LblU(PnlGrenzen, 10, 8, 103, 13, QStringLiteral("Untere Grenze")), EdtU(PnlGrenzen, 10, 30, 103, 21),
      LblO(PnlGrenzen, 128, 8, 103, 13, QStringLiteral("Obere Grenze")), EdtO(PnlGrenzen, 128, 30, 103, 21),
      PnlMS(*this, 250, 130, 241, 31), LblMTxt(PnlMS, 10, 6, 23, 14),
      LblM(PnlMS, 33, 7, 71, 14, QStringLiteral("0")), LblSTxt(PnlMS, 135, 6, 25, 14),
      LblS(PnlMS, 160, 7, 71, 14, QStringLiteral("0")), PnlP(*this, 250, 170, 241, 41, QStringLiteral("P(")),
      btnOk(*this, 250, 250, 115, 31, QStringLiteral("OK"), ui::Button::Kind::OK),
      btnAbbrechen(*this, 376, 250, 115, 31, QString(), ui::Button::Kind::Cancel),
      r_{&R1, &R2, &R3, &R4, &R5, &R6, &R7, &R8}, i_{&I1, &I2, &I3, &I4, &I5, &I6, &I7, &I8} {
    SetKeyPreview(true);
    Fett(GrpWahr);
    // F1 in the dialog explains the binomial window it belongs to.
    SetHelpContext(103);
    for (int i = 1; i <= 8; ++i) {
        I(i).LoadSvg(QStringLiteral(":/art/formel%1.svg").arg(i));
        I(i).SetName(Formeln[static_cast<std::size_t>(i - 1)]);
        R(i).SetName(Formeln[static_cast<std::size_t>(i - 1)]);
        R(i).OnClick = [this, i] { RClick(i); };
        I(i).OnClick = [this, i] { R(i).Click(); };
    }
    R1.SetChecked(true);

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

    EdtU.OnKeyPress = [this](char16_t& k) { EdtKeyPress(k); };
    EdtO.OnKeyPress = [this](char16_t& k) { EdtKeyPress(k); };
    btnOk.OnClick = [this] { btnOkClick(); };
    btnAbbrechen.OnClick = [this] { btnAbbrechenClick(); };
}

void TfrmBinomialDlg::FormActivate() {
    GlobalU::CapsLockAus();
    PnlN.SetCaption(QStringLiteral("Anzahl: N = %1").arg(AnzahlN));
    LblM.SetCaption(Zahlen::FloatToText(My, 2));
    LblS.SetCaption(Zahlen::FloatToText(Sigma, 4));
    if (!R1.Checked()) R1Click();
}

void TfrmBinomialDlg::FormDeactivate() {
    // The close box leaves the dialog as "Abbrechen" does: nothing new is marked.
    if (ModalResult() != ui::mrOk) Markierung = false;
}

bool TfrmBinomialDlg::GrenzenGewaehlt() const { return R1.Checked() || R2.Checked() || R3.Checked(); }

void TfrmBinomialDlg::CheckTest() {
    const bool grenzen = GrenzenGewaehlt();
    PnlN.SetVisible(grenzen);
    PnlGrenzen.SetVisible(grenzen);
    PnlMS.SetVisible(!grenzen);
    PnlP.SetVisible(!grenzen);
    LblO.SetVisible(R3.Checked());
    EdtO.SetVisible(R3.Checked());
}

void TfrmBinomialDlg::RClick(int i) {
    for (int k = 1; k <= 8; ++k) R(k).SetChecked(k == i);
    CheckTest();
    Ereignisart = static_cast<std::uint8_t>(i);
    if (i <= 3) {
        EdtU.SetFocus();
        return;
    }
    const TSigmaEreignis e = SigmaEreignis(i, My, Sigma);
    UntereGrenze = e.Untere;
    if (i >= 6) ObereGrenze = e.Obere;
    ErgebnisText = e.ErgebnisText;
    PnlP.SetCaption(e.Anzeige);
}

void TfrmBinomialDlg::EdtKeyPress(char16_t& key) {
    if (key == 8 || key == 13 || key == 27 || (key >= u'0' && key <= u'9')) return;
    key = 0;
    GlobalU::CapsLockAus();
    ui::Application::Beep();
}

void TfrmBinomialDlg::FormKeyPress(char16_t& key) {
    if (key == 13) {
        SelectNext();
        key = 0;
    } else if (key == 27) {
        // ESC is the cancel button's key.
        key = 0;
        btnAbbrechen.Click();
    }
}

void TfrmBinomialDlg::Fehler(ui::Edit& feld, const QString& meldung) {
    ui::ShowError(meldung);
    feld.SetFocus();
    SetModalResult(ui::mrNone);
}

void TfrmBinomialDlg::btnOkClick() {
    if (GrenzenGewaehlt()) {
        if (EdtU.Text().isEmpty()) return Fehler(EdtU, kLeer);
        const std::optional<std::int32_t> u = Grenze(EdtU.Text());
        if (!u || *u < 0 || *u > AnzahlN) return Fehler(EdtU, kUntere);
        QString text;
        if (R1.Checked())
            text = QStringLiteral("P( H <= %1 )").arg(*u);
        else if (R2.Checked())
            text = QStringLiteral("P( H >= %1 )").arg(*u);
        else
            text = QStringLiteral("P( %1 <= H <= ").arg(*u);
        std::optional<std::int32_t> o;
        if (R3.Checked()) {
            if (EdtO.Text().isEmpty()) return Fehler(EdtO, kLeer);
            o = Grenze(EdtO.Text());
            if (!o || *o < *u || *o > AnzahlN) return Fehler(EdtO, kObere);
            text += QStringLiteral("%1 )").arg(*o);
        }
        // The shared state changes only with a complete, valid event.
        UntereGrenze = *u;
        if (o) ObereGrenze = *o;
        ErgebnisText = text;
    }
    Markierung = true;
}

void TfrmBinomialDlg::btnAbbrechenClick() { Markierung = false; }
