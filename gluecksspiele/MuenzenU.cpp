/*
 * Simulates repeated series of n coin tosses and shows how often each number of heads occurs, as a
 * table and as columns beside the binomial probabilities. Accepted start values fill WappenWkt and
 * release the empty frames; a simulation then fills WappenAnzahl and draws row and column trial by
 * trial. The paint handlers rebuild the same picture from these shared arrays, guided by
 * StartwerteGesetzt and SimulationFertig. The scale and column width set by GrafikRahmen must be
 * in place before a column is drawn.
 */
#include "gluecksspiele/MuenzenU.h"

#include <cmath>

#include "common/GlobalU.h"
#include "common/KennzahlenDlgU.h"
#include "common/TabellenText.h"
#include "common/Zahlen.h"
#include "gluecksspiele/MuenzenDlgU.h"
#include "platform/accessibility/Accessible.h"
#include "platform/system/Application.h"

namespace Zinkel1 {

namespace MuenzenU {

using namespace GlobalU;

// Multiplies i / (i - k) for i from k + 1 to n; k = 0 and k = n leave the 1. Multiplying before
// dividing keeps each intermediate value whole, as it is itself a binomial coefficient: for n = 5,
// k = 2 the steps are 3, 6, 10. Truncation therefore loses nothing for the small n used here.
std::int32_t Binomialkoeffizient(int n, int k) {
    float x = 1;
    if (k != n && k != 0)
        for (int i = k + 1; i <= n; ++i) x = static_cast<float>(static_cast<long double>(i) * x / (i - k));
    return static_cast<std::int32_t>(std::trunc(x));
}

// Result is a fraction from 0 to 1; WktSetzen turns it into percent.
float BinomialWkt(int n, int k, long double p) {
    return static_cast<float>(std::pow(p, static_cast<long double>(k)) * Binomialkoeffizient(n, k) *
                              std::pow(1 - p, static_cast<long double>(n - k)));
}

// Stores percentages for 0 to n heads, so n = 2 with p = 0.5 gives 25, 50, 25. Entries above n
// keep their previous values, which is why readers must stop at n.
void WktSetzen(int n, long double p) {
    for (int k = 0; k <= n && k <= kMaxWuerfe; ++k)
        WappenWkt[static_cast<std::size_t>(k)] =
            static_cast<float>(static_cast<long double>(BinomialWkt(n, k, p)) * 100);
}

// Takes the middle outcome n / 2, the likeliest one at p = 0.5. The two exponents add up to n for
// odd n as well: n = 3 with 1000 trials gives 3 · 0.5 · 0.25 · 1000 = 375.
std::int32_t ErwarteteHoechstzahl(int n, std::int32_t anzahlWH) {
    const long double halb = 0.5L;
    return Zahlen::Rnd(Binomialkoeffizient(n, n / 2) * std::pow(halb, static_cast<long double>(n / 2)) *
                       std::pow(halb, static_cast<long double>((n + 1) / 2)) * anzahlWH);
}

std::int32_t SkalaMaximum(std::int32_t erwartet) { return SaeulenU::SkalaMaximum(erwartet); }

// Divides 400 by twice the n + 1 outcomes and drops the fraction: n = 1 gives 100, n = 10 gives
// 18.
std::int32_t SaeulenbreiteFuer(int n) { return static_cast<std::int32_t>(std::trunc(400.0 / (2 * n + 2))); }

// One trial: n draws, with the heads counted. The threshold of 50 in 100 belongs to the 0.5 that
// StartwerteClick passes to WktSetzen and that pnlP displays; changing one alone would make
// simulation and theory disagree.
int Versuch(int n, const Zufall::TQuelle& zufall) {
    int k = 0;
    for (int wurf = 0; wurf < n; ++wurf)
        if (zufall(100) >= 50) ++k;
    return k;
}

QString Beschreibung(int n, std::int32_t anzahlWH) {
    return QStringLiteral("Ein Münze wird ") + QString::number(n) +
           QStringLiteral(" mal geworfen. Die Anzahl der erhaltenen Wappen ") +
           QStringLiteral("kann dabei die Werte 0 - ") + QString::number(n) +
           QStringLiteral(" annehmen. Eine Simulation führt ") +
           QStringLiteral("den Vorgang des Werfens einer Münze ") + QString::number(anzahlWH) +
           QStringLiteral(" mal durch.");
}

GlobalU::TKennzahlen KennzahlenBerechnen(int n, std::int32_t anzahlWH) {
    return SaeulenU::KennzahlenBerechnen(0, n, WappenAnzahl, WappenWkt, anzahlWH);
}

// The n + 3 rows hold the heading, the n + 1 outcomes and the total.
void TabelleRahmen(ui::Surface& s, int n) {
    SaeulenU::TabelleKopf(s, n + 3, QStringLiteral("Wappen"));
    for (int k = 0; k <= n; ++k)
        SaeulenU::TabelleZeile(s, Zeile(k), Farben[k], QString::number(k),
                               WappenWkt[static_cast<std::size_t>(k)]);
    SaeulenU::TabelleSumme(s, Summenzeile(n));
    SaeulenU::TabelleGitter(s, n + 3);
}

void ZeileSchreiben(ui::Surface& s, int k, std::int32_t anzahlWH) {
    SaeulenU::ZellenSchreiben(s, kSpalte[1], kSpalte[2], ZeilenMitte(Zeile(k)), Farben[k],
                              WappenAnzahl[static_cast<std::size_t>(k)], anzahlWH);
}

void SummeSchreiben(ui::Surface& s, int n, std::int32_t versuch, std::int32_t anzahlWH) {
    SaeulenU::ZellenSchreiben(s, kSpalte[1], kSpalte[2], ZeilenMitte(Summenzeile(n)), ui::clBlack, versuch,
                              anzahlWH);
}

// Rewrites every row from the stored counts for a repaint; during a run Berechnen writes just the
// row that changed.
void TabelleErgebnis(ui::Surface& s, int n, std::int32_t aktVersuch, std::int32_t anzahlWH) {
    for (int k = 0; k <= n; ++k) ZeileSchreiben(s, k, anzahlWH);
    SummeSchreiben(s, n, aktVersuch, anzahlWH);
}

// Sets Skalenmaximum and MuenzSaeulenbreite, which BalkenZeichnen reads. The scale comes from the
// expected peak, not from counts, so it stays fixed while the columns grow.
void GrafikRahmen(ui::Surface& s, int n, std::int32_t anzahlWH) {
    Skalenmaximum = SkalaMaximum(ErwarteteHoechstzahl(n, anzahlWH));
    SaeulenU::Skala(s, Skalenmaximum);
    MuenzSaeulenbreite = SaeulenbreiteFuer(n);
    SaeulenU::Beschriftung(s, MuenzSaeulenbreite, 0, n);
}

void BalkenZeichnen(ui::Surface& s, int k) {
    SaeulenU::Balken(s, MuenzSaeulenbreite, k, Farben[k], WappenAnzahl[static_cast<std::size_t>(k)],
                     Skalenmaximum);
}

void GrafikErgebnis(ui::Surface& s, int n) {
    for (int k = 0; k <= n; ++k) BalkenZeichnen(s, k);
}

} // namespace MuenzenU

using namespace GlobalU;
using namespace MuenzenU;

TfrmMuenzen::TfrmMuenzen()
    : TExperimentFenster(RahmenU::TFenster::Z1Muenzen),
      lblP(*this, 0, 71, 236, 20, QStringLiteral("Wahrscheinlichkeit für Wappen")),
      pnlP(*this, 240, 68, 51, 25, QStringLiteral("0,5")),
      PntTab(*this, kTabLinks, kTabOben, kTabBreite, kTabHoehe),
      PntGraf(*this, kGrafLinks, kGrafOben, kGrafBreite, kGrafHoehe) {
    lblP.SetAlignment(ui::Align::Right);
    lblP.SetFontPixels(Schriftart, 15, true, ui::clBlack);
    pnlP.SetFontPixels(Schriftart, 15, true, ui::clMaroon);
    ui::SetValueCaption(pnlP, lblP);
    // The probability display stays hidden until start values have been accepted.
    lblP.Hide();
    pnlP.Hide();
    PntTab.SetName(QStringLiteral("Häufigkeitstabelle"));
    PntGraf.SetName(QStringLiteral("Säulendiagramm"));
    PntTab.OnPaint = [this] { PntTabPaint(); };
    PntGraf.OnPaint = [this] { PntGrafPaint(); };
}

void TfrmMuenzen::FormActivate() {
    RahmenAktivieren();
    lblP.Hide();
    pnlP.Hide();
}

// Frame first, counts on top. After accepted start values without a simulation the table shows
// only the probabilities.
void TfrmMuenzen::PntTabPaint() {
    const int n = MuenzenDlgU::AnzahlWuerfe;
    if (StartwerteGesetzt) TabelleRahmen(PntTab.Canvas(), n);
    if (SimulationFertig) TabelleErgebnis(PntTab.Canvas(), n, AktVersuch, AnzahlWH);
}

void TfrmMuenzen::PntGrafPaint() {
    const int n = MuenzenDlgU::AnzahlWuerfe;
    ui::Surface& s = PntGraf.Canvas();
    if (StartwerteGesetzt) {
        SaeulenU::Achsen(s);
        GrafikRahmen(s, n, AnzahlWH);
    }
    if (SimulationFertig) GrafikErgebnis(s, n);
}

void TfrmMuenzen::StartwerteClick() {
    StartwerteBeginn();
    if (MuenzenDlgU::frmMuenzenDlg) MuenzenDlgU::frmMuenzenDlg->ShowModal();
    StartwerteDialogZu();
    lblP.Hide();
    pnlP.Hide();
    // The table and the columns take their colours from Farben, so it is filled before the
    // repaints.
    FarbenSetzen();
    PntTab.Repaint();
    PntGraf.Repaint();
    if (Abgebrochen) {
        StartwerteAbgebrochen();
        return;
    }
    // The probabilities must be set before StartwerteGesetzt lets the table print them.
    WktSetzen(MuenzenDlgU::AnzahlWuerfe, 0.5L);
    StartwerteAngenommen(Beschreibung(MuenzenDlgU::AnzahlWuerfe, AnzahlWH));
    lblP.Show();
    pnlP.Show();
    StartwerteGesetzt = true;
    PntTab.Repaint();
    PntGraf.Repaint();
}

void TfrmMuenzen::SimulationClick() {
    SimulationBeginn();
    // Cleared around the repaints so that they draw empty frames without the previous run's
    // counts, then set again before the new run, so that a repaint from then on includes the
    // counts.
    SimulationFertig = false;
    SaeulenU::Achsen(PntGraf.Canvas());
    PntGraf.Repaint();
    PntTab.Repaint();
    SimulationFertig = true;
    Berechnen();
    SimulationEnde();
}

void TfrmMuenzen::Berechnen() {
    const int n = MuenzenDlgU::AnzahlWuerfe;
    ui::Surface& tab = PntTab.Canvas();
    ui::Surface& graf = PntGraf.Canvas();
    // Outcomes that never occur in this run must show zero, not a count from the last one.
    WappenAnzahl.fill(0);
    std::array<std::int32_t, kMaxWuerfe + 1> anzahl{};
    Lauf(AnzahlWH, {.Ziehen =
                        [&](std::int32_t) {
                            // The outcome is the index for count, row and column alike; it lies in
                            // 0 to n, within the kMaxWuerfe + 1 entries.
                            const int k = Versuch(n, ui::Application::Random);
                            Versuche.Neu({k});
                            const auto kk = static_cast<std::size_t>(k);
                            ++anzahl[kk];
                            // Stored before drawing, because BalkenZeichnen and ZeileSchreiben
                            // read WappenAnzahl.
                            WappenAnzahl[kk] = anzahl[kk];
                            BalkenZeichnen(graf, k);
                            ZeileSchreiben(tab, k, AnzahlWH);
                            return true;
                        },
                    .Danach = [&](std::int32_t i) { SummeSchreiben(tab, n, i, AnzahlWH); }});
}

void TfrmMuenzen::KennzahlenClick() {
    KennzahlenDlgU::Zeige(KennzahlenBerechnen(MuenzenDlgU::AnzahlWuerfe, AnzahlWH));
}

// Gives an empty list until start values are accepted. Afterwards it passes on counts and
// percentages for 0 to n heads, together with SimulationFertig.
QList<QStringList> TfrmMuenzen::TabelleAlsText() const {
    using namespace GlobalU;
    if (!StartwerteGesetzt) return {};
    const int n = MuenzenDlgU::AnzahlWuerfe;
    QList<TabellenText::TAusgang> ausgaenge;
    for (int k = 0; k <= n; ++k)
        ausgaenge << TabellenText::TAusgang{QString::number(k),
                                            MuenzenU::WappenAnzahl.at(static_cast<std::size_t>(k)),
                                            MuenzenU::WappenWkt.at(static_cast<std::size_t>(k))};
    return TabellenText::Haeufigkeiten(QStringLiteral("Wappen"), ausgaenge, SimulationFertig, AktVersuch,
                                       AnzahlWH);
}

} // namespace Zinkel1
