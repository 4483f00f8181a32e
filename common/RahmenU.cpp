/*
 * Gives the experiment windows their common frame, driven by one parameter row per window. The
 * constructor builds headline, menu and count display from that row, and activation resets the run
 * state and lends the window's canvas to GlobalU. After the start-values cycle, SimulationBeginn
 * and SimulationEnde switch the menu around Lauf, which works through the trials. Lauf processes
 * messages between trials, so clicks, timer ticks and close requests arrive in the middle of a
 * run; they only change flags such as Laeuft and schliessenAngefordert_, which the loop or
 * SimulationEnde evaluates later.
 */
#include "common/RahmenU.h"

#include <array>

#include "common/BildDatei.h"
#include "common/GlobalU.h"
#include "common/TabellenText.h"
#include "platform/Application.h"

namespace RahmenU {

namespace {

const QString kAnzahl = QStringLiteral("Anzahl der Versuchswiederholungen");
// These two captions alternate on Stoppen: each names what the next click will do, not the present
// state.
const QString kAnhalten = QStringLiteral("Berechnung anhalten ( ABBRUCH mit ESC )");
const QString kFortsetzen = QStringLiteral("Berechnung fortsetzen ( ABBRUCH mit ESC )");

const QString kSpeichernS = QStringLiteral("&Speichern"); // the others: "S&peichern"

// Builds the rows that Parameter looks up by position, so a new window needs its row at the same
// place as its enumerator. Fields a row leaves out take the defaults of TFensterParameter. Help
// numbers repeat between the Z1 and Z2 rows (101 stands for both Z1Wuerfel and Z2Gluecksrad) and
// are unique only within each group.
std::array<TFensterParameter, 12> BaueTabelle() {
    using enum TFenster;
    // The outer braces belong to std::array, the inner ones to the array it wraps. The designators
    // must keep the order in which the struct declares its fields. Too many rows do not compile,
    // but too few do: the remaining elements would just be default rows.
    return {{
        {.Fenster = Z1Wuerfel,
         .Klasse = "TfrmWuerfel",
         .Fenstertitel = "Würfelsimulation",
         .Hilfekontext = 101,
         .Titeltext = "Würfelsimulation",
         .TiteltextAbbruch = "Würfelsimulation",
         .JpegName = "Würfel",
         .Lauftitel = " Würfelsimulation ",
         .lblWHText = kAnzahl + ":",
         .lblWHRect = {440, 61, 271, 20},
         .lblWHRechts = false},
        {.Fenster = Z1Muenzen,
         .Klasse = "TfrmMuenzen",
         .Fenstertitel = "Münzensimulation",
         .Hilfekontext = 102,
         .Titeltext = "Münzensimulation",
         .TiteltextAbbruch = "Münzensimulation",
         .JpegName = "Münzen",
         .Lauftitel = " Münzensimulation ",
         .lblWHText = kAnzahl,
         .lblWHRect = {405, 71, 301, 20},
         .pWHRect = {710, 68, 71, 25},
         .SpeichernCaption = kSpeichernS,
         .SimulationImStartwerteAus = true},
        {.Fenster = Z1Gluecksrad,
         .Klasse = "TfrmGluecksrad",
         .Fenstertitel = "Glücksradsimulation",
         .Hilfekontext = 103,
         .Titeltext = "Glücksradsimulation",
         .TiteltextAbbruch = "Glücksradsimulation",
         .JpegName = "Glücksrad",
         .Lauftitel = " Glücksradsimulation ",
         .lblWHText = kAnzahl,
         .lblWHRect = {400, 71, 301, 20},
         .pWHRect = {710, 68, 71, 25},
         .SpeichernCaption = kSpeichernS,
         .SpeichernBeiAktivierungAus = false},
        {.Fenster = Z1Urne,
         .Klasse = "TfrmUrne",
         .Fenstertitel = "Urnensimulation",
         .Hilfekontext = 104,
         .Titeltext = "Urnensimulation",
         .TiteltextAbbruch = "Urnensimulation",
         .JpegName = "Urne",
         .Lauftitel = " Urnensimulation ",
         .Menue = TMenueArt::Zusatzberechnung},
        {.Fenster = Z1Roulette,
         .Klasse = "TfrmRoulette",
         .Fenstertitel = "Roulettesimulation",
         .Hilfekontext = 105,
         .Titeltext = "Roulettesimulation",
         .TiteltextAbbruch = "Roulettesimulation",
         .JpegName = "Roulette",
         .Lauftitel = " Roulettesimulation ",
         .lblWHText = kAnzahl,
         .lblWHRect = {410, 61, 296, 20}},
        {.Fenster = Z1Galtonbrett,
         .Klasse = "TfrmGaltonbrett",
         .Fenstertitel = "Galtonbrett-Simulation",
         .Hilfekontext = 106,
         .Titeltext = "Galtonbrett-Simulation",
         .TiteltextAbbruch = "Galtonbrett-Simulationen",
         .JpegName = "Galtonbrett",
         .Lauftitel = " Galtonbrett-Simulation ",
         .GeschwindigkeitStart = 10,
         .lblWHText = kAnzahl,
         .lblWHRect = {415, 61, 291, 20},
         .SpeichernCaption = kSpeichernS,
         .Unbeweglich = false,
         .SimulationImStartwerteAus = true},
        {.Fenster = Z1Grenzwert,
         .Klasse = "TfrmGrenzwert",
         .Fenstertitel = "Gesetz der großen Zahlen",
         .Hilfekontext = 108,
         .Titeltext = "Empirisches Gesetz der großen Zahlen",
         .TiteltextAbbruch = "Empirisches Gesetz der großen Zahlen",
         .JpegName = "Große Zahlen",
         .Lauftitel = " Gesetz der großen Zahlen ",
         .SpeichernCaption = kSpeichernS,
         .Menue = TMenueArt::OhneKennzahlen,
         .Bevel1Rect = {8, 0, 777, 65},
         .LblObenRect = {16, 6, 761, 51},
         .LblObenZentriert = true,
         .SimulationImStartwerteAus = true},
        {.Fenster = Z2Gluecksrad,
         .Klasse = "TfrmGluecksrad",
         .Fenstertitel = "Glücksrad-Simulationen",
         .Hilfekontext = 101,
         .Titeltext = "Glücksradsimulationen",
         .TiteltextAbbruch = "Glücksradsimulationen",
         .JpegName = "Glücksrad",
         .Lauftitel = " Glücksradsimulationen ",
         .lblWHText = kAnzahl,
         .lblWHRect = {425, 61, 281, 20},
         .SimulationImStartwerteAus = true},
        {.Fenster = Z2Galtonbrett,
         .Klasse = "TfrmGaltonbrett",
         .Fenstertitel = "Nagelbrett-Simulation",
         .Hilfekontext = 102,
         .Titeltext = "Nagelbrett-Simulation",
         .TiteltextAbbruch = "Nagelbrett-Simulation",
         .JpegName = "Galtonbrett",
         .Lauftitel = " Nagelbrett-Simulation ",
         .GeschwindigkeitStart = 10,
         .lblWHText = QStringLiteral("Wiederholungen"),
         .lblWHRect = {565, 61, 141, 20},
         .Maximieren = false},
        {.Fenster = Z2Binomial,
         .Klasse = "TfrmBinomial",
         .Fenstertitel = "Binomialverteilung",
         .Hilfekontext = 103,
         .JpegName = "Binomialverteilung",
         .GeschwindigkeitStart = 0,
         .Menue = TMenueArt::Verteilung,
         .ClientHoehe = 544},
        {.Fenster = Z2Normal,
         .Klasse = "TfrmNormal",
         .Fenstertitel = "Normalverteilung",
         .Hilfekontext = 105,
         .JpegName = "Normalverteilung",
         .GeschwindigkeitStart = 0,
         .Menue = TMenueArt::Verteilung,
         .Bevel1Rect = {10, 0, 775, 50}},
        {.Fenster = Z2BinomialNormal,
         .Klasse = "TfrmBinomialNormal",
         .Fenstertitel = "Von der Binomialverteilung zur Normalverteilung",
         .Hilfekontext = 104,
         .JpegName = "Binomial-Normal",
         .GeschwindigkeitStart = 0,
         .Menue = TMenueArt::Verteilung,
         .Maximieren = false,
         .Bevel1Rect = {10, 0, 775, 50},
         .LblObenRect = {20, 8, 757, 35}},
    }};
}

// For these windows the constructor creates no Startwerte, Simulation, Kennzahlen or Stoppen. The
// pointers stay null, which is why the methods below test them before each use.
bool IstVerteilungsfenster(const TFensterParameter& p) { return p.Menue == TMenueArt::Verteilung; }

} // namespace

// The enumerator's value is the row index: Z2Gluecksrad is 7 and picks the eighth row. A value
// beyond the table makes at() throw, while a row in the wrong place is noticed only by the
// assertion, which release builds normally leave out. The reference stays valid until the program
// ends, so windows can keep it as P.
const TFensterParameter& Parameter(TFenster f) {
    // The table is built at the first call and reads the text constants above. Creating a window
    // during the static initialisation of another source file could therefore come before these
    // texts exist.
    static const std::array<TFensterParameter, 12> tabelle = BaueTabelle();
    const TFensterParameter& p = tabelle.at(static_cast<std::size_t>(f));
    // The rows stand in the order of TFenster.
    Q_ASSERT(p.Fenster == f);
    return p;
}

// The base class is built before P is bound, hence the direct calls of Parameter for height and
// title. Members are then initialised in the order the class declares them, not in the order
// written here: P has to come before all that read it, and Formular before Speichern, which in
// turn is the parent of the three export items.
TExperimentFenster::TExperimentFenster(TFenster art)
    : ui::Form(792, Parameter(art).ClientHoehe, Parameter(art).Fenstertitel), P(Parameter(art)),
      Bevel1(*this, P.Bevel1Rect.x(), P.Bevel1Rect.y(), P.Bevel1Rect.width(), P.Bevel1Rect.height()),
      LblOben(*this, P.LblObenRect.x(), P.LblObenRect.y(), P.LblObenRect.width(), P.LblObenRect.height()),
      Formular(*this, QStringLiteral("&Formular")), Speichern(Formular, P.SpeichernCaption),
      Zwischenablage(Speichern, QStringLiteral("&Zwischenablage")),
      Datei(Speichern, QStringLiteral("&JPG-Datei")),
      TabelleText(Speichern, QStringLiteral("&Tabelle als Text")),
      Drucken(Formular, QStringLiteral("&Drucken")), Schliessen(Formular, QStringLiteral("&Schließen")),
      Erklaerung(*this, QStringLiteral("&Erklärung (F1)")) {
    SetHelpContext(P.Hilfekontext);
    SetMovable(!P.Unbeweglich);

    LblOben.SetWordWrap(true);
    LblOben.SetFontPixels(GlobalU::Schriftart, 13, true,
                          IstVerteilungsfenster(P) || GlobalU::IstVerteilungen() ? ui::clNavy : ui::clBlack);
    if (P.LblObenZentriert) {
        LblOben.SetAlignment(ui::Align::Center);
        LblOben.SetLayout(ui::VAlign::Center);
    }
    // Label and panel are created together or not at all, depending on the row's text. A
    // right-aligned label ends just before the panel: for Z1Roulette at 410 + 296 = 706, four
    // pixels left of the panel at 710. Both stay hidden until start values are accepted.
    if (!P.lblWHText.isEmpty()) {
        lblWH = std::make_unique<ui::Label>(*this, P.lblWHRect.x(), P.lblWHRect.y(), P.lblWHRect.width(),
                                            P.lblWHRect.height(), P.lblWHText);
        lblWH->SetFontPixels(GlobalU::Schriftart, 15, true, ui::clBlack);
        if (P.lblWHRechts) lblWH->SetAlignment(ui::Align::Right);
        pWH = std::make_unique<ui::Panel>(*this, P.pWHRect.x(), P.pWHRect.y(), P.pWHRect.width(),
                                          P.pWHRect.height());
        pWH->SetFontPixels(GlobalU::Schriftart, 15, true, ui::clMaroon);
        pWH->SetName(P.lblWHText);
        lblWH->Hide();
        pWH->Hide();
    }

    // The file types come with every save (BildSpeichern).
    SavePictureDialog.FileName = P.JpegName;

    if (!IstVerteilungsfenster(P)) {
        // Erklaerung already exists here, since it is a direct member. It is handed over so that
        // these items take their place between Formular and Erklaerung, as TMenueArt describes.
        Startwerte = std::make_unique<ui::MenuItem>(*this, QStringLiteral("&Startwerte"), Erklaerung);
        Simulation = std::make_unique<ui::MenuItem>(*this, QStringLiteral("S&imulation"), Erklaerung);
        if (P.Menue == TMenueArt::Kennzahlen)
            Kennzahlen = std::make_unique<ui::MenuItem>(*this, QStringLiteral("&Kennzahlen"), Erklaerung);
        else if (P.Menue == TMenueArt::Zusatzberechnung)
            Kennzahlen =
                std::make_unique<ui::MenuItem>(*this, QStringLiteral("&Zusatzberechnung"), Erklaerung);
        // There are no results to evaluate yet; SimulationEnde enables the item after a run.
        if (Kennzahlen) Kennzahlen->SetEnabled(false);
        Stoppen = std::make_unique<ui::MenuItem>(*this, QStringLiteral("Berechnung anhalten"));
        Stoppen->SetVisible(false);
        // StartwerteClick, SimulationClick and KennzahlenClick are virtual. The lambdas call them
        // at the click, when the derived window is complete, and so reach its overrides; a direct
        // call in this constructor would run the empty base bodies.
        Startwerte->OnClick = [this] { StartwerteClick(); };
        Simulation->OnClick = [this] { SimulationClick(); };
        if (Kennzahlen) Kennzahlen->OnClick = [this] { KennzahlenClick(); };
        Stoppen->OnClick = [this] { StoppenClick(); };
    }
    Zwischenablage.OnClick = [this] { ZwischenablageClick(); };
    Datei.OnClick = [this] { DateiClick(); };
    TabelleText.OnClick = [this] { TabelleTextClick(); };
    // Shown once the window says whether it has a table (on activation).
    TabelleText.SetVisible(false);
    Drucken.OnClick = [this] { DruckenClick(); };
    Schliessen.OnClick = [this] { SchliessenClick(); };
    Erklaerung.OnClick = [this] { ErklaerungClick(); };
    LaufTimer.OnTimer = [this] { TimerTick(); };
}

// Covers a window destroyed without a preceding deactivation. The base form, and with it the
// canvas whose address is compared, still exists at this point. After a normal deactivation the
// call finds FormCanvas changed and does nothing.
TExperimentFenster::~TExperimentFenster() { FlaechenVergessen(); }

// FormCanvas serves as the mark of ownership: VerteilungAktivieren sets it to this window's
// canvas, and a different address means another window has taken over or nothing is lent. The
// other three pointers are cleared on the strength of that mark alone, so a window may set them
// only while FormCanvas is its own canvas.
void TExperimentFenster::FlaechenVergessen() {
    using namespace GlobalU;
    // Only the window that lent the surfaces takes them back (one experiment window is open at a time).
    if (FormCanvas != &Canvas()) return;
    FormCanvas = nullptr;
    TabCanvas = nullptr;
    Tab2Canvas = nullptr;
    GrafCanvas = nullptr;
}

void TExperimentFenster::TitelStil(const QString& text) {
    LblOben.SetFont(GlobalU::Schriftart, GlobalU::SchriftGross, true, ui::clMaroon);
    LblOben.SetAlignment(ui::Align::Center);
    LblOben.SetCaption(text);
}

void TExperimentFenster::BeschreibungStil() {
    LblOben.SetFont(GlobalU::Schriftart, GlobalU::SchriftMittel, true, ui::clNavy);
    LblOben.SetAlignment(ui::Align::Left);
}

// Puts a simulation window into its opening state, in which only start values can be entered:
// Simulation and Drucken are off until the cycle and a run have enabled them. Speichern goes off
// too, except where the row says otherwise, as for Z1Gluecksrad.
void TExperimentFenster::RahmenAktivieren() {
    using namespace GlobalU;
    StartwerteGesetzt = false;
    SimulationFertig = false;
    VerteilungAktivieren();
    Geschwindigkeit = P.GeschwindigkeitStart;
    if (Simulation) Simulation->SetEnabled(false);
    Drucken.SetEnabled(false);
    if (P.SpeichernBeiAktivierungAus) Speichern.SetEnabled(false);
    if (lblWH) lblWH->Hide();
    if (pWH) pWH->Hide();
    ui::Application::Randomize();
    TitelStil(P.Titeltext);
    laufAktiv_ = false;
    schliessenAngefordert_ = false;
}

void TExperimentFenster::VerteilungAktivieren() {
    using namespace GlobalU;
    EscGedrueckt = false;
    Laeuft = true;
    // This clears the global itself, so whatever reads KleinerBildschirm afterwards sees false as
    // well.
    if (!P.Maximieren) KleinerBildschirm = false;
    if (KleinerBildschirm) Maximize();
    // The forms are laid out in logical pixels at 96 per inch: every font size of the windows is
    // rnd(size × Skalierung), and with this scale of 1 the windows write the sizes themselves.
    Skalierung = 96.0f / 96.0f;
    FormCanvas = &Canvas();
    // HatTabelle is virtual, so it can be asked only now: during construction the base version
    // would answer false for every window.
    TabelleText.SetVisible(HatTabelle());
}

void TExperimentFenster::FormDeactivate() {
    ui::Application::QuitHelp();
    FlaechenVergessen();
}

// Abgebrochen has to be false before the dialog opens, because the window reads it afterwards to
// choose between StartwerteAbgebrochen and StartwerteAngenommen. Where the row does not switch
// Simulation off here, the item keeps its state until one of those two is called.
void TExperimentFenster::StartwerteBeginn() {
    using namespace GlobalU;
    StartwerteGesetzt = false;
    SimulationFertig = false;
    if (Kennzahlen) Kennzahlen->SetEnabled(false);
    if (P.SimulationImStartwerteAus && Simulation) Simulation->SetEnabled(false);
    Abgebrochen = false;
}

void TExperimentFenster::StartwerteDialogZu() {
    if (lblWH) lblWH->Hide();
    if (pWH) pWH->Hide();
}

// The headline may differ from the one at opening: Z1Galtonbrett opens with
// "Galtonbrett-Simulation" and shows "Galtonbrett-Simulationen" after an abort. The count display
// is not touched, as StartwerteDialogZu has already hidden it.
void TExperimentFenster::StartwerteAbgebrochen() {
    TitelStil(P.TiteltextAbbruch);
    if (Simulation) Simulation->SetEnabled(false);
    StartwerteDruckenAus();
}

// Takes the number of repetitions from GlobalU::AnzahlWH, which must be set by then. It must also
// follow StartwerteDialogZu, which would hide the count display again.
void TExperimentFenster::StartwerteAngenommen(const QString& beschreibung) {
    // The headline is hidden while style and text change, so the old text does not appear in the
    // new style.
    LblOben.Hide();
    BeschreibungStil();
    if (lblWH) lblWH->Show();
    if (pWH) {
        pWH->SetCaption(QString::number(GlobalU::AnzahlWH));
        pWH->Show();
    }
    if (Simulation) Simulation->SetEnabled(true);
    LblOben.SetCaption(beschreibung);
    LblOben.Show();
    StartwerteDruckenAus();
}

void TExperimentFenster::StartwerteDruckenAus() {
    Drucken.SetEnabled(false);
    Speichern.SetEnabled(false);
}

// Must be paired with SimulationEnde: until laufAktiv_ is reset, FormCloseQuery refuses every
// close request and the menu stays reduced. The caption is set anew because an earlier run may
// have been ended by ESC during a pause, which leaves "fortsetzen" on the item.
void TExperimentFenster::SimulationBeginn() {
    if (Stoppen) Stoppen->SetCaption(kAnhalten);
    Formular.SetVisible(false);
    if (Startwerte) Startwerte->SetVisible(false);
    if (Simulation) Simulation->SetVisible(false);
    if (Kennzahlen) Kennzahlen->SetVisible(false);
    Erklaerung.SetVisible(false);
    if (Stoppen) Stoppen->SetVisible(true);
    laufAktiv_ = true;
}

// With kennzahlenAn false, Kennzahlen becomes visible again but keeps its enabled state, which
// StartwerteBeginn set to off; nothing is disabled here.
void TExperimentFenster::SimulationEnde(bool kennzahlenAn) {
    Formular.SetVisible(true);
    if (Startwerte) Startwerte->SetVisible(true);
    if (Simulation) Simulation->SetVisible(true);
    if (Kennzahlen) Kennzahlen->SetVisible(true);
    Erklaerung.SetVisible(true);
    if (Stoppen) Stoppen->SetVisible(false);
    Drucken.SetEnabled(true);
    Speichern.SetEnabled(true);
    if (Kennzahlen && kennzahlenAn) Kennzahlen->SetEnabled(true);
    // This has to precede CloseLater, since FormCloseQuery would otherwise refuse the close once
    // more.
    laufAktiv_ = false;
    // A close request during the run takes effect now that the run is over.
    if (schliessenAngefordert_) {
        schliessenAngefordert_ = false;
        CloseLater();
    }
}

void TExperimentFenster::LaufStart() {
    using namespace GlobalU;
    // TimerTick rotates the global text in place, so each run starts again from the row's
    // unrotated text.
    Lauftitel = P.Lauftitel;
    LaufTimer.SetInterval(200);
    EscGedrueckt = false;
    Laeuft = true;
    // An ESC pressed before the run (in the dialog, say) does not end it.
    ui::Application::EscapePressed();
}

// Ziehen must be set, as calling an empty std::function throws. With anzahl 3 and ESC pressed
// during trial 2, trial 2 is still completed with its pause and Danach, NachVersuch returns false,
// trial 3 is never drawn and AktVersuch stays 2. LaufEnde follows in either case. With anzahl 0
// the loop body is skipped.
void TExperimentFenster::Lauf(std::int32_t anzahl, const TVersuch& versuch) {
    using namespace GlobalU;
    LaufStart();
    // A run without trials shows 0 as its trial number, not the number of an earlier run.
    AktVersuch = 0;
    for (std::int32_t i = 1; i <= anzahl; ++i) {
        AktVersuch = i;
        if (versuch.Ziehen(i)) {
            // Geschwindigkeit is read afresh in each trial, so a change made while messages are
            // processed applies from the next pause on.
            if (versuch.Pause) ui::Application::Sleep(Geschwindigkeit);
            if (versuch.Danach) versuch.Danach(i);
        }
        // This also follows a trial with nothing to show; a long series of such trials therefore
        // still reacts to ESC and to the menu.
        if (!NachVersuch()) break;
    }
    LaufEnde();
}

bool TExperimentFenster::NachVersuch() {
    using namespace GlobalU;
    EscGedrueckt = ui::Application::EscapePressed();
    if (EscGedrueckt) {
        if (Stoppen) Stoppen->SetVisible(true);
        return false;
    }
    ui::Application::ProcessMessages();
    // Laeuft can turn false inside ProcessMessages, through StoppenClick, and only a further click
    // handled in WaitMessages turns it true again. ESC has to be queried here as well, or a paused
    // run could not be aborted. A close request during the pause is merely noted and takes effect
    // after the run has been resumed or aborted.
    while (!Laeuft) {
        ui::Application::WaitMessages();
        if (ui::Application::EscapePressed()) {
            EscGedrueckt = true;
            return false;
        }
    }
    return true;
}

void TExperimentFenster::LaufEnde() {
    // The last trials are on the screen when the run ends.
    ui::Application::Flush();
    // The marquee stops before the title is restored; a later tick would write the running text
    // over it.
    LaufTimer.SetInterval(0);
    ui::Application::SetTitle(GlobalU::ProgrammTitel());
}

void TExperimentFenster::StoppenClick() {
    using namespace GlobalU;
    Laeuft = !Laeuft;
    if (Stoppen) Stoppen->SetCaption(Laeuft ? kAnhalten : kFortsetzen);
}

// Moves the first character to the end on each tick. " Urnensimulation " has 17 characters, so it
// becomes "Urnensimulation  " and is back at its start after 17 ticks, or about 3.4 seconds at 200
// ms. The spaces at both ends separate the end of the text from its next beginning.
void TExperimentFenster::TimerTick() {
    QString& t = GlobalU::Lauftitel;
    if (!t.isEmpty()) t = t.mid(1) + t.left(1);
    ui::Application::SetTitle(t);
}

void TExperimentFenster::ZwischenablageClick() { ui::CopyImageToClipboard(CaptureWindow()); }

void TExperimentFenster::DateiClick() {
    // The picture is taken before the dialog opens, so it never shows the dialog.
    BildSpeichern(CaptureWindow(), SavePictureDialog, this);
}

void TExperimentFenster::TabelleTextClick() {
    const TabellenText::TTabelle tabelle = TabelleAlsText();
    // Nothing drawn yet: the clipboard keeps what it holds.
    if (tabelle.isEmpty()) return;
    ui::CopyTableToClipboard(TabellenText::Tsv(tabelle), TabellenText::Csv(tabelle));
}

// Prints the client area only, whereas clipboard and JPEG use CaptureWindow. Cancelling the dialog
// ends the method without a message.
void TExperimentFenster::DruckenClick() {
    if (!PrintDialog.Execute(this)) return;
    QString fehler;
    bool ok = false;
    {
        // The inner block ends the wait cursor before an error message can open.
        ui::Application::WaitCursor sanduhr;
        ok = ui::PrintImageFitted(CaptureClient(), *PrintDialog.Printer(), &fehler);
    }
    if (!ok) ui::ShowError(fehler);
}

void TExperimentFenster::SchliessenClick() { Close(); }

void TExperimentFenster::ErklaerungClick() { ui::Application::ShowHelp(P.Hilfekontext); }

// During a run Lauf is still on the call stack and uses this window, so the close is put off until
// SimulationEnde. Several requests in one run set the same flag and lead to a single close.
bool TExperimentFenster::FormCloseQuery() {
    if (laufAktiv_) {
        schliessenAngefordert_ = true;
        return false;
    }
    return true;
}

} // namespace RahmenU
