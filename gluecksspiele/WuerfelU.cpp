/*
 * Simulates four dice experiments and shows the counts as a table and a bar chart beside the
 * calculated percentages. The free functions in WuerfelU throw the dice, calculate and draw,
 * guided by one row of layout figures per experiment; TfrmWuerfel connects them to the window.
 * StartwerteClick fills the probabilities and draws the empty frames, and SimulationClick then
 * runs Berechnen, which counts each trial and redraws its bar and row. The counts are shared
 * state, so the paint handlers, the key figures and the text table can work from them later.
 */
#include "gluecksspiele/WuerfelU.h"

#include <cmath>

#include "common/GlobalU.h"
#include "common/KennzahlenDlgU.h"
#include "common/TabellenText.h"
#include "common/Zahlen.h"
#include "gluecksspiele/WuerfelDlgU.h"
#include "platform/system/Application.h"

namespace Zinkel1 {

namespace WuerfelU {

using enum TWuerfelExperiment;

namespace {

using GlobalU::Farben;

// Each row holds the first and last outcome, the number of table rows, the bar width and the last
// outcome with a bar. The table rows are the outcomes plus heading and sum row: 6 + 2 = 8 for one
// die, 11 + 2 = 13 for two. The order follows the enum.
const std::array<TExperiment, 4> kExperimente = {{
    {1, 6, 8, 33, 6},    // one die
    {2, 12, 13, 18, 12}, // sum of two dice
    {3, 18, 18, 12, 18}, // sum of three dice
    {1, 19, 21, 11, 18}, // throws up to the first six; 19 stands for more than 18 and has no bar
}};

} // namespace

// The enum starts at 1, hence the subtraction. A value of 0 would wrap round to a huge index, for
// which at() throws just as it does for 5 and above.
const TExperiment& Experiment(TWuerfelExperiment e) {
    return kExperimente.at(static_cast<std::size_t>(e) - 1);
}

// Returns a reference into the shared counts, so that Berechnen can assign through it and the
// paint handlers read the same cell.
std::int32_t& Anzahl(TWuerfelExperiment e, int ergebnis) {
    switch (e) {
    case EinWuerfel:
        return Anzahl1[ergebnis];
    case ZweiWuerfel:
        return Anzahl2[ergebnis];
    case DreiWuerfel:
        return Anzahl3[ergebnis];
    case ErsteSechs:
        return Anzahl4[ergebnis];
    }
    throw std::out_of_range("Würfelexperiment ausserhalb 1..4");
}

float Wkt(TWuerfelExperiment e, int ergebnis) {
    switch (e) {
    case EinWuerfel:
        return Wkt1[ergebnis];
    case ZweiWuerfel:
        return Wkt2[ergebnis];
    case DreiWuerfel:
        return Wkt3[ergebnis];
    case ErsteSechs:
        return Wkt4[ergebnis];
    }
    throw std::out_of_range("Würfelexperiment ausserhalb 1..4");
}

// The values are percentages, not fractions. They have to be filled before a table is drawn,
// because TabelleRahmen and TabelleAlsText read them through Wkt.
void WktSetzen() {
    for (int k = 1; k <= 6; ++k) Wkt1[k] = static_cast<float>(100.0L / 6);
    // The sum s has 6 - |s - 7| ways out of 36: for s = 4 these are 3 ways, or 8.33 percent.
    for (int s = 2; s <= 12; ++s) Wkt2[s] = static_cast<float>((6 - std::abs(s - 7)) * 100.0L / 36);
    // Ways of throwing the sums 3..18 with three dice.
    static constexpr int kWege3[16] = {1, 3, 6, 10, 15, 21, 25, 27, 27, 25, 21, 15, 10, 6, 3, 1};
    // Index 0 stands for the sum 3, and the ways add up to 216. The sum 6 takes index 3: 10 ways,
    // or 4.63 percent.
    for (int s = 3; s <= 18; ++s) Wkt3[s] = static_cast<float>(kWege3[s - 3] * 100.0L / 216);
    // The first six on throw k needs k - 1 misses and then a hit. For k = 2 this is 5/6 × 1/6, or
    // 13.89 percent.
    for (int k = 1; k <= 18; ++k) Wkt4[k] = static_cast<float>(std::pow(5.0L / 6, k - 1) * (1.0L / 6) * 100);
    // (5/6)^18 of a hundred, to two decimals.
    Wkt4[19] = 3.76f;
}

void AnzahlenLeeren() {
    Anzahl1.Leeren();
    Anzahl2.Leeren();
    Anzahl3.Leeren();
    Anzahl4.Leeren();
}

// Plays one trial and returns the outcome, which also serves as index for counts, colours and
// table rows. The source is called exactly once per throw; Berechnen relies on this to record the
// single dice.
int Versuch(TWuerfelExperiment e, const Zufall::TQuelle& zufall) {
    auto wurf = [&zufall] { return zufall(6) + 1; };
    switch (e) {
    case EinWuerfel:
        return wurf();
    case ZweiWuerfel: {
        const int a = wurf();
        return a + wurf();
    }
    case DreiWuerfel: {
        const int a = wurf();
        const int b = wurf();
        return a + b + wurf();
    }
    case ErsteSechs: {
        // Starts at 1 because the throw that brings the six counts too. Only a six ends the loop,
        // so the source must be able to return 5.
        int wuerfe = 1;
        while (wurf() != 6) ++wuerfe;
        // Longer series share outcome 19: a first six on throw 18 gives 18, one on throw 25 gives
        // 19.
        return wuerfe <= 18 ? wuerfe : 19;
    }
    }
    throw std::out_of_range("Würfelexperiment ausserhalb 1..4");
}

// For 600 trials this gives 75 with three dice and 100 otherwise. The sum 7 of two dice has 6/36,
// and a first six is likeliest on the very first throw.
std::int32_t ErwarteteHoechstzahl(TWuerfelExperiment e, std::int32_t anzahlWH) {
    // The likeliest outcome: 27/216 for three dice, 1/6 for the others.
    if (e == DreiWuerfel) return Zahlen::Rnd(anzahlWH * 0.125L);
    return Zahlen::Rnd(static_cast<long double>(anzahlWH) / 6);
}

std::int32_t MitKopfraum(std::int32_t m) { return SaeulenU::MitKopfraum(m); }

// Depends on the planned number of trials and not on the counts reached, so the scale stays fixed
// while the bars grow.
std::int32_t SkalenmaximumFuer(TWuerfelExperiment e, std::int32_t anzahlWH) {
    return SaeulenU::SkalaMaximum(ErwarteteHoechstzahl(e, anzahlWH));
}

QString Beschreibung(TWuerfelExperiment e, std::int32_t anzahlWH) {
    const QString n = QString::number(anzahlWH);
    switch (e) {
    case EinWuerfel:
        return QStringLiteral("Ein Würfel wird geworfen. Die geworfene Augenzahl kann die Werte 1 - 6 ") +
               QStringLiteral("annehmen. Eine Simulation führt den Vorgang des Werfens eines Würfels ") + n +
               QStringLiteral(" mal durch.");
    case ZweiWuerfel:
        return QStringLiteral(
                   "Zwei Würfel werden geworfen. Die geworfene Augensumme kann die Werte 2 - 12 ") +
               QStringLiteral("annehmen. Eine Simulation führt den Vorgang des Werfens von zwei Würfeln ") +
               n + QStringLiteral(" mal durch.");
    case DreiWuerfel:
        return QStringLiteral(
                   "Drei Würfel werden geworfen. Die geworfene Augensumme kann die Werte 3 - 18 ") +
               QStringLiteral("annehmen. Eine Simulation führt den Vorgang des Werfens von drei Würfeln ") +
               n + QStringLiteral(" mal durch.");
    case ErsteSechs:
        return QStringLiteral(
                   "Ein Würfel wird solange geworfen, bis die Augebzahl 6 kommt. Die Anzahl der Würfe ") +
               QStringLiteral(
                   "bis zum ersten Sechser werden gezählt. Eine Simulation führt den Vorgang des ") +
               QStringLiteral("des Wefens bis zum ersten Sechser ") + n + QStringLiteral(" mal durch.");
    }
    throw std::out_of_range("Würfelexperiment ausserhalb 1..4");
}

// Works on the counts left by Berechnen. Until the divisions near the end, Mittelwert holds the
// sum of outcome times count and EmpVarianz the sum of squared outcome times count. Varianz
// likewise holds the second moment until the squared expectation is taken off.
GlobalU::TKennzahlen KennzahlenBerechnen(TWuerfelExperiment e, std::int32_t anzahlWH) {
    // Every figure is kept as a 32-bit float after each step, the arithmetic itself is extended.
    GlobalU::TKennzahlen k;
    const TExperiment& x = Experiment(e);
    if (e != ErsteSechs) {
        for (int o = x.Erster; o <= x.Letzter; ++o) {
            const long double n = Anzahl(e, o);
            k.Mittelwert = static_cast<float>(k.Mittelwert + o * n);
            k.EmpVarianz = static_cast<float>(k.EmpVarianz + static_cast<long double>(o) * o * n);
        }
        static constexpr float kErwartung[3] = {3.5f, 7.0f, 10.5f};
        // The second moments 91/6, 329/6 and 119.
        static constexpr float kZweitesMoment[3] = {15.166667f, 54.833332f, 119.0f};
        // The branch admits experiments 1 to 3 only, which is what these tables cover. For one die
        // the variance ends as 91/6 - 3.5² = 2.92.
        k.Erwartungswert = kErwartung[static_cast<int>(e) - 1];
        k.Varianz = kZweitesMoment[static_cast<int>(e) - 1];
    } else {
        // Trials of more than 18 throws are left out of the sums.
        for (int t = 1; t <= 18; ++t) {
            const long double n = Anzahl(e, t);
            const long double p = std::pow(5.0L / 6, t - 1);
            k.Mittelwert = static_cast<float>(k.Mittelwert + t * n);
            k.EmpVarianz = static_cast<float>(k.EmpVarianz + static_cast<long double>(t) * t * n);
            // The theory stops at 18 throws just as the counts do, so that both can be compared.
            // The expectation therefore comes to about 5.10, where the unlimited series would give
            // 6.
            k.Erwartungswert = static_cast<float>(k.Erwartungswert + p * t / 6);
            k.Varianz = static_cast<float>(k.Varianz + p * t * t / 6);
        }
    }
    // Without trials there is nothing to divide by, and both empirical figures become 0.
    if (anzahlWH > 0) {
        k.Mittelwert = static_cast<float>(static_cast<long double>(k.Mittelwert) / anzahlWH);
        const long double m = k.Mittelwert;
        // Mean of the squares minus square of the mean, with divisor n and not n - 1; it needs the
        // finished mean from above. Two trials with 1 and 3 give 10/2 - 2² = 1.
        k.EmpVarianz = static_cast<float>(static_cast<long double>(k.EmpVarianz) / anzahlWH - m * m);
    } else {
        k.Mittelwert = 0;
        k.EmpVarianz = 0;
    }
    const long double mu = k.Erwartungswert;
    k.Varianz = static_cast<float>(static_cast<long double>(k.Varianz) - mu * mu);
    return k;
}

void TabelleRahmen(ui::Surface& tab, TWuerfelExperiment e) {
    const TExperiment& x = Experiment(e);
    SaeulenU::TabelleKopf(tab, x.Zeilen,
                          e == ErsteSechs ? QStringLiteral("1.Sechser") : QStringLiteral("Augen"));
    // In experiment 4 the last outcome (19) is marked ">18".
    for (int o = x.Erster; o <= x.Letzter; ++o)
        SaeulenU::TabelleZeile(tab, x.Zeile(o), Farben[o], QString::number(o), Wkt(e, o),
                               e == ErsteSechs && o == 19 ? QStringLiteral(">18") : QString());
    SaeulenU::TabelleSumme(tab, x.Summenzeile());
}

void TabellenGitter(ui::Surface& tab, TWuerfelExperiment e) {
    SaeulenU::TabelleGitter(tab, Experiment(e).Zeilen);
}

// The scale is returned so that bars drawn later use the same maximum and width as the axis and
// its labels.
TSkala GrafikRahmen(ui::Surface& graf, TWuerfelExperiment e, std::int32_t anzahlWH) {
    const TExperiment& x = Experiment(e);
    const TSkala skala{SkalenmaximumFuer(e, anzahlWH), x.Saeulenbreite};
    SaeulenU::Skala(graf, skala.Skalenmaximum);
    SaeulenU::Beschriftung(graf, skala.Saeulenbreite, x.Erster, x.LetzteSaeule);
    return skala;
}

void ZeichneSaeule(ui::Surface& graf, TWuerfelExperiment e, const TSkala& skala, int ergebnis,
                   std::int32_t anzahl) {
    const TExperiment& x = Experiment(e);
    // Outcome 19 of ErsteSechs has a table row but no bar. Skipping it here lets Berechnen pass
    // every outcome without a check of its own.
    if (ergebnis > x.LetzteSaeule) return;
    // Bar positions count from 0: the sum 7 of two dice stands at 7 - 2 = 5.
    SaeulenU::Balken(graf, skala.Saeulenbreite, ergebnis - x.Erster, Farben[ergebnis], anzahl,
                     skala.Skalenmaximum);
}

void ZeichneErgebnis(ui::Surface& tab, TWuerfelExperiment e, int ergebnis, std::int32_t anzahl,
                     std::int32_t anzahlWH) {
    SaeulenU::ZellenSchreiben(tab, kSpalteAnzahl, kSpalteSimuliert, ZeileY(Experiment(e).Zeile(ergebnis)),
                              Farben[ergebnis], anzahl, anzahlWH);
}

void ZeichneSumme(ui::Surface& tab, TWuerfelExperiment e, std::int32_t versuch, std::int32_t anzahlWH) {
    SaeulenU::ZellenSchreiben(tab, kSpalteAnzahl, kSpalteSimuliert, ZeileY(Experiment(e).Summenzeile()),
                              ui::clBlack, versuch, anzahlWH);
}

// Fills all rows from the stored counts, for repainting; during a run Berechnen writes single rows
// instead. The sum row gets the trials done, versuch, against the trials planned, anzahlWH.
void TabelleErgebnis(ui::Surface& tab, TWuerfelExperiment e, std::int32_t anzahlWH, std::int32_t versuch) {
    const TExperiment& x = Experiment(e);
    for (int o = x.Erster; o <= x.Letzter; ++o) ZeichneErgebnis(tab, e, o, Anzahl(e, o), anzahlWH);
    ZeichneSumme(tab, e, versuch, anzahlWH);
}

void GrafikErgebnis(ui::Surface& graf, TWuerfelExperiment e, const TSkala& skala) {
    const TExperiment& x = Experiment(e);
    for (int o = x.Erster; o <= x.LetzteSaeule; ++o) ZeichneSaeule(graf, e, skala, o, Anzahl(e, o));
}

} // namespace WuerfelU

// ---------------------------------------------------------------------------------------------
// TfrmWuerfel

using WuerfelDlgU::TWuerfelExperiment;
using enum WuerfelDlgU::TWuerfelExperiment;

namespace {
// Paint boxes of the form.
const QRect kPntTab(10, 90, 281, 451);
const QRect kPntGraf(295, 90, 485, 441);
} // namespace

TfrmWuerfel::TfrmWuerfel()
    : TExperimentFenster(RahmenU::TFenster::Z1Wuerfel),
      PntTab(*this, kPntTab.x(), kPntTab.y(), kPntTab.width(), kPntTab.height()),
      PntGraf(*this, kPntGraf.x(), kPntGraf.y(), kPntGraf.width(), kPntGraf.height()) {
    PntTab.OnPaint = [this] { PntTabPaint(); };
    PntGraf.OnPaint = [this] { PntGrafPaint(); };
}

void TfrmWuerfel::FormActivate() { RahmenAktivieren(); }

void TfrmWuerfel::RahmenZeichnen() {
    const TWuerfelExperiment e = WuerfelDlgU::WuerfelAuswahl;
    WuerfelU::TabelleRahmen(PntTab.Canvas(), e);
    WuerfelU::TabellenGitter(PntTab.Canvas(), e);
    GrafikRahmenZeichnen();
}

// Also renews skala_, which Berechnen and GrafikErgebnis use for the bars, so it has to run before
// they draw after a change of experiment or number of trials.
void TfrmWuerfel::GrafikRahmenZeichnen() {
    skala_ = WuerfelU::GrafikRahmen(PntGraf.Canvas(), WuerfelDlgU::WuerfelAuswahl, GlobalU::AnzahlWH);
    GlobalU::Skalenmaximum = skala_.Skalenmaximum;
    GlobalU::Saeulenbreite = skala_.Saeulenbreite;
}

void TfrmWuerfel::PntTabPaint() {
    using namespace GlobalU;
    const TWuerfelExperiment e = WuerfelDlgU::WuerfelAuswahl;
    // The frame comes first because the results are then written into its cells.
    if (StartwerteGesetzt) {
        WuerfelU::TabelleRahmen(PntTab.Canvas(), e);
        WuerfelU::TabellenGitter(PntTab.Canvas(), e);
    }
    if (SimulationFertig) WuerfelU::TabelleErgebnis(PntTab.Canvas(), e, AnzahlWH, AktVersuch);
}

void TfrmWuerfel::PntGrafPaint() {
    using namespace GlobalU;
    const TWuerfelExperiment e = WuerfelDlgU::WuerfelAuswahl;
    if (StartwerteGesetzt) {
        SaeulenU::Achsen(PntGraf.Canvas());
        GrafikRahmenZeichnen();
    }
    if (SimulationFertig) WuerfelU::GrafikErgebnis(PntGraf.Canvas(), e, skala_);
}

void TfrmWuerfel::StartwerteClick() {
    using namespace GlobalU;
    StartwerteBeginn();
    if (WuerfelDlgU::frmWuerfelDlg) WuerfelDlgU::frmWuerfelDlg->ShowModal();
    StartwerteDialogZu();
    FarbenSetzen();
    // Filled before the repaints and before the check for a cancelled dialog, so the table finds
    // its percentages on either path.
    WuerfelU::WktSetzen();
    PntTab.Repaint();
    PntGraf.Repaint();
    // A cancelled dialog ends here, without a new description and without setting
    // StartwerteGesetzt.
    if (Abgebrochen) {
        StartwerteAbgebrochen();
        return;
    }
    StartwerteAngenommen(WuerfelU::Beschreibung(WuerfelDlgU::WuerfelAuswahl, AnzahlWH));
    RahmenZeichnen();
    StartwerteGesetzt = true;
    PntTab.Repaint();
    PntGraf.Repaint();
}

void TfrmWuerfel::SimulationClick() {
    using namespace GlobalU;
    SimulationBeginn();
    // Off while the chart is cleared, so that PntGrafPaint does not draw the bars of the previous
    // run again.
    SimulationFertig = false;
    SaeulenU::Achsen(PntGraf.Canvas());
    PntGraf.Repaint();
    RahmenZeichnen();
    // Already on before the run, so that a repaint in the middle of it shows the counts reached so
    // far.
    SimulationFertig = true;
    Berechnen();
    SimulationEnde();
}

// Expects skala_ to be set by RahmenZeichnen, as SimulationClick does. The experiment is read once
// into e and stays the same for the whole run.
void TfrmWuerfel::Berechnen() {
    using namespace GlobalU;
    const TWuerfelExperiment e = WuerfelDlgU::WuerfelAuswahl;
    ui::Surface& tab = PntTab.Canvas();
    ui::Surface& graf = PntGraf.Canvas();
    WuerfelU::AnzahlenLeeren();
    // The outcome itself is the index, up to 19, so 20 entries are needed and index 0 stays
    // unused.
    std::array<std::int32_t, 20> anzahl{};
    // The dice of the trial (the first three) and how many were thrown, for the Versuchsliste.
    std::array<std::int32_t, 3> augen{};
    std::int32_t wuerfe = 0;
    // Versuch returns only the outcome, so this wrapper listens in on each throw on its way from
    // the random source. From the fourth throw on it merely counts, which keeps a long series
    // within augen.
    const Zufall::TQuelle zufall = [&](int m) {
        const int z = ui::Application::Random(m);
        if (wuerfe < 3) augen[static_cast<std::size_t>(wuerfe)] = z + 1;
        ++wuerfe;
        return z;
    };
    Lauf(AnzahlWH, {.Ziehen =
                        [&](std::int32_t) {
                            // Without this reset the dice of later trials would no longer reach
                            // augen, and the throws would add up over the run.
                            wuerfe = 0;
                            const int o = WuerfelU::Versuch(e, zufall);
                            // The values must match the columns of VersuchslisteKopf in number and
                            // order. For ErsteSechs the real number of throws is entered: a six on
                            // throw 25 is listed as 25 though it counts under outcome 19.
                            if (e == EinWuerfel)
                                Versuche.Neu({o});
                            else if (e == ZweiWuerfel)
                                Versuche.Neu({augen[0], augen[1], o});
                            else if (e == DreiWuerfel)
                                Versuche.Neu({augen[0], augen[1], augen[2], o});
                            else
                                Versuche.Neu({wuerfe});
                            const std::int32_t n = ++anzahl.at(static_cast<std::size_t>(o));
                            // Copied to the shared counts at once, since the paint handlers, the
                            // key figures and the text table read those and not the local array.
                            WuerfelU::Anzahl(e, o) = n;
                            WuerfelU::ZeichneSaeule(graf, e, skala_, o, n);
                            WuerfelU::ZeichneErgebnis(tab, e, o, n, AnzahlWH);
                            return true;
                        },
                    .Danach = [&](std::int32_t i) { WuerfelU::ZeichneSumme(tab, e, i, AnzahlWH); }});
}

void TfrmWuerfel::KennzahlenClick() {
    using namespace GlobalU;
    KennzahlenDlgU::Zeige(WuerfelU::KennzahlenBerechnen(WuerfelDlgU::WuerfelAuswahl, AnzahlWH));
}

// One heading for each value that Berechnen enters per trial: 1, 3, 4 or 1. The default branch
// serves ErsteSechs.
QStringList TfrmWuerfel::VersuchslisteKopf() const {
    switch (WuerfelDlgU::WuerfelAuswahl) {
    case EinWuerfel:
        return {QStringLiteral("Augen")};
    case ZweiWuerfel:
        return {QStringLiteral("1. Würfel"), QStringLiteral("2. Würfel"), QStringLiteral("Augensumme")};
    case DreiWuerfel:
        return {QStringLiteral("1. Würfel"), QStringLiteral("2. Würfel"), QStringLiteral("3. Würfel"),
                QStringLiteral("Augensumme")};
    default:
        return {QStringLiteral("Würfe bis zur ersten Sechs")};
    }
}

// Gives the same outcomes and labels as the drawn table, and an empty list as long as no start
// values are set. SimulationFertig is passed on because the counts belong to a run only once it is
// true.
QList<QStringList> TfrmWuerfel::TabelleAlsText() const {
    using namespace GlobalU;
    if (!StartwerteGesetzt) return {};
    const TWuerfelExperiment e = WuerfelDlgU::WuerfelAuswahl;
    const WuerfelU::TExperiment& x = WuerfelU::Experiment(e);
    QList<TabellenText::TAusgang> ausgaenge;
    for (int o = x.Erster; o <= x.Letzter; ++o)
        ausgaenge << TabellenText::TAusgang{e == ErsteSechs && o == 19 ? QStringLiteral(">18")
                                                                       : QString::number(o),
                                            WuerfelU::Anzahl(e, o), WuerfelU::Wkt(e, o)};
    return TabellenText::Haeufigkeiten(e == ErsteSechs ? QStringLiteral("1.Sechser")
                                                       : QStringLiteral("Augen"),
                                       ausgaenge, SimulationFertig, AktVersuch, AnzahlWH);
}

} // namespace Zinkel1
