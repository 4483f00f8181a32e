// One step of a scroll bar in the binomial window: the coordinate system, the histogram and the
// normal curve drawn into the off-screen picture, then copied to the paint box in one block — what a
// user sees as one frame while dragging the n bar.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <vector>

#include "common/GlobalU.h"
#include "verteilungen/BinomialDlgU.h"
#include "verteilungen/BinomialU.h"

using namespace Zinkel2;

namespace {

void BM_ScrollbarSchritt(benchmark::State& state) {
    TfrmBinomial frm;
    frm.Show();
    frm.VerteilungskurveClick(); // the curve is the dearest part of a step
    // Steps between n and its neighbour (n − 1 at the bar's end): n = 100 has the most bars.
    const int von = static_cast<int>(state.range(0));
    frm.ScrN.SetPosition(von);
    if (frm.ScrN.Position() != von) state.SkipWithError("n out of the bar's range");
    const int nachbar = von < frm.ScrN.Max() ? von + 1 : von - 1;
    int n = von;
    for (auto _ : state) {
        n = n == von ? nachbar : von;
        frm.ScrN.SetPosition(n);
        benchmark::DoNotOptimize(frm.Pnt.Canvas().Pixel(200, 300));
    }
    frm.Close();
}
// The fastest of the repetitions beside their median.
double Kleinstes(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

BENCHMARK(BM_ScrollbarSchritt)
    ->ArgName("n")
    ->Arg(20)
    ->Arg(50)
    ->Arg(100)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", Kleinstes)
    ->ReportAggregatesOnly(true);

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
BENCHMARK(BM_ZeichnenAllein)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", Kleinstes)
    ->ReportAggregatesOnly(true);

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
