// A Galton board run at speed 0 against a baseline that draws the same frames: 1000 balls through 10
// rows; the run draws only the frames that reach the screen (at speed 0 the ball is drawn where it
// stands when the board is flushed), and everything a run drew — the ball's tile copies (the clean
// 21 × 21 area put back, the mask combined with AND, the ball with XOR), the bins and their counts —
// is recorded and drawn again on the same surfaces, call for call, with nothing around it. The run is
// timed without the recording (a run of the same Startzahl is recorded beside it, untimed), so that
// the recording's own cost is not charged to it. The run may cost at most 1.5 times that
// ("Verhaeltnis"); its verdict is printed after the table. Kachelkopien_ms is the bare cost of all 179
// frames of every ball (ratio 2 against ratio 1: at most 4.5×); BM_Kachelpaar is the bare AND-then-XOR
// of one tile's ball pair, in nanoseconds.
// At ratio 2 (QT_SCALE_FACTOR=2) the same figures are taken on surfaces of twice the pixels each way.
#include <QApplication>
#include <QRect>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "common/GlobalU.h"
#include "common/KennzahlenDlgU.h"
#include "gluecksspiele/GaltonbrettDlgU.h"
#include "gluecksspiele/GaltonbrettU.h"
#include "platform/Testing.h"
#include "platform/drawing/Surface.h"
#include "platform/system/Application.h"
#include "support/Fenster.h"

#include "Zeichnen.h"

using namespace Zinkel1;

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

// The message processing of one run alone, as the run asks for it at speed 0: after every row and
// after every ball, served only when due, with nothing drawn.
double NachrichtenSekunden() {
    using namespace GaltonbrettU;
    const auto start = Uhr::now();
    for (int t = 0; t < Kugeln; ++t) {
        for (int l = 0; l < Reihen; ++l) ui::Application::ProcessMessagesWhenDue();
        ui::Application::EscapePressed();
        ui::Application::ProcessMessagesWhenDue();
    }
    return std::chrono::duration<double>(Uhr::now() - start).count();
}

// The run's figures of every repetition, for the verdict after the table.
std::vector<double> verhaeltnisse;

void BM_Galtonbrett_Lauf(benchmark::State& state) {
    TBrett b;
    // Every run the same balls, so that the recorded run and the timed one fall alike.
    ui::Application::SetSeed(42);
    double lauf = 0, gleich = 0, kopien = 0, bilder = 0, andere = 0, nachrichten = 0;
    std::vector<ui::DrawRecord> zeichnungen;
    ui::Surface& brett = b.Frm.PntTab.Canvas();
    const std::map<const void*, ui::Surface*> ziel{
        {&brett, &brett}, {b.Frm.Hintergrundbild.get(), b.Frm.Hintergrundbild.get()}};
    for (auto _ : state) {
        zeichnungen.clear();
        ui::Surface::SetRecorder(&zeichnungen);
        b.Frm.Simulation->Click();
        ui::Surface::SetRecorder(nullptr);
        const auto start = Uhr::now();
        b.Frm.Simulation->Click();
        const double s = std::chrono::duration<double>(Uhr::now() - start).count();
        state.SetIterationTime(s);
        lauf += s;
        if (GlobalU::AktVersuch != Kugeln) state.SkipWithError("run ended early");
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
    verhaeltnisse.push_back(lauf / gleich);
    ui::Application::SetSeed(std::nullopt);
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
    if (verhaeltnisse.empty()) return 0;
    std::sort(verhaeltnisse.begin(), verhaeltnisse.end());
    const std::size_t n = verhaeltnisse.size();
    const double median =
        n % 2 ? verhaeltnisse[n / 2] : (verhaeltnisse[n / 2 - 1] + verhaeltnisse[n / 2]) / 2;
    std::printf("Verhaeltnis (run / the same frames drawn again): %.2f (min %.2f), goal <= 1.5: %s\n", median,
                verhaeltnisse.front(), median <= 1.5 ? "goal kept" : "GOAL MISSED");
    return 0;
}
