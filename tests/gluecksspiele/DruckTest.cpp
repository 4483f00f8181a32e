// Worksheet output of the first program's windows: the window drawn anew at a higher ratio for a print
// or a picture in print quality is the window on the screen, only sharper, and the screen stays as it
// was; a print is a PDF at 300 pixels per inch or more, checked with poppler's tools; a print that
// cannot be written keeps the old file; the picture in print quality goes through the save dialog.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "common/BildDatei.h"
#include "gluecksspiele/GaltonbrettDlgU.h"
#include "gluecksspiele/GaltonbrettU.h"
#include "gluecksspiele/RouletteDlgU.h"
#include "gluecksspiele/RouletteU.h"
#include "gluecksspiele/UrneDlgU.h"
#include "gluecksspiele/UrneU.h"
#include "gluecksspiele/WuerfelDlgU.h"
#include "gluecksspiele/WuerfelU.h"
#include "platform/Testing.h"
#include "platform/forms/Dialogs.h"
#include "platform/output/Printing.h"
#include "support/Dateigrenze.h"
#include "support/EscTabelle.h"
#include "support/Neuzeichnung.h"

using namespace Zinkel1;

namespace {

using namespace TestSupport::EscTabelle;

// A window with its start values and a finished run; the window's own part of the table below.
struct TDruckArt {
    const char* Name;
    std::unique_ptr<TOffen> (*Oeffnen)();
    std::function<void(TStartwerteDlg&)> Einstellen;
};

const TDruckArt kArten[] = {
    {"Wuerfel", &Erzeuge<TfrmWuerfelDlg, TfrmWuerfel, WuerfelDlgU::frmWuerfelDlg, WuerfelU::frmWuerfel>,
     [](TStartwerteDlg& d) { Als<TfrmWuerfelDlg>(d).GrpWuerfel.ClickItem(1); }},
    // Balls as pictures in its table.
    {"Urne", &Erzeuge<TfrmUrneDlg, TfrmUrne, UrneDlgU::frmUrneDlg, UrneU::frmUrne>,
     [](TStartwerteDlg& d) {
         auto& u = Als<TfrmUrneDlg>(d);
         u.GrpZiehungen.ClickItem(1);
         u.GrpFarben.ClickItem(0);
         u.GrpZuruecklegen.ClickItem(0);
     }},
    // Draws on the window itself, not on paint boxes.
    {"Roulette",
     &Erzeuge<TfrmRouletteDlg, TfrmRoulette, RouletteDlgU::frmRouletteDlg, RouletteU::frmRoulette>,
     [](TStartwerteDlg&) {}},
    // Keeps the clean board and the ball at the board's ratio.
    {"Galtonbrett",
     &Erzeuge<TfrmGaltonbrettDlg, TfrmGaltonbrett, GaltonbrettDlgU::frmGaltonbrettDlg,
              GaltonbrettU::frmGaltonbrett>,
     [](TStartwerteDlg& d) { Als<TfrmGaltonbrettDlg>(d).grpEbenen.ClickItem(3); }},
};

class Druck : public ::testing::TestWithParam<TDruckArt> {
  protected:
    void SetUp() override {
        GlobalU::Programm = GlobalU::TProgramm::Gluecksspiele;
        altKz_ = KennzahlenDlgU::frmKennzahlenDlg;
        KennzahlenDlgU::frmKennzahlenDlg = &kz_;
        ASSERT_TRUE(Ordner.isValid());
        offen_ = GetParam().Oeffnen();
        ui::ClearMessages();
        Frm().Show();
        QApplication::processEvents();
        TestSupport::BeimNaechstenDialog([](ui::Form& f) {
            auto& d = dynamic_cast<TStartwerteDlg&>(f);
            GetParam().Einstellen(d);
            Anzahl(d, 30);
            d.ScrFaktor.SetPosition(0);
            d.btnOk.Click();
        });
        ASSERT_TRUE(Frm().Startwerte->Click());
        ASSERT_TRUE(Frm().Simulation->Click());
        ASSERT_EQ(GlobalU::AktVersuch, 30);
    }
    void TearDown() override {
        ui::SetPrintHook(nullptr);
        ui::SetSavePictureHook(nullptr);
        BildDatei::LetzterTyp = BildTyp::Jpeg;
        BildDatei::LetzterAusschnitt = BildAusschnitt::Fenster;
        BildDatei::LetzteDruckqualitaet = false;
        if (Frm().Showing()) Frm().Close();
        offen_.reset();
        KennzahlenDlgU::frmKennzahlenDlg = altKz_;
    }

    TExperimentFenster& Frm() const { return offen_->Frm(); }

