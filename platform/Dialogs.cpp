/*
 * Shows the error box, the save dialog for pictures and the print dialog, and fills the clipboard.
 * Each of the three kinds of dialog first looks at a hook shared by the whole process; a hook that
 * is set answers in place of the visible dialog. The save dialog turns its filter text into Qt
 * name filters, lets the preview pane change the choices in the dialog object directly, and writes
 * the confirmed name and filter back into the same object. The print dialog keeps one printer
 * between calls and replaces it when it is not idle.
 */
#include "platform/Dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/Form.h"
#include "platform/Printing.h"

namespace ui {

namespace {
// An empty function means that no hook is set and the real dialog appears.
std::function<void(const QString&, const QString&)> messageHook;
QStringList recorded;
std::function<std::optional<QString>(SavePictureDialog&)> saveHook;
std::function<bool(QPrinter&)> printHook;
} // namespace

void ShowError(const QString& text) {
    if (messageHook) {
        // Messages are recorded just on this path; a box shown to the user leaves no entry in the
        // list.
        recorded << text;
        messageHook(QStringLiteral("Fehler"), text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Fehler"), text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
}

// An empty function brings the visible box back. Messages recorded so far stay until
// ClearMessages.
void SetMessageHook(std::function<void(const QString&, const QString&)> hook) {
    messageHook = std::move(hook);
}
const QStringList& RecordedMessages() { return recorded; }
void ClearMessages() { recorded.clear(); }

namespace {

constexpr int PreviewWidth = 220;
constexpr int PreviewHeight = 180;

// PictureSize wins over the size of the preview, so the preview may be smaller than the picture it
// stands for: with PictureSize 1600 × 1200 and a preview of 800 × 600 the text is "1600 × 1200
// Pixel".
QString SizeText(const SavePictureDialog& d) {
    const QSize size = d.PictureSize.isValid() ? d.PictureSize : d.Preview.size();
    return QStringLiteral("%1 × %2 Pixel").arg(size.width()).arg(size.height());
}

// The picture has to fit 216 × 176, four pixels less each way than the label, which also draws a
// frame. A 640 × 480 picture is limited by its width (216 / 640 = 0.3375) and becomes 216 × 162.
QPixmap PreviewPixmap(const QImage& picture) {
    // Smooth scaling: the preview only has to be recognisable, the file keeps every pixel.
    return QPixmap::fromImage(
        picture.scaled(PreviewWidth - 4, PreviewHeight - 4, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// The preview beside the file list: the picture scaled to fit, its size in pixels, and the choices
// under it; a change of choice shows the picture the owner gives for it.
QWidget* PreviewPane(SavePictureDialog& d, QWidget* parent) {
    // The pane belongs to the parent and the widgets below belong to the pane or its groups, so Qt
    // deletes them together and nothing here is freed by hand.
    auto* pane = new QWidget(parent);
    pane->setObjectName(QStringLiteral("PicturePreview"));
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(8, 0, 0, 0);
    auto* heading = new QLabel(QStringLiteral("Vorschau"), pane);
    auto* image = new QLabel(pane);
    image->setObjectName(QStringLiteral("PicturePreviewImage"));
    image->setFixedSize(PreviewWidth, PreviewHeight);
    image->setAlignment(Qt::AlignCenter);
    image->setFrameShape(QFrame::StyledPanel);
    image->setPixmap(PreviewPixmap(d.Preview));
    auto* size = new QLabel(SizeText(d), pane);
    size->setObjectName(QStringLiteral("PicturePreviewSize"));
    layout->addWidget(heading);
    layout->addWidget(image);
    layout->addWidget(size);
    for (qsizetype c = 0; c < d.Choices.size(); ++c) {
        auto* group = new QGroupBox(d.Choices[c].Title, pane);
        group->setObjectName(QStringLiteral("PictureChoice%1").arg(c + 1));
        auto* rows = new QVBoxLayout(group);
        for (qsizetype o = 0; o < d.Choices[c].Options.size(); ++o) {
            // Radio buttons with the same parent exclude each other, so a group box per choice
            // keeps the choices independent.
            auto* option = new QRadioButton(d.Choices[c].Options[o], group);
            option->setObjectName(QStringLiteral("PictureChoice%1Option%2").arg(c + 1).arg(o + 1));
            // Set before the signal is connected; otherwise building the pane would already call
            // ChoiceChanged.
            option->setChecked(o == d.Choices[c].Index);
            rows->addWidget(option);
            // The dialog object is captured by reference and must outlive the pane; Execute
            // guarantees this, as its QFileDialog is a local variable. The indices are copied
            // because the loops move on.
            QObject::connect(option, &QRadioButton::toggled, pane, [&d, c, o, image, size](bool on) {
                // A change sends two signals, off for the old option and on for the new one; the
                // work is done once, for the new one.
                if (!on) return;
                d.Choices[c].Index = static_cast<int>(o);
                // Runs before the picture and the size are read again, since the owner may replace
                // both in this call.
                if (d.ChoiceChanged) d.ChoiceChanged(d);
                image->setPixmap(PreviewPixmap(d.Preview));
                size->setText(SizeText(d));
            });
        }
        layout->addWidget(group);
    }
    layout->addStretch(1);
    return pane;
}

} // namespace

// Splits the filter text at "|" and joins each description with its pattern.
// "JPEG-Grafikdatei|*.jpg;*.jpeg" gives "JPEG-Grafikdatei (*.jpg *.jpeg)", because Qt separates
// patterns by spaces.
QStringList SavePictureDialog::FilterEntries() const {
    const QStringList parts = Filter.split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        // With an odd number of parts the last description has no pattern and is later taken over
        // alone.
        QString pattern = i + 1 < parts.size() ? parts[i + 1].trimmed() : QString();
        pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
        // Splitting an empty Filter yields one empty part, which ends here, so the result is an
        // empty list. A pair dropped here does not count for FilterIndex.
        if (description.isEmpty() && pattern.isEmpty()) continue;
        // Qt takes the patterns from the parentheses of the description.
        if (description.contains(QLatin1Char('(')) || pattern.isEmpty())
            entries << description;
        else
            entries << QStringLiteral("%1 (%2)").arg(description, pattern);
    }
    return entries;
}

// Returns false on cancel and leaves FileName alone. Choices made in the preview pane are written
// at once and therefore remain even after a cancel.
bool SavePictureDialog::Execute(Form* owner) {
    const QStringList entries = FilterEntries();
    // FilterIndex counts from 1; a value outside the list, or any value with an empty list,
    // becomes 1.
    if (FilterIndex < 1 || FilterIndex > entries.size()) FilterIndex = 1;
    if (saveHook) {
        auto r = saveHook(*this);
        if (!r) return false;
        FileName = *r;
        // The hook receives the dialog itself and may have changed the index, so it is checked
        // again.
        if (FilterIndex < 1 || FilterIndex > entries.size()) FilterIndex = 1;
        return true;
    }
    QString start = FileName;
    // An absolute FileName is used as it is. A relative one is resolved against InitialDir, or
    // without that against the current folder, which an earlier confirmed dialog may have changed:
    // "bild.jpg" with InitialDir "/tmp" starts at "/tmp/bild.jpg".
    if (!InitialDir.isEmpty() && QDir::isRelativePath(start))
        start = QDir(InitialDir).filePath(start);
    else if (QDir::isRelativePath(start))
        start = QDir::current().filePath(start);
    QFileDialog dlg(owner ? owner->Window() : nullptr, Title, start);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    // The preview is inserted into the layout of Qt's own widget dialog; a native dialog offers no
    // such layout.
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!entries.isEmpty()) {
        dlg.setNameFilters(entries);
        dlg.selectNameFilter(entries.value(FilterIndex - 1));
    }
    dlg.selectFile(start);
    // The choices sit in the pane as well, so without a preview they are not shown.
    if (!Preview.isNull()) {
        // The widget dialog lays itself out in a grid; the preview takes a column of its own.
        if (auto* grid = qobject_cast<QGridLayout*>(dlg.layout()))
            grid->addWidget(PreviewPane(*this, &dlg), 0, grid->columnCount(), grid->rowCount(), 1);
    }
    // The wanted size is cut to the available screen less a margin: of 980 × 560, a screen area of
    // 800 × 600 leaves 760 × 540.
    QSize size(Preview.isNull() ? 760 : 980, Choices.isEmpty() ? 480 : 560);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() - QSize(40, 60));
    dlg.resize(size);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
    FileName = dlg.selectedFiles().first();
    // Back to counting from 1. If the selected filter is not in the list the index stays, and of
    // two equal entries the first one is reported.
    if (const qsizetype chosen = entries.indexOf(dlg.selectedNameFilter()); chosen >= 0)
        FilterIndex = static_cast<int>(chosen) + 1;
    // The folder the user confirmed in becomes the current folder, as the save dialog of the desktop does.
    QDir::setCurrent(QFileInfo(FileName).absolutePath());
    return true;
}

void SavePictureDialog::SetHook(std::function<std::optional<QString>(SavePictureDialog&)> hook) {
    saveHook = std::move(hook);
}

PrintDialog::PrintDialog() = default;
// Defined here because the header only declares QPrinter, and unique_ptr needs the complete type
// to delete it.
PrintDialog::~PrintDialog() = default;

QPrinter* PrintDialog::Printer() {
    // Created on first use and then kept, so settings chosen in one dialog are there for the next.
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return printer_.get();
}

// Returns whether the user confirmed. Replacing the printer makes a pointer obtained earlier from
// Printer invalid, so callers should fetch it again after this call.
bool PrintDialog::Execute(Form* owner) {
    // A print that failed can leave the printer busy or in error, taking no new job: a fresh one then.
    if (printer_ && printer_->printerState() != QPrinter::Idle) printer_.reset();
    QPrinter* p = Printer();
    // The hook gets the real printer and can set it up; the PDF steps around the dialog are
    // skipped.
    if (printHook) return printHook(*p);
    QPrintDialog dlg(p, owner ? owner->Window() : nullptr);
    dlg.setWindowTitle(QStringLiteral("Drucken"));
    if (owner) detail::ProposePdfFile(dlg, *p, owner->Caption());
    if (dlg.exec() != QDialog::Accepted) return false;
    detail::NotePdfFolder(*p);
    return true;
}

// Variant for a plain widget, without the PDF proposal of Execute. With a window given, the dialog
// blocks that window rather than the whole application.
bool PrintDialog::ExecuteFor(QWidget* window) {
    if (printer_ && printer_->printerState() != QPrinter::Idle) printer_.reset();
    QPrinter* p = Printer();
    if (printHook) return printHook(*p);
    QPrintDialog dlg(p, window);
    dlg.setWindowTitle(QStringLiteral("Drucken"));
    if (window) dlg.setWindowModality(Qt::WindowModal);
    return dlg.exec() == QDialog::Accepted;
}

void PrintDialog::SetHook(std::function<bool(QPrinter&)> hook) { printHook = std::move(hook); }

void CopyImageToClipboard(const QImage& image) { QApplication::clipboard()->setImage(image); }

void CopyTableToClipboard(const QString& tsv, const QString& csv, const QString& html) {
    // One table in three formats; the program that pastes takes the one it understands.
    auto* daten = new QMimeData;
    daten->setText(tsv);
    daten->setHtml(html);
    daten->setData(QStringLiteral("text/csv"), csv.toUtf8());
    // The clipboard owns the data from here.
    QApplication::clipboard()->setMimeData(daten);
}

} // namespace ui
