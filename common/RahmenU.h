#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "common/Versuchsliste.h"
#include "platform/accessibility/Accessible.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Form.h"
#include "platform/output/Redraw.h"

// The frame every experiment window is built on: outer form, headline, the standard menu and its
// states, the start-values cycle, the tail of the run loop with pause and ESC, the title marquee,
// capture to clipboard and JPEG, printing and help, and the run loop; in simulation windows the
// Startzahl and the list of every trial of the last run (Versuchsliste). Each window writes its own
// StartwerteClick, SimulationClick and Berechnen and calls these pieces; its Berechnen hands the
// frame one trial (TVersuch) and the frame runs it.
class TfrmStartzahlDlg;

namespace RahmenU {

enum class TFenster {
    Z1Wuerfel,
    Z1Muenzen,
    Z1Gluecksrad,
    Z1Urne,
    Z1Roulette,
    Z1Galtonbrett,
    Z1Grenzwert,
    Z2Gluecksrad,
    Z2Galtonbrett,
    Z2Binomial,
    Z2Normal,
    Z2BinomialNormal
};

// What stands in the menu between "&Formular" and "&Erklärung (F1)".
enum class TMenueArt {
    Kennzahlen,       // Startwerte, Simulation, Kennzahlen
    Zusatzberechnung, // Startwerte, Simulation, Zusatzberechnung (urn)
    OhneKennzahlen,   // Startwerte, Simulation (law of large numbers)
    Verteilung        // the distribution window adds its own items
};

// A paint box of a window as a screen reader knows it: its name, and which table it shows (the part
// of TabelleAlsText, counted at its empty rows) or -1 for a chart.
struct TFlaeche {
    QString Name;
    int Tabelle = -1;
    ui::TableGrid Raster{}; // where the table's cells lie on the box; none: the ring goes round it all
};

// One row of the frame-parameter table; what most windows share is the default.
struct TFensterParameter {
    TFenster Fenster;
    const char* Klasse;
    QString Fenstertitel;
    int Hilfekontext;               // also the start-values dialog's, which explains its window
    QString Titeltext{};            // LblOben in title style (empty for the distribution windows)
    QString TiteltextAbbruch{};     // after an aborted start-values dialog
    QString JpegName{};             // proposed file name of the save dialog
    QString Lauftitel{};            // marquee text at the start of a run (empty: no run)
    int GeschwindigkeitStart = 100; // Geschwindigkeit at opening
    QString lblWHText{};            // empty: no count display
    QRect lblWHRect{};
    bool lblWHRechts = true; // right-aligned
    QRect pWHRect{710, 58, 71, 25};
    QString SpeichernCaption = QStringLiteral("S&peichern");
    TMenueArt Menue = TMenueArt::Kennzahlen;
    bool Unbeweglich = true;
    bool Maximieren = true; // opens maximised on an 800 × 600 screen
    int ClientHoehe = 554;
    QRect Bevel1Rect{10, 0, 770, 50};
    QRect LblObenRect{20, 8, 750, 35};
    bool LblObenZentriert = false;          // law of large numbers: centred both ways
    bool SimulationImStartwerteAus = false; // StartwerteClick disables Simulation in step 1
    bool SpeichernBeiAktivierungAus = true; // activation disables Speichern (all but zinkel1's wheel)
    QList<TFlaeche> Flaechen{};             // the window's paint boxes in the order it creates them
};

const TFensterParameter& Parameter(TFenster f);

// One trial of a run, as a window hands it to the frame's run loop (TExperimentFenster::Lauf).
struct TVersuch {
    // The trial of this number and what it draws before the pause (the outcome's count and bar).
    // False: the trial has nothing to show, and neither the pause nor Danach follows.
    std::function<bool(std::int32_t versuch)> Ziehen{};
    // What is drawn after the pause (the sum row); may be empty.
    std::function<void(std::int32_t versuch)> Danach{};
    // The pause of Geschwindigkeit milliseconds between the two. A trial that paces its own
    // animation (the Galton boards sleep per frame) has none.
    bool Pause = true;
    // Window messages after every trial. False for a trial that serves them itself while it lasts (the
    // Galton boards after each row): after it they are run only once due
    // (ui::Application::ProcessMessagesWhenDue).
    bool NachrichtenJedesMal = true;
};

// The outer form and the shared pieces of every experiment window.
class TExperimentFenster : public ui::Form {
  public:
    explicit TExperimentFenster(TFenster art);
    ~TExperimentFenster() override;

