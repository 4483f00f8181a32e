#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <ostream>

#include "common/RahmenU.h"
#include "support/Lauf.h"

// Runs of a simulation window with a Startzahl, driven through its menu as a user does.
namespace TestSupport {

// What one run leaves: "Tabelle als Text" from the clipboard (lines of tab-separated cells) and the
// Versuchsliste saved through the save dialog (lines of the CSV file, the header first).
struct TStartzahlLauf {
    QStringList Tabelle;
    QStringList Versuchsliste;
};

// Sets the Startzahl through "Start&zahl …" (typed into the dialog, OK), runs the simulation, takes
// "Tabelle als Text" and saves the Versuchsliste as `datei`. The window is open with its start values.
TStartzahlLauf MitStartzahl(RahmenU::TExperimentFenster& frm, const QString& startzahl, const QString& datei);

// The counts per outcome of a frequency table as "Tabelle als Text" gives it: the rows after the
// header up to "Summe", the outcome in the first cell and its count in the second.
std::map<QString, int> Haeufigkeiten(const QStringList& tabelle);
// The counts per bin of a Galton board's table (the rows "Rechts" and "Anzahl").
std::map<QString, int> Brett(const QStringList& tabelle);
// The outcomes of a Versuchsliste counted, each row's outcome as `ausgang` names it.
std::map<QString, int> Gezaehlt(const QStringList& liste,
                                const std::function<QString(const QStringList&)>& ausgang);
// "a=1 b=2 …" of the outcomes that occur, for comparisons and messages.
QString Text(const std::map<QString, int>& m);
// The n-th cell of a Versuchsliste row as its outcome.
std::function<QString(const QStringList&)> Zelle(int n);

using TTun = std::function<void(RahmenU::TExperimentFenster&)>;

// A simulation window with its start values, run with a Startzahl.
struct TStartzahlFall {
    const char* Name;
    std::function<void(const TTun&)> Oeffnen;
    // The counts per outcome in "Tabelle als Text", and a Versuchsliste row's outcome as the table names it.
    std::function<std::map<QString, int>(const QStringList&)> Zaehlung;
    std::function<QString(const QStringList&)> Ausgang;
    QString Kopf; // the Versuchsliste's header row
    // With the Startzahl 42: the outcomes of the first five trials and the final counts. These stand
    // for every machine and every later version: a change of the generator or of the order in which a
    // window draws its numbers shows here.
    QString Erste;
    QString Ende;
};
inline void PrintTo(const TStartzahlFall& f, std::ostream* os) { *os << f.Name; }

// Runs the window with the Startzahl 42, then 7, then 42 again: the first and last run give the same
// table and Versuchsliste, the second another table; the table names its Startzahl; the list has one
// numbered row per trial with the Startzahl, its outcomes add up to the table's counts, and its first
// outcomes and counts are the fall's.
void StartzahlPruefen(const TStartzahlFall& f);

} // namespace TestSupport
