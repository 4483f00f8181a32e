// A Galton board run at speed 0 against the bare cost of the tile copies it makes: 1000 balls through
// 10 rows, each frame putting the clean 21 × 21 area on the board and combining the ball into it (mask
// with AND, ball with XOR). The run may cost at most twice the bare copies; "Verhaeltnis" says how it
// stands. BM_Kachelpaar is the bare AND-then-XOR of one tile's ball pair, in nanoseconds.
// At ratio 2 (QT_SCALE_FACTOR=2) the same figures are taken on surfaces of twice the pixels each way.
#include <QApplication>
#include <QRect>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

#include "common/GlobalU.h"
#include "common/KennzahlenDlgU.h"
#include "gluecksspiele/GaltonbrettDlgU.h"
#include "gluecksspiele/GaltonbrettU.h"
#include "platform/Application.h"
#include "platform/Surface.h"
#include "support/Fenster.h"

namespace {

using Uhr = std::chrono::steady_clock;
constexpr int Reihen = 10;
constexpr int Kugeln = 1000;

struct TBrett {
    TfrmGaltonbrettDlg Dlg;
    TfrmGaltonbrett Frm;
    TBrett() {
        GaltonbrettDlgU::frmGaltonbrettDlg = &Dlg;
        GaltonbrettU::frmGaltonbrett = &Frm;
        Frm.Show();
        TestSupport::BeimNaechstenDialog([](ui::Form& f) {
            auto& d = static_cast<TfrmGaltonbrettDlg&>(f);
            d.grpEbenen.ClickItem(Reihen - 1);
            d.edtAnzahl.SetText(QString::number(Kugeln));
            d.scrFaktor.SetPosition(0);
            d.btnOk.Click();
        });
        Frm.Startwerte->Click();
    }
};

// The copies of one run without anything around them: the same surfaces, the same number of frames,
// the same kind of path (left or right per row), the erasing after each ball.
double KachelkopienSekunden(TfrmGaltonbrett& frm) {
    using namespace GaltonbrettU;
    ui::Surface& brett = frm.PntTab.Canvas();
    ui::Surface& grund = *frm.Hintergrundbild;
    const QImage& maske = frm.KugelBild.Maske;
    const QImage& kugel = frm.KugelBild.Kugel;
    const QRect bild(0, 0, KugelGroesse, KugelGroesse);
    auto zeichne = [&](int x, int y) {
        const QRect ort(x, y, KachelGroesse, KachelGroesse);
        const QRect innen(x + KugelRand, y + KugelRand, KugelGroesse, KugelGroesse);
        brett.CopyRect(ort, grund, ort);
        brett.CopyRect(innen, maske, bild, ui::CopyMode::SrcAnd);
        brett.CopyRect(innen, kugel, bild, ui::CopyMode::SrcInvert);
    };
    const auto start = Uhr::now();
    for (int t = 0; t < Kugeln; ++t) {
        int x = KugelStartX, y = KugelStartY;
        for (int f = 0; f < Einlaufschritte; ++f) zeichne(x, ++y);
        for (int l = 0; l < Reihen; ++l) {
            const int seite = ui::Application::Random(2) == 1 ? SchrittSeitlich : -SchrittSeitlich;
            for (int f = 0; f < ReihenSchritte; ++f) {
                y += Fallschritte[static_cast<std::size_t>(f)];
                x += seite;
                zeichne(x, y);
            }
            zeichne(x, y);
        }
        const QRect ort(x, y, KachelGroesse, KachelGroesse);
        brett.CopyRect(ort, grund, ort);
    }
    return std::chrono::duration<double>(Uhr::now() - start).count();
}

void BM_Galtonbrett_Lauf(benchmark::State& state) {
    TBrett b;
    double lauf = 0, kopien = 0;
    for (auto _ : state) {
        const auto start = Uhr::now();
        b.Frm.Simulation->Click();
        const double s = std::chrono::duration<double>(Uhr::now() - start).count();
        state.SetIterationTime(s);
        lauf += s;
        kopien += KachelkopienSekunden(b.Frm);
    }
    state.counters["Kachelkopien_ms"] =
        benchmark::Counter(kopien * 1000 / static_cast<double>(state.iterations()));
    state.counters["Verhaeltnis"] = lauf / kopien;
    b.Frm.Close();
}
BENCHMARK(BM_Galtonbrett_Lauf)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// One tile's ball pair, AND then XOR, on the board, the tile stepping along a row of the board as a
// falling ball does (so that every device phase of a fractional ratio is met).
void BM_Kachelpaar(benchmark::State& state) {
    using namespace GaltonbrettU;
    TBrett b;
    ui::Surface& brett = b.Frm.PntTab.Canvas();
    const QImage& maske = b.Frm.KugelBild.Maske;
    const QImage& kugel = b.Frm.KugelBild.Kugel;
    const QRect bild(0, 0, KugelGroesse, KugelGroesse);
    int i = 0;
    for (auto _ : state) {
        const int x = 100 + (i++ & 255);
        const QRect innen(x + KugelRand, 100 + KugelRand, KugelGroesse, KugelGroesse);
        brett.CopyRect(innen, maske, bild, ui::CopyMode::SrcAnd);
        brett.CopyRect(innen, kugel, bild, ui::CopyMode::SrcInvert);
    }
    benchmark::DoNotOptimize(brett.Image().constBits());
    b.Frm.Close();
}
BENCHMARK(BM_Kachelpaar)->Unit(benchmark::kNanosecond)->MinTime(0.5);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ui::Application::InitForTests();
    // Texts are drawn as the program draws them, without a test journal beside them.
    ui::Surface::SetJournalEnabled(false);
    GlobalU::Programm = GlobalU::TProgramm::Gluecksspiele;
    TfrmKennzahlenDlg kennzahlen;
    KennzahlenDlgU::frmKennzahlenDlg = &kennzahlen;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    KennzahlenDlgU::frmKennzahlenDlg = nullptr;
    return 0;
}
