#include "platform/output/JpegWriter.h"

#include "platform/output/ImageWriter.h"

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE and size_t declared first
#include <new>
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

// The encoder writes into memory (see detail::WritePicture).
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

} // namespace

bool WriteJpeg(const QImage& image, const QString& path, QString* errorText) {
    return detail::WritePicture(
        image, path, QImage::Format_RGB888,
        [](const QImage& rgb, QByteArray& bytes) {
            std::vector<JOCTET> daten;
            FehlerManager f;
            if (!Kodieren(rgb, daten, f))
                return QStringLiteral("Das Bild ließ sich nicht als JPEG kodieren (%1).")
                    .arg(QString::fromLocal8Bit(f.Meldung));
            bytes =
                QByteArray(reinterpret_cast<const char*>(daten.data()), static_cast<qsizetype>(daten.size()));
            return QString();
        },
        errorText);
}

} // namespace ui
