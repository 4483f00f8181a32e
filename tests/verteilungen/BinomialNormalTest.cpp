/*
 * Checks the window that draws the binomial distribution in three views, by reading back pixels,
 * recorded texts and label captions after user-like actions. One window serves the whole suite:
 * the fixture opens it before a test and closes it after. Opening puts both scroll bars back to 50
 * but leaves the view, so SetUp chooses that. Setze moves the bars, picks a view and repaints with
 * an empty journal; Hoehe and KurveInSpalte then measure bars and curve in single columns.
 * Expected positions follow from the scales of the views.
 */
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <QRect>
#include <ostream>

#include "common/GlobalU.h"
#include "verteilungen/BinomialNormalU.h"
#include "verteilungen/Zinkel2.h"

using namespace Zinkel2;

using namespace BinomialNormalU;

// QString lies in the global namespace, so the test library finds this overload there by
// argument-dependent lookup.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

const QString kTextK = QStringLiteral("Wahrscheinlichkeiten können in Histogrammen durch Flächeninhalte "
                                      "dargestellt werden. Auf der Zahlengeraden "
                                      "werden Intervalle ( Klassen ) der Länge 1 gezeichnet, deren "
                                      "Mittelpunkte den ganzen Zahlen entsprechen.");
const QString kTextMy =
    QStringLiteral("Um diese Histogramme besser miteinander vergleichen zu können, werden sie über eine neue "
                   "gemeinsame z-Skala "
                   "gezeichnet. Der Punkt 0 der z-Skala liegt über dem Punkt My der k-Skala.");
const QString kTextZ = QStringLiteral(
    "Der Punkt 0 der z-Skala liegt über dem Punkt My der k-Skala. Der Punkt -1 der z-Skala liegt über dem "
    "Punkt "
    "My-Sigma der k-Skala. Der Punkt 1 der z-Skala liegt über dem Punkt My+Sigma der k-Skala.");

// Rounding halves up or to the even neighbour would both give 16 for 15.5 and 30 for 29.5, so
// these two rows pin the downward rule; 15.51 shows that a value just above the half goes up.
TEST(Mittelklasse, IsTheNearestClassWithHalvesGoingDown) {
    const std::pair<float, int> faelle[] = {{25.0f, 25}, {15.5f, 15}, {15.51f, 16}, {15.49f, 15},
                                            {9.0f, 9},   {29.5f, 29}, {69.3f, 69}};
    for (const auto& [my, m] : faelle) EXPECT_EQ(Mittelklasse(my), m) << my;
}

class BinomialNormalTest : public ::testing::Test {
  protected:
    // The program's own window, created once for the test binary.
    static void SetUpTestSuite() {
        Zinkel2::ErzeugeFormulare();
        frm = frmBinomialNormal;
    }
    void SetUp() override {
        ASSERT_TRUE(frm);
        // Chosen before Show, because opening the window leaves the view as it was.
        frm->GrpDarstellung.SetItemIndex(AnsichtK);
        frm->Show();
        frm->PntB.Repaint();
    }
    void TearDown() override { frm->Close(); }

    // n and p as the user sets them, then the view.
    static void Setze(int n, int p, int ansicht) {
        frm->ScrN.SetPosition(n);
        frm->ScrP.SetPosition(p);
        frm->GrpDarstellung.ClickItem(ansicht);
        // Emptied after the changes and before the repaint, so a text found later comes from this
        // one repaint.
        Bild().ClearJournal();
        frm->PntB.Repaint();
    }
    static ui::Surface& Bild() { return frm->PntB.Canvas(); }
    // Pixels of the colour upwards from the baseline in column x.
    static int Hoehe(int x, int grundlinie, ui::TColor farbe) {
        // Starts in the row just above the baseline: a height of 189 over 222 means rows 221 up to
        // 33. The result is 0 when the lowest pixel has another colour.
        int h = 0;
        while (h < grundlinie && Bild().Pixel(x, grundlinie - 1 - h) == farbe) ++h;
        return h;
    }
    static bool KurveInSpalte(int x, int von, int bis) {
        for (int y = von; y <= bis; ++y)
            if (Bild().Pixel(x, y) == FarbeKurve) return true;
        return false;
    }

    static TfrmBinomialNormal* frm;
};

TfrmBinomialNormal* BinomialNormalTest::frm = nullptr;

