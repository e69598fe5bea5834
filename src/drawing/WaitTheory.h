// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#pragma once

#include <QStringView>

#include <optional>

// The wait at whole odds of 1 in N, one entry a day, in theory: every entry
// misses with chance 1 - 1/N, whatever the entries before it did.

inline constexpr double EntriesPerYear = 365.0;

// The odds text as whole odds from 3 to 32767 (the odds that About explains),
// or nothing.
[[nodiscard]] std::optional<int> WholeOdds(QStringView oddsText);

// The share of players, 0 to 1, who have not won after that many entries.
[[nodiscard]] double ShareStillWaiting(int odds, double entries);

// The smallest number of entries after which at least half have won.
[[nodiscard]] int MedianWaitEntries(int odds);
