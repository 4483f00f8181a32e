/*
 * Builds and fills a modal dialog with two groups of three lines, each made of a caption, a row of
 * dots and a value. The constructor lays the lines out once from a table, so the program switch
 * must be set before the dialog is built. Zeige stores the figures in GlobalU and opens the
 * dialog; FormActivate fetches them from there and writes the texts. Negative variances are raised
 * to 0 on the way to the text, both for the variance and for its root.
 */
#include "common/KennzahlenDlgU.h"

#include <cmath>

#include "common/GlobalU.h"
#include "common/Zahlen.h"
#include "platform/accessibility/Accessible.h"
#include "platform/forms/Controls.h"
#include "platform/system/Application.h"

namespace {

const QString kCaption = QStringLiteral("Kennzahlen von Verteilungen");
constexpr int kHilfeDialog = 107;
constexpr int kHilfeKnopfVerteilungen = 106;

// Inside each group: caption pictures at 25, 60, 95, the texts beside them at 33, 68, 103.
constexpr int kBildOben[3] = {25, 60, 95};
// Each text starts 8 pixels below the top of its caption. In the first line the caption box ends
// at 25 + 24 = 49 and the dots box at 33 + 17 = 50, so the two line up.
constexpr int kTextOben[3] = {33, 68, 103};
constexpr int kBildLinks = 10;
constexpr int kBildHoehe = 24;
constexpr int kBeschriftungPixel = 15;
constexpr int kPunktePixel = 13;
constexpr int kPunkteHoehe = 17;
constexpr int kWertLinks = 365;
constexpr int kWertPixel = 16;
constexpr int kWertHoehe = 20;

// Layout of one line. PunkteLinks + PunkteBreite is 361 in every row, which leaves 4 pixels before
// the values at 365. Punkte allows roughly 4 pixels a dot, so a changed width needs a new count.
struct TZeile {
    QString Text;
    int BildBreite;
    int PunkteLinks, PunkteBreite, Punkte;
};

// Frequency group (navy), then probability group (maroon).
const TZeile kZeilen[6] = {
    {QStringLiteral("Mittelwert ( x\u0304 )"), 127, 140, 221, 55},
    {QStringLiteral("Empirische Varianz ( s\u00B2 )"), 208, 220, 141, 35},
    {QStringLiteral("Empirische Standardabweichung ( s )"), 309, 316, 45, 11},
    {QStringLiteral("Erwartungswert ( \u03BC )"), 180, 188, 173, 43},
    {QStringLiteral("Varianz ( \u03C3\u00B2 )"), 120, 128, 233, 58},
    {QStringLiteral("Standardabweichung ( \u03C3 )"), 214, 224, 137, 34},
};

bool Z2() { return GlobalU::IstVerteilungen(); }

ui::TColor Farbe(int zeile) { return zeile < 3 ? ui::clNavy : ui::clMaroon; }

// Keeps the square root from getting a negative argument, which would yield NaN. The value is
// widened here so that the root is taken in long double.
long double NichtNegativ(float varianz) { return varianz < 0 ? 0.0L : static_cast<long double>(varianz); }

} // namespace

