#pragma once

#include <QRect>
#include <QString>
#include <initializer_list>
#include <memory>

#include "common/RahmenU.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

// The frame every start-values dialog ("Startwerte") is built on: the count field with its key filter
// and validation, the speed bar with its labels, OK and abort, Enter moving on, Caps Lock off.
// Each dialog adds its own choices in its own class.
namespace StartwerteDlgU {

// One row of the per-dialog table, one for each simulation window (the first nine of
// RahmenU::TFenster); what most dialogs share is the default.
struct TDialogParameter {
    const char* Klasse;
    RahmenU::TFenster Fenster; // the window the dialog belongs to; F1 explains that window
    int ClientBreite;
    int ClientHoehe;
    bool HatAnzahlfeld = true;  // false: the law of large numbers dialog (its count comes from a bar)
    QRect AnzahlRect{};         // EdtAnzahl
    int AnzahlSchriftPixel = 0; // 0: the dialog font; the zinkel2 wheel dialog: Arial 12 px bold
    QRect BereichRect{};        // the range label "Anzahl der Wiederholungen: 10-10000"
    QRect TempoRect{};          // ScrFaktor
    int TempoMin = 0, TempoMax = 200, TempoPosition = 100, TempoGrossschritt = 10;
    QString WertStart = QStringLiteral("100"); // lblWert initially: the bar's position
    QRect SchnellRect{}, WertRect{}, LangsamRect{}, GeschwindigkeitRect{};
    QRect OkRect{}, AbbruchRect{};
    bool PrueftBeimBetreten = true; // validates when the count field is entered
    bool EscDurchlassen = true;     // ESC passes the key filter
    bool Tastenvorschau = true;     // key preview, Caps Lock off, key handling (not the law of large numbers)
};

const TDialogParameter& DialogParameter(RahmenU::TFenster fenster);

class TStartwerteDlg : public ui::Form {
  public:
    explicit TStartwerteDlg(RahmenU::TFenster fenster);
    ~TStartwerteDlg() override;

    const TDialogParameter& P;

    // Common controls (null where the dialog has none).
    std::unique_ptr<ui::Label> lblAnzahl; // lblAnzahl / lblWH / lblAnzWH
    std::unique_ptr<ui::Edit> EdtAnzahl;  // EdtAnzahl / edtAnzahl
    ui::ScrollBar ScrFaktor;
    ui::Label lblSchnell;
    ui::Label lblWert;
    ui::Label lblLangsam;
    ui::Label lblGeschwindigkeit;
    ui::Button btnOk;
    ui::Button btnAbbruch;

    // Validation of the count field; true when valid. Invalid input shows its message, resets the
    // field to "100", focuses it and keeps the dialog open.
    bool FehlerPruefung();
    virtual void btnOkClick();
    virtual void btnAbbruchClick();
    void ScrFaktorChange();
    void EdtAnzahlEnter();
    void EdtAnzahlKeyPress(char16_t& key);
    void FormKeyPress(char16_t& key) override;
    // Caps Lock off, the speed bar set to Geschwindigkeit; dialogs extend it and call this first.
    void FormActivate() override;

    // Puts the controls in this tab order, one after the other (what Tab and Enter follow, round
    // and round). The frame orders its own: count field, OK, abort, speed bar; a dialog's own
    // controls follow unless it places them with this. The first showing focuses the control built
    // first (the count field).
    static void Tabfolge(std::initializer_list<ui::Control*> folge);

  private:
    // Set by a rejected count until the focus next leaves the count field for another control of the
    // dialog (or the dialog opens anew). Any entry into the field meanwhile is the focus coming back
    // after the message, however late the window system delivers it, not the user's: it must not
    // validate the "100" just written over what AnzahlWH keeps.
    bool eigenerFokus_ = false;
    std::unique_ptr<QObject> feldVerlassen_; // watches the count field for that
};

} // namespace StartwerteDlgU
