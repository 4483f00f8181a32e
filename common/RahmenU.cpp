/*
 * Holds the frame shared by the twelve experiment and distribution windows of both programs: a
 * table of per-window parameters, and the base form that builds menu, labels and dialogs from its
 * row. A window with simulations passes through fixed stages: activation, entry of the start
 * values, then SimulationBeginn, Lauf and SimulationEnde, each of which switches menus and flags
 * for the next. Lauf processes window messages between trials, so clicks on pause, ESC and close
 * requests arrive while it is still on the stack and take effect through shared flags such as
 * Laeuft, EscGedrueckt and laufAktiv_. The table text a window supplies is the common source for
 * the clipboard and for what a screen reader is told. Saving, printing and the trial list use the
 * state the last run left behind.
 */
#include "common/RahmenU.h"

#include <array>

#include "common/BildDatei.h"
#include "common/GlobalU.h"
#include "common/SaeulenU.h"
#include "common/StartzahlU.h"
#include "common/TabellenText.h"
#include "platform/accessibility/Accessible.h"
#include "platform/output/FileWriter.h"
#include "platform/output/ImageWriter.h"
#include "platform/output/Printing.h"
#include "platform/system/Application.h"

namespace RahmenU {

namespace {

const QString kAnzahl = QStringLiteral("Anzahl der Versuchswiederholungen");
// Stoppen switches between this caption and the next one. SimulationBeginn sets this one again,
// because a run ended by ESC during a pause leaves the other behind.
const QString kAnhalten = QStringLiteral("Berechnung anhalten ( ABBRUCH mit ESC )");
const QString kFortsetzen = QStringLiteral("Berechnung fortsetzen ( ABBRUCH mit ESC )");
// A close request during a run: the caption's addition and what a screen reader says.
const QString kSchliesstNachLauf = QStringLiteral(" – wird nach der Simulation geschlossen");
const QString kSchliesstMeldung = QStringLiteral(
    "Das Fenster wird geschlossen, sobald die Simulation zu Ende ist. ESC beendet sie sofort.");

const QString kSpeichernS = QStringLiteral("&Speichern"); // the others: "S&peichern"

// What a screen reader calls the paint boxes most windows have.
const QString kHaeufigkeitstabelle = QStringLiteral("Häufigkeitstabelle");
const QString kSaeulendiagramm = QStringLiteral("Säulendiagramm");
// The frequency table beside a bar chart: four columns of 70 pixels, rows of 21 (zinkel2's wheel: 20).
constexpr ui::TableGrid kSaeulenTabelle{.columnWidth = SaeulenU::kSpaltenbreite,
                                        .rowHeight = SaeulenU::kZeilenhoehe};
constexpr ui::TableGrid kRadTabelle{.columnWidth = SaeulenU::kSpaltenbreite, .rowHeight = 20};

// One row per window. A field that a row leaves out keeps the default member value of
// TFensterParameter, so changing a default there changes each window that is silent about it. In
// Flaechen the position matters: FlaechenBenennen gives the first entry to the first paint box,
// and the number after the name is the section of TabelleAlsText that the box shows.
std::array<TFensterParameter, 12> BaueTabelle() {
    using enum TFenster;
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
         .lblWHRechts = false,
         .Flaechen = {{kHaeufigkeitstabelle, 0, kSaeulenTabelle}, {kSaeulendiagramm}}},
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
         .SimulationImStartwerteAus = true,
         .Flaechen = {{kHaeufigkeitstabelle, 0, kSaeulenTabelle}, {kSaeulendiagramm}}},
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
         .SpeichernBeiAktivierungAus = false,
         .Flaechen = {{kHaeufigkeitstabelle, 0, kSaeulenTabelle}, {kSaeulendiagramm}}},
        {.Fenster = Z1Urne,
         .Klasse = "TfrmUrne",
         .Fenstertitel = "Urnensimulation",
         .Hilfekontext = 104,
         .Titeltext = "Urnensimulation",
         .TiteltextAbbruch = "Urnensimulation",
         .JpegName = "Urne",
         .Lauftitel = " Urnensimulation ",
         .Menue = TMenueArt::Zusatzberechnung,
         .Flaechen = {{QStringLiteral("Ergebnistabelle"), 0}, {QStringLiteral("Zusatzberechnung"), 1}}},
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
         .SimulationImStartwerteAus = true,
         .Flaechen = {{QStringLiteral("Galtonbrett mit Häufigkeitstabelle"), 0}}},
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
         .SimulationImStartwerteAus = true,
         .Flaechen = {{kHaeufigkeitstabelle, 0},
                      {QStringLiteral("Verlaufstabelle"), 1},
                      {QStringLiteral("Punktdiagramm der relativen Häufigkeiten")}}},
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
         .SimulationImStartwerteAus = true,
         .Flaechen = {{kHaeufigkeitstabelle, 0, kRadTabelle}, {kSaeulendiagramm}}},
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
         .Maximieren = false,
         .Flaechen = {{QStringLiteral("Nagelbrett mit Häufigkeitstabelle"), 0}}},
        {.Fenster = Z2Binomial,
         .Klasse = "TfrmBinomial",
         .Fenstertitel = "Binomialverteilung",
         .Hilfekontext = 103,
         .JpegName = "Binomialverteilung",
         .GeschwindigkeitStart = 0,
         .Menue = TMenueArt::Verteilung,
         .ClientHoehe = 544,
         .Flaechen = {{QStringLiteral("Säulendiagramm der Binomialverteilung")}}},
        {.Fenster = Z2Normal,
         .Klasse = "TfrmNormal",
         .Fenstertitel = "Normalverteilung",
         .Hilfekontext = 105,
         .JpegName = "Normalverteilung",
         .GeschwindigkeitStart = 0,
         .Menue = TMenueArt::Verteilung,
         .Bevel1Rect = {10, 0, 775, 50},
         .Flaechen = {{QStringLiteral("Kurve der Normalverteilung")}}},
        {.Fenster = Z2BinomialNormal,
         .Klasse = "TfrmBinomialNormal",
         .Fenstertitel = "Von der Binomialverteilung zur Normalverteilung",
         .Hilfekontext = 104,
         .JpegName = "Binomial-Normal",
         .GeschwindigkeitStart = 0,
         .Menue = TMenueArt::Verteilung,
         .Maximieren = false,
         .Bevel1Rect = {10, 0, 775, 50},
         .LblObenRect = {20, 8, 757, 35},
         .Flaechen = {{QStringLiteral("Binomialverteilung mit Normalverteilungskurve")}}},
    }};
}

