#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The command line, checked before the application object exists (so that "--help" answers on a
// machine without a display): "--help"/"-h" and "--version" are answered on standard output, an
// option that neither we nor Qt know ends the program with a German line and status 2. What the
// options mean is read elsewhere ("--zoom" by the zoom); this only knows their names.
namespace Befehlszeile {

struct TProgrammname {
    QString Befehl; // "zinkel1"
    QString Titel;  // "Glücksspiele"
    QString Zweck;  // one line: what the program does
};

struct TAntwort {
    int Status = 0;  // exit status
    QString Ausgabe; // for standard output
    QString Fehler;  // for standard error
};

// The answer to the arguments (without the program's name in front); nothing when the program starts.
std::optional<TAntwort> Pruefen(const QStringList& argumente, const TProgrammname& programm);

// Pruefen over argv; writes the answer and returns the exit status, or nothing when the program starts.
std::optional<int> Beantworten(int argc, char** argv, const TProgrammname& programm);

enum class TKanal { Ausgabe, Fehler };

// A text for the user before the application object exists, on standard output or standard error.
// A Windows program started from no console has neither: it writes into the console of the program
// that started it, and where there is none, it shows a text that ends the program (`endet`) in a
// message box titled `titel` ("Fehler" for standard error). A warning with which the program starts
// all the same then goes to no box: the window shows what it says.
void Schreiben(TKanal kanal, const QString& text, bool endet, const QString& titel = QString());

} // namespace Befehlszeile
