#include "platform/help/HelpFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <map>

namespace ui {

namespace {

// A help file is a few dozen kilobytes; anything far larger is not one of ours.
constexpr qint64 MaxFileBytes = 4 * 1024 * 1024;
// Within that size a damaged or foreign file could still hold what no page can lay out in reasonable
// time (one endless word, a paragraph of millions of words, a contents page of countless topics):
// such a file is refused before anything is shown. Our own files stay far below each bound.
constexpr qsizetype MaxLineChars = 2000;
constexpr qsizetype MaxTopicChars = 200000;
constexpr int MaxTopics = 1000;

enum class BlockKind { Paragraph, Heading, List, Display, Link };

struct Block {
    BlockKind Kind = BlockKind::Paragraph;
    QStringList Lines; // paragraph and heading: one entry; list: one per item; display: one per line
    int Target = 0;    // link
    int LineNo = 0;    // link, for the message when its target does not exist
};

struct RawTopic {
    int Context = 0;
    QString Title;
    int LineNo = 0;
    std::vector<Block> Blocks;
};

// Escapes a text, turns **...** into bold and ^(...) into an exponent. A lone ** stays as it is.
QString Inline(const QString& text) {
    const QStringList parts = text.split(QStringLiteral("**"));
    const qsizetype markers = parts.size() - 1;
    const qsizetype paired = markers - markers % 2;
    // Exponents in formulas: (5/6)^(k−1).
    static const QRegularExpression exponent(QStringLiteral("\\^\\(([^()]*)\\)"));
    QString html;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        html += parts[i].toHtmlEscaped().replace(exponent, QStringLiteral("<sup>\\1</sup>"));
        if (i < markers) {
            if (i < paired)
                html += (i % 2 == 0) ? QStringLiteral("<b>") : QStringLiteral("</b>");
            else
                html += QStringLiteral("**");
        }
    }
    return html;
}

QString Render(const RawTopic& topic, const std::map<int, QString>& titles) {
    QString html;
    for (const Block& b : topic.Blocks) {
        switch (b.Kind) {
        case BlockKind::Paragraph:
            html += QStringLiteral("<p>") + Inline(b.Lines.join(QLatin1Char(' '))) + QStringLiteral("</p>\n");
            break;
        case BlockKind::Heading:
            html += QStringLiteral("<h2>") + Inline(b.Lines.value(0)) + QStringLiteral("</h2>\n");
            break;
        case BlockKind::List:
            html += QStringLiteral("<ul>\n");
            for (const QString& item : b.Lines)
                html += QStringLiteral("<li>") + Inline(item) + QStringLiteral("</li>\n");
            html += QStringLiteral("</ul>\n");
            break;
        case BlockKind::Display: {
            // In a fixed-pitch face, so that the columns of a worked example line up.
            QStringList lines;
            for (const QString& l : b.Lines) lines << Inline(l);
            html += QStringLiteral(
                        "<table class=\"formel\" cellpadding=\"6\" bgcolor=\"#f2f2e6\"><tr><td><pre>") +
                    lines.join(QLatin1Char('\n')) + QStringLiteral("</pre></td></tr></table>\n");
            break;
        }
        case BlockKind::Link: {
            const QString text = b.Lines.value(0).isEmpty() ? titles.at(b.Target) : b.Lines.value(0);
            html += QStringLiteral("<p class=\"link\">\u2192 <a href=\"topic:%1\">").arg(b.Target) +
                    Inline(text) + QStringLiteral("</a></p>\n");
            break;
        }
        }
    }
    return html;
}

bool ParseNumber(const QString& token, int* value) {
    if (token.isEmpty() || !std::all_of(token.begin(), token.end(), [](QChar c) { return c.isDigit(); }))
        return false;
    bool ok = false;
    const int v = token.toInt(&ok, 10);
    if (!ok) return false;
    *value = v;
    return true;
}

// Splits "@word rest" into the directive word and the trimmed rest.
void SplitDirective(const QString& line, QString* word, QString* rest) {
    qsizetype end = 1;
    while (end < line.size() && !line[end].isSpace()) ++end;
    *word = line.left(end);
    *rest = line.mid(end).trimmed();
}

// Splits "<number> <text>" into the number token and the trimmed text.
void SplitNumber(const QString& rest, QString* number, QString* text) {
    qsizetype end = 0;
    while (end < rest.size() && !rest[end].isSpace()) ++end;
    *number = rest.left(end);
    *text = rest.mid(end).trimmed();
}

// Whether the bytes stop inside a UTF-8 sequence, as a file does that was cut off while it was
// copied or written; the count of bytes of that last, incomplete character in *tail.
bool EndsInsideCharacter(const QByteArray& bytes, qsizetype* tail) {
    qsizetype i = bytes.size();
    int continuation = 0;
    while (i > 0 && continuation < 3 && (static_cast<uchar>(bytes[i - 1]) & 0xC0) == 0x80) {
        --i;
        ++continuation;
    }
    if (i == 0) return false;
    const uchar lead = static_cast<uchar>(bytes[i - 1]);
    const int needed = lead >= 0xF0 && lead <= 0xF4   ? 3
                       : lead >= 0xE0 && lead <= 0xEF ? 2
                       : lead >= 0xC2 && lead <= 0xDF ? 1
                                                      : 0;
    if (needed <= continuation) return false;
    *tail = continuation + 1;
    return true;
}

// A piece of the file quoted in a message, cut so that the message stays readable.
QString Quoted(const QString& text) {
    constexpr qsizetype Shown = 40;
    return text.size() <= Shown ? text : text.left(Shown) + QStringLiteral("…");
}

QString AtLine(int lineNo, const QString& message) {
    return QStringLiteral("Zeile %1: %2").arg(lineNo).arg(message);
}

// What is wrong with a file, and on which line (0: the file as a whole).
struct Fault {
    int LineNo = 0;
    QString Message;
};
using Result = std::optional<Fault>; // none: the line was read

// Reads the lines of a help file into its topics and their blocks, up to the first fault.
class Reader {
  public:
    Result ReadAll(const QString& text);
    const std::vector<RawTopic>& Topics() const { return topics_; }

