/*
 * Tests the help system from the text format up to the window the user sees. HelpFile turns text
 * into numbered topics with HTML or reports a German error with its line; HelpViewer loads a file
 * on request, shows a topic or the error, and offers history, contents, search, text size and
 * printing. The viewer is a single object for the whole program, so tests must close it and clear
 * its file when they end, which the fixtures do in TearDown. The help files in the source folder
 * are checked as well: titles, links and wording. The last tests read the page through Qt's
 * accessibility interface.
 */
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QWidget>
#include <gtest/gtest.h>
#include <set>
#include <vector>

#include "platform/Testing.h"
#include "platform/accessibility/Accessible.h"
#include "platform/forms/Dialogs.h"
#include "platform/help/HelpFile.h"
#include "platform/help/HelpSearch.h"
#include "platform/help/HelpViewer.h"

using ui::HelpFile;
using ui::HelpViewer;

namespace {

// Goes through Qt's own HTML import, so tags vanish and entities turn back into characters. Checks
// on the result therefore see what a reader sees and not the markup.
QString PlainOf(const QString& html) { return QTextDocumentFragment::fromHtml(html).toPlainText(); }

// Records a failure but still returns, possibly with an empty optional. Callers have to assert the
// result before they dereference it.
std::optional<HelpFile> ParseOrFail(const QString& text) {
    QString error;
    auto file = HelpFile::Parse(text, &error);
    EXPECT_TRUE(file.has_value()) << error.toStdString();
    return file;
}

// A failed open ends only this function, because a gtest ASSERT just returns; the caller goes on.
// Truncating matters where a test overwrites a longer file, and the file is closed on return, so
// its content can be read right away.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The checkout the test was built from (the build folder may be anywhere), or nothing when its help
// files are not there.
QString SourceDir() {
    // ZINKEL_SOURCE_DIR has to be a string literal set by the build, since QStringLiteral takes
    // nothing else. An empty result tells the caller that the files cannot be tested.
    const QString dir = QStringLiteral(ZINKEL_SOURCE_DIR);
    return QFile::exists(dir + QStringLiteral("/resources/Zinkel1.hlp")) ? dir : QString();
}

} // namespace

// One text that uses each element of the format: comments, topics, headings, bullets, preformatted
// lines, links, bold and exponents. The two topics are numbered 100 and 7 on purpose, to tell file
// order from numeric order.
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
    // The numbers come in the order of the file, not sorted.
    EXPECT_EQ(file->Contexts(), QList<int>({100, 7}));
    const ui::HelpTopic* first = file->Topic(100);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Title, QStringLiteral("Übersicht"));
    // The comment between the two lines neither ends the paragraph nor leaves a trace; the lines
    // are joined by one space.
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
    // Blanks around the title in the source line are dropped.
    EXPECT_EQ(second->Title, QStringLiteral("Zweites Thema"));
    // Only a pair of markers makes bold text; the single one stays as it is written.
    EXPECT_TRUE(second->Html.contains(QStringLiteral("<b>fett</b> und einem einzelnen ** Stern.")));
    // An exponent in parentheses becomes a superscript without them, while the parentheses of the
    // base stay.
    EXPECT_TRUE(second->Html.contains(QStringLiteral("P(k) = (5/6)<sup>k−1</sup> · 1/6")));
    EXPECT_EQ(file->Topic(8), nullptr);
}

// Markup in a help text must come out as visible characters, whether it stands in a paragraph, a
// heading or a bullet. Topic HTML goes to a rich text widget, so an unescaped "<" would change the
// page instead of being shown.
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
    // Turned back into plain text, the script tag is there once as words to read, which shows that
    // the escaping loses nothing.
    EXPECT_EQ(PlainOf(t->Html).count(QStringLiteral("<script>alert(1)</script>")), 1);
}

TEST(HelpFileTest, AcceptsByteOrderMarkAndWindowsLineEnds) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("bom.hlp"));
    // If the three bytes of the mark stayed in front of "#", the first line would no longer be a
    // comment but text before the first topic, and loading would fail. A carriage return left at a
    // line end would show up inside the joined paragraph.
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
    // The eleven-digit number is too large for a 32-bit int and is refused like a word. A link to
    // an unknown topic is reported at the line of the link. A file without topics has no line to
    // blame, so that message carries no number.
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
        {"@topic 4 A\n@link 4x\n", "Zeile 2: „4x“ ist keine gültige Themennummer."},
        {"\n@link 4\n@topic 4 A\n", "Zeile 2: Vor dem ersten „@topic“ steht Text."},
        {"@topic 4 A\n\n@link 9 Anderes\n", "Zeile 3: Der Verweis führt zum Thema 9, das es nicht gibt."},
        {"@topic 4 A\n==\n", "Zeile 2: Die Zwischenüberschrift ist leer."},
        {"# nur Kommentare\n\n", "Die Datei enthält kein Thema."},
    };
    for (const Case& c : cases) {
        QString error;
        // Parse returns an empty optional on failure, which counts as false here, and puts the
        // reason into error.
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
    // Besides the short name the message gives the full path in the notation of the platform, so
    // that the user can see where the file was looked for.
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(dir.filePath(QStringLiteral("Fehlt.hlp")))));

    // The path exists but is a folder, so this is a failure to read and not a missing file.
    EXPECT_FALSE(HelpFile::Load(dir.path(), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("konnte nicht gelesen werden"))) << error.toStdString();

    const QString latin1 = dir.filePath(QStringLiteral("latin1.hlp"));
    // The byte FC is "ü" in Latin-1 but does not occur in valid UTF-8, so the file is refused
    // instead of being shown with wrong letters.
    WriteFile(latin1, QByteArray("@topic 1 W\xFC rfel\n"));
    EXPECT_FALSE(HelpFile::Load(latin1, &error));
    EXPECT_EQ(error, QStringLiteral("Die Hilfedatei „latin1.hlp“ ist keine gültige UTF-8-Textdatei."));

    const QString broken = dir.filePath(QStringLiteral("kaputt.hlp"));
    // Errors found while parsing get the file name in front, and their line number is kept.
    WriteFile(broken, QByteArray("@topic 1 A\n@topic 1 B\n"));
    EXPECT_FALSE(HelpFile::Load(broken, &error));
    EXPECT_EQ(error, QStringLiteral("Die Hilfedatei „kaputt.hlp“ ist fehlerhaft.\n"
                                    "Zeile 2: Das Thema 1 gibt es schon (Zeile 1)."));
}