// These windows have no trial runs. The constructor creates no Startwerte, Simulation, Stoppen or
// Startzahl item for them, which is why the methods below test those pointers before using them.
bool IstVerteilungsfenster(const TFensterParameter& p) { return p.Menue == TMenueArt::Verteilung; }

} // namespace

// The table is built at the first call, and the reference returned stays valid until the program
// ends.
const TFensterParameter& Parameter(TFenster f) {
    static const std::array<TFensterParameter, 12> tabelle = BaueTabelle();
    // The enum value is the index, so a new window needs its row at the same position as its
    // enumerator. A value past the last row makes at() throw. A row in the wrong place is caught
    // only by the assertion, which release builds usually leave out; the window would then open
    // with another one's texts and help page.
    const TFensterParameter& p = tabelle.at(static_cast<std::size_t>(f));
    // The rows stand in the order of TFenster.
    Q_ASSERT(p.Fenster == f);
    return p;
}

// The base class is built before P exists, so its arguments ask Parameter for the row themselves.
// The menu items take their parent menu in the constructor: Formular has to exist before
// Speichern, and Speichern before the items inside it.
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
    // This font lasts until TitelStil or BeschreibungStil sets another; windows that call neither
    // keep it.
    LblOben.SetFontPixels(GlobalU::Schriftart, 13, true,
                          IstVerteilungsfenster(P) || GlobalU::IstVerteilungen() ? ui::clNavy : ui::clBlack);
    // BeschreibungStil later sets the text to the left again, but neither style method touches the
    // vertical centring.
    if (P.LblObenZentriert) {
        LblOben.SetAlignment(ui::Align::Center);
        LblOben.SetLayout(ui::VAlign::Center);
    }
    // Label and panel are created together or not at all. A row without lblWHText leaves both
    // pointers null, as with the Urne window. They stay hidden until StartwerteAngenommen has a
    // number to show.
    if (!P.lblWHText.isEmpty()) {
        lblWH = std::make_unique<ui::Label>(*this, P.lblWHRect.x(), P.lblWHRect.y(), P.lblWHRect.width(),
                                            P.lblWHRect.height(), P.lblWHText);
        lblWH->SetFontPixels(GlobalU::Schriftart, 15, true, ui::clBlack);
        if (P.lblWHRechts) lblWH->SetAlignment(ui::Align::Right);
        pWH = std::make_unique<ui::Panel>(*this, P.pWHRect.x(), P.pWHRect.y(), P.pWHRect.width(),
                                          P.pWHRect.height());
        pWH->SetFontPixels(GlobalU::Schriftart, 15, true, ui::clMaroon);
        ui::SetValueCaption(*pWH, *lblWH);
        lblWH->Hide();
        pWH->Hide();
    }

    // The file types come with every save (BildSpeichern).
    SavePictureDialog.FileName = P.JpegName;

    if (!IstVerteilungsfenster(P)) {
        // The third argument is the item before which the new one is inserted, so these stand
        // between Formular and Erklaerung. Stoppen gets none and goes to the end.
        Startwerte = std::make_unique<ui::MenuItem>(*this, QStringLiteral("&Startwerte"), Erklaerung);
        Simulation = std::make_unique<ui::MenuItem>(*this, QStringLiteral("S&imulation"), Erklaerung);
        if (P.Menue == TMenueArt::Kennzahlen)
            Kennzahlen = std::make_unique<ui::MenuItem>(*this, QStringLiteral("&Kennzahlen"), Erklaerung);
        else if (P.Menue == TMenueArt::Zusatzberechnung)
            Kennzahlen =
                std::make_unique<ui::MenuItem>(*this, QStringLiteral("&Zusatzberechnung"), Erklaerung);
        // There are no results to evaluate before a run; SimulationEnde enables the item when its
        // caller asks for it.
        if (Kennzahlen) Kennzahlen->SetEnabled(false);
        Stoppen = std::make_unique<ui::MenuItem>(*this, QStringLiteral("Berechnung anhalten"));
        // Stoppen takes the place of the whole menu bar during a run: SimulationBeginn shows it
        // and hides the rest, SimulationEnde does the opposite.
        Stoppen->SetVisible(false);
        Startwerte->OnClick = [this] { StartwerteClick(); };
        Simulation->OnClick = [this] { SimulationClick(); };
        if (Kennzahlen) Kennzahlen->OnClick = [this] { KennzahlenClick(); };
        Stoppen->OnClick = [this] { StoppenClick(); };
        VersuchslisteSpeichern =
            std::make_unique<ui::MenuItem>(Speichern, QStringLiteral("&Versuchsliste …"));
        VersuchslisteSpeichern->OnClick = [this] { VersuchslisteClick(); };
        // Before "&Schließen", which stays the last item.
        Startzahl = std::make_unique<ui::MenuItem>(Formular, QStringLiteral("Start&zahl …"), Schliessen);
        Startzahl->OnClick = [this] { StartzahlClick(); };
        VersuchslisteDialog.FileName = P.JpegName + QStringLiteral(" Versuchsliste");
        VersuchslisteDialog.Filter = QStringLiteral("CSV-Datei (*.csv)|*.csv");
    }
    Zwischenablage.OnClick = [this] { ZwischenablageClick(); };
    Datei.OnClick = [this] { DateiClick(); };
    TabelleText.OnClick = [this] { TabelleTextClick(); };
    // Shown once the window says whether it has a table (on activation).
    TabelleText.SetVisible(false);
    Drucken.OnClick = [this] { DruckenClick(); };
    Schliessen.OnClick = [this] { SchliessenClick(); };
    Erklaerung.OnClick = [this] { ErklaerungClick(); };
    // Both timers work only during a run: LaufStart gives them their intervals and LaufEnde sets
    // these back to 0.
    LaufTimer.OnTimer = [this] { TimerTick(); };
    ZugangTimer.OnTimer = [this] { TabelleAktualisieren(); };
    ui::SetFormRole(*this, ui::FormRole::Frame);
    ui::AddStatusObject(*this);
}

