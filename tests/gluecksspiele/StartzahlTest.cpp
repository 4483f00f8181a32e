/*
 * Pins the results that the experiment windows give for a fixed Startzahl, and tests the dialog
 * that sets it and the saving of the list of trials. A table of cases, one per experiment setting,
 * feeds a single parameterised test; each case opens its window through Oeffnen and hands it to a
 * callback. The later tests share the dice window opened by Wuerfel and drive the modal dialogs
 * with handlers that must be registered before the click that opens them. Seed, recorded messages
 * and save hook are reached through global functions, so a test clears or resets them itself where
 * an earlier step would disturb it.
 */
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

#include "common/GlobalU.h"
#include "common/KennzahlenDlgU.h"
#include "common/StartzahlU.h"
#include "gluecksspiele/GaltonbrettDlgU.h"
#include "gluecksspiele/GaltonbrettU.h"
#include "gluecksspiele/GluecksradDlgU.h"
#include "gluecksspiele/GluecksradU.h"
#include "gluecksspiele/GrenzwertDlgU.h"
#include "gluecksspiele/GrenzwertU.h"
#include "gluecksspiele/MuenzenDlgU.h"
#include "gluecksspiele/MuenzenU.h"
#include "gluecksspiele/RouletteDlgU.h"
#include "gluecksspiele/RouletteU.h"
#include "gluecksspiele/UrneDlgU.h"
#include "gluecksspiele/UrneU.h"
#include "gluecksspiele/WuerfelDlgU.h"
#include "gluecksspiele/WuerfelU.h"
#include "platform/Testing.h"
#include "platform/forms/Dialogs.h"
#include "platform/system/Application.h"
#include "support/Dateigrenze.h"
#include "support/Fenster.h"
#include "support/Formulare.h"
#include "support/Lauf.h"
#include "support/Startzahl.h"

using namespace Zinkel1;