// The viewer is one object per program; every test leaves it closed and without a file.
class HelpViewerTest : public ::testing::Test {
  protected:
    // Two linked topics, the first with angle brackets in its text, so that a test can see they
    // reach the page as characters. The path is only stored; each test hands it to the viewer
    // itself.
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
        // Runs before the temporary folder is deleted along with the fixture. Clearing the path
        // keeps the next test from asking for a file that is gone.
        HelpViewer::Instance().Quit();
        HelpViewer::Instance().SetHelpFile(QString());
    }

    // A reference to the one viewer, not a new one per test, so its state would carry over without
    // TearDown.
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
    // The help has to be usable beside the program, so it is an independent window without a
    // parent that blocks no other.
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
    // Quit hides the window but does not delete it, so the pointer can still be used here. With
    // nothing shown, CurrentTopic is -1.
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
    // Emitting the signal stands in for a click on the link. Only addresses of the form "topic:"
    // with a number lead to a page; the web address below leaves the current topic where it is.
    emit browser->anchorClicked(QUrl(QStringLiteral("topic:101")));
    EXPECT_EQ(viewer_.CurrentTopic(), 101);
    emit browser->anchorClicked(QUrl(QStringLiteral("https://example.invalid/")));
    EXPECT_EQ(viewer_.CurrentTopic(), 101);

    // Found by its visible caption, as the viewer gives access to its window and not to the
    // buttons.
    QPushButton* close = nullptr;
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Schließen")) close = b;
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(viewer_.IsShown());
    EXPECT_EQ(viewer_.CurrentTopic(), -1);

    // The window opens again after being closed by its button, and the browser found earlier is
    // still the one in use, so the key can go to it.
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
    // -1 says that no topic is on the page, although the window is open and shows the message.
    EXPECT_EQ(viewer_.CurrentTopic(), -1);
    EXPECT_TRUE(viewer_.LastMessage().startsWith(
        QStringLiteral("Die Hilfedatei „Zinkel9.hlp“ wurde nicht gefunden.")))
        << viewer_.LastMessage().toStdString();
    EXPECT_EQ(viewer_.Caption(), QStringLiteral("Hilfe"));
    EXPECT_TRUE(viewer_.ShownText().contains(QStringLiteral("„Zinkel9.hlp“ wurde nicht gefunden")));

    // The teacher copies the file into place; the next request finds it without a restart.
    ASSERT_TRUE(QFile::copy(path_, missing));
    // A failed load is not remembered: the same request with the same path reads the disk again. A
    // file that was loaded is kept instead, as a later test shows.
    viewer_.ShowTopic(100);
    EXPECT_EQ(viewer_.CurrentTopic(), 100);
    EXPECT_TRUE(viewer_.LastMessage().isEmpty());

    // An empty name means that no file is set, which has its own message and is not reported as a
    // missing file.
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
    // The title of the first topic is on the page as the way back into the help.
    EXPECT_TRUE(viewer_.ShownText().contains(QStringLiteral("Startfenster")));

    viewer_.ShowTopic(101);
    EXPECT_EQ(viewer_.CurrentTopic(), 101);
    EXPECT_TRUE(viewer_.LastMessage().isEmpty());
}

TEST_F(HelpViewerTest, KeepsTheFileUntilThePathChanges) {
    viewer_.SetHelpFile(path_);
    viewer_.ShowTopic(101);
    // Overwrites the file under the path already loaded. The old caption afterwards shows that the
    // viewer works on its copy in memory.
    WriteFile(path_, QByteArray("@topic 101 Neu\nGeänderter Text.\n"));
    viewer_.ShowTopic(101);
    EXPECT_EQ(viewer_.Caption(), QStringLiteral("Hilfe – Würfelsimulation"));

    // The same new content under another name; the changed path is what makes the viewer read
    // again.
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
    // Fails rather than passing without a check when the build cannot find the help files.
    ASSERT_FALSE(source.isEmpty()) << "resources/Zinkel1.hlp not found in " ZINKEL_SOURCE_DIR;
    struct Expected {
        const char* File;
        int Context;
        const char* TitlePart; // the caption of the window the context belongs to
    };
    // The same number stands for different windows in the two files, so each row names its file.
    // There are 11 rows for the first file and 10 for the second, matching the topic counts
    // checked below: a topic added to a file needs a new row and a new count.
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
        {"Zinkel1.hlp", 109, "Bilder, Tabellen und Drucken"},
        {"Zinkel1.hlp", 110, "Tastatur, Bildschirmleser, Beamer und Hilfefenster"},
        {"Zinkel2.hlp", 100, "Verteilungen"},
        {"Zinkel2.hlp", 101, "Glücksrad-Simulationen"},
        {"Zinkel2.hlp", 102, "Nagelbrett-Simulation"},
        {"Zinkel2.hlp", 103, "Binomialverteilung"},
        {"Zinkel2.hlp", 104, "Von der Binomialverteilung zur Normalverteilung"},
        {"Zinkel2.hlp", 105, "Normalverteilung"},
        {"Zinkel2.hlp", 106, "Kennzahlen"},
        {"Zinkel2.hlp", 107, "Kennzahlen von Verteilungen"},
        {"Zinkel2.hlp", 108, "Bilder, Tabellen und Drucken"},
        {"Zinkel2.hlp", 109, "Tastatur, Bildschirmleser, Beamer und Hilfefenster"},
    };
    std::map<QString, std::optional<HelpFile>> files;
    for (const char* name : {"Zinkel1.hlp", "Zinkel2.hlp"}) {
        QString error;
        // Both files are loaded before the table is walked, and the assert after each load allows
        // the loop below to dereference them without asking again.
        files[QString::fromLatin1(name)] = HelpFile::Load(
            QDir(source).filePath(QStringLiteral("resources/") + QString::fromLatin1(name)), &error);
        ASSERT_TRUE(files[QString::fromLatin1(name)]) << error.toStdString();
    }
    EXPECT_EQ(files[QStringLiteral("Zinkel1.hlp")]->Count(), 11);
    EXPECT_EQ(files[QStringLiteral("Zinkel2.hlp")]->Count(), 10);

    for (const Expected& e : expected) {
        const ui::HelpTopic* topic = files[QString::fromLatin1(e.File)]->Topic(e.Context);
        ASSERT_NE(topic, nullptr) << e.File << " " << e.Context;
        EXPECT_TRUE(topic->Title.contains(QString::fromUtf8(e.TitlePart)))
            << e.File << " " << e.Context << ": " << topic->Title.toStdString();
        const QString text = PlainOf(topic->Html);
        // The length is measured without markup, so a stub or a topic made up mostly of tags does
        // not pass.
        EXPECT_GT(text.size(), 800) << e.File << " " << e.Context;
        // An unpaired bold marker is a slip of the author's pen.
        EXPECT_FALSE(text.contains(QStringLiteral("**"))) << e.File << " " << e.Context;
    }
}