TExperimentFenster::~TExperimentFenster() = default;

// Creates the Extras menu with the first item asked for, so a window without such items has no
// empty menu. The caller owns the returned item, whose parent is Extras. Kept as a member of the
// derived window, it is destroyed before Extras, since derived members go before those of the base
// class.
std::unique_ptr<ui::MenuItem> TExperimentFenster::ExtraItem(const QString& caption) {
    // With a Stoppen item, Extras goes in front of it; a distribution window has none, so there
    // the menu is simply appended.
    if (!Extras)
        Extras = Stoppen ? std::make_unique<ui::MenuItem>(*this, QStringLiteral("E&xtras"), *Stoppen)
                         : std::make_unique<ui::MenuItem>(*this, QStringLiteral("E&xtras"));
    auto item = std::make_unique<ui::MenuItem>(*Extras, caption);
    item->SetChecked(false);
    return item;
}

void TExperimentFenster::TitelStil(const QString& text) {
    LblOben.SetFont(GlobalU::Schriftart, GlobalU::SchriftGross, true, ui::clMaroon);
    LblOben.SetAlignment(ui::Align::Center);
    LblOben.SetCaption(text);
}

// Sets the style only. The caption is left alone, and StartwerteAngenommen exchanges it in a
// separate step.
void TExperimentFenster::BeschreibungStil() {
    LblOben.SetFont(GlobalU::Schriftart, GlobalU::SchriftMittel, true, ui::clNavy);
    LblOben.SetAlignment(ui::Align::Left);
}