TEST_F(BinomialNormalTest, OpensWithN50P05TheNormalHeadlineAndNeverMaximised) {
    frm->Close();
    GlobalU::KleinerBildschirm = true;
    // Values unlike the defaults are set first, so the ones read after Show are the opening's
    // work: 50 · 0,5 = 25 and √(50 · 0,5 · 0,5) ≈ 3,536.
    frm->ScrN.SetPosition(77);
    frm->ScrP.SetPosition(33);
    frm->GrpDarstellung.SetItemIndex(AnsichtZ);
    KurveZeichnen = true;
    frm->Show();
    EXPECT_FALSE(frm->IsMaximized());
    EXPECT_FALSE(GlobalU::KleinerBildschirm);
    EXPECT_EQ(frm->ScrN.Position(), 50);
    EXPECT_EQ(frm->ScrP.Position(), 50);
    EXPECT_EQ(frm->LblN.Caption(), QStringLiteral("50"));
    EXPECT_EQ(frm->LblP.Caption(), QStringLiteral("0,50"));
    EXPECT_EQ(frm->LblM.Caption(), QStringLiteral("25,00"));
    EXPECT_EQ(frm->LblS.Caption(), QStringLiteral("3,536"));
    EXPECT_FALSE(KurveZeichnen);
    EXPECT_EQ(frm->Verteilungskurve.Caption(), QStringLiteral("&Verteilungskurve zeichnen"));
    // The view stays as it was; the headline is that of the view "Normal" all the same.
    EXPECT_EQ(frm->GrpDarstellung.ItemIndex(), AnsichtZ);
    EXPECT_EQ(frm->LblOben.Caption(), kTextK);
}

TEST_F(BinomialNormalTest, EachViewHasItsHeadline) {
    const QString texte[] = {kTextK, kTextMy, kTextZ};
    // SetUp has chosen AnsichtK, so it comes last and each click is a real change of view. The
    // array is indexed by the view constants.
    for (int v : {AnsichtMy, AnsichtZ, AnsichtK}) {
        frm->GrpDarstellung.ClickItem(v);
        EXPECT_EQ(frm->LblOben.Caption(), texte[v]) << v;
    }
}

TEST_F(BinomialNormalTest, N30P030BarOf9Is189PixelsHighAndTheThirdViewHas3187PixelsPerClass) {
    // The scale is 1200 pixels per unit, as the line of 0,16 at 192 rows above 222 shows; 0,157 ·
    // 1200 ≈ 189.
    Setze(30, 30, AnsichtK);
    EXPECT_NEAR(Verteilung[9], 0.157f, 0.0005f);
    // Class 9 (odd) over x = 131 … 139; the grid line 0,16 at y = 30 stays above it.
    EXPECT_EQ(Hoehe(135, 222, FarbeUngerade), 189);
    Setze(30, 30, AnsichtMy);
    // n · p = 9 puts class 9 in the middle, 22 pixels wide. The middle bar has the colour
    // FarbeGerade here although 9 is odd.
    EXPECT_EQ(MitteMy(My), 391);
    EXPECT_EQ(Hoehe(391, 222, FarbeGerade), 189);
    EXPECT_EQ(Bild().Pixel(380, 221), FarbeGerade);
    EXPECT_EQ(Bild().Pixel(401, 221), FarbeGerade);
    EXPECT_EQ(Bild().Pixel(379, 221), FarbeUngerade);
    EXPECT_EQ(Bild().Pixel(402, 221), FarbeUngerade);
    Setze(30, 30, AnsichtZ);
    // 80 pixels per σ divided by √(30 · 0,3 · 0,7) ≈ 2,51 gives the class width r.
    EXPECT_NEAR(ZProSigma / Sigma, 31.87f, 0.005f);
    // Bar 9 spans 391 ± rnd(r/2) and stands σ·P·800 high.
    EXPECT_EQ(Bild().Pixel(374, 349), FarbeUngerade);
    EXPECT_EQ(Bild().Pixel(375, 349), FarbeGerade);
    EXPECT_EQ(Bild().Pixel(406, 349), FarbeGerade);
    EXPECT_EQ(Bild().Pixel(407, 349), FarbeUngerade);
    EXPECT_EQ(Hoehe(391, 350, FarbeGerade), Balkenhoehe(AnsichtZ, Verteilung[9], Sigma));
    EXPECT_EQ(Balkenhoehe(AnsichtZ, Verteilung[9], Sigma), 316);
}

