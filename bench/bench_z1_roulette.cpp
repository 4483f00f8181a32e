// The roulette window at speed 0: a run of 10000 spins through the real menu handlers, against the bare
// cost of what each spin draws (the same random draw, the cell lit and put back, the number's count and
// the counters a spin changes, with the window's own drawing routines on a surface of the window's size,
// with no window, no panel, no message processing and no flushing).
#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "common/GlobalU.h"
#include "gluecksspiele/RouletteDlgU.h"
#include "gluecksspiele/RouletteU.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Surface.h"

namespace {

constexpr int kDrehungen = 10000;

struct Fenster {
    TfrmRouletteDlg dlg;
    TfrmRoulette frm;
};

// Built on first use and freed before the QApplication goes.
std::unique_ptr<Fenster> fenster;

Fenster& DasFenster() {
    if (!fenster) {
        fenster = std::make_unique<Fenster>();
        RouletteDlgU::frmRouletteDlg = &fenster->dlg;
        RouletteU::frmRoulette = &fenster->frm;
        fenster->frm.Show();
    }
    return *fenster;
}

// Start values through the dialog: 10000 spins, speed 0.
void Startwerte(Fenster& f) {
    ui::Form::OnNextShowModal([](ui::Form& d) {
        auto& dlg = dynamic_cast<TfrmRouletteDlg&>(d);
        dlg.EdtAnzahl->SetText(QString::number(kDrehungen));
        dlg.ScrFaktor.SetPosition(0);
        dlg.btnOk.Click();
    });
    f.frm.Startwerte->Click();
}

void BM_LaufImFenster(benchmark::State& state) {
    Fenster& f = DasFenster();
    Startwerte(f);
    if (!GlobalU::StartwerteGesetzt || GlobalU::AnzahlWH != kDrehungen || GlobalU::Geschwindigkeit != 0) {
        state.SkipWithError("start values not taken");
        return;
    }
    const int flushVorher = ui::Surface::FlushCount();
    for (auto _ : state) {
        f.frm.Simulation->Click();
        if (GlobalU::AktVersuch != kDrehungen) state.SkipWithError("run ended early");
    }
    state.SetItemsProcessed(state.iterations() * kDrehungen);
    state.counters["Flushes/Lauf"] = static_cast<double>(ui::Surface::FlushCount() - flushVorher) /
                                     static_cast<double>(state.iterations());
}

// The drawing of one run without the window: what Berechnen draws per spin, call for call.
void BM_ZeichnenOhneFenster(benchmark::State& state) {
    using namespace RouletteU;
    ui::Surface tisch(792, 554, ui::clBtnFace);
    GlobalU::AnzahlWH = kDrehungen;
    TischZeichnen(tisch, TischOben);
    for (auto _ : state) {
        ZaehlerLoeschen();
        ZaehlerVergessen();
        for (TWerte& w : Werte) w.Anzahl = 0;
        for (int i = 1; i <= kDrehungen; ++i) {
            const int z = Drehung(ui::Application::Random);
            TZelle& zelle = Zellen[static_cast<std::size_t>(z)];
            zelle.Farbe = Hervorhebung;
            ZelleZeichnen(tisch, zelle);
            ++Werte[static_cast<std::size_t>(z)].Anzahl;
            Zaehlen(z);
            const TWerte& w = Werte[static_cast<std::size_t>(z)];
            ZahlZeichnen(tisch, w.X, w.Y, w.Anzahl, kDrehungen);
            ZaehlerNachtragen(tisch, kDrehungen);
            zelle.Farbe = TischGruen;
            ZelleZeichnen(tisch, zelle);
        }
        benchmark::DoNotOptimize(tisch.Image().constBits());
    }
    state.SetItemsProcessed(state.iterations() * kDrehungen);
}

BENCHMARK(BM_LaufImFenster)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ZeichnenOhneFenster)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Prints, after the table, the run against its bare drawing and the spins per second.
class Verhaeltnisse : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred && r.iterations > 0)
                zeit_[r.run_name.function_name] = r.real_accumulated_time / static_cast<double>(r.iterations);
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto lauf = zeit_.find("BM_LaufImFenster");
        const auto bar = zeit_.find("BM_ZeichnenOhneFenster");
        if (lauf == zeit_.end() || bar == zeit_.end()) return;
        std::printf("\n%16s %16s %12s\n", "spins/s (run)", "spins/s (bare)", "run / bare");
        std::printf("%16.0f %16.0f %12.2f\n", kDrehungen / lauf->second, kDrehungen / bar->second,
                    lauf->second / bar->second);
    }

  private:
    std::map<std::string, double> zeit_;
};

} // namespace

int main(int argc, char** argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    GlobalU::Programm = GlobalU::TProgramm::Gluecksspiele;
    ui::Application::Init(QStringLiteral("Glücksspiele"), QString());
    ui::Surface::SetJournalEnabled(false);
    benchmark::Initialize(&argc, argv);
    Verhaeltnisse reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    fenster.reset();
    return 0;
}
