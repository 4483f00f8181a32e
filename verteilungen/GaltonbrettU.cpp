#include "verteilungen/GaltonbrettU.h"

#include <QRect>
#include <cmath>

#include "common/GlobalU.h"
#include "common/KennzahlenDlgU.h"
#include "common/Zahlen.h"
#include "platform/Application.h"
#include "verteilungen/GaltonbrettDlgU.h"

namespace GaltonbrettU {

std::uint16_t Binomialkoeffizient(std::uint8_t n, std::uint8_t k) {
    if (k == 0 || k == n) return 1;
    float c = 1;
    for (int i = k + 1; i <= n; ++i) c = c * static_cast<float>(i) / static_cast<float>(i - k);
    return static_cast<std::uint16_t>(c);
}

float BinomialWkt(int n, int k, float p) {
    const long double q = static_cast<long double>(p);
    const long double w = Binomialkoeffizient(static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(k)) *
                          std::pow(q, static_cast<long double>(k)) *
                          std::pow(1.0L - q, static_cast<long double>(n - k));
    return static_cast<float>(w);
}

int Prozentschwelle(float p) {
    return Zahlen::Rnd(static_cast<long double>(p) * 100);
}

int Abstand() {
    return Zahlen::Rnd(static_cast<long double>(StiftRadius) * StiftFaktor);
}
int TabelleLinks(int n) {
    return BrettX - (n + 3) * Abstand();
}
int TabelleOben(int n) {
    return BrettY + n * Abstand();
}
int FachMitte(int n, int k) {
    return BrettX - n * Abstand() + 2 * Abstand() * k;
}
int StiftX(int l, int m) {
    return BrettX - (l - 1) * Abstand() + 2 * Abstand() * (m - 1);
}
int StiftY(int l) {
    return BrettY + (l - 1) * Abstand();
}

QString Beschreibung(int n, float p, int anzahl) {
    const QString s = n == 1 ? QString() : QStringLiteral("n");
    return QStringLiteral("Eine Kugel trifft auf ") + QString::number(n) + QStringLiteral(" Stiftreihe") + s +
           QStringLiteral(" und wird dabei mit p = ") + Zahlen::FloatToText(p, 2, 5) +
           QStringLiteral(" nach rechts abgelenkt. Die Anzahl der Wegstrecken nach rechts können ") +
           QStringLiteral("dabei die Werte 0 - ") + QString::number(n) +
           QStringLiteral(" annehmen. Eine Simulation führt diesen Vorgang ") + QString::number(anzahl) +
           QStringLiteral(" mal durch.");
}

TKennzahlen BerechneKennzahlen(const std::array<int, MaxEbenen + 1>& fach, int n, float p) {
    TKennzahlen z;
    // The mean is taken over the balls that fell: after ESC that is fewer than the run was set for.
    long double gezaehlt = 0;
    long double summe = 0;
    long double quadrate = 0;
    for (int k = 0; k <= n; ++k) {
        const long double f = fach[static_cast<std::size_t>(k)];
        gezaehlt += f;
        summe += k * f;
        quadrate += static_cast<long double>(k) * k * f;
    }
    if (gezaehlt > 0) {
        z.Mittelwert = static_cast<float>(summe / gezaehlt);
        z.EmpVarianz =
            static_cast<float>(quadrate / gezaehlt - static_cast<long double>(z.Mittelwert) * z.Mittelwert);
    }
    long double e = 0;
    long double e2 = 0;
    for (int k = 0; k <= n; ++k) {
        const long double w = BinomialWkt(n, k, p);
        e += k * w;
        e2 += static_cast<long double>(k) * k * w;
    }
    z.Erwartungswert = static_cast<float>(e);
    z.Varianz = static_cast<float>(e2 - static_cast<long double>(z.Erwartungswert) * z.Erwartungswert);
    return z;
}

TKugelBilder KugelBilder() {
    const QImage svg = ui::RenderSvg(QStringLiteral(":/art/galton_kugel.svg"), KugelGroesse, KugelGroesse)
                           .convertToFormat(QImage::Format_ARGB32);
    TKugelBilder b{QImage(KugelGroesse, KugelGroesse, QImage::Format_RGB32),
                   QImage(KugelGroesse, KugelGroesse, QImage::Format_RGB32)};
    for (int y = 0; y < KugelGroesse; ++y) {
        const auto* s = reinterpret_cast<const QRgb*>(svg.constScanLine(y));
        auto* k = reinterpret_cast<QRgb*>(b.Kugel.scanLine(y));
        auto* m = reinterpret_cast<QRgb*>(b.Maske.scanLine(y));
        for (int x = 0; x < KugelGroesse; ++x) {
            // A pixel belongs to the disc when it is at least half covered; the disc keeps its full
            // colour to the rim, as a bitmap ball does.
            const bool scheibe = qAlpha(s[x]) >= 128;
            k[x] = scheibe ? qRgb(qRed(s[x]), qGreen(s[x]), qBlue(s[x])) : qRgb(0, 0, 0);
            m[x] = scheibe ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        }
    }
    return b;
}

void Nagel(ui::Surface& canvas, int x, int y, int radius, ui::TColor farbe) {
    canvas.SetBrushColor(farbe);
    canvas.Ellipse(x - radius, y - radius, x + radius, y + radius);
}

namespace {

QString Prozent(long double anteil) {
    return Zahlen::FloatToText(anteil * 100, 2) + QStringLiteral("%");
}

} // namespace

void ZeichneBrett(ui::Surface& canvas, int X, int Y, int n, float p, bool koeffizienten) {
    using namespace GlobalU;
    const int d = Abstand();
    canvas.SetPenColor(StiftFarbe);
    canvas.SetPenWidth(1);
    for (int l = 1; l <= n; ++l)
        for (int m = 1; m <= l; ++m) {
            const int x = X - (l - 1) * d + 2 * d * (m - 1);
            const int y = Y + (l - 1) * d;
            Nagel(canvas, x, y, StiftRadius, StiftFarbe);
            if (koeffizienten)
                TextZentriert(canvas, false, x, y + KoeffizientAbstand, KoeffizientFarbe, ui::clWhite,
                              KoeffizientGroesse, true, Schriftart,
                              QString::number(Binomialkoeffizient(static_cast<std::uint8_t>(l - 1),
                                                                  static_cast<std::uint8_t>(m - 1))));
        }

    const int T = Y + n * d;
    const int L = X - (n + 3) * d;
    canvas.SetBrushColor(ui::clWhite);
    canvas.FillRect(L, T, L + TabSpaltenbreite * (n + 2), T + TabZeilen * TabZeilenhoehe);
    canvas.SetPenColor(ui::clBlack);
    ZeichneTabelle(canvas, L, T, TabZeilen, n + 2, TabZeilenhoehe, TabSpaltenbreite);

    static const QString Titel[TabZeilen] = {QStringLiteral("Rechts"), QStringLiteral("Anzahl"),
                                             QStringLiteral("Simuliert"), QStringLiteral("Berechnet")};
    for (int i = 0; i < TabZeilen; ++i)
        TextZentriert(canvas, false, L + TabSpaltenbreite / 2, T + 10 + i * TabZeilenhoehe, TabTextFarbe,
                      ui::clWhite, Skaliert(SchriftKleinst), true, Schriftart, Titel[i]);
    for (int k = 0; k <= n; ++k) {
        const int x = X - n * d + 2 * d * k;
        TextZentriert(canvas, false, x, T + 10, TabTextFarbe, ui::clWhite, Skaliert(SchriftMittel), true,
                      Schriftart, QString::number(k));
        TextZentriert(canvas, false, x, T + 73, TabTextFarbe, ui::clWhite, Skaliert(SchriftMittel), true,
                      Schriftart, Prozent(BinomialWkt(n, k, p)));
    }
}

void ZeichneFach(ui::Surface& canvas, int n, int k, int anzahl, int gesamt) {
    using namespace GlobalU;
    const int x = FachMitte(n, k);
    const int T = TabelleOben(n);
    TextZentriert(canvas, true, x, T + 31, TabAnzahlFarbe, ui::clWhite, Skaliert(SchriftMittel), true,
                  Schriftart, QString::number(anzahl));
    const long double anteil = gesamt > 0 ? static_cast<long double>(anzahl) / gesamt : 0.0L;
    TextZentriert(canvas, true, x, T + 52, TabSimuliertFarbe, ui::clWhite, Skaliert(SchriftMittel), true,
                  Schriftart, Prozent(anteil));
}

} // namespace GaltonbrettU

