/*
 * Turns a run of the Galton board into values a test can compare. BildZaehler records the ball's
 * position and a pixel at each paint; the frame checks then read that list for the first ball's
 * path, the final frame and the landings. Texts are looked up in the surface's journal, and the
 * background is compared pixel by pixel once the ball waits at the top again.
 */
#include "support/Galton.h"

#include <QEvent>
#include <QWidget>
#include <cstdlib>

namespace TestSupport {

using namespace GaltonbrettBasisU;

BildZaehler::BildZaehler(ui::PaintBox& box, const int& kugelX, const int& kugelY, bool ausstehendZuerst)
    : box_(box), x_(kugelX), y_(kugelY), ausstehendZuerst_(ausstehendZuerst) {
    // Recording starts here. The position is held by reference and read at each paint, so both
    // variables and the box must outlive this object.
    box.Widget()->installEventFilter(this);
}

BildZaehler::~BildZaehler() {
    // The widget may already be gone while the box still exists.
    if (box_.Widget()) box_.Widget()->removeEventFilter(this);
}

bool BildZaehler::eventFilter(QObject*, QEvent* e) {
    if (e->type() != QEvent::Paint) return false;
    // The filter runs before the widget handles the paint, so a pending frame would otherwise be
    // missing from the pixel read next.
    if (ausstehendZuerst_) box_.Canvas().DrawPending();
    Bilder.push_back({x_, y_, box_.Canvas().Pixel(x_ + 11, y_ + 11)});
    return false;
}

bool IstKugelrot(ui::TColor c) {
    // Accepts (255, 0, 0) and lighter tints such as (255, 120, 120), but not white.
    return ui::RedOf(c) == 255 && ui::GreenOf(c) == ui::BlueOf(c) && ui::GreenOf(c) < 255;
}

int MitteX(const ui::TextRecord& r) { return r.X + r.Width / 2; }
int MitteY(const ui::TextRecord& r) { return r.Y + r.Height / 2; }

std::optional<ui::TextRecord> TextBei(const ui::Surface& s, int x, int y, ui::TColor farbe) {
    const auto& j = s.Journal();
    // Newest entry first, so text drawn over older text wins. One pixel of tolerance absorbs the
    // halving: X 10 and width 15 give 17, not 17.5.
    for (auto it = j.rbegin(); it != j.rend(); ++it)
        if (it->Color == farbe && std::abs(MitteX(*it) - x) <= 1 && std::abs(MitteY(*it) - y) <= 1)
            return *it;
    return std::nullopt;
}

QString TextAn(const ui::Surface& s, int x, int y, ui::TColor farbe) {
    const auto r = TextBei(s, x, y, farbe);
    return r ? r->Text : QStringLiteral("<nichts>");
}

std::vector<std::pair<int, int>> ErsteKugel(const std::vector<int>& seiten) {
    std::vector<std::pair<int, int>> erwartet;
    int x = KugelStartX, y = KugelStartY;
    // Y grows before it is stored, so the start position itself is not in the list.
    for (int f = 0; f < Einlaufschritte; ++f) erwartet.emplace_back(x, ++y);
    for (const int seite : seiten)
        for (int f = 0; f < ReihenSchritte; ++f) {
            y += Fallschritte[static_cast<std::size_t>(f)];
            x += seite;
            erwartet.emplace_back(x, y);
        }
    return erwartet;
}

void PruefeErsteKugelUndEnde(const std::vector<TBild>& bilder, const std::vector<int>& seiten) {
    const auto erwartet = ErsteKugel(seiten);
    std::size_t i = 0;
    // Matches in order and skips frames that do not fit, such as those of later balls. A missing
    // frame stops `i`, which then shows how far the path was seen.
    for (const TBild& b : bilder)
        if (i < erwartet.size() && b.X == erwartet[i].first && b.Y == erwartet[i].second) {
            EXPECT_TRUE(IstKugelrot(b.Mitte)) << "frame " << i;
            ++i;
        }
    EXPECT_EQ(i, erwartet.size());
    // The end of the run reaches the screen too: the ball waiting at the top.
    ASSERT_FALSE(bilder.empty());
    EXPECT_EQ(bilder.back().X, 414);
    EXPECT_EQ(bilder.back().Y, 0);
    EXPECT_TRUE(IstKugelrot(bilder.back().Mitte));
}

std::vector<int> Landungen(const std::vector<TBild>& bilder, int n) {
    const int T = TabelleOben(n);
    // With 8 entry steps and 16 per row step, n = 4 gives 8 + 16 * 2 * 4 = 136.
    const int unten = Einlaufschritte + ReihenSchritte * 2 * n;
    std::vector<int> landungen;
    for (std::size_t j = 0; j < bilder.size(); ++j) {
        const TBild& b = bilder[j];
        EXPECT_LE(b.Y + 21, T);
        // Several paints in a row at the landing height count as one landing.
        if (b.Y == unten && (j == 0 || bilder[j - 1].Y != b.Y)) landungen.push_back(b.X + 11);
    }
    return landungen;
}

int AbweichungenVomSauberenGrund(TGaltonbrettFenster& frm, int n) {
    const ui::Surface& brett = frm.PntTab.Canvas();
    const ui::Surface& grund = *frm.Hintergrundbild;
    const QImage& maske = frm.imgS.Picture();
    const QImage& kugel = frm.imgK.Picture();
    int abweichungen = 0;
    for (int y = 0; y < TabelleOben(n); ++y)
        for (int x = 0; x < 790; ++x) {
            // Position inside the ball picture, which sits 3 pixels into the tile at (414, 0):
            // board pixel (425, 11) is picture pixel (8, 8). Black in the mask marks the ball;
            // elsewhere the background must show.
            const int kx = x - 417, ky = y - 3;
            const bool aufKugel =
                kx >= 0 && kx < 16 && ky >= 0 && ky < 16 && maske.pixel(kx, ky) == qRgb(0, 0, 0);
            const ui::TColor soll = aufKugel ? ui::FromRgb32(kugel.pixel(kx, ky)) : grund.Pixel(x, y);
            if (brett.Pixel(x, y) != soll) ++abweichungen;
        }
    return abweichungen;
}

} // namespace TestSupport
