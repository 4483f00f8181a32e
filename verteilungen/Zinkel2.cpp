#include "verteilungen/Zinkel2.h"

#include <QApplication>
#include <QIcon>
#include <functional>
#include <memory>
#include <vector>

#include "common/GlobalU.h"
#include "platform/Application.h"
#include "verteilungen/StartU.h"
// window includes (one line per window module; keep this order)
#include "verteilungen/GluecksradDlgU.h"
#include "verteilungen/GluecksradU.h"
#include "common/KennzahlenDlgU.h"
#include "verteilungen/GaltonbrettDlgU.h"
#include "verteilungen/GaltonbrettU.h"
#include "verteilungen/BinomialDlgU.h"
#include "verteilungen/BinomialU.h"
#include "verteilungen/BinomialNormalU.h"
#include "verteilungen/NormalDlgU.h"
#include "verteilungen/NormalU.h"

namespace Zinkel2 {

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
    // Every window of this program draws as the distributions program does.
    GlobalU::Programm = GlobalU::TProgramm::Verteilungen;
    {
        auto start = std::make_unique<StartFenster>();
        StartU::frmStart = start.get();
        Formulare().push_back(std::move(start));
    }
    // In this order; each line stays where it is.
    Erzeuge(GluecksradDlgU::frmGluecksradDlg);
    Erzeuge(KennzahlenDlgU::frmKennzahlenDlg);
    Erzeuge(GluecksradU::frmGluecksrad);
    Erzeuge(GaltonbrettU::frmGaltonbrett);
    Erzeuge(GaltonbrettDlgU::frmGaltonbrettDlg);
    Erzeuge(BinomialU::frmBinomial);
    Erzeuge(BinomialNormalU::frmBinomialNormal);
    Erzeuge(NormalDlgU::frmNormalDlg);
    Erzeuge(NormalU::frmNormal);
    Erzeuge(BinomialDlgU::frmBinomialDlg);
}

void FreigebenFormulare() {
    auto& f = Formulare();
    while (!f.empty()) f.pop_back();
    for (auto& r : Ruecksetzer()) r();
    Ruecksetzer().clear();
    StartU::frmStart = nullptr;
}

ui::Form* Fenster(Fensterart f) {
    switch (f) {
    case Fensterart::Gluecksrad: return GluecksradU::frmGluecksrad;
    case Fensterart::Galtonbrett: return GaltonbrettU::frmGaltonbrett;
    case Fensterart::Binomial: return BinomialU::frmBinomial;
    case Fensterart::BinomialNormal: return BinomialNormalU::frmBinomialNormal;
    case Fensterart::Normal: return NormalU::frmNormal;
    }
    return nullptr;
}

int Run(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    GlobalU::Programm = GlobalU::TProgramm::Verteilungen;
    ui::Application::Init(QStringLiteral("Verteilungen"), QStringLiteral("Zinkel2.hlp"));
    app.setWindowIcon(QIcon(QStringLiteral(":/art/zinkel2_icon.svg")));
    ErzeugeFormulare();
    StartU::frmStart->Show();
    const int rc = app.exec();
    FreigebenFormulare();
    return rc;
}

} // namespace Zinkel2
