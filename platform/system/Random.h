#pragma once

#include <array>
#include <cstdint>

namespace ui {

// The program's own pseudo-random generator, written down here so that one seed gives the same
// numbers on every machine, compiler and library: xoshiro256** (Blackman and Vigna, 2018), its four
// words of state filled by SplitMix64 from the seed, and whole numbers 0 … n − 1 taken from the top
// 32 bits of each output by rejection (no modulo bias). Nothing of it depends on the standard library's
// distributions, whose results differ between libraries.
class RandomGenerator {
  public:
    explicit RandomGenerator(std::uint64_t seed = 0) { Seed(seed); }

    // The state as SplitMix64 gives it for this seed: the generator starts afresh.
    void Seed(std::uint64_t seed);
    // The next 64-bit output.
    std::uint64_t Next();
    // A uniform whole number 0 … n − 1; 0 for n < 1.
    int Below(int n);

    // SplitMix64 (Steele, Lea and Flood): advances x and returns its next output.
    static std::uint64_t SplitMix64(std::uint64_t& x);

  private:
    std::array<std::uint64_t, 4> s_{};
};

} // namespace ui