// Every topic of both files is reached from the overview by its links, every link leads to a topic,
// and the topics that say what the programs do now say it for both programs.
TEST(ShippedHelpFilesTest, EveryTopicIsReachedFromTheOverviewAndEveryLinkResolves) {
    const QString source = SourceDir();
    ASSERT_FALSE(source.isEmpty()) << "resources/Zinkel1.hlp not found in " ZINKEL_SOURCE_DIR;
    // Matches links in the HTML the parser writes and captures the topic number. A change to how
    // links are written there has to be made here too.
    const QRegularExpression link(QStringLiteral("href=\"topic:(\\d+)\""));
    for (const char* name : {"Zinkel1.hlp", "Zinkel2.hlp"}) {
        SCOPED_TRACE(name);
        QString error;
        const auto file = HelpFile::Load(
            QDir(source).filePath(QStringLiteral("resources/") + QString::fromLatin1(name)), &error);
        ASSERT_TRUE(file) << error.toStdString();
        // A walk through the links from the overview, topic 100. A number enters the set when it
        // is first found and only then goes on the list, so each topic is visited once and links
        // that lead in circles do not keep the loop running.
        std::set<int> reached{100};
        std::vector<int> todo{100};
        while (!todo.empty()) {
            const int context = todo.back();
            todo.pop_back();
            const ui::HelpTopic* topic = file->Topic(context);
            ASSERT_NE(topic, nullptr) << "a link leads to " << context << ", which is no topic";
            for (auto it = link.globalMatch(topic->Html); it.hasNext();) {
                const int target = it.next().captured(1).toInt();
                EXPECT_NE(file->Topic(target), nullptr) << context << " links to " << target;
                // A target that is no topic has just been reported and is not followed, since
                // there would be no page to read links from.
                if (file->Topic(target) && reached.insert(target).second) todo.push_back(target);
            }
        }
        // What the walk did not find could be opened by its number but not reached by reading, so
        // it counts as an error.
        for (const int context : file->Contexts())
            EXPECT_TRUE(reached.count(context)) << "topic " << context << " is not reached from 100";

        // What the programs do beyond the windows' own items, each named somewhere in the help.
        QString all;
        // All topics of one file are joined, so a phrase may stand in whichever topic suits it,
        // but each of the two files has to contain it.
        for (const int context : file->Contexts()) all += PlainOf(file->Topic(context)->Html);
        for (const char* said : {"PNG-Grafikdatei",
                                 "nur Inhalt (ohne Titelleiste und Menü)",
                                 "Druckqualität",
                                 "Ersetzen?",
                                 "Tabelle als Text",
                                 "Tabellenkalkulation",
                                 "PDF",
                                 "Projektor (passend zum Bildschirm)",
                                 "--zoom fit",
                                 "Alt+Pfeil links",
                                 "Alt+Pos1",
                                 "Strg+F",
                                 "F3",
                                 "in allen Themen",
                                 "Strg+P",
                                 "Strg++",
                                 "Bildschirmleser",
                                 "Alt-Taste und dann die Eingabetaste",
                                 "Startzahl",
                                 "Versuchsliste",
                                 "--startzahl"})
            EXPECT_TRUE(all.contains(QString::fromUtf8(said))) << said;
    }
}

namespace {

// Types a text into the widget key by key; letters beyond ASCII (ü) as a German keyboard sends them.
void Type(QWidget* w, const QString& text) {
    // "ü" is U+00FC; its capital U+00DC is also the value of Qt's key code for that key, while the
    // text sent along stays the small letter. ASCII letters need no such step.
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(w, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, static_cast<Qt::Key>(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
    }
}

// A help file of four topics with links between them, and the viewer's parts a user works with.
class HelpViewerWindowTest : public ::testing::Test {
  protected:
    // The tests below depend on the exact words. Links lead from 100 to 101 and from 101 to 102,
    // while 103 is linked from nowhere; "Würfel" occurs a known number of times per topic; the
    // long paragraph of 103 has to wrap, and its formula has an exponent.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("Fenster.hlp"));
        WriteFile(path_,
                  QByteArray("@topic 100 Übersicht\n"
                             "Das Programm zeigt Würfel, Münzen und Glücksräder.\n"
                             "@link 101\n"
                             "@topic 101 Würfel\n"
                             "Beim Würfel ist jede Augenzahl gleich wahrscheinlich; ein Würfel hat sechs "
                             "Seiten.\n"
                             "@link 102\n"
                             "@topic 102 Münzen\n"
                             "Kopf oder Zahl: eine Münze ist kein Würfel.\n"
                             "@topic 103 Glücksrad\n"
                             "Sektoren. Ein Glücksrad hat zwei bis vier Sektoren, deren Winkel zusammen "
                             "einen vollen Kreis ergeben; jeder Sektor wird so oft getroffen, wie sein "
                             "Winkel es erwarten lässt, und das Rad dreht sich so lange, bis es steht.\n"
                             "\n"
                             "> P(k) = (5/6)^(k−1) · 1/6\n"));
        viewer_.SetHelpFile(path_);
    }
    // The print hook is taken away too, because a test sets one that refers to its own local
    // variables, which no longer exist afterwards.
    void TearDown() override {
        viewer_.Quit();
        viewer_.SetHelpFile(QString());
        ui::SetPrintHook(nullptr);
    }

    QWidget* Window() { return viewer_.Window(); }
    QTextBrowser* Browser() { return Window()->findChild<QTextBrowser*>(); }
    // Compares without the "&" of the mnemonic, on a copy, so the caption itself is untouched.
    // Part of the caption is enough and the first button that contains it is returned; the result
    // is null if there is none, so callers have to check it.
    QPushButton* Button(const QString& text) {
        for (QPushButton* b : Window()->findChildren<QPushButton*>())
            if (b->text().remove(QLatin1Char('&')).contains(text)) return b;
        return nullptr;
    }
    // A key as the user presses it: to the widget of the viewer that has the focus.
    void Key(Qt::Key key, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        // Makes the viewer the active window first, because without one Qt reports no focus
        // widget. The checks then make sure the key does not end up in a window left over from
        // elsewhere. As in WriteFile, a failed assert leaves only this helper.
        QApplication::setActiveWindow(Window());
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        ASSERT_EQ(focus->window(), Window());
        QTest::keyClick(focus, key, mod);
    }
    // Follows the first link of the page by keyboard: Tab selects it, Return opens it.
    void FollowFirstLink() {
        // The browser needs the focus first, as Tab from another widget would move on to the next
        // control instead of a link.
        Browser()->setFocus();
        Key(Qt::Key_Tab);
        Key(Qt::Key_Return);
    }

    HelpViewer& viewer_ = HelpViewer::Instance();
    QTemporaryDir dir_;
    QString path_;
};

// Builds the history 100, 101, 102 by following links and then moves through it with keys and with
// buttons. The enabled state of the two buttons shows whether there is a page in that direction.
TEST_F(HelpViewerWindowTest, BackAndForwardByKeysAndButtons) {
    viewer_.ShowTopic(100);
    QPushButton* back = Button(QStringLiteral("Zurück"));
    QPushButton* forward = Button(QStringLiteral("Vor"));
    ASSERT_NE(back, nullptr);
    ASSERT_NE(forward, nullptr);
    EXPECT_FALSE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());

