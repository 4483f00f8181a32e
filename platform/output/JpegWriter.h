#pragma once

#include <QImage>
#include <QString>

namespace ui {

// Writes the picture as a baseline JPEG file (24-bit colour, quality 100, no chroma subsampling).
// The file is written by WriteFileSafely (platform/output/FileWriter.h): next to the target under a temporary
// name and only put in its place once complete, so a failure never leaves a half-written file behind
// and never touches an existing file of that name; a write-protected file or one that is no regular
// file is refused, a symbolic link is written through. On failure returns false and, if errorText is
// given, a German message naming the file.
bool WriteJpeg(const QImage& image, const QString& path, QString* errorText);

} // namespace ui
