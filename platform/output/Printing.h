#pragma once

#include <QSize>
#include <QString>
#include <functional>

class QPrinter;
class QPrintDialog;

namespace ui {

class Form;

// The pixel ratio a picture of `logical` size is drawn at for this printer, scaled to fit its page: at
// least 300 pixels per inch on paper (no more than the printer resolves), a whole number so that every
// line stays on whole pixels, and at most 6, which keeps the largest window on the largest usual page
// within a few tens of megabytes.
qreal PrintRatio(QSize logical, const QPrinter& printer);

// Prints the form's client area on one page, scaled to fit the page with its proportions kept, drawn
// anew at PrintRatio (RedrawForm, with `pictures` for the form's off-screen pictures). A PDF printer's
// file is made in memory and written like a saved picture: complete or not at all, an old file of
// that name intact on failure. Returns false with a German error text when the printer cannot print or
// the file cannot be written.
bool PrintFormFitted(Form& form, QPrinter& printer, const std::function<void(qreal)>& pictures,
                     QString* error);

namespace detail {
// Before the print dialog shows: for the PDF printer it proposes "<caption>.pdf" in the folder a PDF
// was printed to last in this program run, at first the user's documents folder (the home folder
// where there is none).
void ProposePdfFile(QPrintDialog& dialog, QPrinter& printer, const QString& caption);
// After the dialog was confirmed: the folder of a PDF printer's file is the next proposal's.
void NotePdfFolder(const QPrinter& printer);
// The folder the next proposal starts in.
QString PdfFolder();
} // namespace detail

} // namespace ui