    FollowFirstLink();
    ASSERT_EQ(viewer_.CurrentTopic(), 101);
    FollowFirstLink();
    ASSERT_EQ(viewer_.CurrentTopic(), 102);
    EXPECT_TRUE(back->isEnabled());

    struct Step {
        Qt::Key Key;
        Qt::KeyboardModifiers Mod;
        int Expected;
    };
    // Starting on 102, each row gives a key and the topic it must lead to. The two rows that
    // repeat the topic of the row before press on at an end of the history, where the page has to
    // stay.
    const Step steps[] = {
        {Qt::Key_Left, Qt::AltModifier, 101},  {Qt::Key_Backspace, Qt::NoModifier, 100},
        {Qt::Key_Left, Qt::AltModifier, 100}, // the first page: nothing before it
        {Qt::Key_Right, Qt::AltModifier, 101}, {Qt::Key_Right, Qt::AltModifier, 102},
        {Qt::Key_Right, Qt::AltModifier, 102}, // the last page: nothing after it
    };
    for (const Step& s : steps) {
        // Each key depends on where the one before it left the viewer, so the rows cannot be
        // reordered.
        Key(s.Key, s.Mod);
        EXPECT_EQ(viewer_.CurrentTopic(), s.Expected) << s.Key;
    }
    EXPECT_FALSE(forward->isEnabled());

    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(viewer_.CurrentTopic(), 101);
    EXPECT_TRUE(forward->isEnabled());
    QTest::mouseClick(forward, Qt::LeftButton);
    EXPECT_EQ(viewer_.CurrentTopic(), 102);

    // F1 in a window opens its topic as a new page; what lay ahead of the current page is dropped.
    QTest::mouseClick(back, Qt::LeftButton);
    // The step back left 102 ahead of 101. Opening 103 from there makes the history 100, 101, 103,
    // so there is nothing to go forward to, and one step back leads to 101.
    viewer_.ShowTopic(103);
    EXPECT_FALSE(forward->isEnabled());
    Key(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(viewer_.CurrentTopic(), 101);
    EXPECT_EQ(viewer_.Caption(), QStringLiteral("Hilfe – Würfel"));
}

TEST_F(HelpViewerWindowTest, ContentsListEveryTopicAndAreReachableFromEveryTopic) {
    for (const int context : {100, 101, 102, 103}) {
        viewer_.ShowTopic(context);
        QPushButton* contents = Button(QStringLiteral("Inhalt"));
        ASSERT_NE(contents, nullptr);
        ASSERT_TRUE(contents->isEnabled());
        QTest::mouseClick(contents, Qt::LeftButton);
        // The contents are no topic, so CurrentTopic is -1 as on an error page; ShowsContents is
        // what tells the two apart.
        ASSERT_TRUE(viewer_.ShowsContents()) << context;
        EXPECT_EQ(viewer_.CurrentTopic(), -1);
        EXPECT_EQ(viewer_.Caption(), QStringLiteral("Hilfe – Inhalt"));
        // Back returns to the topic the contents were opened from.
        Key(Qt::Key_Left, Qt::AltModifier);
        EXPECT_EQ(viewer_.CurrentTopic(), context);
    }

    // Alt and Home open the contents as the button does.
    Key(Qt::Key_Home, Qt::AltModifier);
    ASSERT_TRUE(viewer_.ShowsContents());
    const QString text = viewer_.ShownText();
    const QStringList titles{"Übersicht", "Würfel", "Münzen", "Glücksrad"};
    // Starts at the heading, and each title is then looked for from the place of the one before. A
    // missing title gives -1 and one out of order is not found, so one comparison covers both.
    qsizetype at = text.indexOf(QStringLiteral("Inhalt"));
    for (const QString& t : titles) {
        const qsizetype next = text.indexOf(t, at);
        EXPECT_GT(next, at) << t.toStdString() << " missing or out of order in: " << text.toStdString();
        at = next;
    }
    // The entries are links: the second one opens "Würfel".
    Browser()->setFocus();
    // Each Tab goes one link further; the second entry is topic 101.
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Return);
    EXPECT_EQ(viewer_.CurrentTopic(), 101);
}

