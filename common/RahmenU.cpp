#include "common/RahmenU.h"

#include <QTimer>
#include <array>

#include "common/BildDatei.h"
#include "common/GlobalU.h"
#include "platform/Application.h"
#include "platform/JpegWriter.h"

namespace RahmenU {

namespace {

const QString kAnzahl = QStringLiteral("Anzahl der Versuchswiederholungen");
const QString kAnhalten = QStringLiteral("Berechnung anhalten ( ABBRUCH mit ESC )");
const QString kFortsetzen = QStringLiteral("Berechnung fortsetzen ( ABBRUCH mit ESC )");

const QRect kBevel(10, 0, 770, 50);
const QRect kLblOben(20, 8, 750, 35);

TFensterParameter Zeile(TFenster f, const char* klasse, const QString& titel, int hilfe, const QString& text,
                        const QString& abbruch, const QString& jpeg, const QString& lauf, int tempo,
                        const QString& wh, QRect whRect, bool whRechts, QRect pRect, const QString& speichern,
                        TMenueArt menue, bool unbeweglich, bool maximieren, bool simAus, bool speichernAus) {
    return TFensterParameter{f,          klasse, titel,  hilfe,    text,  abbruch,   jpeg,        lauf,
                             tempo,      wh,     whRect, whRechts, pRect, speichern, menue,       unbeweglich,
                             maximieren, 554,    kBevel, kLblOben, false, simAus,    speichernAus};
}

std::array<TFensterParameter, 12> BaueTabelle() {
    const QString sp1 = QStringLiteral("S&peichern");
    const QString sp2 = QStringLiteral("&Speichern");
    std::array<TFensterParameter, 12> t = {
        Zeile(TFenster::Z1Wuerfel, "TfrmWuerfel", "Würfelsimulation", 101, "Würfelsimulation",
              "Würfelsimulation", "Würfel", " Würfelsimulation ", 100, kAnzahl + ":", QRect(440, 61, 271, 20),
              false, QRect(710, 58, 71, 25), sp1, TMenueArt::Kennzahlen, true, true, false, true),
        Zeile(TFenster::Z1Muenzen, "TfrmMuenzen", "Münzensimulation", 102, "Münzensimulation",
              "Münzensimulation", "Münzen", " Münzensimulation ", 100, kAnzahl, QRect(405, 71, 301, 20), true,
              QRect(710, 68, 71, 25), sp2, TMenueArt::Kennzahlen, true, true, true, true),
        Zeile(TFenster::Z1Gluecksrad, "TfrmGluecksrad", "Glücksradsimulation", 103, "Glücksradsimulation",
              "Glücksradsimulation", "Glücksrad", " Glücksradsimulation ", 100, kAnzahl,
              QRect(400, 71, 301, 20), true, QRect(710, 68, 71, 25), sp2, TMenueArt::Kennzahlen, true, true,
              false, false),
        Zeile(TFenster::Z1Urne, "TfrmUrne", "Urnensimulation", 104, "Urnensimulation", "Urnensimulation",
              "Urne", " Urnensimulation ", 100, QString(), QRect(), false, QRect(), sp1,
              TMenueArt::Zusatzberechnung, true, true, false, true),
        Zeile(TFenster::Z1Roulette, "TfrmRoulette", "Roulettesimulation", 105, "Roulettesimulation",
              "Roulettesimulation", "Roulette", " Roulettesimulation ", 100, kAnzahl, QRect(410, 61, 296, 20),
              true, QRect(710, 58, 71, 25), sp1, TMenueArt::Kennzahlen, true, true, false, true),
        Zeile(TFenster::Z1Galtonbrett, "TfrmGaltonbrett", "Galtonbrett-Simulation", 106,
              "Galtonbrett-Simulation", "Galtonbrett-Simulationen", "Galtonbrett", " Galtonbrett-Simulation ",
              10, kAnzahl, QRect(415, 61, 291, 20), true, QRect(710, 58, 71, 25), sp2, TMenueArt::Kennzahlen,
              false, true, true, true),
        Zeile(TFenster::Z1Grenzwert, "TfrmGrenzwert", "Gesetz der großen Zahlen", 108,
              "Empirisches Gesetz der großen Zahlen", "Empirisches Gesetz der großen Zahlen", "Große Zahlen",
              " Gesetz der großen Zahlen ", 100, QString(), QRect(), false, QRect(), sp2,
              TMenueArt::OhneKennzahlen, true, true, true, true),
        Zeile(TFenster::Z2Gluecksrad, "TfrmGluecksrad", "Glücksrad-Simulationen", 101,
              "Glücksradsimulationen", "Glücksradsimulationen", "Glücksrad", " Glücksradsimulationen ", 100,
              kAnzahl, QRect(425, 61, 281, 20), true, QRect(710, 58, 71, 25), sp1, TMenueArt::Kennzahlen,
              true, true, true, true),
        Zeile(TFenster::Z2Galtonbrett, "TfrmGaltonbrett", "Nagelbrett-Simulation", 102,
              "Nagelbrett-Simulation", "Nagelbrett-Simulation", "Galtonbrett", " Nagelbrett-Simulation ", 10,
              QStringLiteral("Wiederholungen"), QRect(565, 61, 141, 20), true, QRect(710, 58, 71, 25), sp1,
              TMenueArt::Kennzahlen, true, false, false, true),
        Zeile(TFenster::Z2Binomial, "TfrmBinomial", "Binomialverteilung", 103, QString(), QString(),
              "Binomialverteilung", QString(), 0, QString(), QRect(), false, QRect(), sp1,
              TMenueArt::Verteilung, true, true, false, true),
        Zeile(TFenster::Z2Normal, "TfrmNormal", "Normalverteilung", 105, QString(), QString(),
              "Normalverteilung", QString(), 0, QString(), QRect(), false, QRect(), sp1,
              TMenueArt::Verteilung, true, true, false, true),
        Zeile(TFenster::Z2BinomialNormal, "TfrmBinomialNormal",
              "Von der Binomialverteilung zur Normalverteilung", 104, QString(), QString(), "Binomial-Normal",
              QString(), 0, QString(), QRect(), false, QRect(), sp1, TMenueArt::Verteilung, true, false,
              false, true),
    };
    auto& grenz = t[static_cast<std::size_t>(TFenster::Z1Grenzwert)];
    grenz.Bevel1Rect = QRect(8, 0, 777, 65);
    grenz.LblObenRect = QRect(16, 6, 761, 51);
    grenz.LblObenZentriert = true;
    t[static_cast<std::size_t>(TFenster::Z2Binomial)].ClientHoehe = 544;
    t[static_cast<std::size_t>(TFenster::Z2Normal)].Bevel1Rect = QRect(10, 0, 775, 50);
    auto& uebergang = t[static_cast<std::size_t>(TFenster::Z2BinomialNormal)];
    uebergang.Bevel1Rect = QRect(10, 0, 775, 50);
    uebergang.LblObenRect = QRect(20, 8, 757, 35);
    return t;
}

bool IstVerteilungsfenster(const TFensterParameter& p) { return p.Menue == TMenueArt::Verteilung; }

} // namespace

const TFensterParameter& Parameter(TFenster f) {
    static const std::array<TFensterParameter, 12> tabelle = BaueTabelle();
    return tabelle.at(static_cast<std::size_t>(f));
}

TExperimentFenster::TExperimentFenster(TFenster art)
    : ui::Form(792, Parameter(art).ClientHoehe, Parameter(art).Fenstertitel), P(Parameter(art)),
      Bevel1(*this, P.Bevel1Rect.x(), P.Bevel1Rect.y(), P.Bevel1Rect.width(), P.Bevel1Rect.height()),
      LblOben(*this, P.LblObenRect.x(), P.LblObenRect.y(), P.LblObenRect.width(), P.LblObenRect.height()),
      Formular(*this, QStringLiteral("&Formular")), Speichern(Formular, P.SpeichernCaption),
      Zwischenablage(Speichern, QStringLiteral("&Zwischenablage")),
      Datei(Speichern, QStringLiteral("&JPG-Datei")), Drucken(Formular, QStringLiteral("&Drucken")),
      Schliessen(Formular, QStringLiteral("&Schließen")),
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