// Brings a window that may have been used before back to its initial state: no start values, no
// trials, nothing to print. The two flags are cleared first because VerteilungAktivieren reports
// the tables as changed, and DiagrammBeschreibung looks at StartwerteGesetzt when it is asked for
// its text.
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
    // Without this, the trial list of an earlier opening could still be saved, and its Startzahl
    // would still appear under the table.
    Versuche.Leeren();
    StartzahlZeigen();
    TitelStil(P.Titeltext);
    laufAktiv_ = false;
    schliessenAngefordert_ = false;
}

// The part of the activation that does not depend on trial runs. RahmenAktivieren includes it, so
// a window calls one or the other.
void TExperimentFenster::VerteilungAktivieren() {
    using namespace GlobalU;
    EscGedrueckt = false;
    Laeuft = true;
    // The flag itself is cleared, not merely passed over for this window, so it stays off until
    // something sets it again.
    if (!P.Maximieren) KleinerBildschirm = false;
    if (KleinerBildschirm) Maximize();
    TabelleText.SetVisible(HatTabelle());
    FlaechenBenennen();
    TabelleAktualisieren();
}

void TExperimentFenster::FlaechenBenennen() {
    // The paint boxes exist only once the window's constructor is through: named at the first opening.
    if (flaechenBenannt_) return;
    flaechenBenannt_ = true;
    const std::vector<ui::PaintBox*> boxen = ui::PaintBoxesOf(*this);
    // Boxes and entries are paired by position and the shorter list decides: a box without an
    // entry gets no name. In the Urne window box 0 reads section 0 as "Ergebnistabelle" and box 1
    // reads section 1 as "Zusatzberechnung".
    for (std::size_t i = 0; i < boxen.size() && i < static_cast<std::size_t>(P.Flaechen.size()); ++i) {
        const TFlaeche& f = P.Flaechen.at(static_cast<qsizetype>(i));
        if (f.Tabelle >= 0) {
            // Copied so that the lambda holds the number itself and not the reference f. The
            // lambda calls TabelleAlsText anew each time it is asked, so no text is stored here
            // that could go out of date.
            const int teil = f.Tabelle;
            ui::SetAccessibleTable(
                *boxen[i], f.Name, [this, teil] { return TabellenText::Abschnitt(TabelleAlsText(), teil); },
                f.Raster);
        } else {
            ui::SetAccessibleChart(*boxen[i], f.Name, [this] { return DiagrammBeschreibung(); });
        }
    }
}

// Only gives notice of a change and passes no content; the functions set in FlaechenBenennen fetch
// the text when it is wanted. Code that changes what TabelleAlsText returns has to call this, or a
// reader may keep the old state.
void TExperimentFenster::TabelleAktualisieren() {
    for (ui::PaintBox* b : ui::PaintBoxesOf(*this)) ui::TableChanged(*b);
    ui::FormTablesChanged(*this);
}

