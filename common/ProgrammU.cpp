#include "common/ProgrammU.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/Application.h"
#include "platform/Zoom.h"

namespace ProgrammU {

namespace {

// The largest window of both programs in logical pixels: every start and experiment window has a
// client area of at most 792 × 554 under its menu bar (the dialogs and the help viewer are smaller).
// The menu bar is 20 pixels high in our style at every zoom; the two pixels more cover the rounding
// to device pixels. A style with a taller menu bar leaves the bottom edge of a window enlarged to fit
// a few pixels beyond the free area, with its caption and menu on it.
constexpr int kMenueHoechstens = 22;
const ui::Zoom::Size kGroesstesFenster{792, 554 + kMenueHoechstens};

std::string Programmname(const char* argv0) {
    std::string n = argv0 ? argv0 : "zinkel";
    const auto strich = n.find_last_of('/');
    return strich == std::string::npos ? n : n.substr(strich + 1);
}

// The zoom of the windows from "--zoom" (taken out of the arguments) or ZINKEL_ZOOM, bounded by the
// screen, set as the toolkit's scale factor before the application object exists. Returns the exit
// status for a bad option (its message is on standard error), else 0.
int ZoomEinstellen(int& argc, char** argv) {
    const std::string name = Programmname(argc > 0 ? argv[0] : nullptr);
    const ui::Zoom::Parsed z = ui::Zoom::TakeFromArguments(argc, argv, std::getenv("ZINKEL_ZOOM"));
    if (!z.error.empty()) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), z.error.c_str());
        return 2;
    }
    if (!z.warning.empty()) std::fprintf(stderr, "%s: %s\n", name.c_str(), z.warning.c_str());
    using Art = ui::Zoom::Request::Kind;
    if (z.request.kind == Art::None) return 0;
    const auto schirm = ui::Zoom::QueryScreen(ui::Zoom::TargetFromArguments(
        argc, argv, std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"),
        std::getenv("XDG_SESSION_TYPE")));
    // The start window and the largest window are of one size.
    const std::vector<ui::Zoom::Size> fenster{kGroesstesFenster};
    int prozent = z.request.percent;
    if (!schirm) {
        // Unknown: as large as the smallest screen the windows are designed for allows, and said.
        ui::Zoom::Screen kleinster;
        kleinster.width = ui::Zoom::SmallestScreenWidth;
        kleinster.height = ui::Zoom::SmallestScreenHeight;
        kleinster.frame = ui::Zoom::DrawnFrame;
        prozent = z.request.kind == Art::Fit ? ui::Zoom::FitFactor(fenster, kleinster)
                                             : ui::Zoom::Reduced(prozent, fenster, kleinster);
        if (z.request.kind == Art::Fit || prozent < z.request.percent)
            std::fprintf(stderr, "%s: --zoom %s: die Größe des Bildschirms ist unbekannt, verwendet wird %d %%.\n",
                     name.c_str(),
                     z.request.kind == Art::Fit ? "fit" : std::to_string(z.request.percent).c_str(), prozent);
    } else if (z.request.kind == Art::Fit) {
        prozent = ui::Zoom::FitFactor(fenster, *schirm);
    } else {
        const int passend = ui::Zoom::Reduced(prozent, fenster, *schirm);
        if (passend < prozent)
            std::fprintf(
                stderr,
                "%s: Zoom %d %% ist zu groß für den Bildschirm (%d × %d Pixel frei), verwendet wird %d %%.\n",
                name.c_str(), prozent, schirm->width, schirm->height, passend);
        prozent = passend;
    }
    qputenv("QT_SCALE_FACTOR", QByteArray::fromStdString(ui::Zoom::ScaleFactorText(prozent)));
    return 0;
}

} // namespace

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
    if (const int rc = ZoomEinstellen(argc, argv); rc != 0) return rc;
    QApplication app(argc, argv);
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
