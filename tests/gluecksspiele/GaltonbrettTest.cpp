#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <numeric>
#include <vector>

#include "common/GlobalU.h"
#include "common/KennzahlenDlgU.h"
#include "common/Zahlen.h"
#include "gluecksspiele/GaltonbrettDlgU.h"
#include "gluecksspiele/GaltonbrettU.h"
#include "platform/Testing.h"
#include "platform/accessibility/Accessible.h"
#include "platform/forms/Dialogs.h"
#include "platform/system/Application.h"
#include "support/Fenster.h"
#include "support/Galton.h"
#include "support/Lauf.h"
#include "support/Zufall.h"

using namespace Zinkel1;

using namespace GaltonbrettU;
using namespace TestSupport;

namespace {

class GaltonbrettTest
    : public TGaltonbrettTest<TfrmGaltonbrettDlg, TfrmGaltonbrett, GaltonbrettDlgU::frmGaltonbrettDlg,
                              GaltonbrettU::frmGaltonbrett, GlobalU::TProgramm::Gluecksspiele> {
  protected:
    // The start-values dialog as a user fills it in; OK, or the abort button.
    void Startwerte(int reihen, int anzahl, int tempo, bool abbrechen = false) {
        TestSupport::BeimNaechstenDialog([=](ui::Form& f) {
            auto& d = static_cast<TfrmGaltonbrettDlg&>(f);
            d.grpEbenen.ClickItem(reihen - 1);
            d.edtAnzahl.SetText(QString::number(anzahl));
            d.scrFaktor.SetPosition(tempo);
            (abbrechen ? d.btnAbbruch : d.btnOk).Click();
        });
        ASSERT_TRUE(frm().Startwerte->Click());
    }
    void Simulation() {
        Brett().ClearJournal();
        ASSERT_TRUE(frm().Simulation->Click());
    }
};

// A ball from a fixed random source: one draw of 2 per row, right on 1; it lands in the bin of its right
// turns.
TEST(GaltonbrettRechnung, BallFromAGivenRandomSource) {
    TFolge folge({1, 0, 1, 1});
    const TKugelweg weg = Kugel(4, folge.Quelle());
    EXPECT_EQ(weg.Fach, 3);
    EXPECT_EQ(std::vector<bool>(weg.Rechts.begin(), weg.Rechts.begin() + 4),
              (std::vector<bool>{true, false, true, true}));
    EXPECT_EQ(folge.Bereiche, std::vector<int>(4, 2));
}

TEST(GaltonbrettRechnung, BinomialkoeffizientenUndWahrscheinlichkeiten) {
    const int zeile10[] = {1, 10, 45, 120, 210, 252, 210, 120, 45, 10, 1};
    for (int k = 0; k <= 10; ++k) EXPECT_EQ(Binomialkoeffizient(10, k), zeile10[k]) << k;
    EXPECT_EQ(Binomialkoeffizient(1, 0), 1);
    EXPECT_EQ(Binomialkoeffizient(1, 1), 1);
    EXPECT_FLOAT_EQ(BinomialWkt(10, 5, 0.5f), 252.0f / 1024);
    EXPECT_FLOAT_EQ(BinomialWkt(1, 1, 0.5f), 0.5f);
}

TEST(GaltonbrettRechnung, BeschreibungEinzahlUndMehrzahl) {
    EXPECT_EQ(
        Beschreibung(1, 100),
        "Eine Kugel trifft auf 1 Stiftreihe und wird dabei nach links oder rechts abgelenkt. Die Anzahl der "
        "Wegstrecken nach rechts können dabei die Werte 0 - 1 annehmen. Eine Simulation führt diesen Vorgang "
        "100 mal durch.");
    EXPECT_TRUE(Beschreibung(10, 500).startsWith("Eine Kugel trifft auf 10 Stiftreihen und"));
    EXPECT_TRUE(Beschreibung(10, 500).contains("die Werte 0 - 10 annehmen"));
}

TEST_F(GaltonbrettTest, OeffnenZeigtTitelUndLegtBilderAn) {
    EXPECT_EQ(frm().LblOben.Caption(), "Galtonbrett-Simulation");
    EXPECT_EQ(GlobalU::Geschwindigkeit, 10);
    EXPECT_TRUE(frm().Movable());
    EXPECT_FALSE(frm().Simulation->Enabled());
    EXPECT_FALSE(frm().LblAktuell.Visible());
    EXPECT_FALSE(frm().pnlAktuell.Visible());
    ASSERT_TRUE(frm().Hintergrundbild);
    EXPECT_EQ(frm().Hintergrundbild->Width(), 790);
    EXPECT_EQ(frm().Hintergrundbild->Height(), 461);
    // The ball is a red disc on black, the mask the same disc black on white.
    EXPECT_TRUE(IstKugelrot(ui::FromRgb32(frm().imgK.Picture().pixel(8, 8))));
    EXPECT_EQ(ui::FromRgb32(frm().imgK.Picture().pixel(0, 0)), ui::clBlack);
    EXPECT_EQ(ui::FromRgb32(frm().imgS.Picture().pixel(8, 8)), ui::clBlack);
    EXPECT_EQ(ui::FromRgb32(frm().imgS.Picture().pixel(0, 0)), ui::clWhite);
    frm().Close();
    EXPECT_FALSE(frm().Hintergrundbild);
}

TEST_F(GaltonbrettTest, DialogWaehltReihenUndBehaeltSieBeimAbbruch) {
    Startwerte(7, 100, 10);
    EXPECT_EQ(GaltonbrettDlgU::Ebenen, 7);
    EXPECT_EQ(dlg().grpEbenen.Item(6), " 7 Stiftreihen");
    EXPECT_EQ(dlg().scrFaktor.Max(), 20);
    EXPECT_EQ(dlg().scrFaktor.LargeChange(), 2);
    EXPECT_FALSE(dlg().imgNagel.Picture().isNull());
    // The count field has the focus when the dialog opens.
    bool fokus = false;
    TestSupport::BeimNaechstenDialog([&](ui::Form& f) {
        fokus = static_cast<TfrmGaltonbrettDlg&>(f).edtAnzahl.Focused();
        static_cast<TfrmGaltonbrettDlg&>(f).btnAbbruch.Click();
    });
    frm().Startwerte->Click();
    EXPECT_TRUE(fokus);
    EXPECT_EQ(GaltonbrettDlgU::Ebenen, 7);
}

TEST_F(GaltonbrettTest, AbgebrochenerDialogZeigtTitelMitN) {
    Startwerte(3, 100, 0);
    Startwerte(3, 100, 0, true);
    EXPECT_EQ(frm().LblOben.Caption(), "Galtonbrett-Simulationen");
    EXPECT_EQ(frm().LblOben.Font().Color, ui::clMaroon);
    EXPECT_FALSE(frm().Simulation->Enabled());
    EXPECT_FALSE(frm().Drucken.Enabled());
    EXPECT_FALSE(frm().pnlAktuell.Visible());
    EXPECT_FALSE(frm().lblWH->Visible());
    // The board is empty.
    EXPECT_EQ(Brett().Pixel(425, 30), frm().PntTab.BoxColor());
}

TEST_F(GaltonbrettTest, EineStiftreihe) {
    Startwerte(1, 100, 0);
    EXPECT_TRUE(frm().LblOben.Caption().startsWith("Eine Kugel trifft auf 1 Stiftreihe und"));
    EXPECT_EQ(frm().LblOben.Font().Color, ui::clNavy);
    EXPECT_TRUE(frm().Simulation->Enabled());
    EXPECT_TRUE(frm().pnlAktuell.Visible());
    EXPECT_EQ(frm().pnlAktuell.Caption(), "0");
    EXPECT_EQ(frm().pWH->Caption(), "100");
    // One black pin of radius 4 at (425, 30).
    EXPECT_EQ(Brett().Pixel(425, 30), ui::clBlack);
    EXPECT_EQ(Brett().Pixel(427, 30), ui::clBlack);
    EXPECT_NE(Brett().Pixel(431, 30), ui::clBlack);
    const int T = 62;
    for (const int x : {393, 457}) {
        const auto p = TextBei(x, T + 73, ui::clBlack);
        ASSERT_TRUE(p) << x;
        EXPECT_EQ(p->Text, "50,00%");
        EXPECT_TRUE(p->Bold);
        EXPECT_EQ(p->FontSize, 10);
    }
    EXPECT_EQ(TextAn(393, T + 10, ui::clBlack), "0");
    EXPECT_EQ(TextAn(457, T + 10, ui::clBlack), "1");
    const auto titel = TextBei(425 - 96, T + 73, ui::clBlack);
    ASSERT_TRUE(titel);
    EXPECT_EQ(titel->Text, "Berechnet");
    EXPECT_EQ(titel->FontSize, 8);
}

TEST_F(GaltonbrettTest, ZehnStiftreihen) {
    Startwerte(10, 100, 0);
    for (int k = 0; k <= 10; ++k) {
        EXPECT_EQ(TextAn(105 + 64 * k, 360, ui::clBlack), QString::number(k));
    }
    EXPECT_EQ(TextAn(425, 423, ui::clBlack), "24,61%");
    EXPECT_EQ(TextAn(105, 423, ui::clBlack), "0,10%");
    EXPECT_EQ(TextAn(745, 423, ui::clBlack), "0,10%");
    // Table from x = 9 to 777 with its top at y = 350.
    EXPECT_EQ(Brett().Pixel(9, 360), ui::clBlack);
    EXPECT_EQ(Brett().Pixel(777, 360), ui::clBlack);
    EXPECT_EQ(Brett().Pixel(8, 360), frm().PntTab.BoxColor());
    EXPECT_EQ(Brett().Pixel(778, 360), frm().PntTab.BoxColor());
    EXPECT_EQ(Brett().Pixel(100, 350), ui::clBlack);
    EXPECT_EQ(Brett().Pixel(100, 349), frm().PntTab.BoxColor());
    EXPECT_EQ(Brett().Pixel(100, 351), ui::clWhite);
    // Last row of pins at y = 318, from x = 137 to 713.
    EXPECT_EQ(Brett().Pixel(137, 318), ui::clBlack);
    EXPECT_EQ(Brett().Pixel(713, 318), ui::clBlack);
    // The ball waits at (414, 0) on the clean background.
    EXPECT_TRUE(IstKugelrot(Brett().Pixel(425, 11)));
}

// Every frame of a paced run reaches the screen before its pause, and the balls land above their bins.
TEST_F(GaltonbrettTest, JedesBildErreichtDenBildschirmVorDerPause) {
    Startwerte(2, 10, 1);
    // Balls: right-right, left-right, left-left, and so on: bins 2, 1, 0, 2, 1, 0, 2, 1, 0, 2.
    ui::Application::SetRandomSequence({1, 1, 0, 1, 0, 0});
    const int flushVorher = ui::Surface::FlushCount();
    BildZaehler zaehler(frm().PntTab, KugelX, KugelY);
    Simulation();
    const int bilderProKugel = 8 + 2 * 16;
    EXPECT_GE(ui::Surface::FlushCount() - flushVorher, 10 * bilderProKugel);
    ASSERT_GE(static_cast<int>(zaehler.Bilder.size()), 10 * bilderProKugel);

    // The frames of the first ball in the order they were drawn: every one was painted with the ball in it;
    // the end of the run reaches the screen too.
    PruefeErsteKugelUndEnde(zaehler.Bilder, {2, 2});

    // Each ball lands with its centre at 425 + 32 (2r - n), 8 + 32 n frames down; no tile reaches the table.
    const int T = TabelleOben(2);
    const std::vector<int> landungen = Landungen(zaehler.Bilder, 2);
    const int r[] = {2, 1, 0, 2, 1, 0, 2, 1, 0, 2};
    ASSERT_EQ(landungen.size(), 10u);
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(landungen[static_cast<std::size_t>(k)], 425 + 32 * (2 * r[k] - 2)) << k;

    // The table: counts in maroon, shares of the 10 balls in navy.
    const int anzahl[] = {3, 3, 4};
    for (int k = 0; k <= 2; ++k) {
        const auto a = TextBei(FachMitte(2, k), T + 31, ui::clMaroon);
        const auto s = TextBei(FachMitte(2, k), T + 52, ui::clNavy);
        ASSERT_TRUE(a && s) << k;
        EXPECT_EQ(a->Text, QString::number(anzahl[k]));
        EXPECT_EQ(s->Text, Zahlen::FloatToText(anzahl[k] * 10.0L, 2) + "%");
    }
    EXPECT_EQ(frm().pnlAktuell.Caption(), "10");
    EXPECT_EQ(ui::Application::Title(), "Glücksspiele");
    EXPECT_TRUE(frm().Kennzahlen->Enabled());
    EXPECT_TRUE(frm().Drucken.Enabled());
    EXPECT_TRUE(frm().Speichern.Enabled());
}

TEST_F(GaltonbrettTest, NachDemLaufWartetDieKugelObenAufSauberemGrund) {
    Startwerte(5, 20, 0);
    Simulation();
    EXPECT_EQ(KugelX, 414);
    EXPECT_EQ(KugelY, 0);
    const int abweichungen = AbweichungenVomSauberenGrund(frm(), 5);
    EXPECT_EQ(abweichungen, 0);
}

// At speed 0 only the frames that reach the screen are drawn: every paint during the fall shows the
// ball where it stands at that moment, and the frames left out leave nothing behind on the board.
TEST_F(GaltonbrettTest, TempoNullZeichnetDieGezeigtenBilderVollstaendig) {
    Startwerte(10, 300, 0);
    BildZaehler zaehler(frm().PntTab, KugelX, KugelY, true);
    Simulation();
    int imFall = 0;
    for (const TBild& b : zaehler.Bilder) {
        if (b.X == KugelStartX && b.Y == KugelStartY) continue; // between two balls
        ++imFall;
        EXPECT_TRUE(IstKugelrot(b.Mitte)) << b.X << "," << b.Y;
    }
    EXPECT_GT(imFall, 0);
    EXPECT_EQ(AbweichungenVomSauberenGrund(frm(), 10), 0);
}

// Paced (a millisecond a frame), the run serves its messages after every row.
TEST_F(GaltonbrettTest, PauseGreiftErstNachDerLandung) {
    Startwerte(3, 10, 1);
    int gezaehlt = -1;
    QString knopf;
    bool kugelOben = false;
    const auto gelandet = [] { return FachAnzahl[0] + FachAnzahl[1] + FachAnzahl[2] + FachAnzahl[3]; };
    // The pause is asked for while the first ball falls (after its first row) ...
    QTimer blick;
    blick.setInterval(20);
    int warten = 0, nachLandung = 0;
    QObject::connect(&blick, &QTimer::timeout, [&] {
        // ... and looked at once the ball has landed (or 5 s have passed) and the pause has held for a
        // while.
        if (gelandet() == 0 && ++warten < 250) return;
        if (++nachLandung < 5) return;
        blick.stop();
        gezaehlt = gelandet();
        knopf = frm().Stoppen->Caption();
        kugelOben = KugelX == 414 && KugelY == 0 && IstKugelrot(Brett().Pixel(425, 11));
        frm().Stoppen->Click();
    });
    QTimer::singleShot(0, [&] {
        frm().Stoppen->Click();
        blick.start();
    });
    Simulation();
    EXPECT_EQ(gezaehlt, 1);
    EXPECT_EQ(knopf, "Berechnung fortsetzen ( ABBRUCH mit ESC )");
    EXPECT_TRUE(kugelOben);
    EXPECT_EQ(gelandet(), 10);
}

TEST_F(GaltonbrettTest, EscLaesstDieKugelLandenUndKennzahlenZaehlenNurGefalleneKugeln) {
    Startwerte(2, 10, 1);
    ui::Application::SetRandomSequence({1});
    QTimer::singleShot(0, [] { TestSupport::DrueckeEsc(); });
    Simulation();
    EXPECT_EQ(FachAnzahl[2], 1);
    EXPECT_EQ(FachAnzahl[0] + FachAnzahl[1], 0);
    EXPECT_EQ(frm().pnlAktuell.Caption(), "1");
    EXPECT_EQ(KugelX, 414);
    EXPECT_EQ(KugelY, 0);
    EXPECT_TRUE(frm().Kennzahlen->Enabled());
    TestSupport::BeimNaechstenDialog([](ui::Form& f) { static_cast<TfrmKennzahlenDlg&>(f).btnOk.Click(); });
    frm().Kennzahlen->Click();
    EXPECT_FLOAT_EQ(GlobalU::Mittelwert, 2.0f);
    EXPECT_FLOAT_EQ(GlobalU::EmpVarianz, 0.0f);
}

// At speed 0 a ball falls in microseconds and messages are served only every few milliseconds: the
// pause item and ESC still take effect while the run goes on, the pause after the ball under way has
// landed, ESC in the pause at once.
TEST_F(GaltonbrettTest, TempoNullBleibtBedienbar) {
    const auto gelandet = [] { return std::accumulate(FachAnzahl.begin(), FachAnzahl.end(), 0); };
    Startwerte(10, 10000, 0);
    int angehaltenBei = -1, gezaehltInDerPause = -1;
    bool liefNoch = false;
    QTimer::singleShot(50, [&] {
        liefNoch = frm().LaufAktiv();
        frm().Stoppen->Click();
        QTimer::singleShot(30, [&] {
            angehaltenBei = GlobalU::AktVersuch;
            gezaehltInDerPause = gelandet();
            TestSupport::DrueckeEsc();
        });
    });
    Simulation();
    EXPECT_TRUE(liefNoch) << "no message was served before the run ended";
    ASSERT_GT(angehaltenBei, 0) << "the pause never came";
    EXPECT_LT(angehaltenBei, 10000);
    EXPECT_EQ(gezaehltInDerPause, angehaltenBei) << "the ball under way lands before the pause";
    EXPECT_TRUE(GlobalU::EscGedrueckt);
    EXPECT_EQ(GlobalU::AktVersuch, angehaltenBei) << "ESC in the pause ends the run at once";
    EXPECT_EQ(gelandet(), angehaltenBei);
    EXPECT_EQ(KugelX, KugelStartX);
    EXPECT_EQ(KugelY, KugelStartY);

    // Running at speed 0, ESC ends the run after the ball under way.
    int beiEsc = -1;
    QTimer::singleShot(50, [&] {
        beiEsc = GlobalU::AktVersuch;
        TestSupport::DrueckeEsc();
    });
    Simulation();
    ASSERT_GT(beiEsc, 0);
    EXPECT_TRUE(GlobalU::EscGedrueckt);
    EXPECT_LE(GlobalU::AktVersuch, beiEsc + 1);
    EXPECT_EQ(gelandet(), GlobalU::AktVersuch);
}

TEST_F(GaltonbrettTest, KennzahlenFuerVierReihen) {
    Startwerte(4, 10, 0);
    // Five balls all the way right, five all the way left.
    ui::Application::SetRandomSequence({1, 1, 1, 1, 0, 0, 0, 0});
    Simulation();
    QString h1, h2, h3, w1, w2, w3;
    TestSupport::BeimNaechstenDialog([&](ui::Form& f) {
        auto& d = static_cast<TfrmKennzahlenDlg&>(f);
        h1 = d.LblH1Erg.Caption();
        h2 = d.LblH2Erg.Caption();
        h3 = d.LblH3Erg.Caption();
        w1 = d.LblW1Erg.Caption();
        w2 = d.LblW2Erg.Caption();
        w3 = d.LblW3Erg.Caption();
        d.btnOk.Click();
    });
    frm().Kennzahlen->Click();
    EXPECT_EQ(GlobalU::Erwartungswert, 2.0f);
    EXPECT_EQ(GlobalU::Varianz, 1.0f);
    EXPECT_EQ(w1, "2,00");
    EXPECT_EQ(w2, "1,00");
    EXPECT_EQ(w3, "1,00");
    EXPECT_EQ(h1, "2,00");
    EXPECT_EQ(h2, "4,00");
    EXPECT_EQ(h3, "2,00");
}

// A rejected count stays in AnzahlWH when the dialog is then closed by its caption bar, whenever the
// desktop hands the dialog back after the message box: at once, with the next messages, or a little
// later. The field shows "100" and has the focus; nothing validates that "100" behind the user's back.
TEST(GaltonbrettDialog, AbgelehnteAnzahlBleibtNachDemSchliessenKreuz) {
    GlobalU::Programm = GlobalU::TProgramm::Gluecksspiele;
    GlobalU::Geschwindigkeit = 10;
    GlobalU::Abgebrochen = false;
    TfrmGaltonbrettDlg dlg;
    // The box as a desktop shows it: it takes the activation from the dialog while it is open.
    int runde = 0;
    ui::SetMessageHook([&runde](const QString&, const QString&) {
        QPointer<QWidget> dialog = QApplication::activeWindow();
        QApplication::setActiveWindow(nullptr);
        const auto zurueck = [dialog] {
            if (dialog && dialog->isVisible()) QApplication::setActiveWindow(dialog);
        };
        switch (runde % 3) {
        case 0:
            QTimer::singleShot(0, zurueck);
            break;
        case 1:
            zurueck();
            break;
        default:
            QTimer::singleShot(5, zurueck);
            break;
        }
    });
    struct Hook {
        ~Hook() {
            ui::SetMessageHook([](const QString&, const QString&) {});
            ui::ClearMessages();
        }
    } zuruecksetzen;

    // Used before with a valid count: the dialog was left with the focus on OK, so its next opening
    // moves the focus to the count field itself.
    TestSupport::BeimNaechstenDialog([](ui::Form& f) {
        auto& d = static_cast<TfrmGaltonbrettDlg&>(f);
        ui::Application::ProcessMessages();
        QTest::keyClicks(d.edtAnzahl.Widget(), QStringLiteral("5"));
        QTest::mouseClick(d.btnOk.Widget(), Qt::LeftButton);
    });
    ASSERT_EQ(dlg.ShowModal(), ui::mrOk);
    ASSERT_EQ(GlobalU::AnzahlWH, 1005);

    for (runde = 0; runde < 20; ++runde) {
        const QString abgelehnt = runde % 2 ? QStringLiteral("10001") : QStringLiteral("0");
        SCOPED_TRACE(QStringLiteral("Runde %1, %2").arg(runde).arg(abgelehnt).toStdString());
        QStringList meldungen;
        QString feld;
        bool fokus = false;
        TestSupport::BeimNaechstenDialog([&](ui::Form& f) {
            auto& d = static_cast<TfrmGaltonbrettDlg&>(f);
            ui::Application::ProcessMessages(); // the opening's check of the field
            ASSERT_TRUE(d.edtAnzahl.Focused());
            ui::ClearMessages();
            QWidget* eingabe = d.edtAnzahl.Widget();
            QTest::keyClick(eingabe, Qt::Key_End);
            for (qsizetype i = d.edtAnzahl.Text().size(); i > 0; --i)
                QTest::keyClick(eingabe, Qt::Key_Backspace);
            QTest::keyClicks(eingabe, abgelehnt);
            ASSERT_EQ(d.edtAnzahl.Text(), abgelehnt);
            QTest::mouseClick(d.btnOk.Widget(), Qt::LeftButton);
            // Whatever the desktop still has to deliver arrives before the user reaches the close button.
            QTest::qWait(20);
            ui::Application::ProcessMessages();
            meldungen = ui::RecordedMessages();
            feld = d.edtAnzahl.Text();
            fokus = d.edtAnzahl.Focused();
            d.Window()->close();
        });
        EXPECT_EQ(dlg.ShowModal(), ui::mrCancel);
        EXPECT_EQ(meldungen, QStringList{"Die Anzahl der Versuche ist nicht im erlaubten Bereich."});
        EXPECT_EQ(feld, "100");
        EXPECT_TRUE(fokus);
        EXPECT_EQ(GlobalU::AnzahlWH, abgelehnt.toInt());
        EXPECT_FALSE(GlobalU::Abgebrochen);
    }
}

TEST_F(GaltonbrettTest, LangerLaufFolgtDerBinomialverteilung) {
    ui::Application::FixRandomSeed(20240611);
    frm().Close();
    frm().Show(); // seeds the generator
    constexpr int n = 4, N = 1000;
    Startwerte(n, N, 0);
    Simulation();
    double chi2 = 0;
    int summe = 0;
    for (int k = 0; k <= n; ++k) {
        const double e = N * BinomialWkt(n, k, 0.5f);
        chi2 +=
            (FachAnzahl[static_cast<std::size_t>(k)] - e) * (FachAnzahl[static_cast<std::size_t>(k)] - e) / e;
        summe += FachAnzahl[static_cast<std::size_t>(k)];
    }
    EXPECT_EQ(summe, N);
    // 4 degrees of freedom: 18.47 is exceeded with probability 0.001.
    EXPECT_LT(chi2, 18.47);
}

} // namespace

