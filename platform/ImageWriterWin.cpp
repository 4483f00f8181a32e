// Saving a picture the Windows way: the bytes go to a fresh file beside the target, which then takes
// the target's place in one step. rename() cannot do that on Windows (it fails on an existing file);
// ReplaceFileW keeps the replaced file's attributes and security, MoveFileExW moves into a free name.
#include "platform/PlatformWin.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <windows.h>

namespace ui::detail {

namespace {
// The target is a folder: no Win32 code says that, so one of our own (bit 29 marks an application's).
constexpr DWORD kTargetIsFolder = 0x20000001;
#ifndef ERROR_DISK_QUOTA_EXCEEDED
constexpr DWORD ERROR_DISK_QUOTA_EXCEEDED = 1295;
#endif

std::wstring Wide(const QString& s) {
    return QFileInfo(s).absoluteFilePath().replace(u'/', u'\\').toStdWString();
}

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
} // namespace

int WriteFileReplacing(const QString& path, const char* data, std::size_t size) {
    const std::wstring target = Wide(path);
    const DWORD attributes = GetFileAttributesW(target.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return kTargetIsFolder;

    std::wstring temp;
    HANDLE h = NewTempFile(QFileInfo(path).absolutePath(), temp);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD e = GetLastError();
        return static_cast<int>(e == ERROR_PATH_NOT_FOUND ? PathProblem(QFileInfo(path).absolutePath()) : e);
    }
    DWORD error = 0;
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
    if (error == 0 && exists) {
        if (!ReplaceFileW(target.c_str(), temp.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                          nullptr)) {
            error = GetLastError();
            // Where the file system cannot replace (some network shares), a move over the old file.
            if (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION &&
                MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
                error = 0;
        }
    } else if (error == 0 && !MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) {
        error = GetLastError();
    }
    if (error != 0) DeleteFileW(temp.c_str());
    return static_cast<int>(error);
}

QString WriteErrorReason(int error) {
    switch (static_cast<DWORD>(error)) {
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
    case kTargetIsFolder:
        return QStringLiteral("Unter diesem Namen gibt es bereits einen Ordner.");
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

} // namespace ui::detail
