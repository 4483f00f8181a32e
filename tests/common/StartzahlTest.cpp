/*
 * Checks how a Startzahl is read from a text and from the program arguments, and how a list of
 * trials is written as CSV with that number in its last column. A missing Startzahl is an empty
 * optional throughout and is written as "Zufall", which keeps it apart from the valid number 0.
 * For refused input only parts of the message are compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/StartzahlU.h"
#include "common/Versuchsliste.h"

namespace {

// The limit is the number of digits, not the size of the type: 1234567890 would fit 32 bits but
// has ten digits. Leading zeros are allowed, so "007" gives 7. Blanks are not trimmed, and digits
// of other scripts are refused although Unicode counts them as digits.
TEST(Startzahl, ReadsOneToNineDigitsAndNothingElse) {
    struct Fall {
        const char* text;
        std::optional<std::uint32_t> wert;
        const char* grund; // part of the message
    };
    const Fall faelle[] = {
        {"0", 0u, nullptr},
        {"42", 42u, nullptr},
        {"007", 7u, nullptr},
        {"999999999", 999999999u, nullptr},
        {"", std::nullopt, "keine Startzahl eingetragen"},
        {"abc", std::nullopt, "„abc“ ist keine Startzahl"},
        {"-1", std::nullopt, "ist keine Startzahl"},
        {"+1", std::nullopt, "ist keine Startzahl"},
        {"1234567890", std::nullopt, "mehr als 9 Ziffern"},
        {"99999999999999999999", std::nullopt, "mehr als 9 Ziffern"},
        {" 42", std::nullopt, "ist keine Startzahl"},
        {"42 ", std::nullopt, "ist keine Startzahl"},
        {"4 2", std::nullopt, "ist keine Startzahl"},
        {"4,2", std::nullopt, "ist keine Startzahl"},
        {"١٢", std::nullopt, "ist keine Startzahl"}, // digits of another script
    };
    for (const Fall& f : faelle) {
        QString fehler;
        EXPECT_EQ(StartzahlU::Lesen(QString::fromUtf8(f.text), &fehler), f.wert) << f.text;
        if (f.grund) {
            EXPECT_TRUE(fehler.contains(QString::fromUtf8(f.grund))) << fehler.toStdString();
            // Each refusal also names the permitted range.
            EXPECT_TRUE(fehler.contains(QStringLiteral("0 bis 999999999"))) << fehler.toStdString();
        }
    }
    EXPECT_EQ(StartzahlU::Text(std::nullopt), QStringLiteral("Zufall"));
    EXPECT_EQ(StartzahlU::Text(5u), QStringLiteral("5"));
}

// AusArgumenten takes its option and the value out of argv and lowers argc, so the rest can be
// read by others. Given twice, the last one counts: of 5 arguments 1 is left and the result is 2.
// A refused value such as "-5" is removed as well.
TEST(Startzahl, TakenFromTheArguments) {
    struct Fall {
        std::vector<std::string> args;
        std::optional<std::uint32_t> wert;
        std::vector<std::string> rest;
        const char* fehler; // part of the message, nullptr: none
    };
    const Fall faelle[] = {
        {{"zinkel1"}, std::nullopt, {"zinkel1"}, nullptr},
        {{"zinkel1", "--startzahl", "42"}, 42u, {"zinkel1"}, nullptr},
        {{"zinkel1", "--zoom", "fit", "--startzahl=0"}, 0u, {"zinkel1", "--zoom", "fit"}, nullptr},
        {{"zinkel1", "--startzahl", "1", "--startzahl", "2"}, 2u, {"zinkel1"}, nullptr},
        {{"zinkel1", "--startzahl"}, std::nullopt, {"zinkel1"}, "der Wert fehlt"},
        {{"zinkel1", "--startzahl", "-5"}, std::nullopt, {"zinkel1"}, "„-5“ ist keine Startzahl"},
        {{"zinkel1", "--startzahl="}, std::nullopt, {"zinkel1"}, "keine Startzahl eingetragen"},
        {{"zinkel1", "--startzahl", "1234567890"}, std::nullopt, {"zinkel1"}, "mehr als 9 Ziffern"},
    };
    for (const Fall& f : faelle) {
        // argv needs writable characters, so it points into a copy. The strings of the copy must
        // not be changed or moved while argv is in use.
        std::vector<std::string> kopie = f.args;
        std::vector<char*> argv;
        for (std::string& a : kopie) argv.push_back(a.data());
        argv.push_back(nullptr);
        int argc = static_cast<int>(kopie.size());
        std::string fehler;
        EXPECT_EQ(StartzahlU::AusArgumenten(argc, argv.data(), &fehler), f.wert) << f.args.back();
        std::vector<std::string> rest(argv.begin(), argv.begin() + argc);
        EXPECT_EQ(rest, f.rest);
        // The closing null pointer must move up with the shortened list, since argv[argc] is null
        // by the C++ standard.
        EXPECT_EQ(argv[static_cast<std::size_t>(argc)], nullptr);
        if (f.fehler)
            EXPECT_NE(fehler.find(f.fehler), std::string::npos) << fehler;
        else
            EXPECT_EQ(fehler, "");
    }
}

TEST(Versuchsliste, CsvWithOneHeaderRowAndTheStartzahlInEveryRow) {
    Versuchsliste::TListe l;
    // The second value of each trial is a way of 3 steps, read from the lowest bit up, 1 as R and
    // 0 as L: 3 is binary 011 and gives RRL, 2 is 010 and gives LRL.
    l.Beginnen(3, 42u);
    l.Neu({1, 5});
    l.Neu({0, 2});
    l.Neu({2, 3});
    EXPECT_EQ(l.Anzahl(), 3);
    EXPECT_EQ(l.Speicher(), 3 * 2 * sizeof(std::int32_t)) << "reserved for the whole run at once";
    // The function supplies only the columns named in the header list; Csv puts the trial number
    // before them and the Startzahl after them. The text "a;b" contains the separator and must
    // therefore come out in quotes.
    const auto zeile = [](std::span<const std::int32_t> w) {
        return QStringList{QString::number(w[0]), Versuchsliste::Weg(w[1], 3), QStringLiteral("a;b")};
    };
    EXPECT_EQ(Versuchsliste::Csv({"Fach", "Weg", "Ä"}, l, zeile),
              QByteArray("\xEF\xBB\xBF"
                         "Versuch;Fach;Weg;\xC3\x84;Startzahl\r\n"
                         "1;1;RLR;\"a;b\";42\r\n"
                         "2;0;LRL;\"a;b\";42\r\n"
                         "3;2;RRL;\"a;b\";42\r\n"));
    // Beginnen drops the trials of the run before, and the new run may have a different number of
    // values per trial.
    l.Beginnen(1, std::nullopt);
    EXPECT_EQ(l.Anzahl(), 0);
    l.Neu({7});
    EXPECT_EQ(
        Versuchsliste::Csv(
            {"Zahl"}, l, [](std::span<const std::int32_t> w) { return QStringList{QString::number(w[0])}; }),
        QByteArray("\xEF\xBB\xBFVersuch;Zahl;Startzahl\r\n1;7;Zufall\r\n"));
    l.Leeren();
    EXPECT_EQ(l.Anzahl(), 0);
}

// An ending .csv is recognised in either case and kept. Any other ending stays part of the name
// and .csv is appended to it.
TEST(Versuchsliste, FileNameEndsInCsv) {
    EXPECT_EQ(Versuchsliste::Dateiname("/tmp/klasse"), "/tmp/klasse.csv");
    EXPECT_EQ(Versuchsliste::Dateiname("/tmp/klasse.csv"), "/tmp/klasse.csv");
    EXPECT_EQ(Versuchsliste::Dateiname("/tmp/klasse.CSV"), "/tmp/klasse.CSV");
    EXPECT_EQ(Versuchsliste::Dateiname("/tmp/7a.würfel"), "/tmp/7a.würfel.csv")
        << "nothing of the name is lost";
}

} // namespace
