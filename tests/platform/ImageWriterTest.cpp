/*
 * Saves pictures through ui::WritePng into a temporary directory and checks what is then on disk:
 * the pixels read back, the permission bits and the error text. Each test makes its own directory,
 * which is removed when the test ends. Both close with a listing of it, so that a stray file shows
 * up.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/output/ImageWriter.h"

namespace {

QStringList Eintraege(const QString& ordner) {
    // Hidden and System make dot files count as well, and QDir sorts by name by default, so the
    // expected lists are in alphabetical order.
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

QImage Bild(int breite, int hoehe, QRgb farbe) {
    QImage b(breite, hoehe, QImage::Format_RGB32);
    b.fill(farbe);
    return b;
}

// An existing file is replaced in one step and keeps its permissions; the picture is lossless.
TEST(PngWriterTest, ReplacesAnExistingFileLosslesslyAndKeepsItsPermissions) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pfad = ordner.filePath("bild.png");
    ASSERT_TRUE(ui::WritePng(Bild(300, 200, qRgb(255, 0, 0)), pfad, nullptr));
    // With the common umask 022 a new file would get 0640 only if the old mode was carried over.
    ASSERT_EQ(::chmod(QFile::encodeName(pfad).constData(), 0640), 0);

    QImage neu = Bild(792, 554, qRgb(0, 0, 128));
    // The last pixel of the last row differs from its surroundings by colour, so lossy coding or a
    // cut edge would show.
    neu.setPixel(791, 553, qRgb(1, 2, 3));
    QString fehler;
    ASSERT_TRUE(ui::WritePng(neu, pfad, &fehler)) << fehler.toStdString();
    const QImage gelesen(pfad, "PNG");
    ASSERT_EQ(gelesen.size(), QSize(792, 554));
    EXPECT_FALSE(gelesen.hasAlphaChannel());
    EXPECT_EQ(gelesen.pixel(0, 0), qRgb(0, 0, 128));
    EXPECT_EQ(gelesen.pixel(791, 553), qRgb(1, 2, 3));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(pfad).constData(), &st), 0);
    // The mask drops the file type bits: 0100640 & 07777 gives 0640.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(Eintraege(ordner.path()), QStringList{"bild.png"}) << "no temporary file may be left behind";
}

// The reasons are the JPEG writer's; these paths fail for root too.
TEST(PngWriterTest, ReportsWhatCannotBeWrittenInGerman) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    QFile datei(ordner.filePath("datei.txt"));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    ASSERT_TRUE(QDir(ordner.path()).mkdir("ordner.png"));

    struct Fall {
        QString Pfad;
        QImage Bild;
        QString Grund;
    };
    const QImage gut = Bild(20, 10, qRgb(255, 255, 255));
    const Fall faelle[] = {
        {ordner.filePath("fehlt/bild.png"), gut, "Der Ordner existiert nicht."},
        {ordner.filePath("datei.txt/bild.png"), gut, "Ein Teil des Pfads ist kein Ordner."},
        {ordner.filePath("ordner.png"), gut, "Unter diesem Namen gibt es bereits einen Ordner."},
        {ordner.filePath("leer.png"), QImage(), "Es gibt kein Bild zum Speichern."},
        {ordner.path() + "/", gut, "Es fehlt der Dateiname."},
    };
    for (const Fall& f : faelle) {
        QString fehler;
        EXPECT_FALSE(ui::WritePng(f.Bild, f.Pfad, &fehler)) << f.Pfad.toStdString();
        EXPECT_EQ(fehler, "Die Datei „" + f.Pfad + "“ konnte nicht geschrieben werden: " + f.Grund);
    }
    // Only the two obstacles set up above remain; neither "fehlt" nor "leer.png" was created.
    EXPECT_EQ(Eintraege(ordner.path()), (QStringList{"datei.txt", "ordner.png"}));
}

} // namespace
