// The dice window at speed 0: a run of 10000 trials through the real menu handlers, against the bare
// cost of what each trial draws (the same random draw, number texts, FillRect and TextZentriert calls
// on two surfaces of the paint boxes' size, with no window, no message processing and no flushing).
// The difference is what the window and the platform layer add per trial; the last benchmark shows
// how much of it is the message processing alone.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <string>

#include "common/GlobalU.h"
#include "common/Zahlen.h"
#include "gluecksspiele/WuerfelDlgU.h"
#include "gluecksspiele/WuerfelU.h"
#include "platform/Application.h"
#include "platform/Surface.h"

#include "FensterLauf.h"

namespace {

constexpr int kVersuche = 10000;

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

// The drawing of one run without the window: what Berechnen draws per trial, call for call.
void BM_ZeichnenOhneFenster(benchmark::State& state) {
    using namespace GlobalU;
    const int e = static_cast<int>(state.range(0));
    const WuerfelU::TExperiment& x = WuerfelU::Experiment(e);
    ui::Surface tab(281, 451, ui::clBtnFace);
    ui::Surface graf(485, 441, ui::clBtnFace);
    AnzahlWH = kVersuche;
    FarbenSetzen();
    WuerfelU::GrafikRahmen(graf, e);
    const int breite = Saeulenbreite;
    const int groesse = SchriftMittel;
    const int summe = WuerfelU::ZeileY(x.Summenzeile());
    for (auto _ : state) {
        std::array<std::int32_t, 20> anzahl{};
        for (int i = 1; i <= kVersuche; ++i) {
            const int o = WuerfelU::Versuch(e);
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
            TextZentriert(tab, true, WuerfelU::kSpalteSimuliert, summe, ui::clBlack, ui::clWhite, groesse,
                          true, Schriftart, Zahlen::Prozent(i, kVersuche));
        }
        benchmark::DoNotOptimize(tab.Image().constBits());
    }
    state.SetItemsProcessed(state.iterations() * kVersuche);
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

BENCHMARK(BM_LaufImFenster)->DenseRange(1, 4)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ZeichnenOhneFenster)->DenseRange(1, 4)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_NachrichtenJeVersuch)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_EineZelle)->Unit(benchmark::kMicrosecond);

// After the table: each run against its bare drawing and the trials per second.
void Zusammenfassung(const FensterLauf::TZeiten& zeit) {
    std::printf("\n%-12s %16s %16s %12s\n", "experiment", "trials/s (run)", "trials/s (bare)", "run / bare");
    for (int e = 1; e <= 4; ++e) {
        const std::string n = std::to_string(e);
        const auto lauf = zeit.find("BM_LaufImFenster/" + n);
        const auto bar = zeit.find("BM_ZeichnenOhneFenster/" + n);
        if (lauf == zeit.end() || bar == zeit.end()) continue;
        std::printf("%-12d %16.0f %16.0f %12.2f\n", e, kVersuche / lauf->second, kVersuche / bar->second,
                    lauf->second / bar->second);
    }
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
