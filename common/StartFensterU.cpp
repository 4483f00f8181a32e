/*
 * Sets up the frame of a start window: two pictures, three footer lines and two menu items with
 * their handlers. The constructor does the wiring once, and FormActivate then checks the screen
 * size and maximises the form if needed. Oeffne swaps this window for another one and brings it
 * back when that one is done.
 */
#include "common/StartFensterU.h"

#include "common/GlobalU.h"
#include "platform/system/Application.h"

namespace {

// Start window texts: the version line and the lines of whoever deploys the program.
const QString kVersion = QStringLiteral("Version 3.0");
const QString kCopyright = QStringLiteral("Copyright © 2026 Arbeitsgruppe Zinkel – frei für den Unterricht");
const QString kAdresse = QStringLiteral("Werkstatt für Stochastik im Mathematikunterricht");

constexpr int kHilfe = 100;

void FussZeile(ui::Label& l) {
    l.SetFontPixels(QStringLiteral("Arial"), 16, true, ui::clWindowText);
    l.SetAlignment(ui::Align::Center);
    l.SetLayout(ui::VAlign::Bottom);
}

} // namespace

TStartFenster::TStartFenster(const StartFensterU::TBilder& bilder)
    : ui::Form(792, 554, QStringLiteral("Zinkel")), Beenden(*this, QStringLiteral("&Beenden")),
      Erklaerung(*this, QStringLiteral("&Erklärung (F1)")), imgText(*this, 18, 48, 764, 46),
      imgBild(*this, bilder.BildRahmen.x(), bilder.BildRahmen.y(), bilder.BildRahmen.width(),
              bilder.BildRahmen.height()),
      lblVersion(*this, 0, 497, 792, 19, kVersion), lblCopyright(*this, 0, 516, 792, 19, kCopyright),
      lblAdresse(*this, 0, 535, 792, 19, kAdresse) {
    SetHelpContext(kHilfe);
    SetMovable(false);
    imgText.LoadSvg(bilder.Banner);
    imgText.SetName(bilder.BannerName);
    imgBild.LoadSvg(bilder.Bild);
    imgBild.SetName(bilder.BildName);
    // The first picture on the screen: rendered while the other windows are created.
    imgText.RenderSoon();
    imgBild.RenderSoon();
    FussZeile(lblVersion);
    FussZeile(lblCopyright);
    lblCopyright.SetWordWrap(true);
    FussZeile(lblAdresse);

    Beenden.OnClick = [this] { BeendenClick(); };
    Erklaerung.OnClick = [this] { ErklaerungClick(); };
}

void TStartFenster::FormActivate() {
    using namespace GlobalU;
    // The flag lives in GlobalU and outlasts this activation, so it is cleared before the test.
    // Both sides must match: 1024 × 600 leaves it false and the window unmaximised.
    KleinerBildschirm = false;
    const QSize s = ui::Application::ScreenSize();
    if (s.width() == 800 && s.height() == 600) KleinerBildschirm = true;
    if (KleinerBildschirm) Maximize();
}

void TStartFenster::Oeffne(ui::Form* fenster) {
    // Tested before Hide: a null window leaves the start window visible. Show has to follow
    // ShowModal, which returns after the other window has closed.
    if (!fenster) return;
    ui::Application::QuitHelp();
    Hide();
    fenster->ShowModal();
    Show();
}

void TStartFenster::BeendenClick() { Close(); }

void TStartFenster::ErklaerungClick() { ui::Application::ShowHelp(kHilfe); }
