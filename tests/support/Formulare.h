#pragma once

#include <QAccessible>
#include <QString>
#include <QStringList>
#include <set>
#include <vector>

#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/help/HelpFile.h"

namespace StartwerteDlgU {
class TStartwerteDlg;
}

// Checks over every form a program has created: help contexts and names for screen readers.
namespace TestSupport {

// Every help context that a form or one of its controls carries.
std::set<int> AlleHilfekontexte();
// Controls a screen reader could not name (after the forms named them): "form caption: class".
QStringList NamenloseSteuerelemente();
// Menu items that the help does not name, "window caption (topic): item", over every window of the
// program that has a menu. An item must stand in the topic of its window; an item of "Formular" and
// "Erklärung (F1)", which every window has alike, may stand instead in a topic that one links to. A
// top-level item hidden now (the pause item before a run) is not asked for.
QStringList MenuepunkteOhneHilfe(const ui::HelpFile& hilfe);
// The help file copied beside the programs by the build.
QString HilfedateiNebenProgramm(const QString& name);

// What a screen reader is to find for one control of a form. Role NoRole: the control is left out of
// the accessible tree (a decoration).
struct TZugang {
    const ui::Control* Steuerelement;
    QString Name;
    QAccessible::Role Rolle;
};
// Short names of the roles, for the tables of TZugang rows.
namespace Rollen {
constexpr auto S = QAccessible::StaticText;
constexpr auto E = QAccessible::EditableText;
constexpr auto Sb = QAccessible::ScrollBar;
constexpr auto Kn = QAccessible::Button;
constexpr auto G = QAccessible::Grouping;
constexpr auto Bi = QAccessible::Graphic;
constexpr auto Ra = QAccessible::Border;
constexpr auto Kk = QAccessible::CheckBox;
} // namespace Rollen
// Names the form's controls as showing it does and compares each control's accessible name and role
// with the table; every control of the form must stand in it. One line per difference.
QStringList ZugangAbweichungen(ui::Form& f, const std::vector<TZugang>& tabelle);
// The rows every start-values dialog has alike: its count (where it has the field), the speed bar with
// its labels, OK and Abbrechen; followed by `eigene`, the dialog's own.
std::vector<TZugang> StartwerteZeilen(StartwerteDlgU::TStartwerteDlg& d, std::vector<TZugang> eigene);

// What a screen reader would say wrong of the form's focusable controls, shown as the form shows them
// (every control visible): one line for each that has no name or no role of its own, or the same name
// as another focusable control beside it (the eight radio buttons all named after their group).
QStringList FokusNamensFehler(ui::Form& f);

} // namespace TestSupport
