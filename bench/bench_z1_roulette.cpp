// The roulette window at speed 0: a run of 10000 spins through the real menu handlers, against the bare
// cost of what each spin draws (the same random draw, the cell lit and put back, the number's count and
// the counters a spin changes, with the window's own drawing routines on a surface of the window's size,
// with no window, no panel, no message processing and no flushing).
#include <benchmark/benchmark.h>

#include <cstdio>

#include "common/GlobalU.h"
#include "gluecksspiele/RouletteDlgU.h"
#include "gluecksspiele/RouletteU.h"
#include "platform/Application.h"
#include "platform/Surface.h"

#include "FensterLauf.h"

namespace {

constexpr int kDrehungen = 10000;

using Fenster = FensterLauf::Fenster<TfrmRouletteDlg, TfrmRoulette>;

Fenster& DasFenster() {
    return Fenster::Das([](Fenster& f) {
        RouletteDlgU::frmRouletteDlg = &f.dlg;
        RouletteU::frmRoulette = &f.frm;
    });
}

// Start values through the dialog (10000 spins, speed 0), then the runs.
void BM_LaufImFenster(benchmark::State& state) {
    Fenster& f = DasFenster();
    FensterLauf::Startwerte<TfrmRouletteDlg, TfrmRoulette>(f, kDrehungen);
    FensterLauf::Laeufe(state, f.frm, kDrehungen);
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

// After the table: the run against its bare drawing and the spins per second.
void Zusammenfassung(const FensterLauf::TZeiten& zeit) {
    const auto lauf = zeit.find("BM_LaufImFenster");
    const auto bar = zeit.find("BM_ZeichnenOhneFenster");
    if (lauf == zeit.end() || bar == zeit.end()) return;
    std::printf("\n%16s %16s %12s\n", "spins/s (run)", "spins/s (bare)", "run / bare");
    std::printf("%16.0f %16.0f %12.2f\n", kDrehungen / lauf->second, kDrehungen / bar->second,
                lauf->second / bar->second);
}

} // namespace

int main(int argc, char** argv) {
    return FensterLauf::Hauptprogramm(argc, argv, Zusammenfassung, [] { Fenster::Instanz().reset(); });
}
