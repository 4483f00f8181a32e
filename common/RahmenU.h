#pragma once

#include <QRect>
#include <QString>
#include <memory>

#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"

// The frame every experiment window is built on: outer form, headline, the standard menu and its
// states, the start-values cycle, the tail of the run loop with pause and ESC, the title marquee,
// capture to clipboard and JPEG, printing and help. Each window writes its own StartwerteClick,
// SimulationClick and Berechnen and calls these pieces.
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

// One row of the frame-parameter tables.
struct TFensterParameter {
    TFenster Fenster;
    const char* Klasse;
    QString Fenstertitel;
    int Hilfekontext;
    QString Titeltext;        // LblOben in title style (empty for the distribution windows)
    QString TiteltextAbbruch; // after an aborted start-values dialog
    QString JpegName;         // proposed file name of the save dialog
    QString Lauftitel;        // marquee text at the start of a run (empty: no run)
    int GeschwindigkeitStart; // Geschwindigkeit at opening
    QString lblWHText;        // empty: no count display
    QRect lblWHRect;
    bool lblWHRechts; // right-aligned
    QRect pWHRect;
    QString SpeichernCaption;
    TMenueArt Menue;
    bool Unbeweglich;
    bool Maximieren; // opens maximised on an 800 × 600 screen
    int ClientHoehe; // 554, the binomial window 544
    QRect Bevel1Rect;
    QRect LblObenRect;
    bool LblObenZentriert;           // law of large numbers: centred both ways
    bool SimulationImStartwerteAus;  // StartwerteClick disables Simulation in step 1
    bool SpeichernBeiAktivierungAus; // activation disables Speichern (all but zinkel1's wheel)
};

const TFensterParameter& Parameter(TFenster f);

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
    ui::PrintDialog PrintDialog;
    // The window's marquee timer (Timer1 … Timer7 in the windows' own terms).
    ui::Timer LaufTimer;

    // Menu
    ui::MenuItem Formular;
    ui::MenuItem Speichern;
    ui::MenuItem Zwischenablage;
    ui::MenuItem Datei;
    ui::MenuItem Drucken;
    ui::MenuItem Schliessen;
    std::unique_ptr<ui::MenuItem> Startwerte;
    std::unique_ptr<ui::MenuItem> Simulation;
    std::unique_ptr<ui::MenuItem> Kennzahlen; // also "&Zusatzberechnung" in the urn window
    ui::MenuItem Erklaerung;
    std::unique_ptr<ui::MenuItem> Stoppen;

    // Headline styles
    void TitelStil(const QString& text);
    // The roulette window's title after an aborted dialog: 24 points without Skalierung.
    void TitelStilUnskaliert(const QString& text);
    void BeschreibungStil();

    // Activation of a simulation window (steps 1–9); the window's own steps follow in its FormActivate.
    void RahmenAktivieren();
    // Activation of a distribution window: EscGedrueckt, Laeuft, maximising, Skalierung.
    void VerteilungAktivieren();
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

    // The run loop's frame: start (marquee), the tail after each trial, and the end.
    void LaufStart();
    // ESC query, message processing and the pause loop. Returns false when the run must end (ESC).
    bool NachVersuch();
    void LaufEnde();
    bool LaufAktiv() const { return laufAktiv_; }

    // Handlers of the standard menu
    void StoppenClick();
    void TimerTick();
    void ZwischenablageClick();
    void DateiClick();
    void DruckenClick();
    void SchliessenClick();
    void ErklaerungClick();

    // Whoever writes the picture: tests replace the file writer to provoke failures.
    bool FormCloseQuery() override;

  protected:
    // Hooks for the window: default bodies do nothing.
    virtual void StartwerteClick() {}
    virtual void SimulationClick() {}
    virtual void KennzahlenClick() {}

  private:
    bool laufAktiv_ = false;
    bool schliessenAngefordert_ = false;
};

} // namespace RahmenU
