#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>

namespace ui {

// Writes the picture as a PNG file: lossless, 24-bit colour, so every pixel reads back as it was.
// The same path as WriteJpeg: the file is written next to the target under a temporary name and
// renamed onto it only when complete, so a failure keeps an existing file of that name as it was and
// leaves nothing behind. On failure returns false and, if errorText is given, a German message naming
// the file.
bool WritePng(const QImage& image, const QString& path, QString* errorText);

namespace detail {

// What both picture writers share: the picture converted to `format`, handed to `encode` (which fills
// the bytes, or returns why it could not), and written by WriteFileSafely (platform/output/FileWriter.h): an
// existing file keeps its permissions, a link is written through, a write-protected file or one that
// is no regular file is refused, and on any failure it stays as it was; errorText then gets "Die Datei „path“
// konnte nicht geschrieben werden: reason".
using Encoder = std::function<QString(const QImage& converted, QByteArray& bytes)>;
bool WritePicture(const QImage& image, const QString& path, QImage::Format format, const Encoder& encode,
                  QString* errorText);

} // namespace detail

} // namespace ui
