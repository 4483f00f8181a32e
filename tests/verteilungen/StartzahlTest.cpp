/*
 * Describes the wheel and the board as two cases for one shared check of runs with a start number.
 * Each case carries a function that opens its dialog and window with fixed settings and passes the
 * given action on, a reader for the frequencies, a function that takes the outcome from a listed
 * row, and the expected texts. The test body only hands the case to TestSupport::StartzahlPruefen,
 * so a further window needs a new case here and no new test.
 */
#include <gtest/gtest.h>

#include "support/Startzahl.h"
#include "verteilungen/GaltonbrettDlgU.h"
#include "verteilungen/GaltonbrettU.h"
#include "verteilungen/GluecksradDlgU.h"
#include "verteilungen/GluecksradU.h"

using namespace Zinkel2;

namespace {

using TestSupport::TTun;
using TFall = TestSupport::TStartzahlFall;

class MitStartzahl : public ::testing::TestWithParam<TFall> {};

TEST_P(MitStartzahl, GivesTheSameRunAndListsEveryTrial) { TestSupport::StartzahlPruefen(GetParam()); }

// The first outcomes of both were worked out apart from this program, from the published generator.
INSTANTIATE_TEST_SUITE_P(Fenster, MitStartzahl,
                         ::testing::Values(
                             // A third of the wheel is a hit, spun 6 times per trial.
                             TFall{"Gluecksrad",
                                   [](const TTun& tun) {
                                       TestSupport::Oeffnen<TfrmGluecksradDlg, TfrmGluecksrad>(
                                           GlobalU::TProgramm::Verteilungen, GluecksradDlgU::frmGluecksradDlg,
                                           GluecksradU::frmGluecksrad,
                                           [](TfrmGluecksradDlg& d) {
                                               // 120 of the wheel's 360 degrees are the hit sector,
                                               // hence the third.
                                               d.ScrA.SetPosition(120);
                                               d.ScrDrehung.SetPosition(6);
                                               // The expected frequencies must add up to this
                                               // number of trials: 5 + 10 + 25 + 7 + 3 = 50.
                                               d.EdtAnzahl->SetText(QStringLiteral("50"));
                                           },
                                           tun);
                                   },
                                   TestSupport::Haeufigkeiten, TestSupport::Zelle(1),
                                   "Versuch;Treffer;Startzahl", "1 2 3 3 2", "0=5 1=10 2=25 3=7 4=3"},
                             // Five rows, right with p = 0,30.
                             TFall{"Galtonbrett",
                                   [](const TTun& tun) {
                                       TestSupport::Oeffnen<TfrmGaltonbrettDlg, TfrmGaltonbrett>(
                                           GlobalU::TProgramm::Verteilungen,
                                           GaltonbrettDlgU::frmGaltonbrettDlg, GaltonbrettU::frmGaltonbrett,
                                           [](TfrmGaltonbrettDlg& d) {
                                               // ClickItem counts from 0, so item 4 stands for five
                                               // rows.
                                               d.GrpEbenen.ClickItem(4);
                                               d.ScrP.SetPosition(30);
                                               // Here too the frequencies add up to the trials: 5 +
                                               // 6 + 7 + 1 + 1 = 20.
                                               d.EdtAnzahl->SetText(QStringLiteral("20"));
                                           },
                                           tun);
                                   },
                                   TestSupport::Brett,
                                   [](const QStringList& z) {
                                       // The path has one letter per row of the board, and the bin
                                       // is the number of steps to the right: a path with two R
                                       // must stand beside bin 2. The check sits in the outcome
                                       // reader, so it runs for each row read through it.
                                       EXPECT_EQ(z.at(2).size(), 5);
                                       EXPECT_EQ(z.at(2).count('R'), z.at(1).toInt())
                                           << z.join(';').toStdString();
                                       return z.at(1);
                                   },
                                   "Versuch;Fach;Weg;Startzahl", "2 2 0 1 1", "0=5 1=6 2=7 3=1 4=1"}),
                         [](const ::testing::TestParamInfo<TFall>& i) { return std::string(i.param.Name); });

} // namespace
