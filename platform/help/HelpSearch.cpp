/*
 * Searches the topics of a help file for a text and turns the hits into an HTML page; the viewer
 * runs both steps anew each time it renders its search page.
 */
#include "platform/help/HelpSearch.h"

#include <QTextDocumentFragment>

namespace ui {

namespace {

// The text of a topic as the viewer shows it: its heading, then the body without its markup.
QString ShownText(const HelpTopic& topic) {
    return topic.Title + QLatin1Char('\n') + QTextDocumentFragment::fromHtml(topic.Html).toPlainText();
}

// The text must not be empty: the step below would be zero and the loop would not end.
// FindInTopics returns early for that case.
int CountPlaces(const QString& in, const QString& text) {
    int count = 0;
    // Stepping by the text's length keeps places apart: "aa" in "aaaa" is found at 0 and 2, so it
    // counts 2, not 3.
    for (qsizetype at = in.indexOf(text, 0, Qt::CaseInsensitive); at >= 0;
         at = in.indexOf(text, at + text.size(), Qt::CaseInsensitive))
        ++count;
    return count;
}

} // namespace

std::vector<HelpSearchHit> FindInTopics(const HelpFile& file, const QString& text) {
    std::vector<HelpSearchHit> hits;
    if (text.isEmpty()) return hits;
    for (const int context : file.Contexts()) {
        const HelpTopic* topic = file.Topic(context);
        if (const int n = CountPlaces(ShownText(*topic), text); n > 0)
            hits.push_back({context, topic->Title, n});
    }
    return hits;
}

QString HelpSearchHtml(const std::vector<HelpSearchHit>& hits, const QString& text) {
    const QString quoted = QStringLiteral("„") + text.toHtmlEscaped() + QStringLiteral("“");
    QString html = QStringLiteral("<h1>Suche in allen Themen</h1>\n<p>");
    if (text.isEmpty()) return html + QStringLiteral("Geben Sie unten das gesuchte Wort ein.</p>\n");
    if (hits.empty()) return html + quoted + QStringLiteral(" kommt in keinem Thema vor.</p>\n");
    // The number is filled in before the quoted text is joined on, so a "%1" typed by the user
    // stays as it is.
    html += hits.size() == 1 ? quoted + QStringLiteral(" steht in einem Thema")
                             : quoted + QStringLiteral(" steht in %1 Themen").arg(hits.size());
    html += QStringLiteral("; die Eingabetaste öffnet das erste.</p>\n");
    // The viewer reads the context number back out of the "topic:" link when it is clicked.
    for (const HelpSearchHit& h : hits)
        html += QStringLiteral("<p class=\"link\">\u2192 <a href=\"topic:%1\">").arg(h.Context) +
                h.Title.toHtmlEscaped() + QStringLiteral("</a> (") +
                (h.Matches == 1 ? QStringLiteral("1 Stelle") : QStringLiteral("%1 Stellen").arg(h.Matches)) +
                QStringLiteral(")</p>\n");
    return html;
}

} // namespace ui
