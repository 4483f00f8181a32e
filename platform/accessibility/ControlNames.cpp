#include "platform/accessibility/ControlNames.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include "platform/accessibility/Accessible.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

namespace ui {

namespace {
// The label a control belongs to: a visible label (never a panel, whose text is a value) on the same
// line to its left, else above it; null when there is none.
Label* LabelOf(QWidget* w) {
    Label* best = nullptr;
    int bestDistance = 1 << 30;
    const QRect g = w->geometry();
    for (QWidget* sib : w->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        auto* l = dynamic_cast<Label*>(Control::FromWidget(sib));
        auto* ql = qobject_cast<QLabel*>(sib);
        if (!l || !ql || sib == w || sib->isHidden() || ql->text().trimmed().isEmpty()) continue;
        const QRect lg = sib->geometry();
        int d = -1;
        if (lg.center().y() >= g.top() - 4 && lg.center().y() <= g.bottom() + 4 && lg.right() <= g.left() + 4)
            d = g.left() - lg.right(); // on the same line, to the left
        else if (lg.bottom() <= g.top() + 4 && lg.right() >= g.left() && lg.left() <= g.right())
            d = 1000 + g.top() - lg.bottom(); // above it
        if (d >= 0 && d < bestDistance) {
            bestDistance = d;
            best = l;
        }
    }
    return best;
}
} // namespace

void NameControlsAfterLabels(Form& f) {
    RenewAccessible(f);
    for (QWidget* w : f.Client()->findChildren<QWidget*>()) {
        Control* c = Control::FromWidget(w);
        if (!c || !w->accessibleName().isEmpty()) continue;
        // Labels, buttons and group boxes are read by their own text. A panel's text is its value: it is
        // named after the label it belongs to and read with its text. A paint box has its name from its
        // window; one without gets the generic name below.
        auto* panel = dynamic_cast<Panel*>(c);
        const bool box = dynamic_cast<PaintBox*>(c) != nullptr;
        if (!panel &&
            (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QGroupBox*>(w)))
            continue;
        if (Label* l = box ? nullptr : LabelOf(w)) {
            NameAfterLabel(*c, *l);
            continue;
        }
        const char* art = box                           ? "Zeichenfläche"
                          : dynamic_cast<ScrollBar*>(c) ? "Schieberegler"
                          : dynamic_cast<Edit*>(c)      ? "Eingabefeld"
                          : dynamic_cast<Image*>(c)     ? "Bild"
                          : panel                       ? "Anzeige"
                                                        : "Element";
        w->setAccessibleName(f.Caption() + QStringLiteral(" – ") + QString::fromUtf8(art));
    }
}

} // namespace ui
