// The safe file writer the Windows way: the bytes go to a fresh file beside the target, which then
// takes the target's place in one step. rename() cannot do that on Windows (it fails on an existing
// file); ReplaceFileW keeps the replaced file's attributes and security, MoveFileExW moves into a free
// name. Links and junctions are left to what these calls do with them.
#include "platform/output/FileWriter.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <string>

#include <windows.h>

namespace ui {

namespace {
#ifndef ERROR_DISK_QUOTA_EXCEEDED
constexpr DWORD ERROR_DISK_QUOTA_EXCEEDED = 1295;
#endif

std::wstring Wide(const QString& s) {
    return QFileInfo(s).absoluteFilePath().replace(u'/', u'\\').toStdWString();
}

QByteArray Utf8(const std::wstring& s) { return QString::fromStdWString(s).toUtf8(); }

HANDLE NewTempFile(const QString& folder, std::wstring& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = Wide(folder + QStringLiteral("/~zinkel-") +
                    QString::number(QRandomGenerator::global()->generate64(), 36) + QStringLiteral(".tmp"));
        HANDLE h = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_TEMPORARY,
                               nullptr);
        if (h != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return h;
    }
    return INVALID_HANDLE_VALUE;
}

// A folder that is missing from the path, or a file where a folder should be: Windows says "path not
// found" to both.
DWORD PathProblem(const QString& folder) {
    for (QFileInfo f(folder); !f.filePath().isEmpty(); f = QFileInfo(f.path())) {
        if (f.exists()) return f.isDir() ? ERROR_PATH_NOT_FOUND : ERROR_DIRECTORY;
        if (f.path() == f.filePath()) break;
    }
    return ERROR_PATH_NOT_FOUND;
}

QString Reason(DWORD error) {
    switch (error) {
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return QStringLiteral("Zugriff verweigert.");
    case ERROR_PATH_NOT_FOUND:
    case ERROR_FILE_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
        return QStringLiteral("Der Ordner existiert nicht.");
    case ERROR_DIRECTORY:
        return QStringLiteral("Ein Teil des Pfads ist kein Ordner.");
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_DISK_QUOTA_EXCEEDED:
        return QStringLiteral("Auf dem Datenträger ist nicht genug Platz.");
    case ERROR_WRITE_PROTECT:
        return QStringLiteral("Der Datenträger ist schreibgeschützt.");
    case ERROR_FILE_TOO_LARGE:
        return QStringLiteral("Die Datei ist zu groß.");
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_BUFFER_OVERFLOW:
        return QStringLiteral("Der Dateiname ist zu lang.");
    case ERROR_INVALID_NAME:
        return QStringLiteral("Der Dateiname ist unter Windows nicht erlaubt.");
    default:
        return QStringLiteral("Systemfehler %1.").arg(error);
    }
}

// What stands against replacing the target, as a sentence; empty when nothing does. A device (NUL,
// COM1, a pipe) is no file on a disk; a file with the read-only attribute is write-protected.
QString ProblemOf(const std::wstring& target) {
    HANDLE h = CreateFileW(target.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    // Not there, or not to be opened at all: the write itself says why.
    if (h == INVALID_HANDLE_VALUE) return QString();
    const DWORD type = GetFileType(h);
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = GetFileInformationByHandle(h, &info);
    CloseHandle(h);
    if (type != FILE_TYPE_DISK)
        return QStringLiteral("Unter diesem Namen steht keine gewöhnliche Datei, sondern eine Pipe, ein "
                              "Gerät oder ein Socket; sie wird nicht ersetzt.");
    if (known && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return QStringLiteral("Unter diesem Namen gibt es bereits einen Ordner.");
    if (known && (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY))
        return QStringLiteral("Die Datei ist schreibgeschützt; sie bleibt, wie sie ist.");
    return QString();
}
} // namespace

namespace detail {

int ReplaceWithTemporary(const QByteArray& temporary, const QByteArray& target) {
    const std::wstring temp = QString::fromUtf8(temporary).toStdWString();
    const std::wstring into = QString::fromUtf8(target).toStdWString();
    DWORD error = 0;
    if (GetFileAttributesW(into.c_str()) != INVALID_FILE_ATTRIBUTES) {
        if (!ReplaceFileW(into.c_str(), temp.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                          nullptr)) {
            error = GetLastError();
            // Where the file system cannot replace (some network shares), a move over the old file.
            if (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION &&
                MoveFileExW(temp.c_str(), into.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
                error = 0;
        }
    } else if (!MoveFileExW(temp.c_str(), into.c_str(), MOVEFILE_WRITE_THROUGH)) {
        error = GetLastError();
    }
    return static_cast<int>(error);
}

} // namespace detail

QString ReplaceProblem(const QString& path) { return ProblemOf(Wide(path)); }

bool WriteFileSafely(const QString& path, const QByteArray& bytes, QString* errorText) {
    const auto fail = [&](const QString& reason) {
        if (errorText) *errorText = WriteFailedText(path, reason);
        return false;
    };
    if (QFileInfo(path).fileName().isEmpty()) return fail(QStringLiteral("Es fehlt der Dateiname."));
    const std::wstring target = Wide(path);
    if (const QString problem = ProblemOf(target); !problem.isEmpty()) return fail(problem);

    const QString folder = QFileInfo(path).absolutePath();
    std::wstring temp;
    HANDLE h = NewTempFile(folder, temp);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD e = GetLastError();
        return fail(Reason(e == ERROR_PATH_NOT_FOUND ? PathProblem(folder) : e));
    }
    DWORD error = 0;
    const char* data = bytes.constData();
    const std::size_t size = static_cast<std::size_t>(bytes.size());
    for (std::size_t done = 0; error == 0 && done < size;) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size - done, 1u << 30));
        if (!WriteFile(h, data + done, chunk, &written, nullptr))
            error = GetLastError();
        else
            done += written;
    }
    if (error == 0 && !FlushFileBuffers(h)) error = GetLastError();
    if (!CloseHandle(h) && error == 0) error = GetLastError();
    // The finished file is no temporary one any more.
    if (error == 0) SetFileAttributesW(temp.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (error == 0) error = static_cast<DWORD>(detail::ReplaceWithTemporary(Utf8(temp), Utf8(target)));
    if (error != 0) {
        DeleteFileW(temp.c_str());
        return fail(Reason(error));
    }
    return true;
}

} // namespace ui
