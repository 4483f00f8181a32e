#include "common/BildDatei.h"

#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/ImageWriter.h"
#include "platform/JpegWriter.h"

QString BildDateiname(const QString& gewaehlterPfad, BildTyp typ) {
    // Split by hand rather than with QFileInfo: a path without a folder stays without one, and a
    // dot in a folder name must not count as the name's first dot.
    const qsizetype trenner = gewaehlterPfad.lastIndexOf(QLatin1Char('/'));
    const QString ordner = gewaehlterPfad.left(trenner + 1);
    QString name = gewaehlterPfad.mid(trenner + 1);
    const qsizetype punkt = name.indexOf(QLatin1Char('.'));
    if (punkt >= 0) name.truncate(punkt);
    return ordner + name + (typ == BildTyp::Png ? QStringLiteral(".png") : QStringLiteral(".jpg"));
}

QString JpegDateiname(const QString& gewaehlterPfad) { return BildDateiname(gewaehlterPfad, BildTyp::Jpeg); }

QString BildDateinameProblem(const QString& gewaehlterPfad) {
    const QString name = gewaehlterPfad.mid(gewaehlterPfad.lastIndexOf(QLatin1Char('/')) + 1);
    if (!name.section(QLatin1Char('.'), 0, 0).isEmpty()) return QString();
    return QStringLiteral("Vor dem ersten Punkt des Namens steht nichts, aus dem sich ein Dateiname machen "
                          "ließe. Bitte geben Sie einen Namen ein, der nicht mit einem Punkt beginnt.");
}

namespace {
BildTyp TypNr(int filterIndex) {
    return filterIndex == static_cast<int>(BildTyp::Png) ? BildTyp::Png : BildTyp::Jpeg;
}
} // namespace

QString BildFilter() { return QStringLiteral("JPEG-Bild (*.jpg)|*.jpg|PNG-Bild (*.png)|*.png"); }

bool BildSpeichern(const QImage& bild, ui::SavePictureDialog& dialog, ui::Form* besitzer) {
    dialog.Filter = BildFilter();
    dialog.FilterIndex = static_cast<int>(BildDatei::LetzterTyp);
    dialog.Preview = bild;
    dialog.FinalName = [](const QString& gewaehlt, int typ) {
        return ui::SavePictureDialog::Target{BildDateiname(gewaehlt, TypNr(typ)),
                                             BildDateinameProblem(gewaehlt)};
    };
    const bool gewaehlt = dialog.Execute(besitzer);
    // The dialog keeps its name for next time, not the picture.
    dialog.Preview = QImage();
    if (!gewaehlt) return false;

    const BildTyp typ = TypNr(dialog.FilterIndex);
    BildDatei::LetzterTyp = typ;
    // The dialog has said it already; a path that came past it writes no file called ".png" either.
    if (const QString problem = BildDateinameProblem(dialog.FileName); !problem.isEmpty()) {
        ui::ShowError(problem);
        return false;
    }
    const QString ziel = BildDateiname(dialog.FileName, typ);
    QString fehler;
    bool ok = false;
    {
        ui::Application::WaitCursor sanduhr;
        ok = typ == BildTyp::Png ? ui::WritePng(bild, ziel, &fehler) : ui::WriteJpeg(bild, ziel, &fehler);
    }
    if (!ok) ui::ShowError(fehler);
    return ok;
}