using namespace GaltonbrettU;

namespace {

void ZeileSchrift(ui::Control& c, ui::TColor farbe) {
    c.SetFont(GlobalU::Schriftart, 11, true, farbe);
}

} // namespace

TfrmGaltonbrett::TfrmGaltonbrett()
    : TExperimentFenster(RahmenU::TFenster::Z2Galtonbrett),
      LblAktuell(*this, 5, 61, 143, 20, QStringLiteral("Aktueller Versuch")),
      pnlAktuell(*this, 150, 58, 71, 25, QStringLiteral("0")),
      LblP(*this, 235, 61, 241, 20, QStringLiteral("Wahrscheinlichkeit nach rechts")),
      PnlP(*this, 480, 58, 71, 25), imgK(*this, 225, 52, KugelGroesse, KugelGroesse),
      imgS(*this, 225, 68, KugelGroesse, KugelGroesse), PntTab(*this, 0, 90, BrettBreite, BrettHoehe) {
    ZeileSchrift(LblAktuell, ui::clBlack);
    ZeileSchrift(pnlAktuell, ui::clBlack);
    ZeileSchrift(LblP, ui::clBlack);
    ZeileSchrift(PnlP, ui::clMaroon);
    if (lblWH) ZeileSchrift(*lblWH, ui::clBlack);
    if (pWH) ZeileSchrift(*pWH, ui::clMaroon);
    LblAktuell.SetAlignment(ui::Align::Right);
    LblP.SetAlignment(ui::Align::Right);
    pnlAktuell.SetName(QStringLiteral("Aktueller Versuch"));
    PnlP.SetName(QStringLiteral("Wahrscheinlichkeit nach rechts"));
    for (ui::Control* c : {static_cast<ui::Control*>(&LblAktuell), static_cast<ui::Control*>(&pnlAktuell),
                           static_cast<ui::Control*>(&LblP), static_cast<ui::Control*>(&PnlP)})
        c->Hide();
    const TKugelBilder bilder = KugelBilder();
    imgK.SetPicture(bilder.Kugel);
    imgS.SetPicture(bilder.Maske);
    imgK.Hide();
    imgS.Hide();
    PntTab.OnPaint = [this] { PntTabPaint(); };
    // A pause asked for while a ball falls shows the ball where it waits.
    if (Stoppen) Stoppen->OnClick = [this] { Stoppen_Click(); };
}

