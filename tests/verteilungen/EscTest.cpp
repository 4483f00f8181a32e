#include <gtest/gtest.h>

#include "support/EscTabelle.h"
#include "verteilungen/GaltonbrettDlgU.h"
#include "verteilungen/GaltonbrettU.h"
#include "verteilungen/GluecksradDlgU.h"
#include "verteilungen/GluecksradU.h"

using namespace Zinkel2;

// ESC ends the run of every simulation window of this program, running and paused.
namespace {

using namespace TestSupport::EscTabelle;

const TArt kGluecksrad{
    "Gluecksrad",
    &Erzeuge<TfrmGluecksradDlg, TfrmGluecksrad, GluecksradDlgU::frmGluecksradDlg, GluecksradU::frmGluecksrad>,
    [](TStartwerteDlg& d, int n) { Anzahl(d, n); },
    2000,
    10,
    [] { return Summe(GluecksradU::TrefferAnzahl); }};

// One row: 24 frames a ball, each paced by the speed.
const TArt kGaltonbrett{"Galtonbrett",
                        &Erzeuge<TfrmGaltonbrettDlg, TfrmGaltonbrett, GaltonbrettDlgU::frmGaltonbrettDlg,
                                 GaltonbrettU::frmGaltonbrett>,
                        [](TStartwerteDlg& d, int n) {
                            // Items count from 0, so item 0 is the board with one row.
                            Als<TfrmGaltonbrettDlg>(d).GrpEbenen.ClickItem(0);
                            Anzahl(d, n);
                        },
                        // Paused at speed 0, where messages are served only every few milliseconds: long
                        // enough that the pause comes while balls still fall.
                        10000, 10, [] { return Summe(GaltonbrettU::FachAnzahl); }};

std::vector<TFall> Faelle() {
    using M = TModus;
    // The cases are built before the tests run, so a target holds a function that looks up the
    // widget in the window it is given later.
    const auto w = [](const char* name, auto&& get) { return TZiel{name, get}; };
    return {
        {&kGluecksrad, M::Laufend,
         w("PntGraf", [](TExperimentFenster& f) { return Als<TfrmGluecksrad>(f).PntGraf.Widget(); })},
        {&kGluecksrad, M::Angehalten, w("pWH", [](TExperimentFenster& f) { return f.pWH->Widget(); })},
        {&kGluecksrad, M::EscVorDemLauf, kDialog},
        {&kGaltonbrett, M::Laufend, kFenster},
        {&kGaltonbrett, M::Angehalten,
         w("PntTab", [](TExperimentFenster& f) { return Als<TfrmGaltonbrett>(f).PntTab.Widget(); })},
        {&kGaltonbrett, M::EscVorDemLauf, kDialog},
    };
}

class EscImLauf : public TEscImLauf {
  protected:
    EscImLauf() : TEscImLauf(GlobalU::TProgramm::Verteilungen) {}
};

TEST_P(EscImLauf, EndetDenLauf) { TEscImLauf::EndetDenLauf(); }

INSTANTIATE_TEST_SUITE_P(AlleFenster, EscImLauf, ::testing::ValuesIn(Faelle()), FallName);

} // namespace
