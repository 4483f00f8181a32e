#include "common/Befehlszeile.h"

#include <QCommandLineParser>
#include <cstdio>

#ifdef _WIN32
#include "platform/system/PlatformWin.h"
#endif

#ifndef ZINKEL_VERSION
#define ZINKEL_VERSION "?"
#endif

namespace Befehlszeile {

namespace {

// Qt's general options (QGuiApplication and QApplication read them themselves); the first list takes
// a value. Written with one dash or two, and "-name=value" as well as "-name value".
const char* const kQtMitWert[] = {"platform",      "platformpluginpath",
                                  "platformtheme", "plugin",
                                  "qmljsdebugger", "qwindowgeometry",
                                  "qwindowicon",   "qwindowtitle",
                                  "session",       "display",
                                  "geometry",      "style",
                                  "stylesheet",    "name",
                                  "title",         "visual",
                                  "dialogs",       "fontengine"};
const char* const kQtOhneWert[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

QString Hilfetext(const TProgrammname& p) {
    return QStringLiteral(
               "Aufruf: %1 [Optionen] [Qt-Optionen]\n"
               "%2 (Zinkel %3): %4.\n"
               "\n"
               "Optionen:\n"
               "  --zoom PROZENT  vergrößert alle Fenster, Dialoge und Schriften um 100 bis 300 %,\n"
               "                  etwa für einen Projektor; passt das Fenster so nicht auf den\n"
               "                  Bildschirm, wird der Zoom verkleinert\n"
               "  --zoom fit      die größte Stufe in Schritten von 25 %, bei der die Fenster auf den\n"
               "                  Bildschirm passen\n"
               "  --startzahl N   jeder Lauf beginnt mit derselben Folge von Zufallszahlen (N von 0 bis\n"
               "                  999999999): gleiche Startzahl und gleiche Startwerte, gleicher Lauf,\n"
               "                  etwa für eine ganze Klasse\n"
               "  -h, --help      zeigt diese Hilfe und endet\n"
               "  --version       zeigt den Namen und die Version des Programms und endet\n"
               "\n"
               "Dazu die allgemeinen Optionen jedes Qt-Programms, etwa -platform NAME, -display ANZEIGE,\n"
               "-style STIL und -reverse.\n"
               "\n"
               "Umgebung: ZINKEL_ZOOM gibt den Zoom, wenn --zoom fehlt (etwa ZINKEL_ZOOM=150).\n"
               "Hilfe zu den Fenstern: die Taste F1 im Programm"
#ifdef _WIN32
               // Windows has no manual pages.
               ".\n")
#else
               "; ausführlich: man %1\n")
#endif
        .arg(p.Befehl, p.Titel, QStringLiteral(ZINKEL_VERSION), p.Zweck);
}

TAntwort Fehler(const TProgrammname& p, const QString& was) {
    return {2, QString(),
            QStringLiteral("%1: %2\nEine Übersicht der Optionen zeigt „%1 --help“.\n").arg(p.Befehl, was)};
}

} // namespace

std::optional<TAntwort> Pruefen(const QStringList& argumente, const TProgrammname& programm) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption hilfe(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOption(hilfe);
    parser.addOption(version);
    parser.addOption(QCommandLineOption(QStringLiteral("zoom"), QString(), QStringLiteral("wert")));
    parser.addOption(QCommandLineOption(QStringLiteral("startzahl"), QString(), QStringLiteral("zahl")));
    for (const char* name : kQtMitWert)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("wert")));
    for (const char* name : kQtOhneWert) parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

    // A value missing at the end is told by whoever reads the option ("--zoom: der Wert fehlt").
    parser.parse(QStringList{programm.Befehl} + argumente);
    if (const QStringList unbekannt = parser.unknownOptionNames(); !unbekannt.isEmpty()) {
        const QString& name = unbekannt.first();
        const QString geschrieben = (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        return Fehler(programm, QStringLiteral("unbekannte Option „%1“").arg(geschrieben.left(80)));
    }
    if (const QStringList rest = parser.positionalArguments(); !rest.isEmpty())
        return Fehler(programm,
                      QStringLiteral("unerwartetes Argument „%1“; das Programm öffnet keine Dateien")
                          .arg(rest.first().left(80)));
    if (parser.isSet(hilfe)) return TAntwort{0, Hilfetext(programm), QString()};
    if (parser.isSet(version))
        return TAntwort{0,
                        QStringLiteral("%1 (Zinkel – %2) %3\n")
                            .arg(programm.Befehl, programm.Titel, QStringLiteral(ZINKEL_VERSION)),
                        QString()};
    return std::nullopt;
}

std::optional<int> Beantworten(int argc, char** argv, const TProgrammname& programm) {
    QStringList argumente;
    for (int i = 1; i < argc; ++i) argumente << QString::fromLocal8Bit(argv[i]);
    const auto antwort = Pruefen(argumente, programm);
    if (!antwort) return std::nullopt;
    const QString titel = QStringLiteral("Zinkel – ") + programm.Titel;
    if (!antwort->Ausgabe.isEmpty()) Schreiben(TKanal::Ausgabe, antwort->Ausgabe, true, titel);
    if (!antwort->Fehler.isEmpty()) Schreiben(TKanal::Fehler, antwort->Fehler, true);
    return antwort->Status;
}

void Schreiben(TKanal kanal, const QString& text, bool endet, const QString& titel) {
    const bool fehler = kanal == TKanal::Fehler;
#ifdef _WIN32
    ui::detail::WriteStartText(fehler, text, endet,
                               fehler || titel.isEmpty() ? QStringLiteral("Fehler") : titel);
#else
    (void)endet;
    (void)titel;
    std::FILE* strom = fehler ? stderr : stdout;
    std::fputs(text.toLocal8Bit().constData(), strom);
    std::fflush(strom);
#endif
}

} // namespace Befehlszeile
