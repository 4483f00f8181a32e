#include "common/ProgrammU.h"

#include <QApplication>
#include <QIcon>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/Befehlszeile.h"
#include "common/StartzahlU.h"
#include "platform/system/Application.h"
#include "platform/system/Desktop.h"
#include "platform/system/Quoted.h"
#include "platform/system/Zoom.h"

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
#ifdef _WIN32
    // "C:\Programme\Zinkel\zinkel1.exe" is "zinkel1", as the command line's answers call it.
    const auto strich = n.find_last_of("/\\");
    n = strich == std::string::npos ? n : n.substr(strich + 1);
    if (n.size() > 4 && _stricmp(n.c_str() + n.size() - 4, ".exe") == 0) n.resize(n.size() - 4);
    return n;
#else
    const auto strich = n.find_last_of('/');
    return strich == std::string::npos ? n : n.substr(strich + 1);
#endif
}

// A line for the user before the application exists, behind the program's name: a reason not to
// start (`endet`) or a warning with which the program starts all the same.
void Melden(const std::string& name, const std::string& zeile, bool endet) {
    Befehlszeile::Schreiben(Befehlszeile::TKanal::Fehler, QString::fromStdString(name + ": " + zeile + "\n"),
                            endet);
}

// The zoom of the windows from "--zoom" (taken out of the arguments) or ZINKEL_ZOOM, bounded by the
// screen, set as the toolkit's scale factor before the application object exists. Returns the exit
// status for a bad option (2) or a missing desktop (1), its message on standard error, else 0.
int ZoomEinstellen(int& argc, char** argv) {
    const std::string name = Programmname(argc > 0 ? argv[0] : nullptr);
    const ui::Zoom::Parsed z = ui::Zoom::TakeFromArguments(argc, argv, std::getenv("ZINKEL_ZOOM"));
    if (!z.error.empty()) {
        Melden(name, z.error, true);
        return 2;
    }
    // The platform the toolkit will take, and its display: asked for the desktop and the screen.
    const ui::Zoom::Target ziel =
        ui::Zoom::TargetFromArguments(argc, argv, std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"),
                                      std::getenv("WAYLAND_DISPLAY"), std::getenv("XDG_SESSION_TYPE"));
    // Without a desktop the toolkit would abort with its own English line.
    if (const std::string fehlt =
            ui::Desktop::Missing(ziel, std::getenv("WAYLAND_DISPLAY"), std::getenv("XDG_RUNTIME_DIR"));
        !fehlt.empty()) {
        Melden(name, fehlt, true);
        return 1;
    }
    if (!z.warning.empty()) Melden(name, z.warning, false);
    using Art = ui::Zoom::Request::Kind;
    ui::Zoom::Request anfrage = z.request;
    if (anfrage.kind == Art::None) {
        // The toolkit's own variable is checked like the option: a factor of 0 or 1e9 would leave a
        // process without a visible window.
        const char* skalierung = std::getenv("QT_SCALE_FACTOR");
        if (!skalierung) return 0;
        std::string warnung;
        const std::optional<int> prozent = SkalierungAusUmgebung(skalierung, &warnung);
        if (!prozent) {
            Melden(name, warnung, false);
            qunsetenv("QT_SCALE_FACTOR");
            return 0;
        }
        anfrage = ui::Zoom::Request{Art::Percent, *prozent};
    }
    const auto schirm = ui::Zoom::QueryScreen(ziel);
    // The start window and the largest window are of one size.
    const std::vector<ui::Zoom::Size> fenster{kGroesstesFenster};
    int prozent = anfrage.percent;
    if (!schirm) {
        // Unknown: as large as the smallest screen the windows are designed for allows, and said.
        ui::Zoom::Screen kleinster;
        kleinster.width = ui::Zoom::SmallestScreenWidth;
        kleinster.height = ui::Zoom::SmallestScreenHeight;
        kleinster.frame = ui::Zoom::DrawnFrame;
        prozent = anfrage.kind == Art::Fit ? ui::Zoom::FitFactor(fenster, kleinster)
                                           : ui::Zoom::Reduced(prozent, fenster, kleinster);
        if (anfrage.kind == Art::Fit || prozent < anfrage.percent)
            Melden(name,
                   "--zoom " +
                       (anfrage.kind == Art::Fit ? std::string("fit") : std::to_string(anfrage.percent)) +
                       ": die Größe des Bildschirms ist unbekannt, verwendet wird " +
                       std::to_string(prozent) + " %.",
                   false);
    } else if (anfrage.kind == Art::Fit) {
        prozent = ui::Zoom::FitFactor(fenster, *schirm);
    } else {
        const int passend = ui::Zoom::Reduced(prozent, fenster, *schirm);
        if (passend < prozent)
            Melden(name,
                   "Zoom " + std::to_string(prozent) + " % ist zu groß für den Bildschirm (" +
                       std::to_string(schirm->width) + " × " + std::to_string(schirm->height) +
                       " Pixel frei), verwendet wird " + std::to_string(passend) + " %.",
                   false);
        prozent = passend;
    }
    qputenv("QT_SCALE_FACTOR", QByteArray::fromStdString(ui::Zoom::ScaleFactorText(prozent)));
    return 0;
}

