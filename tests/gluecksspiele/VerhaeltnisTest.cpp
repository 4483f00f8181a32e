// The dice window on surfaces of a fractional and a whole pixel ratio: after a run from a fixed random
// sequence its table lines and bar edges lie on exactly the device pixels their logical edges map to,
// and a saved JPEG still has the window's logical size.
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "common/GlobalU.h"
#include "common/SaeulenU.h"
#include "gluecksspiele/WuerfelDlgU.h"
#include "gluecksspiele/WuerfelU.h"
#include "platform/Testing.h"
#include "platform/drawing/Surface.h"
#include "platform/forms/Caption.h"
#include "platform/forms/Dialogs.h"
#include "platform/system/Application.h"
#include "support/Lauf.h"

using namespace Zinkel1;

using namespace WuerfelU;

namespace {

using Basis =
    TestSupport::TFensterTest<TfrmWuerfelDlg, TfrmWuerfel, WuerfelDlgU::frmWuerfelDlg, WuerfelU::frmWuerfel>;

class Verhaeltnis : public Basis, public ::testing::WithParamInterface<qreal> {
  protected:
    // The window's surfaces are made with the ratio of the screen it would open on.
    void SetUp() override {
        ui::Surface::SetDefaultRatio(GetParam());
        Basis::SetUp();
    }
    void TearDown() override {
        ui::SetSavePictureHook(nullptr);
        Basis::TearDown();
        ui::Surface::SetDefaultRatio(0);
    }

    // Faces 1 … 6 come up 1, 2, 3, 4, 5, 5 times in each 20 throws: of 60, 3, 6, 9, 12, 15, 15.
    void Lauf() {
        std::vector<int> folge;
        const int mal[6] = {1, 2, 3, 4, 5, 5};
        for (int k = 0; k < 6; ++k) folge.insert(folge.end(), static_cast<std::size_t>(mal[k]), k);
        ui::Application::SetRandomSequence(folge);
        Startwerte([](TfrmWuerfelDlg& d) { d.GrpWuerfel.ClickItem(0); }, QStringLiteral("60"));
        ASSERT_TRUE(frm->Simulation->Click());
        ASSERT_EQ(GlobalU::AktVersuch, 60);
    }

    // Whether the device pixel (x, y) of a surface has this colour.
    static bool Hat(const ui::Surface& s, int x, int y, ui::TColor farbe) {
        return ui::FromRgb32(s.Image().pixel(x, y)) == farbe;
    }
};

TEST_P(Verhaeltnis, TableLinesAndBarEdgesOnTheirDevicePixels) {
    Lauf();
    const ui::Surface& tab = Tab();
    const ui::Surface& graf = Graf();
    const qreal r = GetParam();
    ASSERT_EQ(tab.Ratio(), r);
    EXPECT_EQ(tab.Image().width(), ui::Surface::DeviceEdge(tab.Width(), r));
    EXPECT_EQ(tab.Image().devicePixelRatio(), r);

    // The thin line between the first two rows of faces, logical row 42, and the thick line under the
    // header, logical rows 20 and 21, in the middle of the second column.
    const int x = tab.Device(SaeulenU::kSpalte[1]);
    EXPECT_FALSE(Hat(tab, x, tab.Device(42) - 1, ui::clBlack));
    for (int y = tab.Device(42); y < tab.Device(43); ++y) EXPECT_TRUE(Hat(tab, x, y, ui::clBlack)) << y;
    EXPECT_FALSE(Hat(tab, x, tab.Device(43), ui::clBlack));
    EXPECT_FALSE(Hat(tab, x, tab.Device(20) - 1, ui::clBlack));
    for (int y = tab.Device(20); y < tab.Device(22); ++y) EXPECT_TRUE(Hat(tab, x, y, ui::clBlack)) << y;
    EXPECT_FALSE(Hat(tab, x, tab.Device(22), ui::clBlack));
    // The column line at logical x = 70.
    const int y = tab.Device(ZeileY(3));
    EXPECT_FALSE(Hat(tab, tab.Device(70) - 1, y, ui::clBlack));
    EXPECT_TRUE(Hat(tab, tab.Device(70), y, ui::clBlack));
    EXPECT_FALSE(Hat(tab, tab.Device(71), y, ui::clBlack));

    // Every bar is 33 logical pixels wide: its device columns run from the left edge's device pixel
    // to the one before the right edge's, its top count × 400 / 20 pixels above the axis.
    ASSERT_EQ(GlobalU::Skalenmaximum, 20);
    const int anzahl[7] = {0, 3, 6, 9, 12, 15, 15};
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(testing::Message() << "face " << k);
        const ui::TColor farbe = GlobalU::Farben[k];
        const int links = SaeuleLinks(33, k - 1);
        const int unten = graf.Device(kAchseUnten - 5);
        EXPECT_FALSE(Hat(graf, graf.Device(links) - 1, unten, farbe));
        EXPECT_TRUE(Hat(graf, graf.Device(links), unten, farbe));
        EXPECT_TRUE(Hat(graf, graf.Device(links + 33) - 1, unten, farbe));
        EXPECT_FALSE(Hat(graf, graf.Device(links + 33), unten, farbe));
        const int mitte = graf.Device(links + 16);
        const int oben = kAchseUnten - anzahl[k] * 20;
        EXPECT_TRUE(Hat(graf, mitte, graf.Device(oben), farbe));
        EXPECT_FALSE(Hat(graf, mitte, graf.Device(oben) - 1, farbe));
    }
    // Texts are placed in logical pixels, whatever the ratio.
    EXPECT_EQ(TestSupport::TextAn(tab, kSpalteAnzahl, ZeileY(4)), "12");
}

