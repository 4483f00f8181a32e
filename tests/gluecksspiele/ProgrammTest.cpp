/*
 * Creates the program's forms and checks that their help contexts lead to topics with text and
 * that their controls have names for screen readers.
 */
#include <gtest/gtest.h>

#include "gluecksspiele/Zinkel1.h"
#include "platform/HelpFile.h"
#include "support/Formulare.h"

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

TEST(Programm1, EveryControlHasANameForScreenReaders) {
    Zinkel1::ErzeugeFormulare();
    const QStringList namenlos = TestSupport::NamenloseSteuerelemente();
    EXPECT_TRUE(namenlos.isEmpty()) << namenlos.join(QStringLiteral("\n")).toStdString();
}

} // namespace
