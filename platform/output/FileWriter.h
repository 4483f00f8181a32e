#pragma once

#include <QByteArray>
#include <QString>

namespace ui {

// Why nothing may be written under this name although the folder allows it, or empty when it may be:
// an existing file that is write-protected, or a name that stands for something other than a regular
// file (a folder, a pipe, a device). A symbolic link counts as what it points to. The reason is one
// German sentence; the save dialog says it before it closes, and WriteFileSafely refuses the same.
QString ReplaceProblem(const QString& path);

// Writes the bytes as the whole content of the file at path, so that nothing is ever lost: they go to
// a fresh temporary file in the same folder, which takes the target's place in one step only once it
// is complete and on the disk. A failure leaves an existing file as it was and nothing behind. An
// existing file keeps its permissions; a symbolic link stays a link and its target gets the new
// content; a write-protected file or one that is not a regular file is refused (ReplaceProblem). On
// failure returns false and, if errorText is given, "Die Datei „path“ konnte nicht geschrieben
// werden: reason".
bool WriteFileSafely(const QString& path, const QByteArray& bytes, QString* errorText);

// The message WriteFileSafely gives for a reason.
QString WriteFailedText(const QString& path, const QString& reason);

namespace detail {

// The last step of WriteFileSafely: the complete temporary file replaces the target (which need not
// exist) in one step, both in one folder. Returns 0 or the error number. On Windows the names are
// UTF-8 and the number is a Win32 error code.
int ReplaceWithTemporary(const QByteArray& temporary, const QByteArray& target);

} // namespace detail

} // namespace ui