    const TFensterParameter& P;

    // Outer form
    ui::Bevel Bevel1;
    ui::Label LblOben;
    std::unique_ptr<ui::Label> lblWH; // simulation windows with a count display
    std::unique_ptr<ui::Panel> pWH;
    ui::SavePictureDialog SavePictureDialog;
    ui::SavePictureDialog VersuchslisteDialog; // the save dialog of the Versuchsliste
    ui::PrintDialog PrintDialog;
    // The window's marquee timer.
    ui::Timer LaufTimer;
    // Twice a second during a run: the accessible tables read the window's table again.
    ui::Timer ZugangTimer;

    // Menu
    ui::MenuItem Formular;
    ui::MenuItem Speichern;
    ui::MenuItem Zwischenablage;
    ui::MenuItem Datei;
    ui::MenuItem TabelleText; // "&Tabelle als Text": only in windows with a table
    ui::MenuItem Drucken;
    ui::MenuItem Schliessen;
    std::unique_ptr<ui::MenuItem> Startwerte;
    std::unique_ptr<ui::MenuItem> Simulation;
    std::unique_ptr<ui::MenuItem> Kennzahlen; // also "&Zusatzberechnung" in the urn window
    ui::MenuItem Erklaerung;
    std::unique_ptr<ui::MenuItem> Stoppen;
    // "E&xtras" after "&Erklärung (F1)", in the windows that have extras (made with their first item).
    // Hidden during a run like the other items.
    std::unique_ptr<ui::MenuItem> Extras;
    // A new item of the Extras menu; the window switches it on and off (SetChecked) and enables it.
    std::unique_ptr<ui::MenuItem> ExtraItem(const QString& caption);
    // Simulation windows: "&Versuchsliste …" after "&Tabelle als Text", "Start&zahl …" before
    // "&Schließen" in Formular.
    std::unique_ptr<ui::MenuItem> VersuchslisteSpeichern;
    std::unique_ptr<ui::MenuItem> Startzahl;

    // Every trial of the last run, as the window records it in its trial (Versuche.Neu).
    Versuchsliste::TListe Versuche;

    // Headline styles
    void TitelStil(const QString& text);
    void BeschreibungStil();

    // Activation of a simulation window (steps 1–9); the window's own steps follow in its FormActivate.
    void RahmenAktivieren();
    // Activation of a distribution window: EscGedrueckt, Laeuft, maximising and the table item; a
    // simulation window's activation begins with the same.
    void VerteilungAktivieren();
    // Quits the help.
    void FormDeactivate() override;

    // The start-values cycle, around the window's own steps:
    //   StartwerteBeginn();  dialog.ShowModal();  StartwerteDialogZu();  ...own preparation...
    //   repaint;  if (Abgebrochen) StartwerteAbgebrochen(); else StartwerteAngenommen(text) ...
    void StartwerteBeginn();
    void StartwerteDialogZu();    // hides lblWH and pWH
    void StartwerteAbgebrochen(); // title style, Simulation off, Drucken/Speichern off
    void StartwerteAngenommen(const QString& beschreibung); // steps 7.1–7.4 and 8; the window draws after it
    void StartwerteDruckenAus();                            // step 8 alone

    // Simulation: menu for the run, and back to the state "run ended" afterwards.
    void SimulationBeginn();
    void SimulationEnde(bool kennzahlenAn = true);

    // The run loop: the marquee starts, trials 1 … anzahl run one after the other (AktVersuch is the
    // trial's number, 0 before the first), each followed by the ESC query, message processing and the
    // pause loop; ESC ends the run after the trial it came in. At the end the last trials reach the
    // screen and the marquee stops.
    void Lauf(std::int32_t anzahl, const TVersuch& versuch);
    bool LaufAktiv() const { return laufAktiv_; }

