#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "support/Dateigrenze.h"

#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "common/BildDatei.h"
#include "platform/Testing.h"
#include "platform/forms/Dialogs.h"

namespace {

// Only dots in the last path component count, so "/tmp/ordner.mit.punkt/bild" keeps its folder and
// just gains ".jpg". The cut leaves nothing of a name that starts with a dot: "/tmp/x/.hidden"
// becomes "/tmp/x/.jpg". An ending in capitals is replaced too.
TEST(BildDateiTest, TheNameIsCutBeforeItsFirstDotAndGetsTheTypesEnding) {
    struct Fall {
        BildTyp Typ;
        const char* Gewaehlt;
        const char* Erwartet;
    };
    const Fall faelle[] = {
        {BildTyp::Jpeg, "bild.png", "bild.jpg"},
        {BildTyp::Jpeg, "a.b.c", "a.jpg"},
        {BildTyp::Jpeg, "bild", "bild.jpg"},
        {BildTyp::Jpeg, "bild.jpg", "bild.jpg"},
        {BildTyp::Jpeg, "bild.JPG", "bild.jpg"},
        {BildTyp::Jpeg, "/tmp/x/Würfel", "/tmp/x/Würfel.jpg"},
        {BildTyp::Jpeg, "/tmp/x/Große Zahlen.jpg", "/tmp/x/Große Zahlen.jpg"},
        {BildTyp::Jpeg, "/tmp/ordner.mit.punkt/bild", "/tmp/ordner.mit.punkt/bild.jpg"},
        {BildTyp::Jpeg, "/tmp/x/a.b.c", "/tmp/x/a.jpg"},
        {BildTyp::Jpeg, "/bild.png", "/bild.jpg"},
        {BildTyp::Jpeg, "/tmp/x/.hidden", "/tmp/x/.jpg"},
        {BildTyp::Png, "bild", "bild.png"},
        {BildTyp::Png, "bild.jpg", "bild.png"},
        {BildTyp::Png, "bild.png", "bild.png"},
        {BildTyp::Png, "bild.PNG", "bild.png"},
        {BildTyp::Png, "a.b.c", "a.png"},
        {BildTyp::Png, "/tmp/ordner.mit.punkt/Glücksrad", "/tmp/ordner.mit.punkt/Glücksrad.png"},
        {BildTyp::Png, "/tmp/x/.hidden", "/tmp/x/.png"},
    };
    for (const Fall& f : faelle) {
        const char* typ = f.Typ == BildTyp::Png ? "PNG " : "JPEG ";
        EXPECT_EQ(BildDateiname(QString::fromUtf8(f.Gewaehlt), f.Typ), QString::fromUtf8(f.Erwartet))
            << typ << f.Gewaehlt;
        // JpegDateiname has to agree with BildDateiname for the JPEG type on the same inputs.
        if (f.Typ == BildTyp::Jpeg) {
            EXPECT_EQ(JpegDateiname(QString::fromUtf8(f.Gewaehlt)), QString::fromUtf8(f.Erwartet))
                << f.Gewaehlt;
        }
    }
}

// A window-sized picture with flat colours and antialiased lines and text, many colours in all: a
// lossy encoder would change some of them.
QImage Fensterbild() {
    // The size returns in the preview text the dialog test expects, "792 × 554 Pixel". The opaque
    // fill leaves no transparency, so a later conversion to RGB32 loses nothing.
    QImage bild(792, 554, QImage::Format_ARGB32_Premultiplied);
    bild.fill(QColor(192, 192, 192));
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(10, 10, 200, 120, QColor(0, 0, 128));
    p.setPen(QPen(QColor(128, 0, 0), 1));
    // 88 crossing lines, from x = 0 to 783; their blended edges supply the many colours and push
    // the PNG past the 4096 bytes allowed in the failure test.
    for (int x = 0; x < 792; x += 9) p.drawLine(x, 140, 791 - x, 553);
    p.setPen(Qt::black);
    p.drawText(QRect(220, 10, 560, 100), Qt::AlignLeft, QStringLiteral("Augensumme 7: 16,67 %"));
    return bild;
}

// A file that cannot be opened reads as empty, so a missing file fails the content checks that
// follow.
QByteArray Lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs the action on the real file dialog once it is shown modally; a dialog still open 5 s after it
// was shown is cancelled, so a failing test cannot hang.
void AmDateidialog(std::function<void(QFileDialog&)> aktion, bool* gesehen) {
    // Must be called before the dialog is opened: the modal call blocks, and the timer fires
    // inside the dialog's own event loop. The timer has no parent and deletes itself.
    auto* warten = new QTimer;
    auto start = std::make_shared<QElapsedTimer>();
    start->start();
    QObject::connect(warten, &QTimer::timeout, [=] {
        auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dlg) {
            // If no dialog turns up within 5 s the polling ends and *gesehen stays false, which
            // the caller has to check.
            if (start->elapsed() > 5000) warten->deleteLater();
            return;
        }
        // deleteLater takes effect only later, so the timer is stopped first; otherwise another
        // tick during the action could run it a second time.
        warten->stop();
        warten->deleteLater();
        *gesehen = true;
        // Turns null when the dialog is destroyed, so the delayed reject does nothing after a
        // normal close.
        QPointer<QFileDialog> noch(dlg);
        QTimer::singleShot(5000, [noch] {
            if (noch) noch->reject();
        });
        aktion(*dlg);
    });
    warten->start(20);
}

