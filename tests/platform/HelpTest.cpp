#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/HelpFile.h"
#include "platform/HelpViewer.h"

using ui::HelpFile;
using ui::HelpViewer;

namespace {

QString PlainOf(const QString& html) { return QTextDocumentFragment::fromHtml(html).toPlainText(); }

std::optional<HelpFile> ParseOrFail(const QString& text) {
    QString error;
    auto file = HelpFile::Parse(text, &error);
    EXPECT_TRUE(file.has_value()) << error.toStdString();
    return file;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The folder that holds resources/Zinkel1.hlp: ZINKEL_SOURCE_DIR, or the first folder above the
// test binary that has one.
QString SourceDir() {
    const QString fromEnv = qEnvironmentVariable("ZINKEL_SOURCE_DIR");
    if (!fromEnv.isEmpty()) return fromEnv;
    QDir dir(QCoreApplication::applicationDirPath());
    do {
        if (QFile::exists(dir.filePath(QStringLiteral("resources/Zinkel1.hlp")))) return dir.absolutePath();
    } while (dir.cdUp());
    return QString();
}

} // namespace

TEST(HelpFileTest, ParsesTopicsBlocksAndComments) {
    const auto file = ParseOrFail(QStringLiteral("# Kopfkommentar\n"
                                                 "\n"
                                                 "@topic 100 Übersicht\n"
                                                 "Erste Zeile\n"
                                                 "# ein Kommentar mitten im Absatz\n"
                                                 "zweite Zeile.\n"
                                                 "\n"
                                                 "== Bedienung\n"
                                                 "* Punkt eins\n"
                                                 "  geht weiter\n"
                                                 "\n"
                                                 "* Punkt zwei\n"
                                                 "> P(7) = 6/36\n"
                                                 "> ≈ 16,67 %\n"
                                                 "@link 7\n"
                                                 "@topic 7   Zweites Thema  \n"
                                                 "Text mit **fett** und einem einzelnen ** Stern.\n"
                                                 "P(k) = (5/6)^(k−1) · 1/6\n"));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->Contexts(), QList<int>({100, 7}));
    const ui::HelpTopic* first = file->Topic(100);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Title, QStringLiteral("Übersicht"));
    EXPECT_TRUE(first->Html.contains(QStringLiteral("<p>Erste Zeile zweite Zeile.</p>")));
    EXPECT_FALSE(first->Html.contains(QStringLiteral("Kommentar")));
    EXPECT_TRUE(first->Html.contains(QStringLiteral("<h2>Bedienung</h2>")));
    // Bullets separated only by a blank line form one list; plain lines continue the bullet.
    EXPECT_EQ(first->Html.count(QStringLiteral("<ul>")), 1);
    EXPECT_TRUE(first->Html.contains(QStringLiteral("<li>Punkt eins geht weiter</li>")));
    EXPECT_TRUE(first->Html.contains(QStringLiteral("<li>Punkt zwei</li>")));
    EXPECT_TRUE(first->Html.contains(QStringLiteral("<pre>P(7) = 6/36\n≈ 16,67 %</pre>")));
    // A link without text takes the title of its target.
    EXPECT_TRUE(first->Html.contains(QStringLiteral("<a href=\"topic:7\">Zweites Thema</a>")));

    const ui::HelpTopic* second = file->Topic(7);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Title, QStringLiteral("Zweites Thema"));
    EXPECT_TRUE(second->Html.contains(QStringLiteral("<b>fett</b> und einem einzelnen ** Stern.")));
    EXPECT_TRUE(second->Html.contains(QStringLiteral("P(k) = (5/6)<sup>k−1</sup> · 1/6")));
    EXPECT_EQ(file->Topic(8), nullptr);
}

TEST(HelpFileTest, EscapesTextAsHtml) {
    const auto file = ParseOrFail(QStringLiteral("@topic 1 A <b> & B\n"
                                                 "x < y && \"z\" > 0 <script>alert(1)</script>\n"
                                                 "== <i>Kopf</i>\n"
                                                 "* <br>\n"
                                                 ">   a<b\n"));
    ASSERT_TRUE(file);
    const ui::HelpTopic* t = file->Topic(1);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Title, QStringLiteral("A <b> & B")); // the title is plain text; the viewer escapes it
    EXPECT_TRUE(t->Html.contains(
        QStringLiteral("x &lt; y &amp;&amp; &quot;z&quot; &gt; 0 &lt;script&gt;alert(1)&lt;/script&gt;")));
    EXPECT_TRUE(t->Html.contains(QStringLiteral("<h2>&lt;i&gt;Kopf&lt;/i&gt;</h2>")));
    EXPECT_TRUE(t->Html.contains(QStringLiteral("<li>&lt;br&gt;</li>")));
    EXPECT_FALSE(t->Html.contains(QStringLiteral("<script")));
    EXPECT_FALSE(t->Html.contains(QStringLiteral("<i>")));
    EXPECT_EQ(PlainOf(t->Html).count(QStringLiteral("<script>alert(1)</script>")), 1);
}

