/*
 * Builds result tables as rows of finished German text and writes them out in three formats.
 * Haeufigkeiten, Brett and Ereignis fill the tables; Tsv and Csv share Verbinden and differ in
 * cell rule, separator and line end. Html reads numbers back out of the cells through Zahl, so
 * decimal comma and percent sign in the cells must stay as Zahl expects them. An empty row divides
 * sections: Html starts a new heading row after it, and Abschnitt counts by it.
 */
#include "common/TabellenText.h"

#include "common/Zahlen.h"

namespace TabellenText {

namespace {

QString TsvZelle(const QString& text) {
    QString zelle = text;
    // Cells are not quoted in this format, so a tab or line break inside one would split it. Each
    // such character becomes one blank; "\r\n" gives two.
    for (QChar& c : zelle)
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) c = QLatin1Char(' ');
    return zelle;
}

QString CsvZelle(const QString& zelle) {
    // Blanks at either end also call for quotes. The isEmpty test guards front() and back(), which
    // must not be called on an empty string. The cell a;"b" comes out as "a;""b""".
    const bool quoten = zelle.contains(QLatin1Char(';')) || zelle.contains(QLatin1Char('"')) ||
                        zelle.contains(QLatin1Char('\n')) || zelle.contains(QLatin1Char('\r')) ||
                        (!zelle.isEmpty() && (zelle.front().isSpace() || zelle.back().isSpace()));
    if (!quoten) return zelle;
    QString q = zelle;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// The rows joined, each cell through `zelle`, with `trenner` between cells and `ende` after each row.
QString Verbinden(const TTabelle& tabelle, QString (*zelle)(const QString&), QChar trenner,
                  const QString& ende) {
    QString text;
    for (const QStringList& zeile : tabelle) {
        QStringList zellen;
        zellen.reserve(zeile.size());
        for (const QString& z : zeile) zellen << zelle(z);
        // An empty row adds just `ende`, so the gap between sections survives as a blank line.
        text += zellen.join(trenner) + ende;
    }
    return text;
}

} // namespace

QString Tsv(const TTabelle& tabelle) {
    return Verbinden(tabelle, TsvZelle, QLatin1Char('\t'), QStringLiteral("\n"));
}

QString Csv(const TTabelle& tabelle) {
    return Verbinden(tabelle, CsvZelle, QLatin1Char(';'), QStringLiteral("\r\n"));
}

TTabelle Haeufigkeiten(const QString& erste, const QList<TAusgang>& ausgaenge, bool mitErgebnis,
                       std::int32_t versuch, std::int32_t anzahlWH) {
    return Haeufigkeiten(QStringList{erste, QStringLiteral("Anzahl"), QStringLiteral("Simuliert"),
                                     QStringLiteral("Berechnet")},
                         ausgaenge, mitErgebnis, versuch, anzahlWH);
}

TTabelle Haeufigkeiten(const QStringList& kopf, const QList<TAusgang>& ausgaenge, bool mitErgebnis,
                       std::int32_t versuch, std::int32_t anzahlWH) {
    TTabelle t;
    t << kopf;
    // Without results the two middle cells are empty rather than "0", and the row keeps its four
    // columns.
    for (const TAusgang& a : ausgaenge)
        t << QStringList{a.Name, mitErgebnis ? QString::number(a.Anzahl) : QString(),
                         mitErgebnis ? Zahlen::Prozent(a.Anzahl, anzahlWH) : QString(),
                         Zahlen::ProzentText(a.Prozent)};
    // The sum row takes `versuch` instead of adding up the counts, and uses the same base anzahlWH
    // as the rows above. The computed total is fixed text, so rounding in the rows does not show
    // in it.
    t << QStringList{QStringLiteral("Summe"), mitErgebnis ? QString::number(versuch) : QString(),
                     mitErgebnis ? Zahlen::Prozent(versuch, anzahlWH) : QString(), QStringLiteral("100,00%")};
    return t;
}

TTabelle Brett(int n, const QList<std::int32_t>& anzahl, const QList<float>& wkt, bool mitErgebnis,
               std::int32_t anzahlWH) {
    QStringList rechts{QStringLiteral("Rechts")};
    QStringList anzahlen{QStringLiteral("Anzahl")};
    QStringList simuliert{QStringLiteral("Simuliert")};
    QStringList berechnet{QStringLiteral("Berechnet")};
    // Columns run from 0 to n but stop at the shorter list, which keeps at(k) in range: n = 4 with
    // three counts gives columns 0, 1 and 2.
    for (int k = 0; k <= n && k < anzahl.size() && k < wkt.size(); ++k) {
        rechts << QString::number(k);
        anzahlen << (mitErgebnis ? QString::number(anzahl.at(k)) : QString());
        simuliert << (mitErgebnis ? Zahlen::Prozent(anzahl.at(k), anzahlWH) : QString());
        berechnet << Zahlen::ProzentText(static_cast<long double>(wkt.at(k)) * 100);
    }
    return {rechts, anzahlen, simuliert, berechnet};
}

TTabelle Ereignis(const QString& n, const QString& p, const QString& ergebnis) {
    const QString trenner = QStringLiteral(" = ");
    // The last " = " is the split, so an equals sign within the event stays there: "X = 3 = 0,25"
    // gives "X = 3" and "0,25". Without a separator the whole text is the event and the
    // probability stays empty.
    const qsizetype i = ergebnis.lastIndexOf(trenner);
    const QString ereignis = i < 0 ? ergebnis : ergebnis.left(i);
    const QString wkt = i < 0 ? QString() : ergebnis.mid(i + trenner.size());
    return {{QStringLiteral("n"), QStringLiteral("p"), QStringLiteral("Ereignis"),
             QStringLiteral("Wahrscheinlichkeit")},
            {n, p, ereignis, wkt}};
}

// Strips a final percent sign, then a leading minus, and splits at the first comma. "-24,61%"
// leaves 24 and 61 and yields -0.2461 with the format "0.00%". A dot, a plus sign, a blank or a
// second comma makes the cell plain text.
std::optional<TZahl> Zahl(const QString& zelle) {
    QString text = zelle;
    const bool prozent = text.endsWith(QLatin1Char('%'));
    if (prozent) text.chop(1);
    const bool minus = text.startsWith(QLatin1Char('-'));
    if (minus) text.remove(0, 1);
    const qsizetype komma = text.indexOf(QLatin1Char(','));
    const QString ganz = komma < 0 ? text : text.left(komma);
    const QString bruch = komma < 0 ? QString() : text.mid(komma + 1);
    // True for an empty string as well, hence the separate isEmpty tests below: "", "%" and "5,"
    // are no numbers.
    const auto ziffern = [](const QString& t) {
        for (QChar c : t)
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
        return true;
    };
    if (ganz.isEmpty() || !ziffern(ganz) || (komma >= 0 && (bruch.isEmpty() || !ziffern(bruch))))
        return std::nullopt;
    // Read from the digits as written, so that 24,61% is exactly 0.2461 and not the nearest binary.
    bool ok = false;
    long double wert =
        (ganz + QLatin1Char('.') + (bruch.isEmpty() ? QStringLiteral("0") : bruch)).toDouble(&ok);
    if (!ok) return std::nullopt;
    if (prozent) wert /= 100;
    if (minus) wert = -wert;
    // One zero per decimal written keeps the precision on display: "3,50" gets "0.00", "12" gets
    // "0".
    const QString stellen = bruch.isEmpty() ? QString() : QString(bruch.size(), QLatin1Char('0'));
    const QString ende = prozent ? QStringLiteral("%") : QString();
    return TZahl{wert, (stellen.isEmpty() ? QStringLiteral("0") : QStringLiteral("0.") + stellen) + ende};
}

QString Html(const TTabelle& tabelle) {
    // sdnum names the language of its format code: 1033, English (USA), the codes of TZahl.
    QString html = QStringLiteral(
        "<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\"><head><meta charset=\"utf-8\"></head>"
        "<body><table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\n");
    bool kopf = true;
    for (const QStringList& zeile : tabelle) {
        if (zeile.isEmpty()) {
            html += QStringLiteral("<tr></tr>\n");
            kopf = true;
            continue;
        }
        const QString tag = kopf ? QStringLiteral("th") : QStringLiteral("td");
        html += QStringLiteral("<tr>");
        for (const QString& zelle : zeile) {
            html += QLatin1Char('<') + tag;
            if (const std::optional<TZahl> z = Zahl(zelle)) {
                // Fifteen significant digits hide the binary remainder of a double: 0.2461 is
                // written as 0.2461.
                const QString wert = QString::number(static_cast<double>(z->Wert), 'g', 15);
                html += QStringLiteral(" sdval=\"%1\" sdnum=\"1033;1033;%2\" x:num=\"%1\" "
                                       "style=\"mso-number-format:'%2'\"")
                            .arg(wert, z->Format);
            }
            // Escaping keeps a "<" or "&" in a cell from being read as markup.
            html += QLatin1Char('>') + zelle.toHtmlEscaped() + QStringLiteral("</") + tag + QLatin1Char('>');
        }
        html += QStringLiteral("</tr>\n");
        kopf = false;
    }
    html += QStringLiteral("</table></body></html>\n");
    return html;
}

// Sections count from 0, and the dividing rows are not copied. With rows A, empty, B, C, k = 1
// gives B and C. Two empty rows in succession enclose an empty section, and a k beyond the last
// one gives an empty table.
TTabelle Abschnitt(const TTabelle& tabelle, int k) {
    TTabelle teil;
    int nummer = 0;
    for (const QStringList& zeile : tabelle) {
        if (zeile.isEmpty()) {
            if (nummer == k) break;
            ++nummer;
            continue;
        }
        if (nummer == k) teil << zeile;
    }
    return teil;
}

} // namespace TabellenText
