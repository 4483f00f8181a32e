#include "common/Versuchsliste.h"

#include "common/StartzahlU.h"
#include "common/TabellenText.h"

namespace Versuchsliste {

void TListe::Beginnen(std::int32_t anzahl, std::optional<std::uint32_t> startzahl) {
    werte_.clear();
    breite_ = 0;
    erwartet_ = anzahl > 0 ? anzahl : 0;
    startzahl_ = startzahl;
}

void TListe::Leeren() { Beginnen(0, std::nullopt); }

void TListe::Neu(std::initializer_list<std::int32_t> werte) {
    if (breite_ == 0) {
        breite_ = werte.size();
        werte_.reserve(static_cast<std::size_t>(erwartet_) * breite_);
    }
    // A trial of another width would shift every later one: it is a fault of the window.
    Q_ASSERT(werte.size() == breite_);
    werte_.insert(werte_.end(), werte.begin(), werte.end());
}

std::int32_t TListe::Anzahl() const {
    return breite_ ? static_cast<std::int32_t>(werte_.size() / breite_) : 0;
}

std::span<const std::int32_t> TListe::Versuch(std::int32_t i) const {
    return std::span<const std::int32_t>(werte_).subspan(static_cast<std::size_t>(i) * breite_, breite_);
}

QByteArray Csv(const QStringList& kopf, const TListe& liste, const TZeile& zeile) {
    TabellenText::TTabelle t;
    t.reserve(liste.Anzahl() + 1);
    t << (QStringList{QStringLiteral("Versuch")} << kopf << QStringLiteral("Startzahl"));
    const QString startzahl = StartzahlU::Text(liste.Startzahl());
    for (std::int32_t i = 0; i < liste.Anzahl(); ++i)
        t << (QStringList{QString::number(i + 1)} << zeile(liste.Versuch(i)) << startzahl);
    // The byte-order mark tells a spreadsheet on Windows that the file is UTF-8 (without it the
    // umlauts of the header come out garbled there); other spreadsheets and R's read.csv2 with
    // fileEncoding "UTF-8-BOM" read past it.
    return QByteArrayLiteral("\xEF\xBB\xBF") + TabellenText::Csv(t).toUtf8();
}

QString Dateiname(const QString& gewaehlterPfad) {
    if (gewaehlterPfad.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) return gewaehlterPfad;
    return gewaehlterPfad + QStringLiteral(".csv");
}

QString Weg(std::int32_t rechts, int reihen) {
    QString w;
    for (int l = 0; l < reihen; ++l) w += (rechts >> l) & 1 ? QLatin1Char('R') : QLatin1Char('L');
    return w;
}

} // namespace Versuchsliste
