#include "platform/output/FileWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

// The POSIX way; the Windows version's is in FileWriterWin.cpp.
#ifndef _WIN32
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ui {

#ifndef _WIN32
namespace {

bool WriteAll(int fd, const char* p, std::size_t rest) {
    while (rest > 0) {
        const ssize_t n = ::write(fd, p, rest);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        rest -= static_cast<std::size_t>(n);
    }
    return true;
}

QByteArray FolderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// The file a name stands for once its symbolic links are followed; the last one may point to a file
// that does not exist yet. Returns 0 or the error number (ELOOP for a circle of links).
int FollowLinks(const QByteArray& path, QByteArray* resolved) {
    QByteArray now = path;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        if (::lstat(now.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            *resolved = now;
            return 0;
        }
        char target[PATH_MAX];
        const ssize_t n = ::readlink(now.constData(), target, sizeof target - 1);
        if (n < 0) return errno;
        const QByteArray next(target, n);
        now = next.startsWith('/') ? next : FolderOf(now) + '/' + next;
    }
    return ELOOP;
}

// Creates a file of a fresh name in the folder. The mode 0666 lets the umask decide the permissions,
// as for any new file the user saves.
int NewTemporaryFile(const QByteArray& folder, QByteArray& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name =
            folder + "/.zinkel-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".tmp";
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Write protection as the user sees it: no right to write, or no write permission for anybody (which
// the administrator's rights would otherwise pass over).
bool WriteProtected(const QByteArray& path, const struct stat& st) {
    return ::access(path.constData(), W_OK) != 0 || (st.st_mode & 0222) == 0;
}

QString Reason(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("Zugriff verweigert.");
    case ENOENT:
        return QStringLiteral("Der Ordner existiert nicht.");
    case ENOTDIR:
        return QStringLiteral("Ein Teil des Pfads ist kein Ordner.");
    case EISDIR:
        return QStringLiteral("Unter diesem Namen gibt es bereits einen Ordner.");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("Auf dem Datenträger ist nicht genug Platz.");
    case EROFS:
        return QStringLiteral("Der Datenträger ist schreibgeschützt.");
    case EFBIG:
        return QStringLiteral("Die Datei ist zu groß.");
    case ENAMETOOLONG:
        return QStringLiteral("Der Dateiname ist zu lang.");
    case ELOOP:
        return QStringLiteral("Die Verknüpfungen unter diesem Namen führen im Kreis.");
    case EIO:
        return QStringLiteral("Ein-/Ausgabefehler.");
    default:
        return QStringLiteral("Systemfehler %1.").arg(error);
    }
}

// What stands against replacing the resolved target, as a sentence; empty when nothing does.
QString ProblemOf(const QByteArray& target) {
    struct stat st {};
    if (::stat(target.constData(), &st) != 0) return QString();
    if (S_ISDIR(st.st_mode)) return Reason(EISDIR);
    if (!S_ISREG(st.st_mode))
        return QStringLiteral("Unter diesem Namen steht keine gewöhnliche Datei, sondern eine Pipe, ein "
                              "Gerät oder ein Socket; sie wird nicht ersetzt.");
    if (WriteProtected(target, st))
        return QStringLiteral("Die Datei ist schreibgeschützt; sie bleibt, wie sie ist.");
    return QString();
}

} // namespace

namespace detail {

int ReplaceWithTemporary(const QByteArray& temporary, const QByteArray& target) {
    return ::rename(temporary.constData(), target.constData()) == 0 ? 0 : errno;
}

} // namespace detail
#endif

QString WriteFailedText(const QString& path, const QString& reason) {
    return QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: %2").arg(path, reason);
}

#ifndef _WIN32

QString ReplaceProblem(const QString& path) {
    QByteArray target;
    if (const int error = FollowLinks(QFile::encodeName(path), &target); error != 0) return Reason(error);
    return ProblemOf(target);
}

bool WriteFileSafely(const QString& path, const QByteArray& bytes, QString* errorText) {
    const auto fail = [&](const QString& reason) {
        if (errorText) *errorText = WriteFailedText(path, reason);
        return false;
    };
    if (QFileInfo(path).fileName().isEmpty()) return fail(QStringLiteral("Es fehlt der Dateiname."));
    QByteArray target;
    if (const int error = FollowLinks(QFile::encodeName(path), &target); error != 0)
        return fail(Reason(error));
    if (const QString problem = ProblemOf(target); !problem.isEmpty()) return fail(problem);
    struct stat old {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    const QByteArray folder = FolderOf(target);

    QByteArray temporary;
    const int fd = NewTemporaryFile(folder, temporary);
    if (fd < 0) return fail(Reason(errno));

    int error = 0;
    if (!WriteAll(fd, bytes.constData(), static_cast<std::size_t>(bytes.size()))) error = errno;
    if (error == 0 && exists && ::fchmod(fd, old.st_mode & 07777) != 0) error = errno;
    // Some file systems cannot sync; that is no reason to fail, a lost write is.
    if (error == 0 && ::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) error = errno;
    if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
    if (error == 0) error = detail::ReplaceWithTemporary(temporary, target);
    if (error != 0) {
        ::unlink(temporary.constData());
        return fail(Reason(error));
    }

    // Make the replacement itself durable; a folder that cannot be synced is no error.
    const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return true;
}
#endif

} // namespace ui
