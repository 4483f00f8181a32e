#include "common/GaltonbrettBasisU.h"

#include <algorithm>
#include <cmath>

#include "common/GlobalU.h"
#include "common/KennzahlenDlgU.h"
#include "common/PfadeU.h"
#include "common/TabellenText.h"
#include "common/Zahlen.h"
#include "platform/accessibility/Accessible.h"
#include "platform/system/Application.h"

namespace GaltonbrettBasisU {

// Multiplies up the binomial coefficient for 0 <= k <= n. After step i the product is the
// coefficient of i over k, a whole number, so the cast at the end cuts nothing off while the
// products stay exact in a float. For n = 4, k = 2: 1 * 3 / 1 = 3, then 3 * 4 / 2 = 6.
int Koeffizient(int n, int k) {
    if (k == 0 || k == n) return 1;
    float c = 1;
    for (int i = k + 1; i <= n; ++i) c = c * static_cast<float>(i) / static_cast<float>(i - k);
    return static_cast<int>(c);
}

// Probability of exactly k deflections to the right in n rows, computed in long double and rounded
// to float only at the end. For n = 2, k = 1, p = 0.5 this is 2 * 0.5 * 0.5 = 0.5.
float BinomialWkt(int n, int k, float p) {
    const long double q = static_cast<long double>(p);
    const long double w = Koeffizient(n, k) * std::pow(q, static_cast<long double>(k)) *
                          std::pow(1.0L - q, static_cast<long double>(n - k));
    return static_cast<float>(w);
}

int Abstand() {
    // Worked out once: every bin's cells ask for it.
    static const int abstand = Zahlen::Rnd(static_cast<long double>(StiftRadius) * StiftFaktor);
    return abstand;
}
int TabelleLinks(int n) { return BrettX - (n + 3) * Abstand(); }
int TabelleOben(int n) { return BrettY + n * Abstand(); }
int FachMitte(int n, int k) { return BrettX - n * Abstand() + 2 * Abstand() * k; }
int StiftX(int l, int m) { return BrettX - (l - 1) * Abstand() + 2 * Abstand() * (m - 1); }
int StiftY(int l) { return BrettY + (l - 1) * Abstand(); }

// The leading blank in the entries 6 to 9 is part of the text, so a comparison with an entry has
// to include it.
QStringList Stiftreihen() {
    return {QStringLiteral("1 Stiftreihe"),   QStringLiteral("2 Stiftreihen"),
            QStringLiteral("3 Stiftreihen"),  QStringLiteral("4 Stiftreihen"),
            QStringLiteral("5 Stiftreihen"),  QStringLiteral(" 6 Stiftreihen"),
            QStringLiteral(" 7 Stiftreihen"), QStringLiteral(" 8 Stiftreihen"),
            QStringLiteral(" 9 Stiftreihen"), QStringLiteral("10 Stiftreihen")};
}

QString Beschreibung(int n, const QString& wie, int anzahl) {
    const QString s = n == 1 ? QString() : QStringLiteral("n");
    return QStringLiteral("Eine Kugel trifft auf ") + QString::number(n) + QStringLiteral(" Stiftreihe") + s +
           QStringLiteral(" und wird dabei ") + wie +
           QStringLiteral(" abgelenkt. Die Anzahl der Wegstrecken ") +
           QStringLiteral("nach rechts können dabei die Werte 0 - ") + QString::number(n) +
           QStringLiteral(" annehmen. Eine Simulation führt diesen Vorgang ") + QString::number(anzahl) +
           QStringLiteral(" mal durch.");
}

// Asks nachRechts once per row, from top to bottom, so the order of the draws is the order of the
// rows. The compartment is the number of deflections to the right: right, left, right ends in 2.
// The limit MaxEbenen keeps the index inside Rechts.
TKugelweg KugelWeg(int n, const std::function<bool()>& nachRechts) {
    TKugelweg weg;
    for (int l = 0; l < n && l < MaxEbenen; ++l) {
        const bool rechts = nachRechts();
        weg.Rechts[static_cast<std::size_t>(l)] = rechts;
        if (rechts) ++weg.Fach;
    }
    return weg;
}

// Compares the counted distribution with the binomial one. Both variances are the mean of the
// squares minus the square of the mean; the counts 1, 2, 1 give a mean of 4 / 4 = 1 and a variance
// of 6 / 4 - 1 = 0.5.
GlobalU::TKennzahlen BerechneKennzahlen(const TFachAnzahl& fach, int n, float p) {
    GlobalU::TKennzahlen z;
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
    // With no ball fallen there is nothing to divide by, and the two empirical values keep what
    // TKennzahlen starts with.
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

TKugelBilder KugelBilder(qreal ratio) {
    ratio = std::max<qreal>(1, ratio);
    const int g = ui::Surface::DeviceEdge(KugelGroesse, ratio);
    const QImage svg =
        ui::RenderSvg(QStringLiteral(":/art/galton_kugel.svg"), g, g).convertToFormat(QImage::Format_ARGB32);
    TKugelBilder b{QImage(g, g, QImage::Format_RGB32), QImage(g, g, QImage::Format_RGB32)};
    b.Kugel.setDevicePixelRatio(ratio);
    b.Maske.setDevicePixelRatio(ratio);
    for (int y = 0; y < g; ++y) {
        const auto* s = reinterpret_cast<const QRgb*>(svg.constScanLine(y));
        auto* k = reinterpret_cast<QRgb*>(b.Kugel.scanLine(y));
        auto* m = reinterpret_cast<QRgb*>(b.Maske.scanLine(y));
        for (int x = 0; x < g; ++x) {
            // A pixel belongs to the disc when it is at least half covered; the disc keeps its full
            // colour to the rim, as a bitmap ball does.
            const bool scheibe = qAlpha(s[x]) >= 128;
            k[x] = scheibe ? qRgb(qRed(s[x]), qGreen(s[x]), qBlue(s[x])) : qRgb(0, 0, 0);
            m[x] = scheibe ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        }
    }
    return b;
}

// Leaves the brush in the pin's colour; the outline is drawn with whatever pen the caller has set.
void Nagel(ui::Surface& canvas, int x, int y, int radius, ui::TColor farbe) {
    canvas.SetBrushColor(farbe);
    canvas.Ellipse(x - radius, y - radius, x + radius, y + radius);
}

void ZeichneStifte(ui::Surface& canvas, int X, int Y, int n, bool koeffizienten) {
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
                              QString::number(Koeffizient(l - 1, m - 1)));
        }
}