    SavePictureDialog.FileName = P.JpegName;
    SavePictureDialog.Filter = QStringLiteral("JPEG-Grafikdatei (*.jpg)|*.jpg");

    if (!IstVerteilungsfenster(P)) {
        Startwerte = std::make_unique<ui::MenuItem>(*this, QStringLiteral("&Startwerte"), Erklaerung);
        Simulation = std::make_unique<ui::MenuItem>(*this, QStringLiteral("S&imulation"), Erklaerung);
        if (P.Menue == TMenueArt::Kennzahlen)
            Kennzahlen = std::make_unique<ui::MenuItem>(*this, QStringLiteral("&Kennzahlen"), Erklaerung);
        else if (P.Menue == TMenueArt::Zusatzberechnung)
            Kennzahlen =
                std::make_unique<ui::MenuItem>(*this, QStringLiteral("&Zusatzberechnung"), Erklaerung);
        if (Kennzahlen) Kennzahlen->SetEnabled(false);
        Stoppen = std::make_unique<ui::MenuItem>(*this, QStringLiteral("Berechnung anhalten"));
        Stoppen->SetVisible(false);
        Startwerte->OnClick = [this] { StartwerteClick(); };
        Simulation->OnClick = [this] { SimulationClick(); };
        if (Kennzahlen) Kennzahlen->OnClick = [this] { KennzahlenClick(); };
        Stoppen->OnClick = [this] { StoppenClick(); };
    }
    Zwischenablage.OnClick = [this] { ZwischenablageClick(); };
    Datei.OnClick = [this] { DateiClick(); };
    Drucken.OnClick = [this] { DruckenClick(); };
    Schliessen.OnClick = [this] { SchliessenClick(); };
    Erklaerung.OnClick = [this] { ErklaerungClick(); };
    LaufTimer.OnTimer = [this] { TimerTick(); };
}