// Gives the widget the focus, as the user's Tab or click would, and returns the widget that has it,
// for the keys that follow.
QWidget* Fokus(QWidget* w) {
    // Qt reports a focus widget only within the active window, so the window is activated before
    // the focus is set.
    QApplication::setActiveWindow(w->window());
    w->setFocus(Qt::TabFocusReason);
    QWidget* ziel = QApplication::focusWidget();
    EXPECT_EQ(ziel, w);
    // The failed expectation does not end the test, so the caller still gets a widget to send its
    // keys to.
    return ziel ? ziel : w;
}

class BildSpeichernTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(Ordner.isValid());
        vorher_ = QDir::currentPath();
        BildDatei::LetzterTyp = BildTyp::Jpeg;
        ui::ClearMessages();
        ui::SetMessageHook(
            [this](const QString& titel, const QString& text) { Meldungen << titel + ": " + text; });
    }
    void TearDown() override {
        ui::SetSavePictureHook(nullptr);
        ui::SetMessageHook([](const QString&, const QString&) {});
        BildDatei::LetzterTyp = BildTyp::Jpeg;
        QDir::setCurrent(vorher_);
    }

    QTemporaryDir Ordner;
    QStringList Meldungen;

  private:
    QString vorher_;
};

// The user switches the type to PNG in the real dialog, types "bild.jpg" and presses Enter: the file
// is bild.png and holds exactly the picture. The next dialog, of another window, opens with PNG.
TEST_F(BildSpeichernTest, PngThroughTheRealDialogKeepsEveryPixelAndTheTypeIsRemembered) {
    const QImage bild = Fensterbild();
    ui::SavePictureDialog dialog;
    dialog.FileName = QStringLiteral("Würfel");
    dialog.InitialDir = Ordner.path();

    bool gesehen = false;
    QStringList typen;
    QString vorschauGroesse;
    bool vorschauBild = false;
    AmDateidialog(
        [&](QFileDialog& dlg) {
            typen = dlg.nameFilters();
            if (auto* l = dlg.findChild<QLabel*>(QStringLiteral("PicturePreviewSize")))
                vorschauGroesse = l->text();
            if (auto* l = dlg.findChild<QLabel*>(QStringLiteral("PicturePreviewImage")))
                vorschauBild = !l->pixmap().isNull() && l->pixmap().width() > 100;
            auto* typ = dlg.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            auto* name = dlg.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!typ || !name) return dlg.reject();
            QTest::keyClick(Fokus(typ), Qt::Key_Down);
            QWidget* feld = Fokus(name);
            QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(feld, QStringLiteral("bild.jpg"));
            QTest::keyClick(feld, Qt::Key_Return);
        },
        &gesehen);
    EXPECT_TRUE(BildSpeichern(bild, dialog, nullptr));
    ASSERT_TRUE(gesehen);
    EXPECT_EQ(typen, (QStringList{"JPEG-Grafikdatei (*.jpg)", "PNG-Grafikdatei (*.png)"}));
    EXPECT_EQ(vorschauGroesse, QStringLiteral("792 × 554 Pixel"));
    EXPECT_TRUE(vorschauBild);
    EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join('\n').toStdString();

    EXPECT_FALSE(QFile::exists(Ordner.filePath("bild.jpg")));
    const QByteArray daten = Lesen(Ordner.filePath("bild.png"));
    ASSERT_TRUE(daten.startsWith("\x89PNG\r\n\x1a\n"));
    const QImage gelesen = QImage::fromData(daten, "PNG");
    ASSERT_EQ(gelesen.size(), bild.size());
    const QImage soll = bild.convertToFormat(QImage::Format_RGB32);
    const QImage ist = gelesen.convertToFormat(QImage::Format_RGB32);
    int abweichend = 0;
    for (int y = 0; y < soll.height(); ++y)
        for (int x = 0; x < soll.width(); ++x) abweichend += soll.pixel(x, y) != ist.pixel(x, y);
    EXPECT_EQ(abweichend, 0);
    EXPECT_EQ(BildDatei::LetzterTyp, BildTyp::Png);
    EXPECT_EQ(QDir(Ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"bild.png"});

    // Another window's dialog opens with PNG; ESC cancels it and writes nothing.
    ui::SavePictureDialog anderer;
    anderer.FileName = QStringLiteral("Münzen");
    anderer.InitialDir = Ordner.path();
    gesehen = false;
    QString gewaehlt;
    AmDateidialog(
        [&](QFileDialog& dlg) {
            gewaehlt = dlg.selectedNameFilter();
            if (auto* name = dlg.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                QTest::keyClick(Fokus(name), Qt::Key_Escape);
        },
        &gesehen);
    EXPECT_FALSE(BildSpeichern(bild, anderer, nullptr));
    ASSERT_TRUE(gesehen);
    EXPECT_EQ(gewaehlt, QStringLiteral("PNG-Grafikdatei (*.png)"));
    EXPECT_EQ(QDir(Ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"bild.png"});
    EXPECT_TRUE(Meldungen.isEmpty());
}

