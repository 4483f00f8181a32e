#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

// Every trial of a run as data: a few whole numbers per trial (the outcome as the window counts it),
// kept in one flat array that is reserved for the whole run at its first trial, so that recording
// costs a run one copy of a few numbers per trial and no allocation. The window turns them into the
// cells of its "Versuchsliste" when the user saves it.
namespace Versuchsliste {

class TListe {
  public:
    // A new run of `anzahl` trials with this Startzahl (none: "Zufall"); the trials of the last run go.
    void Beginnen(std::int32_t anzahl, std::optional<std::uint32_t> startzahl);
    // Forgets the trials (new start values, a new opening).
    void Leeren();
    // The next trial's numbers; every trial of a run has as many.
    void Neu(std::initializer_list<std::int32_t> werte);

    std::int32_t Anzahl() const;
    std::span<const std::int32_t> Versuch(std::int32_t i) const; // 0 first
    std::optional<std::uint32_t> Startzahl() const { return startzahl_; }
    // Bytes reserved for the numbers.
    std::size_t Speicher() const { return werte_.capacity() * sizeof(std::int32_t); }

  private:
    std::vector<std::int32_t> werte_;
    std::size_t breite_ = 0;
    std::int32_t erwartet_ = 0;
    std::optional<std::uint32_t> startzahl_;
};

// The cells of one trial after its number, from the numbers the window recorded.
using TZeile = std::function<QStringList(std::span<const std::int32_t> werte)>;

// The list as a CSV file for a German spreadsheet: UTF-8, semicolons, one header row ("Versuch", the
// window's columns, "Startzahl"), then one row per trial with its number and the Startzahl of the run
// ("Zufall" without one).
QByteArray Csv(const QStringList& kopf, const TListe& liste, const TZeile& zeile);

// The path the list is written to: the chosen path with ".csv" appended unless it ends so already.
QString Dateiname(const QString& gewaehlterPfad);

// A Galton board's path as the letters R and L, top row first: bit l of `rechts` set for right in row l.
QString Weg(std::int32_t rechts, int reihen);

} // namespace Versuchsliste
