#include "common/StartwerteDlgU.h"

#include <QEvent>
#include <QFocusEvent>
#include <QRegularExpression>
#include <array>
#include <functional>
#include <limits>
#include <optional>

#include "common/GlobalU.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"

namespace StartwerteDlgU {

namespace {

const QString kCaption = QStringLiteral("Startwerte");
const QString kBereich = QStringLiteral("Anzahl der Wiederholungen: 10-10000");
const QString kLeer = QStringLiteral("Das Eingabefeld darf nicht leer sein.");
const QString kNichtImBereich = QStringLiteral("Die Anzahl der Versuche ist nicht im erlaubten Bereich.");
const QString kStarttext = QStringLiteral("100");
constexpr int kMinimum = 10;
constexpr int kMaximum = 10000;
constexpr int kLabelHoehe = 17;
constexpr int kBalkenHoehe = 21;

// Speed bar and its labels of the dialogs whose bar runs 0..200 ms.
struct TTempo {
    QRect Balken, Schnell, Wert, Langsam, Geschwindigkeit;
};

TDialogParameter Zeile(TDialog d, const char* klasse, int breite, int hoehe, QRect anzahl, QRect bereich,
                       const TTempo& t, int tempoMax, int tempoPosition, int grossschritt, QRect ok,
                       QRect abbruch, bool prueftBeimBetreten, bool escDurchlassen) {
    return TDialogParameter{d,
                            klasse,
                            breite,
                            hoehe,
                            !anzahl.isEmpty(),
                            anzahl,
                            0,
                            bereich,
                            t.Balken,
                            0,
                            tempoMax,
                            tempoPosition,
                            grossschritt,
                            QString::number(tempoPosition),
                            t.Schnell,
                            t.Wert,
                            t.Langsam,
                            t.Geschwindigkeit,
                            ok,
                            abbruch,
                            prueftBeimBetreten,
                            escDurchlassen,
                            !anzahl.isEmpty()};
}

QRect Bereich(int left, int top, int width = 271) { return QRect(left, top, width, kLabelHoehe); }
QRect Beschriftung(int left, int top, int width) { return QRect(left, top, width, kLabelHoehe); }
QRect Balken(int left, int top, int width) { return QRect(left, top, width, kBalkenHoehe); }

std::array<TDialogParameter, 9> BaueTabelle() {
    std::array<TDialogParameter, 9> t = {
        Zeile(TDialog::Z1Wuerfel, "TfrmWuerfelDlg", 497, 253, QRect(280, 150, 70, 21), Bereich(0, 154),
              {Balken(10, 210, 341), Beschriftung(10, 190, 61), Beschriftung(160, 190, 41),
               Beschriftung(280, 190, 71), Beschriftung(10, 235, 341)},
              200, 100, 10, QRect(370, 150, 120, 31), QRect(370, 200, 120, 31), true, true),
        // The coin dialog is the dice dialog 30 pixels lower, widened for its picture (360, 25) 150 × 150.
        Zeile(TDialog::Z1Muenzen, "TfrmMuenzenDlg", 520, 283, QRect(280, 180, 70, 21), Bereich(0, 184),
              {Balken(10, 240, 341), Beschriftung(10, 220, 61), Beschriftung(160, 220, 41),
               Beschriftung(280, 220, 71), Beschriftung(10, 265, 341)},
              200, 100, 10, QRect(375, 180, 120, 31), QRect(375, 230, 120, 31), true, true),
        Zeile(TDialog::Z1Gluecksrad, "TfrmGluecksradDlg", 491, 396, QRect(280, 290, 71, 23), Bereich(0, 294),
              {Balken(10, 350, 341), Beschriftung(10, 330, 61), Beschriftung(160, 330, 41),
               Beschriftung(270, 330, 81), Beschriftung(10, 375, 341)},
              200, 100, 10, QRect(368, 290, 113, 31), QRect(368, 340, 113, 31), false, false),
        // Urn: the labels sit over a bar 391 wide, the value centred over it.
        Zeile(TDialog::Z1Urne, "TfrmUrneDlg", 547, 353, QRect(330, 260, 71, 21), Bereich(20, 264, 301),
              {Balken(10, 310, 391), Beschriftung(10, 290, 61), Beschriftung(185, 290, 41),
               Beschriftung(330, 290, 71), Beschriftung(10, 335, 391)},
              200, 100, 10, QRect(420, 260, 120, 31), QRect(420, 300, 120, 31), true, true),
        Zeile(TDialog::Z1Roulette, "TfrmRouletteDlg", 526, 181, QRect(280, 20, 71, 23), Bereich(0, 24),
              {Balken(10, 80, 341), Beschriftung(10, 60, 61), Beschriftung(160, 60, 41),
               Beschriftung(280, 60, 71), Beschriftung(10, 105, 341)},
              200, 100, 10, QRect(11, 138, 119, 31), QRect(232, 138, 119, 31), true, true),
        Zeile(TDialog::Z1Galtonbrett, "TfrmGaltonbrettDlg", 589, 278, QRect(290, 170, 70, 23),
              Bereich(0, 174, 278),
              {Balken(10, 230, 351), Beschriftung(10, 210, 71), Beschriftung(160, 210, 51),
               Beschriftung(280, 210, 81), Beschriftung(10, 255, 351)},
              20, 10, 2, QRect(464, 200, 117, 31), QRect(464, 240, 117, 31), true, true),
        // Law of large numbers: no count field (its count comes from a bar of its own), no key handling.
        Zeile(TDialog::Z1Grenzwert, "TfrmGrenzwertDlg", 457, 351, QRect(), QRect(),
              {Balken(16, 296, 297), Beschriftung(16, 276, 61), Beschriftung(144, 276, 57),
               Beschriftung(240, 276, 73), Beschriftung(16, 324, 297)},
              200, 100, 10, QRect(336, 310, 113, 35), QRect(336, 262, 113, 35), false, false),
        Zeile(TDialog::Z2Gluecksrad, "TfrmGluecksradDlg", 518, 392, QRect(280, 260, 71, 23), Bereich(0, 264),
              {Balken(10, 330, 341), Beschriftung(10, 310, 71), Beschriftung(150, 310, 61),
               Beschriftung(260, 310, 91), Beschriftung(10, 355, 341)},
              200, 100, 10, QRect(392, 310, 120, 31), QRect(392, 350, 119, 31), false, false),
        Zeile(TDialog::Z2Galtonbrett, "TfrmGaltonbrettDlg", 604, 319, QRect(280, 160, 70, 23),
              Bereich(0, 164),
              {Balken(10, 230, 341), Beschriftung(10, 210, 61), Beschriftung(160, 210, 41),
               Beschriftung(270, 210, 81), Beschriftung(10, 255, 341)},
              20, 10, 2, QRect(486, 280, 110, 31), QRect(370, 280, 110, 31), true, true),
    };
    t[static_cast<std::size_t>(TDialog::Z2Gluecksrad)].AnzahlSchriftPixel = 12;
    return t;
}

void Setze(ui::Control& c, const QRect& r) { c.SetBounds(r.x(), r.y(), r.width(), r.height()); }

void Fett(ui::Control& c) {
    const ui::FontState& f = c.Font();
    if (f.PixelHeight > 0)
        c.SetFontPixels(f.Name, f.PixelHeight, true, f.Color);
    else
        c.SetFont(f.Name, f.Size, true, f.Color);
}

// The count as the decimal conversion reads it: an optional sign and digits, within 32 bits.
// Anything else can only have been pasted.
std::optional<std::int32_t> AlsZahl(const QString& text) {
    static const QRegularExpression dezimal(QStringLiteral("^[+-]?[0-9]+$"));
    if (!dezimal.match(text).hasMatch()) return std::nullopt;
    bool ok = false;
    const qlonglong wert = text.toLongLong(&ok, 10);
    if (!ok || wert < std::numeric_limits<std::int32_t>::min() ||
        wert > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(wert);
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

const TDialogParameter& Parameter(TDialog d) {
    static const std::array<TDialogParameter, 9> tabelle = BaueTabelle();
    return tabelle.at(static_cast<std::size_t>(d));
}

TStartwerteDlg::TStartwerteDlg(TDialog art)
    : ui::Form(Parameter(art).ClientBreite, Parameter(art).ClientHoehe, kCaption), P(Parameter(art)),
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
    static constexpr int kHilfe[] = {101, 102, 103, 104, 105, 106, 108, 101, 102};
    SetHelpContext(kHilfe[static_cast<int>(art)]);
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
    const QString text = EdtAnzahl->Text();
    QString fehler;
    if (text.isEmpty()) {
        fehler = kLeer;
    } else if (const std::optional<std::int32_t> zahl = AlsZahl(text)) {
        // Stored before the range test: closing the dialog by its caption bar keeps even a rejected
        // count, and the window runs with it.
        GlobalU::AnzahlWH = *zahl;
        if (*zahl < kMinimum || *zahl > kMaximum) fehler = kNichtImBereich;
    } else {
        // Pasted text that is no 32-bit number: reported as out of range, AnzahlWH keeps its value.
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
    const bool erlaubt =
        key == 8 || key == 13 || (key == 27 && P.EscDurchlassen) || (key >= u'0' && key <= u'9');
    if (erlaubt) return;
    GlobalU::CapsLockAus();
    key = 0;
    ui::Application::Beep();
}

void TStartwerteDlg::FormKeyPress(char16_t& key) {
    // Enter moves on as Tab does and presses no button. It is used up here: no control of these
    // dialogs does anything with it, and a key left unused travels on to the containers, whose
    // preview would move the focus once more for each of them.
    if (key != 13) return;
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