// JPEG stays the first type and the default, and keeps the rule "bild.png" → "bild.jpg".
TEST_F(BildSpeichernTest, JpegIsTheDefaultAndKeepsItsNameRule) {
    int typBeimOeffnen = 0;
    ui::SetSavePictureHook([&](ui::SavePictureDialog& d) -> std::optional<QString> {
        typBeimOeffnen = d.FilterIndex;
        return Ordner.filePath("bild.png");
    });
    ui::SavePictureDialog dialog;
    ASSERT_TRUE(BildSpeichern(Fensterbild(), dialog, nullptr));
    EXPECT_EQ(typBeimOeffnen, 1);
    EXPECT_TRUE(Lesen(Ordner.filePath("bild.jpg")).startsWith("\xFF\xD8"));
    EXPECT_FALSE(QFile::exists(Ordner.filePath("bild.png")));
    EXPECT_EQ(BildDatei::LetzterTyp, BildTyp::Jpeg);
    EXPECT_TRUE(dialog.Preview.isNull()) << "the dialog must not keep the picture";
}

// A PNG that cannot be written completely (the file size limit stands in for a full disk): the old
// file stays as it was, nothing else is left in the folder, and the error box "Fehler" says why.
TEST_F(BildSpeichernTest, AFailedPngWriteKeepsTheOldFileAndShowsFehler) {
    const QString pfad = Ordner.filePath("bild.png");
    {
        QFile alt(pfad);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("das alte Bild");
    }
    ui::SetSavePictureHook([&](ui::SavePictureDialog& d) -> std::optional<QString> {
        d.FilterIndex = 2;
        return Ordner.filePath("bild");
    });
    ui::SavePictureDialog dialog;

    bool ok = false;
    {
        const TestSupport::TDateiGrenze grenze(4096);
        ok = BildSpeichern(Fensterbild(), dialog, nullptr);
    }

    EXPECT_FALSE(ok);
    EXPECT_EQ(Meldungen, QStringList{"Fehler: Die Datei „" + pfad +
                                     "“ konnte nicht geschrieben werden: Die Datei ist zu groß."});
    EXPECT_EQ(Lesen(pfad), QByteArray("das alte Bild"));
    EXPECT_EQ(QDir(Ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"bild.png"});
}

// Types the text key by key; a letter beyond ASCII comes as the key event the keyboard sends for it.
void Tippen(QWidget* feld, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(feld, c.toLatin1());
            continue;
        }
        const int taste = c.toUpper().unicode();
        QKeyEvent drueck(QEvent::KeyPress, taste, Qt::NoModifier, QString(c));
        QApplication::sendEvent(feld, &drueck);
        QKeyEvent los(QEvent::KeyRelease, taste, Qt::NoModifier, QString(c));
        QApplication::sendEvent(feld, &los);
    }
}