void TExperimentFenster::Melden(const QString& text) { ui::Announce(*this, text); }

// Equal numbers choose the short form, which is why LaufStart passes the count twice. 100 and 100
// give "Simulation beendet: 100 Versuche", 37 and 100 give "Simulation abgebrochen: 37 von 100
// Versuchen". The longer form needs the dative plural "Versuchen"; a count of 1 gives "Versuch" in
// both.
QString TExperimentFenster::LaufText(const QString& was, std::int32_t versuch, std::int32_t anzahl) {
    if (versuch == anzahl)
        return QStringLiteral("%1: %2 %3").arg(was).arg(anzahl).arg(anzahl == 1 ? "Versuch" : "Versuche");
    return QStringLiteral("%1: %2 von %3 %4")
        .arg(was)
        .arg(versuch)
        .arg(anzahl)
        .arg(anzahl == 1 ? "Versuch" : "Versuchen");
}

QString TExperimentFenster::DiagrammBeschreibung() const {
    using namespace GlobalU;
    // Without start values Skalenmaximum may still belong to an earlier run, so the summary gets
    // no bars and a scale of 0.
    if (!StartwerteGesetzt) return SaeulenU::Zusammenfassung({}, 0);
    // The bars are the counts of the outcome rows of the table; rows without a number (the sum row, a
    // row of more than the chart shows) have none.
    QList<SaeulenU::TSaeule> saeulen;
    const TabellenText::TTabelle t = TabellenText::Abschnitt(TabelleAlsText(), 0);
    // Row 0 holds the headings. A row "3", "17" becomes a bar labelled 3 with the count 17, while
    // a row starting with "Summe" is left out.
    for (qsizetype z = 1; z < t.size(); ++z) {
        if (t.at(z).size() < 2) continue;
        bool zahl = false;
        // Only the success flag matters here; the bar keeps the text of the cell as its label.
        t.at(z).at(0).toInt(&zahl);
        if (!zahl) continue;
        saeulen << SaeulenU::TSaeule{t.at(z).at(0), t.at(z).at(1).toInt()};
    }
    return SaeulenU::Zusammenfassung(saeulen, Skalenmaximum);
}

void TExperimentFenster::FormDeactivate() { ui::Application::QuitHelp(); }

// Drops the old results before new start values are entered, so that the trial list and the tables
// cannot mix two experiments. Simulation is disabled here only where the row asks for it;
// otherwise StartwerteAbgebrochen or StartwerteAngenommen decides.
void TExperimentFenster::StartwerteBeginn() {
    using namespace GlobalU;
    StartwerteGesetzt = false;
    SimulationFertig = false;
    if (Kennzahlen) Kennzahlen->SetEnabled(false);
    if (P.SimulationImStartwerteAus && Simulation) Simulation->SetEnabled(false);
    Abgebrochen = false;
    Versuche.Leeren();
    TabelleAktualisieren();
}

void TExperimentFenster::StartwerteDialogZu() {
    if (lblWH) lblWH->Hide();
    if (pWH) pWH->Hide();
}

// StartwerteBeginn has already discarded the previous values, so cancelling does not return to
// them: the title comes back and no simulation can be started until values are accepted.
void TExperimentFenster::StartwerteAbgebrochen() {
    TitelStil(P.TiteltextAbbruch);
    if (Simulation) Simulation->SetEnabled(false);
    StartwerteDruckenAus();
    TabelleAktualisieren();
}

// GlobalU::AnzahlWH must already hold the new number, since the panel shows it. StartwerteGesetzt
// is not set here; the window has to do that itself, and before this call, because the tables are
// reported as changed at the end.
void TExperimentFenster::StartwerteAngenommen(const QString& beschreibung) {
    // Hidden while style and text change one after the other, so that the old text is not seen in
    // the new font.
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
    TabelleAktualisieren();
}

// New start values have no drawn result yet. Disabling Speichern covers its whole submenu:
// clipboard, picture file, table text and trial list. SimulationEnde enables both again.
void TExperimentFenster::StartwerteDruckenAus() {
    Drucken.SetEnabled(false);
    Speichern.SetEnabled(false);
}