void ZeichneBrett(ui::Surface& canvas, int X, int Y, int n, float p, bool koeffizienten) {
    using namespace GlobalU;
    const int d = Abstand();
    ZeichneStifte(canvas, X, Y, n, koeffizienten);

    const int T = Y + n * d;
    const int L = X - (n + 3) * d;
    canvas.SetBrushColor(ui::clWhite);
    canvas.FillRect(L, T, L + TabSpaltenbreite * (n + 2), T + TabZeilen * TabZeilenhoehe);
    canvas.SetPenColor(ui::clBlack);
    ZeichneTabelle(canvas, L, T, TabZeilen, n + 2, TabZeilenhoehe, TabSpaltenbreite, true);

    static const QString Titel[TabZeilen] = {QStringLiteral("Rechts"), QStringLiteral("Anzahl"),
                                             QStringLiteral("Simuliert"), QStringLiteral("Berechnet")};
    for (int i = 0; i < TabZeilen; ++i)
        TextZentriert(canvas, false, L + TabSpaltenbreite / 2, T + 10 + i * TabZeilenhoehe, TabTextFarbe,
                      ui::clWhite, SchriftKleinst, true, Schriftart, Titel[i]);
    for (int k = 0; k <= n; ++k) {
        const int x = X - n * d + 2 * d * k;
        TextZentriert(canvas, false, x, T + 10, TabTextFarbe, ui::clWhite, SchriftMittel, true, Schriftart,
                      QString::number(k));
        TextZentriert(canvas, false, x, T + 73, TabTextFarbe, ui::clWhite, SchriftMittel, true, Schriftart,
                      Zahlen::ProzentText(static_cast<long double>(BinomialWkt(n, k, p)) * 100));
    }
}

