/*
 * Runs the scroll bars for n and p, the labels beside them and the optional comparison with the
 * normal approximation. A moved bar first calls the window's own ScrNChange or ScrPChange, then
 * queues a spoken summary taken from the labels. The labels are thus the shared state: the chart
 * description and the announcements repeat what they show. The comparison works through two
 * callbacks and stays inert until NaeherungEinrichten has supplied them.
 */
#include "verteilungen/VerteilungsfensterU.h"

#include <cmath>

#include "common/GlobalU.h"
#include "common/Zahlen.h"
#include "platform/accessibility/Accessible.h"

namespace Zinkel2 {

namespace VerteilungsfensterU {

float Erwartung(std::int32_t n, float p) { return static_cast<float>(static_cast<long double>(n) * p); }

// Uses μ after its rounding to float. For n = 100 and p = 0.5, μ is 50 and the root of 0.5 · 50 =
// 25 gives 5. With p outside 0 to 1 and n positive the radicand is negative and the result NaN.
float Streuung(std::int32_t n, float p) {
    const float my = Erwartung(n, p);
    return static_cast<float>(std::sqrt((1.0L - p) * my));
}

} // namespace VerteilungsfensterU

using namespace VerteilungsfensterU;

namespace {
const QString kDialogSchrift = GlobalU::SystemSchrift;
const QString kSymbol = QStringLiteral("Symbol");
} // namespace

// Spreads a TLage into four constructor arguments. The argument is evaluated four times, so pass a
// plain member.
#define ZINKEL_LAGE(l) (l).Links, (l).Oben, (l).Breite, (l).Hoehe

// Members are built in the order of their declaration in the class, where a panel precedes the
// labels and the bar that take it as parent; keep that order.
TVerteilungsfenster::TVerteilungsfenster(RahmenU::TFenster art, const TReglerMasse& m)
    : RahmenU::TExperimentFenster(art), PnlAnzahl(*this, ZINKEL_LAGE(m.PnlAnzahl)),
      LblNTxt(PnlAnzahl, ZINKEL_LAGE(m.LblNTxt), QStringLiteral("n")), ScrN(PnlAnzahl, ZINKEL_LAGE(m.ScrN)),
      LblN(PnlAnzahl, ZINKEL_LAGE(m.LblN), m.N), PnlWahr(*this, ZINKEL_LAGE(m.PnlWahr)),
      LblPTxt(PnlWahr, ZINKEL_LAGE(m.LblPTxt), QStringLiteral("p")), ScrP(PnlWahr, ZINKEL_LAGE(m.ScrP)),
      LblP(PnlWahr, ZINKEL_LAGE(m.LblP), QStringLiteral("0,50")), PnlMy(*this, ZINKEL_LAGE(m.PnlMy)),
      LblMTxt(PnlMy, ZINKEL_LAGE(m.LblMTxt), m.MTxt), LblM(PnlMy, ZINKEL_LAGE(m.LblM)),
      PnlSigma(*this, ZINKEL_LAGE(m.PnlSigma)), LblSTxt(PnlSigma, ZINKEL_LAGE(m.LblSTxt), m.STxt),
      LblS(PnlSigma, ZINKEL_LAGE(m.LblS)) {
    // The letters beside the values are drawn in the symbol face; a screen reader hears the names.
    ui::SetValueName(PnlAnzahl, QStringLiteral("Anzahl n"));
    ui::SetValueName(LblN, QStringLiteral("n"));
    ui::SetValueName(PnlWahr, QStringLiteral("Wahrscheinlichkeit p"));
    ui::SetValueName(LblP, QStringLiteral("p"));
    ui::SetValueName(PnlMy, QStringLiteral("Erwartungswert"));
    ui::SetValueName(LblM, QStringLiteral("Erwartungswert \u03bc"));
    ui::SetValueName(PnlSigma, QStringLiteral("Standardabweichung"));
    ui::SetValueName(LblS, QStringLiteral("Standardabweichung \u03c3"));
}

QString TVerteilungsfenster::DiagrammBeschreibung() const {
    // One arg call inserts all five texts in a single pass, so a percent sign within a name is not
    // taken for a placeholder.
    QString text = QStringLiteral("%1 für n = %2 und p = %3: \u03bc = %4, \u03c3 = %5")
                       .arg(P.Flaechen.isEmpty() ? P.Fenstertitel : P.Flaechen.front().Name, LblN.Caption(),
                            LblP.Caption(), LblM.Caption(), LblS.Caption());
    if (const auto v = Vergleich()) text += QStringLiteral(". ") + NaeherungU::Satz(*v, normalZuerst_);
    return text;
}

// The callbacks are kept and called later, so whatever they capture must live as long as the
// window.
void TVerteilungsfenster::NaeherungEinrichten(bool normalZuerst, std::function<bool()> markiert,
                                              std::function<void()> neuZeichnen) {
    normalZuerst_ = normalZuerst;
    markiert_ = std::move(markiert);
    neuZeichnen_ = std::move(neuZeichnen);
    NaeherungVergleichen = ExtraItem(QStringLiteral("&Näherung vergleichen"));
    NaeherungVergleichen->OnClick = [this] { NaeherungVergleichenClick(); };
}

void TVerteilungsfenster::NaeherungAus() {
    if (!NaeherungVergleichen) return;
    NaeherungVergleichen->SetChecked(false);
    NaeherungMenue();
}

void TVerteilungsfenster::NaeherungMenue() {
    // Reads the marking at this moment, so call it again after the marking changes. An empty
    // markiert_ counts as nothing marked; calling it would throw.
    if (NaeherungVergleichen) NaeherungVergleichen->SetEnabled(markiert_ && markiert_());
}

void TVerteilungsfenster::NaeherungVergleichenClick() {
    if (!NaeherungVergleichen || !markiert_ || !markiert_()) return;
    // Toggled before the redraw, so that code reading the check mark there finds the new state.
    NaeherungVergleichen->SetChecked(!NaeherungVergleichen->Checked());
    if (neuZeichnen_) neuZeichnen_();
    TabelleAktualisieren();
    if (const auto v = Vergleich()) Melden(NaeherungU::Satz(*v, normalZuerst_));
}

#undef ZINKEL_LAGE

// LblN is not written here, so nStart has to agree with the caption given as TReglerMasse::N.
void TVerteilungsfenster::ReglerEinrichten(int nVon, int nBis, int nStart, int nSprung, int pVon, int pBis) {
    ScrN.SetRange(nVon, nBis);
    ScrN.SetPosition(nStart);
    ScrN.SetLargeChange(nSprung);
    ScrN.SetName(QStringLiteral("n"));
    ScrP.SetRange(pVon, pBis);
    ScrP.SetPosition(50);
    ScrP.SetLargeChange(10);
    ScrP.SetName(QStringLiteral("p"));
    // Assigned after the start positions, so setting those cannot reach the pure virtual handlers
    // of a window still under construction.
    ScrN.OnChange = [this] {
        ScrNChange();
        ReglerGesetzt(QStringLiteral("n"), LblN);
    };
    ScrP.OnChange = [this] {
        ScrPChange();
        ReglerGesetzt(QStringLiteral("p"), LblP);
    };
    ui::SetScrollBarValue(ScrN, LblN);
    ui::SetScrollBarValue(ScrP, LblP);
}

void TVerteilungsfenster::StandardSchriften() {
    for (ui::Label* l : {&LblNTxt, &LblN, &LblPTxt, &LblP})
        l->SetFontPixels(kDialogSchrift, 13, true, ui::clBlack);
    LblMTxt.SetFontPixels(kSymbol, 13, true, ui::clNavy);
    LblM.SetFontPixels(kDialogSchrift, 13, true, ui::clNavy);
    LblSTxt.SetFontPixels(kSymbol, 13, true, ui::clGreen);
    LblS.SetFontPixels(kDialogSchrift, 13, true, ui::clGreen);
}

std::int32_t TVerteilungsfenster::NLesen() {
    const std::int32_t n = ScrN.Position();
    LblN.SetCaption(QString::number(n));
    return n;
}

float TVerteilungsfenster::PLesen() {
    // The long double divisor avoids integer division: position 37 becomes 0.37 instead of 0.
    const float p = static_cast<float>(ScrP.Position() / 100.0L);
    LblP.SetCaption(Zahlen::FloatToText(p, 2));
    return p;
}

// Leaves μ and σ untouched, so they need KennzahlenAnzeigen afterwards. The flag ends as false
// whatever it was before.
void TVerteilungsfenster::ReglerZuruecksetzen(int n) {
    aktivierung_ = true;
    ScrN.SetPosition(n);
    LblN.SetCaption(QString::number(n));
    ScrP.SetPosition(50);
    LblP.SetCaption(QStringLiteral("0,50"));
    aktivierung_ = false;
}

void TVerteilungsfenster::KennzahlenAnzeigen(const QString& my, float sigma) {
    LblM.SetCaption(my);
    LblS.SetCaption(Zahlen::FloatToText(sigma, 3));
}

void TVerteilungsfenster::ReglerGesetzt(const QString& name, const ui::Label& wert) {
    // Once the bar stands still: its value and μ and σ as they are shown now. The bar's name change
    // alone is not spoken by every screen reader.
    if (aktivierung_) return;
    // The labels are read when the text is built, not when it is queued. The name is copied but
    // wert is held by reference, so pass a label that lives as long as the window.
    ui::AnnounceWhenSettled(*this, [this, name, &wert] {
        return QStringLiteral("%1 %2: \u03bc = %3, \u03c3 = %4")
            .arg(name, wert.Caption().trimmed(), LblM.Caption().trimmed(), LblS.Caption().trimmed());
    });
}

} // namespace Zinkel2
