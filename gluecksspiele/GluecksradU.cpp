/*
 * Spins the pointer of a wheel with two to four sectors and shows the hits as a frequency table, a
 * bar chart and a text table. Angles and sector count live in GluecksradDlgU; StartwerteClick
 * reads them once the dialog has closed and derives percentages, colours and captions from them.
 * During a run Berechnen counts in SektorAnzahl and draws the changed cells and bar at once, while
 * the paint handlers rebuild the same picture from the shared arrays. SektorProzent must be filled
 * before the scale is drawn, and the scale before a bar, because each step reads shared variables
 * set by the one before.
 */
#include "gluecksspiele/GluecksradU.h"

#include <algorithm>

#include "common/GlobalU.h"
#include "common/KennzahlenDlgU.h"
#include "common/TabellenText.h"
#include "common/Zahlen.h"
#include "gluecksspiele/GluecksradDlgU.h"
#include "platform/system/Application.h"

namespace Zinkel1 {

namespace GluecksradU {

using namespace GlobalU;
using GluecksradDlgU::Sektorwinkel;

namespace {

// The cell geometry for repaints. SimulationClick hands Berechnen the same origin and sizes, so
// cells written during a run and cells written by a repaint fall on the same spots.
const TTabelle kTabelle{};

} // namespace

// The upper bounds are exclusive: with 120, 100 and 80 and n = 4, angle 119 is sector 1, 120 is
// sector 2 and 300 is sector 4. The tests of n come before the next angle is added, so the last
// sector takes the rest of the circle whatever the unused angles hold.
int Sektor(int z, int n, int a, int b, int c) {
    if (z < a) return 1;
    if (n == 2) return 2;
    if (z < a + b) return 2;
    if (n == 3) return 3;
    if (z < a + b + c) return 3;
    return 4;
}

int SektorFuer(int z, int n) {
    using namespace GluecksradDlgU;
    return Sektor(z, n, WinkelA, WinkelB, WinkelC);
}

int Versuch(int n, int a, int b, int c, const Zufall::TQuelle& zufall) {
    return Sektor(zufall(360), n, a, b, c);
}

void ProzenteSetzen(int n) {
    // Sectors above n must read 0, or a wheel with fewer sectors would keep percentages of the one
    // before.
    SektorProzent.fill(0);
    // An angle of 120 gives 120 / 360 × 100 = 33.3; the cast keeps the division from being cut to
    // 0 in whole numbers. Index 0 stays unused.
    for (int i = 1; i <= n && i <= kMaxSektoren; ++i)
        SektorProzent[static_cast<std::size_t>(i)] =
            static_cast<float>(static_cast<long double>(Sektorwinkel(i, n)) / 360 * 100);
}

std::int32_t ErwarteteHoechstzahl(int n, std::int32_t anzahlWH) {
    float pmax = 0;
    for (int i = 1; i <= n && i <= kMaxSektoren; ++i)
        pmax = std::max(pmax, SektorProzent[static_cast<std::size_t>(i)]);
    // The half added before rounding lifts a fraction to the next whole number: 100 spins at 33.3
    // % give 33.8 and so 34.
    return Zahlen::Rnd(static_cast<long double>(anzahlWH) * pmax / 100 + 0.5L);
}

std::int32_t SkalaMaximum(std::int32_t erwartet) { return SaeulenU::SkalaMaximum(erwartet); }

// Whole-number division: 100 pixels for two sectors, 66 for three, 50 for four. n must not be 0.
std::int32_t SaeulenbreiteFuer(int n) { return 400 / (2 * n); }

// Sectors count from 1 but the shared chart code counts bars from 0; BalkenZeichnen makes the same
// shift.
int BalkenLinks(int w, int j) { return SaeulenU::BalkenLinks(w, j - 1); }

QString Beschreibung(int n, std::int32_t anzahlWH) {
    const QString sektoren = n == 2   ? QStringLiteral("1 oder 2")
                             : n == 3 ? QStringLiteral("1, 2 oder 3")
                                      : QStringLiteral("1, 2, 3 oder 4");
    return QStringLiteral("Der Zeiger eines Glücksrades wird einmal gedreht. Der Zeiger ") +
           QStringLiteral("kann dabei in den Sektoren ") + sektoren +
           QStringLiteral(" anhalten. Eine Simulation führt ") + QStringLiteral("den Vorgang des Drehens ") +
           QString::number(anzahlWH) + QStringLiteral(" mal durch.");
}

QString WinkelText(int sektor, int winkel) { return QStringLiteral("S%1: %2°").arg(sektor).arg(winkel); }

GlobalU::TKennzahlen KennzahlenBerechnen(int n, std::int32_t anzahlWH) {
    return SaeulenU::KennzahlenBerechnen(1, n, SektorAnzahl, SektorProzent, anzahlWH);
}

// Heading, n sector rows and the sum make n + 2 rows; with three sectors the sum stands in row 4
// of rows 0 to 4. The counts are left to TabelleAuffrischen.
void TabelleZeichnen(ui::Surface& s, int n) {
    SaeulenU::TabelleKopf(s, n + 2, QStringLiteral("Sektoren"));
    for (int i = 1; i <= n; ++i)
        SaeulenU::TabelleZeile(s, i, Farben[i], QString::number(i),
                               SektorProzent[static_cast<std::size_t>(i)]);
    SaeulenU::TabelleSumme(s, n + 1);
    SaeulenU::TabelleGitter(s, n + 2);
    // The wheel below the table; it stands still, the window has no pointer.
    GluecksradDlgU::RadZeichnen(s, kRadX, kRadY, kRadRadius, kRadStrahl, n);
}

void ZeileSchreiben(ui::Surface& s, const TTabelle& t, int i, std::int32_t anzahlWH) {
    SaeulenU::ZellenSchreiben(s, t.Mitte(1), t.Mitte(2), t.ZeilenMitte(i), Farben[i],
                              SektorAnzahl[static_cast<std::size_t>(i)], anzahlWH);
}

void SummeSchreiben(ui::Surface& s, const TTabelle& t, int n, std::int32_t versuch, std::int32_t anzahlWH) {
    SaeulenU::ZellenSchreiben(s, t.Mitte(1), t.Mitte(2), t.ZeilenMitte(n + 1), ui::clBlack, versuch,
                              anzahlWH);
}

void TabelleAuffrischen(ui::Surface& s, int n, std::int32_t aktVersuch, std::int32_t anzahlWH) {
    for (int i = 1; i <= n; ++i) ZeileSchreiben(s, kTabelle, i, anzahlWH);
    SummeSchreiben(s, kTabelle, n, aktVersuch, anzahlWH);
}

// Leaves Skalenmaximum and Saeulenbreite behind for BalkenZeichnen, which takes its scale from
// them. Needs SektorProzent from ProzenteSetzen.
void SkalaZeichnen(ui::Surface& s, int n, std::int32_t anzahlWH) {
    Skalenmaximum = SkalaMaximum(ErwarteteHoechstzahl(n, anzahlWH));
    SaeulenU::Skala(s, Skalenmaximum);
    Saeulenbreite = SaeulenbreiteFuer(n);
    SaeulenU::Beschriftung(s, Saeulenbreite, 1, n);
}

void BalkenZeichnen(ui::Surface& s, int i) {
    SaeulenU::Balken(s, Saeulenbreite, i - 1, Farben[i], SektorAnzahl[static_cast<std::size_t>(i)],
                     Skalenmaximum);
}

void BalkenAuffrischen(ui::Surface& s, int n) {
    for (int i = 1; i <= n; ++i) BalkenZeichnen(s, i);
}

} // namespace GluecksradU

using namespace GlobalU;
using namespace GluecksradU;

TfrmGluecksrad::TfrmGluecksrad()
    : TExperimentFenster(RahmenU::TFenster::Z1Gluecksrad),
      GrpWinkel(*this, 10, 100, 281, 51, QStringLiteral(" Winkel der Sektoren des Glücksrades ")),
      lblA(GrpWinkel, 10, 20, 55, 21), lblB(GrpWinkel, 80, 20, 55, 21), lblC(GrpWinkel, 150, 20, 55, 21),
      lblD(GrpWinkel, 220, 20, 55, 21), PntTab(*this, kTabLinks, kTabOben, kTabBreite, kTabHoehe),
      PntGraf(*this, kGrafLinks, kGrafOben, kGrafBreite, kGrafHoehe) {
    for (ui::Label* l : {&lblA, &lblB, &lblC, &lblD})
        l->SetFont(GlobalU::SystemSchrift, 10, true, ui::clBlack);
    GrpWinkel.Hide();
    PntTab.SetName(QStringLiteral("Häufigkeitstabelle und Glücksrad"));
    PntGraf.SetName(QStringLiteral("Säulendiagramm"));
    PntTab.OnPaint = [this] { PntTabPaint(); };
    PntGraf.OnPaint = [this] { PntGrafPaint(); };
}

void TfrmGluecksrad::FormActivate() {
    RahmenAktivieren();
    GrpWinkel.Hide();
    // Each opening starts from these angles; the dialog keeps its number of sectors.
    GluecksradDlgU::WinkelA = 120;
    GluecksradDlgU::WinkelB = 0;
    GluecksradDlgU::WinkelC = 0;
    GluecksradDlgU::WinkelD = 240;
}

void TfrmGluecksrad::PntTabPaint() {
    const int n = GluecksradDlgU::Sektoren();
    if (StartwerteGesetzt) TabelleZeichnen(PntTab.Canvas(), n);
    if (SimulationFertig) TabelleAuffrischen(PntTab.Canvas(), n, AktVersuch, AnzahlWH);
}

void TfrmGluecksrad::PntGrafPaint() {
    const int n = GluecksradDlgU::Sektoren();
    ui::Surface& s = PntGraf.Canvas();
    if (StartwerteGesetzt) {
        SaeulenU::Achsen(s);
        SkalaZeichnen(s, n, AnzahlWH);
    }
    if (SimulationFertig) BalkenAuffrischen(s, n);
}

// The sector count is read after the dialog has closed, since it may have been changed there. A
// cancelled dialog returns before percentages, colours and captions are touched.
void TfrmGluecksrad::StartwerteClick() {
    using namespace GluecksradDlgU;
    StartwerteBeginn();
    if (frmGluecksradDlg) frmGluecksradDlg->ShowModal();
    GrpWinkel.Hide();
    StartwerteDialogZu();
    PntTab.Repaint();
    PntGraf.Repaint();
    if (Abgebrochen) {
        StartwerteAbgebrochen();
        return;
    }
    const int n = Sektoren();
    ProzenteSetzen(n);
    ui::Label* labels[4] = {&lblA, &lblB, &lblC, &lblD};
    for (int i = 1; i <= kMaxSektoren; ++i) {
        Farben[i] = Sektorfarbe(i);
        labels[i - 1]->SetFontColor(Sektorfarbe(i));
    }
    for (int i = 1; i <= kMaxSektoren; ++i) {
        ui::Label& l = *labels[i - 1];
        l.SetVisible(i <= n);
        if (i <= n) l.SetCaption(WinkelText(i, Sektorwinkel(i, n)));
    }
    GrpWinkel.Show();
    StartwerteAngenommen(Beschreibung(n, AnzahlWH));
    // The paint handlers skip the table and the chart frame while this is false, so it has to be
    // set before the two repaints below.
    StartwerteGesetzt = true;
    PntTab.Repaint();
    PntGraf.Repaint();
}

void TfrmGluecksrad::SimulationClick() {
    SimulationBeginn();
    // Off for the two repaints, which thereby show the table and chart without counts; on again
    // before the run, so that a repaint in the middle of it restores the hits so far.
    SimulationFertig = false;
    PntGraf.Repaint();
    PntTab.Repaint();
    SimulationFertig = true;
    Berechnen(0, 0, kZeilenhoehe, kSpaltenbreite);
    SimulationEnde();
}

void TfrmGluecksrad::Berechnen(int links, int oben, int zeilenhoehe, int spaltenbreite) {
    const int n = GluecksradDlgU::Sektoren();
    const TTabelle t{links, oben, zeilenhoehe, spaltenbreite};
    ui::Surface& tab = PntTab.Canvas();
    ui::Surface& graf = PntGraf.Canvas();
    using namespace GluecksradDlgU;
    SektorAnzahl.fill(0);
    Lauf(AnzahlWH, {.Ziehen =
                        [&](std::int32_t) {
                            const int i = Versuch(n, WinkelA, WinkelB, WinkelC, ui::Application::Random);
                            Versuche.Neu({i});
                            // The count has to rise before the bar and the row are drawn, as both
                            // read it from SektorAnzahl.
                            ++SektorAnzahl[static_cast<std::size_t>(i)];
                            BalkenZeichnen(graf, i);
                            ZeileSchreiben(tab, t, i, AnzahlWH);
                            return true;
                        },
                    .Danach = [&](std::int32_t versuch) { SummeSchreiben(tab, t, n, versuch, AnzahlWH); }});
}

void TfrmGluecksrad::KennzahlenClick() {
    KennzahlenDlgU::Zeige(KennzahlenBerechnen(GluecksradDlgU::Sektoren(), AnzahlWH));
}

QList<QStringList> TfrmGluecksrad::TabelleAlsText() const {
    using namespace GlobalU;
    if (!StartwerteGesetzt) return {};
    const int n = GluecksradDlgU::Sektoren();
    QList<TabellenText::TAusgang> ausgaenge;
    for (int i = 1; i <= n; ++i)
        ausgaenge << TabellenText::TAusgang{QString::number(i),
                                            GluecksradU::SektorAnzahl.at(static_cast<std::size_t>(i)),
                                            GluecksradU::SektorProzent.at(static_cast<std::size_t>(i))};
    return TabellenText::Haeufigkeiten(QStringLiteral("Sektoren"), ausgaenge, SimulationFertig, AktVersuch,
                                       AnzahlWH);
}

} // namespace Zinkel1
