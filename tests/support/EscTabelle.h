#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "common/GlobalU.h"
#include "common/KennzahlenDlgU.h"
#include "common/RahmenU.h"
#include "common/StartwerteDlgU.h"
#include "platform/Testing.h"
#include "platform/accessibility/Accessible.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Dialogs.h"
#include "platform/system/Application.h"
#include "support/Fenster.h"
#include "support/Lauf.h"

// The table of ESC cases both programs run over their simulation windows: ESC as the keyboard sends
// it, wherever the focus is, ends a run while it runs after the trial under way, while it is paused at
// once; an ESC pressed before a run does not end it. Each program lists its windows (TArt) and the
// rows (TFall) and instantiates TEscImLauf.
namespace TestSupport::EscTabelle {

using RahmenU::TExperimentFenster;
using StartwerteDlgU::TStartwerteDlg;

inline const QString kAnhalten = QStringLiteral("Berechnung anhalten ( ABBRUCH mit ESC )");
inline const QString kFortsetzen = QStringLiteral("Berechnung fortsetzen ( ABBRUCH mit ESC )");

// A window of its own with its dialog, set into the program's module pointers for its lifetime.
class TOffen {
  public:
    virtual ~TOffen() = default;
    virtual TExperimentFenster& Frm() = 0;
};

template <class TDlg, class TFrm, TDlg*& DlgZeiger, TFrm*& FrmZeiger> class TEigenes : public TOffen {
  public:
    TEigenes() : altDlg_(DlgZeiger), altFrm_(FrmZeiger) {
        DlgZeiger = dlg_.get();
        FrmZeiger = frm_.get();
    }
    ~TEigenes() override {
        DlgZeiger = altDlg_;
        FrmZeiger = altFrm_;
    }
    TExperimentFenster& Frm() override { return *frm_; }

  private:
    std::unique_ptr<TDlg> dlg_ = std::make_unique<TDlg>();
    std::unique_ptr<TFrm> frm_ = std::make_unique<TFrm>();
    TDlg* altDlg_;
    TFrm* altFrm_;
};

template <class TDlg, class TFrm, TDlg*& DlgZeiger, TFrm*& FrmZeiger> std::unique_ptr<TOffen> Erzeuge() {
    return std::make_unique<TEigenes<TDlg, TFrm, DlgZeiger, FrmZeiger>>();
}

template <class A> int Summe(const A& a) { return std::accumulate(std::begin(a), std::end(a), 0); }

// What differs from window to window.
struct TArt {
    const char* Name;
    std::unique_ptr<TOffen> (*Oeffnen)();
    // The window's own choices and the count, in its open start-values dialog.
    std::function<void(TStartwerteDlg&, int anzahl)> Einstellen;
    int Lang; // planned trials of a run that ESC is to end
    int Kurz; // planned trials of a run that is to go to its end
    // The trials the window's counters hold.
    std::function<int()> Gezaehlt;
};

inline void Anzahl(TStartwerteDlg& d, int n) {
    ASSERT_NE(d.EdtAnzahl, nullptr);
    d.EdtAnzahl->SetText(QString::number(n));
}

template <class TDlg> TDlg& Als(TStartwerteDlg& d) { return dynamic_cast<TDlg&>(d); }
template <class TFrm> TFrm& Als(TExperimentFenster& f) { return dynamic_cast<TFrm&>(f); }

enum class TModus { Laufend, Angehalten, EscVorDemLauf };

// Where the focus is when ESC is pressed; no widget: nothing has it, the key goes to the window.
struct TZiel {
    const char* Name;
    std::function<QWidget*(TExperimentFenster&)> Widget;
};

inline const TZiel kFenster{"Fenster", [](TExperimentFenster&) -> QWidget* { return nullptr; }};
inline const TZiel kDialog{"Dialog", {}};

struct TFall {
    const TArt* Art;
    TModus Modus;
    TZiel Ziel;
};

inline std::string FallName(const ::testing::TestParamInfo<TFall>& i) {
    const char* modus = i.param.Modus == TModus::Laufend      ? "Laufend"
                        : i.param.Modus == TModus::Angehalten ? "Angehalten"
                                                              : "EscVorDemLauf";
    return std::string(i.param.Art->Name) + "_" + modus + "_" + i.param.Ziel.Name;
}

inline void PrintTo(const TFall& f, std::ostream* os) { *os << f.Art->Name << "/" << f.Ziel.Name; }

class TEscImLauf : public ::testing::TestWithParam<TFall> {
  protected:
    explicit TEscImLauf(GlobalU::TProgramm programm) : programm_(programm) {}
    void SetUp() override {
        GlobalU::Programm = programm_;
        altKz_ = KennzahlenDlgU::frmKennzahlenDlg;
        KennzahlenDlgU::frmKennzahlenDlg = &kz_;
        offen_ = GetParam().Art->Oeffnen();
        // As after the program's start-up: the title is the program's until a run turns it.
        ui::Application::SetTitle(GlobalU::ProgrammTitel());
        ui::ClearMessages();
        Frm().Show();
        QApplication::processEvents();
    }
    void TearDown() override {
        if (Frm().Showing()) Frm().Close();
        offen_.reset();
        KennzahlenDlgU::frmKennzahlenDlg = altKz_;
        ui::Application::ClearRandomOverrides();
    }

