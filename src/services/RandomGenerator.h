// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#pragma once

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
    [[nodiscard]] float NextRandom();

private:
    [[nodiscard]] std::uint32_t next32();

    std::uint64_t mState = 0;
};
