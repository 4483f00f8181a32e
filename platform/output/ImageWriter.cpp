#include "platform/output/ImageWriter.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>

#include "platform/output/FileWriter.h"

namespace ui {

namespace detail {

namespace {

QString PictureTargetProblem(const QImage& image, const QString& path) {
    if (image.isNull()) return QStringLiteral("Es gibt kein Bild zum Speichern.");
    if (QFileInfo(path).fileName().isEmpty()) return QStringLiteral("Es fehlt der Dateiname.");
    return QString();
}

} // namespace

bool WritePicture(const QImage& image, const QString& path, QImage::Format format, const Encoder& encode,
                  QString* errorText) {
    const auto fail = [&](const QString& reason) {
        if (errorText) *errorText = WriteFailedText(path, reason);
        return false;
    };
    if (const QString problem = PictureTargetProblem(image, path); !problem.isEmpty()) return fail(problem);
    const QImage converted = image.convertToFormat(format);
    if (converted.isNull()) return fail(QStringLiteral("Für das Bild reicht der Speicher nicht."));
    // Encoded in memory first, so that a failing encoder and a failing disk are told apart and the
    // file is written in one go.
    QByteArray bytes;
    if (const QString problem = encode(converted, bytes); !problem.isEmpty()) return fail(problem);
    return WriteFileSafely(path, bytes, errorText);
}

} // namespace detail

bool WritePng(const QImage& image, const QString& path, QString* errorText) {
    // Without an alpha channel the file is plain 24-bit RGB; the captured windows are opaque.
    return detail::WritePicture(
        image, path, QImage::Format_RGB32,
        [](const QImage& rgb, QByteArray& bytes) {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QImageWriter writer(&buffer, "png");
            return writer.write(rgb) ? QString()
                                     : QStringLiteral("Das Bild ließ sich nicht als PNG kodieren.");
        },
        errorText);
}

} // namespace ui