    // Prints through the print dialog, which chose the PDF printer with this file.
    bool DruckeNach(const QString& pdf, QPageLayout::Orientation lage = QPageLayout::Portrait) {
        ui::SetPrintHook([&](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            p.setPageSize(QPageSize(QPageSize::A4));
            p.setPageOrientation(lage);
            return true;
        });
        return Frm().Drucken.Click();
    }

    QTemporaryDir Ordner;

  private:
    TfrmKennzahlenDlg kz_;
    TfrmKennzahlenDlg* altKz_ = nullptr;
    std::unique_ptr<TOffen> offen_;
};

// The window drawn anew is the window on the screen, sharper, and the screen stays as it was.
TEST_P(Druck, DrawnAnewIsTheScreenSharperAndTheScreenStays) { TestSupport::PruefeNeuzeichnung(Frm()); }

// The printed PDF holds the client area as one picture of at least 300 pixels per inch, upright and
// across the page, as poppler's pdfimages lists it.
TEST_P(Druck, PrintedPdfHasAtLeast300PixelsPerInch) {
    for (const auto lage : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        const QString pdf = Ordner.filePath(lage == QPageLayout::Portrait ? "hoch.pdf" : "quer.pdf");
        ASSERT_TRUE(DruckeNach(pdf, lage));
        EXPECT_TRUE(ui::RecordedMessages().isEmpty()) << ui::RecordedMessages().join(' ').toStdString();
        QProcess liste;
        liste.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
        ASSERT_TRUE(liste.waitForFinished(30000)) << "pdfimages (poppler-utils, scripts/setup.sh)";
        const QStringList zeilen =
            QString::fromUtf8(liste.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        // Two lines of header, then one line per picture: page num type width height color comp bpc enc
        // interp object ID x-ppi y-ppi size ratio.
        ASSERT_EQ(zeilen.size(), 3) << zeilen.join('\n').toStdString();
        const QStringList f = zeilen.at(2).simplified().split(' ');
        ASSERT_GE(f.size(), 14);
        EXPECT_EQ(f.at(3).toInt() * 554, f.at(4).toInt() * 792) << "the window's proportions";
        EXPECT_EQ(f.at(3).toInt() % 792, 0) << "whole device pixels per logical one";
        EXPECT_GE(f.at(12).toInt(), 300) << zeilen.at(2).toStdString();
        EXPECT_GE(f.at(13).toInt(), 300) << zeilen.at(2).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Fenster, Druck, ::testing::ValuesIn(kArten),
                         [](const ::testing::TestParamInfo<TDruckArt>& i) {
                             return std::string(i.param.Name);
                         });

using DruckFehler = Druck;

// A PDF that cannot be written completely (the file size limit stands in for a full disk): the old
// file stays as it was, nothing is left beside it, and "Fehler" says why in German; likewise a folder
// that is not there and a printer that cannot print.
TEST_P(DruckFehler, AFailedPdfKeepsTheOldFile) {
    const QString pdf = Ordner.filePath("blatt.pdf");
    {
        QFile alt(pdf);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("das alte Blatt");
    }
    {
        const TestSupport::TDateiGrenze grenze(4096);
        ASSERT_TRUE(DruckeNach(pdf));
    }
    EXPECT_EQ(ui::RecordedMessages(),
              QStringList{"Die Datei „" + pdf + "“ konnte nicht geschrieben werden: Die Datei ist zu groß."});
    QFile alt(pdf);
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    EXPECT_EQ(alt.readAll(), QByteArray("das alte Blatt"));
    EXPECT_EQ(QDir(Ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"blatt.pdf"});
    // A folder that is not there.
    ui::ClearMessages();
    ASSERT_TRUE(DruckeNach(Ordner.filePath("fehlt/blatt.pdf")));
    EXPECT_EQ(ui::RecordedMessages(),
              QStringList{"Die Datei „" + Ordner.filePath("fehlt/blatt.pdf") +
                          "“ konnte nicht geschrieben werden: Der Ordner existiert nicht."});
    // A printer that cannot print (none of that name is set up).
    ui::ClearMessages();
    ui::SetPrintHook([](QPrinter& p) {
        p.setOutputFileName(QString());
        p.setOutputFormat(QPrinter::NativeFormat);
        p.setPrinterName(QStringLiteral("Kein Drucker dieses Namens"));
        return true;
    });
    ASSERT_TRUE(Frm().Drucken.Click());
    ASSERT_EQ(ui::RecordedMessages().size(), 1);
    // Whether the job fails at its start or its end is the print system's; either is said.
    EXPECT_TRUE(ui::RecordedMessages().at(0) ==
                    "Der Drucker kann nicht drucken. Bitte prüfen Sie, ob ein Drucker eingerichtet ist." ||
                ui::RecordedMessages().at(0) ==
                    "Der Druckauftrag für den Drucker „Kein Drucker dieses Namens“ "
                    "konnte nicht abgeschlossen werden. Bitte prüfen Sie den Drucker.")
        << ui::RecordedMessages().at(0).toStdString();
    // The window stays usable: the next print succeeds.
    ui::ClearMessages();
    ASSERT_TRUE(DruckeNach(pdf));
    EXPECT_TRUE(ui::RecordedMessages().isEmpty());
    ASSERT_TRUE(alt.seek(0));
    alt.close();
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    EXPECT_TRUE(alt.readAll().startsWith("%PDF-"));
}

INSTANTIATE_TEST_SUITE_P(Fenster, DruckFehler, ::testing::Values(kArten[0]),
                         [](const ::testing::TestParamInfo<TDruckArt>& i) {
                             return std::string(i.param.Name);
                         });

using Druckqualitaet = Druck;

// The save dialog's choices as a user leaves them: the default is the window as captured; the content
// in print quality is the client area at four times the pixels, as a file, and the next dialog opens
// with those choices.
TEST_P(Druckqualitaet, SavedPictureOfTheChosenPartAndSize) {
    struct TWahl {
        int Ausschnitt;
        int Groesse;
        QSize Soll;
    };
    const QSize fenster = Frm().CaptureWindow().size();
    const QSize inhalt(Frm().ClientWidth(), Frm().ClientHeight());
    const TWahl wahlen[] = {{0, 0, fenster}, {1, 0, inhalt}, {1, 1, inhalt * 4}, {0, 1, fenster * 4}};
    int n = 0;
    for (const TWahl& w : wahlen) {
        SCOPED_TRACE(testing::Message() << "choice " << w.Ausschnitt << "/" << w.Groesse);
        std::vector<int> beimOeffnen;
        ui::SetSavePictureHook([&](ui::SavePictureDialog& d) -> std::optional<QString> {
            for (const auto& c : d.Choices) beimOeffnen.push_back(c.Index);
            if (d.Choices.size() != 2) return std::nullopt;
            d.Choices[0].Index = w.Ausschnitt;
            d.Choices[1].Index = w.Groesse;
            return Ordner.filePath(QStringLiteral("bild%1").arg(++n));
        });
        ASSERT_TRUE(Frm().Datei.Click());
        EXPECT_TRUE(ui::RecordedMessages().isEmpty()) << ui::RecordedMessages().join(' ').toStdString();
        const QImage bild(Ordner.filePath(QStringLiteral("bild%1.jpg").arg(n)));
        EXPECT_EQ(bild.size(), w.Soll);
        ASSERT_EQ(beimOeffnen.size(), 2u);
        // The first dialog opens with the default, each later one with the choices made before it.
        if (n == 1) {
            EXPECT_EQ(beimOeffnen, (std::vector<int>{0, 0}));
        } else if (n == 3) {
            EXPECT_EQ(beimOeffnen, (std::vector<int>{1, 0}));
        }
    }
    // The sharp content is the content on the screen.
    const QImage scharf(Ordner.filePath("bild3.jpg"));
    EXPECT_LE(TestSupport::Abweichend(Frm().CaptureClient(), scharf), 10);
}

INSTANTIATE_TEST_SUITE_P(Fenster, Druckqualitaet, ::testing::Values(kArten[3]),
                         [](const ::testing::TestParamInfo<TDruckArt>& i) {
                             return std::string(i.param.Name);
                         });

} // namespace

namespace {

// The board keeps its clean background for the ball at the screen's ratio: drawing the window anew at
// four times the pixels leaves it as it was (the drawing had a background of its own at that ratio).
TEST_P(Druckqualitaet, TheBoardKeepsItsOwnBackground) {
    auto& brett = dynamic_cast<TfrmGaltonbrett&>(Frm());
    ASSERT_TRUE(brett.Hintergrundbild);
    const ui::Surface* vorher = brett.Hintergrundbild.get();
    const QImage grund = vorher->Image().copy();
    const qreal ratio = vorher->Ratio();
    const QImage scharf = Frm().Neuzeichnung(4, ui::FormPart::Client);
    ASSERT_FALSE(scharf.isNull());
    EXPECT_EQ(brett.Hintergrundbild.get(), vorher);
    EXPECT_EQ(brett.Hintergrundbild->Ratio(), ratio);
    EXPECT_EQ(brett.Hintergrundbild->Image(), grund);
}

} // namespace
