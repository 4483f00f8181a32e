// The print dialog as the user meets it: for the PDF printer it proposes "<caption>.pdf" in the
// documents folder, and once a PDF went elsewhere, that folder for the rest of the program run, for
// every window. And the ratio a print is drawn at reaches 300 pixels per inch on the usual pages.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/Testing.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Form.h"
#include "platform/output/Printing.h"

namespace {

class Druckdialog : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(Heim.isValid());
        altHome_ = qgetenv("HOME");
        altConfig_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", Heim.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", Heim.filePath(".config").toUtf8());
        ui::detail::ForgetPdfFolder();
    }
    void TearDown() override {
        qputenv("HOME", altHome_);
        if (altConfig_.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", altConfig_);
        ui::detail::ForgetPdfFolder();
    }

    // Opens the real print dialog of `form`; once it shows, reads the PDF printer's file field, puts
    // `neu` there (if given) and confirms, or cancels. Returns the proposal read.
    QString Vorschlag(ui::Form& form, ui::PrintDialog& dialog, const QString& neu = QString(),
                      bool drucken = true) {
        QString gelesen = QStringLiteral("(no dialog)");
        // Polls until the dialog shows (at most 10 s), then answers it at once.
        QTimer warten;
        QElapsedTimer seit;
        seit.start();
        QObject::connect(&warten, &QTimer::timeout, [&] {
            auto* dlg = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dlg) {
                if (seit.elapsed() > 10000) warten.stop();
                return;
            }
            warten.stop();
            auto* feld = dlg->findChild<QLineEdit*>(QStringLiteral("filename"));
            gelesen = feld ? feld->text() : QStringLiteral("(no field)");
            if (feld && !neu.isEmpty()) feld->setText(neu);
            if (drucken)
                dlg->accept();
            else
                dlg->reject();
        });
        warten.start(20);
        EXPECT_EQ(dialog.Execute(&form), drucken);
        return gelesen;
    }

    QTemporaryDir Heim;

  private:
    QByteArray altHome_;
    QByteArray altConfig_;
};

TEST_F(Druckdialog, ProposesTheCaptionInTheDocumentsFolderThenTheFolderUsedLast) {
    ui::Form wuerfel(200, 100, QStringLiteral("Würfelsimulation"));
    ui::Form muenzen(200, 100, QStringLiteral("Münzensimulation"));
    ui::PrintDialog d1;
    ui::PrintDialog d2;

    // Without a documents folder the home folder.
    EXPECT_EQ(Vorschlag(wuerfel, d1, QString(), false), Heim.filePath("Würfelsimulation.pdf"));
    ASSERT_TRUE(QDir(Heim.path()).mkpath("Documents"));
    EXPECT_EQ(Vorschlag(wuerfel, d1), Heim.filePath("Documents/Würfelsimulation.pdf"));
    EXPECT_EQ(d1.Printer()->outputFormat(), QPrinter::PdfFormat);

    // The user prints elsewhere; the next proposal, of another window too, is in that folder.
    ASSERT_TRUE(QDir(Heim.path()).mkpath("Blaetter"));
    Vorschlag(wuerfel, d1, Heim.filePath("Blaetter/Stunde 1.pdf"));
    EXPECT_EQ(d1.Printer()->outputFileName(), Heim.filePath("Blaetter/Stunde 1.pdf"));
    EXPECT_EQ(Vorschlag(muenzen, d2), Heim.filePath("Blaetter/Münzensimulation.pdf"));
    EXPECT_EQ(Vorschlag(wuerfel, d1), Heim.filePath("Blaetter/Würfelsimulation.pdf"));
    // A folder that has gone since is not proposed.
    ASSERT_TRUE(QDir(Heim.filePath("Blaetter")).removeRecursively());
    EXPECT_EQ(Vorschlag(muenzen, d2), Heim.filePath("Documents/Münzensimulation.pdf"));
}

// 300 pixels per inch or more for the largest window on A4 and Letter, upright and across, at a printer
// of 300, 600 and 1200 dpi; a printer of 150 dpi gets what it resolves. Never more than 6, which an A3
// page across needs nearly (it gets 292 pixels per inch).
TEST_F(Druckdialog, PrintRatioReaches300PixelsPerInch) {
    const QSize fenster(792, 554);
    for (const auto seite : {QPageSize::A4, QPageSize::Letter})
        for (const auto lage : {QPageLayout::Portrait, QPageLayout::Landscape})
            for (const int dpi : {150, 300, 600, 1200}) {
                QPrinter p(QPrinter::HighResolution);
                p.setOutputFormat(QPrinter::PdfFormat);
                p.setResolution(dpi);
                p.setPageSize(QPageSize(seite));
                p.setPageOrientation(lage);
                const qreal r = ui::PrintRatio(fenster, p);
                SCOPED_TRACE(testing::Message() << seite << "/" << lage << "/" << dpi << " dpi: ratio " << r);
                EXPECT_EQ(r, std::floor(r));
                EXPECT_GE(r, 1);
                EXPECT_LE(r, 6);
                const QSize passend =
                    fenster.scaled(p.pageLayout().paintRectPixels(dpi).size(), Qt::KeepAspectRatio);
                const qreal ppi = fenster.width() * r * dpi / passend.width();
                EXPECT_GE(ppi, std::min(300, dpi) - 0.5);
                // One step less would not reach it: no more pixels than needed.
                if (r > 1) {
                    EXPECT_LT(fenster.width() * (r - 1) * dpi / passend.width(), std::min(300, dpi));
                }
            }
    QPrinter a3(QPrinter::HighResolution);
    a3.setOutputFormat(QPrinter::PdfFormat);
    a3.setPageSize(QPageSize(QPageSize::A3));
    a3.setPageOrientation(QPageLayout::Landscape);
    EXPECT_EQ(ui::PrintRatio(fenster, a3), 6);
}

} // namespace
