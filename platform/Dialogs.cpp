#include "platform/Dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/Form.h"

namespace ui {

namespace {
std::function<void(const QString&, const QString&)> messageHook;
QStringList recorded;
std::function<std::optional<QString>(const SavePictureDialog&)> saveHook;
std::function<bool(QPrinter&)> printHook;
} // namespace

void ShowError(const QString& text) {
    if (messageHook) {
        recorded << text;
        messageHook(QStringLiteral("Fehler"), text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Fehler"), text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
}

void SetMessageHook(std::function<void(const QString&, const QString&)> hook) {
    messageHook = std::move(hook);
}
const QStringList& RecordedMessages() { return recorded; }
void ClearMessages() { recorded.clear(); }

bool SavePictureDialog::Execute(Form* owner) {
    if (saveHook) {
        auto r = saveHook(*this);
        if (!r) return false;
        FileName = *r;
        return true;
    }
    const int bar = Filter.indexOf(QLatin1Char('|'));
    const QString qtFilter = bar < 0 ? Filter : Filter.left(bar);
    QString start = FileName;
    if (!InitialDir.isEmpty() && QDir::isRelativePath(start))
        start = QDir(InitialDir).filePath(start);
    else if (QDir::isRelativePath(start))
        start = QDir::current().filePath(start);
    QFileDialog dlg(owner ? owner->Window() : nullptr, Title, start, qtFilter);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    dlg.selectFile(start);
    dlg.resize(760, 480);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
    FileName = dlg.selectedFiles().first();
    // The folder the user confirmed in becomes the current folder, as the save dialog of the desktop does.
    QDir::setCurrent(QFileInfo(FileName).absolutePath());
    return true;
}

void SavePictureDialog::SetHook(std::function<std::optional<QString>(const SavePictureDialog&)> hook) {
    saveHook = std::move(hook);
}

PrintDialog::PrintDialog() = default;
PrintDialog::~PrintDialog() = default;

QPrinter* PrintDialog::Printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return printer_.get();
}

bool PrintDialog::Execute(Form* owner) {
    QPrinter* p = Printer();
    if (printHook) return printHook(*p);
    QPrintDialog dlg(p, owner ? owner->Window() : nullptr);
    dlg.setWindowTitle(QStringLiteral("Drucken"));
    return dlg.exec() == QDialog::Accepted;
}

void PrintDialog::SetHook(std::function<bool(QPrinter&)> hook) { printHook = std::move(hook); }

bool PrintImageFitted(const QImage& image, QPrinter& printer, QString* error) {
    QPainter p;
    if (!p.begin(&printer)) {
        if (error)
            *error = QStringLiteral(
                "Der Drucker kann nicht drucken. Bitte prüfen Sie, ob ein Drucker eingerichtet ist.");
        return false;
    }
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QSize target = image.size().scaled(page.size(), Qt::KeepAspectRatio);
    p.drawImage(QRect(QPoint(0, 0), target), image);
    if (!p.end()) {
        if (error) *error = QStringLiteral("Der Druckauftrag konnte nicht abgeschlossen werden.");
        return false;
    }
    return true;
}

void CopyImageToClipboard(const QImage& image) { QApplication::clipboard()->setImage(image); }

} // namespace ui
