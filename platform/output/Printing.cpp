/*
 * Prints a form on one page and remembers where PDF files go. PrintFormFitted has the form redrawn
 * into a picture at the ratio from PrintRatio, and Zeichnen scales that picture onto either the
 * printer itself or a PDF writer working in memory. Around the print dialog, ProposePdfFile fills
 * in a file name before it shows and NotePdfFolder keeps the chosen folder afterwards; the two
 * share letzterPdfOrdner, which lasts as long as the process.
 */
#include "platform/output/Printing.h"

#include "platform/output/FileWriter.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <cmath>

#include "platform/Testing.h"
#include "platform/forms/Form.h"
#include "platform/output/ImageWriter.h"
#include "platform/output/Redraw.h"

namespace ui {

namespace {

// Empty until NotePdfFolder has seen a PDF file name; PdfFolder then falls back to the standard
// folders.
QString letzterPdfOrdner;

constexpr qreal kZielPpi = 300;
constexpr qreal kGroessteRatio = 6;

// The two failures are kept apart because a printer gets a different message for each; the PDF
// branch treats them alike.
enum class Ergebnis { Gedruckt, NichtBegonnen, NichtBeendet };

// Draws the picture on the page, top left, as large as fits.
Ergebnis Zeichnen(QPaintDevice& geraet, const QRect& seite, const QImage& bild) {
    QPainter p;
    if (!p.begin(&geraet)) return Ergebnis::NichtBegonnen;
    const QSize ziel = bild.size().scaled(seite.size(), Qt::KeepAspectRatio);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(QRect(QPoint(0, 0), ziel), bild);
    // Ended explicitly, since the painter's destructor would discard the result that tells a
    // finished job from a failed one.
    return p.end() ? Ergebnis::Gedruckt : Ergebnis::NichtBeendet;
}

} // namespace

// Example: 800 x 600 on a printable area of 4800 x 6600 pixels at 600 dpi fits as 4800 x 3600, 8
// inches wide; 300 * 8 / 800 gives 3.
qreal PrintRatio(QSize logical, const QPrinter& printer) {
    const int dpi = std::max(1, printer.resolution());
    const QRect seite = printer.pageLayout().paintRectPixels(dpi);
    // Also keeps the division by the logical width below from meeting a zero.
    if (logical.isEmpty() || seite.isEmpty()) return 1;
    const QSize passend = logical.scaled(seite.size(), Qt::KeepAspectRatio);
    const qreal zoll = static_cast<qreal>(passend.width()) / dpi;
    const qreal ppi = std::min<qreal>(kZielPpi, dpi);
    // The tiny subtraction keeps rounding noise just above a whole number, such as 3.0000000001,
    // from being raised to 4.
    return std::clamp<qreal>(std::ceil(ppi * zoll / logical.width() - 1e-9), 1, kGroessteRatio);
}

bool PrintFormFitted(Form& form, QPrinter& printer, const std::function<void(qreal)>& pictures,
                     QString* error) {
    const auto fehler = [&](const QString& text) {
        if (error) *error = text;
        return false;
    };
    // Drawn before any painter opens the printer, so running out of memory starts no print job.
    const QImage bild = RedrawForm(form, PrintRatio(QSize(form.ClientWidth(), form.ClientHeight()), printer),
                                   FormPart::Client, pictures);
    if (bild.isNull()) return fehler(QStringLiteral("Für den Druck reicht der Speicher nicht."));
    const int dpi = printer.resolution();
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // The PDF is made in memory and written in one go: a printer writing straight into the file
        // would leave half a file, and no old one, on a full disk.
        QByteArray pdf;
        {
            // Declared before the writer and so destroyed after it; both are gone before the bytes
            // are used below.
            QBuffer puffer(&pdf);
            puffer.open(QIODevice::WriteOnly);
            QPdfWriter schreiber(&puffer);
            schreiber.setPageLayout(printer.pageLayout());
            schreiber.setResolution(dpi);
            schreiber.setTitle(printer.docName());
            schreiber.setCreator(printer.creator());
            if (Zeichnen(schreiber, printer.pageLayout().paintRectPixels(dpi), bild) != Ergebnis::Gedruckt)
                return fehler(QStringLiteral("Die PDF-Datei ließ sich nicht erzeugen."));
        }
        return WriteFileSafely(printer.outputFileName(), pdf, error);
    }
    switch (Zeichnen(printer, printer.pageLayout().paintRectPixels(dpi), bild)) {
    case Ergebnis::Gedruckt:
        return true;
    case Ergebnis::NichtBegonnen:
        return fehler(QStringLiteral(
            "Der Drucker kann nicht drucken. Bitte prüfen Sie, ob ein Drucker eingerichtet ist."));
    case Ergebnis::NichtBeendet:
        break;
    }
    return fehler(
        QStringLiteral("Der Druckauftrag für den Drucker „%1“ konnte nicht abgeschlossen werden. Bitte "
                       "prüfen Sie den Drucker.")
            .arg(printer.printerName()));
}

namespace detail {

// The remembered folder is checked on each call, as it may have been deleted since.
QString PdfFolder() {
    if (!letzterPdfOrdner.isEmpty() && QFileInfo(letzterPdfOrdner).isDir()) return letzterPdfOrdner;
    const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!dokumente.isEmpty() && QFileInfo(dokumente).isDir()) return dokumente;
    return QDir::homePath();
}

void ForgetPdfFolder() { letzterPdfOrdner.clear(); }

// The document name set here later becomes the PDF's title in PrintFormFitted.
void ProposePdfFile(QPrintDialog& dialog, QPrinter& printer, const QString& caption) {
    printer.setDocName(caption);
    const QString datei = QDir(PdfFolder()).filePath(caption + QStringLiteral(".pdf"));
    // The dialog's field for the PDF printer's file; where the dialog has none (a native one) it
    // proposes its own.
    if (auto* feld = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) feld->setText(datei);
}

// Printing on paper leaves the remembered folder alone. The path is made absolute, so a later
// change of the working directory does not shift it.
void NotePdfFolder(const QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        letzterPdfOrdner = QFileInfo(printer.outputFileName()).absolutePath();
}

} // namespace detail

} // namespace ui