TEST_F(HelpViewerWindowTest, FindSelectsTheMatchAndMarksEveryOneF3MovesOnAndWrapsRound) {
    viewer_.ShowTopic(101);
    Browser()->setFocus();
    Key(Qt::Key_F, Qt::ControlModifier);
    auto* find = Window()->findChild<QLineEdit*>(QStringLiteral("HelpFind"));
    ASSERT_NE(find, nullptr);
    // The shortcut has to put the cursor into the field, so that the user can type at once.
    ASSERT_EQ(QApplication::focusWidget(), find);

    // The title, and twice in the text; found whatever the case.
    const QString text = Browser()->toPlainText();
    // The places are worked out from the text on the page instead of being written down, so the
    // test does not depend on how the page is laid out. Topic 101 has three: one in its title and
    // two in its sentence.
    QList<int> expected;
    for (qsizetype i = text.indexOf(QStringLiteral("würfel"), 0, Qt::CaseInsensitive); i >= 0;
         i = text.indexOf(QStringLiteral("würfel"), i + 1, Qt::CaseInsensitive))
        expected << static_cast<int>(i);
    ASSERT_EQ(expected.size(), 3) << text.toStdString();

    Type(find, QStringLiteral("würfel"));
    const auto at = [&] { return Browser()->textCursor().selectionStart(); };
    // The search runs while typing; no Enter was needed to select the first place. The selected
    // text has the page's capital letter, not the one typed.
    EXPECT_EQ(at(), expected[0]);
    EXPECT_EQ(Browser()->textCursor().selectedText(), QStringLiteral("Würfel"));
    EXPECT_EQ(Browser()->extraSelections().size(), 3);
    auto* status = Window()->findChild<QLabel*>(QStringLiteral("HelpFindStatus"));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text(), QStringLiteral("3 Stellen"));

    Key(Qt::Key_F3);
    EXPECT_EQ(at(), expected[1]);
    Key(Qt::Key_Return); // Enter in the field is F3 too
    EXPECT_EQ(at(), expected[2]);
    // The third place is the last, so this step goes back to the first, and Shift+F3 then wraps
    // the other way, from the first to the last.
    Key(Qt::Key_F3);
    EXPECT_EQ(at(), expected[0]) << "after the last match the search starts again at the top";
    Key(Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(at(), expected[2]);

    // Backspace in the field deletes a letter and does not leave the page.
    Key(Qt::Key_Backspace);
    EXPECT_EQ(find->text(), QStringLiteral("würfe"));
    EXPECT_EQ(viewer_.CurrentTopic(), 101);

    // Selected text is replaced by the first letter typed, so the new word does not get added to
    // the old one.
    find->selectAll();
    Type(find, QStringLiteral("Roulette"));
    EXPECT_EQ(status->text(), QStringLiteral("nicht gefunden"));
    // A word that is not found leaves neither marks nor a selection of the earlier word behind.
    EXPECT_TRUE(Browser()->extraSelections().isEmpty());
    EXPECT_FALSE(Browser()->textCursor().hasSelection());

    // Another page drops the marks.
    find->selectAll();
    Type(find, QStringLiteral("Würfel"));
    ASSERT_FALSE(Browser()->extraSelections().isEmpty());
    viewer_.ShowTopic(102);
    EXPECT_TRUE(Browser()->extraSelections().isEmpty());
}

// Goes through the search over all topics: ticking the box, the list of results, opening a result,
// going back, a word without results, and returning to the search in one page.
TEST_F(HelpViewerWindowTest, FindInAllTopicsListsEachTopicWithItsPlacesAndEnterOpensTheFirst) {
    viewer_.ShowTopic(103);
    Browser()->setFocus();
    Key(Qt::Key_F, Qt::ControlModifier);
    auto* find = Window()->findChild<QLineEdit*>(QStringLiteral("HelpFind"));
    auto* all = Window()->findChild<QCheckBox*>(QStringLiteral("HelpFindAll"));
    ASSERT_NE(find, nullptr);
    ASSERT_NE(all, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), find);
    // A mnemonic clicks its button a moment later, as the eye can see it.
    Key(Qt::Key_T, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return all->isChecked(); }, 2000)) << "Alt+T ticks \"in allen Themen\"";
    ASSERT_EQ(QApplication::focusWidget(), find) << "ticked, the focus is back in the field";

    // In the overview in the text and its link to "Würfel", there in the title and twice in the text, in
    // "Münzen" once; "Glücksrad" has none.
    Type(find, QStringLiteral("würfel"));
    ASSERT_TRUE(viewer_.ShowsSearchResults());
    EXPECT_EQ(viewer_.Caption(), QStringLiteral("Hilfe – Suche"));
    const QStringList lines = viewer_.ShownText().split(QLatin1Char('\n'));
    // Result lines are picked out by their arrow, so the heading above them does not matter. They
    // come in file order, and the last one shows the singular for a single place.
    EXPECT_EQ(lines.filter(QStringLiteral("\u2192")),
              (QStringList{"\u2192 Übersicht (2 Stellen)", "\u2192 Würfel (3 Stellen)",
                           "\u2192 Münzen (1 Stelle)"}))
        << viewer_.ShownText().toStdString();
    EXPECT_TRUE(viewer_.ShownText().contains(QStringLiteral("„würfel“ steht in 3 Themen")));

    // Enter opens the first, with the place found selected; Enter again goes on in that topic.
    Key(Qt::Key_Return);
    ASSERT_EQ(viewer_.CurrentTopic(), 100);
    EXPECT_EQ(Browser()->textCursor().selectedText(), QStringLiteral("Würfel"));
    EXPECT_EQ(QApplication::focusWidget(), find);
    // The overview has a second place, in its link, so Enter moves on inside the page and does not
    // open the next topic.
    Key(Qt::Key_Return);
    EXPECT_EQ(viewer_.CurrentTopic(), 100);
    // Back leads to the list again, and its links open the other topics.
    Key(Qt::Key_Left, Qt::AltModifier);
    ASSERT_TRUE(viewer_.ShowsSearchResults());
    Browser()->setFocus();
    Key(Qt::Key_Tab);
    // The second Tab reaches the second result, which is topic 101.
    Key(Qt::Key_Tab);
    Key(Qt::Key_Return);
    EXPECT_EQ(viewer_.CurrentTopic(), 101);

    // A word in no topic says so, and Enter stays on the list.
    find->setFocus();
    find->selectAll();
    Type(find, QStringLiteral("Roulette"));
    ASSERT_TRUE(viewer_.ShowsSearchResults());
    EXPECT_TRUE(viewer_.ShownText().contains(QStringLiteral("„Roulette“ kommt in keinem Thema vor.")));
    // There is no first result to open, so Enter must not leave the list or return to an old page.
    Key(Qt::Key_Return);
    EXPECT_TRUE(viewer_.ShowsSearchResults());

    // Without the tick the search stays in the page shown.
    Key(Qt::Key_T, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !all->isChecked(); }, 2000));
    viewer_.ShowTopic(101);
    find->setFocus();
    find->selectAll();
    // With the box unticked the same word gives marks in the page, three in topic 101 as in the
    // test of the simple search, and no list.
    Type(find, QStringLiteral("Würfel"));
    EXPECT_EQ(viewer_.CurrentTopic(), 101);
    EXPECT_EQ(Browser()->extraSelections().size(), 3);
}

