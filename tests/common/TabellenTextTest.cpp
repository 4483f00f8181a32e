/*
 * Checks how a table, held as a list of string rows, becomes tab-separated and semicolon-separated
 * text, and how a frequency table is built from outcomes. Each conversion case carries both
 * expected texts, so the differing rules of the two formats stand side by side.
 */
#include <gtest/gtest.h>

#include "common/TabellenText.h"

namespace {

struct TFall {
    const char* Name;
    TabellenText::TTabelle Tabelle;
    QString Tsv;
    QString Csv;
};

} // namespace

TEST(TabellenText, TsvAndCsvOfACase) {
    // Tsv never quotes: it turns a tab or line break inside a cell into a space. Csv quotes cells
    // with a semicolon, quote, line break or outer space and doubles inner quotes, so say "x"
    // becomes "say ""x""".
    const TFall faelle[] = {
        {"header, row and sum row as drawn",
         {{"Augen", "Anzahl", "Simuliert", "Berechnet"},
          {"1", "2", "16,67%", "16,67%"},
          {"Summe", "12", "100,00%", "100,00%"}},
         "Augen\tAnzahl\tSimuliert\tBerechnet\n1\t2\t16,67%\t16,67%\nSumme\t12\t100,00%\t100,00%\n",
         "Augen;Anzahl;Simuliert;Berechnet\r\n1;2;16,67%;16,67%\r\nSumme;12;100,00%;100,00%\r\n"},
        {"decimal comma needs no quotes, semicolon and quote do",
         {{"a;b", "say \"x\"", "3,5"}},
         "a;b\tsay \"x\"\t3,5\n",
         "\"a;b\";\"say \"\"x\"\"\";3,5\r\n"},
        {"tab and line break inside a cell", {{"a\tb", "c\nd"}}, "a b\tc d\n", "a\tb;\"c\nd\"\r\n"},
        {"leading and trailing spaces are kept by quoting, empty cells stay empty",
         {{" 1 - 18", "", "x "}},
         " 1 - 18\t\tx \n",
         "\" 1 - 18\";;\"x \"\r\n"},
        {"an empty row between two tables", {{"a"}, {}, {"b"}}, "a\n\nb\n", "a\r\n\r\nb\r\n"},
        {"umlauts pass unchanged",
         {{"rel.Häuf. h", "P( H = k )"}},
         "rel.Häuf. h\tP( H = k )\n",
         "rel.Häuf. h;P( H = k )\r\n"},
    };
    for (const TFall& f : faelle) {
        EXPECT_EQ(TabellenText::Tsv(f.Tabelle), f.Tsv) << f.Name;
        EXPECT_EQ(TabellenText::Csv(f.Tabelle), f.Csv) << f.Name;
    }
    // No rows give no text, not even a line end.
    EXPECT_EQ(TabellenText::Tsv({}), QString());
}

TEST(TabellenText, FrequencyTableBeforeAndAfterARun) {
    const QList<TabellenText::TAusgang> ausgaenge{{"0", 3, 25.0L}, {"1", 1, 75.0L}};
    // Three of four trials give 75,00% simulated, beside the 25,00% passed in as calculated.
    const TabellenText::TTabelle nachher = TabellenText::Haeufigkeiten("Wappen", ausgaenge, true, 4, 4);
    const TabellenText::TTabelle erwartet{{"Wappen", "Anzahl", "Simuliert", "Berechnet"},
                                          {"0", "3", "75,00%", "25,00%"},
                                          {"1", "1", "25,00%", "75,00%"},
                                          {"Summe", "4", "100,00%", "100,00%"}};
    EXPECT_EQ(nachher, erwartet);
    // Before the run only the calculated column is filled, as on the screen.
    const TabellenText::TTabelle vorher = TabellenText::Haeufigkeiten("Wappen", ausgaenge, false, 0, 4);
    // Row 0 is the header. The outcomes still carry their counts 3 and 1, yet those cells must
    // stay blank.
    EXPECT_EQ(vorher.at(1), (QStringList{"0", "", "", "25,00%"}));
    EXPECT_EQ(vorher.at(3), (QStringList{"Summe", "", "", "100,00%"}));
}
