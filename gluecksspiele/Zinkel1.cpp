#include "gluecksspiele/Zinkel1.h"

#include <QApplication>
#include <QIcon>
#include <functional>
#include <memory>
#include <vector>

#include "common/GlobalU.h"
#include "gluecksspiele/StartU.h"
#include "platform/Application.h"
// window includes (one line per window module; keep this order)
#include "gluecksspiele/WuerfelDlgU.h"
#include "gluecksspiele/WuerfelU.h"
#include "gluecksspiele/MuenzenDlgU.h"
#include "gluecksspiele/MuenzenU.h"
#include "gluecksspiele/GluecksradDlgU.h"
#include "gluecksspiele/GluecksradU.h"
#include "gluecksspiele/UrneDlgU.h"
#include "gluecksspiele/UrneU.h"
#include "gluecksspiele/RouletteDlgU.h"
#include "gluecksspiele/RouletteU.h"
#include "gluecksspiele/GaltonbrettDlgU.h"
#include "gluecksspiele/GaltonbrettU.h"
#include "common/KennzahlenDlgU.h"
#include "gluecksspiele/GrenzwertDlgU.h"
#include "gluecksspiele/GrenzwertU.h"

namespace Zinkel1 {

namespace {

std::vector<std::unique_ptr<ui::Form>>& Formulare() {
    static std::vector<std::unique_ptr<ui::Form>> formulare;
    return formulare;
}

// The global pointer of every form created, set back when the forms are freed.
std::vector<std::function<void()>>& Ruecksetzer() {
    static std::vector<std::function<void()>> ruecksetzer;
    return ruecksetzer;
}

template <class T> void Erzeuge(T*& global) {
    auto f = std::make_unique<T>();
    global = f.get();
    Formulare().push_back(std::move(f));
    Ruecksetzer().push_back([&global] { global = nullptr; });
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
    Erzeuge(WuerfelDlgU::frmWuerfelDlg);
    Erzeuge(MuenzenDlgU::frmMuenzenDlg);
    Erzeuge(GluecksradDlgU::frmGluecksradDlg);
    Erzeuge(UrneDlgU::frmUrneDlg);
    Erzeuge(RouletteDlgU::frmRouletteDlg);
    Erzeuge(GaltonbrettDlgU::frmGaltonbrettDlg);
    Erzeuge(KennzahlenDlgU::frmKennzahlenDlg);
    Erzeuge(GrenzwertDlgU::frmGrenzwertDlg);
    Erzeuge(WuerfelU::frmWuerfel);
    Erzeuge(MuenzenU::frmMuenzen);
    Erzeuge(GluecksradU::frmGluecksrad);
    Erzeuge(UrneU::frmUrne);
    Erzeuge(RouletteU::frmRoulette);
    Erzeuge(GaltonbrettU::frmGaltonbrett);
    Erzeuge(GrenzwertU::frmGrenzwert);
}

void FreigebenFormulare() {
    auto& f = Formulare();
    while (!f.empty()) f.pop_back();
    for (auto& r : Ruecksetzer()) r();
    Ruecksetzer().clear();
    StartU::frmStart = nullptr;
}

ui::Form* Fenster(Experiment e) {
    switch (e) {
    case Experiment::Wuerfel: return WuerfelU::frmWuerfel;
    case Experiment::Muenzen: return MuenzenU::frmMuenzen;
    case Experiment::Gluecksrad: return GluecksradU::frmGluecksrad;
    case Experiment::Urne: return UrneU::frmUrne;
    case Experiment::Roulette: return RouletteU::frmRoulette;
    case Experiment::Galtonbrett: return GaltonbrettU::frmGaltonbrett;
    case Experiment::Grenzwert: return GrenzwertU::frmGrenzwert;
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
