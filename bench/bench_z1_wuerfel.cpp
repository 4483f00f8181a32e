// The dice window at speed 0: a run of 10000 trials through the real menu handlers, against the bare
// cost of what each trial draws (the same random draw, number texts, FillRect and TextZentriert calls
// on two surfaces of the paint boxes' size, with no window, no message processing and no flushing).
// The difference is what the window and the platform layer add per trial; BM_NachrichtenJeVersuch shows
// how much of it is the message processing alone. The drawing of one run, recorded, is drawn again
// through our surfaces and with a plain QPainter loop: that pair holds our drawing layer against Qt's.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <string>

#include "common/GlobalU.h"
#include "common/Zahlen.h"
#include "gluecksspiele/WuerfelDlgU.h"
#include "gluecksspiele/WuerfelU.h"
#include "platform/drawing/Surface.h"
#include "platform/system/Application.h"

#include "FensterLauf.h"
#include "Zeichnen.h"

using namespace Zinkel1;

namespace {

constexpr int kVersuche = 10000;

// The experiment of the benchmark's argument 1 … 4.
WuerfelU::TWuerfelExperiment Art(int e) { return static_cast<WuerfelU::TWuerfelExperiment>(e); }

using Fenster = FensterLauf::Fenster<TfrmWuerfelDlg, TfrmWuerfel>;

Fenster& DasFenster() {
    return Fenster::Das([](Fenster& f) {
        WuerfelDlgU::frmWuerfelDlg = &f.dlg;
        WuerfelU::frmWuerfel = &f.frm;
    });
}

// Start values through the dialog: experiment e, 10000 trials, speed 0.
void Startwerte(Fenster& f, int e) {
    FensterLauf::Startwerte<TfrmWuerfelDlg, TfrmWuerfel>(
        f, kVersuche, [e](TfrmWuerfelDlg& dlg) { dlg.GrpWuerfel.ClickItem(e - 1); });
}

void BM_LaufImFenster(benchmark::State& state) {
    Fenster& f = DasFenster();
    Startwerte(f, static_cast<int>(state.range(0)));
    FensterLauf::Laeufe(state, f.frm, kVersuche);
}

// What Berechnen draws in one run of experiment e, call for call, on the table and chart surfaces.
void EinLauf(ui::Surface& tab, ui::Surface& graf, int e) {
    using namespace GlobalU;
    const WuerfelU::TExperiment& x = WuerfelU::Experiment(Art(e));
    const int breite = Saeulenbreite;
    const int groesse = SchriftMittel;
    const int summe = WuerfelU::ZeileY(x.Summenzeile());
    std::array<std::int32_t, 20> anzahl{};
    for (int i = 1; i <= kVersuche; ++i) {
        const int o = WuerfelU::Versuch(Art(e));
        const std::int32_t n = ++anzahl[static_cast<std::size_t>(o)];
        if (o <= x.LetzteSaeule) {
            const int links = WuerfelU::SaeuleLinks(breite, o - x.Erster);
            graf.SetBrushColor(Farben[o]);
            graf.FillRect(links, WuerfelU::kAchseUnten - SaeulenU::BalkenHoehe(n, Skalenmaximum),
                          links + breite, WuerfelU::kAchseUnten);
        }
        const int y = WuerfelU::ZeileY(x.Zeile(o));
        TextZentriert(tab, true, WuerfelU::kSpalteAnzahl, y, Farben[o], ui::clWhite, groesse, true,
                      Schriftart, QString::number(n));
        TextZentriert(tab, true, WuerfelU::kSpalteSimuliert, y, Farben[o], ui::clWhite, groesse, true,
                      Schriftart, Zahlen::Prozent(n, kVersuche));
        TextZentriert(tab, true, WuerfelU::kSpalteAnzahl, summe, ui::clBlack, ui::clWhite, groesse, true,
                      Schriftart, QString::number(i));
        TextZentriert(tab, true, WuerfelU::kSpalteSimuliert, summe, ui::clBlack, ui::clWhite, groesse, true,
                      Schriftart, Zahlen::Prozent(i, kVersuche));
    }
}

// The table and chart surfaces of the paint boxes' size, the chart's frame drawn.
struct TFlaechen {
    ui::Surface tab{281, 451, ui::clBtnFace};
    ui::Surface graf{485, 441, ui::clBtnFace};
    explicit TFlaechen(int e) {
        GlobalU::AnzahlWH = kVersuche;
        GlobalU::FarbenSetzen();
        const WuerfelU::TSkala skala = WuerfelU::GrafikRahmen(graf, Art(e), kVersuche);
        GlobalU::Skalenmaximum = skala.Skalenmaximum;
        GlobalU::Saeulenbreite = skala.Saeulenbreite;
    }
};

// The drawing of one run without the window: what Berechnen draws per trial, call for call.
void BM_ZeichnenOhneFenster(benchmark::State& state) {
    const int e = static_cast<int>(state.range(0));
    TFlaechen f(e);
    for (auto _ : state) {
        EinLauf(f.tab, f.graf, e);
        benchmark::DoNotOptimize(f.tab.Image().constBits());
    }
    state.SetItemsProcessed(state.iterations() * kVersuche);
}

// One run's drawing, recorded on its surfaces.
struct TAufnahme : TFlaechen {
    std::vector<ui::DrawRecord> Zeichnungen;
    explicit TAufnahme(int e) : TFlaechen(e) {
        Zeichnungen = Zeichnen::Aufnehmen([&] { EinLauf(tab, graf, e); });
    }
};

// That drawing again on our surfaces, which bring it to their pictures with one painter each.
void BM_UnsereFlaechen(benchmark::State& state) {
    const int e = static_cast<int>(state.range(0));
    const TAufnahme a(e);
    if (!Zeichnen::NurFlaechenUndTexte(a.Zeichnungen))
        state.SkipWithError("the run draws more than fills and texts");
    TFlaechen f(e);
    const std::map<const void*, ui::Surface*> ziel{{&a.tab, &f.tab}, {&a.graf, &f.graf}};
    for (auto _ : state) {
        Zeichnen::UnsereFlaeche(a.Zeichnungen, ziel);
        benchmark::DoNotOptimize(f.tab.Image().constBits());
    }
    state.counters["Zeichnungen"] = static_cast<double>(a.Zeichnungen.size());
}

// The same with a plain QPainter loop: one painter per picture, fillRect and cached glyph runs.
void BM_QtMaler(benchmark::State& state) {
    const int e = static_cast<int>(state.range(0));
    const TAufnahme a(e);
    QImage tab = Zeichnen::BildWie(a.tab), graf = Zeichnen::BildWie(a.graf);
    const std::map<const void*, QImage*> ziel{{&a.tab, &tab}, {&a.graf, &graf}};
    Zeichnen::TQtZeichner maler;
    for (auto _ : state) {
        maler.Zeichnen(a.Zeichnungen, ziel);
        benchmark::DoNotOptimize(tab.constBits());
    }
}

// The message processing a run does after each trial (the frame's tail without ESC), 10000 times,
// with the dice window on screen and nothing drawn in between.
void BM_NachrichtenJeVersuch(benchmark::State& state) {
    DasFenster();
    for (auto _ : state)
        for (int i = 0; i < kVersuche; ++i) {
            ui::Application::Sleep(0);
            ui::Application::ProcessMessages();
        }
    state.SetItemsProcessed(state.iterations() * kVersuche);
}

// One count cell as a trial writes it: a boxed, centred number text. A trial writes four.
void BM_EineZelle(benchmark::State& state) {
    ui::Surface tab(281, 451, ui::clBtnFace);
    const int groesse = GlobalU::SchriftMittel;
    int i = 0;
    for (auto _ : state)
        GlobalU::TextZentriert(tab, true, WuerfelU::kSpalteSimuliert, WuerfelU::ZeileY(3), ui::clNavy,
                               ui::clWhite, groesse, true, GlobalU::Schriftart,
                               Zahlen::Prozent(++i % kVersuche, kVersuche));
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_LaufImFenster)
    ->DenseRange(1, 4)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.3)
    ->Repetitions(FensterLauf::kWiederholungen);
