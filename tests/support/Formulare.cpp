/*
 * Checks forms through the Qt widgets behind them and returns what it finds as data, mostly one
 * text line per finding, so an empty list means nothing was found. The program-wide checks walk
 * the top-level widgets and therefore see just the forms that exist at the moment of the call.
 * Widgets are mapped back with FromWindow and FromWidget, and what belongs to no form or control
 * is normally passed over. The name checks call NameControls first, because the accessible names
 * they read depend on it.
 */
#include "Formulare.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QWidget>
#include <functional>

#include "common/StartwerteDlgU.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

namespace TestSupport {

std::set<int> AlleHilfekontexte() {
    std::set<int> kontexte;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        ui::Form* f = ui::Form::FromWindow(w);
        if (!f) continue;
        // Context 0 means that none is set, so it stays out of the set. A context shared by
        // several controls is stored once.
        if (f->HelpContext()) kontexte.insert(f->HelpContext());
        for (QWidget* k : w->findChildren<QWidget*>())
            if (ui::Control* c = ui::Control::FromWidget(k); c && c->HelpContext())
                kontexte.insert(c->HelpContext());
    }
    return kontexte;
}

QStringList NamenloseSteuerelemente() {
    QStringList namenlos;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        ui::Form* f = ui::Form::FromWindow(w);
        if (!f) continue;
        f->NameControls();
        for (QWidget* k : w->findChildren<QWidget*>()) {
            // The label exemption below leaves out ui::Panel: a panel whose widget is a QLabel
            // must have a name even when its text is empty.
            ui::Control* c = ui::Control::FromWidget(k);
            if (!c) continue;
            // A label without text has nothing to say.
            if (!dynamic_cast<ui::Panel*>(c) && qobject_cast<QLabel*>(k) &&
                qobject_cast<QLabel*>(k)->text().isEmpty())
                continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(k);
            // A widget without an accessible interface counts as nameless, and so does one whose
            // name is only blanks.
            const QString name = a ? a->text(QAccessible::Name).trimmed() : QString();
            if (name.isEmpty())
                namenlos << f->Caption() + QStringLiteral(": ") +
                                QString::fromUtf8(k->metaObject()->className());
        }
    }
    return namenlos;
}

namespace {
// A topic as the viewer shows it: its title and its text, without the markup.
QString ThemaText(const ui::HelpTopic& t) {
    // The line break keeps a match from running from the title into the text. Converting to plain
    // text also resolves entities, so "Erkl&auml;rung" in the topic is found as "Erklärung".
    return t.Title + QLatin1Char('\n') + QTextDocumentFragment::fromHtml(t.Html).toPlainText();
}
// The topics a topic links to.
std::vector<const ui::HelpTopic*> Verweise(const ui::HelpTopic& t, const ui::HelpFile& hilfe) {
    std::vector<const ui::HelpTopic*> ziele;
    static const QRegularExpression verweis(QStringLiteral("href=\"topic:(\\d+)\""));
    // Only direct links are followed, so topics linking to each other cause no loop. A link to a
    // number without a topic is dropped, and a topic linked twice is listed twice, which does no
    // harm where the texts are just joined.
    for (auto it = verweis.globalMatch(t.Html); it.hasNext();)
        if (const ui::HelpTopic* z = hilfe.Topic(it.next().captured(1).toInt())) ziele.push_back(z);
    return ziele;
}
} // namespace

