#pragma once

// The drawing of a run, recorded once and drawn again two ways: through our surfaces, and with plain
// Qt (one painter per picture, fillRect, glyph runs shaped once per text), so that the two differ in
// nothing but the drawing layer. Our drawing may cost at most 1.15 times the plain one.
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <climits>
#include <functional>
#include <map>
#include <vector>

#include "platform/drawing/Surface.h"

namespace Zeichnen {

// What `zeichnen` draws on the given surfaces, in order.
inline std::vector<ui::DrawRecord> Aufnehmen(const std::function<void()>& zeichnen) {
    std::vector<ui::DrawRecord> aufnahme;
    ui::Surface::SetRecorder(&aufnahme);
    zeichnen();
    ui::Surface::SetRecorder(nullptr);
    return aufnahme;
}

// Whether the recording holds only fills, frames and texts (what both ways can draw).
inline bool NurFlaechenUndTexte(const std::vector<ui::DrawRecord>& aufnahme) {
    for (const ui::DrawRecord& d : aufnahme)
        if (d.What == ui::DrawRecord::Kind::Other || d.What == ui::DrawRecord::Kind::Copy) return false;
    return true;
}

// The recording drawn again on our surfaces (`ziel` maps each recorded surface to the one to draw on;
// what was drawn on others is left out).
inline void UnsereFlaeche(const std::vector<ui::DrawRecord>& aufnahme,
                          const std::map<const void*, ui::Surface*>& ziel) {
    for (const ui::DrawRecord& d : aufnahme) {
        const auto z = ziel.find(d.Target);
        if (z == ziel.end()) continue;
        ui::Surface& s = *z->second;
        switch (d.What) {
        case ui::DrawRecord::Kind::Fill:
            s.SetBrushColor(d.Brush);
            s.FillRect(d.Rect.left(), d.Rect.top(), d.Rect.right() + 1, d.Rect.bottom() + 1);
            break;
        case ui::DrawRecord::Kind::Frame:
            s.SetBrushColor(d.Brush);
            if (!d.Filled) s.SetBrushStyle(ui::BrushStyle::Clear);
            s.SetPenColor(d.Pen);
            s.SetPenWidth(d.PenWidth);
            s.Rectangle(d.Rect.left(), d.Rect.top(), d.Rect.right() + 1, d.Rect.bottom() + 1);
            break;
        case ui::DrawRecord::Kind::Text:
            s.Font = d.Font;
            if (d.Text.Opaque)
                s.SetBrushColor(d.Text.Background);
            else
                s.SetBrushStyle(ui::BrushStyle::Clear);
            if (d.Rect.isNull())
                s.TextOut(d.Text.X, d.Text.Y, d.Text.Text);
            else
                s.TextOut(d.Text.X, d.Text.Y, d.Text.Text, d.Rect.top(), d.Rect.top() + d.Rect.height());
            break;
        case ui::DrawRecord::Kind::Copy:
            if (d.FromSurface)
                s.CopyRect(d.Rect, *d.FromSurface, d.Source, d.Mode);
            else
                s.CopyRect(d.Rect, *d.FromImage, d.Source, d.Mode);
            break;
        case ui::DrawRecord::Kind::Other:
            break;
        }
    }
}

// The recording drawn with plain Qt on pictures of the surfaces' device size.
class TQtZeichner {
  public:
    void Zeichnen(const std::vector<ui::DrawRecord>& aufnahme, const std::map<const void*, QImage*>& ziel) {
        std::map<const void*, QPainter> maler;
        for (const auto& [k, bild] : ziel) maler[k].begin(bild);
        for (const ui::DrawRecord& d : aufnahme) {
            QPainter& p = maler.at(d.Target);
            switch (d.What) {
            case ui::DrawRecord::Kind::Fill:
                p.fillRect(d.Rect, ui::ToQColor(d.Brush));
                break;
            case ui::DrawRecord::Kind::Frame: {
                const QRect& r = d.Rect;
                const int w = d.PenWidth, o = w / 2;
                if (d.Filled) p.fillRect(r.adjusted(1, 1, -1, -1), ui::ToQColor(d.Brush));
                const QColor stift = ui::ToQColor(d.Pen);
                p.fillRect(QRect(r.left() - o, r.top() - o, r.width() + w - 1, w), stift);
                p.fillRect(QRect(r.left() - o, r.bottom() - o, r.width() + w - 1, w), stift);
                p.fillRect(QRect(r.left() - o, r.top() - o, w, r.height() + w - 1), stift);
                p.fillRect(QRect(r.right() - o, r.top() - o, w, r.height() + w - 1), stift);
                break;
            }
            case ui::DrawRecord::Kind::Text: {
                const TSatz& satz = Satz(d.Font, d.Text.Text);
                if (d.Text.Opaque)
                    p.fillRect(QRect(d.Text.X, d.Text.Y, satz.Breite, satz.Hoehe),
                               ui::ToQColor(d.Text.Background));
                p.setPen(ui::ToQColor(d.Font.Color));
                const QPointF grundlinie(d.Text.X, d.Text.Y + satz.Oberlaenge);
                for (const QGlyphRun& lauf : satz.Laeufe) p.drawGlyphRun(grundlinie, lauf);
                break;
            }
            case ui::DrawRecord::Kind::Copy:
            case ui::DrawRecord::Kind::Other:
                break;
            }
        }
    }

