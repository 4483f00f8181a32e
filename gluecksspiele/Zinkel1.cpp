/*
 * Creates the program's forms once, maps an experiment to its window and starts the program. One
 * container, reached through Formulare, backs creation, release and listing, while the forms are
 * read through the global pointers of their own namespaces. Run hands ErzeugeFormulare and
 * FreigebenFormulare to ProgrammU::Run as callbacks, so the forms are not created by the call to
 * Run itself. Until creation has run, the dice window's pointer is null and Fenster returns that
 * null unchanged.
 */
#include "gluecksspiele/Zinkel1.h"

#include "common/GlobalU.h"
#include "common/KennzahlenDlgU.h"
#include "common/ProgrammU.h"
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
#include "gluecksspiele/StartU.h"
#include "gluecksspiele/UrneDlgU.h"
#include "gluecksspiele/UrneU.h"
#include "gluecksspiele/WuerfelDlgU.h"
#include "gluecksspiele/WuerfelU.h"

namespace Zinkel1 {

namespace {

// The container is built on the first call, so it does not depend on the initialisation order of
// static objects in other translation units.
ProgrammU::TFormulare& Formulare() {
    static ProgrammU::TFormulare formulare;
    return formulare;
}

} // namespace

void ErzeugeFormulare() {
    auto& f = Formulare();
    // A further call while the container still holds forms does nothing, so existing forms and the
    // pointers to them stay as they are.
    if (!f.Leer()) return;
    f.ErzeugeStartfenster(StartU::frmStart);
    // Dialogs, then windows, in this order; each line stays where it is.
    f.Erzeuge(WuerfelDlgU::frmWuerfelDlg);
    f.Erzeuge(MuenzenDlgU::frmMuenzenDlg);
    f.Erzeuge(GluecksradDlgU::frmGluecksradDlg);
    f.Erzeuge(UrneDlgU::frmUrneDlg);
    f.Erzeuge(RouletteDlgU::frmRouletteDlg);
    f.Erzeuge(GaltonbrettDlgU::frmGaltonbrettDlg);
    f.Erzeuge(KennzahlenDlgU::frmKennzahlenDlg);
    f.Erzeuge(GrenzwertDlgU::frmGrenzwertDlg);
    f.Erzeuge(WuerfelU::frmWuerfel);
    f.Erzeuge(MuenzenU::frmMuenzen);
    f.Erzeuge(GluecksradU::frmGluecksrad);
    f.Erzeuge(UrneU::frmUrne);
    f.Erzeuge(RouletteU::frmRoulette);
    f.Erzeuge(GaltonbrettU::frmGaltonbrett);
    f.Erzeuge(GrenzwertU::frmGrenzwert);
}

void FreigebenFormulare() { Formulare().Freigeben(); }

std::vector<ui::Form*> AlleFormulare() { return Formulare().Alle(); }

ui::Form* Fenster(Experiment e) {
    switch (e) {
    case Experiment::Wuerfel:
        return WuerfelU::frmWuerfel;
    case Experiment::Muenzen:
        return MuenzenU::frmMuenzen;
    case Experiment::Gluecksrad:
        return GluecksradU::frmGluecksrad;
    case Experiment::Urne:
        return UrneU::frmUrne;
    case Experiment::Roulette:
        return RouletteU::frmRoulette;
    case Experiment::Galtonbrett:
        return GaltonbrettU::frmGaltonbrett;
    case Experiment::Grenzwert:
        return GrenzwertU::frmGrenzwert;
    }
    // Reached for a value that matches none of the cases, so a caller must be ready for null. An
    // experiment added later needs its own case above.
    return nullptr;
}

int Run(int argc, char** argv) {
    // The start window is passed as a function because its pointer has to be read after
    // ErzeugeFormulare has run; the plain pointer would be copied here, before this call creates
    // any form.
    return ProgrammU::Run(argc, argv,
                          {GlobalU::TProgramm::Gluecksspiele, QStringLiteral("Glücksspiele"),
                           QStringLiteral("Zinkel1.hlp"), QStringLiteral(":/art/zinkel1_icon.svg"),
                           ErzeugeFormulare, FreigebenFormulare, [] { return StartU::frmStart; }});
}

} // namespace Zinkel1
