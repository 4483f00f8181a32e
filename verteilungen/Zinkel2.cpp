/*
 * Keeps the one list of the program's windows and hands its creation and release, as callbacks, to
 * the shared start-up in ProgrammU. Creating, freeing and listing all work on that same list,
 * while Fenster bypasses it and reads the global form pointers of the window units.
 */
#include "verteilungen/Zinkel2.h"

#include "common/GlobalU.h"
#include "common/KennzahlenDlgU.h"
#include "common/ProgrammU.h"
#include "verteilungen/BinomialDlgU.h"
#include "verteilungen/BinomialNormalU.h"
#include "verteilungen/BinomialU.h"
#include "verteilungen/GaltonbrettDlgU.h"
#include "verteilungen/GaltonbrettU.h"
#include "verteilungen/GluecksradDlgU.h"
#include "verteilungen/GluecksradU.h"
#include "verteilungen/NormalDlgU.h"
#include "verteilungen/NormalU.h"
#include "verteilungen/StartU.h"

namespace Zinkel2 {

namespace {

// The list is built on the first call, so it does not depend on the order in which globals of
// other source files are initialised.
ProgrammU::TFormulare& Formulare() {
    static ProgrammU::TFormulare formulare;
    return formulare;
}

} // namespace

void ErzeugeFormulare() {
    auto& f = Formulare();
    // The list itself is the guard: once it holds a form, a further call returns before touching
    // GlobalU::Programm or any form.
    if (!f.Leer()) return;
    // Every window of this program draws as the distributions program does.
    GlobalU::Programm = GlobalU::TProgramm::Verteilungen;
    f.ErzeugeStartfenster(StartU::frmStart);
    // In this order; each line stays where it is.
    f.Erzeuge(GluecksradDlgU::frmGluecksradDlg);
    f.Erzeuge(KennzahlenDlgU::frmKennzahlenDlg);
    f.Erzeuge(GluecksradU::frmGluecksrad);
    f.Erzeuge(GaltonbrettU::frmGaltonbrett);
    f.Erzeuge(GaltonbrettDlgU::frmGaltonbrettDlg);
    f.Erzeuge(BinomialU::frmBinomial);
    f.Erzeuge(BinomialNormalU::frmBinomialNormal);
    f.Erzeuge(NormalDlgU::frmNormalDlg);
    f.Erzeuge(NormalU::frmNormal);
    f.Erzeuge(BinomialDlgU::frmBinomialDlg);
}

void FreigebenFormulare() { Formulare().Freigeben(); }

std::vector<ui::Form*> AlleFormulare() { return Formulare().Alle(); }

ui::Form* Fenster(Fensterart f) {
    switch (f) {
    case Fensterart::Gluecksrad:
        return GluecksradU::frmGluecksrad;
    case Fensterart::Galtonbrett:
        return GaltonbrettU::frmGaltonbrett;
    case Fensterart::Binomial:
        return BinomialU::frmBinomial;
    case Fensterart::BinomialNormal:
        return BinomialNormalU::frmBinomialNormal;
    case Fensterart::Normal:
        return NormalU::frmNormal;
    }
    // Reached only for a value outside the five enumerators; a case above returns its pointer as
    // it stands at the time of the call.
    return nullptr;
}

int Run(int argc, char** argv) {
    // The start window is passed as a lambda so that frmStart is read when asked for, not while
    // these arguments are built, before this call has run ErzeugeFormulare.
    return ProgrammU::Run(argc, argv,
                          {GlobalU::TProgramm::Verteilungen, QStringLiteral("Verteilungen"),
                           QStringLiteral("Zinkel2.hlp"), QStringLiteral(":/art/zinkel2_icon.svg"),
                           ErzeugeFormulare, FreigebenFormulare, [] { return StartU::frmStart; }});
}

} // namespace Zinkel2
