#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/Testing.h"
#include "platform/system/Application.h"
#include "platform/system/Random.h"

namespace {

using ui::RandomGenerator;

// The published outputs of SplitMix64 from 0, and of xoshiro256** seeded by it, worked out apart from
// this program: a generator that differs in any step gives other numbers on some machine.
TEST(Zufallsgenerator, GivesThePublishedNumbers) {
    std::uint64_t x = 0;
    EXPECT_EQ(RandomGenerator::SplitMix64(x), 0xE220A8397B1DCDAFu);
    EXPECT_EQ(RandomGenerator::SplitMix64(x), 0x6E789E6AA1B965F4u);
    EXPECT_EQ(RandomGenerator::SplitMix64(x), 0x06C45D188009454Fu);

    struct Fall {
        std::uint64_t seed;
        std::array<std::uint64_t, 4> ausgaben;
    };
    const Fall faelle[] = {
        {0, {0x99EC5F36CB75F2B4u, 0xBF6E1F784956452Au, 0x1A5F849D4933E6E0u, 0x6AA594F1262D2D2Cu}},
        {42, {0x15780B2E0C2EC716u, 0x6104D9866D113A7Eu, 0xAE17533239E499A1u, 0xECB8AD4703B360A1u}},
        {999999999, {0xDF5037A7542EABA5u, 0x8C6F931E6B2CF95Du, 0x281ECEB24414643Bu, 0xCC4C1906C507EF5Au}},
    };
    for (const Fall& f : faelle) {
        RandomGenerator g(f.seed);
        for (const std::uint64_t erwartet : f.ausgaben) EXPECT_EQ(g.Next(), erwartet) << "seed " << f.seed;
    }
}

// Whole numbers from the top bits, by rejection: the same on every machine, in range, and even.
TEST(Zufallsgenerator, WholeNumbersBelowN) {
    RandomGenerator g(42);
    const std::vector<int> wuerfel = {0, 2, 0, 1, 5, 1, 5, 3, 0, 1, 4, 4};
    for (const int w : wuerfel) EXPECT_EQ(g.Below(6), w);
    EXPECT_EQ(g.Below(0), 0);
    EXPECT_EQ(g.Below(1), 0);

    // 2^30 + 1 values: a quarter of the 32-bit draws are rejected, and the results still cover the range.
    RandomGenerator gross(7);
    constexpr int kGross = (1 << 30) + 1;
    bool oben = false;
    for (int i = 0; i < 200; ++i) {
        const int v = gross.Below(kGross);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, kGross);
        if (v > kGross / 2) oben = true;
    }
    EXPECT_TRUE(oben);

    std::array<int, 6> anzahl{};
    RandomGenerator h(1);
    for (int i = 0; i < 60000; ++i) ++anzahl.at(static_cast<std::size_t>(h.Below(6)));
    for (const int a : anzahl) {
        EXPECT_GT(a, 9500);
        EXPECT_LT(a, 10500);
    }
}

// With a seed every Randomize starts the sequence again; a test's fixed sequence still comes first.
TEST(Zufallsgenerator, TheProgramsRandomFollowsTheSeed) {
    namespace A = ui::Application;
    A::ClearRandomOverrides();
    A::SetSeed(42u);
    A::Randomize();
    std::vector<int> erste;
    for (int i = 0; i < 5; ++i) erste.push_back(A::Random(6));
    EXPECT_EQ(erste, (std::vector<int>{0, 2, 0, 1, 5}));
    A::Random(1000);
    A::Randomize();
    EXPECT_EQ(A::Random(6), 0);
    A::SetRandomSequence({4});
    EXPECT_EQ(A::Random(6), 4);
    A::ClearRandomOverrides();
    EXPECT_FALSE(A::Seed().has_value());

    // Back to chance ("Zufall"), the numbers are the clock's at once, not the seed's stream going on.
    A::FixRandomSeed(4711); // stands in for the clock
    A::Randomize();
    std::vector<int> uhr;
    for (int i = 0; i < 20; ++i) uhr.push_back(A::Random(1000));
    A::SetSeed(42u);
    A::Randomize();
    A::Random(6);
    A::SetSeed(std::nullopt);
    std::vector<int> danach;
    for (int i = 0; i < 20; ++i) danach.push_back(A::Random(1000));
    EXPECT_EQ(danach, uhr);
    A::ClearRandomOverrides();
}

} // namespace