// The search counts the places as the page shows them: in the title, across markup, not overlapping.
TEST(HelpSearchTest, CountsEveryPlaceOfEveryTopicInFileOrder) {
    const auto file = ParseOrFail(QStringLiteral("@topic 7 Sieben aaa\n"
                                                 "Ein **aa**a und & ein AAAA.\n"
                                                 "@topic 3 Drei\n"
                                                 "> a\n"
                                                 "@topic 5 Fünf\n"
                                                 "nichts\n"));
    ASSERT_TRUE(file);
    // In topic 7, "aaa" holds one place of "aa" because matches do not overlap, once in the title
    // and once across the end of the bold text; "AAAA" holds two. That makes 1 + 1 + 2 = 4. A
    // single "a", as in topic 3, is no match.
    const auto hits = ui::FindInTopics(*file, QStringLiteral("aa"));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].Context, 7);
    EXPECT_EQ(hits[0].Matches, 4); // aaa in the title, aaa in bold, AAAA twice
    const auto a = ui::FindInTopics(*file, QStringLiteral("A"));
    ASSERT_EQ(a.size(), 2u);
    // Results follow the file, so 7 comes before 3. Topic 5 has no "a" in title or text and is
    // left out rather than listed with a count of 0.
    EXPECT_EQ(a[0].Context, 7);
    EXPECT_EQ(a[1].Context, 3);
    // The ampersand stands in the HTML as an entity; finding "&" but not "amp" shows that the
    // search works on the visible text.
    EXPECT_TRUE(ui::FindInTopics(*file, QStringLiteral("&")).size() == 1u) << "the text, not its HTML";
    EXPECT_TRUE(ui::FindInTopics(*file, QStringLiteral("amp")).empty());
    // An empty word gives no result, instead of one at every position.
    EXPECT_TRUE(ui::FindInTopics(*file, QString()).empty());
}

