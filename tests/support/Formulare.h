#pragma once

#include <QString>
#include <QStringList>
#include <set>

// Checks over every form a program has created: help contexts and names for screen readers.
namespace TestSupport {

// Every help context that a form or one of its controls carries.
std::set<int> AlleHilfekontexte();
// Controls a screen reader could not name (after the forms named them): "form caption: class".
QStringList NamenloseSteuerelemente();
// The help file copied beside the programs by the build.
QString HilfedateiNebenProgramm(const QString& name);

} // namespace TestSupport
