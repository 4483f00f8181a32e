#include "verteilungen/StartU.h"

#include "common/GlobalU.h"
#include "platform/Application.h"
#include "verteilungen/Zinkel2.h"

namespace {
// Start window texts: the version line and the lines of whoever deploys the program.
const QString kVersion = QStringLiteral("Version 3.0");
const QString kCopyright = QStringLiteral("Copyright © 2026 Arbeitsgruppe Zinkel – frei für den Unterricht");
const QString kInstitution = QStringLiteral("Werkstatt für Stochastik im Mathematikunterricht");

void FussZeile(ui::Label& l) {
    l.SetFontPixels(QStringLiteral("Arial"), 16, true, ui::clWindowText);
    l.SetAlignment(ui::Align::Center);
    l.SetLayout(ui::VAlign::Bottom);
}
} // namespace

TfrmStart::TfrmStart()
    : ui::Form(792, 554, QStringLiteral("Zinkel")), Beenden(*this, QStringLiteral("&Beenden")),
      Glcksrad1(*this, QStringLiteral("&Glücksrad")), Nagelbrett(*this, QStringLiteral("&Nagelbrett")),
      Binomial(*this, QStringLiteral("B&inomialverteilung")), Uebergang(*this, QStringLiteral("&Übergang")),
      Normal(*this, QStringLiteral("N&ormalverteilung")),
      Erklaerung(*this, QStringLiteral("&Erklärung (F1)")), imgText(*this, 18, 48, 764, 46),
      imgBild(*this, 128, 130, 543, 319), lblVersion(*this, 0, 497, 792, 19, kVersion),
      lblCopyright(*this, 0, 516, 792, 19, kCopyright), Label1(*this, 0, 535, 792, 19, kInstitution) {
    SetHelpContext(100);
    SetMovable(false);
    imgText.LoadSvg(QStringLiteral(":/art/zinkel2_banner.svg"));
    imgText.SetName(QStringLiteral("Verteilungen"));
    imgBild.LoadSvg(QStringLiteral(":/art/zinkel2_bild.svg"));
    imgBild.SetName(QStringLiteral("Glücksrad, Nagelbrett und Verteilungen"));
    FussZeile(lblVersion);
    FussZeile(lblCopyright);
    lblCopyright.SetWordWrap(true);
    FussZeile(Label1);

    Beenden.OnClick = [this] { BeendenClick(); };
    Glcksrad1.OnClick = [this] { GluecksradClick(); };
    Nagelbrett.OnClick = [this] { NagelbrettClick(); };
    Binomial.OnClick = [this] { BinomialClick(); };
    Uebergang.OnClick = [this] { UebergangClick(); };
    Normal.OnClick = [this] { NormalClick(); };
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

void TfrmStart::BeendenClick() {
    Close();
}
void TfrmStart::GluecksradClick() {
    Oeffne(Zinkel2::Fenster(Zinkel2::Fensterart::Gluecksrad));
}
void TfrmStart::NagelbrettClick() {
    Oeffne(Zinkel2::Fenster(Zinkel2::Fensterart::Galtonbrett));
}
void TfrmStart::BinomialClick() {
    Oeffne(Zinkel2::Fenster(Zinkel2::Fensterart::Binomial));
}
void TfrmStart::UebergangClick() {
    Oeffne(Zinkel2::Fenster(Zinkel2::Fensterart::BinomialNormal));
}
void TfrmStart::NormalClick() {
    Oeffne(Zinkel2::Fenster(Zinkel2::Fensterart::Normal));
}
void TfrmStart::ErklaerungClick() {
    ui::Application::ShowHelp(100);
}
