#include "common/StartwerteDlgU.h"

#include <QEvent>
#include <QFocusEvent>
#include <array>
#include <functional>
#include <optional>

#include "common/GlobalU.h"
#include "common/Zahlen.h"
#include "platform/accessibility/Accessible.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Dialogs.h"
#include "platform/system/Application.h"

namespace StartwerteDlgU {

namespace {

const QString kCaption = QStringLiteral("Startwerte");
const QString kBereich = QStringLiteral("Anzahl der Wiederholungen: 10-10000");
const QString kLeer = QStringLiteral("Das Eingabefeld darf nicht leer sein.");
const QString kNichtImBereich = QStringLiteral("Die Anzahl der Versuche ist nicht im erlaubten Bereich.");
const QString kKeineZahl = QStringLiteral("Die Anzahl der Versuche ist keine ganze Zahl.");
const QString kStarttext = QStringLiteral("100");
constexpr int kMinimum = 10;
constexpr int kMaximum = 10000;
constexpr int kLabelHoehe = 17;
constexpr int kBalkenHoehe = 21;

QRect Bereich(int left, int top, int width = 271) { return QRect(left, top, width, kLabelHoehe); }
QRect Beschriftung(int left, int top, int width) { return QRect(left, top, width, kLabelHoehe); }
QRect Balken(int left, int top, int width) { return QRect(left, top, width, kBalkenHoehe); }

std::array<TDialogParameter, 9> BaueTabelle() {
    using RahmenU::TFenster;
    return {{
        {.Klasse = "TfrmWuerfelDlg",
         .Fenster = TFenster::Z1Wuerfel,
         .ClientBreite = 497,
         .ClientHoehe = 253,
         .AnzahlRect = {280, 150, 70, 21},
         .BereichRect = Bereich(0, 154),
         .TempoRect = Balken(10, 210, 341),
         .SchnellRect = Beschriftung(10, 190, 61),
         .WertRect = Beschriftung(160, 190, 41),
         .LangsamRect = Beschriftung(280, 190, 71),
         .GeschwindigkeitRect = Beschriftung(10, 235, 341),
         .OkRect = {370, 150, 120, 31},
         .AbbruchRect = {370, 200, 120, 31}},
        // The coin dialog is the dice dialog 30 pixels lower, widened for its picture (360, 25) 150 × 150.
        {.Klasse = "TfrmMuenzenDlg",
         .Fenster = TFenster::Z1Muenzen,
         .ClientBreite = 520,
         .ClientHoehe = 283,
         .AnzahlRect = {280, 180, 70, 21},
         .BereichRect = Bereich(0, 184),
         .TempoRect = Balken(10, 240, 341),
         .SchnellRect = Beschriftung(10, 220, 61),
         .WertRect = Beschriftung(160, 220, 41),
         .LangsamRect = Beschriftung(280, 220, 71),
         .GeschwindigkeitRect = Beschriftung(10, 265, 341),
         .OkRect = {375, 180, 120, 31},
         .AbbruchRect = {375, 230, 120, 31}},
        {.Klasse = "TfrmGluecksradDlg",
         .Fenster = TFenster::Z1Gluecksrad,
         .ClientBreite = 491,
         .ClientHoehe = 396,
         .AnzahlRect = {280, 290, 71, 23},
         .BereichRect = Bereich(0, 294),
         .TempoRect = Balken(10, 350, 341),
         .SchnellRect = Beschriftung(10, 330, 61),
         .WertRect = Beschriftung(160, 330, 41),
         .LangsamRect = Beschriftung(270, 330, 81),
         .GeschwindigkeitRect = Beschriftung(10, 375, 341),
         .OkRect = {368, 290, 113, 31},
         .AbbruchRect = {368, 340, 113, 31},
         .PrueftBeimBetreten = false,
         .EscDurchlassen = false},
        // Urn: the labels sit over a bar 391 wide, the value centred over it.
        {.Klasse = "TfrmUrneDlg",
         .Fenster = TFenster::Z1Urne,
         .ClientBreite = 547,
         .ClientHoehe = 353,
         .AnzahlRect = {330, 260, 71, 21},
         .BereichRect = Bereich(20, 264, 301),
         .TempoRect = Balken(10, 310, 391),
         .SchnellRect = Beschriftung(10, 290, 61),
         .WertRect = Beschriftung(185, 290, 41),
         .LangsamRect = Beschriftung(330, 290, 71),
         .GeschwindigkeitRect = Beschriftung(10, 335, 391),
         .OkRect = {420, 260, 120, 31},
         .AbbruchRect = {420, 300, 120, 31}},
        {.Klasse = "TfrmRouletteDlg",
         .Fenster = TFenster::Z1Roulette,
         .ClientBreite = 526,
         .ClientHoehe = 181,
         .AnzahlRect = {280, 20, 71, 23},
         .BereichRect = Bereich(0, 24),
         .TempoRect = Balken(10, 80, 341),
         .SchnellRect = Beschriftung(10, 60, 61),
         .WertRect = Beschriftung(160, 60, 41),
         .LangsamRect = Beschriftung(280, 60, 71),
         .GeschwindigkeitRect = Beschriftung(10, 105, 341),
         .OkRect = {11, 138, 119, 31},
         .AbbruchRect = {232, 138, 119, 31}},
        // The Galton boards pause per frame, 0..20 ms.
        {.Klasse = "TfrmGaltonbrettDlg",
         .Fenster = TFenster::Z1Galtonbrett,
         .ClientBreite = 589,
         .ClientHoehe = 278,
         .AnzahlRect = {290, 170, 70, 23},
         .BereichRect = Bereich(0, 174, 278),
         .TempoRect = Balken(10, 230, 351),
         .TempoMax = 20,
         .TempoPosition = 10,
         .TempoGrossschritt = 2,
         .WertStart = QStringLiteral("10"),
         .SchnellRect = Beschriftung(10, 210, 71),
         .WertRect = Beschriftung(160, 210, 51),
         .LangsamRect = Beschriftung(280, 210, 81),
         .GeschwindigkeitRect = Beschriftung(10, 255, 351),
         .OkRect = {464, 200, 117, 31},
         .AbbruchRect = {464, 240, 117, 31}},
        // Law of large numbers: no count field (its count comes from a bar of its own), no key handling.
        {.Klasse = "TfrmGrenzwertDlg",
         .Fenster = TFenster::Z1Grenzwert,
         .ClientBreite = 457,
         .ClientHoehe = 351,
         .HatAnzahlfeld = false,
         .TempoRect = Balken(16, 296, 297),
         .SchnellRect = Beschriftung(16, 276, 61),
         .WertRect = Beschriftung(144, 276, 57),
         .LangsamRect = Beschriftung(240, 276, 73),
         .GeschwindigkeitRect = Beschriftung(16, 324, 297),
         .OkRect = {336, 310, 113, 35},
         .AbbruchRect = {336, 262, 113, 35},
         .PrueftBeimBetreten = false,
         .EscDurchlassen = false,
         .Tastenvorschau = false},
        {.Klasse = "TfrmGluecksradDlg",
         .Fenster = TFenster::Z2Gluecksrad,
         .ClientBreite = 518,
         .ClientHoehe = 392,
         .AnzahlRect = {280, 260, 71, 23},
         .AnzahlSchriftPixel = 12,
         .BereichRect = Bereich(0, 264),
         .TempoRect = Balken(10, 330, 341),
         .SchnellRect = Beschriftung(10, 310, 71),
         .WertRect = Beschriftung(150, 310, 61),
         .LangsamRect = Beschriftung(260, 310, 91),
         .GeschwindigkeitRect = Beschriftung(10, 355, 341),
         .OkRect = {392, 310, 120, 31},
         .AbbruchRect = {392, 350, 119, 31},
         .PrueftBeimBetreten = false,
         .EscDurchlassen = false},
        {.Klasse = "TfrmGaltonbrettDlg",
         .Fenster = TFenster::Z2Galtonbrett,
         .ClientBreite = 604,
         .ClientHoehe = 319,
         .AnzahlRect = {280, 160, 70, 23},
         .BereichRect = Bereich(0, 164),
         .TempoRect = Balken(10, 230, 341),
         .TempoMax = 20,
         .TempoPosition = 10,
         .TempoGrossschritt = 2,
         .WertStart = QStringLiteral("10"),
         .SchnellRect = Beschriftung(10, 210, 61),
         .WertRect = Beschriftung(160, 210, 41),
         .LangsamRect = Beschriftung(270, 210, 81),
         .GeschwindigkeitRect = Beschriftung(10, 255, 341),
         .OkRect = {486, 280, 110, 31},
         .AbbruchRect = {370, 280, 110, 31}},
    }};
}

void Setze(ui::Control& c, const QRect& r) { c.SetBounds(r.x(), r.y(), r.width(), r.height()); }

void Fett(ui::Control& c) {
    const ui::FontState& f = c.Font();
    if (f.PixelHeight > 0)
        c.SetFontPixels(f.Name, f.PixelHeight, true, f.Color);
    else
        c.SetFont(f.Name, f.Size, true, f.Color);
}

// Calls back when the focus leaves the watched control for another one of its window. A window that
// merely loses the activation (a message box, another program) or a popup menu does not count.
class TFeldVerlassen : public QObject {
  public:
    explicit TFeldVerlassen(std::function<void()> verlassen) : verlassen_(std::move(verlassen)) {}