TExperimentFenster::~TExperimentFenster() = default;

void TExperimentFenster::TitelStil(const QString& text) {
    LblOben.SetFont(GlobalU::Schriftart, GlobalU::Skaliert(GlobalU::SchriftGross), true, ui::clMaroon);
    LblOben.SetAlignment(ui::Align::Center);
    LblOben.SetCaption(text);
}

void TExperimentFenster::TitelStilUnskaliert(const QString& text) {
    LblOben.SetFont(GlobalU::Schriftart, GlobalU::SchriftGross, true, ui::clMaroon);
    LblOben.SetAlignment(ui::Align::Center);
    LblOben.SetCaption(text);
}

void TExperimentFenster::BeschreibungStil() {
    LblOben.SetFont(GlobalU::Schriftart, GlobalU::Skaliert(GlobalU::SchriftMittel), true, ui::clNavy);
    LblOben.SetAlignment(ui::Align::Left);
}

void TExperimentFenster::RahmenAktivieren() {
    using namespace GlobalU;
    StartwerteGesetzt = false;
    EscGedrueckt = false;
    Laeuft = true;
    SimulationFertig = false;
    if (!P.Maximieren) KleinerBildschirm = false;
    if (KleinerBildschirm) Maximize();
    // The forms are laid out in logical pixels at 96 per inch.
    Skalierung = 96.0f / 96.0f;
    FormCanvas = &Canvas();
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
    if (!P.Maximieren) KleinerBildschirm = false;
    if (KleinerBildschirm) Maximize();
    Skalierung = 96.0f / 96.0f;
    FormCanvas = &Canvas();
}

void TExperimentFenster::FormDeactivate() { ui::Application::QuitHelp(); }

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

void TExperimentFenster::StartwerteAbgebrochen() {
    TitelStil(P.TiteltextAbbruch);
    if (Simulation) Simulation->SetEnabled(false);
    StartwerteDruckenAus();
}

void TExperimentFenster::StartwerteAngenommen(const QString& beschreibung) {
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
    laufAktiv_ = false;
    // A close request during the run takes effect now that the run is over.
    if (schliessenAngefordert_) {
        schliessenAngefordert_ = false;
        QTimer::singleShot(0, Window(), [this] { Close(); });
    }
}

void TExperimentFenster::LaufStart() {
    using namespace GlobalU;
    Lauftitel = P.Lauftitel;
    LaufTimer.SetInterval(200);
    EscGedrueckt = false;
    Laeuft = true;
    // An ESC pressed before the run (in the dialog, say) does not end it.
    ui::Application::EscapePressed();
}

bool TExperimentFenster::NachVersuch() {
    using namespace GlobalU;
    EscGedrueckt = ui::Application::EscapePressed();
    if (EscGedrueckt) {
        if (Stoppen) Stoppen->SetVisible(true);
        return false;
    }
    ui::Application::ProcessMessages();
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
    ui::Application::SetTitle(GlobalU::ProgrammTitel());
}

void TExperimentFenster::StoppenClick() {
    using namespace GlobalU;
    Laeuft = !Laeuft;
    if (Stoppen) Stoppen->SetCaption(Laeuft ? kAnhalten : kFortsetzen);
}

void TExperimentFenster::TimerTick() {
    QString& t = GlobalU::Lauftitel;
    if (!t.isEmpty()) t = t.mid(1) + t.left(1);
    ui::Application::SetTitle(t);
}

void TExperimentFenster::ZwischenablageClick() { ui::CopyImageToClipboard(CaptureWindow()); }

void TExperimentFenster::DateiClick() {
    // The picture is taken before the dialog opens, so it never shows the dialog.
    const QImage bild = CaptureWindow();
    if (!SavePictureDialog.Execute(this)) return;
    ui::Application::WaitCursor sanduhr;
    const QString ziel = JpegDateiname(SavePictureDialog.FileName);
    QString fehler;
    if (!ui::WriteJpeg(bild, ziel, &fehler)) ui::ShowError(fehler);
}

void TExperimentFenster::DruckenClick() {
    if (!PrintDialog.Execute(this)) return;
    QString fehler;
    bool ok = false;
    {
        ui::Application::WaitCursor sanduhr;
        ok = ui::PrintImageFitted(CaptureClient(), *PrintDialog.Printer(), &fehler);
    }
    if (!ok) ui::ShowError(fehler);
}

void TExperimentFenster::SchliessenClick() { Close(); }

void TExperimentFenster::ErklaerungClick() { ui::Application::ShowHelp(P.Hilfekontext); }

bool TExperimentFenster::FormCloseQuery() {
    if (laufAktiv_) {
        schliessenAngefordert_ = true;
        return false;
    }
    return true;
}

} // namespace RahmenU
