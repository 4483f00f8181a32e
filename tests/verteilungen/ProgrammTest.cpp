#include <gtest/gtest.h>

#include "platform/help/HelpFile.h"
#include "support/Formulare.h"
#include "verteilungen/Zinkel2.h"

using namespace Zinkel2;

namespace {

// Every help context any form or control of the program uses has a topic with text in Zinkel2.hlp.
TEST(Programm2, EveryHelpContextHasItsTopic) {
    Zinkel2::ErzeugeFormulare();
    const auto kontexte = TestSupport::AlleHilfekontexte();
    EXPECT_GE(kontexte.size(), 8u) << "the start window, five windows and the key figures";
    QString fehler;
    const auto datei =
        ui::HelpFile::Load(TestSupport::HilfedateiNebenProgramm(QStringLiteral("Zinkel2.hlp")), &fehler);
    ASSERT_TRUE(datei) << fehler.toStdString();
    for (int k : kontexte) {
        // A missing topic ends the test here, because the next line dereferences the pointer.
        const ui::HelpTopic* t = datei->Topic(k);
        ASSERT_NE(t, nullptr) << "no topic " << k;
        EXPECT_GT(t->Html.size(), 200) << "topic " << k << " is nearly empty";
    }
}

// The help names every menu item of every window, as the window shows it.
TEST(Programm2, TheHelpNamesEveryMenuItemOfItsWindow) {
    Zinkel2::ErzeugeFormulare();
    QString fehler;
    const auto datei =
        ui::HelpFile::Load(TestSupport::HilfedateiNebenProgramm(QStringLiteral("Zinkel2.hlp")), &fehler);
    ASSERT_TRUE(datei) << fehler.toStdString();
    const QStringList fehlend = TestSupport::MenuepunkteOhneHilfe(*datei);
    EXPECT_TRUE(fehlend.isEmpty()) << fehlend.join(QStringLiteral("\n")).toStdString();
}

TEST(Programm2, EveryControlHasANameForScreenReaders) {
    // Called again because this test may also run alone, without the one above.
    Zinkel2::ErzeugeFormulare();
    const QStringList namenlos = TestSupport::NamenloseSteuerelemente();
    EXPECT_TRUE(namenlos.isEmpty()) << namenlos.join(QStringLiteral("\n")).toStdString();
}

} // namespace
