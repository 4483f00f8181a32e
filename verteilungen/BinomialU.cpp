/*
 * Computes the binomial distribution B(n, p) in single precision and draws it as a bar chart with
 * μ and σ marks, an optional normal curve and a coloured event. Data flows through namespace
 * variables: n, p and Verteilung must be set before the drawing functions run, because those take
 * only the surface. A scroll bar move drops the marked event, recomputes and draws off-screen
 * before copying to the paint box, while the paint handler draws straight onto its canvas. The
 * probability dialog chooses the event, and the next paint sums it and writes the result into the
 * panel.
 */
#include "verteilungen/BinomialU.h"

#include <cmath>
#include <numbers>

#include "common/GlobalU.h"
#include "common/TabellenText.h"
#include "common/Zahlen.h"
#include "platform/system/Application.h"
#include "verteilungen/BinomialDlgU.h"

namespace Zinkel2 {

namespace BinomialU {

namespace {
const QString kSymbol = QStringLiteral("Symbol");
const QString kBeschreibung =
    QStringLiteral("Ein Zufallsexperiment wird n-mal unabhängig voneinander ausgeführt, "
                   "wobei jeweils zwei Ausfälle möglich sind, Treffer oder Nichttreffer. Für einen Treffer "
                   "beträgt die Wahrscheinlichkeit p.");
// The run-time captions keep the accelerator, so Alt+V works after the first toggle too.
const QString kKurveZeichnen = QStringLiteral("&Verteilungskurve zeichnen");
// The caption names what the next click does, so it has to change together with KurveZeichnen;
// FormActivate resets both.
const QString kKurveLoeschen = QStringLiteral("&Verteilungskurve löschen");

int TextGroesse() { return GlobalU::SchriftKlein; }

void Text(ui::Surface& c, int x, int y, ui::TColor farbe, const QString& face, const QString& text,
          bool kasten = false) {
    GlobalU::TextZentriert(c, kasten, x, y, farbe, ui::clWhite, TextGroesse(), true, face, text);
}

// Sets the pen colour only: width and style come from the caller, and the colour stays changed
// afterwards.
void Marke(ui::Surface& c, int x, ui::TColor farbe) {
    c.SetPenColor(farbe);
    c.MoveTo(x, MarkeOben);
    c.LineTo(x, MarkeUnten);
}
} // namespace

// Needs 0 ≤ k ≤ n. For k > n the loop does not run and the result is 1, so callers must keep k
// within n.
float Binomialkoeffizient(int n, int k) {
    if (k == n || k == 0) return 1.0f;
    // Multiplied up in single precision, each partial product rounded; C(100, 50) ≈ 1,01·10^29 fits.
    float r = 1.0f;
    // The factors are i / (i − k), none below 1, so the product climbs towards the result. For n =
    // 5, k = 3 they are 4/1 and 5/2, giving 4 and then 10.
    for (int i = k + 1; i <= n; ++i) r = static_cast<float>(r * (static_cast<long double>(i) / (i - k)));
    return r;
}

// Powers and products are taken in long double; the coefficient arrives already rounded to float.
// For n = 2, k = 1, p = 0.5 the result is 0.5 · 2 · 0.5 = 0.5.
float BinomialWkt(int n, int k, float p) {
    const long double q = 1.0L - p;
    return static_cast<float>(std::pow(static_cast<long double>(p), static_cast<long double>(k)) *
                              Binomialkoeffizient(n, k) * std::pow(q, static_cast<long double>(n - k)));
}

void VerteilungBerechnen(int n, float p) {
    // Clearing first drops the bars beyond a smaller new n to zero; ZeichneHistogramm walks the
    // whole array whatever n is.
    Verteilung.fill(0.0f);
    for (int k = 0; k <= n && k <= MaxN; ++k) Verteilung[static_cast<std::size_t>(k)] = BinomialWkt(n, k, p);
}

// Divides by σ, so n must be positive and p strictly between 0 and 1. For n = 100, p = 0.5, x =
// 50: σ = 5, z = 0, and the density is 0.3989 / 5 ≈ 0.0798.
float NormalDichte(int n, float p, float x) {
    const float my = static_cast<float>(static_cast<long double>(n) * p);
    const float sigma = static_cast<float>(std::sqrt((1.0L - p) * my));
    const float z = static_cast<float>((static_cast<long double>(x) - my) / sigma);
    const float e = static_cast<float>(std::exp(-0.5L * z * z));
    const float c = static_cast<float>(1.0L / (std::sqrt(2.0L * std::numbers::pi_v<long double>) * sigma));
    return static_cast<float>(static_cast<long double>(c) * e);
}

float Erwartung(int n, float p) { return VerteilungsfensterU::Erwartung(n, p); }

float Streuung(int n, float p) { return VerteilungsfensterU::Streuung(n, p); }

// The one-sided kinds compare with untere alone and ignore obere, so an upper limit such as that
// of Hoechstens also has to be passed in untere. The two-sided kinds include both ends: bounds 3
// and 5 take in k = 3, 4 and 5.
bool ImEreignis(WahrscheinlichkeitDlgU::TEreignisart art, int k, int untere, int obere) {
    using enum WahrscheinlichkeitDlgU::TEreignisart;
    switch (art) {
    case Hoechstens:
    case BisMyMinusSigma:
    case BisMyPlusSigma:
        return k <= untere;
    case Mindestens:
        return k >= untere;
    case Zwischen:
    case EinSigma:
    case ZweiSigma:
    case DreiSigma:
        return untere <= k && k <= obere;
    default:
        return false;
    }
}

// Has to run before ZeichneHistogramm, since the white fill wipes the whole picture, including
// what an earlier call left on a reused surface.
void ZeichneKoordinatensystem(ui::Surface& c) {
    Balkenbreite = Teilung;
    c.SetBrushColor(ui::clWhite);
    c.FillRect(0, 0, BildBreite, BildHoehe);
    c.SetPenColor(ui::clBlack);
    GlobalU::ZeichneAchsen(c, AchseLinks, AchseOben, AchseRechts, Grundlinie, Achsenbreite);
    c.SetBrushStyle(ui::BrushStyle::Clear);
    for (int j = 28; j >= 1; --j) {
        // Odd j are skipped, so the lines run from 0.02 to 0.28 in steps of 0.02.
        if (j % 2 != 0) continue;
        // One j is 14 pixels, which matches the 1400 pixels per unit of probability used for the
        // bars: j = 10 lies at 410 − 140 = 270.
        const int y = Grundlinie - GitterAbstand * j;
        c.SetPenStyle(ui::PenStyle::Dot);
        c.MoveTo(GitterLinks, y);
        c.LineTo(AchseRechts, y);
        Text(c, SkalaX, y, ui::clBlack, GlobalU::Schriftart, Zahlen::FloatToText(j / 100.0L, 2));
    }
    // The pen stays dotted: the μ and σ marks are drawn with it.
    Text(c, SkalaX, Grundlinie, ui::clBlack, GlobalU::Schriftart, QStringLiteral("0"));
    Text(c, 65, 8, ui::clBlack, GlobalU::Schriftart, QStringLiteral("P(H=k)"));
    for (int k = 0; k <= MaxN; k += 5)
        Text(c, BalkenMitte + Teilung * k, KSkalaY, FarbeKSkala, GlobalU::Schriftart, QString::number(k),
             true);
    Text(c, 773, 419, ui::clBlack, GlobalU::Schriftart, QStringLiteral("k"));
}

// Draws the bars, then the marks, then the curve, so that the curve lies on top. Without a marked
// event the result is empty, which makes PntPaint leave the panel as it is.
std::optional<QString> ZeichneHistogramm(ui::Surface& c) {
    using namespace BinomialDlgU;
    Balkenbreite = Teilung;
    const int n = AnzahlN;
    const float p = Wahrscheinlichkeit;
    float summe = 0.0f;
    for (int k = 0; k <= MaxN; ++k) {
        const bool gerade = k % 2 == 0;
        ui::TColor farbe = gerade ? FarbeGerade : FarbeUngerade;
        if (Markierung && ImEreignis(Ereignisart, k, UntereGrenze, ObereGrenze)) {
            farbe = gerade ? MarkeGerade : MarkeUngerade;
            // The loop runs to MaxN for whatever n is set, and BinomialWkt needs k ≤ n. Bars above
            // n have height 0, so their colour does not show.
            if (k <= n) summe += BinomialWkt(n, k, p);
        }
        const int links = BalkenLinks + Teilung * k;
        // A probability of 0.1 gives 140 pixels, a bar from y = 270 down to the axis at 410.
        const int hoehe = Zahlen::Rnd(Verteilung[static_cast<std::size_t>(k)] * HoeheProWkt);
        c.SetBrushColor(farbe);
        c.FillRect(links, Grundlinie - hoehe, links + Teilung, Grundlinie);
    }
    std::optional<QString> ergebnis;
    if (Markierung) {
        // Rounding can carry a sum over all bars past 1.
        if (summe > 1.0f) summe = 1.0f;
        ergebnis = ErgebnisText + QStringLiteral(" = ") + Zahlen::FloatToText(summe, 4);
    }

    c.SetBrushStyle(ui::BrushStyle::Clear);
    c.SetPenWidth(1);
    const float my = Erwartung(n, p);
    const float sigma = Streuung(n, p);
    // For μ = 20 the mark stands at 7 · 20 + 52 = 192, inside bar 20, which covers 188 to 194.
    const int xMy = Zahlen::Rnd(static_cast<long double>(Teilung) * my + 52);
    Marke(c, xMy, FarbeMy);
    Text(c, Zahlen::Rnd(static_cast<long double>(Teilung) * my + 53), MarkeTextY, FarbeMy, kSymbol,
         QStringLiteral("m"));
    for (const long double rand :
         {static_cast<long double>(my) - sigma, static_cast<long double>(my) + sigma}) {
        // For n = 100, p = 0.5 the limits 45 and 55 give x = 367 and 437.
        const int x = Zahlen::Rnd(Teilung * rand + 52);
        Marke(c, x, FarbeSigma);
        Text(c, x + 1, MarkeTextY, FarbeSigma, kSymbol, QStringLiteral("s"));
    }
    if (KurveZeichnen) ZeichneKurve(c);
    return ergebnis;
}

void ZeichneKurve(ui::Surface& c) {
    if (!KurveZeichnen) return;
    // Width and colour are put back at the end, so the surface returns with the pen the caller had
    // set.
    const int breite = c.PenWidth();
    const ui::TColor farbe = c.PenColor();
    c.SetPenWidth(KurvenBreite);
    c.SetPenColor(FarbeKurve);
    const int n = BinomialDlgU::AnzahlN;
    // One pixel is 1/7 of a k unit: the curve runs from k = 0 to k = n over the bar centres.
    for (int i = 0; i <= Teilung * n; ++i) {
        const float x = static_cast<float>(i / static_cast<long double>(Teilung));
        const int px = BalkenMitte + i;
        // The factor 1400 has to agree with HoeheProWkt, 252 / 0.18, or the curve would no longer
        // fit the bars.
        const int py = Grundlinie - Zahlen::Rnd(1400.0L * NormalDichte(n, Wahrscheinlichkeit, x));
        // Sets the start of the curve; without it the first line would come from wherever the pen
        // last stopped, such as the end of a σ mark.
        if (i == 0) c.MoveTo(px, py);
        c.LineTo(px, py);
    }
    c.SetPenWidth(breite);
    c.SetPenColor(farbe);
}

} // namespace BinomialU

using namespace BinomialU;

namespace {
const QString kDialogSchrift = GlobalU::SystemSchrift;

void Schrift(ui::Control& c, bool fett, ui::TColor farbe = ui::clBlack, int pixel = 13) {
    c.SetFontPixels(kDialogSchrift, pixel, fett, farbe);
}

// The panels of n, p, μ and σ.
const VerteilungsfensterU::TReglerMasse kRegler = {
    .PnlAnzahl = {10, 55, 175, 40},
    .LblNTxt = {4, 13, 20, 16},
    .ScrN = {30, 10, 100, 21},
    .LblN = {140, 13, 30, 16},
    .PnlWahr = {190, 55, 175, 40},
    .LblPTxt = {10, 13, 15, 16},
    .ScrP = {30, 10, 100, 21},
    .LblP = {140, 13, 32, 16},
    .PnlMy = {380, 55, 80, 41},
    .LblMTxt = {8, 13, 22, 16},
    .LblM = {30, 13, 48, 16},
    .PnlSigma = {465, 55, 80, 41},
    .LblSTxt = {8, 13, 22, 16},
    .LblS = {30, 13, 48, 16},
    .N = QStringLiteral("40"),
    .MTxt = QString(),
    .STxt = QString(),
};
} // namespace

TfrmBinomial::TfrmBinomial()
    : TVerteilungsfenster(RahmenU::TFenster::Z2Binomial, kRegler), PnlErg(*this, 570, 55, 210, 41),
      Pnt(*this, 10, 99, BildBreite, BildHoehe),
      Verteilungskurve(*this, QStringLiteral("&Verteilungskurve zeichnen"), Erklaerung),
      Wahrscheinnlichkeiten(*this, QStringLiteral("&Wahrscheinlichkeiten"), Erklaerung) {
    Schrift(LblNTxt, true);
    LblNTxt.SetAlignment(ui::Align::Right);
    Schrift(LblN, true);
    Schrift(LblPTxt, false);
    Schrift(LblP, true, ui::clBlack, 11);

    // The symbol face shows μ and σ; the label draws the letters the face puts at "m" and "s".
    LblMTxt.SetFontPixels(QStringLiteral("Symbol"), 13, true, FarbeMy);
    LblMTxt.SetCaption(ui::SymbolText(QStringLiteral("m :")));
    Schrift(LblM, true, FarbeMy);
    LblSTxt.SetFontPixels(QStringLiteral("Symbol"), 13, true, FarbeSigma);
    LblSTxt.SetCaption(ui::SymbolText(QStringLiteral("s :")));
    Schrift(LblS, true, FarbeSigma);

    PnlErg.SetFontPixels(GlobalU::Schriftart, 15, true, ui::clMaroon);
    PnlErg.SetName(QStringLiteral("Wahrscheinlichkeit"));
    Pnt.SetBoxColor(ui::clWhite);

    Pnt.OnPaint = [this] { PntPaint(); };
    ReglerEinrichten(20, 100, 40, 10, 20, 90);
    Verteilungskurve.OnClick = [this] { VerteilungskurveClick(); };
    Wahrscheinnlichkeiten.OnClick = [this] { WahrscheinlichkeitenClick(); };
    // The base window gets two callbacks: one reads the current Markierung at each call, the other
    // repaints the chart.
    NaeherungEinrichten(
        false, [] { return BinomialDlgU::Markierung; }, [this] { Pnt.Repaint(); });
}

TfrmBinomial::~TfrmBinomial() = default;

// Puts the window back to n = 40 and p = 0.5 with neither curve nor marked event. Both values are
// stored before anything is derived from them.
void TfrmBinomial::FormActivate() {
    using namespace BinomialDlgU;
    KurveZeichnen = false;
    VerteilungAktivieren();
    Markierung = false;
    zeichenflaeche_ = &Pnt.Canvas();
    LblOben.SetCaption(kBeschreibung);
    // The bars go back to their start without drawing on the way; the paint handler draws once.
    AnzahlN = 40;
    Wahrscheinlichkeit = 0.5f;
    ReglerZuruecksetzen(AnzahlN);
    Verteilungskurve.SetCaption(kKurveZeichnen);
    PnlErg.SetCaption(QString());
    // Must be done before the paint requested below, because ZeichneHistogramm takes its bar
    // heights from Verteilung.
    VerteilungBerechnen(AnzahlN, Wahrscheinlichkeit);
    KennzahlenZeigen();
    // The comparison is off whenever the window opens; it needs a marked event.
    NaeherungAus();
    Pnt.Invalidate();
}

// Yields a comparison only if the menu item is checked, an event is marked and BinomialEreignis
// can express that event. PntPaint and TabelleAlsText both ask here, so picture and table agree.
std::optional<NaeherungU::TVergleich> TfrmBinomial::Vergleich() const {
    using namespace BinomialDlgU;
    if (!NaeherungVergleichen->Checked() || !Markierung) return std::nullopt;
    const auto e = NaeherungU::BinomialEreignis(Ereignisart, UntereGrenze, ObereGrenze);
    if (!e) return std::nullopt;
    return NaeherungU::Vergleiche(AnzahlN, ScrP.Position(), *e);
}

void TfrmBinomial::FormDeactivate() {
    TVerteilungsfenster::FormDeactivate();
    // Drawn whole before it is shown again; a closed window keeps no memory for it.
    Hintergrundbild.reset();
}

ui::Surface& TfrmBinomial::Hintergrund() {
    if (!Hintergrundbild) Hintergrundbild = std::make_unique<ui::Surface>(BildBreite, BildHoehe);
    return *Hintergrundbild;
}

// Reads the stored n and p, so the change handlers must write those first.
void TfrmBinomial::KennzahlenZeigen() {
    using namespace BinomialDlgU;
    My = Erwartung(AnzahlN, Wahrscheinlichkeit);
    Sigma = Streuung(AnzahlN, Wahrscheinlichkeit);
    KennzahlenAnzeigen(Zahlen::FloatToText(My, 2), Sigma);
}

void TfrmBinomial::BildZeigen() {
    ui::Surface& bild = Hintergrund();
    ZeichneKoordinatensystem(bild);
    // The returned text can be dropped: both scroll handlers clear Markierung before coming here,
    // so there is none.
    ZeichneHistogramm(bild);
    const QRect ganz(0, 0, BildBreite, BildHoehe);
    Pnt.Canvas().CopyRect(ganz, bild, ganz);
    ui::Application::Flush();
}

// Does nothing while aktivierung_ is set. Otherwise the marked event goes first, since its bounds
// and result belong to the old n; then n is stored, and figures, bars and picture follow from it.
void TfrmBinomial::ScrNChange() {
    if (aktivierung_) return;
    BinomialDlgU::Markierung = false;
    NaeherungMenue();
    PnlErg.SetCaption(QString());
    BinomialDlgU::AnzahlN = NLesen();
    KennzahlenZeigen();
    VerteilungBerechnen(BinomialDlgU::AnzahlN, Wahrscheinlichkeit);
    BildZeigen();
}

// Takes the same steps as ScrNChange, with p read anew and n kept. The event's sum depends on p,
// so the mark and the panel text are dropped here too.
void TfrmBinomial::ScrPChange() {
    if (aktivierung_) return;
    BinomialDlgU::Markierung = false;
    NaeherungMenue();
    PnlErg.SetCaption(QString());
    Wahrscheinlichkeit = PLesen();
    KennzahlenZeigen();
    VerteilungBerechnen(BinomialDlgU::AnzahlN, Wahrscheinlichkeit);
    BildZeigen();
}

// Falls back to Pnt's own canvas until the first activation has stored one. The comparison is
// drawn last because ZeichneKoordinatensystem would wipe it.
void TfrmBinomial::PntPaint() {
    ui::Surface& c = zeichenflaeche_ ? *zeichenflaeche_ : Pnt.Canvas();
    ZeichneKoordinatensystem(c);
    if (const auto text = ZeichneHistogramm(c)) PnlErg.SetCaption(*text);
    if (const auto v = Vergleich())
        NaeherungU::Zeichne(c, QRect(VergleichLinks, VergleichOben, VergleichBreite, VergleichHoehe), *v,
                            false);
}

void TfrmBinomial::VerteilungskurveClick() {
    // Flipped before drawing, because ZeichneKurve returns at once while the flag is off.
    KurveZeichnen = !KurveZeichnen;
    if (KurveZeichnen) {
        Verteilungskurve.SetCaption(kKurveLoeschen);
        ZeichneKurve(Hintergrund());
        const QRect ganz(0, 0, BildBreite, BildHoehe);
        // Hintergrundbild can be dereferenced here because the call to Hintergrund() above has
        // made it if it was absent.
        Pnt.Canvas().CopyRect(ganz, *Hintergrundbild, ganz);
    } else {
        Verteilungskurve.SetCaption(kKurveZeichnen);
    }
    // Redraws the whole chart from Verteilung; this is also how the curve disappears, as nothing
    // erases it separately.
    Pnt.Repaint();
}

void TfrmBinomial::WahrscheinlichkeitenClick() {
    if (BinomialDlgU::frmBinomialDlg) BinomialDlgU::frmBinomialDlg->ShowModal();
    NaeherungMenue();
    // Comes before the announcement because PntPaint writes the new result into the panel, and
    // Melden takes it from there.
    Pnt.Repaint();
    // The new result is said as it stands in the panel.
    if (BinomialDlgU::Markierung && !PnlErg.Caption().isEmpty()) Melden(PnlErg.Caption());
}

// Takes n, p and the result from the captions, so the table repeats what the window shows. A
// comparison, if there is one, follows after an empty row.
QList<QStringList> TfrmBinomial::TabelleAlsText() const {
    QList<QStringList> t = TabellenText::Ereignis(LblN.Caption(), LblP.Caption(), PnlErg.Caption());
    if (const auto v = Vergleich()) t << QStringList{} << NaeherungU::Tabelle(*v, false);
    return t;
}

} // namespace Zinkel2
