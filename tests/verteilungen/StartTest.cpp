/*
 * Tests the start window of the distributions program: its menu, caption and help context, the
 * screen size at which it maximises, and how it gives way to the binomial window. All tests work
 * on the one start form of the test binary, so the fixture hides it and resets the screen size
 * override and the small-screen flag after each test. The form must exist before a fixture is
 * constructed, because the reference to it is bound then.
 */
#include <QAction>
#include <QMenuBar>
#include <gtest/gtest.h>

#include "common/GlobalU.h"
#include "platform/Testing.h"
#include "platform/system/Application.h"
#include "support/Fenster.h"
#include "verteilungen/BinomialU.h"
#include "verteilungen/StartU.h"
#include "verteilungen/Zinkel2.h"

using namespace Zinkel2;

namespace {

class Zinkel2StartTest : public ::testing::Test {
  protected:
    TfrmStart& start = *StartU::frmStart;
    void SetUp() override { ASSERT_NE(StartU::frmStart, nullptr); }
    void TearDown() override {
        start.Hide();
        ui::Application::SetScreenSizeOverride(QSize());
        GlobalU::KleinerBildschirm = false;
    }
};

TEST_F(Zinkel2StartTest, MenuCaptionAndHelp) {
    QStringList menue;
    for (QAction* a : start.MenuBar()->actions()) menue << a->text();
    EXPECT_EQ(menue, QStringList({"&Beenden", "&Glücksrad", "&Nagelbrett", "B&inomialverteilung", "&Übergang",
                                  "N&ormalverteilung", "&Erklärung (F1)"}));
    EXPECT_EQ(start.Caption(), "Zinkel");
    EXPECT_EQ(start.HelpContext(), 100);
    EXPECT_FALSE(start.Movable());
    EXPECT_EQ(start.lblVersion.Caption(), "Version 3.0");
    EXPECT_FALSE(start.lblCopyright.Caption().isEmpty());
    EXPECT_FALSE(start.Label1.Caption().isEmpty());
    EXPECT_EQ(GlobalU::Programm, GlobalU::TProgramm::Verteilungen);
}

TEST_F(Zinkel2StartTest, MaximisedOnlyOnExactlyEightHundredBySixHundred) {
    // Two of these sizes miss 800 x 600 by one pixel in one direction, so a rule that looked at
    // one side alone or let larger screens through would fail here.
    for (const QSize s : {QSize(1024, 768), QSize(800, 601), QSize(801, 600)}) {
        ui::Application::SetScreenSizeOverride(s);
        start.FormActivate();
        EXPECT_FALSE(GlobalU::KleinerBildschirm) << s.width() << "x" << s.height();
        EXPECT_FALSE(start.IsMaximized());
    }
    ui::Application::SetScreenSizeOverride(QSize(800, 600));
    start.FormActivate();
    EXPECT_TRUE(GlobalU::KleinerBildschirm);
    EXPECT_TRUE(start.IsMaximized());
}

TEST_F(Zinkel2StartTest, BinomialOpensModallyWithTheStartWindowHidden) {
    ui::Application::SetScreenSizeOverride(QSize(1024, 768));
    start.Show();
    // Without this flag a dialog that never opened would leave the checks in the callback unrun
    // and unnoticed.
    bool geoeffnet = false;
    // The callback is registered before the click, because Click returns only after f.Close() has
    // ended the modal dialog.
    TestSupport::BeimNaechstenDialog([&](ui::Form& f) {
        geoeffnet = true;
        EXPECT_EQ(&f, BinomialU::frmBinomial);
        EXPECT_TRUE(f.IsModal());
        EXPECT_FALSE(start.Showing());
        f.Close();
    });
    EXPECT_TRUE(start.Binomial.Click());
    EXPECT_TRUE(geoeffnet);
    EXPECT_TRUE(start.Showing());
    EXPECT_EQ(Zinkel2::Fenster(Zinkel2::Fensterart::Binomial), BinomialU::frmBinomial);
}

} // namespace
