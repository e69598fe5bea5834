// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#pragma once

#include <bit>
#include <cstdint>

// PCG32 (O'Neill 2014, "PCG: A Family of Simple Fast Space-Efficient
// Statistically Good Algorithms for Random Number Generation"): a 64-bit
// linear congruential state with the XSH RR output permutation.
class RandomGenerator
{
public:
    RandomGenerator();

    // Every bit of seed counts: distinct seeds, even one unit in the last
    // place apart, start distinct sequences; equal seeds, equal sequences.
    void SeedRandom(float seed);

    // 24 random bits scaled by 2^-24: from 0 up to 1 - 2^-24, never 1.
    // Inline, as every draw of a drawing takes one.
    [[nodiscard]] float NextRandom()
    {
        constexpr float Scale = 0x1p-24f;
        return static_cast<float>(next32() >> 8) * Scale;
    }

private:
    static constexpr std::uint64_t Multiplier = 6364136223846793005ULL;
    static constexpr std::uint64_t Increment = 1442695040888963407ULL;

    [[nodiscard]] std::uint32_t next32()
    {
        const std::uint64_t old = mState;
        mState = old * Multiplier + Increment;
        const auto xorShifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
        const auto rotation = static_cast<int>(old >> 59U);
        return std::rotr(xorShifted, rotation);
    }

    std::uint64_t mState = 0;
};
