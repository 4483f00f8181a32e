/*
 * Scans the forms of the running program for help contexts and for controls without an accessible
 * name, and builds the path of a help file. Both scans start from Qt's top-level widgets, hidden
 * ones included, so a form must have been created before the call to be covered. Widgets that map
 * to no ui::Form or ui::Control are skipped.
 */
#include "Formulare.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QWidget>

#include "platform/Form.h"

namespace TestSupport {

std::set<int> AlleHilfekontexte() {
    std::set<int> kontexte;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        ui::Form* f = ui::Form::FromWindow(w);
        if (!f) continue;
        // Zero counts as no context; the set merges a context shared by several controls into one
        // entry.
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
            ui::Control* c = ui::Control::FromWidget(k);
            if (!c) continue;
            // A label without text has nothing to say.
            if (!dynamic_cast<ui::Panel*>(c) && qobject_cast<QLabel*>(k) &&
                qobject_cast<QLabel*>(k)->text().isEmpty())
                continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(k);
            // A missing accessible interface counts as an empty name, and so does a name made of
            // blanks only.
            const QString name = a ? a->text(QAccessible::Name).trimmed() : QString();
            if (name.isEmpty())
                namenlos << f->Caption() + QStringLiteral(": ") +
                                QString::fromUtf8(k->metaObject()->className());
        }
    }
    return namenlos;
}

QString HilfedateiNebenProgramm(const QString& name) {
    // A non-empty environment variable takes precedence over the directory compiled in through the
    // macro of the same name.
    const QString bin = qEnvironmentVariable("ZINKEL_BIN_DIR");
    return QDir(bin.isEmpty() ? QStringLiteral(ZINKEL_BIN_DIR) : bin).filePath(name);
}

} // namespace TestSupport
