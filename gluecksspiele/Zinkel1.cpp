#include "gluecksspiele/Zinkel1.h"

#include <QApplication>
#include <QIcon>
#include <memory>
#include <vector>

#include "common/GlobalU.h"
#include "gluecksspiele/StartU.h"
#include "platform/Application.h"
// window includes (one line per window module; keep this order)
// @include Wuerfel
#include "gluecksspiele/MuenzenDlgU.h"
#include "gluecksspiele/MuenzenU.h"
#include "gluecksspiele/GluecksradDlgU.h"
#include "gluecksspiele/GluecksradU.h"
#include "gluecksspiele/UrneDlgU.h"
#include "gluecksspiele/UrneU.h"
#include "gluecksspiele/RouletteDlgU.h"
#include "gluecksspiele/RouletteU.h"
// @include Galtonbrett
#include "common/KennzahlenDlgU.h"
// @include Grenzwert

namespace Zinkel1 {

namespace {

std::vector<std::unique_ptr<ui::Form>>& Formulare() {
    static std::vector<std::unique_ptr<ui::Form>> formulare;
    return formulare;
}

template <class T> void Erzeuge(T*& global) {
    auto f = std::make_unique<T>();
    global = f.get();
    Formulare().push_back(std::move(f));
}

// The start window closing ends the program.
class StartFenster : public TfrmStart {
public:
    void FormDeactivate() override {
        TfrmStart::FormDeactivate();
        ui::Application::QuitHelp();
        if (qApp) qApp->quit();
    }
};

} // namespace

void ErzeugeFormulare() {
    if (!Formulare().empty()) return;
    {
        auto start = std::make_unique<StartFenster>();
        StartU::frmStart = start.get();
        Formulare().push_back(std::move(start));
    }
    // Dialogs, then windows, in this order; each line stays where it is.
    // @dlg Wuerfel
    Erzeuge(MuenzenDlgU::frmMuenzenDlg);
    Erzeuge(GluecksradDlgU::frmGluecksradDlg);
    Erzeuge(UrneDlgU::frmUrneDlg);
    Erzeuge(RouletteDlgU::frmRouletteDlg);
    // @dlg Galtonbrett
    Erzeuge(KennzahlenDlgU::frmKennzahlenDlg);
    // @dlg Grenzwert
    // @frm Wuerfel
    Erzeuge(MuenzenU::frmMuenzen);
    Erzeuge(GluecksradU::frmGluecksrad);
    Erzeuge(UrneU::frmUrne);
    Erzeuge(RouletteU::frmRoulette);
    // @frm Galtonbrett
    // @frm Grenzwert
}

void FreigebenFormulare() {
    auto& f = Formulare();
    while (!f.empty()) f.pop_back();
    StartU::frmStart = nullptr;
}

ui::Form* Fenster(Experiment e) {
    switch (e) {
    case Experiment::Wuerfel: return nullptr; // @fenster Wuerfel
    case Experiment::Muenzen: return MuenzenU::frmMuenzen;
    case Experiment::Gluecksrad: return GluecksradU::frmGluecksrad;
    case Experiment::Urne: return UrneU::frmUrne;
    case Experiment::Roulette: return RouletteU::frmRoulette;
    case Experiment::Galtonbrett: return nullptr; // @fenster Galtonbrett
    case Experiment::Grenzwert: return nullptr; // @fenster Grenzwert
    }
    return nullptr;
}

int Run(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    GlobalU::Programm = GlobalU::TProgramm::Gluecksspiele;
    ui::Application::Init(QStringLiteral("Glücksspiele"), QStringLiteral("Zinkel1.hlp"));
    app.setWindowIcon(QIcon(QStringLiteral(":/art/zinkel1_icon.svg")));
    ErzeugeFormulare();
    StartU::frmStart->Show();
    const int rc = app.exec();
    FreigebenFormulare();
    return rc;
}

} // namespace Zinkel1
