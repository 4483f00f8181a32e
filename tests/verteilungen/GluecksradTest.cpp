/*
 * Tests a wheel-of-fortune simulation through its real window: the start-values dialog is filled
 * in as a user would, a run is started, and captions, globals, pixels and drawn texts are compared
 * with hand-computed values. The fixture puts its own windows behind the program's global pointers
 * and takes them out again afterwards. Most tests go through Startwerte and then Lauf; where the
 * outcome must be exact, a fixed random sequence is installed between the two. A few checks call
 * the calculation functions directly.
 */
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>

#include "common/GlobalU.h"
#include "common/KennzahlenDlgU.h"
#include "common/Zahlen.h"
#include "platform/Testing.h"
#include "platform/system/Application.h"
#include "support/Fenster.h"
#include "support/Lauf.h"
#include "support/Zufall.h"
#include "verteilungen/GluecksradDlgU.h"
#include "verteilungen/GluecksradU.h"

using namespace Zinkel2;

namespace {

using namespace GluecksradU;

// The colour expected of the bars, the class numbers below them and the counted values in the
// table, so its pixels show whether bars were drawn.
constexpr ui::TColor kBlau = 0xCC6633;

using TestSupport::Pixelzahl;
using TestSupport::TextBei;

// What the test sets in the dialog; -1 leaves a control as it is.
struct TEingabe {
    // Angle and spins are applied only when positive, so 0 leaves the control alone just as -1
    // does.
    int WinkelA = -1;
    int Drehungen = -1;
    int Kurve = -1; // 1 on, 0 off
    // Has no value for "leave as it is": Startwerte writes this text into the count field each
    // time, so a test that names no count runs 100 trials.
    QString Anzahl = QStringLiteral("100");
    bool Abbrechen = false;
};

class GluecksradTest : public ::testing::Test {
  protected:
    // The program kind is a global shared with other suites, so it is switched once for this suite
    // and put back in TearDownTestSuite.
    static void SetUpTestSuite() {
        programm_ = GlobalU::Programm;
        GlobalU::Programm = GlobalU::TProgramm::Verteilungen;
    }
    static void TearDownTestSuite() { GlobalU::Programm = programm_; }
    static inline GlobalU::TProgramm programm_ = GlobalU::TProgramm::Verteilungen;

    void SetUp() override {
        // The old pointers are saved before any is replaced, in the order in which TearDown reads
        // them back by index.
        alt_ = {GluecksradDlgU::frmGluecksradDlg, frmGluecksrad, KennzahlenDlgU::frmKennzahlenDlg};
        kennzahlen = std::make_unique<TfrmKennzahlenDlg>();
        GluecksradDlgU::frmGluecksradDlg = &dlg;
        frmGluecksrad = &frm;
        KennzahlenDlgU::frmKennzahlenDlg = kennzahlen.get();
        // Drops a random sequence left over from before, ahead of Show, so that each test starts
        // from the same state.
        ui::Application::ClearRandomOverrides();
        frm.Show();
    }
    void TearDown() override {
        // Closing comes first, while the globals still point to this fixture's windows. They must
        // be restored before the fixture is destroyed, or they would dangle.
        if (frm.Showing()) frm.Close();
        ui::Application::ClearRandomOverrides();
        GluecksradDlgU::frmGluecksradDlg = std::get<0>(alt_);
        frmGluecksrad = std::get<1>(alt_);
        KennzahlenDlgU::frmKennzahlenDlg = std::get<2>(alt_);
    }