TEST(HelpFileTest, AcceptsByteOrderMarkAndWindowsLineEnds) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("bom.hlp"));
    WriteFile(path, QByteArray("\xEF\xBB\xBF# Kopf\r\n@topic 5 Würfel\r\nZeile eins\r\nZeile zwei\r\n"));
    QString error;
    const auto file = HelpFile::Load(path, &error);
    ASSERT_TRUE(file) << error.toStdString();
    ASSERT_NE(file->Topic(5), nullptr);
    EXPECT_EQ(file->Topic(5)->Title, QStringLiteral("Würfel"));
    EXPECT_TRUE(file->Topic(5)->Html.contains(QStringLiteral("<p>Zeile eins Zeile zwei</p>")));
}

TEST(HelpFileTest, RejectsMalformedFilesWithLineNumber) {
    struct Case {
        const char* Text;
        const char* Expected;
    };
    const Case cases[] = {
        {"Text ohne Thema\n@topic 1 A\n", "Zeile 1: Vor dem ersten „@topic“ steht Text."},
        {"# Kopf\n@topic\n", "Zeile 2: Nach „@topic“ fehlt die Nummer des Themas."},
        {"@topic zwei Titel\n", "Zeile 1: „zwei“ ist keine gültige Themennummer."},
        {"@topic -3 Titel\n", "Zeile 1: „-3“ ist keine gültige Themennummer."},
        {"@topic 99999999999 Titel\n", "Zeile 1: „99999999999“ ist keine gültige Themennummer."},
        {"@topic 4\nText\n", "Zeile 1: Dem Thema 4 fehlt der Titel."},
        {"@topic 4 A\n\n@topic 4 B\n", "Zeile 3: Das Thema 4 gibt es schon (Zeile 1)."},
        {"@topic 4 A\n@bild x.png\n", "Zeile 2: Unbekannte Anweisung „@bild“."},
        {"@topic 4 A\n@link\n", "Zeile 2: Nach „@link“ fehlt die Nummer des Themas."},
        {"@topic 4 A\n\n@link 9 Anderes\n", "Zeile 3: Der Verweis führt zum Thema 9, das es nicht gibt."},
        {"@topic 4 A\n==\n", "Zeile 2: Die Zwischenüberschrift ist leer."},
        {"# nur Kommentare\n\n", "Die Datei enthält kein Thema."},
    };
    for (const Case& c : cases) {
        QString error;
        EXPECT_FALSE(HelpFile::Parse(QString::fromUtf8(c.Text), &error)) << c.Text;
        EXPECT_EQ(error, QString::fromUtf8(c.Expected)) << c.Text;
    }
}

TEST(HelpFileTest, LoadReportsMissingUnreadableAndInvalidFiles) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString error;

    EXPECT_FALSE(HelpFile::Load(dir.filePath(QStringLiteral("Fehlt.hlp")), &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Die Hilfedatei „Fehlt.hlp“ wurde nicht gefunden.")))
        << error.toStdString();
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(dir.filePath(QStringLiteral("Fehlt.hlp")))));

    EXPECT_FALSE(HelpFile::Load(dir.path(), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("konnte nicht gelesen werden"))) << error.toStdString();

    const QString latin1 = dir.filePath(QStringLiteral("latin1.hlp"));
    WriteFile(latin1, QByteArray("@topic 1 W\xFC rfel\n"));
    EXPECT_FALSE(HelpFile::Load(latin1, &error));
    EXPECT_EQ(error, QStringLiteral("Die Hilfedatei „latin1.hlp“ ist keine gültige UTF-8-Textdatei."));

    const QString broken = dir.filePath(QStringLiteral("kaputt.hlp"));
    WriteFile(broken, QByteArray("@topic 1 A\n@topic 1 B\n"));
    EXPECT_FALSE(HelpFile::Load(broken, &error));
    EXPECT_EQ(error, QStringLiteral("Die Hilfedatei „kaputt.hlp“ ist fehlerhaft.\n"
                                    "Zeile 2: Das Thema 1 gibt es schon (Zeile 1)."));
}

// The viewer is one object per program; every test leaves it closed and without a file.
class HelpViewerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("Test.hlp"));
        WriteFile(path_, QByteArray("@topic 100 Startfenster\n"
                                    "Willkommen <im> Startfenster.\n"
                                    "@link 101\n"
                                    "@topic 101 Würfelsimulation\n"
                                    "Die Augensumme 7 hat die Wahrscheinlichkeit 6/36.\n"));
    }
    void TearDown() override {
        HelpViewer::Instance().Quit();
        HelpViewer::Instance().SetHelpFile(QString());
    }

    HelpViewer& viewer_ = HelpViewer::Instance();
    QTemporaryDir dir_;
    QString path_;
};

