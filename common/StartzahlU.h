#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

// The Startzahl: with it every run of a simulation starts the program's random generator afresh from
// this number, so that one number handed out to a class gives every pupil the same run. Without it
// ("Zufall") the runs are random as ever. It is set for the whole program, with "--startzahl N" at
// start-up or in any simulation window through "Start&zahl …".
namespace StartzahlU {

constexpr std::uint32_t Groesste = 999999999; // nine digits

// A Startzahl as it is typed: 1 to 9 digits and nothing else (no sign, no blanks). Otherwise none,
// and `fehler` says why in German.
std::optional<std::uint32_t> Lesen(const QString& text, QString* fehler = nullptr);

// "42", or "Zufall" without one.
QString Text(std::optional<std::uint32_t> startzahl);

// Takes "--startzahl N" or "--startzahl=N" out of the arguments (the last one counts). `fehler` gets a
// German message for a missing or bad value; then the result is none.
std::optional<std::uint32_t> AusArgumenten(int& argc, char** argv, std::string* fehler);

} // namespace StartzahlU

// The small dialog behind "Start&zahl …": the field for the number, "OK", "Zufall" (no Startzahl,
// one click away) and "Abbrechen". A bad number is reported in the error box and changes nothing. F1
// opens the program's overview, whose section "Startzahl und Versuchsliste" explains it.
class TfrmStartzahlDlg : public ui::Form {
  public:
    TfrmStartzahlDlg();

    ui::Label LblErklaerung;
    ui::Label LblStartzahl;
    ui::Edit EdtStartzahl;
    ui::Label LblJetzt;
    ui::Button btnOk;
    ui::Button btnZufall;
    ui::Button btnAbbrechen;

    // Shows the dialog with the current Startzahl; returns whether it was changed (OK or "Zufall").
    bool Ausfuehren();

    void FormActivate() override;
    void FormKeyPress(char16_t& key) override;

  private:
    void OkClick();
    void ZufallClick();
    bool geaendert_ = false;
};
