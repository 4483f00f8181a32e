// The roulette window at speed 0: a run of 10000 spins through the real menu handlers, against the bare
// cost of what each spin draws (the same random draw, the cell lit and put back, the number's count and
// the counters a spin changes, with the window's own drawing routines on a surface of the window's size,
// with no window, no panel, no message processing and no flushing). The drawing of one run, recorded,
// is drawn again through our surfaces and with a plain QPainter loop: our drawing layer against Qt's.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "common/GlobalU.h"
#include "gluecksspiele/RouletteDlgU.h"
#include "gluecksspiele/RouletteU.h"
#include "platform/drawing/Surface.h"
#include "platform/system/Application.h"

#include "FensterLauf.h"
#include "Zeichnen.h"

using namespace Zinkel1;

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

// What Berechnen draws in one run, call for call, on a surface of the window's size.
void EinLauf(ui::Surface& tisch) {
    using namespace RouletteU;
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
}

// The table drawn on a surface of the window's size.
struct TTisch {
    ui::Surface tisch{792, 554, ui::clBtnFace};
    TTisch() {
        GlobalU::AnzahlWH = kDrehungen;
        RouletteU::TischZeichnen(tisch, RouletteU::TischOben);
    }
};

// The drawing of one run without the window: what Berechnen draws per spin, call for call.
void BM_ZeichnenOhneFenster(benchmark::State& state) {
    TTisch t;
    for (auto _ : state) {
        EinLauf(t.tisch);
        benchmark::DoNotOptimize(t.tisch.Image().constBits());
    }
    state.SetItemsProcessed(state.iterations() * kDrehungen);
}

// One run's drawing, recorded.
struct TAufnahme : TTisch {
    std::vector<ui::DrawRecord> Zeichnungen;
    TAufnahme() {
        Zeichnungen = Zeichnen::Aufnehmen([&] { EinLauf(tisch); });
    }
};

// That drawing again on our surface, which brings it to its picture with one painter.
void BM_UnsereFlaechen(benchmark::State& state) {
    const TAufnahme a;
    if (!Zeichnen::NurFlaechenUndTexte(a.Zeichnungen))
        state.SkipWithError("the run draws more than fills and texts");
    TTisch t;
    const std::map<const void*, ui::Surface*> ziel{{&a.tisch, &t.tisch}};
    for (auto _ : state) {
        Zeichnen::UnsereFlaeche(a.Zeichnungen, ziel);
        benchmark::DoNotOptimize(t.tisch.Image().constBits());
    }
    state.counters["Zeichnungen"] = static_cast<double>(a.Zeichnungen.size());
}

// The same with a plain QPainter loop: one painter, fillRect and cached glyph runs.
void BM_QtMaler(benchmark::State& state) {
    const TAufnahme a;
    QImage tisch = Zeichnen::BildWie(a.tisch);
    const std::map<const void*, QImage*> ziel{{&a.tisch, &tisch}};
    Zeichnen::TQtZeichner maler;
    for (auto _ : state) {
        maler.Zeichnen(a.Zeichnungen, ziel);
        benchmark::DoNotOptimize(tisch.constBits());
    }
}

BENCHMARK(BM_LaufImFenster)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.3)
    ->Repetitions(FensterLauf::kWiederholungen);
BENCHMARK(BM_ZeichnenOhneFenster)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.3)
    ->Repetitions(FensterLauf::kWiederholungen);
BENCHMARK(BM_UnsereFlaechen)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.3)
    ->Repetitions(FensterLauf::kWiederholungen);
BENCHMARK(BM_QtMaler)->Unit(benchmark::kMillisecond)->MinTime(0.3)->Repetitions(FensterLauf::kWiederholungen);

// After the table: the run against its bare drawing, our drawing against plain Qt's, spins per second
// (medians of the repetitions; the ratio of the fastest runs beside it).
void Zusammenfassung(const FensterLauf::TMessung& m) {
    const auto lauf = m.Median.find("BM_LaufImFenster");
    const auto bar = m.Median.find("BM_ZeichnenOhneFenster");
    if (lauf == m.Median.end() || bar == m.Median.end()) return;
    std::printf("\n%14s %14s  %-36s %-36s\n", "spins/s run", "spins/s bare", "run / bare (goal <= 2)",
                "ours / plain QPainter (goal <= 1.15)");
    std::printf("%14.0f %14.0f  %-36s %-36s\n", kDrehungen / lauf->second, kDrehungen / bar->second,
                FensterLauf::Verhaeltnis(m, "BM_LaufImFenster", "BM_ZeichnenOhneFenster", 2).c_str(),
                FensterLauf::Verhaeltnis(m, "BM_UnsereFlaechen", "BM_QtMaler", 1.15).c_str());
    std::printf("goal: >= 5000 spins/s in the run\n");
}

} // namespace

int main(int argc, char** argv) {
    return FensterLauf::Hauptprogramm(argc, argv, Zusammenfassung, [] { Fenster::Instanz().reset(); });
}
