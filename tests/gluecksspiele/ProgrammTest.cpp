#include <QCoreApplication>
#include <gtest/gtest.h>

#include "common/RahmenU.h"
#include "common/StartwerteDlgU.h"
#include "gluecksspiele/StartU.h"
#include "gluecksspiele/Zinkel1.h"
#include "platform/Testing.h"
#include "platform/drawing/Surface.h"
#include "platform/help/HelpFile.h"
#include "support/Formulare.h"

using namespace Zinkel1;

namespace {

// Every help context any form or control of the program uses has a topic with text in Zinkel1.hlp.
TEST(Programm1, EveryHelpContextHasItsTopic) {
    Zinkel1::ErzeugeFormulare();
    const auto kontexte = TestSupport::AlleHilfekontexte();
    // Without a minimum, an empty list would let the loop below pass without checking a topic.
    EXPECT_GE(kontexte.size(), 9u) << "the start window, seven experiments and the key figures";
    QString fehler;
    const auto datei =
        ui::HelpFile::Load(TestSupport::HilfedateiNebenProgramm(QStringLiteral("Zinkel1.hlp")), &fehler);
    // Both this and the null check in the loop are assertions, because the lines after them
    // dereference the pointers.
    ASSERT_TRUE(datei) << fehler.toStdString();
    for (int k : kontexte) {
        const ui::HelpTopic* t = datei->Topic(k);
        ASSERT_NE(t, nullptr) << "no topic " << k;
        EXPECT_GT(t->Html.size(), 200) << "topic " << k << " is nearly empty";
    }
}

// The help names every menu item of every window, as the window shows it.
TEST(Programm1, TheHelpNamesEveryMenuItemOfItsWindow) {
    Zinkel1::ErzeugeFormulare();
    QString fehler;
    const auto datei =
        ui::HelpFile::Load(TestSupport::HilfedateiNebenProgramm(QStringLiteral("Zinkel1.hlp")), &fehler);
    ASSERT_TRUE(datei) << fehler.toStdString();
    const QStringList fehlend = TestSupport::MenuepunkteOhneHilfe(*datei);
    EXPECT_TRUE(fehlend.isEmpty()) << fehlend.join(QStringLiteral("\n")).toStdString();
}

TEST(Programm1, EveryControlHasANameForScreenReaders) {
    Zinkel1::ErzeugeFormulare();
    const QStringList namenlos = TestSupport::NamenloseSteuerelemente();
    EXPECT_TRUE(namenlos.isEmpty()) << namenlos.join(QStringLiteral("\n")).toStdString();
}

// At start-up no window holds a picture of its surfaces, the start window on screen included; a
// window that ran holds some, and closed it gives all of them back.
TEST(Programm1, SurfacesHoldMemoryOnlyWhileTheirWindowIsOpen) {
    Zinkel1::ErzeugeFormulare();
    const qint64 vorher = ui::Surface::PictureBytes();
    StartU::frmStart->Show();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(ui::Surface::PictureBytes(), vorher);
    using E = Zinkel1::Experiment;
    for (E e : {E::Wuerfel, E::Muenzen, E::Gluecksrad, E::Urne, E::Roulette, E::Galtonbrett, E::Grenzwert}) {
        auto* f = dynamic_cast<RahmenU::TExperimentFenster*>(Zinkel1::Fenster(e));
        ASSERT_NE(f, nullptr);
        qint64 offen = 0;
        ui::OnNextShowModal([&](ui::Form&) {
            ui::OnNextShowModal([](ui::Form& d) {
                auto& dlg = dynamic_cast<StartwerteDlgU::TStartwerteDlg&>(d);
                // The law of large numbers chooses its count among fixed ones.
                if (dlg.EdtAnzahl) dlg.EdtAnzahl->SetText(QStringLiteral("500"));
                dlg.ScrFaktor.SetPosition(0);
                dlg.btnOk.Click();
            });
            f->Startwerte->Click();
            f->Simulation->Click();
            for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
            offen = ui::Surface::PictureBytes();
            f->Close();
        });
        f->ShowModal();
        EXPECT_GT(offen, vorher) << f->Caption().toStdString();
        EXPECT_EQ(ui::Surface::PictureBytes(), vorher) << f->Caption().toStdString();
    }
    StartU::frmStart->Hide();
}

} // namespace
