#include <gtest/gtest.h>

#include <limits>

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

} // namespace
