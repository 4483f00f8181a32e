#include "gluecksspiele/MuenzenU.h"

#include <cmath>

#include "common/GlobalU.h"
#include "common/KennzahlenDlgU.h"
#include "common/Zahlen.h"
#include "gluecksspiele/MuenzenDlgU.h"
#include "platform/Application.h"

namespace MuenzenU {

using namespace GlobalU;

namespace {

const QString kTitel = QStringLiteral("Münzensimulation");

void Text(ui::Surface& s, bool kasten, int x, int y, ui::TColor farbe, ui::TColor kastenfarbe,
          const QString& t) {
    TextZentriert(s, kasten, x, y, farbe, kastenfarbe, Skaliert(SchriftMittel), true, Schriftart, t);
}

// The share of the planned trials, in percent: the "Simuliert" column always divides by AnzahlWH.
QString Anteil(std::int32_t anzahl, std::int32_t anzahlWH) {
    if (anzahlWH <= 0) return Prozent(0);
    return Prozent(static_cast<long double>(anzahl) / anzahlWH * 100);
}

int Stellen(std::int32_t zahl) {
    return static_cast<int>(QString::number(zahl).size());
}

} // namespace

std::int32_t Binomialkoeffizient(int n, int k) {
    float x = 1;
    if (k != n && k != 0)
        for (int i = k + 1; i <= n; ++i) x = static_cast<float>(static_cast<long double>(i) * x / (i - k));
    return static_cast<std::int32_t>(std::trunc(x));
}

float BinomialWkt(int n, int k, long double p) {
    return static_cast<float>(std::pow(p, static_cast<long double>(k)) * Binomialkoeffizient(n, k) *
                              std::pow(1 - p, static_cast<long double>(n - k)));
}

void WktSetzen(int n, long double p) {
    for (int k = 0; k <= n && k <= kMaxWuerfe; ++k)
        WappenWkt[static_cast<std::size_t>(k)] =
            static_cast<float>(static_cast<long double>(BinomialWkt(n, k, p)) * 100);
}

std::int32_t ErwarteteHoechstzahl(int n, std::int32_t anzahlWH) {
    const long double halb = 0.5L;
    return Zahlen::Rnd(Binomialkoeffizient(n, n / 2) * std::pow(halb, static_cast<long double>(n / 2)) *
                       std::pow(halb, static_cast<long double>((n + 1) / 2)) * anzahlWH);
}

std::int32_t SkalaMaximum(std::int32_t erwartet) {
    // Head room above the likeliest bar, more of it for small counts.
    long double f = erwartet;
    if (erwartet <= 20)
        f = erwartet * 1.4L;
    else if (erwartet <= 50)
        f = erwartet * 1.2L;
    else if (erwartet <= 200)
        f = erwartet * 1.1L;
    return kSkalenschritte * Skalenschritt(static_cast<std::int32_t>(std::trunc(f)));
}

std::int32_t SaeulenbreiteFuer(int n) {
    return static_cast<std::int32_t>(std::trunc(400.0 / (2 * n + 2)));
}

int BalkenLinks(int u, int k) {
    return kBalkenStart + u / 2 + 2 * u * k;
}

int BalkenOben(std::int32_t anzahl, std::int32_t skalenmaximum) {
    if (skalenmaximum <= 0) return kAchseUnten;
    return kAchseUnten - Zahlen::Rnd(static_cast<long double>(anzahl) * kSkalenhoehe / skalenmaximum);
}

int BeschriftungX(int u, int k) {
    return kBalkenStart + 2 * (u / 2) + 2 * u * k;
}

QString Prozent(long double wert) {
    return Zahlen::FloatToText(wert, 2) + QStringLiteral("%");
}

QString Beschreibung(int n, std::int32_t anzahlWH) {
    return QStringLiteral("Ein Münze wird ") + QString::number(n) +
           QStringLiteral(" mal geworfen. Die Anzahl der erhaltenen Wappen ") +
           QStringLiteral("kann dabei die Werte 0 - ") + QString::number(n) +
           QStringLiteral(" annehmen. Eine Simulation führt ") +
           QStringLiteral("den Vorgang des Werfens einer Münze ") + QString::number(anzahlWH) +
           QStringLiteral(" mal durch.");
}

void KennzahlenBerechnen(int n, std::int32_t anzahlWH) {
    float mittel = 0, empVar = 0, erwartung = 0, varianz = 0;
    for (int k = 0; k <= n && k <= kMaxWuerfe; ++k) {
        const long double anzahl = WappenAnzahl[static_cast<std::size_t>(k)];
        const long double wkt = WappenWkt[static_cast<std::size_t>(k)];
        mittel = static_cast<float>(mittel + k * anzahl);
        empVar = static_cast<float>(empVar + static_cast<long double>(k) * k * anzahl);
        erwartung = static_cast<float>(erwartung + k * wkt / 100);
        varianz = static_cast<float>(varianz + static_cast<long double>(k) * k * wkt / 100);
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

void TabelleRahmen(ui::Surface& s, int n) {
    s.SetBrushColor(ui::clWhite);
    s.FillRect(0, 0, 4 * kSpaltenbreite, kZeilenhoehe * (n + 3));
    const int kopf = ZeilenMitte(0);
    Text(s, false, kSpalte[0], kopf, ui::clBlack, ui::clWhite, QStringLiteral("Wappen"));
    Text(s, false, kSpalte[1], kopf, ui::clBlack, ui::clWhite, QStringLiteral("Anzahl"));
    Text(s, false, kSpalte[2], kopf, ui::clBlack, ui::clWhite, QStringLiteral("Simuliert"));
    Text(s, false, kSpalte[3], kopf, ui::clBlack, ui::clWhite, QStringLiteral("Berechnet"));
    for (int k = 0; k <= n; ++k) {
        const int y = ZeilenMitte(Zeile(k));
        Text(s, false, kSpalte[0], y, Farben[k], ui::clWhite, QString::number(k));
        Text(s, false, kSpalte[3], y, Farben[k], ui::clWhite,
             Prozent(WappenWkt[static_cast<std::size_t>(k)]));
    }
    const int y = ZeilenMitte(Summenzeile(n));
    Text(s, false, kSpalte[0], y, ui::clBlack, ui::clWhite, QStringLiteral("Summe"));
    Text(s, false, kSpalte[3], y, ui::clBlack, ui::clWhite, QStringLiteral("100,00%"));
    s.SetPenColor(ui::clBlack);
    ZeichneTabelle(s, 0, 0, n + 3, 4, kZeilenhoehe, kSpaltenbreite, true);
}

void ZeileSchreiben(ui::Surface& s, int k, std::int32_t anzahlWH) {
    const std::int32_t anzahl = WappenAnzahl[static_cast<std::size_t>(k)];
    const int y = ZeilenMitte(Zeile(k));
    Text(s, true, kSpalte[1], y, Farben[k], ui::clWhite, QString::number(anzahl));
    Text(s, true, kSpalte[2], y, Farben[k], ui::clWhite, Anteil(anzahl, anzahlWH));
}

void SummeSchreiben(ui::Surface& s, int n, std::int32_t versuch, std::int32_t anzahlWH) {
    const int y = ZeilenMitte(Summenzeile(n));
    Text(s, true, kSpalte[1], y, ui::clBlack, ui::clWhite, QString::number(versuch));
    Text(s, true, kSpalte[2], y, ui::clBlack, ui::clWhite, Anteil(versuch, anzahlWH));
}

void TabelleErgebnis(ui::Surface& s, int n, std::int32_t aktVersuch, std::int32_t anzahlWH) {
    for (int k = 0; k <= n; ++k) ZeileSchreiben(s, k, anzahlWH);
    SummeSchreiben(s, n, aktVersuch, anzahlWH);
}

void GrafikRahmen(ui::Surface& s, int n, std::int32_t anzahlWH) {
    Skalenmaximum = SkalaMaximum(ErwarteteHoechstzahl(n, anzahlWH));
    const std::int32_t schritt = Skalenmaximum / kSkalenschritte;
    const int x = kAchseLinks - 6 * Stellen(Skalenmaximum);
    const int stufe = kSkalenhoehe / kSkalenschritte;
    s.SetPenColor(ui::clBlack);
    s.SetPenWidth(1);
    s.SetPenStyle(ui::PenStyle::Dot);
    for (int i = kSkalenschritte; i >= 1; --i) {
        const int y = kAchseUnten - stufe * i;
        s.MoveTo(kGitterLinks, y);
        s.LineTo(kAchseRechts, y);
        Text(s, false, x, y, ui::clBlack, ui::clWhite, QString::number(i * schritt));
    }
    Text(s, false, x, kAchseUnten, ui::clBlack, ui::clWhite, QStringLiteral("0"));
    // The axes are drawn 2 pixels wide, and a wide pen is never dotted; the next axes stay solid.
    s.SetPenStyle(ui::PenStyle::Solid);

    MuenzSaeulenbreite = SaeulenbreiteFuer(n);
    for (int k = 0; k <= n; ++k)
        Text(s, true, BeschriftungX(MuenzSaeulenbreite, k), kBeschriftungY, Farben[k], ui::clBtnFace,
             QString::number(k));
}

void BalkenZeichnen(ui::Surface& s, int k) {
    const int links = BalkenLinks(MuenzSaeulenbreite, k);
    s.SetBrushColor(Farben[k]);
    s.FillRect(links, BalkenOben(WappenAnzahl[static_cast<std::size_t>(k)], Skalenmaximum),
               links + MuenzSaeulenbreite, kAchseUnten);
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
    pnlP.SetName(lblP.Caption());
    lblP.Hide();
    pnlP.Hide();
    PntTab.SetName(QStringLiteral("Häufigkeitstabelle"));
    PntGraf.SetName(QStringLiteral("Säulendiagramm"));
    PntTab.OnPaint = [this] { PntTabPaint(); };
    PntGraf.OnPaint = [this] { PntGrafPaint(); };
}

void TfrmMuenzen::FormActivate() {
    RahmenAktivieren();
    TabCanvas = &PntTab.Canvas();
    GrafCanvas = &PntGraf.Canvas();
    lblP.Hide();
    pnlP.Hide();
}

void TfrmMuenzen::PntTabPaint() {
    const int n = MuenzenDlgU::AnzahlWuerfe;
    if (StartwerteGesetzt) TabelleRahmen(PntTab.Canvas(), n);
    if (SimulationFertig) TabelleErgebnis(PntTab.Canvas(), n, AktVersuch, AnzahlWH);
}

void TfrmMuenzen::PntGrafPaint() {
    const int n = MuenzenDlgU::AnzahlWuerfe;
    ui::Surface& s = PntGraf.Canvas();
    if (StartwerteGesetzt) {
        ZeichneAchsen(s, kAchseLinks, kAchseOben, kAchseRechts, kAchseUnten, kAchsenstrich);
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
    FarbenSetzen();
    PntTab.Repaint();
    PntGraf.Repaint();
    if (Abgebrochen) {
        StartwerteAbgebrochen();
        return;
    }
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
    SimulationFertig = false;
    ZeichneAchsen(PntGraf.Canvas(), kAchseLinks, kAchseOben, kAchseRechts, kAchseUnten, kAchsenstrich);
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
    LaufStart();
    WappenAnzahl.fill(0);
    std::array<std::int32_t, kMaxWuerfe + 1> anzahl{};
    for (std::int32_t i = 1; i <= AnzahlWH; ++i) {
        AktVersuch = i;
        int k = 0;
        for (int wurf = 0; wurf < n; ++wurf)
            if (ui::Application::Random(100) >= 50) ++k;
        const auto kk = static_cast<std::size_t>(k);
        ++anzahl[kk];
        WappenAnzahl[kk] = anzahl[kk];
        BalkenZeichnen(graf, k);
        ZeileSchreiben(tab, k, AnzahlWH);
        ui::Application::Sleep(Geschwindigkeit);
        SummeSchreiben(tab, n, i, AnzahlWH);
        if (!NachVersuch()) break;
    }
    LaufEnde();
    // What the last trials drew since the loop's previous flush goes to the screen as well.
    ui::Application::Flush();
}

void TfrmMuenzen::KennzahlenClick() {
    KennzahlenBerechnen(MuenzenDlgU::AnzahlWuerfe, AnzahlWH);
    KennzahlenDlgU::Zeige();
}
