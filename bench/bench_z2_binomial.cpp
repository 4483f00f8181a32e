// One step of a scroll bar in the binomial window: the coordinate system, the histogram and the
// normal curve drawn into the off-screen picture, then copied to the paint box in one block — what a
// user sees as one frame while dragging the n bar.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "common/GlobalU.h"
#include "verteilungen/BinomialDlgU.h"
#include "verteilungen/BinomialU.h"

namespace {

void BM_ScrollbarSchritt(benchmark::State& state) {
    TfrmBinomial frm;
    frm.Show();
    frm.VerteilungskurveClick(); // the curve is the dearest part of a step
    int n = 40;
    for (auto _ : state) {
        n = n == 40 ? 41 : 40;
        frm.ScrN.SetPosition(n);
        benchmark::DoNotOptimize(frm.Pnt.Canvas().Pixel(200, 300));
    }
    frm.Close();
}
BENCHMARK(BM_ScrollbarSchritt)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The drawing alone, without the copy to the paint box and the labels: the step's own cost against
// what the block copy and the screen add. A frame of the screen is 16,7 ms.
void BM_ZeichnenAllein(benchmark::State& state) {
    ui::Surface bild(BinomialU::BildBreite, BinomialU::BildHoehe);
    BinomialDlgU::AnzahlN = 40;
    BinomialU::Wahrscheinlichkeit = 0.5f;
    BinomialU::KurveZeichnen = true;
    BinomialU::VerteilungBerechnen(40, 0.5f);
    for (auto _ : state) {
        BinomialU::ZeichneKoordinatensystem(bild);
        BinomialU::ZeichneHistogramm(bild);
    }
}
BENCHMARK(BM_ZeichnenAllein)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    GlobalU::Programm = GlobalU::TProgramm::Verteilungen;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