// Must come before Lauf, and SimulationEnde after it. The run handles window messages between
// trials, so a visible menu would let the user start a second run or change the start values
// inside the first.
void TExperimentFenster::SimulationBeginn() {
    if (Stoppen) Stoppen->SetCaption(kAnhalten);
    Formular.SetVisible(false);
    if (Startwerte) Startwerte->SetVisible(false);
    if (Simulation) Simulation->SetVisible(false);
    if (Kennzahlen) Kennzahlen->SetVisible(false);
    Erklaerung.SetVisible(false);
    if (Extras) Extras->SetVisible(false);
    if (Stoppen) Stoppen->SetVisible(true);
    // From here on FormCloseQuery refuses to close the window and only notes the request.
    laufAktiv_ = true;
}

// Called on every way out of a run, also after ESC; otherwise the menus stay hidden and the window
// cannot be closed. kennzahlenAn tells whether the results allow the evaluation. With false the
// item is not disabled but left as it was.
void TExperimentFenster::SimulationEnde(bool kennzahlenAn) {
    Formular.SetVisible(true);
    if (Startwerte) Startwerte->SetVisible(true);
    if (Simulation) Simulation->SetVisible(true);
    if (Kennzahlen) Kennzahlen->SetVisible(true);
    Erklaerung.SetVisible(true);
    if (Extras) Extras->SetVisible(true);
    if (Stoppen) Stoppen->SetVisible(false);
    Drucken.SetEnabled(true);
    Speichern.SetEnabled(true);
    if (Kennzahlen && kennzahlenAn) Kennzahlen->SetEnabled(true);
    laufAktiv_ = false;
    TabelleAktualisieren();
    // A close request during the run takes effect now that the run is over.
    if (schliessenAngefordert_) {
        // laufAktiv_ is already false, or FormCloseQuery would refuse once more. The request and
        // its caption are cleared as well, because the window object outlives the closing and can
        // be opened again.
        schliessenAngefordert_ = false;
        SetCaption(P.Fenstertitel);
        CloseLater();
    }
}

void TExperimentFenster::LaufStart(std::int32_t anzahl) {
    using namespace GlobalU;
    Lauftitel = P.Lauftitel;
    LaufTimer.SetInterval(200);
    // Twice a second, so that even a slow trial leaves the tables no older than a second.
    ZugangTimer.SetInterval(500);
    laufAnzahl_ = anzahl;
    TabelleAktualisieren();
    Melden(LaufText(QStringLiteral("Simulation gestartet"), anzahl, anzahl));
    EscGedrueckt = false;
    Laeuft = true;
    // An ESC pressed before the run (in the dialog, say) does not end it.
    ui::Application::EscapePressed();
    // With a Startzahl every run starts the generator afresh, whatever ran before.
    if (ui::Application::Seed()) ui::Application::Randomize();
    // The list keeps the Startzahl of this run, so a later change in the dialog does not alter
    // what is saved with these trials.
    Versuche.Beginnen(anzahl, ui::Application::Seed());
}

// Ziehen carries out trial i and returns whether there is something to show; false skips the pause
// and Danach, but not NachVersuch, so ESC and the menu keep working through a series of such
// trials. After a break AktVersuch stays at the last trial drawn, and LaufEnde reports that
// number.
void TExperimentFenster::Lauf(std::int32_t anzahl, const TVersuch& versuch) {
    using namespace GlobalU;
    LaufStart(anzahl);
    // A run without trials shows 0 as its trial number, not the number of an earlier run.
    AktVersuch = 0;
    for (std::int32_t i = 1; i <= anzahl; ++i) {
        AktVersuch = i;
        if (versuch.Ziehen(i)) {
            if (versuch.Pause) ui::Application::Sleep(Geschwindigkeit);
            if (versuch.Danach) versuch.Danach(i);
        }
        if (!NachVersuch(versuch.NachrichtenJedesMal)) break;
    }
    LaufEnde();
}