// Writes the two changing cells of compartment k. The share refers to gesamt, for which the
// callers pass the planned number of balls, so during a run the shares of all compartments add up
// to less than 100 %.
void ZeichneFach(ui::Surface& canvas, int n, int k, int anzahl, int gesamt) {
    using namespace GlobalU;
    const int x = FachMitte(n, k);
    const int T = TabelleOben(n);
    TextZentriert(canvas, true, x, T + 31, TabAnzahlFarbe, ui::clWhite, SchriftMittel, true, Schriftart,
                  QString::number(anzahl));
    TextZentriert(canvas, true, x, T + 52, TabSimuliertFarbe, ui::clWhite, SchriftMittel, true, Schriftart,
                  Zahlen::Prozent(anzahl, gesamt));
}

TGaltonbrettFenster::TGaltonbrettFenster(RahmenU::TFenster art, TBrettZustand zustand, const TBrettOrte& orte)
    : TExperimentFenster(art),
      LblAktuell(*this, orte.LblAktuell.x(), orte.LblAktuell.y(), orte.LblAktuell.width(),
                 orte.LblAktuell.height(), QStringLiteral("Aktueller Versuch")),
      pnlAktuell(*this, orte.pnlAktuell.x(), orte.pnlAktuell.y(), orte.pnlAktuell.width(),
                 orte.pnlAktuell.height(), QStringLiteral("0")),
      imgK(*this, orte.imgK.x(), orte.imgK.y(), KugelGroesse, KugelGroesse),
      imgS(*this, orte.imgS.x(), orte.imgS.y(), KugelGroesse, KugelGroesse),
      PntTab(*this, 0, 90, BrettBreite, BrettHoehe), Zeile{&LblAktuell, &pnlAktuell}, Z(zustand) {
    LblAktuell.SetFont(GlobalU::Schriftart, 11, true, ui::clBlack);
    LblAktuell.SetAlignment(ui::Align::Right);
    pnlAktuell.SetFont(GlobalU::Schriftart, 11, true, ui::clBlack);
    ui::SetValueCaption(pnlAktuell, LblAktuell);
    LblAktuell.Hide();
    pnlAktuell.Hide();
    const TKugelBilder bilder = KugelBilder();
    imgK.SetPicture(bilder.Kugel);
    imgS.SetPicture(bilder.Maske);
    KugelBild = PntTab.Canvas().Ratio() == 1 ? bilder : KugelBilder(PntTab.Canvas().Ratio());
    imgK.Hide();
    imgS.Hide();
    PntTab.OnPaint = [this] { PntTabPaint(); };
    // A pause asked for while a ball falls shows the ball where it waits.
    if (Stoppen) Stoppen->OnClick = [this] { Stoppen_Click(); };
    PfadeZaehlen = ExtraItem(QStringLiteral("&Pfade zählen"));
    PfadeZaehlen->OnClick = [this] { PfadeZaehlenClick(); };
    PfadTimer.OnTimer = [this] { PfadSchritt(); };
    PntTab.OnClick = [this](int x, int y) {
        if (!PfadeZaehlen->Checked() || LaufAktiv()) return;
        const int k = PfadeU::FachBei(BrettWerte().Ebenen, x, y);
        if (k >= 0) PfadeZeigen(k);
    };
}

// Another window may have put its own canvas into Z.BrettCanvas by now, so the pointer is cleared
// only if it still refers to this paint box.
TGaltonbrettFenster::~TGaltonbrettFenster() {
    if (Z.BrettCanvas == &PntTab.Canvas()) Z.BrettCanvas = nullptr;
}

void TGaltonbrettFenster::FormActivate() {
    RahmenAktivieren();
    Z.BrettCanvas = &PntTab.Canvas();
    for (ui::Control* c : Zeile) c->Hide();
    Hintergrundbild =
        std::make_unique<ui::Surface>(BrettBreite, BrettHoehe, PntTab.BoxColor(), PntTab.Canvas().Ratio());
    // Counting the ways is off whenever the window opens; it needs a board.
    PfadeAus();
    PfadeZaehlen->SetEnabled(false);
}

void TGaltonbrettFenster::FormDeactivate() {
    PfadTimer.SetInterval(0);
    TExperimentFenster::FormDeactivate();
    Hintergrundbild.reset();
}

void TGaltonbrettFenster::PfadeAus() {
    PfadTimer.SetInterval(0);
    PfadeZaehlen->SetChecked(false);
    pfadeGezeigt_ = 0;
    pfadeFertig_ = false;
}

