#pragma once

#include <QString>
#include <vector>

#include "platform/help/HelpFile.h"

namespace ui {

// One topic in which a searched text occurs.
struct HelpSearchHit {
    int Context = 0;
    QString Title;
    int Matches = 0;
};

// The topics of the file in which the text occurs, in the order of the file, each with the number of
// places as the viewer's find in the page counts them: in the title and the text as shown, whatever
// the case, one place not overlapping the next. Nothing for an empty text.
std::vector<HelpSearchHit> FindInTopics(const HelpFile& file, const QString& text);

// The page that lists the hits, each a link to its topic with its number of places.
QString HelpSearchHtml(const std::vector<HelpSearchHit>& hits, const QString& text);

} // namespace ui