namespace {

using TFenster = RahmenU::TExperimentFenster;
using TestSupport::TTun;
using TestSupport::Zelle;
using TFall = TestSupport::TStartzahlFall;

// Fixes the program to Gluecksspiele and forwards the rest. Callers name both template arguments
// explicitly, because the dialog type cannot be deduced from a lambda passed for a std::function.
// The two global pointers go by reference, so the helper works on the variables themselves and not
// on copies.
template <class TDlg, class TFrm>
void Oeffnen(TDlg*& dlgZeiger, TFrm*& frmZeiger, const std::function<void(TDlg&)>& einstellen,
             const TTun& tun) {
    TestSupport::Oeffnen<TDlg, TFrm>(GlobalU::TProgramm::Gluecksspiele, dlgZeiger, frmZeiger, einstellen,
                                     tun);
}

// Empty on purpose: it only gives the test a name and access to GetParam, and holds no state
// between cases.
class MitStartzahl : public ::testing::TestWithParam<TFall> {};

// The whole procedure is in the shared helper, so whatever differs between experiments has to be
// expressed in the fields of TFall.
TEST_P(MitStartzahl, GivesTheSameRunAndListsEveryTrial) { TestSupport::StartzahlPruefen(GetParam()); }

const auto kHaeufigkeiten = TestSupport::Haeufigkeiten;

// Each row gives a name, an opener, a reader for the window's results, a function that turns one
// list row into a key, the CSV header, the first five keys and the tally of all keys. A tally adds
// up to the number of trials, 60 for the two dice. Its keys are sorted as text, so 10 stands
// before 2 and >18 after 9. Changing a setting or the order of random draws means working out both
// expected strings again.
INSTANTIATE_TEST_SUITE_P(
    Fenster, MitStartzahl,
    ::testing::Values(
        // The first outcomes of the dice, coins, roulette and law of large numbers were worked out apart
        // from this program, from the published generator: the Startzahl 42 gives
        // 0 2 0 1 5 1 5 3 0 1 for Random(6), so the dice (1, 3), (1, 2), (6, 2), (6, 4), (1, 2).
        TFall{"ZweiWuerfel",
              [](const TTun& tun) {
                  // The pairs listed above give the sums 1+3=4, 1+2=3, 6+2=8, 6+4=10 and 1+2=3,
                  // which are the expected first five keys.
                  Oeffnen<TfrmWuerfelDlg, TfrmWuerfel>(
                      WuerfelDlgU::frmWuerfelDlg, WuerfelU::frmWuerfel,
                      [](TfrmWuerfelDlg& d) {
                          d.GrpWuerfel.ClickItem(1);
                          d.EdtAnzahl->SetText("60");
                      },
                      tun);
              },
              kHaeufigkeiten,
              [](const QStringList& z) {
                  // Column 0 is the trial number, so 1 and 2 are the dice and 3 their sum.
                  // Checking the sum in every row ties the columns together before the sum becomes
                  // the key.
                  EXPECT_EQ(z.at(1).toInt() + z.at(2).toInt(), z.at(3).toInt()) << z.join(';').toStdString();
                  return z.at(3);
              },
              "Versuch;1. Würfel;2. Würfel;Augensumme;Startzahl", "4 3 8 10 3",
              "10=6 11=1 12=3 2=2 3=3 4=10 5=4 6=7 7=11 8=5 9=8"},
        TFall{"WuerfelErsterSechser",
              [](const TTun& tun) {
                  // Uses the same draws as the row above, read one die at a time: 1 3 1 2 6 ends
                  // the first trial after 5 throws, 2 6 the second after 2. Waiting times have no
                  // upper bound, so the key function puts everything above 18 into one class.
                  Oeffnen<TfrmWuerfelDlg, TfrmWuerfel>(
                      WuerfelDlgU::frmWuerfelDlg, WuerfelU::frmWuerfel,
                      [](TfrmWuerfelDlg& d) {
                          d.GrpWuerfel.ClickItem(3);
                          d.EdtAnzahl->SetText("60");
                      },
                      tun);
              },
              kHaeufigkeiten,
              [](const QStringList& z) { return z.at(1).toInt() > 18 ? QStringLiteral(">18") : z.at(1); },
              "Versuch;Würfe bis zur ersten Sechs;Startzahl", "5 2 6 1 7",
              "1=7 12=1 14=1 15=1 16=2 2=14 3=6 4=7 5=7 6=4 7=2 8=2 9=2 >18=4"},
        TFall{"Muenzen",
              [](const TTun& tun) {
                  // Item 4 gives five coins, hence keys from 0 to 5 heads; the tally adds up to
                  // 50.
                  Oeffnen<TfrmMuenzenDlg, TfrmMuenzen>(
                      MuenzenDlgU::frmMuenzenDlg, MuenzenU::frmMuenzen,
                      [](TfrmMuenzenDlg& d) {
                          d.GrpMuenzen.ClickItem(4);
                          d.EdtAnzahl->SetText("50");
                      },
                      tun);
              },
              kHaeufigkeiten, Zelle(1), "Versuch;Wappen;Startzahl", "3 3 5 3 1", "0=3 1=1 2=15 3=16 4=8 5=7"},
        TFall{"Gluecksrad",
              [](const TTun& tun) {
                  Oeffnen<TfrmGluecksradDlg, TfrmGluecksrad>(
                      GluecksradDlgU::frmGluecksradDlg, GluecksradU::frmGluecksrad,
                      [](TfrmGluecksradDlg& d) {
                          d.GrpSektoren.ClickItem(2);
                          d.EdtAnzahl->SetText("50");
                      },
                      tun);
              },
              kHaeufigkeiten, Zelle(1), "Versuch;Sektor;Startzahl", "1 2 4 2 2", "1=16 2=15 3=8 4=11"},
        TFall{
            "UrneOhneZuruecklegen",
            [](const TTun& tun) {
                // The three items choose three draws, three colours and no replacement. The key is
                // the sequence of colours, so order counts: RBS and SBR are separate entries.
                // Sequences that never came up, such as BSS, are simply absent from the tally.
                Oeffnen<TfrmUrneDlg, TfrmUrne>(
                    UrneDlgU::frmUrneDlg, UrneU::frmUrne,
                    [](TfrmUrneDlg& d) {
                        d.GrpZiehungen.ClickItem(2);
                        d.GrpFarben.ClickItem(1);
                        d.GrpZuruecklegen.ClickItem(1);
                        d.EdtAnzahl->SetText("50");
                    },
                    tun);
            },
            kHaeufigkeiten, Zelle(1), "Versuch;Kugeln;Startzahl", "SSS SRR BRS RBB SBR",
            "BBB=2 BBR=1 BBS=1 BRB=1 BRR=2 BRS=2 BSB=2 BSR=4 RBB=3 RBR=1 RBS=3 RRB=3 RRR=1 RRS=2 RSB=1 RSR=1 "
            "SBB=2 SBR=5 SRR=1 SRS=8 SSB=1 SSR=1 SSS=2"},
        TFall{"Roulette",
              [](const TTun& tun) {
                  // Only the count is set here. The tally lists just the numbers that came up, 22
                  // of the 37, and adds up to 50.
                  Oeffnen<TfrmRouletteDlg, TfrmRoulette>(
                      RouletteDlgU::frmRouletteDlg, RouletteU::frmRoulette,
                      [](TfrmRouletteDlg& d) { d.EdtAnzahl->SetText("50"); }, tun);
              },
              kHaeufigkeiten, Zelle(1), "Versuch;Zahl;Startzahl", "8 8 9 16 34",
              "0=1 1=1 10=1 12=1 13=3 15=3 16=1 17=4 2=2 20=2 22=1 25=4 28=6 3=4 30=3 33=4 34=2 4=1 5=1 6=1 "
              "8=3 "
              "9=1"},
        TFall{"Galtonbrett",
              [](const TTun& tun) {
                  Oeffnen<TfrmGaltonbrettDlg, TfrmGaltonbrett>(
                      GaltonbrettDlgU::frmGaltonbrettDlg, GaltonbrettU::frmGaltonbrett,
                      [](TfrmGaltonbrettDlg& d) {
                          d.grpEbenen.ClickItem(3);
                          d.EdtAnzahl->SetText("20");
                      },
                      tun);
              },
              TestSupport::Brett,
              [](const QStringList& z) {
                  // The path has a letter per row, and the bin counts its right turns.
                  EXPECT_EQ(z.at(2).size(), 4);
                  // Ties the two columns together: with four rows the bin runs from 0 to 4, and a
                  // ball in bin 1 must have exactly one R in its path.
                  EXPECT_EQ(z.at(2).count('R'), z.at(1).toInt()) << z.join(';').toStdString();
                  return z.at(1);
              },
              "Versuch;Fach;Weg;Startzahl", "1 4 1 3 1", "0=1 1=7 2=6 3=4 4=2"},
        TFall{"GrenzwertWuerfel",
              [](const TTun& tun) {
                  // No count is entered in this dialog; the tally adds up to 500 trials. The first
                  // keys 1 3 1 2 6 are the same five Random(6) draws that the dice start with,
                  // each plus one.
                  Oeffnen<TfrmGrenzwertDlg, TfrmGrenzwert>(
                      GrenzwertDlgU::frmGrenzwertDlg, GrenzwertU::frmGrenzwert,
                      [](TfrmGrenzwertDlg& d) { d.grpAuswahl.ClickItem(1); }, tun);
              },
              kHaeufigkeiten, Zelle(1), "Versuch;Augen;Startzahl", "1 3 1 2 6",
              "1=84 2=85 3=75 4=87 5=83 6=86"}),
    [](const ::testing::TestParamInfo<TFall>& i) { return std::string(i.param.Name); });

// Opens the dice window with 30 trials but starts no run. Tests that need results click Simulation
// themselves.
void Wuerfel(const TTun& tun) {
    Oeffnen<TfrmWuerfelDlg, TfrmWuerfel>(
        WuerfelDlgU::frmWuerfelDlg, WuerfelU::frmWuerfel,
        [](TfrmWuerfelDlg& d) {
            d.GrpWuerfel.ClickItem(0);
            d.EdtAnzahl->SetText("30");
        },
        tun);
}

// Types `text` into the Startzahl dialog and presses Enter (then, if it is still open, `danach`).
void StartzahlEingeben(TFenster& frm, const QString& text,
                       const std::function<void(TfrmStartzahlDlg&)>& danach = {}) {
    // Has to be registered before the click below, since the dialog is modal and the click returns
    // only once it has closed. For the same reason the captured references are still valid when
    // the handler runs.
    TestSupport::BeimNaechstenDialog([&](ui::Form& f) {
        auto& d = dynamic_cast<TfrmStartzahlDlg&>(f);
        d.EdtStartzahl.SetText(QString());
        d.EdtStartzahl.Type(text);
        QTest::keyClick(d.EdtStartzahl.Widget(), Qt::Key_Return);
        // Still showing after Enter means the input was refused. `danach` must then close the
        // dialog, or the click that opened it would not return.
        if (d.Showing() && danach) danach(d);
    });
    EXPECT_TRUE(frm.Startzahl->Click());
}

// The new items take no place of an old one: "&Schließen" stays the last of Formular, the Versuchsliste
// follows "&Tabelle als Text".
TEST(StartzahlDialog, MenuItemsBesideTheOldOnes) {
    Wuerfel([](TFenster& frm) {
        const auto texte = [](const ui::MenuItem& m) {
            QStringList t;
            for (const QAction* a : m.Action()->menu()->actions()) t << a->text();
            return t;
        };
        // The full lists are compared, with order and & shortcuts, so an added, moved or renamed
        // item fails here.
        EXPECT_EQ(texte(frm.Formular), (QStringList{"S&peichern", "&Drucken", "Start&zahl …", "&Schließen"}));
        EXPECT_EQ(texte(frm.Speichern),
                  (QStringList{"&Zwischenablage", "&JPG-Datei", "&Tabelle als Text", "&Versuchsliste …"}));
    });
}

// A screen reader can name every control of the dialog, the field after its label.
TEST(StartzahlDialog, EveryControlHasAName) {
    // Never used by name, but it must live until the controls have been collected, as the helper
    // takes no argument and finds them itself.
    const TfrmStartzahlDlg d;
    const QStringList namenlos = TestSupport::NamenloseSteuerelemente();
    // Only entries containing "Startzahl:" count, so a nameless control of another window does not
    // fail this test.
    EXPECT_TRUE(namenlos.filter(QStringLiteral("Startzahl:")).isEmpty()) << namenlos.join('\n').toStdString();
}

// Bad input is reported and changes nothing: the Startzahl stays, the dialog stays open.
TEST(StartzahlDialog, RejectsBadInputAndKeepsTheStartzahl) {
    Wuerfel([](TFenster& frm) {
        // A known seed comes first; without it, "unchanged" could not be told from "never set".
        StartzahlEingeben(frm, "42");
        ASSERT_EQ(ui::Application::Seed(), 42u);
        // Covers empty input, letters, a sign, ten digits where 999999999 is the largest value, a
        // leading and an inner space, and a decimal comma.
        for (const QString& falsch :
             {QString(), QStringLiteral("abc"), QStringLiteral("-1"), QStringLiteral("1234567890"),
              QStringLiteral(" 42"), QStringLiteral("4 2"), QStringLiteral("4,5")}) {
            // Cleared in each round because exactly one message is expected per input.
            ui::ClearMessages();
            bool offen = false;
            QString feld;
            StartzahlEingeben(frm, falsch, [&](TfrmStartzahlDlg& d) {
                offen = true;
                // Read before cancelling, while the dialog still shows what the refusal left in
                // the field.
                feld = d.EdtStartzahl.Text();
                d.btnAbbrechen.Click();
            });
            EXPECT_TRUE(offen) << falsch.toStdString();
            EXPECT_EQ(feld, QStringLiteral("42")) << "the field shows the Startzahl again";
            ASSERT_EQ(ui::RecordedMessages().size(), 1) << falsch.toStdString();
            EXPECT_TRUE(ui::RecordedMessages().front().contains(QStringLiteral("0 bis 999999999")));
            EXPECT_EQ(ui::Application::Seed(), 42u) << falsch.toStdString();
            EXPECT_EQ(frm.Caption(), QStringLiteral("Würfelsimulation – Startzahl 42"));
        }
    });
}

// "Zufall" is one click away and gives the window its plain caption and the table its plain text.
TEST(StartzahlDialog, ZufallForgetsTheStartzahl) {
    Wuerfel([](TFenster& frm) {
        StartzahlEingeben(frm, "123456789");
        EXPECT_EQ(ui::Application::Seed(), 123456789u);
        TestSupport::BeimNaechstenDialog([](ui::Form& f) {
            auto& d = dynamic_cast<TfrmStartzahlDlg&>(f);
            EXPECT_EQ(d.EdtStartzahl.Text(), QStringLiteral("123456789"));
            EXPECT_EQ(d.LblJetzt.Caption(), QStringLiteral("Jetzt gilt die Startzahl 123456789."));
            d.btnZufall.Click();
        });
        EXPECT_TRUE(frm.Startzahl->Click());
        // Seed returns an optional; empty means that no Startzahl applies, which differs from a
        // Startzahl of 0.
        EXPECT_FALSE(ui::Application::Seed().has_value());
        EXPECT_EQ(frm.Caption(), QStringLiteral("Würfelsimulation"));
        EXPECT_TRUE(frm.Simulation->Click());
        const QList<QStringList> t = frm.TabelleMitStartzahl();
        EXPECT_EQ(t.back().front(), QStringLiteral("Summe")) << "no Startzahl row without a Startzahl";
        // The last CSV column holds the word Zufall where a seeded run has its number, and the
        // last line also ends with CR LF.
        EXPECT_TRUE(QString::fromUtf8(frm.VersuchslisteCsv()).endsWith(QStringLiteral(";Zufall\r\n")));
        EXPECT_TRUE(ui::RecordedMessages().isEmpty());
    });
}

// The list of the last run goes with new start values; saving nothing says so.
TEST(Versuchsliste, NothingToSaveBeforeARun) {
    Wuerfel([](TFenster& frm) {
        bool gezeigt = false;
        // Stands in for the save dialog and records whether it was asked for; nullopt means that
        // no file was chosen.
        ui::SetSavePictureHook([&](ui::SavePictureDialog&) -> std::optional<QString> {
            gezeigt = true;
            return std::nullopt;
        });
        // Calls the handler directly, so it runs whatever state the menu item is in.
        frm.VersuchslisteClick();
        // The hook captures a local variable by reference and must be removed before that variable
        // goes out of scope.
        ui::SetSavePictureHook(nullptr);
        EXPECT_FALSE(gezeigt);
        ASSERT_EQ(ui::RecordedMessages().size(), 1);
        EXPECT_TRUE(ui::RecordedMessages().front().contains(QStringLiteral("keine Versuche")));
    });
}

// A write that fails keeps the file that was there and says why.
TEST(Versuchsliste, AFailedWriteKeepsTheOldFile) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pfad = ordner.filePath(QStringLiteral("klasse.csv"));
    {
        // The inner block closes the file, so its content is on disk before the window writes to
        // the same path.
        QFile alt(pfad);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
    }
    Wuerfel([&](TFenster& frm) {
        // Without a run there would be no trials, and saving would stop at the message before it
        // asked for a file.
        EXPECT_TRUE(frm.Simulation->Click());
        ui::SetSavePictureHook([&](ui::SavePictureDialog& d) -> std::optional<QString> {
            EXPECT_EQ(d.FileName, QStringLiteral("Würfel Versuchsliste"));
            EXPECT_EQ(d.FilterEntries(), QStringList{QStringLiteral("CSV-Datei (*.csv)")});
            return pfad;
        });
        {
            // Lives only in this block, so the limit covers the save and is gone before the file
            // is read again below.
            const TestSupport::TDateiGrenze grenze(16);
            // The click itself still counts as done; the failure shows only in the recorded
            // message.
            EXPECT_TRUE(frm.VersuchslisteSpeichern->Click());
        }
        ui::SetSavePictureHook(nullptr);
        ASSERT_EQ(ui::RecordedMessages().size(), 1);
        EXPECT_TRUE(
            ui::RecordedMessages().front().contains(QStringLiteral("konnte nicht geschrieben werden")));
    });
    QFile alt(pfad);
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    EXPECT_EQ(alt.readAll(), QByteArray("alt"));
    // Hidden files are listed too, so a temporary file left behind by the failed write would be
    // noticed.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("klasse.csv")});
}

} // namespace