TEST_F(HelpViewerWindowTest, TextSizeByKeysStaysForTheNextTopicWithinLimits) {
    viewer_.ShowTopic(100);
    Browser()->setFocus();
    const qreal normal = Browser()->font().pointSizeF();
    // Qt gives -1 here for a font set in pixels, in which case the sums below would mean nothing.
    ASSERT_GT(normal, 0);

    Key(Qt::Key_Plus, Qt::ControlModifier);
    Key(Qt::Key_Plus, Qt::ControlModifier);
    // One step is one point. The widget and its document each have a font, and both have to
    // follow, since the page is laid out with the one of the document.
    EXPECT_EQ(Browser()->font().pointSizeF(), normal + 2);
    EXPECT_EQ(Browser()->document()->defaultFont().pointSizeF(), normal + 2);
    viewer_.ShowTopic(101);
    EXPECT_EQ(Browser()->font().pointSizeF(), normal + 2) << "the size stays for the next topic";

    // From two above normal three steps down give 2 - 3 = -1.
    for (int i = 0; i < 3; ++i) Key(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(Browser()->font().pointSizeF(), normal - 1);
    // Ten more would lead to 11 points below normal; the size stops at most 4 below, and the
    // button for smaller text is then disabled. The number of steps only has to be more than
    // enough to reach the limit.
    for (int i = 0; i < 10; ++i) Key(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_GE(Browser()->font().pointSizeF(), normal - 4) << "never too small to read";
    EXPECT_FALSE(Window()->findChild<QPushButton*>(QStringLiteral("HelpSmaller"))->isEnabled());
    Key(Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(Browser()->font().pointSizeF(), normal);
}

TEST_F(HelpViewerWindowTest, CtrlPPrintsTheTopicThroughThePrintDialog) {
    viewer_.ShowTopic(101);
    const QString pdf = dir_.filePath(QStringLiteral("Thema.pdf"));
    int asked = 0;
    bool confirm = false;
    // The hook takes the place of the print dialog: it sets the printer up for a PDF file, and its
    // return value says whether the user confirmed. It refers to confirm, so the test can change
    // the answer without setting a new hook.
    ui::SetPrintHook([&](QPrinter& printer) {
        ++asked;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return confirm;
    });
    Browser()->setFocus();
    Key(Qt::Key_P, Qt::ControlModifier); // "Abbrechen": nothing is printed
    EXPECT_EQ(asked, 1);
    // The hook had set the output file, so the missing file shows that nothing was printed after
    // the refusal.
    EXPECT_FALSE(QFile::exists(pdf));

    confirm = true;
    Key(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(asked, 2);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A PDF file starts with these five characters. The size check below makes sure that more than
    // a bare frame was written.
    EXPECT_TRUE(f.read(5) == "%PDF-");
    EXPECT_GT(f.size(), 1000);
}

// Whatever is wrong with the file, the viewer opens with a German message and the program goes on;
// a huge file is refused without being read, and one that would take a page minutes to lay out is
// refused as well.
TEST(HelpFileErrorsTest, EveryBrokenFileOpensTheViewerWithAGermanMessage) {
    // Each broken file is made from a real help file or built here, so that one run covers damage
    // as it happens in copying as well as content beyond the limits. The viewer is asked for topic
    // 101 each time and must show the matching message.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile shippedFile(QDir(SourceDir()).filePath(QStringLiteral("resources/Zinkel1.hlp")));
    ASSERT_TRUE(shippedFile.open(QIODevice::ReadOnly));
    const QByteArray shipped = shippedFile.readAll();

    // Cut inside the "ü" of the first "Würfel" after the middle of the file.
    const qsizetype umlaut = shipped.indexOf("W\xC3\xBC", shipped.size() / 2) + 2;
    // Cut right after "@topic 105": the topic has lost its title.
    const qsizetype title = shipped.indexOf("@topic 105") + 10;
    // Cut at a line end in the middle: the topics of the second half are gone.
    const qsizetype half = shipped.indexOf('\n', shipped.size() / 2) + 1;
    // The size is a multiple of 4, so filling it as 32-bit numbers covers it completely. The fixed
    // seed gives the same bytes on each run.
    QByteArray noise(50 * 1024 * 1024, '\0');
    QRandomGenerator gen(20240516);
    gen.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    // Noise of a size that is still accepted, so the check of the encoding is what refuses it; the
    // full 50 MB are refused for their size.
    QByteArray smallNoise = noise.left(300 * 1024);
    // Within the size limit, but more than a page can lay out: one endless line, 4 MB of one character,
    // a paragraph of a hundred thousand words, more topics than a contents page can list.
    const QByteArray oneLine = "@topic 101 Würfel\n" + QByteArray(3900 * 1024, 'x');
    // One line without an end: 4 * 1024 * 1024 = 4194304 characters, the number its message must
    // give. The line built above has 3900 * 1024 = 3993600 and is the second of its file.
    const QByteArray oneCharacter(4 * 1024 * 1024, 'x');
    QByteArray words = "@topic 101 Würfel\n";
    while (words.size() < 210 * 1000) words += "Wort\n";
    QByteArray topics;
    for (int t = 1; t <= 1001; ++t) topics += "@topic " + QByteArray::number(t) + " Thema\n";

    struct Case {
        const char* Name;
        QByteArray Bytes; // empty: not created
        QString Start;    // how the message begins
    };
    // Only the start of each message is compared. For the cut title the line is worked out from
    // the line ends before the cut plus 1, so changes to the text of the help file do not upset
    // it.
    const Case cases[] = {
        {"Fehlt.hlp", {}, QStringLiteral("Die Hilfedatei „Fehlt.hlp“ wurde nicht gefunden.")},
        {"Ordner.hlp", {}, QStringLiteral("Die Hilfedatei „Ordner.hlp“ konnte nicht gelesen werden")},
        {"Zeichen.hlp", shipped.left(umlaut),
         QStringLiteral(
             "Die Hilfedatei „Zeichen.hlp“ ist unvollständig: Sie bricht mitten in einem Zeichen ab.")},
        {"Titel.hlp", shipped.left(title),
         QStringLiteral(
             "Die Hilfedatei „Titel.hlp“ ist fehlerhaft.\nZeile %1: Dem Thema 105 fehlt der Titel.")
             .arg(shipped.left(title).count('\n') + 1)},
        // The links of the first topic lead to topics that are gone.
        {"Haelfte.hlp", shipped.left(half),
         QStringLiteral("Die Hilfedatei „Haelfte.hlp“ ist fehlerhaft.\nZeile ")},
        {"Latin1.hlp", QString::fromUtf8(shipped).toLatin1(),
         QStringLiteral("Die Hilfedatei „Latin1.hlp“ ist keine gültige UTF-8-Textdatei.")},
        {"Rauschen.hlp", smallNoise,
         QStringLiteral("Die Hilfedatei „Rauschen.hlp“ ist keine gültige UTF-8-Textdatei.")},
        {"Gross.hlp", noise,
         QStringLiteral("Die Hilfedatei „Gross.hlp“ ist zu groß, um eine Hilfedatei zu sein.")},
        {"EineZeile.hlp", oneLine,
         QStringLiteral("Die Hilfedatei „EineZeile.hlp“ ist fehlerhaft.\nZeile 2: Die Zeile ist 3993600 "
                        "Zeichen lang; eine Zeile einer Hilfedatei hat höchstens 2000.")},
        {"EinZeichen.hlp", oneCharacter,
         QStringLiteral("Die Hilfedatei „EinZeichen.hlp“ ist fehlerhaft.\nZeile 1: Die Zeile ist 4194304 "
                        "Zeichen lang; eine Zeile einer Hilfedatei hat höchstens 2000.")},
        {"Woerter.hlp", words,
         QStringLiteral("Die Hilfedatei „Woerter.hlp“ ist fehlerhaft.\nZeile 1: Das Thema 101 ist länger als "
                        "200000 Zeichen; so lange Themen hat keine Hilfedatei.")},
        {"Themen.hlp", topics,
         QStringLiteral(
             "Die Hilfedatei „Themen.hlp“ ist fehlerhaft.\nZeile 1001: Die Datei hat mehr als 1000 "
             "Themen; so viele hat keine Hilfedatei.")},
    };
    // This entry has no bytes in the table, so the loop does not write a file and meets the folder
    // made here.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Ordner.hlp")));

    HelpViewer& viewer = HelpViewer::Instance();
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.Name));
        if (!c.Bytes.isEmpty()) WriteFile(path, c.Bytes);
        viewer.SetHelpFile(path);
        // The time covers reading, checking and showing. Two seconds are generous for a file
        // refused early, but too short for laying out such a page.
        QElapsedTimer clock;
        clock.start();
        viewer.ShowTopic(101);
        EXPECT_LT(clock.elapsed(), 2000) << c.Name;
        ASSERT_TRUE(viewer.IsShown()) << c.Name;
        EXPECT_EQ(viewer.CurrentTopic(), -1) << c.Name;
        EXPECT_TRUE(viewer.LastMessage().startsWith(c.Start))
            << c.Name << ": " << viewer.LastMessage().toStdString();
        // Only the first line is looked for on the page, as a message of two lines may be broken
        // differently there.
        EXPECT_TRUE(viewer.ShownText().contains(viewer.LastMessage().section(QLatin1Char('\n'), 0, 0)))
            << c.Name;
        EXPECT_EQ(viewer.Caption(), QStringLiteral("Hilfe")) << c.Name;
        // No page of the broken file to go to.
        auto* contents = viewer.Window()->findChild<QPushButton*>();
        for (QPushButton* b : viewer.Window()->findChildren<QPushButton*>())
            if (b->text().contains(QStringLiteral("Inhalt"))) contents = b;
        // The contents button has to be off, since a file that was not loaded has no topics to
        // list.
        EXPECT_FALSE(contents->isEnabled()) << c.Name;
    }

    // The program goes on: the whole file works.
    const QString whole = dir.filePath(QStringLiteral("Zinkel1.hlp"));
    WriteFile(whole, shipped);
    // After all the failures the same viewer object shows a good file, so none of the errors left
    // it unusable.
    viewer.SetHelpFile(whole);
    viewer.ShowTopic(101);
    EXPECT_EQ(viewer.CurrentTopic(), 101);
    // This test has no fixture, so it closes the viewer and clears the path itself before the
    // temporary folder goes.
    viewer.Quit();
    viewer.SetHelpFile(QString());
}

} // namespace

