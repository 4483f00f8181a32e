#include "common/BildDatei.h"

QString JpegDateiname(const QString& gewaehlterPfad) {
    // Split by hand rather than with QFileInfo: a path without a folder stays without one, and a
    // dot in a folder name must not count as the name's first dot.
    const qsizetype trenner = gewaehlterPfad.lastIndexOf(QLatin1Char('/'));
    const QString ordner = gewaehlterPfad.left(trenner + 1);
    QString name = gewaehlterPfad.mid(trenner + 1);
    const qsizetype punkt = name.indexOf(QLatin1Char('.'));
    if (punkt >= 0) name.truncate(punkt);
    return ordner + name + QStringLiteral(".jpg");
}

QString JpegFilter() { return QStringLiteral("JPEG-Grafikdatei (*.jpg)"); }