// Returns false when the run is to end. ESC is checked first, then waiting messages are handled,
// and among them may be the click that sets Laeuft to false.
bool TExperimentFenster::NachVersuch(bool nachrichtenJedesMal) {
    using namespace GlobalU;
    EscGedrueckt = ui::Application::EscapePressed();
    if (EscGedrueckt) {
        if (Stoppen) Stoppen->SetVisible(true);
        return false;
    }
    // Handling messages after each trial lets the window follow every step; otherwise this happens
    // only when due, which costs fast runs less time.
    if (nachrichtenJedesMal)
        ui::Application::ProcessMessages();
    else
        ui::Application::ProcessMessagesWhenDue();
    // This loop is the pause. It waits inside the run until StoppenClick sets Laeuft again or ESC
    // ends it. A close request does not end the pause, since FormCloseQuery merely remembers it.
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
    LaufTimer.SetInterval(0);
    ZugangTimer.SetInterval(0);
    // Only after the timer has stopped, or another TimerTick could put the running title back.
    ui::Application::SetTitle(GlobalU::ProgrammTitel());
    // The tables are read again in SimulationEnde, once the window has drawn its last state.
    if (GlobalU::EscGedrueckt)
        Melden(LaufText(QStringLiteral("Simulation abgebrochen"), GlobalU::AktVersuch, laufAnzahl_));
    else
        Melden(LaufText(QStringLiteral("Simulation beendet"), laufAnzahl_, laufAnzahl_));
}

// Runs from within NachVersuch, which handles the messages. It only flips the flag; the run itself
// stops in the waiting loop there and goes on from the same trial.
void TExperimentFenster::StoppenClick() {
    using namespace GlobalU;
    Laeuft = !Laeuft;
    if (Stoppen) Stoppen->SetCaption(Laeuft ? kAnhalten : kFortsetzen);
    TabelleAktualisieren();
    Melden(
        LaufText(Laeuft ? QStringLiteral("Simulation fortgesetzt") : QStringLiteral("Simulation angehalten"),
                 AktVersuch, laufAnzahl_));
}

void TExperimentFenster::TimerTick() {
    QString& t = GlobalU::Lauftitel;
    // Moves the first character to the end, so the title runs to the left: "abc" becomes "bca",
    // then "cab". The spaces around each Lauftitel keep its end apart from its beginning. t refers
    // to the global string, which LaufStart sets afresh for each run.
    if (!t.isEmpty()) t = t.mid(1) + t.left(1);
    ui::Application::SetTitle(t);
}

void TExperimentFenster::ZwischenablageClick() { ui::CopyImageToClipboard(CaptureWindow()); }

void TExperimentFenster::DateiClick() {
    // The pictures are taken before the dialog opens, so they never show the dialog; one in print
    // quality is drawn anew after it has closed, the frame from the picture taken before.
    TBildQuelle quelle{CaptureWindow(), CaptureClient(), {}};
    // The lambda refers to the local quelle, so it must not be kept beyond this call. The content
    // alone is redrawn completely; the whole window also needs the picture already taken.
    quelle.Druckqualitaet = [this, &quelle](BildAusschnitt teil, int faktor) {
        return teil == BildAusschnitt::Inhalt ? Neuzeichnung(faktor, ui::FormPart::Client)
                                              : GanzesFenster(quelle.Fenster, faktor);
    };
    BildSpeichern(quelle, SavePictureDialog, this);
}

QImage TExperimentFenster::Neuzeichnung(qreal verhaeltnis, ui::FormPart teil) {
    return ui::RedrawForm(*this, verhaeltnis, teil, [this](qreal v) { BilderVerhaeltnis(v); });
}

QImage TExperimentFenster::GanzesFenster(const QImage& aufnahme, qreal verhaeltnis) {
    return ui::RedrawWindow(*this, aufnahme, verhaeltnis, [this](qreal v) { BilderVerhaeltnis(v); });
}

QList<QStringList> TExperimentFenster::TabelleMitStartzahl() const {
    TabellenText::TTabelle tabelle = TabelleAlsText();
    // The Startzahl of the run the table shows; before a run, the one the next run will use.
    const std::optional<std::uint32_t> startzahl =
        Versuche.Anzahl() > 0 ? Versuche.Startzahl() : ui::Application::Seed();
    // An empty table stays empty, because TabelleTextClick takes that as the sign to leave the
    // clipboard alone. The empty row separates the Startzahl from the figures.
    if (!tabelle.isEmpty() && startzahl && Startzahl)
        tabelle << QStringList{} << QStringList{QStringLiteral("Startzahl"), QString::number(*startzahl)};
    return tabelle;
}

