/*
 * Saves pictures through ui::WriteJpeg into a temporary directory and judges the result from the
 * file's bytes, with libjpeg as the reader. Testbild supplies the picture and Lesen fetches the
 * file; ErsterFrameMarker then walks its segments, while Dekodieren collects header fields, tables
 * and pixels for the assertions. The failure tests compare the German message and the directory
 * listing, and one of them checks that an older file survives.
 */
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/Dateigrenze.h"

#include <cstdio>
#include <sys/stat.h>
#include <vector>

#include <jpeglib.h>

#include "platform/output/JpegWriter.h"

namespace {

// A window-sized picture with flat blocks of pure colour, so a decoded pixel can be checked.
QImage Testbild(int breite = 792, int hoehe = 554) {
    QImage bild(breite, hoehe, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.fillRect(0, 0, 64, 64, QColor(255, 0, 0));
    p.fillRect(64, 0, 64, 64, QColor(0, 255, 0));
    p.fillRect(128, 0, 64, 64, QColor(0, 0, 255));
    p.fillRect(192, 0, 64, 64, QColor(0, 0, 128));
    // The lines start at row 80, clear of the colour blocks that end at row 63. They give the
    // encoder detail to store, which makes the file larger than flat areas would. At x = 0 the
    // line ends at column breite, just outside the picture, and is clipped.
    for (int x = 0; x < breite; x += 7) p.drawLine(x, 80, breite - x, hoehe - 1);
    return bild;
}

QByteArray Lesen(const QString& pfad) {
    QFile f(pfad);
    // An unreadable file gives an empty array, for which ErsterFrameMarker returns -1.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// The marker of the first frame header (SOFn), found by walking the marker segments from SOI.
int ErsterFrameMarker(const QByteArray& d) {
    // QByteArray holds plain char, which may be signed; without the cast 0xFF would read as -1 and
    // match no marker.
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(d[i]); };
    if (d.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8) return -1;
    qsizetype i = 2;
    while (i + 4 <= d.size()) {
        if (byte(i) != 0xFF) return -1;
        const int marker = byte(i + 1);
        // C4, C8 and CC lie in the range of the frame headers but mean something else (C4 is a
        // Huffman table), so they are skipped like other segments.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return marker;
        if (marker == 0xDA) return -1; // scan data before any frame header
        // The length is big-endian and counts its own two bytes but not the marker's. A segment at
        // 2 with length bytes 00 10 is 16 long, so the next marker is at 2 + 2 + 16 = 20.
        i += 2 + (byte(i + 2) << 8 | byte(i + 3));
    }
    return -1;
}

QStringList Eintraege(const QString& ordner) {
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Decodes a JPEG file in memory; header fields and the decoded RGB pixels.
struct Dekodiert {
    int Breite = 0;
    int Hoehe = 0;
    // Starts at the value the baseline test rejects, as the other fields do, so a header that was
    // not accepted cannot pass.
    bool Progressiv = true;
    int Komponenten = 0;
    bool Abtastung444 = false;
    // At quality 100 libjpeg scales each table entry to 0 and raises it to 1, the smallest step
    // allowed, so all ones identify that quality.
    bool QuantAlleEins = false;
    bool StandardHuffman = false;
    QImage Bild;
};

Dekodiert Dekodieren(const QByteArray& d) {
    Dekodiert e;
    jpeg_decompress_struct c;
    jpeg_error_mgr fehler;
    // The error manager must be in place before the decompressor is created. The standard one ends
    // the process on a fatal error, so d has to be a complete JPEG; the callers assert that the
    // write succeeded first.
    c.err = jpeg_std_error(&fehler);
    jpeg_create_decompress(&c);
    jpeg_mem_src(&c, reinterpret_cast<const unsigned char*>(d.constData()),
                 static_cast<unsigned long>(d.size()));
    if (jpeg_read_header(&c, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&c);
        return e;
    }
    e.Breite = static_cast<int>(c.image_width);
    e.Hoehe = static_cast<int>(c.image_height);
    e.Progressiv = c.progressive_mode;
    e.Komponenten = c.num_components;
    e.Abtastung444 = true;
    e.QuantAlleEins = true;
    for (int i = 0; i < c.num_components; ++i) {
        const jpeg_component_info& k = c.comp_info[i];
        // Factors of 1 by 1 in every component mean that colour is stored at the same resolution
        // as brightness.
        e.Abtastung444 = e.Abtastung444 && k.h_samp_factor == 1 && k.v_samp_factor == 1;
        // Reading the header stops at the first scan, so the tables defined before it are loaded.
        // A component without a table clears the flag, and the inner loop is skipped.
        const JQUANT_TBL* q = c.quant_tbl_ptrs[k.quant_tbl_no];
        if (!q) e.QuantAlleEins = false;
        for (int j = 0; q && j < DCTSIZE2; ++j) e.QuantAlleEins = e.QuantAlleEins && q->quantval[j] == 1;
    }
    // The standard luminance DC table; an optimised table would be fitted to this picture instead.
    static const UINT8 dcBits[17] = {0, 0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
    // In libjpeg bits[k] is the number of codes k bits long and bits[0] is unused, hence 17
    // entries. Slot 0 is the one its encoder uses for luminance.
    const JHUFF_TBL* dc = c.dc_huff_tbl_ptrs[0];
    e.StandardHuffman = dc && std::equal(dcBits, dcBits + 17, dc->bits);

    // Has to stand between reading the header, which sets a default, and starting the
    // decompression, which fixes the output format.
    c.out_color_space = JCS_RGB;
    jpeg_start_decompress(&c);
    e.Bild = QImage(e.Breite, e.Hoehe, QImage::Format_RGB888);
    while (c.output_scanline < c.output_height) {
        // RGB888 stores three bytes per pixel in the order libjpeg delivers them, so each row is
        // decoded straight into the image.
        JSAMPROW zeile = e.Bild.scanLine(static_cast<int>(c.output_scanline));
        jpeg_read_scanlines(&c, &zeile, 1);
    }
    // Valid only once all rows have been read, which the loop above ensures.
    jpeg_finish_decompress(&c);
    jpeg_destroy_decompress(&c);
    return e;
}

class JpegWriterTest : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture for each test, so no test sees another's files.
    QTemporaryDir Ordner;
    QString Pfad(const QString& name) const { return Ordner.filePath(name); }
};

TEST_F(JpegWriterTest, WritesBaselineQuality100With444Sampling) {
    const QString pfad = Pfad("bild.jpg");
    QString fehler;
    ASSERT_TRUE(ui::WriteJpeg(Testbild(), pfad, &fehler)) << fehler.toStdString();
    const QByteArray d = Lesen(pfad);

    EXPECT_EQ(ErsterFrameMarker(d), 0xC0); // SOF0: baseline
    const Dekodiert e = Dekodieren(d);
    EXPECT_EQ(e.Breite, 792);
    EXPECT_EQ(e.Hoehe, 554);
    EXPECT_FALSE(e.Progressiv);
    EXPECT_EQ(e.Komponenten, 3);
    EXPECT_TRUE(e.Abtastung444);
    EXPECT_TRUE(e.QuantAlleEins);
    EXPECT_TRUE(e.StandardHuffman);
    EXPECT_EQ(Eintraege(Ordner.path()), QStringList{"bild.jpg"}) << "no temporary file may be left behind";
}

TEST_F(JpegWriterTest, KeepsTheColoursOfThePicture) {
    const QString pfad = Pfad("farben.jpg");
    ASSERT_TRUE(ui::WriteJpeg(Testbild(), pfad, nullptr));
    const QImage bild = Dekodieren(Lesen(pfad)).Bild;
    ASSERT_FALSE(bild.isNull());
    struct Fall {
        int X;
        QColor Farbe;
    };
    // Columns 32, 96, 160 and 224 are the middles of the 64 pixel wide blocks, and 400 lies on the
    // white ground. Row 32 is halfway down the blocks and above the lines.
    for (const Fall& f :
         {Fall{32, QColor(255, 0, 0)}, Fall{96, QColor(0, 255, 0)}, Fall{160, QColor(0, 0, 255)},
          Fall{224, QColor(0, 0, 128)}, Fall{400, QColor(255, 255, 255)}}) {
        const QColor ist = bild.pixelColor(f.X, 32);
        // Even with all quantisation steps at 1, the conversion to YCbCr and back rounds, so a
        // channel may be off by a little.
        EXPECT_LE(std::abs(ist.red() - f.Farbe.red()), 2) << f.X;
        EXPECT_LE(std::abs(ist.green() - f.Farbe.green()), 2) << f.X;
        EXPECT_LE(std::abs(ist.blue() - f.Farbe.blue()), 2) << f.X;
    }
}

TEST_F(JpegWriterTest, ReplacesAnExistingFileAndKeepsItsPermissions) {
    const QString pfad = Pfad("bild.jpg");
    // The first picture is smaller, so that a width of 792 further down proves the content was
    // replaced.
    ASSERT_TRUE(ui::WriteJpeg(Testbild(300, 200), pfad, nullptr));
    ASSERT_EQ(::chmod(QFile::encodeName(pfad).constData(), 0640), 0);

    ASSERT_TRUE(ui::WriteJpeg(Testbild(), pfad, nullptr));
    EXPECT_EQ(Dekodieren(Lesen(pfad)).Breite, 792);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(pfad).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(Eintraege(Ordner.path()), QStringList{"bild.jpg"});
}

// Tests run as root, where permission bits stop nothing; these paths fail for root too.
TEST_F(JpegWriterTest, ReportsAPathThatCannotBeWrittenInGerman) {
    QFile datei(Pfad("datei.txt"));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    ASSERT_TRUE(QDir(Ordner.path()).mkdir("ordner.jpg"));

    struct Fall {
        QString Pfad;
        QString Grund;
    };
    const Fall faelle[] = {
        {Pfad("fehlt/bild.jpg"), "Der Ordner existiert nicht."},
        {Pfad("datei.txt/bild.jpg"), "Ein Teil des Pfads ist kein Ordner."},
        {Pfad("ordner.jpg"), "Unter diesem Namen gibt es bereits einen Ordner."},
    };
    for (const Fall& f : faelle) {
        QString fehler;
        EXPECT_FALSE(ui::WriteJpeg(Testbild(), f.Pfad, &fehler)) << f.Pfad.toStdString();
        EXPECT_EQ(fehler, "Die Datei „" + f.Pfad + "“ konnte nicht geschrieben werden: " + f.Grund);
    }
    EXPECT_EQ(Eintraege(Ordner.path()), (QStringList{"datei.txt", "ordner.jpg"}));
    // The listing gives names only; this shows that the folder was not swapped for a file of the
    // same name.
    EXPECT_TRUE(QFileInfo(Pfad("ordner.jpg")).isDir());
}

// A write that fails half-way: the file size limit makes the write of the new file fail after a
// few kilobytes, as a full disk would, for root as well.
TEST_F(JpegWriterTest, AFailedWriteLeavesTheExistingFileIntact) {
    const QString pfad = Pfad("bild.jpg");
    {
        QFile alt(pfad);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("das alte Bild");
    }
    // Made before the limit applies, so that only the write itself runs under it.
    const QImage bild = Testbild();

    QString fehler;
    bool ok = false;
    {
        const TestSupport::TDateiGrenze grenze(4096);
        ok = ui::WriteJpeg(bild, pfad, &fehler);
    }

    EXPECT_FALSE(ok);
    EXPECT_EQ(fehler, "Die Datei „" + pfad + "“ konnte nicht geschrieben werden: Die Datei ist zu groß.");
    // Emptying the target before the new data was complete would already have lost this text.
    EXPECT_EQ(Lesen(pfad), QByteArray("das alte Bild"));
    EXPECT_EQ(Eintraege(Ordner.path()), QStringList{"bild.jpg"});
}

TEST_F(JpegWriterTest, AnEncoderErrorIsReportedAndWritesNothing) {
    // Wider than a JPEG frame can be: libjpeg refuses it, and must not end the program doing so.
    const QImage zuBreit(70000, 1, QImage::Format_RGB888);
    const QString pfad = Pfad("breit.jpg");
    QString fehler;
    EXPECT_FALSE(ui::WriteJpeg(zuBreit, pfad, &fehler));
    // Only the beginning is compared, which leaves open what follows it.
    EXPECT_TRUE(fehler.startsWith("Die Datei „" + pfad +
                                  "“ konnte nicht geschrieben werden: Das Bild ließ sich "
                                  "nicht als JPEG kodieren"))
        << fehler.toStdString();
    EXPECT_TRUE(Eintraege(Ordner.path()).isEmpty());
}

} // namespace
