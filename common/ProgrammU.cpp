/*
 * Run has the forms created and freed within the lifetime of its local QApplication and returns
 * the event loop's exit code.
 */
#include "common/ProgrammU.h"

#include <QApplication>
#include <QIcon>

#include "platform/Application.h"

namespace ProgrammU {

void Beenden() {
    ui::Application::QuitHelp();
    if (qApp) qApp->quit();
}

void TFormulare::Freigeben() {
    while (!formulare_.empty()) formulare_.pop_back();
    for (auto& r : ruecksetzer_) r();
    ruecksetzer_.clear();
}

int Run(int argc, char** argv, const TProgrammstart& p) {
    QApplication app(argc, argv);
    // Closing the last visible window does not end the event loop; Beenden does that.
    app.setQuitOnLastWindowClosed(false);
    GlobalU::Programm = p.Programm;
    ui::Application::Init(p.Titel, p.Hilfedatei);
    app.setWindowIcon(QIcon(p.Symbol));
    p.ErzeugeFormulare();
    p.Startfenster()->Show();
    const int rc = app.exec();
    p.FreigebenFormulare();
    return rc;
}

} // namespace ProgrammU
