// The distribution windows drawn anew for a print or a picture in print quality: the binomial window
// with its curve, the normal window with a shaded event (kept in off-screen pictures of the window's
// own), the transition window in each of its views.
#include <gtest/gtest.h>

#include "support/Fenster.h"
#include "support/Neuzeichnung.h"
#include "verteilungen/BinomialNormalU.h"
#include "verteilungen/BinomialU.h"
#include "verteilungen/NormalDlgU.h"
#include "verteilungen/NormalU.h"
#include "verteilungen/Zinkel2.h"

using namespace Zinkel2;

namespace {

class Verteilungsdruck : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { Zinkel2::ErzeugeFormulare(); }
};

TEST_F(Verteilungsdruck, BinomialWithItsCurve) {
    TfrmBinomial& f = *BinomialU::frmBinomial;
    f.Show();
    ASSERT_TRUE(f.Verteilungskurve.Click());
    TestSupport::PruefeNeuzeichnung(f);
    f.Close();
}

TEST_F(Verteilungsdruck, NormalWithAShadedEvent) {
    TfrmNormal& f = *NormalU::frmNormal;
    f.Show();
    TestSupport::BeimNaechstenDialog([](ui::Form&) {
        TfrmNormalDlg& d = *NormalDlgU::frmNormalDlg;
        d.R(3).Click();
        d.EdtU.SetText(QStringLiteral("240"));
        d.EdtO.SetText(QStringLiteral("262"));
        d.BitBtnOk.Click();
    });
    ASSERT_TRUE(f.Wahrscheinlichkeiten.Click());
    ASSERT_FALSE(f.PnlErg.Caption().isEmpty());
    const QString ergebnis = f.PnlErg.Caption();
    TestSupport::PruefeNeuzeichnung(f);
    EXPECT_EQ(f.PnlErg.Caption(), ergebnis);
    f.Close();
}

TEST_F(Verteilungsdruck, TransitionInEveryView) {
    TfrmBinomialNormal& f = *BinomialNormalU::frmBinomialNormal;
    f.Show();
    for (int ansicht = 0; ansicht < 3; ++ansicht) {
        SCOPED_TRACE(testing::Message() << "view " << ansicht);
        f.GrpDarstellung.ClickItem(ansicht);
        TestSupport::PruefeNeuzeichnung(f);
    }
    f.Close();
}

} // namespace
