// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#include "FailingDrawing.h"

#include "Drawing.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

float findFailingSeed()
{
    for (float seed = 0.0f; seed < 1000.0f; seed += 1.0f) {
        BenchServices services(seed);
        DrawingFields fields;
        RunDrawing(services, fields);
        // Counting the 32768th entry raises before the new count is stored, so a failing drawing
        // leaves 32767 here.
        if (fields.EntryCount.value() == LongestWin)
            return seed;
    }
    std::fputs("no failing seed below 1000\n", stderr);
    std::abort();
}

} // namespace

float FailingSeed()
{
    static const float seed = findFailingSeed();
    return seed;
}

int BareDraws(RandomGenerator &generator, float seed)
{
    const double odds = 30000.0;
    generator.SeedRandom(seed);
    // A random value of 0.5 gives 15001; values from 0 to just below 1 give 1 to 30000.
    const auto chance = static_cast<int>(std::floor(odds * generator.NextRandom() + 1.0));
    int count = 0;
    int matches = 0;
    while (count < LongestWin) {
        const auto entry = static_cast<int>(std::floor(odds * generator.NextRandom() + 1.0));
        ++count;
        // Added rather than branched on, so the loop runs its full length even after a match.
        matches += entry == chance;
    }
    return matches;
}