BENCHMARK(BM_ZeichnenOhneFenster)
    ->DenseRange(1, 4)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.3)
    ->Repetitions(FensterLauf::kWiederholungen);
BENCHMARK(BM_UnsereFlaechen)
    ->DenseRange(1, 4)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.3)
    ->Repetitions(FensterLauf::kWiederholungen);
BENCHMARK(BM_QtMaler)
    ->DenseRange(1, 4)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.3)
    ->Repetitions(FensterLauf::kWiederholungen);
BENCHMARK(BM_NachrichtenJeVersuch)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.3)
    ->Repetitions(FensterLauf::kWiederholungen);
BENCHMARK(BM_EineZelle)->Unit(benchmark::kMicrosecond)->Repetitions(FensterLauf::kWiederholungen);

// After the table: each run against its bare drawing, our drawing against plain Qt's, trials per second
// (medians of the repetitions; the ratio of the fastest runs beside it).
void Zusammenfassung(const FensterLauf::TMessung& m) {
    const auto& zeit = m.Median;
    std::printf("\n%-10s %14s %14s  %-36s %-36s\n", "experiment", "trials/s run", "trials/s bare",
                "run / bare (goal <= 2)", "ours / plain QPainter (goal <= 1.15)");
    for (int e = 1; e <= 4; ++e) {
        const std::string n = "/" + std::to_string(e);
        const auto lauf = zeit.find("BM_LaufImFenster" + n);
        const auto bar = zeit.find("BM_ZeichnenOhneFenster" + n);
        if (lauf == zeit.end() || bar == zeit.end()) continue;
        std::printf(
            "%-10d %14.0f %14.0f  %-36s %-36s\n", e, kVersuche / lauf->second, kVersuche / bar->second,
            FensterLauf::Verhaeltnis(m, "BM_LaufImFenster" + n, "BM_ZeichnenOhneFenster" + n, 2).c_str(),
            FensterLauf::Verhaeltnis(m, "BM_UnsereFlaechen" + n, "BM_QtMaler" + n, 1.15).c_str());
    }
    std::printf("goal: at ratio 2 >= 20000 trials/s in the run\n");
    const auto nachr = zeit.find("BM_NachrichtenJeVersuch");
    if (nachr != zeit.end())
        std::printf("message processing alone: %.2f us per trial\n", nachr->second / kVersuche * 1e6);
    const auto zelle = zeit.find("BM_EineZelle");
    if (zelle != zeit.end()) std::printf("one boxed table text: %.2f us\n", zelle->second * 1e6);
}

} // namespace

int main(int argc, char** argv) {
    return FensterLauf::Hauptprogramm(argc, argv, Zusammenfassung, [] { Fenster::Instanz().reset(); });
}