QStringList MenuepunkteOhneHilfe(const ui::HelpFile& hilfe) {
    QStringList fehlend;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        ui::Form* f = ui::Form::FromWindow(w);
        QMenuBar* leiste = w->findChild<QMenuBar*>();
        if (!f || !leiste || leiste->actions().isEmpty()) continue;
        const QString wer = QStringLiteral("%1 (%2): ").arg(f->Caption()).arg(f->HelpContext());
        const ui::HelpTopic* thema = hilfe.Topic(f->HelpContext());
        // One line stands for the whole window here, since without a topic each of its items would
        // be reported.
        if (!thema) {
            fehlend << wer + QStringLiteral("no topic");
            continue;
        }
        const QString eigen = ThemaText(*thema);
        QString verwiesen;
        for (const ui::HelpTopic* z : Verweise(*thema, hilfe)) verwiesen += ThemaText(*z);
        // Looks for the caption without its mnemonic mark, "&Start" as "Start". The search is
        // case-sensitive and matches parts of words, so "Start" is also found inside "Starten".
        // The linked topics count only when `gemeinsam` is set.
        const auto pruefen = [&](const QString& beschriftung, bool gemeinsam) {
            const QString punkt = QString(beschriftung).remove(QLatin1Char('&'));
            if (punkt.isEmpty() || eigen.contains(punkt) || (gemeinsam && verwiesen.contains(punkt))) return;
            fehlend << wer + punkt;
        };
        // A std::function because the lambda calls itself for nested menus. Every level inherits
        // `gemeinsam` from its top-level item. Hidden items are checked here, unlike those on the
        // menu bar.
        const std::function<void(const QMenu*, bool)> untermenue = [&](const QMenu* m, bool gemeinsam) {
            for (const QAction* a : m->actions()) {
                if (a->isSeparator()) continue;
                pruefen(a->text(), gemeinsam);
                if (a->menu()) untermenue(a->menu(), gemeinsam);
            }
        };
        for (const QAction* a : leiste->actions()) {
            if (a->isSeparator() || !a->isVisible()) continue;
            const QString punkt = a->text().remove(QLatin1Char('&'));
            const bool gemeinsam =
                punkt == QStringLiteral("Formular") || punkt == QStringLiteral("Erklärung (F1)");
            pruefen(a->text(), gemeinsam);
            if (a->menu()) untermenue(a->menu(), gemeinsam);
        }
    }
    return fehlend;
}

QString HilfedateiNebenProgramm(const QString& name) {
    // The environment variable wins over the directory compiled in; set but empty counts as not
    // set. Whether the file exists is not checked.
    const QString bin = qEnvironmentVariable("ZINKEL_BIN_DIR");
    return QDir(bin.isEmpty() ? QStringLiteral(ZINKEL_BIN_DIR) : bin).filePath(name);
}

namespace {
// Whether the interface is one of the children of its parent, as a screen reader walks the tree.
bool ImBaum(QAccessibleInterface* a) {
    // No interface or no parent means outside the tree. Comparing pointers below works because Qt
    // caches one interface per object.
    QAccessibleInterface* p = a ? a->parent() : nullptr;
    if (!p) return false;
    for (int i = 0; i < p->childCount(); ++i)
        if (p->child(i) == a) return true;
    return false;
}
} // namespace

// Compares in both directions: first each row with its control, then the controls in the client
// area with the rows. Each row needs a non-null control.
QStringList ZugangAbweichungen(ui::Form& f, const std::vector<TZugang>& tabelle) {
    f.NameControls();
    QStringList abweichungen;
    std::set<const QWidget*> erwartet;
    for (const TZugang& z : tabelle) {
        QWidget* w = z.Steuerelement->Widget();
        // Entered before any `continue`, so a control already reported, or expected out of the
        // tree, does not turn up again in the second pass as missing from the table.
        erwartet.insert(w);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        const QString wer = f.Caption() + QStringLiteral(" / ") + z.Name + QStringLiteral(": ");
        if (!a) {
            abweichungen << wer + QStringLiteral("no interface");
            continue;
        }
        // For such a row only the absence from the tree is checked; its name merely labels the
        // message.
        if (z.Rolle == QAccessible::NoRole) {
            if (ImBaum(a)) abweichungen << wer + QStringLiteral("in the tree, expected out of it");
            continue;
        }
        if (a->text(QAccessible::Name) != z.Name)
            abweichungen << wer + QStringLiteral("named \"") + a->text(QAccessible::Name) + QLatin1Char('"');
        if (a->role() != z.Rolle)
            abweichungen << wer + QStringLiteral("role %1, expected %2").arg(a->role()).arg(z.Rolle);
    }
    for (QWidget* k : f.Client()->findChildren<QWidget*>()) {
        if (!ui::Control::FromWidget(k) || erwartet.count(k)) continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(k);
        abweichungen << f.Caption() + QStringLiteral(": a control not in the table: \"") +
                            (a ? a->text(QAccessible::Name) : QString()) + QStringLiteral("\" role ") +
                            QString::number(a ? a->role() : -1);
    }
    return abweichungen;
}

