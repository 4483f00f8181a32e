/*
 * Runs a long series of coin throws, die rolls or wheel spins and shows how the relative
 * frequencies settle near their probabilities. Berechnen draws an outcome, raises its count in
 * Haeufigkeit, stores a dot in Punkte and takes a reading into Zwischenstand after each tenth of
 * the series. The paint handlers rebuild both tables and the dot chart from these shared stores,
 * so live drawing and repaint must use the same positions. Outcomes are numbered from 0 inside;
 * Experiment supplies the first displayed number, the colour offset and the scale.
 * KurvenfarbenSetzen, called on activation, must come before drawing in outcome colours.
 */
#include "gluecksspiele/GrenzwertU.h"

#include <algorithm>
#include <stdexcept>

#include "common/GlobalU.h"
#include "common/TabellenText.h"
#include "common/Zahlen.h"
#include "gluecksspiele/GrenzwertDlgU.h"
#include "platform/system/Application.h"

namespace Zinkel1 {

namespace GrenzwertU {

namespace {

// The y scale of each chart: tick distance in pixels, the value per tick and its decimals.
struct TSkala {
    // Pixel divided by Wert must equal the pixels per unit PunktY uses for the same experiment, or
    // the dots would not fit the ticks: 120 / 0.5 = 240, 70 / 0.1 = 700, 50 / 0.1 = 500. Stufen
    // counts the tick at zero too.
    int Pixel;
    long double Wert;
    int Stufen;
    int Stellen;
};

// The coin's dots stand at 240 pixels per unit, so its three ticks are 0, one half and one.
constexpr std::array<TSkala, 3> kSkalen = {{
    {120, 0.5L, 3, 2}, // coin: 0,00 / 0,50 / 1,00
    {70, 0.1L, 4, 1},  // die: 0,0 … 0,3
    {50, 0.1L, 5, 1},  // wheel: 0,0 … 0,4
}};

// Indexed by the experiment number, in the same order as kSkalen. The last list holds the heights
// of the dotted reference lines; a 0 ends it early, so the coin and the die have one line and the
// wheel four.
const std::array<TExperiment, 3> kExperimente = {{
    {2, 0, 240, "Wappen", 0, 0, {130, 0, 0, 0}},
    {6, 5, 700, "Augen", 1, 1, {133, 0, 0, 0}},
    // The lines of 1/3, 5/18, 2/9 and 1/6.
    {4, 5, 500, "Sektoren", 1, 1, {84, 111, 139, 166}},
}};

const QString kSchluss =
    QStringLiteral(" nähern sich dabei der entsprechenden Wahrscheinlichkeit für das jeweilige Ereignis.");

int Groesse() { return GlobalU::SchriftMittel; }

// Table texts: bold Arial at the table size, centred on (x, y), on a white box where values change.
void Text(ui::Surface& s, bool kasten, int x, int y, ui::TColor farbe, const QString& t) {
    GlobalU::TextZentriert(s, kasten, x, y, farbe, ui::clWhite, Groesse(), true, GlobalU::Schriftart, t);
}

ui::TColor Farbe(int art, int k) { return Kurvenfarben.at(static_cast<std::size_t>(Farbindex(art, k))); }

// Sets style and width as well as colour, since Punkt leaves a coloured pen behind on the same
// surface.
void SchwarzerStift(ui::Surface& s, int breite) {
    s.SetPenColor(ui::clBlack);
    s.SetPenStyle(ui::PenStyle::Solid);
    s.SetPenWidth(breite);
}

} // namespace

void KurvenfarbenSetzen() {
    using GlobalU::RGBFarbe;
    // The order has to match farbnamen in DiagrammBeschreibung, which names these colours by
    // index. The coin uses entries 0 and 1, the die 1 to 6, the wheel 1 to 4.
    Kurvenfarben = {RGBFarbe(255, 0, 102),  RGBFarbe(102, 153, 51), RGBFarbe(102, 51, 255),
                    RGBFarbe(255, 102, 51), RGBFarbe(163, 0, 153),  RGBFarbe(153, 102, 51),
                    RGBFarbe(0, 0, 0)};
}

// The range check for the lookups that go through here: a negative number cast to size_t would
// otherwise become a huge index.
const TExperiment& Experiment(int art) {
    if (art < Muenze || art > Rad) throw std::out_of_range("Experiment ausserhalb 0..2");
    return kExperimente[static_cast<std::size_t>(art)];
}

int Farbindex(int art, int k) { return k + Experiment(art).Farbversatz; }

// Fixed angles of 120°, 100°, 80° and 60°, independent of the wheel dialog: 119 gives 0, 120 gives
// 1, 300 gives 3. The result counts from 0, unlike GluecksradU::Sektor, which counts from 1.
int Sektor(int winkel) {
    if (winkel <= 119) return 0;
    if (winkel <= 219) return 1;
    if (winkel <= 299) return 2;
    return 3;
}

// Returns the outcome's index from 0, so a rolled six is 5; callers add ErsteNummer for display.
int Versuch(int art, const Zufall::TQuelle& zufall) {
    switch (art) {
    case Muenze:
        return zufall(2);
    case Wuerfel:
        return zufall(6);
    case Rad:
        return Sektor(zufall(360));
    }
    throw std::out_of_range("Experiment ausserhalb 0..2");
}

QString Beschreibung(int art, std::int32_t n) {
    const QString N = QString::number(n);
    switch (art) {
    case Muenze:
        return QStringLiteral("Eine Münze wird in einer Versuchsserie ") + N +
               QStringLiteral(" mal geworfen.") +
               QStringLiteral(" Die relativen Häufigkeiten von Wappen h(0) bzw. h(1)") + kSchluss;
    case Wuerfel:
        return QStringLiteral("Ein Würfel wird in einer Versuchsserie ") + N +
               QStringLiteral(" mal geworfen.") +
               QStringLiteral(" Die relativen Häufigkeiten der erhaltenen Augen h(1) - h(6)") + kSchluss;
    case Rad:
        return QStringLiteral("Ein Glücksrad wird in einer Versuchsserie ") + N +
               QStringLiteral(" mal gedreht.") +
               QStringLiteral(
                   " Die relativen Häufigkeiten der erhaltenen Sektoren h(1): 120°, h(2): 100°, ") +
               QStringLiteral("h(3): 80° und h(4): 60°") + kSchluss;
    }
    throw std::out_of_range("Experiment ausserhalb 0..2");
}

// Stretches the series over a fixed width whatever its length: trial n lands kPunktbreite right of
// the axis, trial n / 2 half as far. n must not be 0.
int PunktX(std::int32_t q, std::int32_t n) {
    return kAchseX + Zahlen::Rnd(static_cast<long double>(kPunktbreite) * q / n);
}

// Surface y grows downwards, so the height is subtracted. With the die at 700 pixels per unit, 20
// hits in 100 rolls give 0.2 and 140 pixels above the axis. q starts at 1, as it is the divisor.
int PunktY(int art, std::int32_t h, std::int32_t q) {
    return kAchseY - Zahlen::Rnd(static_cast<long double>(h) * Experiment(art).Skala / q);
}

// At least 1, because the result serves as a divisor in VerlaufZeichnen and in the remainder test
// of Berechnen. A series of 500 gives 50.
std::int32_t Zehntel(std::int32_t n) { return std::max(1, Zahlen::Rnd(static_cast<long double>(n) / 10)); }

// The three stores go together: clearing one alone would let a repaint mix values of two series.
void SerieLeeren() {
    Haeufigkeit.fill(0);
    Zwischenstand.fill(0.0f);
    Punkte.fill(TPunkt{});
}

// ---------------------------------------------------------------------------------------------
// Drawing

void HaeufigkeitsTabelle(ui::Surface& s, int art) {
    const TExperiment& x = Experiment(art);
    const int x0 = x.Tabellenlinks;
    // Heading and sum row add two to the outcomes: four rows for the coin, eight for the die, six
    // for the wheel.
    const int zeilen = x.Ausgaenge + 2;
    s.SetBrushColor(ui::clWhite);
    s.FillRect(x0, 0, x0 + 3 * kSpalteLinks, kZeilenhoehe * zeilen);
    Text(s, false, x0 + kSpalteAusgangX, ZeileMitte(0), ui::clBlack, QString::fromLatin1(x.Kopf));
    Text(s, false, x0 + kWertAnzahlX, ZeileMitte(0), ui::clBlack, QStringLiteral("Anzahl"));
    Text(s, false, x0 + kWertProzentX, ZeileMitte(0), ui::clBlack, QStringLiteral("h(E)"));
    for (int k = 0; k < x.Ausgaenge; ++k)
        Text(s, false, x0 + kSpalteAusgangX, ZeileMitte(k + 1), Farbe(art, k),
             QString::number(x.ErsteNummer + k));
    Text(s, false, x0 + kSpalteAusgangX, ZeileMitte(x.Ausgaenge + 1), ui::clBlack, QStringLiteral("Summe"));
    SchwarzerStift(s, 1);
    GlobalU::ZeichneTabelle(s, x0, 0, zeilen, 3, kZeilenhoehe, kSpalteLinks, true);
}

void VerlaufsTabelle(ui::Surface& s, int art, std::int32_t n) {
    const TExperiment& x = Experiment(art);
    const int zeilen = x.Ausgaenge + 1;
    s.SetBrushColor(ui::clWhite);
    s.FillRect(0, 0, kSpaltenRechts * kSpalteRechts, kZeilenhoehe * zeilen);
    Text(s, false, 25, ZeileMitte(0), ui::clBlack, QStringLiteral("Anzahl"));
    for (int sp = 1; sp <= 10; ++sp)
        Text(s, false, kSpalteRechts * sp + 25, ZeileMitte(0), ui::clBlack, QString::number(sp * (n / 10)));
    for (int k = 0; k < x.Ausgaenge; ++k)
        Text(s, false, 25, ZeileMitte(k + 1), Farbe(art, k),
             QStringLiteral("h(") + QString::number(x.ErsteNummer + k) + QLatin1Char(')'));
    SchwarzerStift(s, 1);
    GlobalU::ZeichneTabelle(s, 0, 0, zeilen, kSpaltenRechts, kZeilenhoehe, kSpalteRechts, false);
}

void Bezugslinien(ui::Surface& s, int art) {
    SchwarzerStift(s, 1);
    s.SetPenStyle(ui::PenStyle::Dot);
    for (const int y : Experiment(art).Bezug) {
        if (y == 0) break;
        s.MoveTo(kBezugLinks, y);
        s.LineTo(kAchseRechts, y);
    }
    // Back to solid, or later lines drawn on this surface without setting a style would come out
    // dotted.
    s.SetPenStyle(ui::PenStyle::Solid);
}

void DiagrammRahmen(ui::Surface& s, int art, std::int32_t n) {
    using namespace GlobalU;
    s.SetBrushColor(ui::clWhite);
    // Clears the whole chart first, so funnel and dots have to be painted after this call.
    s.FillRect(0, 0, kGrafBreite, kGrafHoehe);
    SchwarzerStift(s, kAchsenbreite);
    TextZentriert(s, false, kTitelX, kTitelY, ui::clBlack, ui::clWhite, kTitelGroesse, true, Schriftart,
                  QStringLiteral("h(E)"));
    s.MoveTo(kAchseX, kAchseOben);
    s.LineTo(kAchseX, kAchseY);
    s.MoveTo(kAchseX, kAchseY);
    s.LineTo(kAchseRechts, kAchseY);

    const int klein = SchriftKlein;
    for (int k = 0; k <= 10; ++k) {
        const int x = kAchseX + kZehntelbreite * k;
        s.MoveTo(x, kXStrichOben);
        s.LineTo(x, kXStrichUnten);
        TextZentriert(s, false, x, kXBeschriftungY, ui::clBlack, ui::clWhite, klein, true, Schriftart,
                      QString::number(k * (n / 10)));
    }
    const TSkala& skala = kSkalen.at(static_cast<std::size_t>(art));
    for (int i = 0; i < skala.Stufen; ++i) {
        // Tick i of the die stands 70 · i pixels up and is labelled 0.1 · i, so i = 2 is 140
        // pixels and 0.2, the height PunktY gives for that frequency.
        const int y = kAchseY - skala.Pixel * i;
        s.MoveTo(kYStrichLinks, y);
        s.LineTo(kYStrichRechts, y);
        TextZentriert(s, false, kYBeschriftungX, y, ui::clBlack, ui::clWhite, klein, true, Schriftart,
                      Zahlen::FloatToText(skala.Wert * i, skala.Stellen));
    }
    Bezugslinien(s, art);
}

void HaeufigkeitZeichnen(ui::Surface& s, int art, int k, std::int32_t n) {
    const std::int32_t h = Haeufigkeit.at(static_cast<std::size_t>(k));
    const int x0 = Experiment(art).Tabellenlinks;
    const int y = ZeileMitte(k + 1);
    Text(s, true, x0 + kWertAnzahlX, y, Farbe(art, k), QString::number(h));
    // n is the planned length, so this share climbs towards its final value during a run, whereas
    // the dots divide by the trials made so far.
    Text(s, true, x0 + kWertProzentX, y, Farbe(art, k), Zahlen::Prozent(h, n));
}

void SummeZeichnen(ui::Surface& s, int art, std::int32_t versuche, std::int32_t n) {
    const int x0 = Experiment(art).Tabellenlinks;
    const int y = ZeileMitte(Experiment(art).Ausgaenge + 1);
    Text(s, true, x0 + kWertAnzahlX, y, ui::clBlack, QString::number(versuche));
    Text(s, true, x0 + kWertProzentX, y, ui::clBlack, Zahlen::Prozent(versuche, n));
}

void HaeufigkeitenZeichnen(ui::Surface& s, int art, std::int32_t versuche, std::int32_t n) {
    for (int k = 0; k < Experiment(art).Ausgaenge; ++k) HaeufigkeitZeichnen(s, art, k, n);
    SummeZeichnen(s, art, versuche, n);
}

void ZehntelZeichnen(ui::Surface& s, int art, int spalte) {
    for (int k = 0; k < Experiment(art).Ausgaenge; ++k) {
        // Ten readings per outcome in one flat array, with index 0 unused: outcome 0 has 1 to 10,
        // outcome 1 has 11 to 20, and the die's last has 51 to 60.
        const float h = Zwischenstand.at(static_cast<std::size_t>(10 * k + spalte));
        Text(s, true, kSpalteRechts * spalte + 25, ZeileMitte(k + 1), Farbe(art, k),
             Zahlen::FloatToText(h, 3));
    }
}

// With 120 of 500 trials done, 120 / 50 gives two finished columns. The cap at 10 holds the index
// within an outcome's own readings.
void VerlaufZeichnen(ui::Surface& s, int art, std::int32_t versuche, std::int32_t n) {
    // Only the tenths the current series has reached.
    const int spalten = std::min<std::int32_t>(10, versuche / Zehntel(n));
    for (int sp = 1; sp <= spalten; ++sp) ZehntelZeichnen(s, art, sp);
}

void Punkt(ui::Surface& s, int x, int y, ui::TColor farbe) {
    s.SetPenColor(farbe);
    s.SetPenStyle(ui::PenStyle::Solid);
    s.SetPenWidth(1);
    s.SetBrushStyle(ui::BrushStyle::Clear);
    s.Ellipse(x - 1, y - 1, x + 1, y + 1);
}

void PunkteZeichnen(ui::Surface& s, int art, std::int32_t versuche, std::int32_t n) {
    // PntGrafPaint may have laid the funnel over the lines drawn by DiagrammRahmen, so they are
    // drawn again beneath the dots.
    Bezugslinien(s, art);
    // Punkte is indexed by trial number from 1, so its last usable index is its size less one; a
    // longer series would run past the end.
    const std::int32_t bis =
        std::min<std::int32_t>({versuche, n, static_cast<std::int32_t>(Punkte.size()) - 1});
    for (std::int32_t q = 1; q <= bis; ++q) {
        const TPunkt& p = Punkte[static_cast<std::size_t>(q)];
        // A negative colour index marks an entry without a dot.
        if (p.Farbindex < 0) continue;
        Punkt(s, PunktX(q, n), p.Y, Kurvenfarben.at(static_cast<std::size_t>(p.Farbindex)));
    }
}

// Tests each stored dot against the interval for its own trial number q, not for the end of the
// series. H is the outcome's count after q trials.
PrognoseU::TZaehlung Zaehlung(int art, std::int32_t versuche, std::int32_t n) {
    PrognoseU::TZaehlung z;
    const std::int32_t bis =
        std::min<std::int32_t>({versuche, n, static_cast<std::int32_t>(Punkte.size()) - 1});
    for (std::int32_t q = 1; q <= bis; ++q) {
        const TPunkt& p = Punkte[static_cast<std::size_t>(q)];
        if (p.Farbindex < 0) continue;
        ++z.Punkte;
        // Undoes Farbindex to get the outcome back: colour 3 of a die less offset 1 is outcome 2,
        // the number three.
        const int k = p.Farbindex - Experiment(art).Farbversatz;
        if (PrognoseU::Ausserhalb(p.H, q, PrognoseU::Wahrscheinlichkeit(art, k))) ++z.Ausserhalb;
    }
    return z;
}

} // namespace GrenzwertU

// ---------------------------------------------------------------------------------------------
// TfrmGrenzwert

namespace {
const QRect kPntTab1(8, 88, 220, 190);
const QRect kPntTab2(232, 88, 553, 190);
const QRect kPntGraf(8, 280, 780, 270);
} // namespace

TfrmGrenzwert::TfrmGrenzwert()
    : TExperimentFenster(RahmenU::TFenster::Z1Grenzwert),
      PntTab1(*this, kPntTab1.x(), kPntTab1.y(), kPntTab1.width(), kPntTab1.height()),
      pntTab2(*this, kPntTab2.x(), kPntTab2.y(), kPntTab2.width(), kPntTab2.height()),
      PntGraf(*this, kPntGraf.x(), kPntGraf.y(), kPntGraf.width(), kPntGraf.height()) {
    PntGraf.SetBoxColor(ui::clWhite);
    PntTab1.OnPaint = [this] { PntTab1Paint(); };
    pntTab2.OnPaint = [this] { pntTab2Paint(); };
    PntGraf.OnPaint = [this] { PntGrafPaint(); };
    Prognoseintervall = ExtraItem(QStringLiteral("&Prognoseintervall (95 %)"));
    Prognoseintervall->OnClick = [this] { PrognoseintervallClick(); };
}

void TfrmGrenzwert::FormActivate() {
    using namespace GlobalU;
    RahmenAktivieren();
    GrenzwertU::KurvenfarbenSetzen();
    GrenzwertDlgU::Auswahl = GrenzwertU::Muenze;
    // The funnel is off whenever the window opens; it needs start values.
    Prognoseintervall->SetChecked(false);
    Prognoseintervall->SetEnabled(false);
}

void TfrmGrenzwert::AlleNeuZeichnen() {
    PntGraf.Repaint();
    PntTab1.Repaint();
    pntTab2.Repaint();
}

void TfrmGrenzwert::PntTab1Paint() {
    using namespace GlobalU;
    const int art = GrenzwertDlgU::Auswahl;
    if (StartwerteGesetzt) GrenzwertU::HaeufigkeitsTabelle(PntTab1.Canvas(), art);
    if (SimulationFertig)
        GrenzwertU::HaeufigkeitenZeichnen(PntTab1.Canvas(), art, AktVersuch, GrenzwertDlgU::AnzahlVersuche);
}

void TfrmGrenzwert::pntTab2Paint() {
    using namespace GlobalU;
    const int art = GrenzwertDlgU::Auswahl;
    if (StartwerteGesetzt) GrenzwertU::VerlaufsTabelle(pntTab2.Canvas(), art, GrenzwertDlgU::AnzahlVersuche);
    if (SimulationFertig)
        GrenzwertU::VerlaufZeichnen(pntTab2.Canvas(), art, AktVersuch, GrenzwertDlgU::AnzahlVersuche);
}

void TfrmGrenzwert::PntGrafPaint() {
    using namespace GlobalU;
    const int art = GrenzwertDlgU::Auswahl;
    const bool trichter = StartwerteGesetzt && Prognoseintervall->Checked();
    // The order builds the picture in layers: the frame wipes the surface, the funnel lies under
    // the dots, and the legend comes last so that nothing covers it.
    if (StartwerteGesetzt) GrenzwertU::DiagrammRahmen(PntGraf.Canvas(), art, GrenzwertDlgU::AnzahlVersuche);
    if (trichter)
        PrognoseU::ZeichneTrichter(PntGraf.Canvas(), art, GrenzwertDlgU::AnzahlVersuche, [art](int k) {
            return GrenzwertU::Kurvenfarben.at(static_cast<std::size_t>(GrenzwertU::Farbindex(art, k)));
        });
    if (SimulationFertig)
        GrenzwertU::PunkteZeichnen(PntGraf.Canvas(), art, AktVersuch, GrenzwertDlgU::AnzahlVersuche);
    if (trichter) PrognoseU::ZeichneLegende(PntGraf.Canvas(), PrognoseText());
}

QString TfrmGrenzwert::PrognoseText() const {
    using namespace GlobalU;
    // Before a run there is nothing to count, so the legend gets a null pointer instead of
    // figures.
    if (!SimulationFertig) return PrognoseU::Legende(nullptr);
    const PrognoseU::TZaehlung z =
        GrenzwertU::Zaehlung(GrenzwertDlgU::Auswahl, AktVersuch, GrenzwertDlgU::AnzahlVersuche);
    return PrognoseU::Legende(&z);
}

void TfrmGrenzwert::PrognoseintervallClick() {
    if (!GlobalU::StartwerteGesetzt) return;
    // The tick is switched by hand here. The chart, the text table and the message depend on it,
    // so it has to change before the calls below.
    Prognoseintervall->SetChecked(!Prognoseintervall->Checked());
    PntGraf.Repaint();
    TabelleAktualisieren();
    if (Prognoseintervall->Checked()) Melden(PrognoseText());
}

void TfrmGrenzwert::StartwerteClick() {
    using namespace GlobalU;
    StartwerteBeginn();
    if (GrenzwertDlgU::frmGrenzwertDlg) GrenzwertDlgU::frmGrenzwertDlg->ShowModal();
    StartwerteDialogZu();
    FarbenSetzen();
    AlleNeuZeichnen();
    if (Abgebrochen) {
        Prognoseintervall->SetEnabled(false);
        StartwerteAbgebrochen();
        return;
    }
    StartwerteAngenommen(GrenzwertU::Beschreibung(GrenzwertDlgU::Auswahl, GrenzwertDlgU::AnzahlVersuche));
    // Has to precede the repaint, because the three paint handlers draw their frames only while
    // this is set.
    StartwerteGesetzt = true;
    Prognoseintervall->SetEnabled(true);
    AlleNeuZeichnen();
}

void TfrmGrenzwert::SimulationClick() {
    using namespace GlobalU;
    SimulationBeginn();
    // Off while the surfaces are repainted, so the old series disappears; on before Berechnen, so
    // that a repaint during the run can restore the dots and counts made so far.
    SimulationFertig = false;
    AlleNeuZeichnen();
    SimulationFertig = true;
    Berechnen();
    // The count of the dots outside the funnel, once the series is over.
    if (Prognoseintervall->Checked()) PrognoseU::ZeichneLegende(PntGraf.Canvas(), PrognoseText());
    SimulationEnde();
}

void TfrmGrenzwert::Berechnen() {
    using namespace GlobalU;
    using namespace GrenzwertU;
    const int art = GrenzwertDlgU::Auswahl;
    // Trial numbers 1 to n index Punkte directly, so n is held to its last index.
    const std::int32_t n = std::min<std::int32_t>(GrenzwertDlgU::AnzahlVersuche, Punkte.size() - 1);
    const int ausgaenge = Experiment(art).Ausgaenge;
    ui::Surface& tab = PntTab1.Canvas();
    ui::Surface& tab2 = pntTab2.Canvas();
    ui::Surface& graf = PntGraf.Canvas();

    // A repaint shows this series alone, never dots or tenths left from an earlier one.
    SerieLeeren();
    const std::int32_t zehntel = Zehntel(n);
    int spalte = 1;
    Lauf(n, {.Ziehen =
                 [&](std::int32_t q) {
                     const int k = Versuch(art, ui::Application::Random);
                     Versuche.Neu({Experiment(art).ErsteNummer + k});
                     // The new count is needed first: the dot's height is the frequency including
                     // this trial. With the coin, three hits in five throws give 3 / 5 = 0.6, or
                     // 144 pixels above the axis.
                     const std::int32_t h = ++Haeufigkeit.at(static_cast<std::size_t>(k));
                     TPunkt& p = Punkte[static_cast<std::size_t>(q)];
                     p.Farbindex = Farbindex(art, k);
                     p.Y = PunktY(art, h, q);
                     p.H = h;
                     Punkt(graf, PunktX(q, n), p.Y, Kurvenfarben.at(static_cast<std::size_t>(p.Farbindex)));
                     HaeufigkeitZeichnen(tab, art, k, n);
                     return true;
                 },
             .Danach =
                 [&](std::int32_t q) {
                     SummeZeichnen(tab, art, q, n);
                     // For 500 trials the readings fall on 50, 100 … 500. Without the limit of 10
                     // an eleventh column would land on the next outcome's first reading, as 10 ·
                     // k + 11 = 10 · (k + 1) + 1.
                     if (q % zehntel == 0 && spalte <= 10) {
                         // Divides by q, the trials so far: 26 hits at trial 50 are stored as
                         // 0.52.
                         for (int j = 0; j < ausgaenge; ++j)
                             Zwischenstand.at(static_cast<std::size_t>(10 * j + spalte)) = static_cast<float>(
                                 static_cast<long double>(Haeufigkeit[static_cast<std::size_t>(j)]) / q);
                         ZehntelZeichnen(tab2, art, spalte);
                         ++spalte;
                     }
                 }});
}

QStringList TfrmGrenzwert::VersuchslisteKopf() const {
    return {QString::fromLatin1(GrenzwertU::Experiment(GrenzwertDlgU::Auswahl).Kopf)};
}

QList<QStringList> TfrmGrenzwert::TabelleAlsText() const {
    using namespace GlobalU;
    using namespace GrenzwertU;
    // Sections are separated by an empty row: counts, tenths and, while the funnel is switched on,
    // the interval. DiagrammBeschreibung reads the first one by position, taking column 0 as the
    // outcome and column 2 as h(E), and expects the sum in the last row.
    if (!StartwerteGesetzt) return {};
    const int art = GrenzwertDlgU::Auswahl;
    const TExperiment& x = Experiment(art);
    const std::int32_t n = GrenzwertDlgU::AnzahlVersuche;
    const bool fertig = SimulationFertig;
    QList<QStringList> t;
    t << QStringList{QString::fromLatin1(x.Kopf), QStringLiteral("Anzahl"), QStringLiteral("h(E)")};
    for (int k = 0; k < x.Ausgaenge; ++k) {
        const std::int32_t h = Haeufigkeit.at(static_cast<std::size_t>(k));
        t << QStringList{QString::number(x.ErsteNummer + k), fertig ? QString::number(h) : QString(),
                         fertig ? Zahlen::Prozent(h, n) : QString()};
    }
    t << QStringList{QStringLiteral("Summe"), fertig ? QString::number(AktVersuch) : QString(),
                     fertig ? Zahlen::Prozent(AktVersuch, n) : QString()};

    // The tenths of the series: the counts they were taken at, and h(k) where the series reached them.
    t << QStringList{};
    QStringList kopf{QStringLiteral("Anzahl")};
    for (int sp = 1; sp <= 10; ++sp) kopf << QString::number(sp * (n / 10));
    t << kopf;
    const int spalten = fertig ? std::min<std::int32_t>(10, AktVersuch / Zehntel(n)) : 0;
    for (int k = 0; k < x.Ausgaenge; ++k) {
        QStringList zeile{QStringLiteral("h(") + QString::number(x.ErsteNummer + k) + QLatin1Char(')')};
        for (int sp = 1; sp <= 10; ++sp)
            zeile << (sp <= spalten
                          ? Zahlen::FloatToText(Zwischenstand.at(static_cast<std::size_t>(10 * k + sp)), 3)
                          : QString());
        t << zeile;
    }

    // The prediction interval, while it is shown: the bounds after the whole series, and the count.
    if (Prognoseintervall->Checked()) {
        t << QStringList{};
        t << QStringList{QStringLiteral("Prognoseintervall (95 %)"), QStringLiteral("p"),
                         QStringLiteral("untere Grenze"), QStringLiteral("obere Grenze")};
        for (int k = 0; k < x.Ausgaenge; ++k) {
            const long double p = PrognoseU::Wahrscheinlichkeit(art, k).Wert();
            // The bounds hold for the full length n, whereas the count in the last row tests each
            // dot at its own trial number.
            const PrognoseU::TGrenzen g = PrognoseU::Grenzen(p, n);
            t << QStringList{QStringLiteral("h(") + QString::number(x.ErsteNummer + k) + QLatin1Char(')'),
                             Zahlen::FloatToText(p, 3), Zahlen::FloatToText(g.Unten, 3),
                             Zahlen::FloatToText(g.Oben, 3)};
        }
        t << QStringList{PrognoseText()};
    }
    return t;
}

QString TfrmGrenzwert::DiagrammBeschreibung() const {
    using namespace GlobalU;
    const QString art = QStringLiteral("Punktdiagramm der relativen Häufigkeiten");
    if (!StartwerteGesetzt) return art + QStringLiteral(": leer");
    const std::int32_t n = GrenzwertDlgU::AnzahlVersuche;
    // Also covers a run that is flagged but has no trial yet, where there would be no frequencies
    // to list.
    if (!SimulationFertig || AktVersuch == 0)
        return art + QStringLiteral(": noch keine Punkte, %1 Versuche geplant").arg(n) +
               (Prognoseintervall->Checked() ? QStringLiteral("; ") + PrognoseText() : QString());
    // Rows of the frequency table: the outcome, its count and h(E); the sum row last.
    const TabellenText::TTabelle t = TabellenText::Abschnitt(TabelleAlsText(), 0);
    // Each outcome's points have a colour of their own, and only the colour tells the series apart:
    // the summary names it, so that who cannot see it, or cannot tell pink from green, knows which
    // points are whose.
    static const QStringList farbnamen = {
        QStringLiteral("pink"), QStringLiteral("grün"),  QStringLiteral("violett"), QStringLiteral("orange"),
        QStringLiteral("lila"), QStringLiteral("braun"), QStringLiteral("schwarz")};
    QStringList werte;
    // Starts behind the heading and stops before the sum. Row z belongs to outcome z − 1: row 3 of
    // a die is outcome 2, colour index 3, orange.
    for (qsizetype z = 1; z + 1 < t.size(); ++z) {
        if (t.at(z).size() < 3) continue;
        const int index = GrenzwertU::Farbindex(GrenzwertDlgU::Auswahl, static_cast<int>(z - 1));
        const QString farbe = index >= 0 && index < farbnamen.size()
                                  ? QStringLiteral(" (%1)").arg(farbnamen.at(index))
                                  : QString();
        werte << t.at(z).at(0) + farbe + QStringLiteral(": ") + t.at(z).at(2);
    }
    QString text = art + QStringLiteral(" nach %1 von %2 Versuchen: ").arg(AktVersuch).arg(n) +
                   werte.join(QStringLiteral(", "));
    if (Prognoseintervall->Checked()) text += QStringLiteral("; ") + PrognoseText();
    return text;
}

} // namespace Zinkel1