  protected:
    bool eventFilter(QObject* objekt, QEvent* e) override {
        if (e->type() == QEvent::FocusOut) {
            const Qt::FocusReason grund = static_cast<QFocusEvent*>(e)->reason();
            if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason) verlassen_();
        }
        return QObject::eventFilter(objekt, e);
    }

  private:
    std::function<void()> verlassen_;
};

std::unique_ptr<ui::Label> BaueBereich(ui::Form& form, const TDialogParameter& p) {
    if (!p.HatAnzahlfeld) return nullptr;
    auto l = std::make_unique<ui::Label>(form, p.BereichRect.x(), p.BereichRect.y(), p.BereichRect.width(),
                                         p.BereichRect.height(), kBereich);
    l->SetAlignment(ui::Align::Right);
    Fett(*l);
    return l;
}

std::unique_ptr<ui::Edit> BaueAnzahlfeld(ui::Form& form, const TDialogParameter& p) {
    if (!p.HatAnzahlfeld) return nullptr;
    auto e = std::make_unique<ui::Edit>(form, p.AnzahlRect.x(), p.AnzahlRect.y(), p.AnzahlRect.width(),
                                        p.AnzahlRect.height(), kStarttext);
    if (p.AnzahlSchriftPixel > 0)
        e->SetFontPixels(GlobalU::Schriftart, p.AnzahlSchriftPixel, true, ui::clBlack);
    else
        Fett(*e);
    e->SetName(kBereich);
    return e;
}

} // namespace