void TExperimentFenster::TabelleTextClick() {
    const TabellenText::TTabelle tabelle = TabelleMitStartzahl();
    // Nothing drawn yet: the clipboard keeps what it holds.
    if (tabelle.isEmpty()) return;
    ui::CopyTableToClipboard(TabellenText::Tsv(tabelle), TabellenText::Csv(tabelle),
                             TabellenText::Html(tabelle));
}

// One cell for each number of a trial: 3 and 5 become "3" and "5". The heading row comes
// separately from VersuchslisteKopf, so the two have to agree on the columns.
QStringList TExperimentFenster::VersuchslisteZeile(std::span<const std::int32_t> werte) const {
    QStringList zellen;
    for (const std::int32_t w : werte) zellen << QString::number(w);
    return zellen;
}

QByteArray TExperimentFenster::VersuchslisteCsv() const {
    return Versuchsliste::Csv(VersuchslisteKopf(), Versuche,
                              [this](std::span<const std::int32_t> w) { return VersuchslisteZeile(w); });
}

void TExperimentFenster::VersuchslisteClick() {
    if (Versuche.Anzahl() == 0) {
        ui::ShowError(QStringLiteral("Es gibt noch keine Versuche zum Speichern: zuerst eine Simulation "
                                     "durchführen."));
        return;
    }
    VersuchslisteDialog.FilterIndex = 1;
    if (!VersuchslisteDialog.Execute(this)) return;
    const QString ziel = Versuchsliste::Dateiname(VersuchslisteDialog.FileName);
    QString fehler;
    bool ok = false;
    {
        // The block ends the wait cursor before an error message can open.
        ui::Application::WaitCursor sanduhr;
        ok = ui::WriteFileSafely(ziel, VersuchslisteCsv(), &fehler);
    }
    if (!ok) ui::ShowError(fehler);
}

void TExperimentFenster::StartzahlClick() {
    // Created at the first use and then kept for the life of the window.
    if (!startzahlDlg_) startzahlDlg_ = std::make_unique<TfrmStartzahlDlg>();
    if (startzahlDlg_->Ausfuehren()) StartzahlZeigen();
}

// The Startzahl belongs to the application, not to the window. Calling this on activation
// therefore also shows one given on the command line or set in another window: 42 gives
// "Urnensimulation – Startzahl 42". Distribution windows have no such menu item and keep their
// plain title.
void TExperimentFenster::StartzahlZeigen() {
    if (!Startzahl) return;
    const std::optional<std::uint32_t> s = ui::Application::Seed();
    SetCaption(s ? P.Fenstertitel + QStringLiteral(" – Startzahl %1").arg(*s) : P.Fenstertitel);
}

void TExperimentFenster::DruckenClick() {
    if (!PrintDialog.Execute(this)) return;
    QString fehler;
    bool ok = false;
    {
        ui::Application::WaitCursor sanduhr;
        // Drawn anew at the printer's resolution, not the screen's picture enlarged.
        ok = ui::PrintFormFitted(
            *this, *PrintDialog.Printer(), [this](qreal v) { BilderVerhaeltnis(v); }, &fehler);
    }
    if (!ok) ui::ShowError(fehler);
}

void TExperimentFenster::SchliessenClick() { Close(); }

void TExperimentFenster::ErklaerungClick() { ui::Application::ShowHelp(P.Hilfekontext); }

// True lets the window close. During a run the first request changes the caption and is announced;
// further ones are refused silently. SimulationEnde then carries out the closing.
bool TExperimentFenster::FormCloseQuery() {
    if (!laufAktiv_) return true;
    // Heard, and said so where it is seen and where a screen reader says it: the window closes once
    // the run is over, as it must not end in the middle of a trial.
    if (!schliessenAngefordert_) {
        schliessenAngefordert_ = true;
        SetCaption(P.Fenstertitel + kSchliesstNachLauf);
        Melden(kSchliesstMeldung);
    }
    return false;
}

} // namespace RahmenU