TEST_F(BinomialNormalTest, N100InTheViewNormalDrawsOnlyClasses0To80AndTheCurveRunsToTheEdge) {
    Setze(100, 70, AnsichtK);
    ASSERT_GE(Balkenhoehe(AnsichtK, Verteilung[81], Sigma), 5); // would show if it were drawn
    // Bar 80 lies at 770 … 778, beyond the axis end; class 81 is not drawn.
    EXPECT_EQ(Bild().Pixel(774, 221), FarbeGerade);
    // Classes are 9 pixels apart from 54 on: class 80 is centred at 774 and ends at 778, so 779
    // and 781 would belong to class 81.
    EXPECT_EQ(Bild().Pixel(778, 221), FarbeGerade);
    EXPECT_EQ(Bild().Pixel(779, 221), ui::clWhite);
    EXPECT_EQ(Bild().Pixel(781, 221), ui::clWhite);
    EXPECT_TRUE(Bild().FindText(QStringLiteral("80")));
    EXPECT_FALSE(Bild().FindText(QStringLiteral("85")));
    frm->Verteilungskurve.Click();
    // The curve is not cut off with the bars; column 781 lies behind the last one.
    EXPECT_TRUE(KurveInSpalte(781, 190, 221));
}

TEST_F(BinomialNormalTest, HalfMuGoesDownToClass15AndCentresItAt380) {
    Setze(31, 50, AnsichtMy);
    EXPECT_FLOAT_EQ(My, 15.5f);
    EXPECT_EQ(Mittelklasse(My), 15);
    // Half a class of 22 pixels left of the fixed μ at 391.
    EXPECT_EQ(MitteMy(My), 380);
    // Bar 15 from 369 to 390, its neighbours in the other colour; the number 15 in a white box under it.
    EXPECT_EQ(Bild().Pixel(369, 221), FarbeGerade);
    EXPECT_EQ(Bild().Pixel(390, 221), FarbeGerade);
    EXPECT_EQ(Bild().Pixel(368, 221), FarbeUngerade);
    EXPECT_EQ(Bild().Pixel(391, 221), FarbeUngerade);
    const auto zahl = Bild().FindText(QStringLiteral("15"));
    ASSERT_TRUE(zahl);
    EXPECT_EQ(zahl->X + zahl->Width / 2, 380);
    EXPECT_EQ(zahl->Color, FarbeMy);
}

TEST_F(BinomialNormalTest, SigmaMarksOfN50P05WithMuAndSigmaFixed) {
    Setze(50, 50, AnsichtZ);
    struct TMarke {
        int x;
        const char16_t* z;
    };
    // The marks stand 80 pixels per σ from μ at 391, for example 391 − 3 · 80 = 151. The sign
    // before the 3 and the 1 on the left is an en dash, not a hyphen.
    for (const TMarke& m :
         {TMarke{151, u"\u20133"}, TMarke{311, u"\u20131"}, TMarke{471, u"+1"}, TMarke{631, u"+3"}}) {
        EXPECT_EQ(Bild().Pixel(m.x, 350), FarbeSigma) << m.x;
        EXPECT_NE(Bild().Pixel(m.x - 1, 351), FarbeSigma) << m.x;
        EXPECT_NE(Bild().Pixel(m.x + 1, 351), FarbeSigma) << m.x;
        const auto z = Bild().FindText(QString::fromUtf16(m.z));
        ASSERT_TRUE(z) << m.x;
        EXPECT_EQ(z->X + z->Width / 2, m.x);
        EXPECT_EQ(z->Color, FarbeZ);
    }
    EXPECT_EQ(Bild().Pixel(391, 350), FarbeMy);
}

