/*
 * Checks, reports and sets the number that seeds the simulations. Lesen is the shared test for
 * both ways in: AusArgumenten applies it to the command line, the dialog to its field on OK.
 * AusArgumenten just hands the number back, while the dialog writes it to ui::Application itself.
 * On activation the dialog reads the current number from there again, so its own state is just the
 * geaendert_ flag that Ausfuehren returns.
 */
#include "common/StartzahlU.h"

#include <string_view>

#include "common/GlobalU.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Dialogs.h"
#include "platform/system/Application.h"
#include "platform/system/Arguments.h"

namespace StartzahlU {

namespace {

const QString kRegel = QStringLiteral("Die Startzahl ist eine ganze Zahl von 0 bis 999999999: "
                                      "höchstens 9 Ziffern, ohne Vorzeichen und ohne Leerzeichen.");

} // namespace

std::optional<std::uint32_t> Lesen(const QString& text, QString* fehler) {
    // Joins the reason and the rule into one message and yields the empty result, so a rejection
    // is a single return. With a null `fehler` the text is dropped.
    const auto nein = [fehler](const QString& warum) {
        if (fehler) *fehler = warum + QLatin1Char(' ') + kRegel;
        return std::nullopt;
    };
    if (text.isEmpty()) return nein(QStringLiteral("Es ist keine Startzahl eingetragen."));
    std::uint32_t wert = 0;
    // The digits are tested before the length, so "12345678901x" is reported as no Startzahl, not
    // as too long.
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return nein(QStringLiteral("„%1“ ist keine Startzahl.").arg(text));
    }
    if (text.size() > 9) return nein(QStringLiteral("„%1“ hat mehr als 9 Ziffern.").arg(text));
    // Nine digits reach at most 999999999, which fits 32 bits, so `wert` cannot overflow. "042"
    // runs through 0, 4 and 42: leading zeros count towards the nine digits but not in the value.
    for (const QChar c : text) wert = wert * 10 + static_cast<std::uint32_t>(c.unicode() - u'0');
    return wert;
}

QString Text(std::optional<std::uint32_t> startzahl) {
    return startzahl ? QString::number(*startzahl) : QStringLiteral("Zufall");
}

std::optional<std::uint32_t> AusArgumenten(int& argc, char** argv, std::string* fehler) {
    // Both callbacks set result and message together, so the one that runs last decides: a valid
    // number clears an earlier message, and a bad or missing value drops an earlier number.
    std::optional<std::uint32_t> ergebnis;
    std::string letzterFehler;
    ui::TakeOption(
        argc, argv, "--startzahl",
        [&](std::string_view wert) {
            QString warum;
            ergebnis = Lesen(QString::fromUtf8(wert.data(), static_cast<qsizetype>(wert.size())), &warum);
            letzterFehler = ergebnis ? std::string() : "--startzahl: " + warum.toStdString();
        },
        [&] {
            letzterFehler = "--startzahl: der Wert fehlt. " + kRegel.toStdString();
            ergebnis.reset();
        });
    if (fehler) *fehler = letzterFehler;
    return ergebnis;
}

} // namespace StartzahlU

namespace {
constexpr int kHilfeUebersicht = 100;
} // namespace

TfrmStartzahlDlg::TfrmStartzahlDlg()
    : ui::Form(380, 172, QStringLiteral("Startzahl")),
      LblErklaerung(*this, 12, 10, 356, 48,
                    QStringLiteral("Mit derselben Startzahl und denselben Startwerten bringt jede Simulation "
                                   "dieselben Versuche, auf jedem Rechner. Mit „Zufall“ verläuft jede "
                                   "Simulation anders.")),
      LblStartzahl(*this, 12, 70, 170, 20, QStringLiteral("Startzahl (0 bis 999999999):")),
      EdtStartzahl(*this, 190, 67, 178, 24), LblJetzt(*this, 12, 100, 356, 20),
      btnOk(*this, 12, 132, 110, 30, QStringLiteral("OK"), ui::Button::Kind::OK),
      btnZufall(*this, 135, 132, 110, 30, QStringLiteral("&Zufall")),
      btnAbbrechen(*this, 258, 132, 110, 30, QStringLiteral("Abbrechen"), ui::Button::Kind::Cancel) {
    SetHelpContext(kHilfeUebersicht);
    SetKeyPreview(true);
    LblErklaerung.SetWordWrap(true);
    for (ui::Label* l : {&LblErklaerung, &LblStartzahl, &LblJetzt})
        l->SetFontPixels(GlobalU::SystemSchrift, 13, false, ui::clBlack);
    LblStartzahl.SetFontPixels(GlobalU::SystemSchrift, 13, true, ui::clBlack);
    EdtStartzahl.SetFontPixels(GlobalU::SystemSchrift, 15, true, ui::clBlack);
    EdtStartzahl.SetName(QStringLiteral("Startzahl"));
    // OK closes only a valid number (OkClick).
    btnOk.SetModalResult(ui::mrNone);
    btnOk.SetDefault(true);
    btnOk.OnClick = [this] { OkClick(); };
    btnZufall.OnClick = [this] { ZufallClick(); };
    SetActiveControl(&EdtStartzahl);
}

bool TfrmStartzahlDlg::Ausfuehren() {
    // Without this reset, a cancelled run after an earlier OK on the same dialog object would
    // still return true.
    geaendert_ = false;
    ShowModal();
    return geaendert_;
}

void TfrmStartzahlDlg::FormActivate() {
    const std::optional<std::uint32_t> jetzt = ui::Application::Seed();
    // Without a Startzahl the field is empty, and Lesen rejects that on OK.
    EdtStartzahl.SetText(jetzt ? QString::number(*jetzt) : QString());
    LblJetzt.SetCaption(jetzt ? QStringLiteral("Jetzt gilt die Startzahl %1.").arg(*jetzt)
                              : QStringLiteral("Jetzt gilt: Zufall (keine Startzahl)."));
    // OkClick and ZufallClick leave mrOk behind; a new showing must not start with it.
    SetModalResult(ui::mrNone);
    FocusAfterActivation(EdtStartzahl);
    EdtStartzahl.SelectAll();
}

void TfrmStartzahlDlg::FormKeyPress(char16_t& key) {
    if (key != ui::Key::Escape) return;
    key = 0;
    btnAbbrechen.Click();
}

void TfrmStartzahlDlg::OkClick() {
    QString fehler;
    const std::optional<std::uint32_t> zahl = StartzahlU::Lesen(EdtStartzahl.Text(), &fehler);
    // A rejected entry leaves the seed, geaendert_ and the modal result as they were. The field
    // goes back to the number in force, not to the typed text.
    if (!zahl) {
        ui::ShowError(fehler);
        const std::optional<std::uint32_t> jetzt = ui::Application::Seed();
        EdtStartzahl.SetText(jetzt ? QString::number(*jetzt) : QString());
        EdtStartzahl.SetFocus();
        return;
    }
    ui::Application::SetSeed(*zahl);
    geaendert_ = true;
    SetModalResult(ui::mrOk);
}

// geaendert_ records a confirmed choice, not a different value: it is also set when no Startzahl
// was in force before.
void TfrmStartzahlDlg::ZufallClick() {
    ui::Application::SetSeed(std::nullopt);
    geaendert_ = true;
    SetModalResult(ui::mrOk);
}