    // What the window tells a screen reader. The tables drawn on the paint boxes are read again from
    // TabelleAlsText at the next query (the frame calls it at each step of the cycle, at a pause, at the
    // end of a run and twice a second while it runs).
    void TabelleAktualisieren();
    // Says the text through the window's status object.
    void Melden(const QString& text);
    // The texts the frame announces for a run of `anzahl` trials after trial `versuch`.
    static QString LaufText(const QString& was, std::int32_t versuch, std::int32_t anzahl);

    // Handlers of the standard menu
    void StoppenClick();
    void TimerTick();
    void ZwischenablageClick();
    void DateiClick();
    // The table on the clipboard as tab-separated text, as CSV and as an HTML table; with a Startzahl,
    // a last row says which.
    void TabelleTextClick();
    // The trials of the last run as a CSV file, through the save dialog.
    void VersuchslisteClick();
    // The Startzahl dialog; the window's caption names the Startzahl in use.
    void StartzahlClick();
    // The Versuchsliste as it is saved.
    QByteArray VersuchslisteCsv() const;
    // The window's table as "Tabelle als Text" gives it.
    QList<QStringList> TabelleMitStartzahl() const;
    void DruckenClick();
    void SchliessenClick();
    void ErklaerungClick();

    // The window drawn anew at `verhaeltnis` times the pixels (a print, a picture in print quality):
    // the client area, or the menu and client area; what the screen shows stays as it is.
    QImage Neuzeichnung(qreal verhaeltnis, ui::FormPart teil);
    // The whole window at `verhaeltnis`: its own part drawn anew into the frame of `aufnahme` (the
    // window as captured, CaptureWindow), the frame scaled up.
    QImage GanzesFenster(const QImage& aufnahme, qreal verhaeltnis);

    // Whoever writes the picture: tests replace the file writer to provoke failures.
    bool FormCloseQuery() override;

  protected:
    // Hooks for the window: default bodies do nothing.
    virtual void StartwerteClick() {}
    virtual void SimulationClick() {}
    virtual void KennzahlenClick() {}
    // The window's table as it is drawn, the header row first; empty when it shows none yet.
    virtual QList<QStringList> TabelleAlsText() const { return {}; }
    // Whether the window has a table at all (then its Speichern menu offers "&Tabelle als Text").
    virtual bool HatTabelle() const { return false; }
    // The columns of the window's Versuchsliste after "Versuch", and one trial's cells from the numbers
    // it recorded (by default the numbers themselves).
    virtual QStringList VersuchslisteKopf() const { return {}; }
    virtual QStringList VersuchslisteZeile(std::span<const std::int32_t> werte) const;

    // A window that keeps off-screen pictures at its paint boxes' ratio, for a drawing of the window at
    // another ratio (a print, a picture in print quality): with a ratio it puts its pictures aside and
    // makes them anew at that ratio, with 0 it takes its own back.
    virtual void BilderVerhaeltnis(qreal verhaeltnis) { (void)verhaeltnis; }
    // The summary of the chart a screen reader reads as its description. By default the bar chart
    // of the counts in the first table: its highest bar and the top of its scale.
    virtual QString DiagrammBeschreibung() const;

  private:
    void LaufStart(std::int32_t anzahl);
    // ESC query, message processing and the pause loop. Returns false when the run must end (ESC).
    bool NachVersuch(bool nachrichtenJedesMal);
    void LaufEnde();
    // Names the paint boxes after the frame parameters and gives them their tables and charts (once).
    void FlaechenBenennen();
    void StartzahlZeigen();

    bool laufAktiv_ = false;
    bool flaechenBenannt_ = false;
    std::int32_t laufAnzahl_ = 0;
    bool schliessenAngefordert_ = false;
    std::unique_ptr<TfrmStartzahlDlg> startzahlDlg_; // made at its first use
};

} // namespace RahmenU