// Tab onto a link says which link it is through the window's notification.
TEST_F(HelpViewerWindowTest, TabOntoALinkIsAnnounced) {
    // What earlier keys left to do is done first.
    QApplication::processEvents();
    // The listener keeps a reference to this list, so it has to be removed before the test ends;
    // that happens before the checks, because a failing assert would leave the function early.
    QStringList gesagt;
    ui::SetAccessibleListener([&](QAccessibleEvent* e) {
        QAccessibleInterface* i = e->accessibleInterface();
        // Other accessibility events pass through here as well, such as those for the focus. Only
        // a notification being shown counts as an announcement.
        if (e->type() == QAccessible::ObjectShow && i && i->role() == QAccessible::Notification)
            gesagt << i->text(QAccessible::Name);
    });
    viewer_.ShowTopic(100);
    Browser()->setFocus();
    Key(Qt::Key_Tab);
    QApplication::processEvents();
    // The browser selects the link it moves to, so the selection gives the words that must be
    // announced. The comparison with a list of one also shows that it is said only once.
    const QString gewaehlt = Browser()->textCursor().selectedText().trimmed();
    ui::SetAccessibleListener({});
    ASSERT_FALSE(gewaehlt.isEmpty());
    EXPECT_EQ(gesagt, QStringList{QStringLiteral("Verweis: ") + gewaehlt});
}

// The viewer is a frame to a screen reader, named by its caption, as the program's windows are: the
// name is what a pupil hears when F1 brings it to the front.
TEST_F(HelpViewerWindowTest, WindowIsAFrameNamedByItsCaption) {
    // A screen reader gets the same role and name through the interface queried here. The name is
    // compared with the caption, so it has to follow the topic shown.
    viewer_.ShowTopic(103);
    QAccessibleInterface* fenster = QAccessible::queryAccessibleInterface(viewer_.Window());
    ASSERT_NE(fenster, nullptr);
    EXPECT_EQ(fenster->role(), QAccessible::Window);
    EXPECT_EQ(fenster->text(QAccessible::Name), viewer_.Caption());
    EXPECT_FALSE(viewer_.Caption().isEmpty());
}

// The page as a screen reader reads it: no inner marks of the document in its text, the lines as the
// page wraps them, an exponent said as one ("hoch") in the text itself, every offset answered.
TEST_F(HelpViewerWindowTest, PageIsReadByLinesWithExponentsAndWithoutInnerMarks) {
    viewer_.ShowTopic(103);
    QAccessibleInterface* seite = QAccessible::queryAccessibleInterface(Browser());
    ASSERT_NE(seite, nullptr);
    QAccessibleTextInterface* t = seite->textInterface();
    ASSERT_NE(t, nullptr);
    // An end of -1 stands for the end of the text. The length has to agree with characterCount,
    // since a reader takes its offsets from that.
    const QString ganz = t->text(0, -1);
    EXPECT_EQ(ganz.size(), t->characterCount());
    // The first two are code points that Qt's text document uses internally to bound frames and
    // table cells; the others are its separators for paragraphs and lines. A screen reader could
    // stumble over any of them.
    for (const QChar c :
         {QChar(0xFDD0), QChar(0xFDD1), QChar(QChar::ParagraphSeparator), QChar(QChar::LineSeparator)})
        EXPECT_FALSE(ganz.contains(c)) << int(c.unicode());
    const qsizetype formel = ganz.indexOf(QStringLiteral("P(k) = (5/6)"));
    ASSERT_GE(formel, 0) << ganz.toStdString();
    int a = 0, e = 0;
    // Three characters into the formula, to show that an offset inside a line gives the whole
    // line. The start and end returned with it are then used to fetch the same text again.
    const QString zeile = t->textAtOffset(static_cast<int>(formel) + 3, QAccessible::LineBoundary, &a, &e);
    EXPECT_TRUE(zeile.startsWith(QStringLiteral("P(k) = (5/6) hoch k\u22121 \u00b7 1/6")))
        << zeile.toStdString();
    EXPECT_EQ(zeile, t->text(a, e));
    // The caret is where the page has it: at the exponent's start the text says "hoch".
    QTextCursor c = Browser()->textCursor();
    // This position counts in the document, where the exponent follows the base directly. The
    // spoken text has " hoch " in between, so the two counts differ from here on and have to be
    // converted.
    c.setPosition(static_cast<int>(Browser()->document()->toPlainText().indexOf(QStringLiteral("k\u22121"))));
    Browser()->setTextCursor(c);
    // Nine characters: the six of " hoch " with its blanks and the three of the exponent. The
    // caret is therefore reported before the added word and not after it.
    EXPECT_EQ(t->text(t->cursorPosition(), t->cursorPosition() + 9), QStringLiteral(" hoch k\u22121"));
    // Setting the caret to where it is reported must leave it in place, which tests the conversion
    // in both directions.
    t->setCursorPosition(t->cursorPosition());
    EXPECT_EQ(Browser()->textCursor().position(), c.position());
    EXPECT_LE(a, formel);
    // A wrapped paragraph is read line by line: its first line ends before the paragraph does.
    const int erste = t->textAtOffset(0, QAccessible::LineBoundary, &a, &e).size();
    EXPECT_GT(erste, 0);
    EXPECT_EQ(a, 0);
    // The line after the first must start later than 0.
    t->textAfterOffset(0, QAccessible::LineBoundary, &a, &e);
    EXPECT_GT(a, 0);
    // Samples the text at every seventh offset, to see that word bounds stay in order and within
    // the text wherever the reader asks.
    for (int o = 0; o <= t->characterCount(); o += 7) {
        t->textAtOffset(o, QAccessible::WordBoundary, &a, &e);
        EXPECT_TRUE(0 <= a && a <= e && e <= t->characterCount());
    }
    // The program's own help, with tables before the formula.
    viewer_.SetHelpFile(QDir(SourceDir()).filePath(QStringLiteral("resources/Zinkel1.hlp")));
    viewer_.ShowTopic(101);
    // The interface obtained earlier now reads the new page, so its offsets must have been worked
    // out afresh for the other file.
    const QString dort = t->text(0, -1);
    const qsizetype p = dort.indexOf(QStringLiteral("P(k) = (5/6)"));
    ASSERT_GE(p, 0);
    EXPECT_TRUE(t->textAtOffset(static_cast<int>(p), QAccessible::LineBoundary, &a, &e)
                    .startsWith(QStringLiteral("P(k) = (5/6) hoch k\u22121 \u00b7 1/6")));
    // The line has to begin exactly at the formula. Marks from the tables counted wrongly would
    // shift this start.
    EXPECT_EQ(a, p);
}