    void EndetDenLauf();

    TExperimentFenster& Frm() const { return offen_->Frm(); }
    int Gezaehlt() const { return GetParam().Art->Gezaehlt(); }

    // Start values through the dialog; `imDialog` acts on the open dialog before OK.
    void Startwerte(int anzahl, int tempo, const std::function<void(TStartwerteDlg&)>& imDialog = {}) {
        const TArt& art = *GetParam().Art;
        TestSupport::BeimNaechstenDialog([&](ui::Form& f) {
            auto& d = dynamic_cast<TStartwerteDlg&>(f);
            art.Einstellen(d, anzahl);
            d.ScrFaktor.SetPosition(tempo);
            if (imDialog) imDialog(d);
            d.btnOk.Click();
        });
        ASSERT_TRUE(Frm().Startwerte->Click());
        // The desktop hands the activation back to the window once its dialog has closed.
        Frm().Window()->activateWindow();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), Frm().Window());
        ASSERT_TRUE(GlobalU::StartwerteGesetzt);
        ASSERT_TRUE(Frm().Simulation->Enabled());
    }

    // Puts the focus where the case says; the key then goes there.
    void Fokus() {
        QWidget* ziel = GetParam().Ziel.Widget(Frm());
        if (ziel) {
            ASSERT_TRUE(ziel->isVisible()) << GetParam().Ziel.Name;
            ziel->setFocus(Qt::OtherFocusReason);
            ASSERT_EQ(QApplication::focusWidget(), ziel) << GetParam().Ziel.Name;
        } else {
            if (QWidget* w = QApplication::focusWidget()) w->clearFocus();
            ASSERT_EQ(QApplication::focusWidget(), nullptr);
        }
        ASSERT_EQ(QApplication::activeWindow(), Frm().Window());
    }

    // During a run the marquee stands in the title, turned by at least one tick.
    bool MarqueeGedreht() const {
        const QString t = ui::Application::Title();
        const QString& m = Frm().P.Lauftitel;
        return t != GlobalU::ProgrammTitel() && t.size() == m.size() && (m + m).contains(t);
    }

    // The state "run ended" of the menu; the title is the program's again.
    void PruefeLaufEnde() {
        TExperimentFenster& f = Frm();
        EXPECT_FALSE(f.LaufAktiv());
        EXPECT_TRUE(f.Formular.Visible());
        EXPECT_TRUE(f.Startwerte->Visible());
        EXPECT_TRUE(f.Simulation->Visible());
        EXPECT_TRUE(f.Simulation->Enabled());
        EXPECT_TRUE(f.Erklaerung.Visible());
        EXPECT_FALSE(f.Stoppen->Visible());
        EXPECT_TRUE(f.Speichern.Reachable());
        EXPECT_TRUE(f.Drucken.Reachable());
        if (f.Kennzahlen) {
            EXPECT_TRUE(f.Kennzahlen->Visible());
            EXPECT_TRUE(f.Kennzahlen->Enabled());
        }
        EXPECT_EQ(ui::Application::Title(), GlobalU::ProgrammTitel());
    }

    // Painted anew (as when the window is uncovered), each box writes every text that the run left in
    // it again, unchanged: the trials done, not the trials planned. (A cell the run never wrote, an
    // outcome that did not come, may get its zero now: the paint handlers write every row.)
    void ZeichnetGleichWieder() {
        for (ui::PaintBox* b : ui::PaintBoxesOf(Frm())) {
            ui::Surface& s = b->Canvas();
            std::map<std::pair<int, int>, QString> stehtDa; // the last text written at each centre
            for (const ui::TextRecord& r : s.Journal())
                stehtDa[{r.X + r.Width / 2, r.Y + r.Height / 2}] = r.Text;
            s.ClearJournal();
            b->Repaint();
            int wieder = 0;
            for (const ui::TextRecord& r : s.Journal()) {
                const int x = r.X + r.Width / 2, y = r.Y + r.Height / 2;
                const auto da = stehtDa.find({x, y});
                if (da == stehtDa.end()) continue;
                ++wieder;
                EXPECT_EQ(r.Text, da->second) << "repainted at (" << x << ", " << y << ")";
            }
            EXPECT_TRUE(stehtDa.empty() || wieder > 0) << "the repaint wrote none of the run's texts again";
        }
    }

    GlobalU::TProgramm programm_;
    TfrmKennzahlenDlg kz_;
    TfrmKennzahlenDlg* altKz_ = nullptr;
    std::unique_ptr<TOffen> offen_;
};

