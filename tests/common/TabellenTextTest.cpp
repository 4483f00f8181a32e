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

// The cells that are numbers as the windows write them, with the value and the format a spreadsheet
// gets beside the text; everything else stays text.
TEST(TabellenText, NumberCellsAndTheirFormats) {
    struct TZelle {
        const char* Text;
        bool Zahl;
        long double Wert;
        const char* Format;
    };
    const TZelle zellen[] = {
        {"24", true, 24, "0"},
        {"24,61%", true, 0.2461L, "0.00%"},
        {"100,00%", true, 1, "0.00%"},
        {"0,5", true, 0.5L, "0.0"},
        {"-1,25", true, -1.25L, "0.00"},
        {"7%", true, 0.07L, "0%"},
        {"Summe", false, 0, ""},
        {"", false, 0, ""},
        {"1 - 18", false, 0, ""},
        {"24,", false, 0, ""},
        {",5", false, 0, ""},
        {"1,2,3", false, 0, ""},
        {"24.61", false, 0, ""},
        {"%", false, 0, ""},
        {"P( H = k )", false, 0, ""},
    };
    for (const TZelle& z : zellen) {
        const auto zahl = TabellenText::Zahl(QString::fromUtf8(z.Text));
        ASSERT_EQ(zahl.has_value(), z.Zahl) << z.Text;
        if (!zahl) continue;
        EXPECT_NEAR(static_cast<double>(zahl->Wert), static_cast<double>(z.Wert), 1e-12) << z.Text;
        EXPECT_EQ(zahl->Format, QString::fromUtf8(z.Format)) << z.Text;
    }
}

// One table: header cells in the first row and after an empty row, the window's texts escaped, and
// each number cell with its value beside its text.
TEST(TabellenText, HtmlTableOfTwoParts) {
    const QString html = TabellenText::Html(
        {{"Augen", "Anzahl"}, {"1", "24,61%"}, {"Summe", "<5 & 6>"}, {}, {"Farbe", "Anzahl"}, {"rot", "3"}});
    EXPECT_EQ(html.count("<table"), 1);
    EXPECT_EQ(html.count("<tr>"), 6);
    EXPECT_EQ(html.count("<th"), 4);
    EXPECT_TRUE(html.contains("<th>Augen</th><th>Anzahl</th>"));
    EXPECT_TRUE(html.contains("<td sdval=\"0.2461\" sdnum=\"1033;1033;0.00%\" x:num=\"0.2461\" "
                              "style=\"mso-number-format:'0.00%'\">24,61%</td>"));
    EXPECT_TRUE(html.contains("<td>Summe</td><td>&lt;5 &amp; 6&gt;</td>"));
    EXPECT_TRUE(html.contains("<th>Farbe</th>"));
    EXPECT_TRUE(html.contains("<td>rot</td><td sdval=\"3\""));
}
