#include "gluecksspiele/StartU.h"

#include "common/GlobalU.h"
#include "gluecksspiele/Zinkel1.h"
#include "platform/Application.h"

namespace {
// Start window texts: the version line and the lines of whoever deploys the program.
const QString kVersion = QStringLiteral("Version 3.0");
const QString kCopyright = QStringLiteral("Copyright © 2026 Arbeitsgruppe Zinkel – frei für den Unterricht");
const QString kAdresse = QStringLiteral("Werkstatt für Stochastik im Mathematikunterricht");

void FussZeile(ui::Label& l) {
    l.SetFontPixels(QStringLiteral("Arial"), 16, true, ui::clWindowText);
    l.SetAlignment(ui::Align::Center);
    l.SetLayout(ui::VAlign::Bottom);
}
} // namespace

TfrmStart::TfrmStart()
    : ui::Form(792, 554, QStringLiteral("Zinkel")), Beenden(*this, QStringLiteral("&Beenden")),
      Wuerfel(*this, QStringLiteral("&Würfel")), Muenzen(*this, QStringLiteral("&Münzen")),
      Gluecksrad(*this, QStringLiteral("&Glücksrad")), Urne(*this, QStringLiteral("&Urne")),
      Roulette(*this, QStringLiteral("&Roulette")), Galtonbrett(*this, QStringLiteral("Galton&brett")),
      Grenzwert(*this, QStringLiteral("Großen &Zahlen")), Erklaerung(*this, QStringLiteral("&Erklärung (F1)")),
      imgText(*this, 18, 48, 764, 46), imgBild(*this, 209, 120, 380, 350),
      lblVersion(*this, 0, 497, 792, 19, kVersion), lblCopyright(*this, 0, 516, 792, 19, kCopyright),
      lblAdresse(*this, 0, 535, 792, 19, kAdresse) {
    SetHelpContext(100);
    SetMovable(false);
    imgText.LoadSvg(QStringLiteral(":/art/zinkel1_banner.svg"));
    imgText.SetName(QStringLiteral("Glücksspiele"));
    imgBild.LoadSvg(QStringLiteral(":/art/zinkel1_bild.svg"));
    imgBild.SetName(QStringLiteral("Würfel, Münze, Glücksrad und Urne"));
    FussZeile(lblVersion);
    FussZeile(lblCopyright);
    lblCopyright.SetWordWrap(true);
    FussZeile(lblAdresse);

    Beenden.OnClick = [this] { BeendenClick(); };
    Wuerfel.OnClick = [this] { WuerfelClick(); };
    Muenzen.OnClick = [this] { MuenzenClick(); };
    Gluecksrad.OnClick = [this] { GluecksradClick(); };
    Urne.OnClick = [this] { UrneClick(); };
    Roulette.OnClick = [this] { RouletteClick(); };
    Galtonbrett.OnClick = [this] { GaltonbrettClick(); };
    Grenzwert.OnClick = [this] { GrenzwertClick(); };
    Erklaerung.OnClick = [this] { ErklaerungClick(); };
}

void TfrmStart::FormActivate() {
    using namespace GlobalU;
    KleinerBildschirm = false;
    const QSize s = ui::Application::ScreenSize();
    if (s.width() == 800 && s.height() == 600) KleinerBildschirm = true;
    if (KleinerBildschirm) Maximize();
}

void TfrmStart::Oeffne(ui::Form* fenster) {
    if (!fenster) return;
    ui::Application::QuitHelp();
    Hide();
    fenster->ShowModal();
    Show();
}

void TfrmStart::BeendenClick() { Close(); }
void TfrmStart::WuerfelClick() { Oeffne(Zinkel1::Fenster(Zinkel1::Experiment::Wuerfel)); }
void TfrmStart::MuenzenClick() { Oeffne(Zinkel1::Fenster(Zinkel1::Experiment::Muenzen)); }
void TfrmStart::GluecksradClick() { Oeffne(Zinkel1::Fenster(Zinkel1::Experiment::Gluecksrad)); }
void TfrmStart::UrneClick() { Oeffne(Zinkel1::Fenster(Zinkel1::Experiment::Urne)); }
void TfrmStart::RouletteClick() { Oeffne(Zinkel1::Fenster(Zinkel1::Experiment::Roulette)); }
void TfrmStart::GaltonbrettClick() { Oeffne(Zinkel1::Fenster(Zinkel1::Experiment::Galtonbrett)); }
void TfrmStart::GrenzwertClick() { Oeffne(Zinkel1::Fenster(Zinkel1::Experiment::Grenzwert)); }
void TfrmStart::ErklaerungClick() { ui::Application::ShowHelp(100); }
