#include "platform/system/Random.h"

namespace ui {

namespace {

constexpr std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

} // namespace

std::uint64_t RandomGenerator::SplitMix64(std::uint64_t& x) {
    x += 0x9E3779B97F4A7C15u;
    std::uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

void RandomGenerator::Seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    for (std::uint64_t& w : s_) w = SplitMix64(x);
}

std::uint64_t RandomGenerator::Next() {
    const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

int RandomGenerator::Below(int n) {
    if (n < 1) return 0;
    const auto range = static_cast<std::uint32_t>(n);
    // 2^32 mod n: the lowest values of the top 32 bits that would make some results likelier.
    const std::uint32_t threshold = (0u - range) % range;
    for (;;) {
        const auto x = static_cast<std::uint32_t>(Next() >> 32);
        if (x >= threshold) return static_cast<int>(x % range);
    }
}

} // namespace ui
