#pragma once

// What the benchmarks of a simulation window share: the window with its start-values dialog built on
// first use, a run through the real menu handlers, and the main function with a reporter that keeps
// each benchmark's time per iteration for a summary printed after the table.
#include <QApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/GlobalU.h"
#include "platform/Testing.h"
#include "platform/drawing/Surface.h"
#include "platform/forms/Form.h"
#include "platform/system/Application.h"

namespace FensterLauf {

// The window and its dialog; `anmelden` enters them in the modules' pointers (frmWuerfel …). Built on
// first use, shown, and freed by Hauptprogramm before the QApplication goes.
template <class Dialog, class Formular> struct Fenster {
    Dialog dlg;
    Formular frm;

    static Fenster& Das(void (*anmelden)(Fenster&)) {
        if (!Instanz()) {
            Instanz() = std::make_unique<Fenster>();
            anmelden(*Instanz());
            Instanz()->frm.Show();
        }
        return *Instanz();
    }
    static std::unique_ptr<Fenster>& Instanz() {
        static std::unique_ptr<Fenster> f;
        return f;
    }
};

// Start values through the dialog: `waehlen` sets the dialog's own choices, then `anzahl` trials at
// speed 0 and OK.
template <class Dialog, class Formular>
void Startwerte(Fenster<Dialog, Formular>& f, int anzahl, const std::function<void(Dialog&)>& waehlen = {}) {
    ui::OnNextShowModal([anzahl, waehlen](ui::Form& d) {
        auto& dlg = dynamic_cast<Dialog&>(d);
        if (waehlen) waehlen(dlg);
        dlg.EdtAnzahl->SetText(QString::number(anzahl));
        dlg.ScrFaktor.SetPosition(0);
        dlg.btnOk.Click();
    });
    f.frm.Startwerte->Click();
}

// Runs of `anzahl` trials through "S&imulation" once the start values are set, counted as items, with
// the flushes to the screen per run.
template <class Formular> void Laeufe(benchmark::State& state, Formular& frm, int anzahl) {
    if (!GlobalU::StartwerteGesetzt || GlobalU::AnzahlWH != anzahl || GlobalU::Geschwindigkeit != 0) {
        state.SkipWithError("start values not taken");
        return;
    }
    const int flushVorher = ui::Surface::FlushCount();
    for (auto _ : state) {
        frm.Simulation->Click();
        if (GlobalU::AktVersuch != anzahl) state.SkipWithError("run ended early");
    }
    state.SetItemsProcessed(state.iterations() * anzahl);
    state.counters["Flushes/Lauf"] = static_cast<double>(ui::Surface::FlushCount() - flushVorher) /
                                     static_cast<double>(state.iterations());
}

// Seconds per iteration of each benchmark, by name ("BM_LaufImFenster/2" with an argument): the
// median of its repetitions, and the fastest.
using TZeiten = std::map<std::string, double>;
struct TMessung {
    TZeiten Median;
    TZeiten Min;
};

// How often each benchmark is repeated: its figures are the median and the minimum of these.
constexpr int kWiederholungen = 5;

// The console table, then the summary over the times.
class Berichter : public benchmark::ConsoleReporter {
  public:
    explicit Berichter(std::function<void(const TMessung&)> zusammenfassung)
        : zusammenfassung_(std::move(zusammenfassung)) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred && r.iterations > 0)
                einzeln_[r.run_name.function_name + (r.run_name.args.empty() ? "" : "/" + r.run_name.args)]
                    .push_back(r.real_accumulated_time / static_cast<double>(r.iterations));
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        TMessung m;
        for (auto& [name, zeiten] : einzeln_) {
            std::sort(zeiten.begin(), zeiten.end());
            const std::size_t n = zeiten.size();
            m.Median[name] = n % 2 ? zeiten[n / 2] : (zeiten[n / 2 - 1] + zeiten[n / 2]) / 2;
            m.Min[name] = zeiten.front();
        }
        zusammenfassung_(m);
    }

  private:
    std::function<void(const TMessung&)> zusammenfassung_;
    std::map<std::string, std::vector<double>> einzeln_;
};

// "x.xx (min y.yy)": a ratio of medians beside the ratio of the fastest runs, and whether the median
// keeps to its goal.
inline std::string Verhaeltnis(const TMessung& m, const std::string& a, const std::string& b, double ziel) {
    const auto ma = m.Median.find(a), mb = m.Median.find(b);
    if (ma == m.Median.end() || mb == m.Median.end() || mb->second <= 0) return "-";
    char text[96];
    const double q = ma->second / mb->second;
    std::snprintf(text, sizeof text, "%.2f (min %.2f) %s", q, m.Min.at(a) / m.Min.at(b),
                  q <= ziel ? "goal kept" : "GOAL MISSED");
    return text;
}

// The main function of a zinkel1 window benchmark: offscreen unless a platform is named, texts drawn
// without the test journal, and `aufraeumen` (freeing the window) before the QApplication goes.
inline int Hauptprogramm(int argc, char** argv, std::function<void(const TMessung&)> zusammenfassung,
                         const std::function<void()>& aufraeumen) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    GlobalU::Programm = GlobalU::TProgramm::Gluecksspiele;
    ui::Application::Init(QStringLiteral("Glücksspiele"), QString());
    ui::Surface::SetJournalEnabled(false);
    benchmark::Initialize(&argc, argv);
    Berichter berichter(std::move(zusammenfassung));
    benchmark::RunSpecifiedBenchmarks(&berichter);
    benchmark::Shutdown();
    aufraeumen();
    return 0;
}

} // namespace FensterLauf