// Members are built in the order of their declaration, so the group boxes must stay declared
// before the labels that take them as parents. The labels start with empty bounds and get their
// real ones in the loop below.
TfrmKennzahlenDlg::TfrmKennzahlenDlg()
    : ui::Form(Z2() ? 576 : 581, Z2() ? 303 : 294, kCaption),
      btnOk(*this, 450, 18, 119, 31, QStringLiteral("OK"), ui::Button::Kind::OK),
      btnErklaerung(*this, 450, Z2() ? 60 : 57, 119, 31, QStringLiteral("&Erklärung (F1)"),
                    ui::Button::Kind::Help),
      GrpHaufigkeit(*this, 10, 10, 431, 130, QStringLiteral(" Häufigkeitsverteilung ")),
      Grpwahrscheinlichkeit(*this, 10, 160, 431, 130, QStringLiteral(" Wahrscheinlichkeitsverteilung ")),
      imgMittelwert(GrpHaufigkeit, 0, 0, 0, 0), imgEmpVarianz(GrpHaufigkeit, 0, 0, 0, 0),
      imgEmpstandard(GrpHaufigkeit, 0, 0, 0, 0), imgErwartung(Grpwahrscheinlichkeit, 0, 0, 0, 0),
      imgVarianz(Grpwahrscheinlichkeit, 0, 0, 0, 0), imgStandard(Grpwahrscheinlichkeit, 0, 0, 0, 0),
      lblLin1(GrpHaufigkeit, 0, 0, 0, 0), lblLin2(GrpHaufigkeit, 0, 0, 0, 0),
      lblLin3(GrpHaufigkeit, 0, 0, 0, 0), lblLin4(Grpwahrscheinlichkeit, 0, 0, 0, 0),
      lblLin5(Grpwahrscheinlichkeit, 0, 0, 0, 0), lblLin6(Grpwahrscheinlichkeit, 0, 0, 0, 0),
      LblH1Erg(GrpHaufigkeit, 0, 0, 0, 0), LblH2Erg(GrpHaufigkeit, 0, 0, 0, 0),
      LblH3Erg(GrpHaufigkeit, 0, 0, 0, 0), LblW1Erg(Grpwahrscheinlichkeit, 0, 0, 0, 0),
      LblW2Erg(Grpwahrscheinlichkeit, 0, 0, 0, 0), LblW3Erg(Grpwahrscheinlichkeit, 0, 0, 0, 0) {
    SetHelpContext(kHilfeDialog);
    // Enter closes the dialog from wherever the focus is, as the default button does.
    SetKeyPreview(true);
    btnOk.SetDefault(true);
    if (Z2()) {
        // The same topic that btnErklaerungClick opens for this program; change both together.
        btnErklaerung.SetHelpContext(kHilfeKnopfVerteilungen);
        btnOk.SetName(QStringLiteral("OK"));
    }
    btnErklaerung.OnClick = [this] { btnErklaerungClick(); };

    const int gruppenPixel = Z2() ? 11 : 13;
    for (ui::GroupBox* g : {&GrpHaufigkeit, &Grpwahrscheinlichkeit})
        g->SetFontPixels(GlobalU::SystemSchrift, gruppenPixel, true, ui::clBlack);

    // These three arrays and kZeilen share one order. The index alone ties a caption to its dots
    // and its value, so a swap in one of them would put a figure beside the wrong caption.
    ui::Label* bilder[6] = {&imgMittelwert, &imgEmpVarianz, &imgEmpstandard,
                            &imgErwartung,  &imgVarianz,    &imgStandard};
    ui::Label* punkte[6] = {&lblLin1, &lblLin2, &lblLin3, &lblLin4, &lblLin5, &lblLin6};
    ui::Label* werte[6] = {&LblH1Erg, &LblH2Erg, &LblH3Erg, &LblW1Erg, &LblW2Erg, &LblW3Erg};
    for (int i = 0; i < 6; ++i) {
        const TZeile& z = kZeilen[i];
        // Position within the group: i = 4 gives 1, the middle line of the second group, at 60 and
        // 68.
        const int linie = i % 3;

        ui::Label& bild = *bilder[i];
        bild.SetBounds(kBildLinks, kBildOben[linie], z.BildBreite, kBildHoehe);
        bild.SetFontPixels(GlobalU::Schriftart, kBeschriftungPixel, true, Farbe(i));
        // The caption stands on the same line as the dots and the value beside it.
        bild.SetLayout(ui::VAlign::Bottom);
        bild.SetCaption(z.Text);
        bild.SetName(z.Text);

        ui::Label& p = *punkte[i];
        p.SetBounds(z.PunkteLinks, kTextOben[linie], z.PunkteBreite, kPunkteHoehe);
        p.SetFontPixels(GlobalU::Schriftart, kPunktePixel, true, Farbe(i));
        // Right alignment ends all dotted rows at the same edge, whatever their length.
        p.SetAlignment(ui::Align::Right);
        p.SetCaption(QString(z.Punkte, QLatin1Char('.')));
        // The dots only lead the eye from the caption to the value; a screen reader skips them.
        ui::HideFromAccessibility(p);

        ui::Label& w = *werte[i];
        // Width 0 is only a start, since the label sizes itself to its text.
        w.SetBounds(kWertLinks, kTextOben[linie], 0, kWertHoehe);
        w.SetFontPixels(GlobalU::Schriftart, kWertPixel, true, ui::clBlack);
        w.SetAutoSize(true);
        w.SetCaption(QStringLiteral("0"));
        // Read as "Mittelwert ( x̄ )" with the text "3,44": named by its caption, labelled-by it.
        ui::SetValueCaption(w, bild);
    }
}

// Runs at each activation, so the labels follow the current GlobalU figures. Each variance feeds
// two labels: 2.25 also gives the root 1.5. Mean and expectation skip the clamp because they may
// properly be negative.
void TfrmKennzahlenDlg::FormActivate() {
    using namespace GlobalU;
    LblH1Erg.SetCaption(Zahlen::FloatToText(Mittelwert, 2));
    LblH2Erg.SetCaption(KennzahlenDlgU::VarianzText(EmpVarianz));
    LblH3Erg.SetCaption(KennzahlenDlgU::WurzelText(EmpVarianz));
    LblW1Erg.SetCaption(Zahlen::FloatToText(Erwartungswert, 2));
    LblW2Erg.SetCaption(KennzahlenDlgU::VarianzText(Varianz));
    LblW3Erg.SetCaption(KennzahlenDlgU::WurzelText(Varianz));
}

void TfrmKennzahlenDlg::FormDeactivate() { ui::Application::QuitHelp(); }

void TfrmKennzahlenDlg::FormKeyPress(char16_t& key) {
    if (key != ui::Key::Enter) return;
    // Clearing the key marks it as used, so the focused control does not act on Enter in addition
    // to the OK click.
    key = 0;
    btnOk.Click();
}

void TfrmKennzahlenDlg::btnErklaerungClick() {
    ui::Application::ShowHelp(Z2() ? kHilfeKnopfVerteilungen : kHilfeDialog);
}

namespace KennzahlenDlgU {

// The figures must be stored before ShowModal, because FormActivate reads them from GlobalU.
// Without a dialog object they are still stored, and nothing is shown.
void Zeige(const GlobalU::TKennzahlen& k) {
    GlobalU::Mittelwert = k.Mittelwert;
    GlobalU::EmpVarianz = k.EmpVarianz;
    GlobalU::Erwartungswert = k.Erwartungswert;
    GlobalU::Varianz = k.Varianz;
    if (frmKennzahlenDlg) frmKennzahlenDlg->ShowModal();
}

QString VarianzText(float varianz) { return Zahlen::FloatToText(NichtNegativ(varianz), 2); }

// The root comes from the unrounded variance, not from the text beside it: 0.004 reads as 0,00
// while its root reads as 0,06.
QString WurzelText(float varianz) { return Zahlen::FloatToText(std::sqrt(NichtNegativ(varianz)), 2); }

} // namespace KennzahlenDlgU