// ESC is pressed once trial k is done and the marquee has turned (so the title has something to
// return from).
inline constexpr int kAbVersuch = 3;
// A millisecond a trial (a board: a frame) while running: the marquee turns before the run has got far.
inline constexpr int kTempo = 1;

// The test of one row of the table.
inline void TEscImLauf::EndetDenLauf() {
    const TFall& fall = GetParam();
    const TArt& art = *fall.Art;
    TExperimentFenster& f = Frm();

    if (fall.Modus == TModus::EscVorDemLauf) {
        bool offen = false;
        bool gesehen = false;
        Startwerte(art.Kurz, 0, [&](TStartwerteDlg& d) {
            // The press in the dialog is seen; a second one stays pending, and the run must ignore it.
            TestSupport::DrueckeEsc();
            gesehen = ui::Application::EscapePressed();
            TestSupport::DrueckeEsc();
            offen = d.Showing();
        });
        EXPECT_TRUE(gesehen) << "the key never reached the query";
        EXPECT_TRUE(offen) << "ESC does nothing in the dialog";
        ASSERT_TRUE(f.Simulation->Click());
        EXPECT_FALSE(GlobalU::EscGedrueckt);
        EXPECT_EQ(GlobalU::AktVersuch, art.Kurz);
        EXPECT_EQ(Gezaehlt(), art.Kurz);
        PruefeLaufEnde();
        return;
    }

    const bool pause = fall.Modus == TModus::Angehalten;
    Startwerte(art.Lang, pause ? 0 : kTempo);
    if (HasFatalFailure()) return;

    int beiEsc = -1; // AktVersuch when ESC went down
    int gezaehltBeiEsc = -1;
    int angehaltenBei = -1;
    int pausenRunden = 0;
    bool stillstand = true;
    QElapsedTimer seitPause;
    TestSupport::JedeRunde schritt([&] {
        if (!f.LaufAktiv()) return true;
        if (beiEsc >= 0) {
            // Still in the run after the press: running, it may finish the trial under way (the next
            // one, if the key came between two); paused, not even that.
            if (!pause && GlobalU::AktVersuch <= gezaehltBeiEsc + 1) return false;
            ADD_FAILURE() << "ESC did not end the run";
            if (pause) f.Stoppen->Click(); // let the run go to its end
            return true;
        }
        if (GlobalU::AktVersuch < kAbVersuch) return false;
        if (pause) {
            if (angehaltenBei < 0) {
                EXPECT_TRUE(f.Stoppen->Click());
                angehaltenBei = GlobalU::AktVersuch;
                seitPause.start();
                return false;
            }
            if (GlobalU::AktVersuch != angehaltenBei) stillstand = false;
            // The trial under way lands first; then the pause loop serves the rounds.
            if (Gezaehlt() != GlobalU::AktVersuch) return false;
            if (++pausenRunden < 2 || (!MarqueeGedreht() && seitPause.elapsed() < 3000)) return false;
            EXPECT_FALSE(GlobalU::Laeuft);
            EXPECT_EQ(f.Stoppen->Caption(), kFortsetzen);
        } else {
            if (!MarqueeGedreht()) return false;
            EXPECT_EQ(f.Stoppen->Caption(), kAnhalten);
        }
        EXPECT_TRUE(MarqueeGedreht());
        EXPECT_TRUE(f.Stoppen->Visible());
        EXPECT_FALSE(f.Startwerte->Visible());
        Fokus();
        beiEsc = GlobalU::AktVersuch;
        gezaehltBeiEsc = Gezaehlt();
        TestSupport::DrueckeEsc();
        return false;
    });
    ASSERT_TRUE(f.Simulation->Click());

    ASSERT_GE(beiEsc, kAbVersuch) << "ESC was never pressed";
    EXPECT_TRUE(GlobalU::EscGedrueckt);
    if (pause) {
        EXPECT_TRUE(stillstand) << "a trial went on in the pause";
        EXPECT_EQ(GlobalU::AktVersuch, angehaltenBei) << "ESC in the pause ends the run at once";
        EXPECT_EQ(gezaehltBeiEsc, angehaltenBei);
        // The pause is left as it was: the next run resets it.
        EXPECT_FALSE(GlobalU::Laeuft);
        EXPECT_EQ(f.Stoppen->Caption(), kFortsetzen);
    } else {
        EXPECT_EQ(GlobalU::AktVersuch, gezaehltBeiEsc + 1) << "the trial under way is the last";
    }
    EXPECT_EQ(Gezaehlt(), GlobalU::AktVersuch) << "the counters hold the trials done";
    EXPECT_LT(GlobalU::AktVersuch, art.Lang);
    PruefeLaufEnde();
    ZeichnetGleichWieder();
}

} // namespace TestSupport::EscTabelle
