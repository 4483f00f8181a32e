#pragma once

#include <QImage>
#include <QString>
#include <cstddef>

namespace ui {

// Writes the picture as a PNG file: lossless, 24-bit colour, so every pixel reads back as it was.
// The same path as WriteJpeg: the file is written next to the target under a temporary name and
// renamed onto it only when complete, so a failure keeps an existing file of that name as it was and
// leaves nothing behind. On failure returns false and, if errorText is given, a German message naming
// the file.
bool WritePng(const QImage& image, const QString& path, QString* errorText);

namespace detail {

// What both picture writers share.

// Why the picture cannot be written at all (no picture, no file name), or an empty text.
QString PictureTargetProblem(const QImage& image, const QString& path);

// Writes the bytes to a fresh temporary file in the target's folder and renames it onto the target.
// Returns 0, or the errno of the step that failed; then the temporary file is gone and the target is
// as it was. An existing file keeps its permissions.
int WriteFileReplacing(const QString& path, const char* data, std::size_t size);

// A German reason for an errno of WriteFileReplacing.
QString WriteErrorReason(int error);

// "Die Datei „path“ konnte nicht geschrieben werden: reason"
QString WriteFailureText(const QString& path, const QString& reason);

} // namespace detail

} // namespace ui