void TGaltonbrettFenster::PfadeZaehlenClick() {
    if (!GlobalU::StartwerteGesetzt) return;
    const bool an = !PfadeZaehlen->Checked();
    PfadeAus();
    PfadeZaehlen->SetChecked(an);
    // The middle bin first, where the most ways go.
    if (an) pfadFach_ = BrettWerte().Ebenen / 2;
    PfadeNeu();
}

void TGaltonbrettFenster::PfadeNeu() {
    PntTab.Repaint();
    TabelleAktualisieren();
    if (PfadeZaehlen->Checked()) Melden(PfadText().join(QStringLiteral(". ")));
}

void TGaltonbrettFenster::PfadeZeigen(int fach) {
    const int n = BrettWerte().Ebenen;
    if (!PfadeZaehlen->Checked() || fach < 0 || fach > n) return;
    pfadFach_ = fach;
    pfadeGezeigt_ = 1;
    pfadeFertig_ = false;
    const int anzahl = static_cast<int>(PfadeU::Anzahl(n, fach));
    if (anzahl <= 1) {
        PfadeAlle();
        return;
    }
    // Every way for a moment, three seconds for all of them at most.
    PfadTimer.SetInterval(std::clamp(3000 / anzahl, 12, 400));
    PntTab.Repaint();
}

void TGaltonbrettFenster::PfadSchritt() {
    // New start values are on their way: the board is gone until they stand.
    if (!GlobalU::StartwerteGesetzt) {
        PfadTimer.SetInterval(0);
        return;
    }
    const int anzahl = static_cast<int>(PfadeU::Anzahl(BrettWerte().Ebenen, pfadFach_));
    // The last way is drawn on its own for one step too, then all of them together.
    if (pfadeGezeigt_ < anzahl) {
        ++pfadeGezeigt_;
        PntTab.Repaint();
    } else {
        PfadeAlle();
    }
}

void TGaltonbrettFenster::PfadeAlle() {
    PfadTimer.SetInterval(0);
    pfadeGezeigt_ = static_cast<int>(PfadeU::Anzahl(BrettWerte().Ebenen, pfadFach_));
    pfadeFertig_ = true;
    PfadeNeu();
}

bool TGaltonbrettFenster::FormKeyDown(int qtKey) {
    if (!PfadeZaehlen->Checked() || LaufAktiv() || !GlobalU::StartwerteGesetzt) return false;
    const int n = BrettWerte().Ebenen;
    switch (qtKey) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const int k = std::clamp(pfadFach_ + (qtKey == Qt::Key_Left ? -1 : 1), 0, n);
        if (k == pfadFach_ && pfadeGezeigt_ == 0) return true;
        PfadTimer.SetInterval(0);
        pfadFach_ = k;
        pfadeGezeigt_ = 0;
        pfadeFertig_ = false;
        PfadeNeu();
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // While the ways are drawn one by one, Enter shows them all at once.
        if (pfadeGezeigt_ > 0 && !pfadeFertig_)
            PfadeAlle();
        else
            PfadeZeigen(pfadFach_);
        return true;
    default:
        return false;
    }
}

QStringList TGaltonbrettFenster::PfadText() const {
    const TBrettWerte w = BrettWerte();
    const int n = w.Ebenen;
    QStringList zeilen;
    if (pfadeGezeigt_ == 0) {
        zeilen << QStringLiteral("Fach %1 gewählt").arg(pfadFach_)
               << QStringLiteral("Pfeiltasten: Fach wählen, Eingabetaste oder Klick: Wege zeigen");
        return zeilen;
    }
    if (!pfadeFertig_)
        zeilen << QStringLiteral("Weg %1 von %2 in Fach %3")
                      .arg(pfadeGezeigt_)
                      .arg(PfadeU::Anzahl(n, pfadFach_))
                      .arg(pfadFach_);
    else
        zeilen << PfadeU::AnzahlText(n, pfadFach_);
    if (GlobalU::IstVerteilungen())
        zeilen << PfadeU::WktText(n, pfadFach_, Zahlen::Rnd(w.Ablenkung * 100.0L));
    return zeilen;
}