TEST_F(HelpViewerTest, ShowsTopicInNonModalTopLevelWindowAndQuitClosesIt) {
    viewer_.SetHelpFile(path_);
    EXPECT_EQ(viewer_.HelpFileName(), path_);
    viewer_.Quit(); // not shown yet: nothing happens
    EXPECT_FALSE(viewer_.IsShown());

    viewer_.ShowTopic(101);
    ASSERT_TRUE(viewer_.IsShown());
    EXPECT_EQ(viewer_.CurrentTopic(), 101);
    EXPECT_TRUE(viewer_.LastMessage().isEmpty());
    EXPECT_EQ(viewer_.Caption(), QStringLiteral("Hilfe – Würfelsimulation"));
    EXPECT_TRUE(
        viewer_.ShownText().contains(QStringLiteral("Die Augensumme 7 hat die Wahrscheinlichkeit 6/36.")));

    QWidget* w = viewer_.Window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isWindow());
    EXPECT_EQ(w->parentWidget(), nullptr);
    EXPECT_EQ(w->windowModality(), Qt::NonModal);
    EXPECT_TRUE(w->isEnabled());

    // Another topic reuses the same window.
    viewer_.ShowTopic(100);
    EXPECT_EQ(viewer_.Window(), w);
    EXPECT_EQ(viewer_.CurrentTopic(), 100);
    EXPECT_TRUE(viewer_.ShownText().contains(QStringLiteral("Willkommen <im> Startfenster.")));

    viewer_.Quit();
    EXPECT_FALSE(viewer_.IsShown());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(viewer_.CurrentTopic(), -1);
    viewer_.Quit();
    EXPECT_FALSE(viewer_.IsShown());
}

TEST_F(HelpViewerTest, LinkCloseButtonAndEscape) {
    viewer_.SetHelpFile(path_);
    viewer_.ShowTopic(100);
    QWidget* w = viewer_.Window();
    ASSERT_NE(w, nullptr);

    auto* browser = w->findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    emit browser->anchorClicked(QUrl(QStringLiteral("topic:101")));
    EXPECT_EQ(viewer_.CurrentTopic(), 101);
    emit browser->anchorClicked(QUrl(QStringLiteral("https://example.invalid/")));
    EXPECT_EQ(viewer_.CurrentTopic(), 101);

    QPushButton* close = nullptr;
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Schließen")) close = b;
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(viewer_.IsShown());
    EXPECT_EQ(viewer_.CurrentTopic(), -1);

    viewer_.ShowTopic(100);
    ASSERT_TRUE(viewer_.IsShown());
    QTest::keyClick(browser, Qt::Key_Escape); // where the focus usually is
    EXPECT_FALSE(viewer_.IsShown());
}

TEST_F(HelpViewerTest, MissingFileIsReportedInTheViewerAndReadOnceItExists) {
    const QString missing = dir_.filePath(QStringLiteral("Zinkel9.hlp"));
    viewer_.SetHelpFile(missing);
    viewer_.ShowTopic(100);
    ASSERT_TRUE(viewer_.IsShown());
    EXPECT_EQ(viewer_.CurrentTopic(), -1);
    EXPECT_TRUE(viewer_.LastMessage().startsWith(
        QStringLiteral("Die Hilfedatei „Zinkel9.hlp“ wurde nicht gefunden.")))
        << viewer_.LastMessage().toStdString();
    EXPECT_EQ(viewer_.Caption(), QStringLiteral("Hilfe"));
    EXPECT_TRUE(viewer_.ShownText().contains(QStringLiteral("„Zinkel9.hlp“ wurde nicht gefunden")));

    // The teacher copies the file into place; the next request finds it without a restart.
    ASSERT_TRUE(QFile::copy(path_, missing));
    viewer_.ShowTopic(100);
    EXPECT_EQ(viewer_.CurrentTopic(), 100);
    EXPECT_TRUE(viewer_.LastMessage().isEmpty());

    viewer_.SetHelpFile(QString());
    viewer_.ShowTopic(100);
    EXPECT_EQ(viewer_.LastMessage(), QStringLiteral("Für dieses Programm ist keine Hilfedatei eingestellt."));
}