  private:
    // The line as it stands in the file, before anything is taken off it.
    Result CheckBounds(qsizetype length);
    Result ReadLine(QString line);
    Result ReadDirective(const QString& line);
    Result ReadTopic(const QString& rest);
    Result ReadLink(const QString& rest);
    // "<number> <text>" after @topic or @link: the number and the trimmed text.
    Result ReadNumberAndText(const QString& rest, const char* directive, int* value, QString* text) const;
    Result ReadText(const QString& line);
    void ReadBullet(const QString& line);
    void ReadDisplayed(const QString& line);
    void ReadPlain(const QString& line);
    Result Fail(const QString& message) const { return Fault{lineNo_, message}; }
    std::vector<Block>& Blocks() { return topics_.back().Blocks; }

    // The block that the next line may continue.
    enum class Open { None, Paragraph, Item, Display };
    std::vector<RawTopic> topics_;
    std::map<int, int> firstLine_; // context -> line of its @topic
    Open open_ = Open::None;
    qsizetype topicChars_ = 0;
    int lineNo_ = 0;
};

Result Reader::ReadAll(const QString& text) {
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalised.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (qsizetype pos = 0; pos <= normalised.size();) {
        qsizetype end = normalised.indexOf(QLatin1Char('\n'), pos);
        if (end < 0) end = normalised.size();
        ++lineNo_;
        if (Result fault = CheckBounds(end - pos)) return fault;
        if (Result fault = ReadLine(normalised.mid(pos, end - pos))) return fault;
        pos = end + 1;
    }
    if (topics_.empty()) return Fault{0, QStringLiteral("Die Datei enthält kein Thema.")};
    return std::nullopt;
}

Result Reader::CheckBounds(qsizetype length) {
    if (length > MaxLineChars)
        return Fail(QStringLiteral("Die Zeile ist %1 Zeichen lang; eine Zeile einer Hilfedatei hat "
                                   "höchstens %2.")
                        .arg(length)
                        .arg(MaxLineChars));
    if (!topics_.empty() && (topicChars_ += length + 1) > MaxTopicChars)
        return Fault{topics_.back().LineNo,
                     QStringLiteral("Das Thema %1 ist länger als %2 Zeichen; so lange Themen hat keine "
                                    "Hilfedatei.")
                         .arg(topics_.back().Context)
                         .arg(MaxTopicChars)};
    return std::nullopt;
}

Result Reader::ReadLine(QString line) {
    while (!line.isEmpty() && line.back().isSpace()) line.chop(1);
    if (line.startsWith(QLatin1Char('#'))) return std::nullopt;
    if (line.startsWith(QLatin1Char('@'))) return ReadDirective(line);
    if (!topics_.empty()) return ReadText(line);
    if (line.trimmed().isEmpty()) return std::nullopt;
    return Fail(QStringLiteral("Vor dem ersten „@topic“ steht Text."));
}

Result Reader::ReadDirective(const QString& line) {
    QString word, rest;
    SplitDirective(line, &word, &rest);
    if (word == QLatin1String("@topic")) return ReadTopic(rest);
    if (topics_.empty()) return Fail(QStringLiteral("Vor dem ersten „@topic“ steht Text."));
    if (word == QLatin1String("@link")) return ReadLink(rest);
    return Fail(QStringLiteral("Unbekannte Anweisung „%1“.").arg(Quoted(word)));
}

Result Reader::ReadNumberAndText(const QString& rest, const char* directive, int* value,
                                 QString* text) const {
    QString number;
    SplitNumber(rest, &number, text);
    if (number.isEmpty())
        return Fail(QStringLiteral("Nach „%1“ fehlt die Nummer des Themas.").arg(QLatin1String(directive)));
    if (!ParseNumber(number, value))
        return Fail(QStringLiteral("„%1“ ist keine gültige Themennummer.").arg(Quoted(number)));
    return std::nullopt;
}

Result Reader::ReadTopic(const QString& rest) {
    QString title;
    int context = 0;
    if (Result fault = ReadNumberAndText(rest, "@topic", &context, &title)) return fault;
    if (title.isEmpty()) return Fail(QStringLiteral("Dem Thema %1 fehlt der Titel.").arg(context));
    if (const auto seen = firstLine_.find(context); seen != firstLine_.end())
        return Fail(QStringLiteral("Das Thema %1 gibt es schon (Zeile %2).").arg(context).arg(seen->second));
    if (static_cast<int>(topics_.size()) == MaxTopics)
        return Fail(QStringLiteral("Die Datei hat mehr als %1 Themen; so viele hat keine Hilfedatei.")
                        .arg(MaxTopics));
    firstLine_[context] = lineNo_;
    topics_.push_back(RawTopic{context, title, lineNo_, {}});
    topicChars_ = 0;
    open_ = Open::None;
    return std::nullopt;
}

Result Reader::ReadLink(const QString& rest) {
    QString label;
    int target = 0;
    if (Result fault = ReadNumberAndText(rest, "@link", &target, &label)) return fault;
    Blocks().push_back(Block{BlockKind::Link, {label}, target, lineNo_});
    open_ = Open::None;
    return std::nullopt;
}

Result Reader::ReadText(const QString& line) {
    if (line.trimmed().isEmpty()) {
        open_ = Open::None;
    } else if (line.startsWith(QLatin1String("=="))) {
        const QString heading = line.mid(2).trimmed();
        if (heading.isEmpty()) return Fail(QStringLiteral("Die Zwischenüberschrift ist leer."));
        Blocks().push_back(Block{BlockKind::Heading, {heading}, 0, lineNo_});
        open_ = Open::None;
    } else if (line.startsWith(QLatin1String("* "))) {
        ReadBullet(line);
    } else if (line == QLatin1String(">") || line.startsWith(QLatin1String("> "))) {
        ReadDisplayed(line);
    } else {
        ReadPlain(line);
    }
    return std::nullopt;
}

void Reader::ReadBullet(const QString& line) {
    const QString item = line.mid(2).trimmed();
    // Bullets separated only by blank lines stay one list.
    if (!Blocks().empty() && Blocks().back().Kind == BlockKind::List)
        Blocks().back().Lines << item;
    else
        Blocks().push_back(Block{BlockKind::List, {item}, 0, lineNo_});
    open_ = Open::Item;
}

void Reader::ReadDisplayed(const QString& line) {
    const QString shown = line.mid(2);
    if (open_ == Open::Display)
        Blocks().back().Lines << shown;
    else
        Blocks().push_back(Block{BlockKind::Display, {shown}, 0, lineNo_});
    open_ = Open::Display;
}

void Reader::ReadPlain(const QString& line) {
    const QString plain = line.trimmed();
    if (open_ == Open::Paragraph || open_ == Open::Item) {
        Blocks().back().Lines.back() += QLatin1Char(' ') + plain;
    } else {
        Blocks().push_back(Block{BlockKind::Paragraph, {plain}, 0, lineNo_});
        open_ = Open::Paragraph;
    }
}

std::map<int, QString> Titles(const std::vector<RawTopic>& topics) {
    std::map<int, QString> titles;
    for (const RawTopic& t : topics) titles[t.Context] = t.Title;
    return titles;
}

// The first link, in the order of the file, to a topic the file does not have.
Result CheckLinks(const std::vector<RawTopic>& topics, const std::map<int, QString>& titles) {
    for (const RawTopic& t : topics)
        for (const Block& b : t.Blocks)
            if (b.Kind == BlockKind::Link && !titles.count(b.Target))
                return Fault{
                    b.LineNo,
                    QStringLiteral("Der Verweis führt zum Thema %1, das es nicht gibt.").arg(b.Target)};
    return std::nullopt;
}

} // namespace