    // Shows the start-values dialog, sets what `e` asks, runs `pruefen` on the dialog and closes it.
    void Startwerte(const TEingabe& e, const std::function<void(TfrmGluecksradDlg&)>& pruefen = {}) {
        // The handler is registered before the click that opens the dialog, because it is what
        // closes the dialog again. It holds copies of both arguments.
        TestSupport::BeimNaechstenDialog([e, pruefen](ui::Form& f) {
            auto& d = static_cast<TfrmGluecksradDlg&>(f);
            // Angle and spins go first because they decide whether the curve's group is visible,
            // and the check box below is touched only if it is.
            if (e.WinkelA > 0) d.ScrA.SetPosition(e.WinkelA);
            if (e.Drehungen > 0) d.ScrDrehung.SetPosition(e.Drehungen);
            // As a user can: only while the group is shown.
            if (e.Kurve >= 0 && d.GrpVerteilung.Visible() && d.ChkVerteilung.Checked() != (e.Kurve == 1))
                d.ChkVerteilung.Click();
            d.EdtAnzahl->SetText(e.Anzahl);
            d.ScrFaktor.SetPosition(0);
            // Runs after the inputs are set and before the closing button, so a test can change
            // controls here as well as read them, and OK then takes over the changed values.
            if (pruefen) pruefen(d);
            (e.Abbrechen ? d.BitBtnAbbruch : d.BitBtnOk).Click();
        });
        // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
        ASSERT_TRUE(frm.Startwerte->Click());
    }
    void Lauf() { ASSERT_TRUE(frm.Simulation->Click()); }

    ui::Surface& Tab() { return frm.PntTab.Canvas(); }
    ui::Surface& Graf() { return frm.PntGraf.Canvas(); }

    // Built anew for each test and before SetUp, so SetUp can hand out their addresses.
    TfrmGluecksradDlg dlg;
    TfrmGluecksrad frm;
    std::unique_ptr<TfrmKennzahlenDlg> kennzahlen;