// The Startzahl from "--startzahl" (taken out of the arguments). Returns the exit status for a bad
// value (its message is on standard error), else 0.
int StartzahlEinstellen(int& argc, char** argv) {
    std::string fehler;
    const std::optional<std::uint32_t> s = StartzahlU::AusArgumenten(argc, argv, &fehler);
    if (!fehler.empty()) {
        Melden(Programmname(argc > 0 ? argv[0] : nullptr), fehler, true);
        return 2;
    }
    if (s) ui::Application::SetSeed(*s);
    return 0;
}

} // namespace

std::optional<int> SkalierungAusUmgebung(const char* wert, std::string* warnung) {
    const std::string text = wert ? wert : "";
    char* ende = nullptr;
    const double faktor = text.empty() ? 0 : std::strtod(text.c_str(), &ende);
    const bool zahl = !text.empty() && ende && *ende == '\0' && std::isfinite(faktor);
    const double kleinster = ui::Zoom::Smallest / 100.0, groesster = ui::Zoom::Largest / 100.0;
    if (zahl && faktor >= kleinster && faktor <= groesster)
        return static_cast<int>(std::lround(faktor * 100));
    if (warnung)
        *warnung = "QT_SCALE_FACTOR: \"" + ui::QuotedValue(text) +
                   "\" ist kein brauchbarer Zoomfaktor; erwartet wird eine Zahl von 1 bis 3. Das Programm "
                   "startet ohne Zoom.";
    return std::nullopt;
}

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
    const bool gluecksspiele = p.Programm == GlobalU::TProgramm::Gluecksspiele;
    const Befehlszeile::TProgrammname name{
        gluecksspiele ? QStringLiteral("zinkel1") : QStringLiteral("zinkel2"), p.Titel,
        gluecksspiele ? QStringLiteral("Zufallsexperimente im Unterricht simulieren")
                      : QStringLiteral("Binomial- und Normalverteilung im Unterricht")};
    if (const auto rc = Befehlszeile::Beantworten(argc, argv, name)) return *rc;
    if (const int rc = StartzahlEinstellen(argc, argv); rc != 0) return rc;
    if (const int rc = ZoomEinstellen(argc, argv); rc != 0) return rc;
    // The desktop entry's name and a window class of the program's own, so that a task bar groups
    // each program's windows under its own entry, name and icon (both start windows are "Zinkel").
    QCoreApplication::setApplicationName(name.Befehl);
    QGuiApplication::setDesktopFileName(name.Befehl);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    GlobalU::Programm = p.Programm;
    ui::Application::Init(p.Titel, p.Hilfedatei);
    QApplication::setWindowIcon(QIcon(p.Symbol));
    p.ErzeugeFormulare();
    p.Startfenster()->Show();
    const int rc = QApplication::exec();
    p.FreigebenFormulare();
    return rc;
}

} // namespace ProgrammU