TEST_F(BinomialNormalTest, CurveToggleSurvivesViewSwitchesAndScrollBarsAndEndsOnReopening) {
    Setze(50, 50, AnsichtK);
    // The peak of N(25; 3,536) over class 25 at x = 54 + 225.
    EXPECT_FALSE(KurveInSpalte(279, 60, 120));
    frm->Verteilungskurve.Click();
    EXPECT_TRUE(KurveZeichnen);
    EXPECT_EQ(frm->Verteilungskurve.Caption(), QStringLiteral("&Verteilungskurve löschen"));
    EXPECT_TRUE(KurveInSpalte(279, 60, 120));

    frm->GrpDarstellung.ClickItem(AnsichtZ);
    EXPECT_TRUE(KurveZeichnen);
    // The standard normal peak of 0,3989 is 319 pixels high, centred one pixel left of the μ mark.
    EXPECT_TRUE(KurveInSpalte(390, 29, 33));
    frm->ScrN.SetPosition(60);
    // The height does not depend on n here, because the view is scaled by σ: 350 − 319 = 31 stays
    // in the searched rows.
    EXPECT_TRUE(KurveInSpalte(390, 29, 33));
    EXPECT_EQ(frm->LblN.Caption(), QStringLiteral("60"));

    frm->GrpDarstellung.ClickItem(AnsichtMy);
    EXPECT_EQ(frm->ScrN.Position(), 60);
    // μ = 30 lies on 391 again; the peak of 0,103 is about 124 pixels high at 1200 per unit,
    // within the 100 to 140 allowed.
    EXPECT_TRUE(KurveInSpalte(391, 222 - 140, 222 - 100));
    frm->Verteilungskurve.Click();
    EXPECT_FALSE(KurveZeichnen);
    EXPECT_EQ(frm->Verteilungskurve.Caption(), QStringLiteral("&Verteilungskurve zeichnen"));
    for (int x = 83; x <= 699; x += 7) EXPECT_FALSE(KurveInSpalte(x, 0, 221)) << x;
}

// Each view's picture exists only while the window needs it: made when the view is first drawn off
// screen, gone when the window closes.
TEST_F(BinomialNormalTest, ViewPicturesAreMadeWhenFirstNeededAndGoOnClosing) {
    frm->Close();
    EXPECT_FALSE(frm->BildNormal || frm->BildMyFixiert || frm->BildMySigmaFixiert);
    frm->Show();
    EXPECT_FALSE(frm->BildNormal || frm->BildMyFixiert || frm->BildMySigmaFixiert) << "made at the opening";
    // The step draws off screen the view being shown, and that one alone.
    frm->ScrP.SetPosition(41);
    EXPECT_TRUE(frm->BildNormal);
    EXPECT_FALSE(frm->BildMyFixiert || frm->BildMySigmaFixiert) << "a view not shown has a picture";
    frm->GrpDarstellung.ClickItem(AnsichtZ);
    EXPECT_TRUE(frm->BildMySigmaFixiert);
    frm->Close();
    EXPECT_FALSE(frm->BildNormal || frm->BildMyFixiert || frm->BildMySigmaFixiert);
    frm->Show();
}

TEST_F(BinomialNormalTest, AScrollBarStepDrawsTheViewOffScreenAndCopiesItInOneBlock) {
    for (int v : {AnsichtK, AnsichtMy, AnsichtZ}) {
        frm->GrpDarstellung.ClickItem(v);
        // 41, 42 and 43 in turn, so the position really changes for each view; the labels at the
        // end belong to 43: 50 · 0,43 = 21,5.
        frm->ScrP.SetPosition(41 + v);
        const int hoehe = Masse(v).Hoehe;
        const QRect r(0, 0, BildBreite, hoehe);
        EXPECT_EQ(Bild().Image().copy(r), frm->Bild(v).Image().copy(r)) << v;
        // Below the view the box keeps the button face.
        if (hoehe < 413) {
            EXPECT_EQ(Bild().Pixel(400, 412), ui::clBtnFace) << v;
        }
    }
    EXPECT_EQ(frm->LblP.Caption(), QStringLiteral("0,43"));
    EXPECT_EQ(frm->LblM.Caption(), QStringLiteral("21,50"));
    EXPECT_EQ(frm->LblS.Caption(), QStringLiteral("3,501"));
}

} // namespace

// The window opens with the keyboard on the n bar: an arrow key moves n at once.
TEST_F(BinomialNormalTest, OpensWithTheFocusOnTheNBarWhereTheArrowKeysAct) {
    frm->Close();
    frm->Show();
    // Focus needs an active window, and the activation takes effect only once the events are
    // processed.
    frm->Window()->activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(frm->ScrN.Focused());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(frm->ScrN.Position(), 51);
    EXPECT_EQ(frm->LblN.Caption(), QStringLiteral("51"));
}
