#include "platform/forms/Dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#ifdef _WIN32
#include <QPrinterInfo>
#endif
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/Testing.h"
#include "platform/forms/Form.h"
#include "platform/output/FileWriter.h"
#include "platform/output/Printing.h"

namespace ui {

namespace {
std::function<void(const QString&, const QString&)> messageHook;
QStringList recorded;
std::function<std::optional<QString>(SavePictureDialog&)> saveHook;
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

namespace {

constexpr int PreviewWidth = 220;
constexpr int PreviewHeight = 180;

QString SizeText(const SavePictureDialog& d) {
    const QSize size = d.PictureSize.isValid() ? d.PictureSize : d.Preview.size();
    return QStringLiteral("%1 × %2 Pixel").arg(size.width()).arg(size.height());
}

QPixmap PreviewPixmap(const QImage& picture) {
    // Smooth scaling: the preview only has to be recognisable, the file keeps every pixel.
    return QPixmap::fromImage(
        picture.scaled(PreviewWidth - 4, PreviewHeight - 4, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// The preview beside the file list: the picture scaled to fit, its size in pixels, and the choices
// under it; a change of choice shows the picture the owner gives for it.
QWidget* PreviewPane(SavePictureDialog& d, QWidget* parent) {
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
            auto* option = new QRadioButton(d.Choices[c].Options[o], group);
            option->setObjectName(QStringLiteral("PictureChoice%1Option%2").arg(c + 1).arg(o + 1));
            option->setChecked(o == d.Choices[c].Index);
            rows->addWidget(option);
            QObject::connect(option, &QRadioButton::toggled, pane, [&d, c, o, image, size](bool on) {
                if (!on) return;
                d.Choices[c].Index = static_cast<int>(o);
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

// File systems take names of at most this many bytes.
constexpr qsizetype MaxNameBytes = 255;

// A name as the messages quote it: a long one is cut, so the message stays readable.
QString Quoted(const QString& name) {
    constexpr qsizetype Shown = 60;
    return name.size() <= Shown ? name : name.left(Shown) + QStringLiteral("…");
}

QString TooLongText(qsizetype bytes) {
    return QStringLiteral("Der Dateiname ist zu lang: Er hat %1 Byte, erlaubt sind höchstens %2. Bitte "
                          "wählen Sie einen kürzeren Namen.")
        .arg(bytes)
        .arg(MaxNameBytes);
}

qsizetype NameBytes(const QString& path) { return QFile::encodeName(QFileInfo(path).fileName()).size(); }

// "Die Datei „Klasse7.jpg“ gibt es schon. Ersetzen?" with "Ja" and "Nein"; "Nein" is the default and
// the answer to ESC, so that no key pressed in passing replaces a file.
bool ReplaceAsked(QWidget* parent, const QString& name) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Speichern unter"),
                    QStringLiteral("Die Datei „%1“ gibt es schon. Ersetzen?").arg(Quoted(name)),
                    QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("ReplaceQuestion"));
    QPushButton* ja = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    QPushButton* nein = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
    box.setDefaultButton(nein);
    box.setEscapeButton(nein);
    box.exec();
    return box.clickedButton() == ja;
}

// The widget dialog with our checks before it closes. The dialog itself knows only the name typed;
// the name that is written comes from the owner's rule.
class PictureFileDialog : public QFileDialog {
  public:
    PictureFileDialog(QWidget* parent, const QString& title, const QString& start,
                      const SavePictureDialog& owner)
        : QFileDialog(parent, title, start), owner_(owner) {}

    // Watches the name field once the dialog has built it: a name too long for any file system greys
    // out "Speichern" in the widget dialog, so the reason stands beside it and Enter says it too.
    void WatchName() {
        name_ = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name_) return;
        hint_ = new QLabel(this);
        hint_->setObjectName(QStringLiteral("PictureNameProblem"));
        hint_->setWordWrap(true);
        hint_->setStyleSheet(QStringLiteral("color: #800000;"));
        hint_->hide();
        if (auto* grid = qobject_cast<QGridLayout*>(layout()))
            grid->addWidget(hint_, grid->rowCount(), 0, 1, -1);
        QObject::connect(name_, &QLineEdit::textChanged, this, [this] { UpdateHint(); });
        name_->installEventFilter(this);
    }

  protected:
    void accept() override {
        const QStringList files = selectedFiles();
        if (files.isEmpty() || QFileInfo(files.first()).isDir()) return QFileDialog::accept();
        if (Allowed(files.first())) QFileDialog::accept();
    }

    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == name_ && e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && TypedTooLong() > 0) {
                ShowError(TooLongText(TypedTooLong()));
                return true;
            }
        }
        return QFileDialog::eventFilter(watched, e);
    }

  private:
    // The bytes of the last part of the name typed when they are too many, else 0.
    qsizetype TypedTooLong() const {
        if (!name_) return 0;
        const qsizetype bytes = QFile::encodeName(name_->text().section(QLatin1Char('/'), -1)).size();
        return bytes > MaxNameBytes ? bytes : 0;
    }

    void UpdateHint() {
        const qsizetype bytes = TypedTooLong();
        hint_->setText(bytes > 0 ? TooLongText(bytes) : QString());
        hint_->setVisible(bytes > 0);
    }

    bool Allowed(const QString& chosen) {
        const int type = static_cast<int>(owner_.FilterEntries().indexOf(selectedNameFilter())) + 1;
        const SavePictureDialog::Target target =
            owner_.FinalName ? owner_.FinalName(chosen, type) : SavePictureDialog::Target{chosen, {}};
        if (!target.Problem.isEmpty()) {
            ShowError(target.Problem);
            return false;
        }
        const QString name = QFileInfo(target.Path).fileName();
        if (const qsizetype bytes = NameBytes(target.Path); bytes > MaxNameBytes) {
            ShowError(TooLongText(bytes));
            return false;
        }
        if (const QString problem = ReplaceProblem(target.Path); !problem.isEmpty()) {
            ShowError(
                QStringLiteral("Die Datei „%1“ kann nicht ersetzt werden: %2").arg(Quoted(name), problem));
            return false;
        }
        // A link whose target is missing counts as no file: writing it creates the target.
        if (QFileInfo::exists(target.Path)) return ReplaceAsked(this, name);
        return true;
    }

    const SavePictureDialog& owner_;
    QLineEdit* name_ = nullptr;
    QLabel* hint_ = nullptr;
};

} // namespace

QStringList SavePictureDialog::FilterEntries() const {
    const QStringList parts = Filter.split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        QString pattern = i + 1 < parts.size() ? parts[i + 1].trimmed() : QString();
        pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
        if (description.isEmpty() && pattern.isEmpty()) continue;
        // Qt takes the patterns from the parentheses of the description.
        if (description.contains(QLatin1Char('(')) || pattern.isEmpty())
            entries << description;
        else
            entries << QStringLiteral("%1 (%2)").arg(description, pattern);
    }
    return entries;
}

bool SavePictureDialog::Execute(Form* owner) {
    const QStringList entries = FilterEntries();
    if (FilterIndex < 1 || FilterIndex > entries.size()) FilterIndex = 1;
    if (saveHook) {
        auto r = saveHook(*this);
        if (!r) return false;
        FileName = *r;
        if (FilterIndex < 1 || FilterIndex > entries.size()) FilterIndex = 1;
        return true;
    }
    QString start = FileName;
    if (!InitialDir.isEmpty() && QDir::isRelativePath(start))
        start = QDir(InitialDir).filePath(start);
    else if (QDir::isRelativePath(start))
        start = QDir::current().filePath(start);
    PictureFileDialog dlg(owner ? owner->Window() : nullptr, Title, start, *this);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    // The question comes from us, about the file that is really written, not the name typed.
    dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!entries.isEmpty()) {
        dlg.setNameFilters(entries);
        dlg.selectNameFilter(entries.value(FilterIndex - 1));
    }
    dlg.selectFile(start);
    if (!Preview.isNull()) {
        // The widget dialog lays itself out in a grid; the preview takes a column of its own.
        if (auto* grid = qobject_cast<QGridLayout*>(dlg.layout()))
            grid->addWidget(PreviewPane(*this, &dlg), 0, grid->columnCount(), grid->rowCount(), 1);
    }
    dlg.WatchName();
    QSize size(Preview.isNull() ? 760 : 980, Choices.isEmpty() ? 480 : 560);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() - QSize(40, 60));
    dlg.resize(size);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
    FileName = dlg.selectedFiles().first();
    if (const qsizetype chosen = entries.indexOf(dlg.selectedNameFilter()); chosen >= 0)
        FilterIndex = static_cast<int>(chosen) + 1;
    // The folder the user confirmed in becomes the current folder, as the save dialog of the desktop does.
    QDir::setCurrent(QFileInfo(FileName).absolutePath());
    return true;
}

