// The normal window and the transition window at the moments a user watches them: the normal window
// redrawing its picture with an event shaded (after the probability dialog, or when uncovered), and
// one step of a scroll bar in each view of the transition window with the curve on, which is what a
// user sees as one frame while dragging the n bar. Each should stay far below the 16,7 ms of a screen
// frame; the goal is 2 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "common/GlobalU.h"
#include "verteilungen/BinomialNormalU.h"
#include "verteilungen/NormalDlgU.h"
#include "verteilungen/NormalU.h"

using namespace Zinkel2;

namespace {

// The fastest of the repetitions beside their median.
double Kleinstes(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

// The event of the dialog as OK leaves it, for n = 500, p = 0,5: P( 240 <= H <= 260 ) (kind 3), or the
// largest area there is to shade, μ ± 3σ (kind 8).
void EreignisSetzen(int art = 3) {
    NormalDlgU::Ereignisart = static_cast<WahrscheinlichkeitDlgU::TEreignisart>(art);
    if (art == 8) {
        NormalDlgU::Z1 = -3;
        NormalDlgU::Z2 = 3;
        NormalDlgU::ErgebnisText = QStringLiteral("P( 216,46 <= H <= 283,54 )");
    } else {
        NormalDlgU::Z1 = NormalDlgU::ZWert(240, NormalDlgU::My, NormalDlgU::Sigma);
        NormalDlgU::Z2 = NormalDlgU::ZWert(260, NormalDlgU::My, NormalDlgU::Sigma);
        NormalDlgU::ErgebnisText = QStringLiteral("P( 240 <= H <= 260 )");
    }
    NormalDlgU::Markierung = true;
}

void BM_NormalSchattiert(benchmark::State& state) {
    TfrmNormalDlg dlg;
    TfrmNormal frm;
    NormalDlgU::frmNormalDlg = &dlg;
    frm.Show();
    EreignisSetzen(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        frm.PntB.Repaint();
        benchmark::DoNotOptimize(frm.PntB.Canvas().Pixel(400, 300));
    }
    frm.Close();
    NormalDlgU::frmNormalDlg = nullptr;
}
BENCHMARK(BM_NormalSchattiert)
    ->ArgName("Art")
    ->Arg(3)
    ->Arg(8)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ComputeStatistics("min", Kleinstes)
    ->ReportAggregatesOnly(true);

// For comparison: the shaded picture drawn from scratch (scale, labels, curve, shading) instead of
// starting from the picture of the scale drawn at opening.
void BM_NormalSchattiertNeuGezeichnet(benchmark::State& state) {
    ui::Surface bild(NormalU::BildBreite, NormalU::BildHoehe);
    NormalDlgU::My = 250;
    NormalDlgU::Sigma = NormalU::Streuung(500, 0.5f);
    EreignisSetzen();
    for (auto _ : state) {
        NormalU::ZeichneNormalSkala(bild);
        benchmark::DoNotOptimize(NormalU::ZeichneFlaeche(bild));
    }
}
BENCHMARK(BM_NormalSchattiertNeuGezeichnet)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ComputeStatistics("min", Kleinstes)
    ->ReportAggregatesOnly(true);

// The flood fill of that event alone, through the surface and as a plain scanline fill on the
// picture's pixels: what the fill itself costs against what the surface adds per pixel.
struct TVorlage {
    ui::Surface Bild{NormalU::BildBreite, NormalU::BildHoehe, ui::clWhite, 1};
    TVorlage() {
        NormalDlgU::My = 250;
        NormalDlgU::Sigma = NormalU::Streuung(500, 0.5f);
        EreignisSetzen();
        NormalU::ZeichneNormalSkala(Bild);
        Bild.SetPenStyle(ui::PenStyle::Solid);
        Bild.SetPenColor(ui::clBlack);
        for (const int x : {311, 489}) {
            Bild.MoveTo(x, NormalU::LinieOben);
            Bild.LineTo(x, NormalU::Grundlinie);
        }
    }
};

void BM_FuellungFlaeche(benchmark::State& state) {
    TVorlage v;
    ui::Surface bild(NormalU::BildBreite, NormalU::BildHoehe, ui::clWhite, 1);
    const QRect ganz(0, 0, NormalU::BildBreite, NormalU::BildHoehe);
    for (auto _ : state) {
        bild.CopyRect(ganz, v.Bild, ganz);
        bild.SetBrushColor(NormalU::FarbeFlaeche);
        bild.FloodFill(400, NormalU::SaatY, ui::clWhite);
        benchmark::DoNotOptimize(bild.Pixel(400, 300));
    }
}
BENCHMARK(BM_FuellungFlaeche)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ComputeStatistics("min", Kleinstes)
    ->ReportAggregatesOnly(true);

void BM_FuellungDirekt(benchmark::State& state) {
    TVorlage v;
    const QImage vorlage = v.Bild.Image();
    const std::uint32_t weiss = ui::ToRgb32(ui::clWhite);
    const std::uint32_t farbe = ui::ToRgb32(NormalU::FarbeFlaeche);
    for (auto _ : state) {
        QImage img = vorlage.copy();
        auto* bits = reinterpret_cast<std::uint32_t*>(img.bits());
        const int w = img.width();
        const int h = img.height();
        const int zeile = static_cast<int>(img.bytesPerLine() / 4);
        std::vector<QPoint> stapel{QPoint(400, NormalU::SaatY)};
        while (!stapel.empty()) {
            const QPoint p = stapel.back();
            stapel.pop_back();
            std::uint32_t* z = bits + p.y() * zeile;
            if (z[p.x()] != weiss) continue;
            int l = p.x();
            int r = p.x();
            while (l > 0 && z[l - 1] == weiss) --l;
            while (r + 1 < w && z[r + 1] == weiss) ++r;
            std::fill(z + l, z + r + 1, farbe);
            for (const int ny : {p.y() - 1, p.y() + 1}) {
                if (ny < 0 || ny >= h) continue;
                const std::uint32_t* n = bits + ny * zeile;
                for (int i = l; i <= r; ++i)
                    if (n[i] == weiss && (i == l || n[i - 1] != weiss)) stapel.emplace_back(i, ny);
            }
        }
        benchmark::DoNotOptimize(img.pixel(400, 300));
    }
}
BENCHMARK(BM_FuellungDirekt)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ComputeStatistics("min", Kleinstes)
    ->ReportAggregatesOnly(true);

void BM_UebergangSchritt(benchmark::State& state) {
    TfrmBinomialNormal frm;
    BinomialNormalU::frmBinomialNormal = &frm;
    frm.GrpDarstellung.SetItemIndex(static_cast<int>(state.range(0)));
    frm.Show();
    frm.VerteilungskurveClick(); // the curve is part of the dearest step
    int n = 50;
    for (auto _ : state) {
        n = n == 50 ? 51 : 50;
        frm.ScrN.SetPosition(n);
        benchmark::DoNotOptimize(frm.PntB.Canvas().Pixel(391, 200));
    }
    frm.Close();
    BinomialNormalU::frmBinomialNormal = nullptr;
}
BENCHMARK(BM_UebergangSchritt)
    ->ArgName("Ansicht")
    ->Arg(BinomialNormalU::AnsichtK)
    ->Arg(BinomialNormalU::AnsichtMy)
    ->Arg(BinomialNormalU::AnsichtZ)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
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