// The rows point into the dialog, so they must not be used after it is gone. The count label and
// field are optional and get a row only where they exist. The speed bar and three of its labels
// share one expected name.
std::vector<TZugang> StartwerteZeilen(StartwerteDlgU::TStartwerteDlg& d, std::vector<TZugang> eigene) {
    const QString anzahl = QStringLiteral("Anzahl der Wiederholungen: 10-10000");
    const QString tempo = QStringLiteral("Geschwindigkeit der Simulation in Millisekunden");
    const auto S = QAccessible::StaticText;
    std::vector<TZugang> z;
    if (d.lblAnzahl) z.push_back({d.lblAnzahl.get(), anzahl, S});
    if (d.EdtAnzahl) z.push_back({d.EdtAnzahl.get(), anzahl, QAccessible::EditableText});
    z.insert(z.end(), {{&d.ScrFaktor, tempo, QAccessible::ScrollBar},
                       {&d.lblSchnell, QStringLiteral("Schnell"), S},
                       {&d.lblWert, tempo, S},
                       {&d.lblLangsam, QStringLiteral("Langsam"), S},
                       {&d.lblGeschwindigkeit, tempo, S},
                       {&d.btnOk, QStringLiteral("OK"), QAccessible::Button},
                       {&d.btnAbbruch, QStringLiteral("Abbrechen"), QAccessible::Button}});
    z.insert(z.end(), eigene.begin(), eigene.end());
    return z;
}

QStringList FokusNamensFehler(ui::Form& f) {
    f.NameControls();
    QStringList fehler;
    // Counts names per parent widget, so equal names in different groups do not clash.
    QMap<const QWidget*, QMap<QString, int>> namenJeEltern;
    for (QWidget* w : f.Client()->findChildren<QWidget*>()) {
        if (!(w->focusPolicy() & Qt::TabFocus)) continue;
        // A control of the form, or a button of one of its radio groups.
        const ui::Control* c = ui::Control::FromWidget(w);
        // A radio button has no ui::Control of its own but sits directly in a widget that has one.
        // Other inner widgets are skipped.
        if (!c && !(w->parentWidget() && ui::Control::FromWidget(w->parentWidget()))) continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        const QString wer =
            f.Caption() + QStringLiteral(" / ") + w->metaObject()->className() + QLatin1Char(' ');
        if (!a) {
            fehler << wer + QStringLiteral("without an interface");
            continue;
        }
        const QString name = a->text(QAccessible::Name).trimmed();
        if (name.isEmpty()) fehler << wer + QStringLiteral("without a name");
        // Client is what Qt reports for a plain widget that declares no role, so it counts as
        // none.
        if (a->role() == QAccessible::NoRole || a->role() == QAccessible::Client)
            fehler << wer + QStringLiteral("\"%1\" without a role of its own").arg(name);
        // Reports exactly at the second occurrence: eight buttons with the same name give one
        // line, not seven. Nameless controls are left out, having been reported above.
        if (!name.isEmpty() && ++namenJeEltern[w->parentWidget()][name] == 2)
            fehler << wer + QStringLiteral("\"%1\" named like another control beside it").arg(name);
    }
    return fehler;
}

} // namespace TestSupport
