#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "common/RahmenU.h"
#include "platform/forms/Controls.h"
#include "verteilungen/NaeherungU.h"

namespace Zinkel2 {

// What the distribution windows share: the panels with the scroll bars for n and p and the panels
// showing μ and σ, and the two key figures of B(n, p).
namespace VerteilungsfensterU {

// μ = n·p
float Erwartung(std::int32_t n, float p);
// σ = √((1 − p)·μ)
float Streuung(std::int32_t n, float p);

// Where a control stands in its parent.
struct TLage {
    int Links, Oben, Breite, Hoehe;
};

// The places of the panels and their labels in one window, and the captions they start with.
struct TReglerMasse {
    TLage PnlAnzahl, LblNTxt, ScrN, LblN;
    TLage PnlWahr, LblPTxt, ScrP, LblP;
    TLage PnlMy, LblMTxt, LblM;
    TLage PnlSigma, LblSTxt, LblS;
    QString N;    // LblN at the start
    QString MTxt; // LblMTxt and LblSTxt at the start
    QString STxt;
};

} // namespace VerteilungsfensterU

class TVerteilungsfenster : public RahmenU::TExperimentFenster {
  public:
    ui::Panel PnlAnzahl;
    ui::Label LblNTxt;
    ui::ScrollBar ScrN;
    ui::Label LblN;
    ui::Panel PnlWahr;
    ui::Label LblPTxt;
    ui::ScrollBar ScrP;
    ui::Label LblP;
    ui::Panel PnlMy;
    ui::Label LblMTxt;
    ui::Label LblM;
    ui::Panel PnlSigma;
    ui::Label LblSTxt;
    ui::Label LblS;

    virtual void ScrNChange() = 0;
    virtual void ScrPChange() = 0;

    // The chart with the parameters it is drawn for (and the comparison while it is shown).
    QString DiagrammBeschreibung() const override;

    // Extras of a window that marks events: the exact probability beside the normal approximations.
    std::unique_ptr<ui::MenuItem> NaeherungVergleichen;
    void NaeherungVergleichenClick();
    // The comparison while it is shown (switched on and an event marked).
    virtual std::optional<NaeherungU::TVergleich> Vergleich() const { return std::nullopt; }

  protected:
    TVerteilungsfenster(RahmenU::TFenster art, const VerteilungsfensterU::TReglerMasse& masse);

    // Ranges of the scroll bars (p in hundredths, starting at 0,50) and their handlers.
    void ReglerEinrichten(int nVon, int nBis, int nStart, int nSprung, int pVon, int pBis);
    // n and p in the dialog face in black, μ in navy and σ in green, the letters in the symbol face.
    void StandardSchriften();
    // n and p as the scroll bars stand, written into their labels.
    std::int32_t NLesen();
    float PLesen();
    // Both scroll bars back to n and 0,50 without running their handlers.
    void ReglerZuruecksetzen(int n);
    // μ and σ in their labels, σ with three decimals.
    void KennzahlenAnzeigen(const QString& my, float sigma);

    // The Extras item for the comparison; `normalZuerst`: the window's own values are the normal
    // approximation. `markiert` says whether an event is marked, `neuZeichnen` draws the chart again.
    void NaeherungEinrichten(bool normalZuerst, std::function<bool()> markiert,
                             std::function<void()> neuZeichnen);
    // Off, at every opening.
    void NaeherungAus();
    // Usable exactly while an event is marked.
    void NaeherungMenue();
    bool NaeherungNormalZuerst() const { return normalZuerst_; }

    // After a move of the bar named `name`: its value and μ and σ are announced once it stands still.
    void ReglerGesetzt(const QString& name, const ui::Label& wert);

    // Set while the scroll bars are moved by the program, not by the user.
    bool aktivierung_ = false;

  private:
    bool normalZuerst_ = false;
    std::function<bool()> markiert_;
    std::function<void()> neuZeichnen_;
};

} // namespace Zinkel2
