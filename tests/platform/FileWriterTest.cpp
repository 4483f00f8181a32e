// The POSIX writer: pipes, symbolic links and permission bits. The Windows version's is tested in
// tests/windows.
#ifndef _WIN32
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/output/FileWriter.h"

namespace {

QByteArray Lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Schreiben(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

QStringList Eintraege(const QString& ordner) {
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

mode_t Art(const QString& pfad) {
    struct stat st {};
    EXPECT_EQ(::lstat(QFile::encodeName(pfad).constData(), &st), 0) << pfad.toStdString();
    return st.st_mode;
}

// What may not be replaced stays exactly as it was, with a German reason, and nothing is left behind.
// The write-protected file is refused for the administrator as well.
TEST(FileWriterTest, ProtectedAndSpecialFilesAreRefusedAndStayAsTheyWere) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString geschuetzt = ordner.filePath("geschuetzt.png");
    Schreiben(geschuetzt, "alt");
    ASSERT_EQ(::chmod(QFile::encodeName(geschuetzt).constData(), 0444), 0);
    const QString fifo = ordner.filePath("fifo.png");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const QString kreis = ordner.filePath("kreis.png");
    ASSERT_EQ(::symlink("kreis.png", QFile::encodeName(kreis).constData()), 0);
    const QString aufGeschuetzt = ordner.filePath("verweis.png");
    ASSERT_EQ(::symlink("geschuetzt.png", QFile::encodeName(aufGeschuetzt).constData()), 0);
    const QStringList vorher = Eintraege(ordner.path());

    struct Fall {
        QString Pfad;
        QString Grund;
    };
    const QString schreibgeschuetzt = "Die Datei ist schreibgeschützt; sie bleibt, wie sie ist.";
    const Fall faelle[] = {
        {geschuetzt, schreibgeschuetzt},
        {aufGeschuetzt, schreibgeschuetzt},
        {fifo, "Unter diesem Namen steht keine gewöhnliche Datei, sondern eine Pipe, ein Gerät oder ein "
               "Socket; sie wird nicht ersetzt."},
        {kreis, "Die Verknüpfungen unter diesem Namen führen im Kreis."},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(ui::ReplaceProblem(f.Pfad), f.Grund) << f.Pfad.toStdString();
        QString fehler;
        EXPECT_FALSE(ui::WriteFileSafely(f.Pfad, "neu", &fehler)) << f.Pfad.toStdString();
        EXPECT_EQ(fehler, "Die Datei „" + f.Pfad + "“ konnte nicht geschrieben werden: " + f.Grund);
    }
    EXPECT_EQ(Lesen(geschuetzt), QByteArray("alt"));
    EXPECT_TRUE(S_ISFIFO(Art(fifo)));
    EXPECT_TRUE(S_ISLNK(Art(aufGeschuetzt)));
    EXPECT_EQ(Eintraege(ordner.path()), vorher);
}

// A symbolic link stays a link, and the file it points to, in another folder, gets the content; a link
// to a file not there yet creates that file. The temporary file lies beside the target.
TEST(FileWriterTest, WritesThroughASymbolicLinkToItsTarget) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    ASSERT_TRUE(QDir(ordner.path()).mkdir("bilder"));
    const QString ziel = ordner.filePath("bilder/Klasse7.jpg");
    Schreiben(ziel, "alt");
    ASSERT_EQ(::chmod(QFile::encodeName(ziel).constData(), 0640), 0);
    const QString verweis = ordner.filePath("Klasse7.jpg");
    ASSERT_EQ(::symlink("bilder/Klasse7.jpg", QFile::encodeName(verweis).constData()), 0);
    const QString offen = ordner.filePath("neu.jpg");
    ASSERT_EQ(::symlink("bilder/neu.jpg", QFile::encodeName(offen).constData()), 0);

    EXPECT_TRUE(ui::ReplaceProblem(verweis).isEmpty());
    QString fehler;
    ASSERT_TRUE(ui::WriteFileSafely(verweis, "neu", &fehler)) << fehler.toStdString();
    ASSERT_TRUE(ui::WriteFileSafely(offen, "ganz neu", &fehler)) << fehler.toStdString();

    EXPECT_TRUE(S_ISLNK(Art(verweis)));
    EXPECT_TRUE(S_ISLNK(Art(offen)));
    EXPECT_EQ(Lesen(ziel), QByteArray("neu"));
    EXPECT_EQ(Art(ziel) & 07777, 0640u);
    EXPECT_EQ(Lesen(ordner.filePath("bilder/neu.jpg")), QByteArray("ganz neu"));
    EXPECT_EQ(Eintraege(ordner.filePath("bilder")), (QStringList{"Klasse7.jpg", "neu.jpg"}));
    EXPECT_EQ(Eintraege(ordner.path()), (QStringList{"Klasse7.jpg", "bilder", "neu.jpg"}));
}

} // namespace
#endif
