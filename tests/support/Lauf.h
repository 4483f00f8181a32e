#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>

#include "common/GlobalU.h"
#include "common/KennzahlenDlgU.h"
#include "platform/Testing.h"
#include "platform/drawing/Surface.h"
#include "platform/forms/Dialogs.h"
#include "platform/system/Application.h"
#include "support/Fenster.h"

// Failure messages show texts as texts.
void PrintTo(const QString& s, std::ostream* os);

// What the tests of an experiment window share: the window with its dialogs, the start values as a
// user gives them, actions timed to the run loop, and texts read back from the journal.
namespace TestSupport {

// The last text drawn centred on (x, y), as TextZentriert places it.
std::optional<ui::TextRecord> TextBei(const ui::Surface& s, int x, int y);
QString TextAn(const ui::Surface& s, int x, int y);
// Whether the journal holds `text` centred at (x, y) in colour `farbe`.
bool TextBei(const ui::Surface& s, const QString& text, int x, int y, ui::TColor farbe);

// How many pixels of this colour lie in the rectangle (right and bottom exclusive; -1: the surface's edge).
int Pixelzahl(const ui::Surface& s, ui::TColor farbe, int l = 0, int t = 0, int r = -1, int b = -1);

// Runs `tun` once, from the run loop's message processing, as soon as trial `versuch` is done.
class BeiVersuch {
  public:
    BeiVersuch(int versuch, std::function<void()> tun);

  private:
    void Planen();
    // Calls still queued for it are dropped when the object goes.
    QObject ziel_;
    int versuch_;
    std::function<void()> tun_;
};

// Runs `schritt` once each time the run loop processes its messages (once per trial, and per round
// of the pause loop), until it returns true.
class JedeRunde {
  public:
    explicit JedeRunde(std::function<bool()> schritt);
    int Runden() const { return runden_; }

  private:
    void Planen();
    // Calls still queued for it are dropped when the object goes.
    QObject ziel_;
    std::function<bool()> schritt_;
    int runden_ = 0;
};

// Answers the next start-values dialog with `antworten`, then opens it through the window's menu.
template <class TDlg, class TFrm> void StartwerteDialog(TFrm& frm, std::function<void(TDlg&)> antworten) {
    BeimNaechstenDialog(
        [antworten = std::move(antworten)](ui::Form& f) { antworten(dynamic_cast<TDlg&>(f)); });
    ASSERT_TRUE(frm.Startwerte->Click());
}

// Opens the window of `programm` with fresh dialogs and key figures dialog, gives the start values through
// its dialog (speed 0) and hands the window to `tun`; afterwards the module pointers and the Startzahl are as
// before.
template <class TDlg, class TFrm>
void Oeffnen(GlobalU::TProgramm programm, TDlg*& dlgZeiger, TFrm*& frmZeiger,
             const std::function<void(TDlg&)>& einstellen, const std::function<void(TFrm&)>& tun) {
    const GlobalU::TProgramm altProgramm = GlobalU::Programm;
    GlobalU::Programm = programm;
    TDlg* altDlg = dlgZeiger;
    TFrm* altFrm = frmZeiger;
    TfrmKennzahlenDlg* altKz = KennzahlenDlgU::frmKennzahlenDlg;
    auto dlg = std::make_unique<TDlg>();
    auto kz = std::make_unique<TfrmKennzahlenDlg>();
    auto frm = std::make_unique<TFrm>();
    dlgZeiger = dlg.get();
    frmZeiger = frm.get();
    KennzahlenDlgU::frmKennzahlenDlg = kz.get();
    frm->Show();
    StartwerteDialog<TDlg>(*frm, [&](TDlg& d) {
        einstellen(d);
        d.ScrFaktor.SetPosition(0);
        d.btnOk.Click();
    });
    ui::ClearMessages();
    tun(*frm);
    frm->Hide();
    ui::Application::ClearRandomOverrides();
    dlgZeiger = altDlg;
    frmZeiger = altFrm;
    KennzahlenDlgU::frmKennzahlenDlg = altKz;
    GlobalU::Programm = altProgramm;
}

// The fixture of an experiment window of the first program: each test gets a fresh dialog, key figures
// dialog and window, set into the program's module pointers and opened; afterwards the pointers are
// as before. DlgZeiger and FrmZeiger are the module pointers; VorDemOeffnen runs just before the
// window opens.
template <class TDlg, class TFrm, TDlg*& DlgZeiger, TFrm*& FrmZeiger>
class TFensterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GlobalU::Programm = GlobalU::TProgramm::Gluecksspiele;
        altDlg_ = DlgZeiger;
        altFrm_ = FrmZeiger;
        altKz_ = KennzahlenDlgU::frmKennzahlenDlg;
        dlg = std::make_unique<TDlg>();
        kz = std::make_unique<TfrmKennzahlenDlg>();
        frm = std::make_unique<TFrm>();
        DlgZeiger = dlg.get();
        KennzahlenDlgU::frmKennzahlenDlg = kz.get();
        FrmZeiger = frm.get();
        VorDemOeffnen();
        ui::ClearMessages();
        frm->Show();
    }

    void TearDown() override {
        frm->Hide();
        ui::Application::ClearRandomOverrides();
        DlgZeiger = altDlg_;
        FrmZeiger = altFrm_;
        KennzahlenDlgU::frmKennzahlenDlg = altKz_;
        frm.reset();
        kz.reset();
        dlg.reset();
    }

    virtual void VorDemOeffnen() {}

    // Start values as a user sets them: `einstellen` acts on the open dialog, then the count, the speed
    // (0 unless told), and OK or the abort button.
    void Startwerte(std::function<void(TDlg&)> einstellen, const QString& anzahl, bool abbrechen = false,
                    int tempo = 0) {
        StartwerteDialog<TDlg>(*frm, [=](TDlg& d) {
            if (einstellen) einstellen(d);
            d.EdtAnzahl->SetText(anzahl);
            d.ScrFaktor.SetPosition(tempo);
            (abbrechen ? d.btnAbbruch : d.btnOk).Click();
        });
    }

    ui::Surface& Tab() { return frm->PntTab.Canvas(); }
    ui::Surface& Graf() { return frm->PntGraf.Canvas(); }

    // Repainted, table and chart show exactly what they showed before.
    void ZeichnetGleichWieder() {
        const QImage tab = Tab().Image().copy();
        const QImage graf = Graf().Image().copy();
        frm->PntTab.Repaint();
        frm->PntGraf.Repaint();
        EXPECT_EQ(Tab().Image(), tab);
        EXPECT_EQ(Graf().Image(), graf);
    }

    std::unique_ptr<TDlg> dlg;
    std::unique_ptr<TfrmKennzahlenDlg> kz;
    std::unique_ptr<TFrm> frm;

  private:
    TDlg* altDlg_ = nullptr;
    TFrm* altFrm_ = nullptr;
    TfrmKennzahlenDlg* altKz_ = nullptr;
};

} // namespace TestSupport