  private:
    struct TSatz {
        QList<QGlyphRun> Laeufe;
        int Breite = 0, Hoehe = 0, Oberlaenge = 0;
    };
    struct TSchrift {
        QFont Font;
        int Oberlaenge = 0, Hoehe = 0;
        QHash<QString, TSatz> Texte;
    };

    const TSatz& Satz(const ui::FontState& f, const QString& text) {
        ui::FontState schluessel = f;
        schluessel.Color = 0;
        auto it = schriften_.begin();
        for (; it != schriften_.end(); ++it)
            if (it->first == schluessel) break;
        if (it == schriften_.end()) {
            TSchrift s;
            s.Font = ui::MakeQFont(f);
            const QFontMetricsF m(s.Font);
            s.Oberlaenge = static_cast<int>(std::ceil(m.ascent() - 0.01));
            s.Hoehe = s.Oberlaenge + static_cast<int>(std::ceil(m.descent() - 0.01));
            schriften_.emplace_back(schluessel, std::move(s));
            it = std::prev(schriften_.end());
        }
        TSchrift& s = it->second;
        auto t = s.Texte.find(text);
        if (t == s.Texte.end()) {
            TSatz satz;
            QTextLayout layout(text, s.Font);
            layout.beginLayout();
            QTextLine zeile = layout.createLine();
            zeile.setLineWidth(1e6);
            layout.endLayout();
            satz.Laeufe = layout.glyphRuns();
            for (QGlyphRun& lauf : satz.Laeufe) {
                QList<QPointF> orte = lauf.positions();
                for (QPointF& o : orte) o.ry() -= zeile.ascent();
                lauf.setPositions(orte);
            }
            satz.Breite = QFontMetrics(s.Font).horizontalAdvance(text);
            satz.Hoehe = s.Hoehe;
            satz.Oberlaenge = s.Oberlaenge;
            t = s.Texte.insert(text, std::move(satz));
        }
        return *t;
    }

    std::vector<std::pair<ui::FontState, TSchrift>> schriften_;
};

// A picture of a surface's device size and ratio, for the plain drawing.
inline QImage BildWie(const ui::Surface& s) {
    QImage b(s.Device(s.Width()), s.Device(s.Height()), QImage::Format_RGB32);
    b.setDevicePixelRatio(s.Ratio());
    b.fill(Qt::white);
    return b;
}

} // namespace Zeichnen