void SetSavePictureHook(std::function<std::optional<QString>(SavePictureDialog&)> hook) {
    saveHook = std::move(hook);
}

PrintDialog::PrintDialog() = default;
PrintDialog::~PrintDialog() = default;

QPrinter* PrintDialog::Printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return printer_.get();
}

namespace {

// Windows' print dialog does not open without a printer: it ends at once as if cancelled, and the
// user would see nothing at all. (Qt's own dialog elsewhere always offers a PDF file.) Nor does it
// open for a printer that names none of the printers there now (made before one was set up, or
// its printer removed since): that printer is made afresh.
bool NoPrinter(std::unique_ptr<QPrinter>& printer) {
#ifdef _WIN32
    const QStringList drucker = QPrinterInfo::availablePrinterNames();
    if (printer && !drucker.contains(printer->printerName())) printer.reset();
    if (!drucker.isEmpty()) return false;
    ShowError(
        QStringLiteral("Es ist kein Drucker eingerichtet. Drucker werden in den Einstellungen von Windows "
                       "unter „Drucker und Scanner“ hinzugefügt."));
    return true;
#else
    (void)printer;
    return false;
#endif
}

} // namespace

bool PrintDialog::Execute(Form* owner) {
    // A print that failed can leave the printer busy or in error, taking no new job: a fresh one then.
    if (printer_ && printer_->printerState() != QPrinter::Idle) printer_.reset();
    if (printHook) return printHook(*Printer());
    if (NoPrinter(printer_)) return false;
    QPrinter* p = Printer();
    QPrintDialog dlg(p, owner ? owner->Window() : nullptr);
    dlg.setWindowTitle(QStringLiteral("Drucken"));
    if (owner) detail::ProposePdfFile(dlg, *p, owner->Caption());
    if (dlg.exec() != QDialog::Accepted) return false;
    detail::NotePdfFolder(*p);
    return true;
}

bool PrintDialog::ExecuteFor(QWidget* window) {
    if (printer_ && printer_->printerState() != QPrinter::Idle) printer_.reset();
    if (printHook) return printHook(*Printer());
    if (NoPrinter(printer_)) return false;
    QPrinter* p = Printer();
    QPrintDialog dlg(p, window);
    dlg.setWindowTitle(QStringLiteral("Drucken"));
    if (window) dlg.setWindowModality(Qt::WindowModal);
    return dlg.exec() == QDialog::Accepted;
}

void SetPrintHook(std::function<bool(QPrinter&)> hook) { printHook = std::move(hook); }

void CopyImageToClipboard(const QImage& image) { QApplication::clipboard()->setImage(image); }

void CopyTableToClipboard(const QString& tsv, const QString& csv, const QString& html) {
    auto* daten = new QMimeData;
    daten->setText(tsv);
    daten->setHtml(html);
    daten->setData(QStringLiteral("text/csv"), csv.toUtf8());
    // The clipboard owns the data from here.
    QApplication::clipboard()->setMimeData(daten);
}

} // namespace ui
