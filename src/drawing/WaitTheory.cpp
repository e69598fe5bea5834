// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#include "WaitTheory.h"

#include "RuntimeError.h"
#include "ShortInteger.h"
#include "TextToReal.h"

#include <cmath>

namespace {

constexpr double FewestOdds = 3.0;

} // namespace

std::optional<int> WholeOdds(QStringView oddsText)
{
    try {
        const double odds = TextToReal(oddsText);
        if (odds >= FewestOdds && odds <= ShortInteger::Max && odds == std::floor(odds))
            return static_cast<int>(odds);
    } catch (const RuntimeError &) {
    }
    return std::nullopt;
}

double ShareStillWaiting(int odds, double entries)
{
    return std::pow(1.0 - 1.0 / odds, entries);
}

int MedianWaitEntries(int odds)
{
    auto entries = static_cast<int>(std::ceil(std::log(0.5) / std::log1p(-1.0 / odds)));
    // The logarithms may land a hair off a whole number; settle it exactly.
    while (entries > 1 && ShareStillWaiting(odds, entries - 1) <= 0.5)
        --entries;
    while (ShareStillWaiting(odds, entries) > 0.5)
        ++entries;
    return entries;
}
