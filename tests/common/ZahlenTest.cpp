#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "common/Zahlen.h"

namespace {

TEST(Zahlentext, FixedNotationWithDecimalCommaAndSevenSignificantDigits) {
    struct Fall {
        long double wert;
        int stellen;
        const char* text;
    };
    const Fall faelle[] = {
        {24.609375L, 2, "24,61"},
        {0.5L, 2, "0,50"},
        {100.0L, 2, "100,00"},
        {16.666666L, 2, "16,67"},
        {0.005L, 2, "0,01"},
        {0.004999L, 2, "0,00"},
        {-0.0001L, 2, "0,00"},
        {-2.25L, 1, "-2,3"},
        {3.1622777L, 3, "3,162"},
        {250.0L, 0, "250"},
        {0.8133L, 4, "0,8133"},
        {99.996L, 2, "100,00"},
        {0.125L, 2, "0,13"},
        {1234567.89L, 2, "1234568,00"},
        {11.18034L, 4, "11,1803"},
        {0.0L, 3, "0,000"},
        {20.0L, 2, "20,00"},
        // Beyond the seventh significant digit zeros; a carry out of the first digit adds one.
        {123456789.0L, 0, "123456800"},
        {9999999.6L, 0, "10000000"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Zahlen::FloatToText(f.wert, f.stellen), QString::fromUtf8(f.text))
            << static_cast<double>(f.wert);
    EXPECT_EQ(Zahlen::FloatToText(1.2345678L, 4, 5), QStringLiteral("1,2346"));
    EXPECT_EQ(Zahlen::FloatToText(std::numeric_limits<long double>::infinity(), 2), QStringLiteral("0"));
    EXPECT_EQ(Zahlen::FloatToText(std::numeric_limits<long double>::quiet_NaN(), 2), QStringLiteral("0"));
}

TEST(Runden, HalvesGoToEven) {
    EXPECT_EQ(Zahlen::Rnd(2.5L), 2);
    EXPECT_EQ(Zahlen::Rnd(3.5L), 4);
    EXPECT_EQ(Zahlen::Rnd(-2.5L), -2);
    EXPECT_EQ(Zahlen::Rnd(2.4999L), 2);
    EXPECT_EQ(Zahlen::Rnd(23.8L), 24);
    EXPECT_EQ(Zahlen::Rnd(66.53L), 67);
}

// A share of the trials is written from whole numbers; the text must be the one of the general way
// (the share as a long double, rounded to 18 digits and then half away from zero) for every count,
// also at the halves and right beside them, and for counts of several decimals and large totals.
TEST(Prozenttext, SharesOfTheTrialsAsTheGeneralWayWritesThem) {
    const auto allgemein = [](std::int32_t a, std::int32_t von, int stellen) {
        return Zahlen::ProzentText(static_cast<long double>(a) / von * 100, stellen);
    };
    const auto vergleiche = [&allgemein](std::int32_t a, std::int32_t von, int stellen) {
        EXPECT_EQ(Zahlen::Prozent(a, von, stellen), allgemein(a, von, stellen))
            << a << " of " << von << " with " << stellen << " decimals";
    };
    // Every count of the totals a window is run with, small and large, and every decimal count.
    for (const std::int32_t von : {1, 2, 3, 6, 7, 8, 16, 40, 80, 96, 125, 160, 333, 1000, 1024, 4096})
        for (std::int32_t a = 0; a <= von; ++a)
            for (int stellen = 0; stellen <= 4; ++stellen) vergleiche(a, von, stellen);
    // Halves of the last decimal, exactly (1 of 8 = 12,5 %; 1 of 16 = 6,25 %; 1 of 160 = 0,625 %) and
    // one count beside them in large totals, where the long double is furthest from the exact share.
    for (const std::int32_t von : {10'000, 80'000, 160'000, 999'999, 1'000'000, 16'777'216, 100'000'000,
                                   2'000'000'000, std::numeric_limits<std::int32_t>::max()})
        for (std::int64_t a : std::vector<std::int64_t>{0, 1, 5, 7, 125, von / 8, von / 16, von / 160,
                                                        von / 3, von / 2, von - 1, von}) {
            for (std::int64_t d = -1; d <= 1; ++d) {
                const std::int64_t b = a + d;
                if (b < 0 || b > von) continue;
                for (int stellen = 0; stellen <= 7; ++stellen)
                    vergleiche(static_cast<std::int32_t>(b), von, stellen);
            }
        }
    // A pseudo-random spread of counts and totals of every size.
    std::uint64_t z = 0x9E3779B97F4A7C15ULL;
    for (int i = 0; i < 200'000; ++i) {
        z = z * 6364136223846793005ULL + 1442695040888963407ULL;
        const auto von =
            static_cast<std::int32_t>((z >> 33) % (i % 3 == 0 ? 2'000'000'000ULL : 100'000ULL)) + 1;
        const auto a = static_cast<std::int32_t>((z >> 7) % (static_cast<std::uint64_t>(von) + 1));
        vergleiche(a, von, static_cast<int>((z >> 3) % 5));
    }
    // Counts beyond the total, and no trials at all, as before.
    EXPECT_EQ(Zahlen::Prozent(3, 2), QStringLiteral("150,00%"));
    EXPECT_EQ(Zahlen::Prozent(5, 0), QStringLiteral("0,00%"));
    EXPECT_EQ(Zahlen::Prozent(-1, 8), QStringLiteral("-12,50%"));
    EXPECT_EQ(Zahlen::Prozent(1, 8), QStringLiteral("12,50%"));
    EXPECT_EQ(Zahlen::Prozent(1, 16, 1), QStringLiteral("6,3%"));
    EXPECT_EQ(Zahlen::Prozent(2461, 10000), QStringLiteral("24,61%"));
}

} // namespace
