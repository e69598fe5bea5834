// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#include "RandomGenerator.h"

namespace {

// SplitMix64's finaliser, a bijection: it spreads a seed's 32 bits over the
// whole state without letting two seeds meet.
std::uint64_t mix(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

} // namespace

RandomGenerator::RandomGenerator()
{
    SeedRandom(0.0f);
}

void RandomGenerator::SeedRandom(float seed)
{
    mState = 0;
    static_cast<void>(next32());
    mState += mix(std::bit_cast<std::uint32_t>(seed));
    static_cast<void>(next32());
}
