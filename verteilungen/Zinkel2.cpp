#include "verteilungen/Zinkel2.h"

#include <QApplication>
#include <QIcon>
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
// @include BinomialNormal
// @include Normal

namespace Zinkel2 {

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
    // @frm BinomialNormal
    // @dlg Normal
    // @frm Normal
    Erzeuge(BinomialDlgU::frmBinomialDlg);
}

void FreigebenFormulare() {
    auto& f = Formulare();
    while (!f.empty()) f.pop_back();
    StartU::frmStart = nullptr;
    BinomialU::frmBinomial = nullptr;
    BinomialDlgU::frmBinomialDlg = nullptr;
    KennzahlenDlgU::frmKennzahlenDlg = nullptr;
}

ui::Form* Fenster(Fensterart f) {
    switch (f) {
    case Fensterart::Gluecksrad: return GluecksradU::frmGluecksrad;
    case Fensterart::Galtonbrett: return GaltonbrettU::frmGaltonbrett;
    case Fensterart::Binomial: return BinomialU::frmBinomial;
    case Fensterart::BinomialNormal: return nullptr; // @fenster BinomialNormal
    case Fensterart::Normal: return nullptr; // @fenster Normal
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
