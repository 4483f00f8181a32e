#include <gtest/gtest.h>

#include "gluecksspiele/GaltonbrettDlgU.h"
#include "gluecksspiele/GaltonbrettU.h"
#include "gluecksspiele/GluecksradDlgU.h"
#include "gluecksspiele/GluecksradU.h"
#include "gluecksspiele/GrenzwertDlgU.h"
#include "gluecksspiele/GrenzwertU.h"
#include "gluecksspiele/MuenzenDlgU.h"
#include "gluecksspiele/MuenzenU.h"
#include "gluecksspiele/RouletteDlgU.h"
#include "gluecksspiele/RouletteU.h"
#include "gluecksspiele/UrneDlgU.h"
#include "gluecksspiele/UrneU.h"
#include "gluecksspiele/WuerfelDlgU.h"
#include "gluecksspiele/WuerfelU.h"
#include "support/EscTabelle.h"

using namespace Zinkel1;

// ESC ends the run of every simulation window of this program, running and paused.
namespace {

using namespace TestSupport::EscTabelle;

// The dialog type, the window type and their two global pointers are template arguments, so each
// window gets its own creating function and the table only has to store its address.
const TArt kWuerfel{"Wuerfel",
                    &Erzeuge<TfrmWuerfelDlg, TfrmWuerfel, WuerfelDlgU::frmWuerfelDlg, WuerfelU::frmWuerfel>,
                    [](TStartwerteDlg& d, int n) {
                        // The choice is made explicitly, so the run does not depend on what the
                        // dialog has preselected.
                        Als<TfrmWuerfelDlg>(d).GrpWuerfel.ClickItem(0);
                        Anzahl(d, n);
                    },
                    2000,
                    10,
                    [] {
                        int s = 0;
                        // The faces use indexes 1 to 6 and element 0 is left out. Counts of 2, 0,
                        // 1, 3, 1 and 0 give a sum of 7.
                        for (int o = 1; o <= 6; ++o) s += WuerfelU::Anzahl1[o];
                        return s;
                    }};

const TArt kMuenzen{"Muenzen",
                    &Erzeuge<TfrmMuenzenDlg, TfrmMuenzen, MuenzenDlgU::frmMuenzenDlg, MuenzenU::frmMuenzen>,
                    [](TStartwerteDlg& d, int n) {
                        // The group belongs to the derived dialog, while the function receives the
                        // common base, hence the conversion.
                        Als<TfrmMuenzenDlg>(d).GrpMuenzen.ClickItem(0);
                        Anzahl(d, n);
                    },
                    2000,
                    10,
                    [] { return Summe(MuenzenU::WappenAnzahl); }};

const TArt kGluecksrad{
    "Gluecksrad",
    &Erzeuge<TfrmGluecksradDlg, TfrmGluecksrad, GluecksradDlgU::frmGluecksradDlg, GluecksradU::frmGluecksrad>,
    [](TStartwerteDlg& d, int n) { Anzahl(d, n); },
    2000,
    10,
    [] { return Summe(GluecksradU::SektorAnzahl); }};

// Two balls a trial: the item of the urn's own figures comes back enabled after the run.
const TArt kUrne{"Urne",
                 &Erzeuge<TfrmUrneDlg, TfrmUrne, UrneDlgU::frmUrneDlg, UrneU::frmUrne>,
                 [](TStartwerteDlg& d, int n) {
                     // Bound by reference, so the clicks act on the dialog that was passed in and
                     // not on a copy.
                     auto& u = Als<TfrmUrneDlg>(d);
                     u.GrpZiehungen.ClickItem(1);
                     u.GrpFarben.ClickItem(0);
                     u.GrpZuruecklegen.ClickItem(0);
                     Anzahl(d, n);
                 },
                 2000,
                 10,
                 [] { return Summe(UrneU::ErgebnisAnzahl); }};

const TArt kRoulette{
    "Roulette",
    &Erzeuge<TfrmRouletteDlg, TfrmRoulette, RouletteDlgU::frmRouletteDlg, RouletteU::frmRoulette>,
    [](TStartwerteDlg& d, int n) { Anzahl(d, n); },
    2000,
    10,
    [] {
        int s = 0;
        // The counts sit inside structures here, so they are added member by member instead of
        // through Summe as in the other windows with plain arrays.
        for (const RouletteU::TWerte& w : RouletteU::Werte) s += w.Anzahl;
        return s;
    }};

// One row: 24 frames a ball, each paced by the speed.
const TArt kGaltonbrett{"Galtonbrett",
                        &Erzeuge<TfrmGaltonbrettDlg, TfrmGaltonbrett, GaltonbrettDlgU::frmGaltonbrettDlg,
                                 GaltonbrettU::frmGaltonbrett>,
                        [](TStartwerteDlg& d, int n) {
                            Als<TfrmGaltonbrettDlg>(d).grpEbenen.ClickItem(0);
                            Anzahl(d, n);
                        },
                        // Paused at speed 0, where messages are served only every few milliseconds: long
                        // enough that the pause comes while balls still fall.
                        10000, 10, [] { return Summe(GaltonbrettU::FachAnzahl); }};

// No count field: the series length comes from the dialog's bar, in steps of 500.
const TArt kGrenzwert{
    "Grenzwert",
    &Erzeuge<TfrmGrenzwertDlg, TfrmGrenzwert, GrenzwertDlgU::frmGrenzwertDlg, GrenzwertU::frmGrenzwert>,
    [](TStartwerteDlg& d, int n) {
        auto& g = Als<TfrmGrenzwertDlg>(d);
        g.grpAuswahl.ClickItem(0);
        // Takes the place of the call to Anzahl in the other entries, as there is no field to
        // write n into.
        g.scrAnzahl.SetPosition(n);
    },
    2000,
    500,
    [] { return Summe(GrenzwertU::Haeufigkeit); }};

// The cases hold addresses of the constants above. Those live as long as the program, so a copied
// case stays valid. Each window appears while running, while paused and with ESC before the run;
// the first two name different targets, so one window is tried from two places. A new window needs
// its own constant and three entries here.
std::vector<TFall> Faelle() {
    using M = TModus;
    // Pairs a name with a function that fetches the widget later, because no window exists yet
    // when the list is built. The functions convert to the concrete window to reach its members;
    // pWH needs no conversion, as it belongs to the common base.
    const auto w = [](const char* name, auto&& get) { return TZiel{name, get}; };
    return {
        {&kWuerfel, M::Laufend,
         w("PntGraf", [](TExperimentFenster& f) { return Als<TfrmWuerfel>(f).PntGraf.Widget(); })},
        {&kWuerfel, M::Angehalten,
         w("PntTab", [](TExperimentFenster& f) { return Als<TfrmWuerfel>(f).PntTab.Widget(); })},
        {&kWuerfel, M::EscVorDemLauf, kDialog},
        {&kMuenzen, M::Laufend, w("pWH", [](TExperimentFenster& f) { return f.pWH->Widget(); })},
        {&kMuenzen, M::Angehalten,
         w("PntGraf", [](TExperimentFenster& f) { return Als<TfrmMuenzen>(f).PntGraf.Widget(); })},
        {&kMuenzen, M::EscVorDemLauf, kDialog},
        {&kGluecksrad, M::Laufend,
         w("GrpWinkel", [](TExperimentFenster& f) { return Als<TfrmGluecksrad>(f).GrpWinkel.Widget(); })},
        {&kGluecksrad, M::Angehalten,
         w("PntTab", [](TExperimentFenster& f) { return Als<TfrmGluecksrad>(f).PntTab.Widget(); })},
        {&kGluecksrad, M::EscVorDemLauf, kDialog},
        {&kUrne, M::Laufend,
         w("PntTab2", [](TExperimentFenster& f) { return Als<TfrmUrne>(f).PntTab2.Widget(); })},
        {&kUrne, M::Angehalten,
         w("GrpKugeln", [](TExperimentFenster& f) { return Als<TfrmUrne>(f).GrpKugeln.Widget(); })},
        {&kUrne, M::EscVorDemLauf, kDialog},
        {&kRoulette, M::Laufend, kFenster},
        {&kRoulette, M::Angehalten,
         w("pnlDrehung", [](TExperimentFenster& f) { return Als<TfrmRoulette>(f).pnlDrehung.Widget(); })},
        {&kRoulette, M::EscVorDemLauf, kDialog},
        {&kGaltonbrett, M::Laufend,
         w("pnlAktuell", [](TExperimentFenster& f) { return Als<TfrmGaltonbrett>(f).pnlAktuell.Widget(); })},
        {&kGaltonbrett, M::Angehalten,
         w("PntTab", [](TExperimentFenster& f) { return Als<TfrmGaltonbrett>(f).PntTab.Widget(); })},
        {&kGaltonbrett, M::EscVorDemLauf, kDialog},
        {&kGrenzwert, M::Laufend,
         w("pntTab2", [](TExperimentFenster& f) { return Als<TfrmGrenzwert>(f).pntTab2.Widget(); })},
        {&kGrenzwert, M::Angehalten,
         w("PntGraf", [](TExperimentFenster& f) { return Als<TfrmGrenzwert>(f).PntGraf.Widget(); })},
        {&kGrenzwert, M::EscVorDemLauf, kDialog},
    };
}

// GoogleTest creates a fixture without arguments, so this class supplies the program that the base
// constructor asks for. It also provides the suite name for the two macros below.
class EscImLauf : public TEscImLauf {
  protected:
    EscImLauf() : TEscImLauf(GlobalU::TProgramm::Gluecksspiele) {}
};

// The steps themselves are in the base class; this only registers them under this suite.
TEST_P(EscImLauf, EndetDenLauf) { TEscImLauf::EndetDenLauf(); }

// ValuesIn copies the elements, so the temporary vector may go. FallName must give each of the 21
// cases a different name, since duplicates are refused.
INSTANTIATE_TEST_SUITE_P(AlleFenster, EscImLauf, ::testing::ValuesIn(Faelle()), FallName);

} // namespace
