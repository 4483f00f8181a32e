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

// Writes bytes made elsewhere (a printed PDF) the same way: complete under the target's name or not
// at all, an existing file of that name intact on failure; errorText then gets the same message as for
// a picture.
bool WriteFileBytes(const QByteArray& bytes, const QString& path, QString* errorText);

namespace detail {

// What both picture writers share: the picture converted to `format`, handed to `encode` (which fills
// the bytes, or returns why it could not), written to a fresh temporary file in the target's folder
// and renamed onto the target. An existing file keeps its permissions, and on any failure it stays as
// it was; errorText then gets "Die Datei „path“ konnte nicht geschrieben werden: reason".
using Encoder = std::function<QString(const QImage& converted, QByteArray& bytes)>;
bool WritePicture(const QImage& image, const QString& path, QImage::Format format, const Encoder& encode,
                  QString* errorText);

} // namespace detail

} // namespace ui
