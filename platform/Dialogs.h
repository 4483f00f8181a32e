#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QPrinter;

namespace ui {

class Form;

// The error box: caption "Fehler", the error symbol and one "OK" button.
void ShowError(const QString& text);
// Tests record the messages instead of showing a modal box.
void SetMessageHook(std::function<void(const QString& caption, const QString& text)> hook);
// The messages shown since the last call of ClearMessages, when the test hook of InitForTests is on.
const QStringList& RecordedMessages();
void ClearMessages();

// A save dialog for pictures. It proposes FileName and afterwards keeps the name chosen last.
class SavePictureDialog {
  public:
    QString FileName;
    QString Filter; // "JPEG-Grafikdatei (*.jpg)|*.jpg" form: description|pattern
    QString InitialDir;
    QString Title = QStringLiteral("Speichern unter");
    bool Execute(Form* owner);
    // Tests answer the dialog through this: return the chosen path, or nothing for "Abbrechen".
    static void SetHook(std::function<std::optional<QString>(const SavePictureDialog&)> hook);
};

// The print dialog; Execute returns whether the user confirmed. The printer it chose stays with it.
class PrintDialog {
  public:
    PrintDialog();
    ~PrintDialog();
    bool Execute(Form* owner);
    QPrinter* Printer();
    // Tests: confirm (true) or cancel (false) without showing anything; the printer prints to this PDF.
    static void SetHook(std::function<bool(QPrinter&)> hook);

  private:
    std::unique_ptr<QPrinter> printer_;
};

// Prints the picture on one page, scaled to fit the page with its proportions kept.
// Returns false with a German error text when the printer cannot print.
bool PrintImageFitted(const QImage& image, QPrinter& printer, QString* error);

// Puts a picture on the clipboard.
void CopyImageToClipboard(const QImage& image);

} // namespace ui