// Answers the question "… gibt es schon. Ersetzen?" once it is shown, with a key as the user presses
// it, and notes its text.
void AmFragefenster(int taste, QString* frage) {
    auto* warten = new QTimer;
    auto start = std::make_shared<QElapsedTimer>();
    start->start();
    QObject::connect(warten, &QTimer::timeout, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            if (start->elapsed() > 5000) warten->deleteLater();
            return;
        }
        warten->stop();
        warten->deleteLater();
        *frage = box->text();
        QApplication::setActiveWindow(box);
        QWidget* ziel = QApplication::focusWidget();
        QTest::keyClick(ziel && box->isAncestorOf(ziel) ? ziel : box, static_cast<Qt::Key>(taste));
    });
    warten->start(20);
}

class SpeichernFragtTest : public BildSpeichernTest {
  protected:
    struct Ergebnis {
        bool Gespeichert = false;
        bool OffenNachEnter = false;
        QString Frage;
        QString Hinweis; // the line under the name field
    };

    // Types the name into the real dialog and presses Enter; a question is answered with the key
    // given (none: there must be no question). A dialog still open afterwards is left with ESC.
    Ergebnis Speichern(const QString& getippt, int antwort = 0) {
        ui::SavePictureDialog dialog;
        dialog.FileName = QStringLiteral("Würfel");
        dialog.InitialDir = Ordner.path();
        Ergebnis e;
        bool gesehen = false;
        AmDateidialog(
            [&](QFileDialog& dlg) {
                auto* name = dlg.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                if (!name) return dlg.reject();
                QWidget* feld = Fokus(name);
                QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
                Tippen(feld, getippt);
                if (auto* h = dlg.findChild<QLabel*>(QStringLiteral("PictureNameProblem"));
                    h && h->isVisible())
                    e.Hinweis = h->text();
                if (antwort) AmFragefenster(antwort, &e.Frage);
                QTest::keyClick(feld, Qt::Key_Return);
                e.OffenNachEnter = dlg.isVisible();
                if (e.OffenNachEnter) QTest::keyClick(Fokus(name), Qt::Key_Escape);
            },
            &gesehen);
        e.Gespeichert = BildSpeichern(Fensterbild(), dialog, nullptr);
        EXPECT_TRUE(gesehen) << getippt.toStdString();
        return e;
    }

    void Anlegen(const QString& name, const QByteArray& inhalt) {
        QFile f(Ordner.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
};

// The name typed is cut at its first dot, so the file written is not the one named: an existing file
// of the final name is replaced only after "Ja". "Nein" (Enter: the default) goes back to the dialog
// and keeps the file byte for byte.
TEST_F(SpeichernFragtTest, AnExistingFileOfTheFinalNameIsReplacedOnlyAfterJa) {
    const QByteArray alt("das Bild der letzten Woche");
    Anlegen("Klasse7.jpg", alt);
    const QString frage = "Die Datei „Klasse7.jpg“ gibt es schon. Ersetzen?";

    Ergebnis nein = Speichern("Klasse7.Wuerfel.Ergebnis", Qt::Key_Return);
    EXPECT_EQ(nein.Frage, frage);
    EXPECT_TRUE(nein.OffenNachEnter);
    EXPECT_FALSE(nein.Gespeichert);
    EXPECT_EQ(Lesen(Ordner.filePath("Klasse7.jpg")), alt);

    Ergebnis ja = Speichern("Klasse7.Wuerfel.Ergebnis", Qt::Key_J);
    EXPECT_EQ(ja.Frage, frage);
    EXPECT_FALSE(ja.OffenNachEnter);
    EXPECT_TRUE(ja.Gespeichert);
    EXPECT_TRUE(Lesen(Ordner.filePath("Klasse7.jpg")).startsWith("\xFF\xD8"));

    // A new name asks nothing.
    Ergebnis neu = Speichern("Klasse8");
    EXPECT_TRUE(neu.Gespeichert);
    EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join('\n').toStdString();
    EXPECT_EQ(QDir(Ordner.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"Klasse7.jpg", "Klasse8.jpg"}));
}

// POSIX file kinds (pipes, symbolic links, permission bits); the Windows version's refusals are tested
// in tests/windows.
#ifndef _WIN32
// What may not be written is said while the dialog is still open, and the dialog stays open for
// another name: a write-protected file, a pipe, a name with nothing before its first dot, a name too
// long for the file system. A symbolic link is asked about under its own name and written through.
TEST_F(SpeichernFragtTest, NamesThatCannotBeWrittenKeepTheDialogOpenAndSayWhy) {
    const QByteArray alt("geschützt");
    Anlegen("geschuetzt.jpg", alt);
    ASSERT_EQ(::chmod(QFile::encodeName(Ordner.filePath("geschuetzt.jpg")).constData(), 0444), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(Ordner.filePath("fifo.jpg")).constData(), 0644), 0);
    ASSERT_TRUE(QDir(Ordner.path()).mkdir("bilder"));
    Anlegen("bilder/ziel.jpg", "alt");
    ASSERT_EQ(::symlink("bilder/ziel.jpg", QFile::encodeName(Ordner.filePath("verweis.jpg")).constData()), 0);