const TDialogParameter& DialogParameter(RahmenU::TFenster fenster) {
    static const std::array<TDialogParameter, 9> tabelle = BaueTabelle();
    // The rows stand in the order of TFenster; a distribution window has no start-values dialog.
    const TDialogParameter& p = tabelle.at(static_cast<std::size_t>(fenster));
    Q_ASSERT(p.Fenster == fenster);
    return p;
}

TStartwerteDlg::TStartwerteDlg(RahmenU::TFenster fenster)
    : ui::Form(DialogParameter(fenster).ClientBreite, DialogParameter(fenster).ClientHoehe, kCaption),
      P(DialogParameter(fenster)),
      // The count field is built first: it heads the tab order and gets the focus on the first showing.
      lblAnzahl(BaueBereich(*this, P)), EdtAnzahl(BaueAnzahlfeld(*this, P)),
      ScrFaktor(*this, P.TempoRect.x(), P.TempoRect.y(), P.TempoRect.width(), P.TempoRect.height()),
      lblSchnell(*this, 0, 0, 0, 0, QStringLiteral("Schnell")), lblWert(*this, 0, 0, 0, 0, P.WertStart),
      lblLangsam(*this, 0, 0, 0, 0, QStringLiteral("Langsam")),
      lblGeschwindigkeit(*this, 0, 0, 0, 0,
                         QStringLiteral("Geschwindigkeit der Simulation in Millisekunden")),
      btnOk(*this, P.OkRect.x(), P.OkRect.y(), P.OkRect.width(), P.OkRect.height(), QStringLiteral("OK"),
            ui::Button::Kind::OK),
      btnAbbruch(*this, P.AbbruchRect.x(), P.AbbruchRect.y(), P.AbbruchRect.width(), P.AbbruchRect.height(),
                 QStringLiteral("Abbrechen"), ui::Button::Kind::Abort) {
    // F1 in a start-values dialog explains the window it belongs to.
    SetHelpContext(RahmenU::Parameter(P.Fenster).Hilfekontext);
    SetKeyPreview(P.Tastenvorschau);

    Setze(lblSchnell, P.SchnellRect);
    Setze(lblWert, P.WertRect);
    Setze(lblLangsam, P.LangsamRect);
    Setze(lblGeschwindigkeit, P.GeschwindigkeitRect);
    lblWert.SetAlignment(ui::Align::Center);
    lblLangsam.SetAlignment(ui::Align::Right);
    lblGeschwindigkeit.SetAlignment(ui::Align::Center);
    for (ui::Control* c :
         {static_cast<ui::Control*>(&lblSchnell), static_cast<ui::Control*>(&lblWert),
          static_cast<ui::Control*>(&lblLangsam), static_cast<ui::Control*>(&lblGeschwindigkeit),
          static_cast<ui::Control*>(&btnOk), static_cast<ui::Control*>(&btnAbbruch)})
        Fett(*c);

    // The design-time position; the change handler is wired afterwards, so building the dialog
    // leaves Geschwindigkeit alone.
    ScrFaktor.SetRange(P.TempoMin, P.TempoMax);
    ScrFaktor.SetPosition(P.TempoPosition);
    ScrFaktor.SetSmallChange(1);
    ScrFaktor.SetLargeChange(P.TempoGrossschritt);
    ScrFaktor.SetName(lblGeschwindigkeit.Caption());
    // The number above the slider is the speed: read it as "Geschwindigkeit …: 100".
    ui::SetValueCaption(lblWert, lblGeschwindigkeit);
    ScrFaktor.OnChange = [this] { ScrFaktorChange(); };

    btnOk.OnClick = [this] { btnOkClick(); };
    btnAbbruch.OnClick = [this] { btnAbbruchClick(); };

    if (EdtAnzahl) {
        EdtAnzahl->OnKeyPress = [this](char16_t& key) { EdtAnzahlKeyPress(key); };
        if (P.PrueftBeimBetreten) {
            EdtAnzahl->OnEnter = [this] { EdtAnzahlEnter(); };
            feldVerlassen_ = std::make_unique<TFeldVerlassen>([this] { eigenerFokus_ = false; });
            EdtAnzahl->Widget()->installEventFilter(feldVerlassen_.get());
        }
        Tabfolge({EdtAnzahl.get(), &btnOk, &btnAbbruch, &ScrFaktor});
    } else {
        Tabfolge({&btnOk, &btnAbbruch, &ScrFaktor});
    }
}