void TGaltonbrettFenster::PfadeZeichnen() {
    if (!Z.BrettCanvas || !PfadeZaehlen->Checked() || !GlobalU::StartwerteGesetzt) return;
    ui::Surface& s = *Z.BrettCanvas;
    const TBrettWerte w = BrettWerte();
    const int n = w.Ebenen;
    PfadeU::ZeichneAuswahl(s, n, pfadFach_);
    QStringList zeilen = PfadText();
    if (pfadeGezeigt_ > 0) {
        PfadeU::ZeichneWege(s, n, {pfadFach_, pfadeGezeigt_, !pfadeFertig_});
        // The pins stay on top of the ways.
        ZeichneStifte(s, BrettX, BrettY, n, w.Koeffizienten);
        // The probability as a formula, with its powers raised.
        if (GlobalU::IstVerteilungen())
            zeilen.back() =
                QStringLiteral("=") + PfadeU::WktFormel(n, pfadFach_, Zahlen::Rnd(w.Ablenkung * 100.0L));
    }
    PfadeU::ZeichneText(s, zeilen);
}

void TGaltonbrettFenster::BilderVerhaeltnis(qreal verhaeltnis) {
    if (verhaeltnis > 0) {
        if (beiseite_ || !Hintergrundbild) return;
        beiseite_ = TBeiseite{std::move(Hintergrundbild), KugelBild, KugelDa, KugelGezeichnet};
        Hintergrundbild =
            std::make_unique<ui::Surface>(BrettBreite, BrettHoehe, PntTab.BoxColor(), verhaeltnis);
        KugelBild = KugelBilder(verhaeltnis);
        return;
    }
    if (!beiseite_) return;
    Hintergrundbild = std::move(beiseite_->Hintergrundbild);
    KugelBild = beiseite_->KugelBild;
    KugelDa = beiseite_->KugelDa;
    KugelGezeichnet = beiseite_->KugelGezeichnet;
    beiseite_.reset();
}

void TGaltonbrettFenster::BrettZeichnen(int X, int Y) {
    if (!Z.BrettCanvas) return;
    Z.BrettCanvas->SetPending(nullptr);
    KugelDa = false;
    const TBrettWerte w = BrettWerte();
    ZeichneBrett(*Z.BrettCanvas, X, Y, w.Ebenen, w.Ablenkung, w.Koeffizienten);
    if (Hintergrundbild)
        Hintergrundbild->CopyRect(QRect(0, 0, BrettBreite, BrettHoehe), *Z.BrettCanvas,
                                  QRect(0, 0, BrettBreite, BrettHoehe));
    KugelZeichnen();
}

void TGaltonbrettFenster::KugelZeichnen() {
    if (!Hintergrundbild || !Z.BrettCanvas) return;
    // The tile is composed where it is shown: the clean 21 × 21 area, the mask ANDed and the ball
    // XORed in at (3, 3). Nothing reaches the screen between these three steps, so every frame shows
    // the finished tile; and on the board itself the ball lands on exactly its device pixels at any
    // ratio, where a separate tile picture would be off by one at a fractional ratio.
    ui::Surface& brett = *Z.BrettCanvas;
    brett.SetPending(nullptr);
    const QRect ort(Z.KugelX, Z.KugelY, KachelGroesse, KachelGroesse);
    const QRect kugel(Z.KugelX + KugelRand, Z.KugelY + KugelRand, KugelGroesse, KugelGroesse);
    const QRect bild(0, 0, KugelGroesse, KugelGroesse);
    // Frame after frame the new tile covers the ball before; after frames that were not drawn (speed
    // 0) the ball drawn last is put back to the clean board first.
    if (KugelDa) {
        const QRect alt(KugelGezeichnet, QSize(KachelGroesse, KachelGroesse));
        if (!ort.contains(alt.adjusted(KugelRand, KugelRand, -(KachelGroesse - KugelRand - KugelGroesse),
                                       -(KachelGroesse - KugelRand - KugelGroesse))))
            brett.CopyRect(alt, *Hintergrundbild, alt);
    }
    KugelDa = true;
    KugelGezeichnet = ort.topLeft();
    brett.CopyRect(ort, *Hintergrundbild, ort);
    brett.CopyRect(kugel, KugelBild.Maske, bild, ui::CopyMode::SrcAnd);
    brett.CopyRect(kugel, KugelBild.Kugel, bild, ui::CopyMode::SrcInvert);
}

