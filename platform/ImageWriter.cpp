#include "platform/ImageWriter.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QRandomGenerator>

#ifdef _WIN32
#include "platform/PlatformWin.h" // the file replaced the Windows way
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ui {

namespace detail {

namespace {

#ifndef _WIN32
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

// Creates a file of a fresh name in the target's folder. The mode 0666 lets the umask decide the
// permissions, as for any new file the user saves.
int NewTempFile(const QByteArray& folder, QByteArray& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name =
            folder + "/.zinkel-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".tmp";
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}
#endif

QString PictureTargetProblem(const QImage& image, const QString& path) {
    if (image.isNull()) return QStringLiteral("Es gibt kein Bild zum Speichern.");
    if (QFileInfo(path).fileName().isEmpty()) return QStringLiteral("Es fehlt der Dateiname.");
    return QString();
}

#ifndef _WIN32
int WriteFileReplacing(const QString& path, const char* data, std::size_t size) {
    const QByteArray target = QFile::encodeName(path);
    const QByteArray folder = QFile::encodeName(QFileInfo(path).path());

    struct stat old {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) return EISDIR;

    QByteArray temp;
    const int fd = NewTempFile(folder, temp);
    if (fd < 0) return errno;

    int error = 0;
    if (!WriteAll(fd, data, size)) error = errno;
    if (error == 0 && exists && S_ISREG(old.st_mode) && ::fchmod(fd, old.st_mode & 07777) != 0) error = errno;
    // Some file systems cannot sync; that is no reason to fail, a lost write is.
    if (error == 0 && ::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) error = errno;
    if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
    if (error == 0 && ::rename(temp.constData(), target.constData()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temp.constData());
        return error;
    }

    // Make the rename itself durable; a folder that cannot be synced is no error.
    const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return 0;
}

QString WriteErrorReason(int error) {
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
    case EIO:
        return QStringLiteral("Ein-/Ausgabefehler.");
    default:
        return QStringLiteral("Systemfehler %1.").arg(error);
    }
}
#endif

} // namespace

bool WritePicture(const QImage& image, const QString& path, QImage::Format format, const Encoder& encode,
                  QString* errorText) {
    const auto fail = [&](const QString& reason) {
        if (errorText)
            *errorText =
                QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: %2").arg(path, reason);
        return false;
    };
    if (const QString problem = PictureTargetProblem(image, path); !problem.isEmpty()) return fail(problem);
    const QImage converted = image.convertToFormat(format);
    if (converted.isNull()) return fail(QStringLiteral("Für das Bild reicht der Speicher nicht."));
    // Encoded in memory first, so that a failing encoder and a failing disk are told apart and the
    // file is written in one go.
    QByteArray bytes;
    if (const QString problem = encode(converted, bytes); !problem.isEmpty()) return fail(problem);
    const int error = WriteFileReplacing(path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (error != 0) return fail(WriteErrorReason(error));
    return true;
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
