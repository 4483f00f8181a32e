// A Galton board run at speed 0 against a baseline that draws the same frames: 1000 balls through 10
// rows; the run draws only the frames that reach the screen (each step of a ball sets the board's
// pending drawing, a flush draws the last one), and everything the run drew — the ball's tile copies
// (the clean 21 × 21 area put back, the mask combined with AND, the ball with XOR), the bins and their
// counts — is recorded and drawn again on the same surfaces, call for call, with nothing around it.
// The run may cost at most 1.5 times that ("Verhaeltnis"). Kachelkopien_ms is the bare cost of all
// 179 frames of every ball (ratio 2 against ratio 1: at most 4.5×); BM_Kachelpaar is the bare AND-then-
// XOR of one tile's ball pair, in nanoseconds.
// At ratio 2 (QT_SCALE_FACTOR=2) the same figures are taken on surfaces of twice the pixels each way.
#include <QApplication>
#include <QRect>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <map>
#include <memory>
#include <vector>

#include "common/GlobalU.h"
#include "common/KennzahlenDlgU.h"
#include "gluecksspiele/GaltonbrettDlgU.h"
#include "gluecksspiele/GaltonbrettU.h"
#include "platform/system/Application.h"
#include "platform/drawing/Surface.h"
#include "platform/Testing.h"
#include "support/Fenster.h"

#include "Zeichnen.h"

namespace {

using Uhr = std::chrono::steady_clock;
constexpr int Reihen = 10;
constexpr int Kugeln = 1000;

// The fastest of the repetitions beside their median.
double Kleinstes(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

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

// The message processing of one run alone: a Sleep(0) per frame of every ball, a round of messages
// after every row and after every ball, as the run does them, with nothing drawn.
double NachrichtenSekunden() {
    using namespace GaltonbrettU;
    const auto start = Uhr::now();
    for (int t = 0; t < Kugeln; ++t) {
        for (int f = 0; f < Einlaufschritte; ++f) ui::Application::Sleep(0);
        for (int l = 0; l < Reihen; ++l) {
            for (int f = 0; f < ReihenSchritte; ++f) ui::Application::Sleep(0);
            ui::Application::ProcessMessages();
        }
        ui::Application::EscapePressed();
        ui::Application::ProcessMessages();
    }
    return std::chrono::duration<double>(Uhr::now() - start).count();
}

void BM_Galtonbrett_Lauf(benchmark::State& state) {
    TBrett b;
    double lauf = 0, gleich = 0, kopien = 0, bilder = 0, andere = 0, nachrichten = 0;
    std::vector<ui::DrawRecord> zeichnungen;
    ui::Surface& brett = b.Frm.PntTab.Canvas();
    const std::map<const void*, ui::Surface*> ziel{
        {&brett, &brett}, {b.Frm.Hintergrundbild.get(), b.Frm.Hintergrundbild.get()}};
    for (auto _ : state) {
        zeichnungen.clear();
        ui::Surface::SetRecorder(&zeichnungen);
        const auto start = Uhr::now();
        b.Frm.Simulation->Click();
        const double s = std::chrono::duration<double>(Uhr::now() - start).count();
        ui::Surface::SetRecorder(nullptr);
        state.SetIterationTime(s);
        lauf += s;
        for (const ui::DrawRecord& d : zeichnungen) {
            if (d.What == ui::DrawRecord::Kind::Copy && d.Mode == ui::CopyMode::SrcInvert) ++bilder;
            if (d.What == ui::DrawRecord::Kind::Other || !ziel.count(d.Target)) ++andere;
        }
        const auto nach = Uhr::now();
        Zeichnen::UnsereFlaeche(zeichnungen, ziel);
        gleich += std::chrono::duration<double>(Uhr::now() - nach).count();
        kopien += KachelkopienSekunden(b.Frm);
        nachrichten += NachrichtenSekunden();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["Gleiche_Bilder_ms"] = benchmark::Counter(gleich * 1000 / n);
    state.counters["Bilder_je_Lauf"] = benchmark::Counter(bilder / n);
    // Drawings the baseline leaves out (lines, shapes; other surfaces): none, or the ratio flatters.
    state.counters["Ausgelassen"] = benchmark::Counter(andere / n);
    state.counters["Verhaeltnis"] = lauf / gleich;
    // Where the rest goes: the run's own message processing, which the baseline has none of.
    state.counters["Nachrichten_ms"] = benchmark::Counter(nachrichten * 1000 / n);
    state.counters["Kachelkopien_ms"] = benchmark::Counter(kopien * 1000 / n);
    b.Frm.Close();
}
BENCHMARK(BM_Galtonbrett_Lauf)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(5)
    ->ComputeStatistics("min", Kleinstes);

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
BENCHMARK(BM_Kachelpaar)
    ->Unit(benchmark::kNanosecond)
    ->MinTime(0.2)
    ->Repetitions(5)
    ->ComputeStatistics("min", Kleinstes);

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
