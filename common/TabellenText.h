#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// A window's table as text for a spreadsheet: rows of cells, the first row the header. The cells are
// the texts the window draws, decimal commas and percent signs included.
namespace TabellenText {

using TTabelle = QList<QStringList>;

// Tab-separated, one line per row, each line ending in "\n". A tab or line break inside a cell would
// split it, so it becomes a space.
QString Tsv(const TTabelle& tabelle);

// Semicolon-separated as a German spreadsheet reads it, each line ending in "\r\n". A cell holding a
// semicolon, a quote, a line break or leading or trailing spaces is put in double quotes, its quotes
// doubled.
QString Csv(const TTabelle& tabelle);

// One HTML <table> for word processors and spreadsheets: the first row and the first row after each
// empty row are header cells, every cell keeps the text the window draws. A cell that is a number
// ("24", "0,50", "24,61%") also carries its value and number format in the attributes spreadsheets
// read (sdval/sdnum, x:num with mso-number-format), so it arrives as a number whatever the
// spreadsheet's locale: "24,61%" as 0.2461 shown with two decimals and a percent sign.
QString Html(const TTabelle& tabelle);

// The value and the number format of a cell that is a number as the windows write it (digits, at
// most one decimal comma, an optional leading minus and trailing percent sign); none for any other
// text. The format is written in the spreadsheets' neutral (English) codes, "0.00%"; each spreadsheet
// shows it in its own locale.
struct TZahl {
    long double Wert;
    QString Format;
};
std::optional<TZahl> Zahl(const QString& zelle);

// Part k (0 first) of a table whose parts are separated by empty rows, as a window with two tables
// gives them; empty when there is no such part.
TTabelle Abschnitt(const TTabelle& tabelle, int k);

// The frequency table of the bar chart windows: header (erste, "Anzahl", "Simuliert", "Berechnet"),
// one row per outcome and the sum row. Before a run (mitErgebnis false) the count cells are empty,
// as on the screen.
struct TAusgang {
    QString Name;
    std::int32_t Anzahl;
    long double Prozent; // calculated probability in percent
};
TTabelle Haeufigkeiten(const QString& erste, const QList<TAusgang>& ausgaenge, bool mitErgebnis,
                       std::int32_t versuch, std::int32_t anzahlWH);
// The same under four headers of the window's own.
TTabelle Haeufigkeiten(const QStringList& kopf, const QList<TAusgang>& ausgaenge, bool mitErgebnis,
                       std::int32_t versuch, std::int32_t anzahlWH);

// The table under a Galton board as it stands there: one column per bin 0 … n after the title
// column, the rows "Rechts", "Anzahl", "Simuliert" and "Berechnet" (the board has no sum column).
// Before a run the count rows are empty.
TTabelle Brett(int n, const QList<std::int32_t>& anzahl, const QList<float>& wkt, bool mitErgebnis,
               std::int32_t anzahlWH);

// A distribution window's marked event: n and p as their labels show them, and the event with its
// probability as the result panel shows "event = probability"; with nothing marked (an empty panel)
// the two event cells stay empty.
TTabelle Ereignis(const QString& n, const QString& p, const QString& ergebnis);

} // namespace TabellenText
