/*
 * Simulates trials of n spins and sets the hit counts against the binomial distribution, in a
 * table and a bar chart. Accepted start values first fill TrefferProzent, which the table, the
 * scale and the key figures read. Drawing the scale then sets Balkenbreite, Kurvenbreite and
 * Skalenmaximum, which bars and curve need. A run counts into TrefferAnzahl and updates only the
 * touched bar and row and the sum. The paint handlers rebuild both views from these arrays, guided
 * by StartwerteGesetzt and SimulationFertig.
 */
#include "verteilungen/GluecksradU.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/GlobalU.h"
#include "common/KennzahlenDlgU.h"
#include "common/TabellenText.h"
#include "common/Zahlen.h"
#include "platform/accessibility/Accessible.h"
#include "platform/system/Application.h"
#include "verteilungen/GluecksradDlgU.h"

namespace Zinkel2 {

namespace GluecksradU {

namespace {

void Text(ui::Surface& s, bool kasten, int x, int y, ui::TColor farbe, ui::TColor kastenfarbe,
          const QString& t) {
    SaeulenU::Text(s, kasten, x, y, farbe, kastenfarbe, t, kTextgroesse);
}

// A value of the run on its white box. The box of TextZentriert leaves the top and bottom row of an
// even-height text cell alone, where the comma of a shorter earlier value ("9,00%" under "11,00%")
// would stay visible; the whole cell is cleared first.
void Wert(ui::Surface& s, int x, int y, ui::TColor farbe, const QString& t) {
    s.Font.Name = GlobalU::Schriftart;
    s.Font.Size = kTextgroesse;
    s.Font.PixelHeight = 0;
    s.Font.Bold = true;
    const QSize e = s.TextExtent(t);
    const ui::TColor pinsel = s.BrushColor();
    s.SetBrushColor(ui::clWhite);
    // The bottom is the top plus the full height, not y plus half of it: a height of 17 spans y −
    // 8 to y + 9, where halving twice would lose a row.
    s.FillRect(x - 5 - e.width() / 2, y - e.height() / 2, x + 5 + e.width() / 2,
               y - e.height() / 2 + e.height());
    s.SetBrushColor(pinsel);
    Text(s, true, x, y, farbe, ui::clWhite, t);
}

std::size_t Index(int k) { return static_cast<std::size_t>(k); }

} // namespace

// ---------------------------------------------------------------------------------------------
// Computation

float Binomialkoeffizient(int n, int k) {
    if (k == 0 || k == n || n < k + 1) return 1.0f;
    float c = 1.0f;
    // After step i the product equals C(i, k), a whole number: C(4, 2) runs through 3 / 1 = 3 and
    // 3 · 4 / 2 = 6. Multiplying before dividing keeps it whole. For n up to 20 the largest value
    // is 184756, which a float holds exactly.
    for (int i = k + 1; i <= n; ++i) c = static_cast<float>(static_cast<long double>(c) * i / (i - k));
    return c;
}

float BinomialWkt(int n, int k, float p) {
    const long double q = 1.0L - p;
    const float c = Binomialkoeffizient(n, k);
    const float pk = static_cast<float>(std::pow(static_cast<long double>(p), k));
    const float qk = static_cast<float>(std::pow(q, n - k));
    return static_cast<float>(static_cast<long double>(c) * pk * qk);
}

// Needs n of at least 1 and an angle of 1 to 359, otherwise sigma is 0 and is divided by. For n =
// 20 and 180° the mean is 10, sigma about 2.236 and the density at the mean about 0.178.
float NormalDichte(float x, int n, int winkelA) {
    const float p = static_cast<float>(static_cast<long double>(winkelA) / 360);
    const float my = static_cast<float>(n) * p;
    const float sigma = std::sqrt((1.0f - p) * my);
    const float z = (x - my) / sigma;
    const float wurzel2pi = std::sqrt(2.0f * std::numbers::pi_v<float>);
    return std::exp(-0.5f * z * z) / (sigma * wurzel2pi);
}

void WktSetzen(int n, int winkelA) {
    const float p = static_cast<float>(static_cast<long double>(winkelA) / 360);
    // Clears the entries above n that a larger earlier n may have left. The array has 21 places,
    // so n may be 20 at most; at() throws beyond that.
    TrefferProzent.fill(0.0f);
    for (int k = 0; k <= n; ++k)
        TrefferProzent.at(Index(k)) =
            static_cast<float>(static_cast<long double>(BinomialWkt(n, k, p)) * 100);
}

// Relies on WktSetzen having filled TrefferProzent. With n = 20 and 180° the peak is 17.62 %, so
// 100 trials give 18.
std::int32_t ErwarteteHoechstzahl(int n, std::int32_t anzahlWH) {
    float pmax = 0;
    for (int k = 0; k <= n; ++k) pmax = std::max(pmax, TrefferProzent.at(Index(k)));
    return Zahlen::Rnd(static_cast<long double>(pmax) / 100 * anzahlWH);
}

// The extra share falls from 40 % to nothing above 1000, as larger counts scatter relatively less:
// 18 becomes 25.2, while 1200 stays 1200.
long double MitKopfraum(std::int32_t e) {
    if (e <= 20) return e * 1.4L;
    if (e <= 50) return e * 1.2L;
    if (e <= 200) return e * 1.1L;
    if (e <= 1000) return e * 1.05L;
    return e;
}

std::int32_t SkalenmaximumFuer(int n, std::int32_t anzahlWH) {
    // The value with head room is cut to a whole number, 25.2 to 25, before the step is chosen;
    // the top of the scale is then kStufen such steps.
    const auto m = static_cast<std::int32_t>(std::trunc(MitKopfraum(ErwarteteHoechstzahl(n, anzahlWH))));
    return GlobalU::Skalenschritt(m) * kStufen;
}

int Versuch(int n, int winkelA, const Zufall::TQuelle& zufall) {
    int treffer = 0;
    // Each spin draws once from 0 … 359. With 180 the values 0 to 179 are hits, exactly half of
    // them, so no rounding enters the probability.
    for (int i = 0; i < n; ++i)
        if (zufall(360) < winkelA) ++treffer;
    return treffer;
}

QString Beschreibung(int n, std::int32_t anzahlWH) {
    const QString dreh = QString::number(n);
    return QStringLiteral("Ein Glücksrad wird ") + dreh +
           QStringLiteral(" mal gedreht. Die Anzahl der erhaltenen Treffer ") +
           QStringLiteral("kann dabei die Werte 0 - ") + dreh +
           QStringLiteral(" annehmen. Eine Simulation führt ") +
           QStringLiteral("den Vorgang des Drehens des Glückrades ") + QString::number(anzahlWH) +
           QStringLiteral(" mal durch.");
}

// Sums k and k² with their weights and takes the variance as mean square minus squared mean. With
// n = 2, four trials and counts 1, 2, 1, the mean is 1, the mean square 1.5 and EmpVarianz 0.5;
// percentages of 25, 50 and 25 give the same theoretical values.
GlobalU::TKennzahlen KennzahlenBerechnen(int n, std::int32_t anzahlWH) {
    // Every sum is held in single precision after each step.
    GlobalU::TKennzahlen z;
    for (int k = 0; k <= n; ++k) {
        const long double h = TrefferAnzahl.at(Index(k));
        const long double w = TrefferProzent.at(Index(k));
        // The empirical sums divide by the number of trials, so they are skipped when it is 0.
        if (anzahlWH > 0) {
            z.Mittelwert = static_cast<float>(z.Mittelwert + k * h / anzahlWH);
            z.EmpVarianz = static_cast<float>(z.EmpVarianz + static_cast<long double>(k) * k * h / anzahlWH);
        }
        z.Erwartungswert = static_cast<float>(z.Erwartungswert + k * w / 100);
        z.Varianz = static_cast<float>(z.Varianz + static_cast<long double>(k) * k * w / 100);
    }
    const long double m = z.Mittelwert;
    const long double e = z.Erwartungswert;
    z.EmpVarianz = static_cast<float>(z.EmpVarianz - m * m);
    z.Varianz = static_cast<float>(z.Varianz - e * e);
    return z;
}

// ---------------------------------------------------------------------------------------------
// Drawing

void TabelleZeichnen(ui::Surface& s, int n) {
    const int zeilen = n + 3;
    s.SetBrushColor(ui::clWhite);
    s.FillRect(0, 0, kSpalten * kSpaltenbreite, kZeilenhoehe * zeilen);
    const auto w = ui::clWhite;
    Text(s, false, kSpalteK, ZeileMitte(0), ui::clBlack, w, QStringLiteral("Ausfall: k"));
    Text(s, false, kSpalteAnzahl, ZeileMitte(0), ui::clBlack, w, QStringLiteral("H = k"));
    Text(s, false, kSpalteRelativ, ZeileMitte(0), ui::clBlack, w, QStringLiteral("rel.Häuf. h"));
    Text(s, false, kSpalteP, ZeileMitte(0), ui::clBlack, w, QStringLiteral("P( H = k )"));
    for (int k = 0; k <= n; ++k) {
        Text(s, false, kSpalteK, ZeileMitte(k + 1), ui::clBlack, w, QString::number(k));
        Text(s, false, kSpalteP, ZeileMitte(k + 1), kWktFarbe, w,
             Zahlen::ProzentText(TrefferProzent.at(Index(k))));
    }
    Text(s, false, kSpalteK, ZeileMitte(n + 2), ui::clBlack, w, QStringLiteral("Summe"));
    // A fixed text, so rounding in the rows above does not show up in the sum.
    Text(s, false, kSpalteP, ZeileMitte(n + 2), ui::clBlack, w, QStringLiteral("100,00%"));
    s.SetPenColor(ui::clBlack);
    s.SetPenStyle(ui::PenStyle::Solid);
    GlobalU::ZeichneTabelle(s, 0, 0, zeilen, kSpalten, kZeilenhoehe, kSpaltenbreite);
}

void SkalaZeichnen(ui::Surface& s, int n, std::int32_t anzahlWH) {
    using namespace GlobalU;
    Skalenmaximum = SkalenmaximumFuer(n, anzahlWH);
    SaeulenU::Skala(s, Skalenmaximum, kTextgroesse);

    // For n = 20 a bar is 400 / 42 = 9 pixels wide. Each class takes two bar widths, so the
    // centres of class 0 and class n are 2 · 20 · 9 = 360 pixels apart.
    Balkenbreite = BalkenbreiteFuer(n);
    Kurvenbreite = 2 * n * Balkenbreite;
    for (int k = 0; k <= n; ++k)
        Text(s, true, KlassenMitte(Balkenbreite, k), kKlassenY, kTrefferfarbe, ui::clBtnFace,
             QString::number(k));
}

void BalkenZeichnen(ui::Surface& s, int k, std::int32_t anzahl) {
    SaeulenU::Balken(s, Balkenbreite, k, kTrefferfarbe, anzahl, GlobalU::Skalenmaximum);
}

void ZeileZeichnen(ui::Surface& s, int x0, int y0, int zeilenhoehe, int spaltenbreite, int k,
                   std::int32_t anzahl, std::int32_t anzahlWH) {
    // With y0 = 21 the origin already lies below the header, so k = 0 lands in table row 1, at 31.
    // The columns work out to 70 + 35 = 105 and 140 + 35 = 175, the centres used by the headings.
    const int y = y0 + zeilenhoehe * k + 10;
    const int halb = spaltenbreite / 2;
    Wert(s, x0 + spaltenbreite + halb, y, kTrefferfarbe, QString::number(anzahl));
    Wert(s, x0 + 2 * spaltenbreite + halb, y, kTrefferfarbe, Zahlen::Prozent(anzahl, anzahlWH));
}

void SummeZeichnen(ui::Surface& s, int x0, int y0, int zeilenhoehe, int spaltenbreite, int n,
                   std::int32_t versuch, std::int32_t anzahlWH) {
    // One row below outcome n. The share is taken of the planned total, so it climbs during the
    // run: 50 of 200 shows a quarter.
    const int y = y0 + zeilenhoehe * (n + 1) + 10;
    const int halb = spaltenbreite / 2;
    Wert(s, x0 + spaltenbreite + halb, y, ui::clBlack, QString::number(versuch));
    Wert(s, x0 + 2 * spaltenbreite + halb, y, ui::clBlack, Zahlen::Prozent(versuch, anzahlWH));
}

void TabelleAuffrischen(ui::Surface& s, int n) {
    using namespace GlobalU;
    for (int k = 0; k <= n; ++k)
        ZeileZeichnen(s, kWerteLinks, kWerteOben, kZeilenhoehe, kSpaltenbreite, k, TrefferAnzahl.at(Index(k)),
                      AnzahlWH);
    SummeZeichnen(s, kWerteLinks, kWerteOben, kZeilenhoehe, kSpaltenbreite, n, AktVersuch, AnzahlWH);
}

void BalkenAuffrischen(ui::Surface& s, int n) {
    for (int k = 0; k <= n; ++k) BalkenZeichnen(s, k, TrefferAnzahl.at(Index(k)));
}

void KurveZeichnen(ui::Surface& s, int n, int winkelA, std::int32_t anzahlWH) {
    // Both are divisors below, and Kurvenbreite is 0 until SkalaZeichnen has run.
    if (Kurvenbreite <= 0 || GlobalU::Skalenmaximum <= 0) return;
    const int alteBreite = s.PenWidth();
    const ui::TColor alteFarbe = s.PenColor();
    s.SetPenWidth(kKurvenbreiteStift);
    s.SetPenColor(kWktFarbe);
    s.SetPenStyle(ui::PenStyle::Solid);
    const int links = SaeulenU::kBalkenStart + Balkenbreite;
    for (int j = 0; j <= Kurvenbreite; ++j) {
        // Maps the pixel back to a class value: at 360 pixels and n = 20, j = 180 gives x = 10.
        const float x = static_cast<float>(j) * n / Kurvenbreite;
        // Classes are one unit wide, so density times trials is an expected count, then scaled to
        // pixels. A density of 0.178 with 100 trials is 17.8; at a maximum of 50 on 400 pixels
        // that is about 142 pixels.
        const long double y = static_cast<long double>(NormalDichte(x, n, winkelA)) * anzahlWH *
                              SaeulenU::kSkalenhoehe / GlobalU::Skalenmaximum;
        const int py = kAchseUnten - Zahlen::Rnd(y);
        if (j == 0)
            s.MoveTo(links, py);
        else
            s.LineTo(links + j, py);
    }
    s.SetPenWidth(alteBreite);
    s.SetPenColor(alteFarbe);
}

} // namespace GluecksradU

// ---------------------------------------------------------------------------------------------
// TfrmGluecksrad

namespace {
const QRect kLblP(5, 61, 281, 20);
const QRect kPnlP(290, 58, 71, 25);
// One pixel more than 4 · 70 by 23 · 20, the table at n = 20, leaving room for the closing grid
// lines.
const QRect kPntTab(10, 90, 281, 461);
const QRect kPntGraf(295, 100, 485, 441);
// Bold Arial 11 points, as the frame's count display.
constexpr int kAnzeigePixel = 15;
} // namespace

TfrmGluecksrad::TfrmGluecksrad()
    : TExperimentFenster(RahmenU::TFenster::Z2Gluecksrad),
      lblP(*this, kLblP.x(), kLblP.y(), kLblP.width(), kLblP.height(),
           QStringLiteral("Wahrscheinlichkeit für einen Treffer")),
      pnlP(*this, kPnlP.x(), kPnlP.y(), kPnlP.width(), kPnlP.height()),
      PntTab(*this, kPntTab.x(), kPntTab.y(), kPntTab.width(), kPntTab.height()),
      PntGraf(*this, kPntGraf.x(), kPntGraf.y(), kPntGraf.width(), kPntGraf.height()) {
    lblP.SetFontPixels(GlobalU::Schriftart, kAnzeigePixel, true, ui::clBlack);
    lblP.SetAlignment(ui::Align::Right);
    pnlP.SetFontPixels(GlobalU::Schriftart, kAnzeigePixel, true, ui::clMaroon);
    ui::SetValueCaption(pnlP, lblP);
    lblP.Hide();
    pnlP.Hide();
    PntTab.OnPaint = [this] { PntTabPaint(); };
    PntGraf.OnPaint = [this] { PntGrafPaint(); };
}

// Despite the name, true shows the displays and false hides them. lblWH and pWH can be null and
// are checked.
void TfrmGluecksrad::AnzeigenVerbergen(bool sichtbar) {
    lblP.SetVisible(sichtbar);
    pnlP.SetVisible(sichtbar);
    if (lblWH) lblWH->SetVisible(sichtbar);
    if (pWH) pWH->SetVisible(sichtbar);
}

// Each activation starts over with equal sectors, 20 spins and no curve, which the dialog picks up
// when it opens.
void TfrmGluecksrad::FormActivate() {
    using namespace GlobalU;
    RahmenAktivieren();
    GluecksradDlgU::VerteilungZeigen = false;
    AnzeigenVerbergen(false);
    GluecksradDlgU::WinkelA = 180;
    GluecksradDlgU::WinkelB = 180;
    GluecksradDlgU::Drehungen = GluecksradDlgU::kDrehungenMax;
}

void TfrmGluecksrad::PntTabPaint() {
    using namespace GlobalU;
    const int n = GluecksradDlgU::Drehungen;
    if (StartwerteGesetzt) GluecksradU::TabelleZeichnen(PntTab.Canvas(), n);
    if (SimulationFertig) GluecksradU::TabelleAuffrischen(PntTab.Canvas(), n);
}

void TfrmGluecksrad::PntGrafPaint() {
    using namespace GlobalU;
    using namespace GluecksradU;
    const int n = GluecksradDlgU::Drehungen;
    ui::Surface& s = PntGraf.Canvas();
    // Order matters: the scale sets the widths that the bars and the curve use, and the curve
    // comes last to lie on top.
    if (StartwerteGesetzt) {
        SaeulenU::Achsen(s);
        SkalaZeichnen(s, n, AnzahlWH);
    }
    if (SimulationFertig) {
        BalkenAuffrischen(s, n);
        if (GluecksradDlgU::VerteilungZeigen) KurveZeichnen(s, n, GluecksradDlgU::WinkelA, AnzahlWH);
    }
}

void TfrmGluecksrad::StartwerteClick() {
    using namespace GlobalU;
    StartwerteBeginn();
    AnzeigenVerbergen(false);
    if (GluecksradDlgU::frmGluecksradDlg) GluecksradDlgU::frmGluecksradDlg->ShowModal();
    StartwerteDialogZu();
    FarbenSetzen();
    if (Abgebrochen) {
        // The old table and chart stay until the next repaint, which then finds nothing to draw.
        StartwerteAbgebrochen();
        return;
    }
    const int n = GluecksradDlgU::Drehungen;
    // Has to precede the repaints, because table and scale read TrefferProzent.
    GluecksradU::WktSetzen(n, GluecksradDlgU::WinkelA);
    StartwerteAngenommen(GluecksradU::Beschreibung(n, AnzahlWH));
    pnlP.SetCaption(GluecksradDlgU::WktText(GluecksradDlgU::WinkelA));
    lblP.Show();
    pnlP.Show();
    // The paint handlers test this flag, so it is set before the repaints.
    StartwerteGesetzt = true;
    PntTab.Repaint();
    PntGraf.Repaint();
}

void TfrmGluecksrad::SimulationClick() {
    using namespace GlobalU;
    using namespace GluecksradU;
    // With the flag off, the repaints leave an empty table and a fresh scale, so the run does not
    // draw over old results.
    SimulationFertig = false;
    PntTab.Repaint();
    PntGraf.Repaint();
    SimulationBeginn();
    Berechnen(kWerteLinks, kWerteOben, kZeilenhoehe, kSpaltenbreite);
    SimulationEnde();
    // Bars and, if chosen, the curve are drawn anew once the run is over.
    SimulationFertig = true;
    PntGraf.Repaint();
}

void TfrmGluecksrad::Berechnen(int x0, int y0, int zeilenhoehe, int spaltenbreite) {
    using namespace GlobalU;
    using namespace GluecksradU;
    const int n = GluecksradDlgU::Drehungen;
    const int a = GluecksradDlgU::WinkelA;
    ui::Surface& tab = PntTab.Canvas();
    ui::Surface& graf = PntGraf.Canvas();
    TrefferAnzahl.fill(0);
    // The callbacks hold locals by reference, so Lauf must be done with them when it returns.
    // Ziehen performs one trial, whose h in 0 … n serves as the index, and renews just the bar and
    // row of h; Danach renews the sum row.
    Lauf(AnzahlWH, {.Ziehen =
                        [&](std::int32_t) {
                            const int h = Versuch(n, a, ui::Application::Random);
                            Versuche.Neu({h});
                            const std::int32_t anzahl = ++TrefferAnzahl.at(static_cast<std::size_t>(h));
                            BalkenZeichnen(graf, h, anzahl);
                            ZeileZeichnen(tab, x0, y0, zeilenhoehe, spaltenbreite, h, anzahl, AnzahlWH);
                            return true;
                        },
                    .Danach =
                        [&](std::int32_t t) {
                            SummeZeichnen(tab, x0, y0, zeilenhoehe, spaltenbreite, n, t, AnzahlWH);
                        }});
}

void TfrmGluecksrad::KennzahlenClick() {
    using namespace GlobalU;
    KennzahlenDlgU::Zeige(GluecksradU::KennzahlenBerechnen(GluecksradDlgU::Drehungen, AnzahlWH));
}

QList<QStringList> TfrmGluecksrad::TabelleAlsText() const {
    using namespace GlobalU;
    // Without start values there is no distribution yet, so the list is empty.
    if (!StartwerteGesetzt) return {};
    const int n = GluecksradDlgU::Drehungen;
    QList<TabellenText::TAusgang> ausgaenge;
    for (int k = 0; k <= n; ++k)
        ausgaenge << TabellenText::TAusgang{QString::number(k),
                                            GluecksradU::TrefferAnzahl.at(static_cast<std::size_t>(k)),
                                            GluecksradU::TrefferProzent.at(static_cast<std::size_t>(k))};
    // The headings repeat those of TabelleZeichnen and must be changed together with them.
    return TabellenText::Haeufigkeiten(QStringList{QStringLiteral("Ausfall: k"), QStringLiteral("H = k"),
                                                   QStringLiteral("rel.Häuf. h"),
                                                   QStringLiteral("P( H = k )")},
                                       ausgaenge, SimulationFertig, AktVersuch, AnzahlWH);
}

} // namespace Zinkel2
