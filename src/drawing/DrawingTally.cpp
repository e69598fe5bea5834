// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#include "DrawingTally.h"

#include "ShortInteger.h"
#include "WaitTheory.h"

#include <algorithm>
#include <optional>

namespace {

// Keeps binOf inside the 256 bins: the highest win let through, 32767, lands in bin 32766 / 128 =
// 255, the last one.
bool counted(const DrawingOutcome &outcome)
{
    switch (outcome.ending) {
    case DrawingOutcome::Ending::Won:
        return outcome.entries >= 1 && outcome.entries <= ShortInteger::Max;
    case DrawingOutcome::Ending::StillWaiting:
        return true;
    case DrawingOutcome::Ending::Failed:
        break;
    }
    return false;
}

void add(OddsTally &tally, const DrawingOutcome &outcome)
{
    ++tally.drawings;
    if (outcome.ending == DrawingOutcome::Ending::StillWaiting) {
        ++tally.stillWaiting;
        return;
    }
    // The drawing is already in the count, so 1 means this is the first win. It must set both
    // bounds, as the initial 0 would otherwise stay the minimum for good.
    if (tally.wins() == 1) {
        tally.fewestWinEntries = outcome.entries;
        tally.mostWinEntries = outcome.entries;
    } else {
        tally.fewestWinEntries = std::min(tally.fewestWinEntries, outcome.entries);
        tally.mostWinEntries = std::max(tally.mostWinEntries, outcome.entries);
    }
    ++tally.winsByBin[static_cast<std::size_t>(OddsTally::binOf(outcome.entries))];
}

} // namespace

void DrawingTally::record(QStringView oddsText, const DrawingOutcome &outcome)
{
    if (!counted(outcome))
        return;
    const std::optional<int> odds = WholeOdds(oddsText);
    if (!odds)
        return;
    // Room is made before the insertion below: a fresh entry has lastDrawing 0 and would itself be
    // the one forgotten. Odds already kept push nothing out.
    if (mKept.size() == KeptOdds && !mKept.contains(*odds))
        forgetLeastRecent();
    Kept &kept = mKept[*odds];
    kept.lastDrawing = ++mDrawings;
    add(kept.tally, outcome);
}

// The pointer stays good while other odds come and go, but dangles once record forgets these odds.
const OddsTally *DrawingTally::at(int odds) const
{
    const auto found = mKept.find(odds);
    return found == mKept.end() ? nullptr : &found->second.tally;
}

// Needs a non-empty map, since erasing end() is undefined; record calls it only when KeptOdds
// entries are held.
void DrawingTally::forgetLeastRecent()
{
    mKept.erase(std::min_element(mKept.begin(), mKept.end(), [](const auto &a, const auto &b) {
        return a.second.lastDrawing < b.second.lastDrawing;
    }));
}
