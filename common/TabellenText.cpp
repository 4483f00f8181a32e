#include "common/TabellenText.h"

#include "common/Zahlen.h"

namespace TabellenText {

namespace {

QString TsvZelle(const QString& text) {
    QString zelle = text;
    for (QChar& c : zelle)
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) c = QLatin1Char(' ');
    return zelle;
}

QString CsvZelle(const QString& zelle) {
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
    for (const TAusgang& a : ausgaenge)
        t << QStringList{a.Name, mitErgebnis ? QString::number(a.Anzahl) : QString(),
                         mitErgebnis ? Zahlen::Prozent(a.Anzahl, anzahlWH) : QString(),
                         Zahlen::ProzentText(a.Prozent)};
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
    const qsizetype i = ergebnis.lastIndexOf(trenner);
    const QString ereignis = i < 0 ? ergebnis : ergebnis.left(i);
    const QString wkt = i < 0 ? QString() : ergebnis.mid(i + trenner.size());
    return {{QStringLiteral("n"), QStringLiteral("p"), QStringLiteral("Ereignis"),
             QStringLiteral("Wahrscheinlichkeit")},
            {n, p, ereignis, wkt}};
}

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