    const QString zuLang = QString(300, QLatin1Char('a'));
    const QString zuLangText =
        "Der Dateiname ist zu lang: Er hat 300 Byte, erlaubt sind höchstens 255. Bitte "
        "wählen Sie einen kürzeren Namen.";
    // 126 umlauts are 252 bytes, a name the file system takes; with ".jpg" it takes it no more.
    const QString zuVieleBytes = QString(126, QChar(0x00E4));
    struct Fall {
        QString Getippt;
        QString Meldung;
        QString Hinweis;
    };
    const Fall faelle[] = {
        {"geschuetzt",
         "Die Datei „geschuetzt.jpg“ kann nicht ersetzt werden: Die Datei ist schreibgeschützt; "
         "sie bleibt, wie sie ist.",
         ""},
        {"fifo.png",
         "Die Datei „fifo.jpg“ kann nicht ersetzt werden: Unter diesem Namen steht keine "
         "gewöhnliche Datei, sondern eine Pipe, ein Gerät oder ein Socket; sie wird nicht ersetzt.",
         ""},
        {".versteckt",
         "Vor dem ersten Punkt des Namens steht nichts, aus dem sich ein Dateiname machen ließe. "
         "Bitte geben Sie einen Namen ein, der nicht mit einem Punkt beginnt.",
         ""},
        {zuLang, zuLangText, zuLangText},
        {zuVieleBytes,
         "Der Dateiname ist zu lang: Er hat 256 Byte, erlaubt sind höchstens 255. Bitte wählen "
         "Sie einen kürzeren Namen.",
         ""},
    };
    for (const Fall& f : faelle) {
        Meldungen.clear();
        const Ergebnis e = Speichern(f.Getippt);
        EXPECT_TRUE(e.OffenNachEnter) << f.Getippt.toStdString();
        EXPECT_FALSE(e.Gespeichert) << f.Getippt.toStdString();
        EXPECT_EQ(Meldungen, QStringList{"Fehler: " + f.Meldung}) << f.Getippt.toStdString();
        EXPECT_EQ(e.Hinweis, f.Hinweis) << f.Getippt.toStdString();
    }
    EXPECT_EQ(Lesen(Ordner.filePath("geschuetzt.jpg")), alt);
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(Ordner.filePath("fifo.jpg")).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));

    Meldungen.clear();
    const Ergebnis verweis = Speichern("verweis", Qt::Key_J);
    EXPECT_EQ(verweis.Frage, "Die Datei „verweis.jpg“ gibt es schon. Ersetzen?");
    EXPECT_TRUE(verweis.Gespeichert);
    EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join('\n').toStdString();
    ASSERT_EQ(::lstat(QFile::encodeName(Ordner.filePath("verweis.jpg")).constData(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_TRUE(Lesen(Ordner.filePath("bilder/ziel.jpg")).startsWith("\xFF\xD8"));
    EXPECT_EQ(
        QDir(Ordner.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
        (QStringList{"bilder", "fifo.jpg", "geschuetzt.jpg", "verweis.jpg"}));
}
#endif

// The choices under the preview, as a teacher finds them: the dialog opens with the whole window at
// the screen's size; "nur &Inhalt" shows the content and its size, "&Druckqualität" names the size in
// print quality (Alt+D, as the end-to-end run presses it), and the file holds the picture drawn anew for that
// choice. The next dialog opens with the choices made; a picture that cannot be drawn (no memory) is reported
// and nothing is written.
TEST_F(BildSpeichernTest, ThePartAndThePrintQualityChosenUnderThePreview) {
    TBildQuelle quelle{QImage(100, 80, QImage::Format_RGB32), QImage(60, 40, QImage::Format_RGB32), {}};
    quelle.Fenster.fill(Qt::red);
    quelle.Inhalt.fill(Qt::blue);
    std::vector<std::pair<BildAusschnitt, int>> gezeichnet;
    bool ohneSpeicher = false;
    quelle.Druckqualitaet = [&](BildAusschnitt teil, int faktor) {
        gezeichnet.emplace_back(teil, faktor);
        if (ohneSpeicher) return QImage();
        QImage b((teil == BildAusschnitt::Inhalt ? quelle.Inhalt : quelle.Fenster).size() * faktor,
                 QImage::Format_RGB32);
        b.fill(Qt::green);
        return b;
    };
    ui::SavePictureDialog dialog;
    dialog.FileName = QStringLiteral("Würfel");
    dialog.InitialDir = Ordner.path();

    bool gesehen = false;
    QStringList groessen;
    QList<QRgb> vorschau;
    const auto lesen = [&](QFileDialog& dlg) {
        auto* l = dlg.findChild<QLabel*>(QStringLiteral("PicturePreviewSize"));
        auto* b = dlg.findChild<QLabel*>(QStringLiteral("PicturePreviewImage"));
        groessen << (l ? l->text() : QString());
        vorschau << (b ? b->pixmap().toImage().pixel(b->pixmap().width() / 2, b->pixmap().height() / 2) : 0);
    };
    AmDateidialog(
        [&](QFileDialog& dlg) {
            lesen(dlg);
            auto* inhalt = dlg.findChild<QRadioButton*>(QStringLiteral("PictureChoice1Option2"));
            auto* name = dlg.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!inhalt || !name) return dlg.reject();
            EXPECT_EQ(inhalt->text(), QStringLiteral("nur &Inhalt (ohne Titelleiste und Menü)"));
            QTest::mouseClick(inhalt, Qt::LeftButton);
            lesen(dlg);
            auto* druck = dlg.findChild<QRadioButton*>(QStringLiteral("PictureChoice2Option2"));
            if (!druck) return dlg.reject();
            QTest::mouseClick(druck, Qt::LeftButton);
            lesen(dlg);
            QWidget* feld = Fokus(name);
            QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(feld, QStringLiteral("blatt"));
            QTest::keyClick(feld, Qt::Key_Return);
        },
        &gesehen);
    EXPECT_TRUE(BildSpeichern(quelle, dialog, nullptr));
    ASSERT_TRUE(gesehen);
    EXPECT_EQ(groessen, (QStringList{"100 × 80 Pixel", "60 × 40 Pixel", "240 × 160 Pixel"}));
    EXPECT_EQ(vorschau, (QList<QRgb>{qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 0, 255)}));
    EXPECT_EQ(gezeichnet, (std::vector<std::pair<BildAusschnitt, int>>{{BildAusschnitt::Inhalt, 4}}));
    const QImage bild(Ordner.filePath("blatt.jpg"));
    EXPECT_EQ(bild.size(), QSize(240, 160));
    EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join('\n').toStdString();

    // The next dialog opens with those choices; without memory for the picture, "Fehler" and no file.
    std::vector<int> beimOeffnen;
    ui::SetSavePictureHook([&](ui::SavePictureDialog& d) -> std::optional<QString> {
        for (const auto& c : d.Choices) beimOeffnen.push_back(c.Index);
        return Ordner.filePath("voll");
    });
    ohneSpeicher = true;
    EXPECT_FALSE(BildSpeichern(quelle, dialog, nullptr));
    EXPECT_EQ(beimOeffnen, (std::vector<int>{1, 1}));
    EXPECT_EQ(Meldungen,
              QStringList{"Fehler: Die Datei „" + Ordner.filePath("voll.jpg") +
                          "“ konnte nicht geschrieben werden: Für das Bild reicht der Speicher nicht."});
    EXPECT_FALSE(QFile::exists(Ordner.filePath("voll.jpg")));
    BildDatei::LetzterAusschnitt = BildAusschnitt::Fenster;
    BildDatei::LetzteDruckqualitaet = false;
}

} // namespace
