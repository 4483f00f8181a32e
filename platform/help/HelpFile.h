#pragma once

#include <QList>
#include <QString>
#include <optional>
#include <vector>

namespace ui {

// One topic of a help file, opened by its context number.
struct HelpTopic {
    int Context = 0;
    QString Title;
    QString Html; // the body, HTML-escaped and marked up; the viewer adds the title
};

// A help file of our own: plain UTF-8 text, documented at the head of every .hlp file.
//
//   # ...                  a comment (only in the first column; anywhere in the file)
//   @topic <number> <title> begins a topic
//   == <text>              a subheading
//   * <text>               a bullet; the plain lines that follow continue it
//   > <text>               a displayed line (formula, worked example), set in a fixed-pitch face with
//                          its blanks kept; consecutive ones form one boxed block
//   @link <number> [text]  a line that leads to another topic (text defaults to its title)
//   a blank line           ends a paragraph or a bullet
//
// Inside any text, **word** is set in bold and ^(k−1) is written as an exponent. Everything else is text: it
// is HTML-escaped, and the plain lines of a paragraph are joined with blanks.
//
// A file is at most 4 MB, a line at most 2000 characters, a topic at most 200 000 and the file at most
// 1000 topics: beyond these it is refused with a message, so that no file keeps the viewer from opening.
class HelpFile {
  public:
    // Reads and parses a file. On failure returns nothing and, if error is given, a German sentence
    // that names the file and says what is wrong, fit to be shown to the user.
    static std::optional<HelpFile> Load(const QString& path, QString* error);
    // Parses the text of a help file; errors read "Zeile 12: ...".
    static std::optional<HelpFile> Parse(const QString& text, QString* error);

    const HelpTopic* Topic(int context) const;
    // The context numbers in the order of the file.
    QList<int> Contexts() const;
    int Count() const { return static_cast<int>(topics_.size()); }

  private:
    std::vector<HelpTopic> topics_;
};

} // namespace ui