TfrmGaltonbrett::~TfrmGaltonbrett() {
    if (BrettCanvas == &PntTab.Canvas()) BrettCanvas = nullptr;
}

void TfrmGaltonbrett::FormActivate() {
    // The frame clears KleinerBildschirm for this window before its test: it never opens maximised.
    RahmenAktivieren();
    GlobalU::TabCanvas = &PntTab.Canvas();
    BrettCanvas = &PntTab.Canvas();
    LblAktuell.Hide();
    pnlAktuell.Hide();
    LblP.Hide();
    PnlP.Hide();
    Hintergrundbild = std::make_unique<ui::Surface>(BrettBreite, BrettHoehe, PntTab.BoxColor());
    Kugelkachel = std::make_unique<ui::Surface>(KachelGroesse, KachelGroesse);
}

void TfrmGaltonbrett::FormDeactivate() {
    TExperimentFenster::FormDeactivate();
    Hintergrundbild.reset();
    Kugelkachel.reset();
}

void TfrmGaltonbrett::BrettZeichnen(int X, int Y) {
    if (!BrettCanvas) return;
    ZeichneBrett(*BrettCanvas, X, Y, GaltonbrettDlgU::Ebenen, GaltonbrettDlgU::Ablenkung,
                 GaltonbrettDlgU::KoeffizientenZeigen);
    if (Hintergrundbild)
        Hintergrundbild->CopyRect(QRect(0, 0, BrettBreite, BrettHoehe), *BrettCanvas,
                                  QRect(0, 0, BrettBreite, BrettHoehe));
    KugelZeichnen();
}

void TfrmGaltonbrett::KugelZeichnen() {
    if (!Hintergrundbild || !Kugelkachel || !BrettCanvas) return;
    const QRect kachel(0, 0, KachelGroesse, KachelGroesse);
    const QRect kugel(KugelRand, KugelRand, KugelGroesse, KugelGroesse);
    const QRect bild(0, 0, KugelGroesse, KugelGroesse);
    const QRect ort(KugelX, KugelY, KachelGroesse, KachelGroesse);
    Kugelkachel->CopyRect(kachel, *Hintergrundbild, ort);
    Kugelkachel->CopyRect(kugel, imgS.Picture(), bild, ui::CopyMode::SrcAnd);
    Kugelkachel->CopyRect(kugel, imgK.Picture(), bild, ui::CopyMode::SrcInvert);
    BrettCanvas->CopyRect(ort, *Kugelkachel, kachel);
}

void TfrmGaltonbrett::KugelLoeschen() {
    if (!Hintergrundbild || !BrettCanvas) return;
    const QRect ort(KugelX, KugelY, KachelGroesse, KachelGroesse);
    BrettCanvas->CopyRect(ort, *Hintergrundbild, ort);
}

void TfrmGaltonbrett::PntTabPaint() {
    if (GlobalU::StartwerteGesetzt) BrettZeichnen(BrettX, BrettY);
    if (GlobalU::SimulationFertig) EndWerte();
}

