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

QString BildFilter() {
    return QStringLiteral("JPEG-Grafikdatei (*.jpg)|*.jpg|PNG-Grafikdatei (*.png)|*.png");
}

bool BildSpeichern(const QImage& bild, ui::SavePictureDialog& dialog, ui::Form* besitzer) {
    dialog.Filter = BildFilter();
    dialog.FilterIndex = static_cast<int>(BildDatei::LetzterTyp);
    dialog.Preview = bild;
    const bool gewaehlt = dialog.Execute(besitzer);
    // The dialog keeps its name for next time, not the picture.
    dialog.Preview = QImage();
    if (!gewaehlt) return false;

    const BildTyp typ = dialog.FilterIndex == static_cast<int>(BildTyp::Png) ? BildTyp::Png : BildTyp::Jpeg;
    BildDatei::LetzterTyp = typ;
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