// At speed 0 the frames are drawn only when they reach the screen: at the next flush or paint of the
// board, which draws the ball where it is then, so whatever the screen shows is a frame of the fall as
// it would have been drawn. At any other speed every frame is drawn and flushed at once.
void TGaltonbrettFenster::KugelSchritt() {
    if (GlobalU::Geschwindigkeit == 0 && Z.BrettCanvas)
        Z.BrettCanvas->SetPending([this] { KugelZeichnen(); });
    else
        KugelZeichnen();
}

void TGaltonbrettFenster::KugelLoeschen() {
    if (!Hintergrundbild || !Z.BrettCanvas) return;
    Z.BrettCanvas->SetPending(nullptr);
    const QRect ort(Z.KugelX, Z.KugelY, KachelGroesse, KachelGroesse);
    Z.BrettCanvas->CopyRect(ort, *Hintergrundbild, ort);
    if (KugelDa && KugelGezeichnet != ort.topLeft()) {
        const QRect alt(KugelGezeichnet, ort.size());
        Z.BrettCanvas->CopyRect(alt, *Hintergrundbild, alt);
    }
    KugelDa = false;
}

void TGaltonbrettFenster::PntTabPaint() {
    if (GlobalU::StartwerteGesetzt) BrettZeichnen(BrettX, BrettY);
    if (GlobalU::SimulationFertig) EndWerte();
    PfadeZeichnen();
}

void TGaltonbrettFenster::EndWerte() {
    const int n = BrettWerte().Ebenen;
    if (Z.BrettCanvas)
        for (int k = 0; k <= n; ++k)
            ZeichneFach(*Z.BrettCanvas, n, k, Z.FachAnzahl[static_cast<std::size_t>(k)], GlobalU::AnzahlWH);
    KugelZeichnen();
    pnlAktuell.SetCaption(QString::number(GlobalU::AktVersuch));
}

bool TGaltonbrettFenster::BrettNachDialog() {
    PfadeAus();
    StartwerteDialogZu();
    for (ui::Control* c : Zeile) c->Hide();
    PntTab.Repaint();
    if (GlobalU::Abgebrochen) {
        PfadeZaehlen->SetEnabled(false);
        StartwerteAbgebrochen();
        return false;
    }
    Z.KugelX = KugelStartX;
    Z.KugelY = KugelStartY;
    BrettZeichnen(BrettX, BrettY);
    return true;
}

void TGaltonbrettFenster::BrettZeileZeigen() {
    for (ui::Control* c : Zeile) c->Show();
    GlobalU::StartwerteGesetzt = true;
    PfadeZaehlen->SetEnabled(true);
    ui::Application::Flush();
}

void TGaltonbrettFenster::BrettSimulation(bool menueZuerst) {
    using namespace GlobalU;
    // The ball falls over the clean board: the ways go.
    PfadeAus();
    if (menueZuerst) SimulationBeginn();
    SimulationFertig = false;
    PntTab.Repaint();
    SimulationFertig = true;
    if (!menueZuerst) SimulationBeginn();
    Berechnen();
    EndWerte();
    SimulationEnde();
    // The last ball's cells and the waiting ball were drawn after the run's last flush.
    ui::Application::Flush();
}

QStringList TGaltonbrettFenster::VersuchslisteZeile(std::span<const std::int32_t> werte) const {
    return {QString::number(werte[0]), Versuchsliste::Weg(werte[1], BrettWerte().Ebenen)};
}