  private:
    std::tuple<TfrmGluecksradDlg*, TfrmGluecksrad*, TfrmKennzahlenDlg*> alt_;
};

// A trial from a fixed random source: n spins of 360, a hit below the hit sector's angle.
TEST(GluecksradRechnung, TrialFromAGivenRandomSource) {
    // With a hit sector of 180 degrees, 179, 0 and 90 are hits, while 180 and 359 are misses: 180
    // itself already lies outside. That makes 3.
    TestSupport::TFolge folge({179, 180, 0, 359, 90});
    EXPECT_EQ(Versuch(5, 180, folge.Quelle()), 3);
    EXPECT_EQ(folge.Bereiche, std::vector<int>(5, 360));
}

// Both n·p and n·(1 - p) must be greater than 5. At 20 spins, 90 degrees gives exactly 5 and no
// curve, 91 degrees gives 5.06 and 14.94 and a curve, and 270 degrees fails on the second product.
TEST_F(GluecksradTest, CurveCanBeChosenOnlyWhenBothProductsExceedFive) {
    struct Fall {
        int a, n;
        const char* p;
        bool kurve;
    };
    const Fall faelle[] = {
        {180, 20, "0,500", true},
        {36, 10, "0,100", false},
        {90, 20, "0,250", false},
        {270, 20, "0,750", false},
        {91, 20, "0,253", true},
        // n·p is exactly 5, however the single-precision 100/360 rounds.
        {100, 18, "0,278", false},
        {120, 15, "0,333", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "A = " << f.a << ", n = " << f.n);
        // Each case starts from 180 degrees and 20 spins, where both products are 10 and the box
        // can be ticked. Moving the sliders afterwards must then untick it where no curve is
        // allowed.
        Startwerte({180, 20, 1}, [&](TfrmGluecksradDlg& d) {
            ASSERT_TRUE(d.ChkVerteilung.Checked());
            d.ScrA.SetPosition(f.a);
            d.ScrDrehung.SetPosition(f.n);
            EXPECT_EQ(d.PnlP.Caption(), QString::fromLatin1(f.p));
            EXPECT_EQ(d.PnlA.Caption(), QStringLiteral("Winkel für den Sektor 1: %1 Grad").arg(f.a));
            EXPECT_EQ(d.PnlB.Caption(), QStringLiteral("Winkel für den Sektor 2: %1 Grad").arg(360 - f.a));
            EXPECT_EQ(d.LblDrehung.Caption(), QString::number(f.n));
            EXPECT_EQ(d.GrpVerteilung.Visible(), f.kurve);
            EXPECT_EQ(d.GrpTxt.Visible(), !f.kurve);
            EXPECT_EQ(d.ChkVerteilung.Checked(), f.kurve);
            // The global follows the check box while the dialog is still open, before OK is
            // clicked.
            EXPECT_EQ(GluecksradDlgU::VerteilungZeigen, f.kurve);
            if (!f.kurve) {
                EXPECT_EQ(d.GrpTxt.Caption(), QStringLiteral(" Keine Verteilung "));
                EXPECT_EQ(d.LbLTxt.Caption(), QStringLiteral("n·p bzw. n·( 1 - p ) ist nicht größer als 5"));
            }
        });
        EXPECT_EQ(GluecksradDlgU::WinkelA, f.a);
        EXPECT_EQ(GluecksradDlgU::Drehungen, f.n);
        EXPECT_EQ(frm.pnlP.Caption(), QString::fromLatin1(f.p));
    }
}

TEST_F(GluecksradTest, PreviewWheelStartsTheHitSectorStraightUp) {
    // Points between the pointer's reach (50 + 2) and the rim (60), on the diagonals.
    const int d = 39;
    // The diagonal points lie 39·√2, about 55.2 pixels, from the centre, inside the ring from 52
    // to 60. Since y grows downwards, y - d is the upper half.
    const int x = GluecksradDlgU::kRadX, y = GluecksradDlgU::kRadY;
    Startwerte({90, 20}, [&](TfrmGluecksradDlg& dl) {
        const ui::Surface& s = dl.Canvas();
        const ui::TColor treffer = GluecksradDlgU::Sektorfarbe1, niete = GluecksradDlgU::Sektorfarbe2;
        EXPECT_EQ(treffer, GlobalU::RGBFarbe(255, 0, 102));
        EXPECT_EQ(s.Pixel(x - d, y - d), treffer) << "90° counter-clockwise from the top: the upper left";
        EXPECT_EQ(s.Pixel(x + d, y - d), niete);
        EXPECT_EQ(s.Pixel(x - d, y + d), niete);
        EXPECT_EQ(s.Pixel(x + d, y + d), niete);
        EXPECT_EQ(s.Pixel(x, y), ui::clBlack) << "the pointer's hub";
        // 270 degrees counter-clockwise from the top leave only the upper right quarter as a miss.
        // The pixels are read straight after the slider moves, so the preview must redraw at once.
        dl.ScrA.SetPosition(270);
        EXPECT_EQ(s.Pixel(x + d, y - d), niete);
        EXPECT_EQ(s.Pixel(x - d, y + d), treffer);
        EXPECT_EQ(s.Pixel(x + d, y + d), treffer);
    });
}

TEST_F(GluecksradTest, HalfWheelWith20SpinsScalesTo30For100Trials) {
    Startwerte({180, 20, 1});
    // C(20,10) / 2^20 = 184756 / 1048576, or 17.62 percent.
    EXPECT_NEAR(TrefferProzent[10], 17.62f, 0.005f);
    // The highest expected count, 17.62, becomes 18; with head room that is 25.2, and the scale
    // goes up to 30.
    EXPECT_EQ(GlobalU::Skalenmaximum, 30);
    EXPECT_EQ(
        frm.LblOben.Caption(),
        QStringLiteral("Ein Glücksrad wird 20 mal gedreht. Die Anzahl der erhaltenen Treffer kann dabei die "
                       "Werte 0 - 20 annehmen. Eine Simulation führt den Vorgang des Drehens des Glückrades "
                       "100 mal durch."));
    EXPECT_TRUE(frm.lblP.Visible());
    EXPECT_EQ(frm.pnlP.Caption(), QStringLiteral("0,500"));
    EXPECT_EQ(frm.pWH->Caption(), QStringLiteral("100"));
    EXPECT_TRUE(frm.Simulation->Enabled());
    EXPECT_FALSE(frm.Kennzahlen->Enabled());
    // Table: row k + 1 for k hits, "Summe" in row n + 2.
    EXPECT_TRUE(TextBei(Tab(), QStringLiteral("P( H = k )"), 245, 10, ui::clBlack));
    // Rows are 20 pixels high with the heading centred at y = 10, so 10 hits stand at 20·11 + 10 =
    // 230 and the sum at 20·22 + 10 = 450.
    EXPECT_TRUE(TextBei(Tab(), QStringLiteral("17,62%"), 245, 230, ui::clMaroon));
    EXPECT_TRUE(TextBei(Tab(), QStringLiteral("10"), 35, 230, ui::clBlack));
    EXPECT_TRUE(TextBei(Tab(), QStringLiteral("Summe"), 35, 450, ui::clBlack));
    EXPECT_TRUE(TextBei(Tab(), QStringLiteral("100,00%"), 245, 450, ui::clBlack));
    // Scale labels 3 … 30 two digits wide, 12 pixels left of the axis.
    EXPECT_TRUE(TextBei(Graf(), QStringLiteral("30"), 28, 10, ui::clBlack));
    // The scale's 400 pixels run from y = 410 for 0 up to y = 10 for 30, so 3 lies 40 pixels above
    // the axis, at 370.
    EXPECT_TRUE(TextBei(Graf(), QStringLiteral("3"), 28, 370, ui::clBlack));
    EXPECT_TRUE(TextBei(Graf(), QStringLiteral("0"), 28, 410, ui::clBlack));
}

TEST_F(GluecksradTest, ScaleHeadRoom) {
    struct Fall {
        std::int32_t anzahl, maximum;
    };
    // E = 18 → 25,2; E = 35 → 42; E = 88 → 96,8; E = 352 → 369,6 (× 1,05); E = 1762 stays.
    for (const Fall f : {Fall{100, 30}, Fall{200, 50}, Fall{500, 100}, Fall{2000, 400}, Fall{10000, 2000}}) {
        SCOPED_TRACE(f.anzahl);
        // SkalenmaximumFuer is given spins and trials but no angle, so the probabilities for 180
        // degrees have to be set first.
        WktSetzen(20, 180);
        EXPECT_EQ(SkalenmaximumFuer(20, f.anzahl), f.maximum);
    }
}

TEST_F(GluecksradTest, OneSpinHasTwoWideBarsAndFourTableRows) {
    Startwerte({180, 1});
    // Hit, miss, hit, miss, … (set after the dialog, whose pointer takes a random number)
    ui::Application::SetRandomSequence({0, 359});
    EXPECT_EQ(Balkenbreite, 100);
    // Heading, 0 hits, 1 hit and sum make four rows of 20 pixels, which puts the closing line at y
    // = 80.
    EXPECT_EQ(Tab().Pixel(100, 79), ui::clWhite);
    EXPECT_EQ(Tab().Pixel(100, 80), ui::clBlack) << "the table's last line";
    EXPECT_EQ(Tab().Pixel(100, 82), ui::clBtnFace) << "nothing below four rows";
    EXPECT_TRUE(TextBei(Graf(), QStringLiteral("0"), 155, 423, kBlau));
    EXPECT_TRUE(TextBei(Graf(), QStringLiteral("1"), 355, 423, kBlau));
    Lauf();
    // 50 trials of each: bars of rnd(50 × 400 / 60) = 333 pixels over 105 … 204 and 305 … 404.
    EXPECT_EQ(GlobalU::Skalenmaximum, 60);
    for (const int links : {105, 305}) {
        // The axis is at y = 410, so a bar 333 pixels high fills y = 77 to 409. The four pixels
        // test the bottom left and top right corners from inside, then just right of the bar and
        // just above it.
        EXPECT_EQ(Graf().Pixel(links, 409), kBlau);
        EXPECT_EQ(Graf().Pixel(links + 99, 77), kBlau);
        EXPECT_NE(Graf().Pixel(links + 100, 300), kBlau);
        EXPECT_NE(Graf().Pixel(links, 76), kBlau);
    }
    // The values stand one pixel below the centres of the frame's rows.
    EXPECT_TRUE(TextBei(Tab(), QStringLiteral("50"), 105, 31, kBlau));
    EXPECT_TRUE(TextBei(Tab(), QStringLiteral("50,00%"), 175, 51, kBlau));
    EXPECT_TRUE(TextBei(Tab(), QStringLiteral("100"), 105, 71, ui::clBlack));
    EXPECT_TRUE(TextBei(Tab(), QStringLiteral("100,00%"), 175, 71, ui::clBlack));
}

TEST_F(GluecksradTest, CurveIsDrawnAfterTheRunOverTheBarCentres) {
    Startwerte({180, 20, 1});
    EXPECT_EQ(Balkenbreite, 9);
    // Twenty steps of 18 pixels between the centres of the 21 classes, from x = 64 to x = 424.
    EXPECT_EQ(Kurvenbreite, 360);
    EXPECT_TRUE(TextBei(Graf(), QStringLiteral("0"), 63, 423, kBlau));
    EXPECT_TRUE(TextBei(Graf(), QStringLiteral("1"), 81, 423, kBlau));
    EXPECT_TRUE(TextBei(Graf(), QStringLiteral("20"), 423, 423, kBlau));
    // Starts at -1 so that a timer that does not fire during the run fails the check instead of
    // passing as 0 pixels.
    int waehrendDesLaufs = -1;
    QTimer::singleShot(0, frm.Window(), [&] { waehrendDesLaufs = Pixelzahl(Graf(), ui::clMaroon); });
    Lauf();
    EXPECT_EQ(waehrendDesLaufs, 0) << "no curve while the run goes on";
    // Turns a density into a pixel row: times 100 trials, scaled to 400 pixels for the maximum of
    // 30, measured up from the axis at 410. A density of 0.15 gives 200 pixels, so y = 210.
    auto kurveY = [](int k) {
        return 410 - Zahlen::Rnd(static_cast<long double>(NormalDichte(static_cast<float>(k), 20, 180)) *
                                 100 * 400 / 30);
    };
    // Through the centre of every class but the last, whose end point a line leaves out.
    for (int k = 0; k < 20; ++k) EXPECT_EQ(Graf().Pixel(64 + 18 * k, kurveY(k)), ui::clMaroon) << k;
    // The last centre is x = 424; the pixel just before it is checked instead.
    EXPECT_EQ(Graf().Pixel(423, kurveY(20)), ui::clMaroon);
    // Three pixels wide across the flat top.
    EXPECT_EQ(Graf().Pixel(244, kurveY(10) - 1), ui::clMaroon);
    EXPECT_EQ(Graf().Pixel(244, kurveY(10) + 1), ui::clMaroon);
    EXPECT_NE(Graf().Pixel(244, kurveY(10) - 2), ui::clMaroon);
    // Nothing of the curve may lie outside the first and last centre by more than the pen's width.
    EXPECT_EQ(Pixelzahl(Graf(), ui::clMaroon, 0, 0, 62, 441), 0);
    EXPECT_EQ(Pixelzahl(Graf(), ui::clMaroon, 426, 0, 485, 441), 0);
    EXPECT_TRUE(frm.Kennzahlen->Enabled());
    EXPECT_TRUE(frm.Drucken.Enabled());
}

TEST_F(GluecksradTest, NoCurveWithoutADistribution) {
    // The curve chosen for a half wheel, then a tenth of the wheel with 10 spins.
    Startwerte({180, 20, 1}, [](TfrmGluecksradDlg& d) {
        // Startwerte has already ticked the box at this point. The new values give n·p = 1, which
        // has to clear the choice again before OK.
        d.ScrA.SetPosition(36);
        d.ScrDrehung.SetPosition(10);
    });
    EXPECT_FALSE(GluecksradDlgU::VerteilungZeigen);
    Lauf();
    EXPECT_EQ(Pixelzahl(Graf(), ui::clMaroon), 0);
    // Bars must be there, otherwise the missing curve would prove nothing.
    EXPECT_GT(Pixelzahl(Graf(), kBlau, 40, 10, 470, 410), 0);
}

TEST_F(GluecksradTest, AbortedDialogLeavesTheOldPicturesUntilTheNextRepaint) {
    Startwerte({180, 20, 1});
    Lauf();
    // Deep copies, so that later drawing on the canvases cannot alter the pictures compared
    // against.
    const QImage graf = Graf().Image().copy();
    const QImage tab = Tab().Image().copy();
    Startwerte({90, 10, -1, QStringLiteral("100"), /*Abbrechen=*/true});
    EXPECT_TRUE(Graf().Image() == graf);
    EXPECT_TRUE(Tab().Image() == tab);
    EXPECT_EQ(frm.LblOben.Caption(), QStringLiteral("Glücksradsimulationen"));
    EXPECT_EQ(frm.LblOben.Font().Color, ui::clMaroon);
    EXPECT_FALSE(frm.Simulation->Enabled());
    EXPECT_FALSE(frm.lblP.Visible());
    EXPECT_FALSE(frm.pWH->Visible());
    // Forced only after the comparison above, because this repaint is what wipes both pictures to
    // the plain button colour.
    frm.PntGraf.Repaint();
    frm.PntTab.Repaint();
    EXPECT_EQ(Pixelzahl(Graf(), ui::clBtnFace), Graf().Width() * Graf().Height());
    EXPECT_EQ(Pixelzahl(Tab(), ui::clBtnFace), Tab().Width() * Tab().Height());
}

TEST_F(GluecksradTest, KeyFiguresOfTheRunAndOfTheBinomialDistribution) {
    // Twenty hits, then twenty misses: trials of 20 and 0 hits in turn.
    std::vector<int> folge(20, 0);
    folge.insert(folge.end(), 20, 359);
    Startwerte({180, 20});
    // Set after the dialog, whose pointer would otherwise use up a number and shift the blocks of
    // twenty against the trials.
    ui::Application::SetRandomSequence(folge);
    Lauf();
    QStringList werte;
    TestSupport::BeimNaechstenDialog([&](ui::Form& f) {
        auto& k = static_cast<TfrmKennzahlenDlg&>(f);
        werte = {k.LblH1Erg.Caption(), k.LblH2Erg.Caption(), k.LblH3Erg.Caption(),
                 k.LblW1Erg.Caption(), k.LblW2Erg.Caption(), k.LblW3Erg.Caption()};
        k.btnOk.Click();
    });
    ASSERT_TRUE(frm.Kennzahlen->Click());
    // The 40 numbers repeat 50 times over 100 trials of 20 spins: 50 trials with 20 hits and 50
    // with 0 give mean 10, variance 100 and deviation 10. The binomial values are 20·0.5 = 10,
    // 20·0.5·0.5 = 5 and √5 = 2.24.
    EXPECT_EQ(werte, QStringList({"10,00", "100,00", "10,00", "10,00", "5,00", "2,24"}));
}

TEST_F(GluecksradTest, OpeningResetsAngleSpinsAndCurve) {
    // Leaves values other than the defaults and the focus on the angle slider, so that the
    // reopened window has something to reset.
    Startwerte({60, 7, -1}, [](TfrmGluecksradDlg& d) { d.ScrA.SetFocus(); });
    frm.Close();
    frm.Show();
    EXPECT_EQ(GlobalU::Geschwindigkeit, 100);
    // The empty input leaves angle, spins and curve untouched, so the checks see what opening the
    // window has set.
    Startwerte({}, [](TfrmGluecksradDlg& d) {
        EXPECT_EQ(d.ScrA.Position(), 180);
        EXPECT_EQ(d.ScrDrehung.Position(), 20);
        EXPECT_EQ(d.LblDrehung.Caption(), QStringLiteral("20"));
        EXPECT_FALSE(d.ChkVerteilung.Checked());
        EXPECT_TRUE(d.GrpVerteilung.Visible());
        EXPECT_TRUE(d.EdtAnzahl->Focused()) << "the count field, not the control that had the focus last";
    });
}

} // namespace
