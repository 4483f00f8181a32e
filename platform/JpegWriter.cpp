#include "platform/JpegWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE and size_t declared first
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <jpeglib.h>
// after jpeglib.h, which it builds on
#include <jerror.h>

namespace ui {

namespace {

// libjpeg's own error handler ends the process; ours jumps back into Kodieren instead.
struct FehlerManager {
    jpeg_error_mgr Basis; // first member: libjpeg hands us a pointer to it
    std::jmp_buf Sprung;
    char Meldung[JMSG_LENGTH_MAX];
};

[[noreturn]] void FehlerAbbruch(j_common_ptr c) {
    auto* f = reinterpret_cast<FehlerManager*>(c->err);
    (*c->err->format_message)(c, f->Meldung);
    std::longjmp(f->Sprung, 1);
}

// Warnings of the encoder are of no use to the user; libjpeg would print them to stderr.
void KeineWarnung(j_common_ptr) {}

// The encoder writes into memory first, so a failing disk and a failing encoder are told apart and
// the file is written in one go afterwards.
struct SpeicherZiel {
    jpeg_destination_mgr Basis; // first member, as above
    std::vector<JOCTET>* Daten;
};

constexpr std::size_t ErsterPuffer = 64 * 1024;

void ZielBeginnen(j_compress_ptr c) {
    auto* z = reinterpret_cast<SpeicherZiel*>(c->dest);
    bool ok = true;
    try {
        z->Daten->resize(ErsterPuffer);
    } catch (const std::bad_alloc&) {
        ok = false;
    }
    // Jump only outside the catch block, or the exception object would never be destroyed.
    if (!ok) ERREXIT1(c, JERR_OUT_OF_MEMORY, 1);
    z->Basis.next_output_byte = z->Daten->data();
    z->Basis.free_in_buffer = z->Daten->size();
}

boolean ZielVoll(j_compress_ptr c) {
    auto* z = reinterpret_cast<SpeicherZiel*>(c->dest);
    // libjpeg calls this only when the whole buffer is used up, whatever free_in_buffer says.
    const std::size_t belegt = z->Daten->size();
    bool ok = true;
    try {
        z->Daten->resize(belegt * 2);
    } catch (const std::bad_alloc&) {
        ok = false;
    }
    if (!ok) ERREXIT1(c, JERR_OUT_OF_MEMORY, 2);
    z->Basis.next_output_byte = z->Daten->data() + belegt;
    z->Basis.free_in_buffer = z->Daten->size() - belegt;
    return TRUE;
}

void ZielBeenden(j_compress_ptr c) {
    auto* z = reinterpret_cast<SpeicherZiel*>(c->dest);
    z->Daten->resize(z->Daten->size() - z->Basis.free_in_buffer);
}

// Encodes an RGB888 picture into daten. Nothing with a destructor may live in this frame, since
// an encoder error leaves it by longjmp. Returns false with libjpeg's message in f.Meldung.
bool Kodieren(const QImage& rgb, std::vector<JOCTET>& daten, FehlerManager& f) {
    jpeg_compress_struct c;
    SpeicherZiel ziel;
    c.err = jpeg_std_error(&f.Basis);
    f.Basis.error_exit = FehlerAbbruch;
    f.Basis.output_message = KeineWarnung;
    f.Meldung[0] = '\0';
    if (setjmp(f.Sprung) != 0) {
        jpeg_destroy_compress(&c);
        return false;
    }
    jpeg_create_compress(&c);

    ziel.Basis.init_destination = ZielBeginnen;
    ziel.Basis.empty_output_buffer = ZielVoll;
    ziel.Basis.term_destination = ZielBeenden;
    ziel.Daten = &daten;
    c.dest = &ziel.Basis;

    c.image_width = static_cast<JDIMENSION>(rgb.width());
    c.image_height = static_cast<JDIMENSION>(rgb.height());
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 100, TRUE); // baseline tables: every entry 1 at this quality
    for (int i = 0; i < c.num_components; ++i) {
        c.comp_info[i].h_samp_factor = 1;
        c.comp_info[i].v_samp_factor = 1;
    }
    c.dct_method = JDCT_ISLOW;
    c.optimize_coding = FALSE;

    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
        JSAMPROW zeile = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(c.next_scanline)));
        jpeg_write_scanlines(&c, &zeile, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    return true;
}

QString Grund(int fehler) {
    switch (fehler) {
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
        return QStringLiteral("Systemfehler %1.").arg(fehler);
    }
}

bool AllesSchreiben(int fd, const JOCTET* p, std::size_t rest) {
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
int NeueTempDatei(const QByteArray& ordner, QByteArray& name) {
    for (int versuch = 0; versuch < 100; ++versuch) {
        name =
            ordner + "/.zinkel-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".tmp";
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Writes daten to a temporary file next to ziel and renames it onto ziel. Returns 0 or the errno
// of the step that failed; on failure the temporary file is gone and ziel is as it was.
int SicherSchreiben(const QString& pfad, const std::vector<JOCTET>& daten) {
    const QByteArray ziel = QFile::encodeName(pfad);
    const QByteArray ordner = QFile::encodeName(QFileInfo(pfad).path());

    struct stat alt {};
    const bool gibtEs = ::stat(ziel.constData(), &alt) == 0;
    if (gibtEs && S_ISDIR(alt.st_mode)) return EISDIR;

    QByteArray temp;
    const int fd = NeueTempDatei(ordner, temp);
    if (fd < 0) return errno;

    int fehler = 0;
    if (!AllesSchreiben(fd, daten.data(), daten.size())) fehler = errno;
    // An existing file keeps its permissions when it is replaced.
    if (fehler == 0 && gibtEs && S_ISREG(alt.st_mode) && ::fchmod(fd, alt.st_mode & 07777) != 0)
        fehler = errno;
    // Some file systems cannot sync; that is no reason to fail, a lost write is.
    if (fehler == 0 && ::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) fehler = errno;
    if (::close(fd) != 0 && fehler == 0 && errno != EINTR) fehler = errno;
    if (fehler == 0 && ::rename(temp.constData(), ziel.constData()) != 0) fehler = errno;
    if (fehler != 0) {
        ::unlink(temp.constData());
        return fehler;
    }

    // Make the rename itself durable; a folder that cannot be synced is no error.
    const int ordnerFd = ::open(ordner.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (ordnerFd >= 0) {
        ::fsync(ordnerFd);
        ::close(ordnerFd);
    }
    return 0;
}

} // namespace

bool WriteJpeg(const QImage& image, const QString& path, QString* errorText) {
    const auto melde = [&](const QString& grund) {
        if (errorText)
            *errorText =
                QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: %2").arg(path, grund);
        return false;
    };

    if (image.isNull()) return melde(QStringLiteral("Es gibt kein Bild zum Speichern."));
    if (QFileInfo(path).fileName().isEmpty()) return melde(QStringLiteral("Es fehlt der Dateiname."));

    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    if (rgb.isNull()) return melde(QStringLiteral("Für das Bild reicht der Speicher nicht."));

    std::vector<JOCTET> daten;
    FehlerManager f;
    if (!Kodieren(rgb, daten, f))
        return melde(QStringLiteral("Das Bild ließ sich nicht als JPEG kodieren (%1).")
                         .arg(QString::fromLocal8Bit(f.Meldung)));

    const int fehler = SicherSchreiben(path, daten);
    if (fehler != 0) return melde(Grund(fehler));
    return true;
}

} // namespace ui