std::optional<HelpFile> HelpFile::Parse(const QString& text, QString* error) {
    Reader reader;
    Result fault = reader.ReadAll(text);
    const std::vector<RawTopic>& topics = reader.Topics();
    const std::map<int, QString> titles = Titles(topics);
    if (!fault) fault = CheckLinks(topics, titles);
    if (fault) {
        if (error) *error = fault->LineNo ? AtLine(fault->LineNo, fault->Message) : fault->Message;
        return std::nullopt;
    }

    HelpFile file;
    file.topics_.reserve(topics.size());
    for (const RawTopic& t : topics) file.topics_.push_back(HelpTopic{t.Context, t.Title, Render(t, titles)});
    return file;
}

std::optional<HelpFile> HelpFile::Load(const QString& path, QString* error) {
    const QFileInfo info(path);
    const QString name = info.fileName().isEmpty() ? path : info.fileName();
    const QString where = QDir::toNativeSeparators(info.absoluteFilePath());
    auto fail = [&](const QString& message) -> std::optional<HelpFile> {
        if (error) *error = message;
        return std::nullopt;
    };

    if (path.isEmpty()) return fail(QStringLiteral("Es ist keine Hilfedatei angegeben."));
    if (!info.exists())
        return fail(
            QStringLiteral("Die Hilfedatei „%1“ wurde nicht gefunden.\nGesucht wurde: %2").arg(name, where));
    if (!info.isFile())
        return fail(QStringLiteral("Die Hilfedatei „%1“ konnte nicht gelesen werden: %2 ist keine Datei.")
                        .arg(name, where));
    if (info.size() > MaxFileBytes)
        return fail(QStringLiteral("Die Hilfedatei „%1“ ist zu groß, um eine Hilfedatei zu sein.").arg(name));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("Die Hilfedatei „%1“ konnte nicht gelesen werden (%2).")
                        .arg(name, file.errorString()));
    const QByteArray bytes = file.read(MaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return fail(QStringLiteral("Die Hilfedatei „%1“ konnte nicht gelesen werden (%2).")
                        .arg(name, file.errorString()));
    if (bytes.size() > MaxFileBytes)
        return fail(QStringLiteral("Die Hilfedatei „%1“ ist zu groß, um eine Hilfedatei zu sein.").arg(name));

    // A leading byte-order mark is skipped by the decoder; stateless, so that a sequence left open at
    // the end counts as an error too.
    const auto decode = [](QByteArrayView b, bool* ok) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString t = decoder(b);
        *ok = !decoder.hasError();
        return t;
    };
    bool valid = false;
    const QString text = decode(bytes, &valid);
    if (!valid) {
        qsizetype tail = 0;
        bool restValid = false;
        if (EndsInsideCharacter(bytes, &tail) &&
            (decode(QByteArrayView(bytes).chopped(tail), &restValid), restValid))
            return fail(QStringLiteral("Die Hilfedatei „%1“ ist unvollständig: Sie bricht mitten in einem "
                                       "Zeichen ab. Bitte kopieren Sie die Datei noch einmal.")
                            .arg(name));
        return fail(QStringLiteral("Die Hilfedatei „%1“ ist keine gültige UTF-8-Textdatei.").arg(name));
    }

    QString parseError;
    std::optional<HelpFile> parsed = Parse(text, &parseError);
    if (!parsed) return fail(QStringLiteral("Die Hilfedatei „%1“ ist fehlerhaft.\n%2").arg(name, parseError));
    return parsed;
}

const HelpTopic* HelpFile::Topic(int context) const {
    for (const HelpTopic& t : topics_)
        if (t.Context == context) return &t;
    return nullptr;
}

QList<int> HelpFile::Contexts() const {
    QList<int> contexts;
    contexts.reserve(static_cast<qsizetype>(topics_.size()));
    for (const HelpTopic& t : topics_) contexts << t.Context;
    return contexts;
}

} // namespace ui
