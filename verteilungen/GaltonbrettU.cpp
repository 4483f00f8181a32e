/*
 * Runs the pin board with a freely chosen probability p of going right, adding only that p to the
 * frame of its base class. The start dialog leaves its values in GaltonbrettDlgU; StartwerteClick
 * shows them in the window, and Berechnen turns p into a whole percentage that decides each
 * deflection.
 */
#include "verteilungen/GaltonbrettU.h"

#include "common/GlobalU.h"
#include "common/Zahlen.h"
#include "platform/system/Application.h"
#include "verteilungen/GaltonbrettDlgU.h"

namespace Zinkel2 {

namespace GaltonbrettU {

// Rounding is needed because a float can lie just under its decimal value: 0.29 is stored as about
// 0.28999999, and cutting off would give 28 instead of 29.
int Prozentschwelle(float p) { return Zahlen::Rnd(static_cast<long double>(p) * 100); }

QString Beschreibung(int n, float p, int anzahl) {
    return GaltonbrettBasisU::Beschreibung(
        n, QStringLiteral("mit p = ") + Zahlen::FloatToText(p, 2, 5) + QStringLiteral(" nach rechts"),
        anzahl);
}

// Each deflection draws a number below 100 and goes right if it is under q, so q = 30 accepts 0 to
// 29.
TKugelweg Kugel(int n, int q, const Zufall::TQuelle& zufall) {
    return KugelWeg(n, [q, &zufall] { return zufall(100) < q; });
}

} // namespace GaltonbrettU

using namespace GaltonbrettU;

namespace {

void ZeileSchrift(ui::Control& c, ui::TColor farbe) { c.SetFont(GlobalU::Schriftart, 11, true, farbe); }

} // namespace

// The frame clears KleinerBildschirm for this window before its test: it never opens maximised.
TfrmGaltonbrett::TfrmGaltonbrett()
    : TGaltonbrettFenster(RahmenU::TFenster::Z2Galtonbrett, {KugelX, KugelY, FachAnzahl, BrettCanvas},
                          {QRect(5, 61, 143, 20), QRect(150, 58, 71, 25), QPoint(225, 52), QPoint(225, 68)}),
      LblP(*this, 235, 61, 241, 20, QStringLiteral("Wahrscheinlichkeit nach rechts")),
      PnlP(*this, 480, 58, 71, 25) {
    ZeileSchrift(LblP, ui::clBlack);
    ZeileSchrift(PnlP, ui::clMaroon);
    if (lblWH) ZeileSchrift(*lblWH, ui::clBlack);
    if (pWH) ZeileSchrift(*pWH, ui::clMaroon);
    LblP.SetAlignment(ui::Align::Right);
    PnlP.SetName(QStringLiteral("Wahrscheinlichkeit nach rechts"));
    LblP.Hide();
    PnlP.Hide();
    // Placed at the front, so the pair for p precedes the entries the base class has already put
    // into Zeile.
    Zeile.insert(Zeile.begin(), {&LblP, &PnlP});
}

TBrettWerte TfrmGaltonbrett::BrettWerte() const {
    return {GaltonbrettDlgU::Ebenen, GaltonbrettDlgU::Ablenkung, GaltonbrettDlgU::KoeffizientenZeigen};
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
    // On false the handler stops, and neither the panel nor the description takes over the
    // dialog's values.
    if (!BrettNachDialog()) return;
    PnlP.SetCaption(Zahlen::FloatToText(GaltonbrettDlgU::Ablenkung, 2));
    StartwerteAngenommen(Beschreibung(GaltonbrettDlgU::Ebenen, GaltonbrettDlgU::Ablenkung, AnzahlWH));
    BrettZeileZeigen();
}

void TfrmGaltonbrett::SimulationClick() { BrettSimulation(false); }

void TfrmGaltonbrett::Berechnen() {
    // Right when Random(100) falls below the whole percentage q, taken once before the trials.
    const int q = Prozentschwelle(GaltonbrettDlgU::Ablenkung);
    // The threshold is captured by value, so a run keeps its q even if Ablenkung changes
    // meanwhile.
    BrettLauf([q](int n) { return GaltonbrettU::Kugel(n, q, ui::Application::Random); });
}

} // namespace Zinkel2
