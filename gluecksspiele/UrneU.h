#pragma once

#include <QChar>
#include <QImage>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

#include "common/RahmenU.h"
#include "common/Zufall.h"
#include "platform/drawing/Surface.h"
#include "platform/forms/Controls.h"
#include "platform/system/Application.h"

namespace Zinkel1 {

// The urn: one, two or three balls drawn from red, black and blue balls, with or without replacement.
namespace UrneU {

constexpr int MaxErgebnisse = 27; // 3 colours, 3 draws
constexpr int MaxZusatz = 18;     // 2 × 3 colours × 3 kinds

// State of a run; the arrays count from 1 as the outcome rows do.
inline int AnzahlErgebnisse = 0;
inline std::array<QString, MaxErgebnisse + 1> Ergebnisse;
inline std::array<int, MaxErgebnisse + 1> ErgebnisAnzahl{};
inline std::array<float, MaxErgebnisse + 1> ErgebnisProzent{};
inline int Zeilenhoehe = 21;
inline int Schriftgroesse = 10;
inline std::array<QString, MaxZusatz + 1> ZusatzTexte;
inline int AnzahlZusatz = 0;
inline int SummeAnzahl = 0;
inline float SummeSimuliert = 0;
inline float SummeBerechnet = 0;
inline bool ZusatzAktiv = false;

// Number of ordered outcomes: farben to the power ziehungen.
int ErgebnisZahl(int farben, int ziehungen);
// The outcome words in table order: R < S < B, the first draw most significant.
QStringList ErgebnisWorte(int farben, int ziehungen);
// Percent probability of an ordered outcome. Each factor is the share of the letter's colour among the
// balls still in the urn; an urn that has run empty gives the factor 0.
float ProzentBerechnet(const QString& wort, int rot, int schwarz, int blau, int farben, bool mitZuruecklegen);
// The same for the urn chosen in the dialog.
float ProzentBerechnet(const QString& wort);
int BuchstabenZahl(const QString& wort, QChar buchstabe);
// Event texts of the additional calculation in their order, e.g. "Mindestens  2 x  Rot".
QStringList ZusatzTexteBilden(int ziehungen, int farben);
// "M2S" for at least twice black.
QString ZusatzCode(const QString& text);
// Trials counted in the outcome rows of the current run. Every trial of an urn that can give its
// draws lands in a row; one that runs empty before the last draw lands in none and is not counted.
int GezaehlteVersuche();
// The calculated percentages of the outcome rows added up: 100 for every urn that can give its draws.
float BerechneteSumme();
// Sums count, simulated and calculated percentage of the outcomes belonging to the event into
// SummeAnzahl, SummeSimuliert and SummeBerechnet.
void ZusatzSummen(const QString& code);
// The headline that describes the chosen urn and run.
QString Beschreibung(int rot, int schwarz, int blau, int farben, int ziehungen, bool mitZuruecklegen,
                     int anzahlWH);
// A word of the colour letters R, S, B as one number (digits 1, 2, 3 in base 4, the first letter
// highest) and back, for the Versuchsliste.
std::int32_t WortZahl(const QString& wort);
QString ZahlWort(std::int32_t zahl);
// One trial: the word of the balls drawn, one letter per draw that found a ball; draw i takes ball
// zufall(n) + 1 of the n still in the urn.
QString Ziehung(int rot, int schwarz, int blau, int farben, int ziehungen, bool mitZuruecklegen,
                const Zufall::TQuelle& zufall = ui::Application::Random);

void TextLinks(ui::Surface& canvas, int x, int y, const QString& text, const QString& schrift, bool fett,
               int groesse, ui::TColor farbe);
void ZusatzRahmen(ui::Surface& canvas, int links, int oben, int zeilen, int spalten, int zeilenhoehe,
                  int ersteBreite, int breite);
// Counts and simulated percentages of every row and the sum row, then the grid again.
void ErgebnisseZeichnen(ui::Surface& canvas, int y0, int zeilenhoehe, int spaltenbreite);
// The additional table from ZusatzTexte: frame, event texts and their sums.
void ZusatzZeichnen(ui::Surface& canvas);

} // namespace UrneU

class TfrmUrne : public RahmenU::TExperimentFenster {
  public:
    TfrmUrne();
    ~TfrmUrne() override;

    ui::PaintBox PntTab1;
    ui::PaintBox PntTab2;
    ui::GroupBox GrpKugeln;
    ui::Label lblA;
    ui::Label lblB;
    ui::Label lblC;
    ui::GroupBox GrpZiehung;
    ui::Label LblZiehung;
    ui::GroupBox GrpZuruecklegen;
    ui::Label LblZuruecklegen;
    ui::GroupBox GrpWH;
    ui::Label LblWH;
    ui::MenuItem& Zwischenablasge;
    ui::MenuItem& Zusatzberechnung;

    void FormActivate() override;
    void FormDeactivate() override;
    void Berechnen(int links, int oben, int zeilenhoehe, int spaltenbreite);
    void Tabelle(int links, int oben, int zeilen, int spalten, int zeilenhoehe, int spaltenbreite);
    // One ball of colour letter `farbe` centred near (x, y) in window coordinates; s is 8 for the
    // 16 × 16 pictures and 5 for the 10 × 10 ones. Drawn onto the outcome table.
    void Kugel(int x, int y, int s, QChar farbe);
    void PntTab1Paint();
    void PntTab2Paint();
    void ZusatzberechnungClick();

  protected:
    void StartwerteClick() override;
    void SimulationClick() override;
    void KennzahlenClick() override { ZusatzberechnungClick(); }
    // The outcome table and, once computed, the additional table after an empty row.
    QList<QStringList> TabelleAlsText() const override;
    bool HatTabelle() const override { return true; }
    // The balls drawn as their colour letters, as the table lists them.
    QStringList VersuchslisteKopf() const override { return {QStringLiteral("Kugeln")}; }
    QStringList VersuchslisteZeile(std::span<const std::int32_t> werte) const override;

  private:
    // The ball pictures exist while the window is open: red, blue, black (index 0, 1, 2).
    struct TKugelBilder {
        std::array<QImage, 3> Gross; // 16 × 16
        std::array<QImage, 3> Klein; // 10 × 10
    };
    std::unique_ptr<TKugelBilder> kugelBilder_;
    // At `verhaeltnis` device pixels per logical one, so that they stay round at any ratio.
    static std::unique_ptr<TKugelBilder> KugelBilderMachen(qreal verhaeltnis);
    // For a drawing at another ratio: the balls at that ratio, and back.
    void BilderVerhaeltnis(qreal verhaeltnis) override;
    std::unique_ptr<TKugelBilder> beiseite_;
    void Gruppen(bool sichtbar);
};

namespace UrneU {
inline TfrmUrne* frmUrne = nullptr;
}

} // namespace Zinkel1