TEST_F(HelpViewerTest, UnknownTopicIsReportedWithALinkToTheFirstTopic) {
    viewer_.SetHelpFile(path_);
    viewer_.ShowTopic(123);
    ASSERT_TRUE(viewer_.IsShown());
    EXPECT_EQ(viewer_.CurrentTopic(), -1);
    EXPECT_EQ(viewer_.LastMessage(), QStringLiteral("Zu diesem Thema (Nummer 123) gibt es keine Hilfe."));
    EXPECT_TRUE(
        viewer_.ShownText().contains(QStringLiteral("Zu diesem Thema (Nummer 123) gibt es keine Hilfe.")));
    EXPECT_TRUE(viewer_.ShownText().contains(QStringLiteral("Startfenster")));

    viewer_.ShowTopic(101);
    EXPECT_EQ(viewer_.CurrentTopic(), 101);
    EXPECT_TRUE(viewer_.LastMessage().isEmpty());
}

TEST_F(HelpViewerTest, KeepsTheFileUntilThePathChanges) {
    viewer_.SetHelpFile(path_);
    viewer_.ShowTopic(101);
    WriteFile(path_, QByteArray("@topic 101 Neu\nGeänderter Text.\n"));
    viewer_.ShowTopic(101);
    EXPECT_EQ(viewer_.Caption(), QStringLiteral("Hilfe – Würfelsimulation"));

    const QString other = dir_.filePath(QStringLiteral("Anders.hlp"));
    ASSERT_TRUE(QFile::copy(path_, other));
    viewer_.SetHelpFile(other);
    viewer_.ShowTopic(101);
    EXPECT_EQ(viewer_.Caption(), QStringLiteral("Hilfe – Neu"));
    EXPECT_TRUE(viewer_.ShownText().contains(QStringLiteral("Geänderter Text.")));
}

// Every context number the programs open has its topic, and the topic is about the right window.
TEST(ShippedHelpFilesTest, HaveEveryContextWithRealText) {
    const QString source = SourceDir();
    ASSERT_FALSE(source.isEmpty()) << "resources/Zinkel1.hlp not found above the test binary";
    struct Expected {
        const char* File;
        int Context;
        const char* TitlePart; // the caption of the window the context belongs to
    };
    const Expected expected[] = {
        {"Zinkel1.hlp", 100, "Glücksspiele"},
        {"Zinkel1.hlp", 101, "Würfelsimulation"},
        {"Zinkel1.hlp", 102, "Münzensimulation"},
        {"Zinkel1.hlp", 103, "Glücksradsimulation"},
        {"Zinkel1.hlp", 104, "Urnensimulation"},
        {"Zinkel1.hlp", 105, "Roulettesimulation"},
        {"Zinkel1.hlp", 106, "Galtonbrett-Simulation"},
        {"Zinkel1.hlp", 107, "Kennzahlen von Verteilungen"},
        {"Zinkel1.hlp", 108, "Gesetz der großen Zahlen"},
        {"Zinkel2.hlp", 100, "Verteilungen"},
        {"Zinkel2.hlp", 101, "Glücksrad-Simulationen"},
        {"Zinkel2.hlp", 102, "Nagelbrett-Simulation"},
        {"Zinkel2.hlp", 103, "Binomialverteilung"},
        {"Zinkel2.hlp", 104, "Von der Binomialverteilung zur Normalverteilung"},
        {"Zinkel2.hlp", 105, "Normalverteilung"},
        {"Zinkel2.hlp", 106, "Kennzahlen"},
        {"Zinkel2.hlp", 107, "Kennzahlen von Verteilungen"},
    };
    std::map<QString, std::optional<HelpFile>> files;
    for (const char* name : {"Zinkel1.hlp", "Zinkel2.hlp"}) {
        QString error;
        files[QString::fromLatin1(name)] = HelpFile::Load(
            QDir(source).filePath(QStringLiteral("resources/") + QString::fromLatin1(name)), &error);
        ASSERT_TRUE(files[QString::fromLatin1(name)]) << error.toStdString();
    }
    EXPECT_EQ(files[QStringLiteral("Zinkel1.hlp")]->Count(), 9);
    EXPECT_EQ(files[QStringLiteral("Zinkel2.hlp")]->Count(), 8);

    for (const Expected& e : expected) {
        const ui::HelpTopic* topic = files[QString::fromLatin1(e.File)]->Topic(e.Context);
        ASSERT_NE(topic, nullptr) << e.File << " " << e.Context;
        EXPECT_TRUE(topic->Title.contains(QString::fromUtf8(e.TitlePart)))
            << e.File << " " << e.Context << ": " << topic->Title.toStdString();
        const QString text = PlainOf(topic->Html);
        EXPECT_GT(text.size(), 800) << e.File << " " << e.Context;
        // An unpaired bold marker is a slip of the author's pen.
        EXPECT_FALSE(text.contains(QStringLiteral("**"))) << e.File << " " << e.Context;
    }
}
