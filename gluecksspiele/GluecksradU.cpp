#include "gluecksspiele/GluecksradU.h"

#include <algorithm>
#include <cmath>

#include "common/GlobalU.h"
#include "common/KennzahlenDlgU.h"
#include "common/Zahlen.h"
#include "gluecksspiele/GluecksradDlgU.h"
#include "platform/Application.h"

namespace GluecksradU {

using namespace GlobalU;
using GluecksradDlgU::Sektorwinkel;

namespace {

void Text(ui::Surface& s, bool kasten, int x, int y, ui::TColor farbe, ui::TColor kastenfarbe,
          const QString& t) {
    TextZentriert(s, kasten, x, y, farbe, kastenfarbe, Skaliert(SchriftMittel), true, Schriftart, t);
}

// The share of the planned trials, in percent, also while the run goes on and after ESC.
QString Anteil(std::int32_t anzahl, std::int32_t anzahlWH) {
    if (anzahlWH <= 0) return Prozent(0);
    return Prozent(static_cast<long double>(anzahl) / anzahlWH * 100);
}

int Stellen(std::int32_t zahl) {
    return static_cast<int>(QString::number(zahl).size());
}

const TTabelle kTabelle{};

} // namespace

int SektorFuer(int z, int n) {
    using namespace GluecksradDlgU;
    if (z < WinkelA) return 1;
    if (n == 2) return 2;
    if (z < WinkelA + WinkelB) return 2;
    if (n == 3) return 3;
    if (z < WinkelA + WinkelB + WinkelC) return 3;
    return 4;
}

void ProzenteSetzen(int n) {
    SektorProzent.fill(0);
    for (int i = 1; i <= n && i <= kMaxSektoren; ++i)
        SektorProzent[static_cast<std::size_t>(i)] =
            static_cast<float>(static_cast<long double>(Sektorwinkel(i, n)) / 360 * 100);
}

std::int32_t ErwarteteHoechstzahl(int n, std::int32_t anzahlWH) {
    float pmax = 0;
    for (int i = 1; i <= n && i <= kMaxSektoren; ++i)
        pmax = std::max(pmax, SektorProzent[static_cast<std::size_t>(i)]);
    return Zahlen::Rnd(static_cast<long double>(anzahlWH) * pmax / 100 + 0.5L);
}

std::int32_t SkalaMaximum(std::int32_t erwartet) {
    long double m = erwartet;
    if (erwartet <= 20)
        m = erwartet * 1.4L;
    else if (erwartet <= 50)
        m = erwartet * 1.2L;
    else if (erwartet <= 200)
        m = erwartet * 1.1L;
    return Skalenschritt(static_cast<std::int32_t>(std::trunc(m))) * kSkalenschritte;
}

std::int32_t SaeulenbreiteFuer(int n) {
    return 400 / (2 * n);
}

int BalkenLinks(int w, int j) {
    return kBalkenStart + w / 2 + 2 * w * (j - 1);
}

int BalkenOben(std::int32_t anzahl, std::int32_t skalenmaximum) {
    if (skalenmaximum <= 0) return kAchseUnten;
    return kAchseUnten - Zahlen::Rnd(static_cast<long double>(anzahl) * kSkalenhoehe / skalenmaximum);
}

int BeschriftungX(int w, int j) {
    return kBalkenStart + w / 2 + w / 2 + 2 * w * (j - 1);
}

QString Prozent(long double wert) {
    return Zahlen::FloatToText(wert, 2) + QStringLiteral("%");
}

QString Beschreibung(int n, std::int32_t anzahlWH) {
    const QString sektoren = n == 2   ? QStringLiteral("1 oder 2")
                             : n == 3 ? QStringLiteral("1, 2 oder 3")
                                      : QStringLiteral("1, 2, 3 oder 4");
    return QStringLiteral("Der Zeiger eines Glücksrades wird einmal gedreht. Der Zeiger ") +
           QStringLiteral("kann dabei in den Sektoren ") + sektoren +
           QStringLiteral(" anhalten. Eine Simulation führt ") + QStringLiteral("den Vorgang des Drehens ") +
           QString::number(anzahlWH) + QStringLiteral(" mal durch.");
}

QString WinkelText(int sektor, int winkel) {
    return QStringLiteral("S%1: %2°").arg(sektor).arg(winkel);
}

void KennzahlenBerechnen(int n, std::int32_t anzahlWH) {
    float mittel = 0, empVar = 0, erwartung = 0, varianz = 0;
    for (int i = 1; i <= n && i <= kMaxSektoren; ++i) {
        const long double anzahl = SektorAnzahl[static_cast<std::size_t>(i)];
        const long double prozent = SektorProzent[static_cast<std::size_t>(i)];
        mittel = static_cast<float>(mittel + i * anzahl);
        empVar = static_cast<float>(empVar + static_cast<long double>(i) * i * anzahl);
        erwartung = static_cast<float>(erwartung + i * prozent / 100);
        varianz = static_cast<float>(varianz + static_cast<long double>(i) * i * prozent / 100);
    }
    // Without a stored count there is nothing to divide by; the frequency figures stay 0.
    if (anzahlWH > 0) {
        mittel = static_cast<float>(mittel / static_cast<long double>(anzahlWH));
        empVar = static_cast<float>(empVar / static_cast<long double>(anzahlWH) -
                                    static_cast<long double>(mittel) * mittel);
    } else {
        mittel = 0;
        empVar = 0;
    }
    varianz = static_cast<float>(varianz - static_cast<long double>(erwartung) * erwartung);
    Mittelwert = mittel;
    EmpVarianz = empVar;
    Erwartungswert = erwartung;
    Varianz = varianz;
}

void TabelleZeichnen(ui::Surface& s, int n) {
    const TTabelle& t = kTabelle;
    s.SetBrushColor(ui::clWhite);
    s.FillRect(t.Links, t.Oben, t.Links + 4 * t.Spaltenbreite, t.Oben + (n + 2) * t.Zeilenhoehe);
    const int kopf = t.ZeilenMitte(0);
    Text(s, false, kSpalte[0], kopf, ui::clBlack, ui::clWhite, QStringLiteral("Sektoren"));
    Text(s, false, kSpalte[1], kopf, ui::clBlack, ui::clWhite, QStringLiteral("Anzahl"));
    Text(s, false, kSpalte[2], kopf, ui::clBlack, ui::clWhite, QStringLiteral("Simuliert"));
    Text(s, false, kSpalte[3], kopf, ui::clBlack, ui::clWhite, QStringLiteral("Berechnet"));
    for (int i = 1; i <= n; ++i) {
        const int y = t.ZeilenMitte(i);
        Text(s, false, kSpalte[0], y, Farben[i], ui::clWhite, QString::number(i));
        Text(s, false, kSpalte[3], y, Farben[i], ui::clWhite,
             Prozent(SektorProzent[static_cast<std::size_t>(i)]));
    }
    const int y = t.ZeilenMitte(n + 1);
    Text(s, false, kSpalte[0], y, ui::clBlack, ui::clWhite, QStringLiteral("Summe"));
    Text(s, false, kSpalte[3], y, ui::clBlack, ui::clWhite, QStringLiteral("100,00%"));
    s.SetPenColor(ui::clBlack);
    ZeichneTabelle(s, t.Links, t.Oben, n + 2, 4, t.Zeilenhoehe, t.Spaltenbreite, true);
    // The wheel below the table; it stands still, the window has no pointer.
    GluecksradDlgU::RadZeichnen(s, kRadX, kRadY, kRadRadius, kRadStrahl, n);
}

void ZeileSchreiben(ui::Surface& s, const TTabelle& t, int i, std::int32_t anzahlWH) {
    const std::int32_t anzahl = SektorAnzahl[static_cast<std::size_t>(i)];
    const int y = t.ZeilenMitte(i);
    Text(s, true, t.Mitte(1), y, Farben[i], ui::clWhite, QString::number(anzahl));
    Text(s, true, t.Mitte(2), y, Farben[i], ui::clWhite, Anteil(anzahl, anzahlWH));
}

void SummeSchreiben(ui::Surface& s, const TTabelle& t, int n, std::int32_t versuch, std::int32_t anzahlWH) {
    const int y = t.ZeilenMitte(n + 1);
    Text(s, true, t.Mitte(1), y, ui::clBlack, ui::clWhite, QString::number(versuch));
    Text(s, true, t.Mitte(2), y, ui::clBlack, ui::clWhite, Anteil(versuch, anzahlWH));
}

void TabelleAuffrischen(ui::Surface& s, int n, std::int32_t aktVersuch, std::int32_t anzahlWH) {
    for (int i = 1; i <= n; ++i) ZeileSchreiben(s, kTabelle, i, anzahlWH);
    SummeSchreiben(s, kTabelle, n, aktVersuch, anzahlWH);
}

void SkalaZeichnen(ui::Surface& s, int n, std::int32_t anzahlWH) {
    Skalenmaximum = SkalaMaximum(ErwarteteHoechstzahl(n, anzahlWH));
    const std::int32_t schritt = Skalenmaximum / kSkalenschritte;
    const int x = kAchseLinks - 6 * Stellen(Skalenmaximum);
    const int stufe = kSkalenhoehe / kSkalenschritte;
    s.SetPenColor(ui::clBlack);
    s.SetPenWidth(1);
    s.SetPenStyle(ui::PenStyle::Dot);
    for (int k = kSkalenschritte; k >= 1; --k) {
        const int y = kAchseUnten - stufe * k;
        s.MoveTo(kGitterLinks, y);
        s.LineTo(kAchseRechts, y);
        Text(s, false, x, y, ui::clBlack, ui::clWhite, QString::number(k * schritt));
    }
    Text(s, false, x, kAchseUnten, ui::clBlack, ui::clWhite, QStringLiteral("0"));
    // The axes are drawn 2 pixels wide, and a wide pen is never dotted; the next axes stay solid.
    s.SetPenStyle(ui::PenStyle::Solid);

    Saeulenbreite = SaeulenbreiteFuer(n);
    for (int j = 1; j <= n; ++j)
        Text(s, true, BeschriftungX(Saeulenbreite, j), kBeschriftungY, Farben[j], ui::clBtnFace,
             QString::number(j));
}

void BalkenZeichnen(ui::Surface& s, int i) {
    const int links = BalkenLinks(Saeulenbreite, i);
    s.SetBrushColor(Farben[i]);
    // A count above the scale gives a bar that reaches above the plot area; it is not cut.
    s.FillRect(links, BalkenOben(SektorAnzahl[static_cast<std::size_t>(i)], Skalenmaximum),
               links + Saeulenbreite, kAchseUnten);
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
        l->SetFont(QStringLiteral("MS Sans Serif"), 10, true, ui::clBlack);
    GrpWinkel.Hide();
    PntTab.SetName(QStringLiteral("Häufigkeitstabelle und Glücksrad"));
    PntGraf.SetName(QStringLiteral("Säulendiagramm"));
    PntTab.OnPaint = [this] { PntTabPaint(); };
    PntGraf.OnPaint = [this] { PntGrafPaint(); };
}

void TfrmGluecksrad::FormActivate() {
    RahmenAktivieren();
    TabCanvas = &PntTab.Canvas();
    DiagrammCanvas = &PntGraf.Canvas();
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
        ZeichneAchsen(s, kAchseLinks, kAchseOben, kAchseRechts, kAchseUnten, kAchsenstrich);
        SkalaZeichnen(s, n, AnzahlWH);
    }
    if (SimulationFertig) BalkenAuffrischen(s, n);
}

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
    StartwerteGesetzt = true;
    PntTab.Repaint();
    PntGraf.Repaint();
}

void TfrmGluecksrad::SimulationClick() {
    SimulationBeginn();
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
    ui::Surface& graf = DiagrammCanvas ? *DiagrammCanvas : PntGraf.Canvas();
    LaufStart();
    SektorAnzahl.fill(0);
    for (std::int32_t versuch = 1; versuch <= AnzahlWH; ++versuch) {
        AktVersuch = versuch;
        const int i = SektorFuer(ui::Application::Random(360), n);
        ++SektorAnzahl[static_cast<std::size_t>(i)];
        BalkenZeichnen(graf, i);
        ZeileSchreiben(tab, t, i, AnzahlWH);
        ui::Application::Sleep(Geschwindigkeit);
        SummeSchreiben(tab, t, n, versuch, AnzahlWH);
        if (!NachVersuch()) break;
    }
    LaufEnde();
    // What the last trials drew since the loop's previous flush goes to the screen as well.
    ui::Application::Flush();
}

void TfrmGluecksrad::KennzahlenClick() {
    KennzahlenBerechnen(GluecksradDlgU::Sektoren(), AnzahlWH);
    KennzahlenDlgU::Zeige();
}