void TGaltonbrettFenster::BrettLauf(const std::function<TKugelweg(int n)>& kugel) {
    using namespace GlobalU;
    const int n = BrettWerte().Ebenen;
    Z.FachAnzahl.fill(0);
    // One frame of the fall with its pause. At speed 0 there is no pause and nothing reaches the
    // screen before the end of the row, so the ball only moves; the row's end shows it where it is.
    const auto bild = [this] {
        if (Geschwindigkeit == 0) return;
        KugelSchritt();
        ui::Application::Sleep(Geschwindigkeit);
    };
    // The ball's fall is the trial; it sleeps per frame, so there is no pause after it. It serves
    // window messages after each row, and so after the ball only when they are due.
    Lauf(AnzahlWH, {.Ziehen =
                        [&](std::int32_t t) {
                            const TKugelweg weg = kugel(n);
                            std::int32_t rechts = 0;
                            for (int l = 0; l < n; ++l)
                                if (weg.Rechts[static_cast<std::size_t>(l)]) rechts |= 1 << l;
                            Versuche.Neu({weg.Fach, rechts});
                            for (int f = 0; f < Einlaufschritte; ++f) {
                                Z.KugelY += 1;
                                bild();
                            }
                            for (int l = 0; l < n; ++l) {
                                const bool rechts = weg.Rechts[static_cast<std::size_t>(l)];
                                for (int f = 0; f < ReihenSchritte; ++f) {
                                    Z.KugelY += Fallschritte[static_cast<std::size_t>(f)];
                                    Z.KugelX += rechts ? SchrittSeitlich : -SchrittSeitlich;
                                    bild();
                                }
                                KugelSchritt();
                                // Paced, a row lasts longer than the messages' interval, so they run
                                // after every row; at speed 0 as often as a person can notice.
                                ui::Application::ProcessMessagesWhenDue();
                            }
                            KugelLoeschen();
                            Z.KugelX = KugelStartX;
                            Z.KugelY = KugelStartY;
                            const int r = weg.Fach;
                            Z.FachAnzahl[static_cast<std::size_t>(r)] += 1;
                            if (Z.BrettCanvas)
                                ZeichneFach(*Z.BrettCanvas, n, r, Z.FachAnzahl[static_cast<std::size_t>(r)],
                                            AnzahlWH);
                            pnlAktuell.SetCaption(QString::number(t));
                            // A pause asked for during the fall starts now, with the next ball waiting
                            // at the top.
                            if (!Laeuft) KugelZeichnen();
                            return true;
                        },
                    .Pause = false,
                    .NachrichtenJedesMal = false});
}

void TGaltonbrettFenster::Stoppen_Click() {
    StoppenClick();
    if (!GlobalU::Laeuft) KugelZeichnen();
}

// Works from the counts as they stand, so during a pause the figures describe the balls fallen so
// far.
void TGaltonbrettFenster::KennzahlenClick() {
    const TBrettWerte w = BrettWerte();
    KennzahlenDlgU::Zeige(BerechneKennzahlen(Z.FachAnzahl, w.Ebenen, w.Ablenkung));
}

QList<QStringList> TGaltonbrettFenster::TabelleAlsText() const {
    if (!GlobalU::StartwerteGesetzt) return {};
    const TBrettWerte w = BrettWerte();
    QList<std::int32_t> anzahl;
    QList<float> wkt;
    for (int k = 0; k <= w.Ebenen; ++k) {
        anzahl << Z.FachAnzahl.at(static_cast<std::size_t>(k));
        wkt << BinomialWkt(w.Ebenen, k, w.Ablenkung);
    }
    QList<QStringList> t =
        TabellenText::Brett(w.Ebenen, anzahl, wkt, GlobalU::SimulationFertig, GlobalU::AnzahlWH);
    if (PfadeZaehlen->Checked() && pfadeFertig_) {
        // The counted ways: the bin, how many lead there and (with a deflection) its probability.
        t << QStringList{};
        QStringList kopf{QStringLiteral("Fach"), QStringLiteral("Wege")};
        QStringList zeile{QString::number(pfadFach_), QString::number(PfadeU::Anzahl(w.Ebenen, pfadFach_))};
        if (GlobalU::IstVerteilungen()) {
            const int h = Zahlen::Rnd(w.Ablenkung * 100.0L);
            kopf << QStringLiteral("Wahrscheinlichkeit");
            zeile << Zahlen::FloatToText(PfadeU::Wahrscheinlichkeit(w.Ebenen, pfadFach_, h), 4);
            t << kopf << zeile << QStringList{PfadeU::AnzahlText(w.Ebenen, pfadFach_)}
              << QStringList{PfadeU::WktText(w.Ebenen, pfadFach_, h)};
        } else {
            t << kopf << zeile << QStringList{PfadeU::AnzahlText(w.Ebenen, pfadFach_)};
        }
    }
    return t;
}

} // namespace GaltonbrettBasisU
