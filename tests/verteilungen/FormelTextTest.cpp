#include <gtest/gtest.h>

#include "common/FormelText.h"
#include "common/GlobalU.h"

namespace {

constexpr int X = 10;
constexpr int Y = 20;
constexpr int G = 12;
constexpr ui::TColor Farbe = 0x123456;

// The width of one character as FormelText measures it, in a face and size of our choosing.
int Breite(const QString& zeichen, const QString& face, int groesse) {
    ui::Surface s(10, 10);
    s.SetFont(face, groesse, true, ui::clBlack);
    return s.TextWidth(zeichen);
}

struct Zeichen {
    QString Text;
    QString Face;
    int Groesse;
    int Dy; // against Y
};

class FormelTextTest : public ::testing::Test {
  protected:
    ui::Surface s{400, 60};
    void SetUp() override { s.SetBrushStyle(ui::BrushStyle::Clear); }

    // Draws the formula and checks every character drawn: text, face, size, place; each one starts
    // where the one before ended plus 2 pixels (the pen offsets in `vorschub` are added before it).
    void Pruefe(const QString& formel, const std::vector<Zeichen>& erwartet,
                const std::vector<int>& vorschub = {}) {
        s.ClearJournal();
        GlobalU::FormelText(s, X, Y, Farbe, formel, G);
        const auto& j = s.Journal();
        ASSERT_EQ(j.size(), erwartet.size()) << formel.toStdString();
        int x = X;
        for (std::size_t i = 0; i < erwartet.size(); ++i) {
            if (i < vorschub.size()) x += vorschub[i];
            SCOPED_TRACE(formel.toStdString() + " character " + std::to_string(i));
            EXPECT_EQ(j[i].Text, erwartet[i].Text);
            EXPECT_EQ(j[i].FontName, erwartet[i].Face);
            EXPECT_EQ(j[i].FontSize, erwartet[i].Groesse);
            EXPECT_EQ(j[i].X, x);
            EXPECT_EQ(j[i].Y, Y + erwartet[i].Dy);
            EXPECT_TRUE(j[i].Bold);
            EXPECT_EQ(j[i].Color, Farbe);
            EXPECT_FALSE(j[i].Opaque);
            // The "#-" dash advances by the width of the hyphen it stands for.
            const QString gemessen = j[i].Text == QStringLiteral("\u2013") ? QStringLiteral("-") : j[i].Text;
            x += Breite(gemessen, j[i].FontName, j[i].FontSize) + 2;
        }
    }
};

const QString A = QStringLiteral("Arial");
const QString S = QStringLiteral("Symbol");

TEST_F(FormelTextTest, GreekLettersAndMinusComeFromTheSymbolFaceOneHigher) {
    Pruefe(QStringLiteral("#m"), {{"m", S, G, -1}});
    Pruefe(QStringLiteral("#s\u00b7P(H=k)"), {{"s", S, G, -1},
                                              {"\u00b7", A, G, 0},
                                              {"P", A, G, 0},
                                              {"(", A, G, 0},
                                              {"H", A, G, 0},
                                              {"=", A, G, 0},
                                              {"k", A, G, 0},
                                              {")", A, G, 0}});
    Pruefe(QStringLiteral("#a#p"), {{"a", S, G, -1}, {"p", S, G, -1}});
    // A plain minus is the symbol face's, the escaped one an en dash in Arial.
    Pruefe(QStringLiteral("#m - 2\u00b7#s"), {{"m", S, G, -1},
                                              {" ", A, G, 0},
                                              {"-", S, G, 0},
                                              {" ", A, G, 0},
                                              {"2", A, G, 0},
                                              {"\u00b7", A, G, 0},
                                              {"s", S, G, -1}});
    Pruefe(QStringLiteral("#m #- 3"),
           {{"m", S, G, -1}, {" ", A, G, 0}, {"\u2013", A, G, 0}, {" ", A, G, 0}, {"3", A, G, 0}});
}

TEST_F(FormelTextTest, SuperscriptsAndSubscripts) {
    // ^(12): both digits raised 3 pixels and 2 points smaller, the parentheses take no room.
    Pruefe(QStringLiteral("^(12)"), {{"1", A, G - 2, -3}, {"2", A, G - 2, -3}});
    // After the group the line goes on at its normal height.
    Pruefe(QStringLiteral("e^(12)x"),
           {{"e", A, G, 0}, {"1", A, G - 2, -3}, {"2", A, G - 2, -3}, {"x", A, G, 0}});
    Pruefe(QStringLiteral("^2x"), {{"2", A, G - 2, -3}, {"x", A, G, 0}});
    // A subscript keeps the face of the character before: after a plain "-" that is the symbol face.
    Pruefe(QStringLiteral("-!1"), {{"-", S, G, 0}, {"1", S, G - 2, 8}});
    Pruefe(QStringLiteral("k!1"), {{"k", A, G, 0}, {"1", A, G - 2, 8}});
}

TEST_F(FormelTextTest, UnknownEscapesAndTrailingMarkupOnlyTakeRoom) {
    // "#q" draws nothing but moves the pen by the width of "q" plus 2.
    Pruefe(QStringLiteral("#qA"), {{"A", A, G, 0}}, {Breite(QStringLiteral("q"), A, G) + 2});
    for (const char* t : {"A#", "A^", "A!"}) Pruefe(QString::fromUtf8(t), {{"A", A, G, 0}});
    Pruefe(QString(), {});
}

TEST_F(FormelTextTest, FormulasAreWiderThanPlainTextAndLeaveTheLastFont) {
    const QString text = QStringLiteral("P(H=k)");
    GlobalU::FormelText(s, X, Y, Farbe, text + QStringLiteral("#m"), G);
    const auto& j = s.Journal();
    ASSERT_EQ(j.size(), 7u);
    ui::Surface m(10, 10);
    m.SetFont(A, G, true, Farbe);
    EXPECT_EQ(j[6].X - X, m.TextWidth(text) + 2 * text.size());
    // The font is left as the last character set it.
    EXPECT_EQ(s.Font.Name, S);
    EXPECT_EQ(s.Font.Size, G);
    EXPECT_TRUE(s.Font.Bold);
    EXPECT_EQ(s.Font.Color, Farbe);
}

TEST_F(FormelTextTest, DrawsWithTheCallersBrush) {
    s.SetBrushColor(ui::clYellow);
    GlobalU::FormelText(s, X, Y, Farbe, QStringLiteral("#m"), G);
    ASSERT_EQ(s.Journal().size(), 1u);
    EXPECT_TRUE(s.Journal()[0].Opaque);
    EXPECT_EQ(s.Pixel(X, Y - 1), ui::clYellow);
}

} // namespace
