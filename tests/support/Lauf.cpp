/*
 * Reads texts and pixels back from a drawn surface, and runs test actions from inside the event
 * loop while the program is busy. The two timed helpers post a call to themselves and post it
 * again until their condition holds, so a test can step in between two rounds of a run.
 */
#include "Lauf.h"

#include <QMetaObject>

void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace TestSupport {

std::optional<ui::TextRecord> TextBei(const ui::Surface& s, int x, int y) {
    const auto& j = s.Journal();
    // Newest entry first, so a text drawn later at the same place wins. Halves are cut off: a text
    // 7 wide centred on 100 starts at 97.
    for (auto it = j.rbegin(); it != j.rend(); ++it)
        if (it->X == x - it->Width / 2 && it->Y == y - it->Height / 2) return *it;
    return std::nullopt;
}

QString TextAn(const ui::Surface& s, int x, int y) {
    const auto r = TextBei(s, x, y);
    return r ? r->Text : QStringLiteral("<nichts>");
}

bool TextBei(const ui::Surface& s, const QString& text, int x, int y, ui::TColor farbe) {
    for (const ui::TextRecord& r : s.FindAll(text))
        if (r.X + r.Width / 2 == x && r.Y + r.Height / 2 == y && r.Color == farbe) return true;
    return false;
}

int Pixelzahl(const ui::Surface& s, ui::TColor farbe, int l, int t, int r, int b) {
    if (r < 0) r = s.Width();
    if (b < 0) b = s.Height();
    int n = 0;
    for (int y = t; y < b; ++y)
        for (int x = l; x < r; ++x) n += s.Pixel(x, y) == farbe;
    return n;
}

BeiVersuch::BeiVersuch(int versuch, std::function<void()> tun) : versuch_(versuch), tun_(std::move(tun)) {
    Planen();
}

void BeiVersuch::Planen() {
    QMetaObject::invokeMethod(
        &ziel_,
        [this] {
            if (GlobalU::AktVersuch >= versuch_)
                tun_();
            else
                Planen();
        },
        Qt::QueuedConnection);
}

JedeRunde::JedeRunde(std::function<bool()> schritt) : schritt_(std::move(schritt)) { Planen(); }

void JedeRunde::Planen() {
    QMetaObject::invokeMethod(
        &ziel_,
        [this] {
            // Counted before the step runs, so the step already finds its own round in Runden().
            ++runden_;
            if (!schritt_()) Planen();
        },
        Qt::QueuedConnection);
}

} // namespace TestSupport