TEST_P(Verhaeltnis, SavedJpegKeepsTheLogicalSize) {
    Lauf();
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    ui::SetSavePictureHook(
        [&](const ui::SavePictureDialog&) -> std::optional<QString> { return ordner.filePath("bild"); });
    ASSERT_TRUE(frm->Datei.Click());
    EXPECT_TRUE(ui::RecordedMessages().isEmpty()) << ui::RecordedMessages().join(' ').toStdString();
    const QImage bild(ordner.filePath("bild.jpg"));
    ASSERT_FALSE(bild.isNull());
    // The frame drawn around it keeps its unzoomed size too: a dark border line, a blue caption bar
    // of 19 lines with the white title in its middle, then the menu bar.
    const QMargins rahmen = ui::Caption::Margins();
    EXPECT_EQ(bild.size(), frm->Window()->size().grownBy(rahmen));
    const auto blau = [&](int x, int y) {
        const QColor c = bild.pixelColor(x, y);
        return c.blue() > c.red() + 40;
    };
    EXPECT_LT(qGray(bild.pixel(bild.width() / 3, 0)), 100);
    EXPECT_TRUE(blau(bild.width() / 3, rahmen.top() / 2));
    EXPECT_TRUE(blau(bild.width() / 3, rahmen.top() - 1));
    EXPECT_FALSE(blau(bild.width() / 3, rahmen.top()));
    int weiss = 0;
    for (int y = 3; y < rahmen.top() - 3; ++y)
        for (int x = bild.width() / 2 - 60; x < bild.width() / 2 + 60; ++x)
            weiss += qGray(bild.pixel(x, y)) > 230;
    EXPECT_GT(weiss, 40) << "no title on the caption bar";
    // The picture a surface gives for saving is logical too, its lines still dark.
    const QImage tab = Tab().LogicalImage();
    EXPECT_EQ(tab.size(), QSize(Tab().Width(), Tab().Height()));
    EXPECT_LT(qGray(tab.pixel(SaeulenU::kSpalte[1], 42)), 128);
    EXPECT_GT(qGray(tab.pixel(SaeulenU::kSpalte[1], 44)), 128);
}

INSTANTIATE_TEST_SUITE_P(Bildschirme, Verhaeltnis, ::testing::Values(qreal(1.5), qreal(2)),
                         [](const ::testing::TestParamInfo<qreal>& i) {
                             return i.param == 2 ? std::string("Zwei") : std::string("Anderthalb");
                         });

} // namespace