TStartwerteDlg::~TStartwerteDlg() = default;

void TStartwerteDlg::Tabfolge(std::initializer_list<ui::Control*> folge) {
    const ui::Control* vorher = nullptr;
    for (ui::Control* c : folge) {
        if (vorher) QWidget::setTabOrder(vorher->Widget(), c->Widget());
        vorher = c;
    }
}

bool TStartwerteDlg::FehlerPruefung() {
    if (!EdtAnzahl) return true;
    using TArt = Zahlen::TFeldinhalt::TArt;
    const Zahlen::TFeldinhalt inhalt = Zahlen::Feldinhalt(EdtAnzahl->Text());
    QString fehler;
    if (inhalt.Art == TArt::Leer) {
        fehler = kLeer;
    } else if (inhalt.Art == TArt::KeineZahl) {
        // Pasted text: said for what it is; AnzahlWH keeps its value.
        fehler = kKeineZahl;
    } else if (inhalt.Wert) {
        // Stored before the range test: closing the dialog by its caption bar keeps even a rejected
        // count, and the window runs with it.
        GlobalU::AnzahlWH = *inhalt.Wert;
        if (*inhalt.Wert < kMinimum || *inhalt.Wert > kMaximum) fehler = kNichtImBereich;
    } else {
        // Digits beyond 32 bits: a number, far out of range; AnzahlWH cannot hold it and keeps its value.
        fehler = kNichtImBereich;
    }
    if (fehler.isEmpty()) return true;

    // Message first, then "100" and the focus. Whether the field's entry from that focus comes at
    // once, only when the window system hands the dialog back after the box, or not at all is up to
    // the desktop; the mark holds until the focus leaves the field, so none of them validates.
    ui::ShowError(fehler);
    EdtAnzahl->SetText(kStarttext);
    eigenerFokus_ = true;
    EdtAnzahl->SetFocus();
    SetModalResult(ui::mrNone);
    return false;
}

void TStartwerteDlg::btnOkClick() { FehlerPruefung(); }

void TStartwerteDlg::btnAbbruchClick() { GlobalU::Abgebrochen = true; }

void TStartwerteDlg::ScrFaktorChange() {
    GlobalU::Geschwindigkeit = ScrFaktor.Position();
    lblWert.SetCaption(QString::number(GlobalU::Geschwindigkeit));
}

void TStartwerteDlg::EdtAnzahlEnter() {
    if (eigenerFokus_) return;
    FehlerPruefung();
}

void TStartwerteDlg::EdtAnzahlKeyPress(char16_t& key) {
    const bool erlaubt = key == ui::Key::Backspace || key == ui::Key::Enter ||
                         (key == ui::Key::Escape && P.EscDurchlassen) || (key >= u'0' && key <= u'9');
    if (erlaubt) return;
    GlobalU::CapsLockAus();
    key = 0;
    ui::Application::Beep();
}

void TStartwerteDlg::FormKeyPress(char16_t& key) {
    // Enter moves on as Tab does and presses no button. It is used up here: no control of these
    // dialogs does anything with it, and a key left unused travels on to the containers, whose
    // preview would move the focus once more for each of them.
    if (key != ui::Key::Enter) return;
    SelectNext();
    key = 0;
}

void TStartwerteDlg::FormActivate() {
    // A new opening: its entry into the count field validates again.
    eigenerFokus_ = false;
    if (P.Tastenvorschau) GlobalU::CapsLockAus();
    ScrFaktor.SetPosition(GlobalU::Geschwindigkeit);
    lblWert.SetCaption(QString::number(GlobalU::Geschwindigkeit));
}

} // namespace StartwerteDlgU
