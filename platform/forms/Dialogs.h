#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QPrinter;
class QWidget;

namespace ui {

class Form;

// The error box: caption "Fehler", the error symbol and one "OK" button.
void ShowError(const QString& text);

// A save dialog for pictures. It proposes FileName and afterwards keeps the name chosen last, and
// it shows the picture it is about to save beside the file list.
class SavePictureDialog {
  public:
    QString FileName;
    // The file types offered, as pairs "description|pattern|description|pattern…", e.g.
    // "JPEG-Grafikdatei (*.jpg)|*.jpg|PNG-Grafikdatei (*.png)|*.png".
    QString Filter;
    // The type the dialog opens with, counted from 1; afterwards the type the user chose.
    int FilterIndex = 1;
    QString InitialDir;
    QString Title = QStringLiteral("Speichern unter");
    // The picture shown as preview, scaled to fit; none when it is null.
    QImage Preview;
    // The size in pixels the preview names, when the file's picture is larger than the preview.
    QSize PictureSize;
    // Choices under the preview, each a group of radio buttons with a title (captions with an &
    // accelerator). Index is the option the dialog opens with, counted from 0; afterwards the user's.
    struct Choice {
        QString Title;
        QStringList Options;
        int Index = 0;
    };
    QList<Choice> Choices;
    // A choice changed: the owner sets Preview and PictureSize for it, and the preview shows them.
    std::function<void(SavePictureDialog&)> ChoiceChanged;

    // The name the file really gets for the path typed and the type chosen (counted from 1), or why
    // there is none (a German sentence). Without it the typed path is the file's name.
    struct Target {
        QString Path;
        QString Problem;
    };
    std::function<Target(const QString& chosen, int filterIndex)> FinalName;

    // Shows the dialog. Before it closes on "Speichern" it checks the file that will really be written
    // (FinalName): a problem with the name, a name too long for the file system, or an existing file
    // that may not be replaced is said in the error box and the dialog stays open; an existing file is
    // replaced only after the question "Die Datei „name“ gibt es schon. Ersetzen?" is answered "Ja"
    // ("Nein", the default, goes back to the dialog). Returns whether the user chose a name.
    bool Execute(Form* owner);
    // The descriptions of Filter in Qt's form, one per type, in order.
    QStringList FilterEntries() const;
};

// The print dialog; Execute returns whether the user confirmed. The printer it chose stays with it.
class PrintDialog {
  public:
    PrintDialog();
    ~PrintDialog();
    bool Execute(Form* owner);
    // The same for a window that is not one of our forms (the help viewer): the dialog is modal for
    // that window alone, so the rest of the program stays usable while it is open.
    bool ExecuteFor(QWidget* window);
    QPrinter* Printer();

  private:
    std::unique_ptr<QPrinter> printer_;
};

// Puts a picture on the clipboard.
void CopyImageToClipboard(const QImage& image);

// Puts a table on the clipboard as text: `tsv` as text/plain (UTF-8), `csv` as text/csv and `html` as
// text/html, so that each program that takes it picks the form it reads best.
void CopyTableToClipboard(const QString& tsv, const QString& csv, const QString& html);

} // namespace ui