namespace {

// Counting the ways on zinkel1's board: the count without a probability (every way has 0,5^n), the
// item usable only with a board, and off the board as it was.
TEST_F(GaltonbrettTest, WaysIntoABinWithoutProbability) {
    EXPECT_FALSE(frm().PfadeZaehlen->Click()) << "no board yet";
    Startwerte(9, 10, 0);
    const QImage brett = Brett().Image().copy();
    ASSERT_TRUE(frm().PfadeZaehlen->Click());
    EXPECT_EQ(frm().PfadFach(), 4);
    QWidget* w = QApplication::focusWidget();
    QTest::keyClick(w ? w : frm().Window(), Qt::Key_Return);
    QTest::keyClick(w ? w : frm().Window(), Qt::Key_Return);
    ASSERT_TRUE(frm().PfadeFertig());
    EXPECT_EQ(frm().PfadeGezeigt(), 126);
    EXPECT_EQ(ui::LastAnnouncement(frm()), QStringLiteral("126 Wege führen in Fach 4"));
    EXPECT_FALSE(Brett().FindText(QStringLiteral("P(X")));
    ASSERT_TRUE(frm().PfadeZaehlen->Click());
    EXPECT_EQ(Brett().Image(), brett);
    // An aborted dialog leaves no board, and the item is off.
    Startwerte(9, 10, 0, /*abbrechen=*/true);
    EXPECT_FALSE(frm().PfadeZaehlen->Enabled());
}

} // namespace
