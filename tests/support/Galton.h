#pragma once

#include <QObject>
#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "common/GaltonbrettBasisU.h"
#include "common/GlobalU.h"
#include "common/KennzahlenDlgU.h"
#include "platform/Testing.h"
#include "platform/drawing/Surface.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Dialogs.h"
#include "platform/system/Application.h"

// What the tests of both Galton boards look at: the frames that reach the screen, the ball's colour,
// the texts of the table, the clean background after a run.
namespace TestSupport {

struct TBild {
    int X, Y;
    ui::TColor Mitte; // the board pixel under the ball's centre when the frame reached the screen
};

// Records every paint of the board that reaches the screen, with the ball's position at that moment.
// `ausstehendZuerst`: a frame held back (speed 0) is drawn before the pixel is read, as the paint that
// follows does.
class BildZaehler : public QObject {
  public:
    BildZaehler(ui::PaintBox& box, const int& kugelX, const int& kugelY, bool ausstehendZuerst = false);
    ~BildZaehler() override;
    std::vector<TBild> Bilder;

  protected:
    bool eventFilter(QObject*, QEvent* e) override;

  private:
    ui::PaintBox& box_;
    const int& x_;
    const int& y_;
    bool ausstehendZuerst_;
};

bool IstKugelrot(ui::TColor c);

// The centre of the text cell a journal entry stands for.
int MitteX(const ui::TextRecord& r);
int MitteY(const ui::TextRecord& r);

// The last text drawn centred on (x, y) in this colour.
std::optional<ui::TextRecord> TextBei(const ui::Surface& s, int x, int y, ui::TColor farbe);
QString TextAn(const ui::Surface& s, int x, int y, ui::TColor farbe);

// The positions of the first ball's frames: 8 down on entry, then 16 per row to the given side (±2).
std::vector<std::pair<int, int>> ErsteKugel(const std::vector<int>& seiten);
// Every one of those frames reached the screen with the ball in it, in order, and the run's last
// frame shows the ball waiting at the top.
void PruefeErsteKugelUndEnde(const std::vector<TBild>& bilder, const std::vector<int>& seiten);
// The centre x of every landing after n rows (8 + 32 n frames down); no tile reaches the table.
std::vector<int> Landungen(const std::vector<TBild>& bilder, int n);
// Board pixels above the table of n rows that are neither the clean background nor the ball waiting
// at (414, 0).
int AbweichungenVomSauberenGrund(GaltonbrettBasisU::TGaltonbrettFenster& frm, int n);

// The fixture of a board window: dialog and window live for the test suite, the window is open
// during each test. DlgZeiger and FrmZeiger are the program's module pointers.
template <class TDlg, class TFrm, TDlg*& DlgZeiger, TFrm*& FrmZeiger, GlobalU::TProgramm Programm>
class TGaltonbrettTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        GlobalU::Programm = Programm;
        if (!KennzahlenDlgU::frmKennzahlenDlg) {
            kennzahlen_ = std::make_unique<TfrmKennzahlenDlg>();
            KennzahlenDlgU::frmKennzahlenDlg = kennzahlen_.get();
        }
        dlg_ = std::make_unique<TDlg>();
        frm_ = std::make_unique<TFrm>();
    }
    static void TearDownTestSuite() {
        frm_.reset();
        dlg_.reset();
        if (kennzahlen_) {
            KennzahlenDlgU::frmKennzahlenDlg = nullptr;
            kennzahlen_.reset();
        }
    }
    void SetUp() override {
        GlobalU::Programm = Programm;
        DlgZeiger = dlg_.get();
        FrmZeiger = frm_.get();
        ui::ClearMessages();
        frm().Show();
    }
    void TearDown() override {
        frm().Close();
        ui::Application::ClearRandomOverrides();
    }

    TFrm& frm() { return *frm_; }
    TDlg& dlg() { return *dlg_; }
    ui::Surface& Brett() { return frm().PntTab.Canvas(); }
    std::optional<ui::TextRecord> TextBei(int x, int y, ui::TColor farbe) {
        return TestSupport::TextBei(Brett(), x, y, farbe);
    }
    QString TextAn(int x, int y, ui::TColor farbe) { return TestSupport::TextAn(Brett(), x, y, farbe); }

    inline static std::unique_ptr<TfrmKennzahlenDlg> kennzahlen_;
    inline static std::unique_ptr<TDlg> dlg_;
    inline static std::unique_ptr<TFrm> frm_;
};

} // namespace TestSupport
