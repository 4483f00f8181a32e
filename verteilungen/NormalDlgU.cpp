#include "verteilungen/NormalDlgU.h"

#include <QRegularExpression>
#include <QTimer>
#include <limits>

#include "common/GlobalU.h"
#include "common/Zahlen.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"

namespace NormalDlgU {

namespace {

const QString kLeer = QStringLiteral("Das Eingabefeld darf nicht leer sein.");
const QString kUntere = QStringLiteral("Die untere Grenze ist nicht im erlaubten Bereich.");
const QString kObere = QStringLiteral("Die obere Grenze ist nicht im erlaubten Bereich.");
const QString kSymbol = QStringLiteral("Symbol");
const QString kArial = QStringLiteral("Arial");

constexpr ui::TColor kZFarbe = ui::clMaroon;

// Texts of the σ-bounds and of μ in the display panel.
QString Zwei(long double x) { return Zahlen::FloatToText(x, 2); }

} // namespace

const std::array<TFormelbild, 8> Formelbilder = {{
    {":/art/formel1.svg", 61, 16},
    {":/art/formel2.svg", 61, 16},
    {":/art/formel3.svg", 98, 17},
    {":/art/formel4.svg", 87, 16},
    {":/art/formel5.svg", 86, 16},
    {":/art/formel6.svg", 141, 16},
    {":/art/formel7.svg", 179, 16},
    {":/art/formel8.svg", 179, 16},
}};

std::optional<std::int32_t> AlsGrenze(const QString& text) {
    static const QRegularExpression dezimal(QStringLiteral("^[+-]?[0-9]+$"));
    if (!dezimal.match(text).hasMatch()) return std::nullopt;
    bool ok = false;
    const qlonglong wert = text.toLongLong(&ok, 10);
    if (!ok || wert < std::numeric_limits<std::int32_t>::min() ||
        wert > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(wert);
}

float ZWert(std::int32_t grenze, float my, float sigma) {
    return static_cast<float>((static_cast<long double>(grenze) - my) / sigma);
}

QString ZText(float z) { return Zahlen::FloatToText(z, 2, 5); }

TSigmaEreignis SigmaEreignis(int art, float my, float sigma) {
    const long double m = my;
    const long double s = sigma;
    TSigmaEreignis e;
    switch (art) {
    case 4:
        e.Text = QStringLiteral("P( H <= ") + Zwei(m - s) + QStringLiteral(" )");
        e.Z1 = -1;
        break;
    case 5:
        e.Text = QStringLiteral("P( H <= ") + Zwei(m + s) + QStringLiteral(" )");
        e.Z1 = 1;
        break;
    case 6:
    case 7:
    case 8: {
        const int c = art - 5;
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
    : ui::Form(522, 290, QStringLiteral("Berechnung von Wahrscheinlichkeiten")),
      GrpWahr(*this, 10, 20, 221, 261, QStringLiteral(" Wahrscheinlichkeiten ")), R1(GrpWahr, 10, 20, 21, 21),
      R2(GrpWahr, 10, 50, 21, 21), R3(GrpWahr, 10, 80, 21, 21), R4(GrpWahr, 10, 110, 21, 21),
      R5(GrpWahr, 10, 140, 21, 21), R6(GrpWahr, 10, 170, 21, 21), R7(GrpWahr, 10, 200, 21, 21),
      R8(GrpWahr, 10, 230, 21, 21), I1(GrpWahr, 30, 23, 61, 16), I2(GrpWahr, 30, 53, 61, 16),
      I3(GrpWahr, 30, 83, 98, 17), I4(GrpWahr, 30, 113, 87, 16), I5(GrpWahr, 30, 143, 86, 16),
      I6(GrpWahr, 30, 173, 141, 16), I7(GrpWahr, 30, 203, 179, 16), I8(GrpWahr, 30, 233, 179, 16),
      PnlAnzeige(*this, 250, 25, 265, 31), LblNTxt(PnlAnzeige, 10, 6, 23, 17, QStringLiteral("n = ")),
      LblN(PnlAnzeige, 33, 7, 55, 16), LblMTxt(PnlAnzeige, 90, 6, 23, 17, QStringLiteral("m = ")),
      LblM(PnlAnzeige, 113, 7, 55, 16), LblSTxt(PnlAnzeige, 170, 6, 25, 17, QStringLiteral("s =")),
      LblS(PnlAnzeige, 195, 7, 66, 16),
      grpGrenzen(*this, 250, 64, 265, 89, QStringLiteral(" Grenzen für n ")),
      PnlGrenzen(grpGrenzen, 12, 20, 245, 61), LblU(PnlGrenzen, 8, 8, 105, 13, QStringLiteral("Links")),
      EdtU(PnlGrenzen, 8, 30, 105, 21), LblO(PnlGrenzen, 132, 8, 105, 13, QStringLiteral("Rechts")),
      EdtO(PnlGrenzen, 132, 30, 105, 21), PnlZ(*this, 250, 164, 265, 31),
      LblZ1Txt(PnlZ, 20, 7, 35, 16, QStringLiteral("z1 =")), LblZ1(PnlZ, 55, 7, 56, 14),
      LblZ2Txt(PnlZ, 150, 7, 35, 16, QStringLiteral("z2 =")), LblZ2(PnlZ, 185, 7, 56, 14),
      PnlP(*this, 250, 204, 265, 41, QStringLiteral("P(")),
      BitBtnOk(*this, 250, 250, 120, 31, QStringLiteral("OK"), ui::Button::Kind::OK),
      BitBtnAbbrechen(*this, 394, 250, 120, 31, QString(), ui::Button::Kind::Cancel),
      r_{&R1, &R2, &R3, &R4, &R5, &R6, &R7, &R8}, i_{&I1, &I2, &I3, &I4, &I5, &I6, &I7, &I8} {
    SetKeyPreview(true);
    // F1 in the dialog explains the normal window it belongs to.
    SetHelpContext(105);
    const auto fett = [](ui::Control& c, ui::TColor farbe = ui::clBlack) {
        c.SetFontPixels(QStringLiteral("MS Sans Serif"), 11, true, farbe);
    };
    fett(GrpWahr);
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
    LblO.Hide();
    EdtO.Hide();

    LblNTxt.SetFontPixels(kArial, 13, true, ui::clBlack);
    LblN.SetFontPixels(kArial, 13, true, ui::clBlack);
    LblMTxt.SetFontPixels(kSymbol, 13, true, ui::clNavy);
    LblM.SetFontPixels(kArial, 13, true, ui::clNavy);
    LblSTxt.SetFontPixels(kSymbol, 13, true, ui::clGreen);
    LblS.SetFontPixels(kArial, 13, true, ui::clGreen);
    for (ui::Label* l : {&LblZ1Txt, &LblZ1, &LblZ2Txt, &LblZ2}) l->SetFontPixels(kArial, 13, true, kZFarbe);
    PnlP.Hide();

    R1.SetChecked(true);
    for (int i = 1; i <= 8; ++i) {
        const TFormelbild& f = Formelbilder.at(static_cast<std::size_t>(i - 1));
        I(i).LoadSvg(QString::fromLatin1(f.Datei));
        R(i).OnClick = [this, i] { RClick(i); };
        I(i).OnClick = [this, i] { R(i).Click(); };
    }
    EdtU.OnKeyPress = [this](char16_t& key) { EdtUKeyPress(key); };
    EdtO.OnKeyPress = [this](char16_t& key) { EdtOKeyPress(key); };
    EdtU.OnChange = [this] { EdtUChange(); };
    EdtO.OnChange = [this] { EdtOChange(); };
    EdtU.SetName(QStringLiteral("Links"));
    EdtO.SetName(QStringLiteral("Rechts"));
    BitBtnOk.OnClick = [this] { BitBtnOkClick(); };
    BitBtnAbbrechen.OnClick = [this] { BitBtnAbbrechenClick(); };
}

int TfrmNormalDlg::Gewaehlt() const {
    for (int i = 0; i < 8; ++i)
        if (r_[static_cast<std::size_t>(i)]->Checked()) return i + 1;
    return 0;
}

bool TfrmNormalDlg::GrenzenGewaehlt() const {
    const int art = Gewaehlt();
    return art >= 1 && art <= 3;
}

void TfrmNormalDlg::ZLabels(bool sichtbar) {
    for (ui::Label* l : {&LblZ1Txt, &LblZ1, &LblZ2Txt, &LblZ2}) l->SetVisible(sichtbar);
}

void TfrmNormalDlg::FormActivate() {
    GlobalU::CapsLockAus();
    LblN.SetCaption(QString::number(AnzahlN));
    LblM.SetCaption(Zahlen::FloatToText(My, 0, 5));
    LblS.SetCaption(Zahlen::FloatToText(Sigma, 4));
    if (!R3.Checked()) EdtO.SetText(QString());
    if (PnlGrenzen.Visible()) {
        EdtU.SetFocus();
        // The form hands the focus back to the control that had it last once activation is over, so
        // the field takes it again right after that.
        QTimer::singleShot(0, EdtU.Widget(), [this] {
            if (Showing() && PnlGrenzen.Visible()) EdtU.SetFocus();
        });
    }
    ZLabels(false);
    Z1 = 0;
    Z2 = 0;
    // A σ-event kept from the last opening belongs to the μ and σ of then: take it anew, so that the
    // panel and the z-values fit the n and p the window has now.
    const int art = Gewaehlt();
    if (art >= 4) RClick(art);
}

void TfrmNormalDlg::FormDeactivate() {
    // The close box of the caption bar leaves like the cancel button: nothing is marked.
    if (ModalResult() != ui::mrOk) Markierung = false;
}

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
    R(i).SetChecked(true);
    for (int k = 1; k <= 8; ++k)
        if (k != i) R(k).SetChecked(false);
    CheckTest();
    Ereignisart = static_cast<std::uint8_t>(i);
    if (i <= 3) {
        EdtU.SetFocus();
        if (i != 3) {
            LblZ2Txt.Hide();
            LblZ2.Hide();
        }
        return;
    }
    const TSigmaEreignis e = SigmaEreignis(i, My, Sigma);
    PnlP.SetCaption(e.Text);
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

namespace {
bool Durchlassen(char16_t key) { return key == 8 || key == 13 || key == 27 || (key >= u'0' && key <= u'9'); }

void Verschlucken(char16_t& key) {
    key = 0;
    GlobalU::CapsLockAus();
    ui::Application::Beep();
}
} // namespace

void TfrmNormalDlg::EdtUKeyPress(char16_t& key) {
    if (!Durchlassen(key)) {
        Verschlucken(key);
        return;
    }
    PnlZ.Show();
    LblZ1Txt.Show();
    LblZ1.Show();
    if (EdtO.Visible() && EdtO.Text().isEmpty()) {
        LblZ2Txt.Hide();
        LblZ2.Hide();
    }
}

void TfrmNormalDlg::EdtOKeyPress(char16_t& key) {
    if (!Durchlassen(key)) {
        Verschlucken(key);
        return;
    }
    LblZ2Txt.Show();
    LblZ2.Show();
}

void TfrmNormalDlg::EdtUChange() {
    // Pasted text that is no number leaves the z-value as it was; OK reports it.
    if (const auto g = AlsGrenze(EdtU.Text())) {
        Z1 = ZWert(*g, My, Sigma);
        LblZ1.SetCaption(ZText(Z1));
    }
}

void TfrmNormalDlg::EdtOChange() {
    if (const auto g = AlsGrenze(EdtO.Text())) {
        Z2 = ZWert(*g, My, Sigma);
        LblZ2.SetCaption(ZText(Z2));
    }
}

void TfrmNormalDlg::FormKeyPress(char16_t& key) {
    if (key == 13) SelectNext();
}

void TfrmNormalDlg::Fehler(ui::Edit& feld, const QString& meldung) {
    ui::ShowError(meldung);
    feld.SetFocus();
    SetModalResult(ui::mrNone);
}

void TfrmNormalDlg::BitBtnOkClick() {
    if (GrenzenGewaehlt()) {
        if (EdtU.Text().isEmpty()) return Fehler(EdtU, kLeer);
        const auto u = AlsGrenze(EdtU.Text());
        if (!u || *u < 0 || *u > AnzahlN) return Fehler(EdtU, kUntere);
        UntereGrenze = *u;
        if (R1.Checked())
            ErgebnisText = QStringLiteral("P( H <= ") + QString::number(UntereGrenze) + QStringLiteral(" )");
        else if (R2.Checked())
            ErgebnisText = QStringLiteral("P( H >= ") + QString::number(UntereGrenze) + QStringLiteral(" )");
        else
            ErgebnisText =
                QStringLiteral("P( ") + QString::number(UntereGrenze) + QStringLiteral(" <= H <= ");
        Z1 = ZWert(UntereGrenze, My, Sigma);
        if (EdtO.Visible()) {
            if (EdtO.Text().isEmpty()) return Fehler(EdtO, kLeer);
            const auto o = AlsGrenze(EdtO.Text());
            // Unlike the binomial dialog, the upper bound must lie above the lower one.
            if (!o || *o <= UntereGrenze || *o > AnzahlN) return Fehler(EdtO, kObere);
            ObereGrenze = *o;
            ErgebnisText += QString::number(ObereGrenze) + QStringLiteral(" )");
            Z2 = ZWert(ObereGrenze, My, Sigma);
        }
    } else {
        ErgebnisText = PnlP.Caption();
    }
    Markierung = true;
}

void TfrmNormalDlg::BitBtnAbbrechenClick() { Markierung = false; }