void TfrmGaltonbrett::EndWerte() {
    const int n = GaltonbrettDlgU::Ebenen;
    if (BrettCanvas)
        for (int k = 0; k <= n; ++k)
            ZeichneFach(*BrettCanvas, n, k, FachAnzahl[static_cast<std::size_t>(k)], GlobalU::AnzahlWH);
    KugelZeichnen();
    pnlAktuell.SetCaption(QString::number(GlobalU::AktVersuch));
}

void TfrmGaltonbrett::StartwerteClick() {
    using namespace GlobalU;
    StartwerteBeginn();
    EscGedrueckt = false;
    Laeuft = true;
    pnlAktuell.SetCaption(QStringLiteral("0"));
    GaltonbrettDlgU::frmGaltonbrettDlg->ShowModal();
    Simulation->SetEnabled(false);
    Kennzahlen->SetEnabled(false);
    StartwerteDialogZu();
    LblP.Hide();
    PnlP.Hide();
    LblAktuell.Hide();
    pnlAktuell.Hide();
    PntTab.Repaint();
    if (Abgebrochen) {
        StartwerteAbgebrochen();
        return;
    }
    KugelX = KugelStartX;
    KugelY = KugelStartY;
    BrettZeichnen(BrettX, BrettY);
    PnlP.SetCaption(Zahlen::FloatToText(GaltonbrettDlgU::Ablenkung, 2));
    StartwerteAngenommen(Beschreibung(GaltonbrettDlgU::Ebenen, GaltonbrettDlgU::Ablenkung, AnzahlWH));
    LblP.Show();
    PnlP.Show();
    LblAktuell.Show();
    pnlAktuell.Show();
    StartwerteGesetzt = true;
    ui::Application::Flush();
}

void TfrmGaltonbrett::SimulationClick() {
    using namespace GlobalU;
    SimulationFertig = false;
    PntTab.Repaint();
    SimulationFertig = true;
    SimulationBeginn();
    Berechnen();
    EndWerte();
    SimulationEnde();
    // The last ball's cells and the waiting ball were drawn after the run's last flush.
    ui::Application::Flush();
}

void TfrmGaltonbrett::Berechnen() {
    using namespace GlobalU;
    const int n = GaltonbrettDlgU::Ebenen;
    LaufStart();
    FachAnzahl.fill(0);
    const int q = Prozentschwelle(GaltonbrettDlgU::Ablenkung);
    for (int t = 1; t <= AnzahlWH; ++t) {
        AktVersuch = t;
        int r = 0;
        for (int f = 0; f < Einlaufschritte; ++f) {
            KugelY += 1;
            KugelZeichnen();
            ui::Application::Sleep(Geschwindigkeit);
        }
        for (int l = 1; l <= n; ++l) {
            const bool rechts = ui::Application::Random(100) < q;
            if (rechts) ++r;
            for (int f = 0; f < ReihenSchritte; ++f) {
                KugelY += Fallschritte[static_cast<std::size_t>(f)];
                KugelX += rechts ? SchrittSeitlich : -SchrittSeitlich;
                KugelZeichnen();
                ui::Application::Sleep(Geschwindigkeit);
            }
            KugelZeichnen();
            ui::Application::ProcessMessages();
        }
        KugelLoeschen();
        KugelX = KugelStartX;
        KugelY = KugelStartY;
        FachAnzahl[static_cast<std::size_t>(r)] += 1;
        if (BrettCanvas) ZeichneFach(*BrettCanvas, n, r, FachAnzahl[static_cast<std::size_t>(r)], AnzahlWH);
        pnlAktuell.SetCaption(QString::number(t));
        // A pause asked for during the fall starts now, with the next ball waiting at the top.
        if (!Laeuft) KugelZeichnen();
        if (!NachVersuch()) break;
    }
    LaufEnde();
}

void TfrmGaltonbrett::Stoppen_Click() {
    StoppenClick();
    if (!GlobalU::Laeuft) KugelZeichnen();
}

void TfrmGaltonbrett::KennzahlenClick() {
    using namespace GlobalU;
    Mittelwert = 0;
    EmpVarianz = 0;
    Erwartungswert = 0;
    Varianz = 0;
    const TKennzahlen z = BerechneKennzahlen(FachAnzahl, GaltonbrettDlgU::Ebenen, GaltonbrettDlgU::Ablenkung);
    Mittelwert = z.Mittelwert;
    EmpVarianz = z.EmpVarianz;
    Erwartungswert = z.Erwartungswert;
    Varianz = z.Varianz;
    KennzahlenDlgU::Zeige();
}
