// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#pragma once

#include "DrawingOutcome.h"

#include <QStringView>
#include <QtGlobal>

#include <array>
#include <cstddef>
#include <map>

// This run's counted drawings at one whole odds.
struct OddsTally
{
    // Wins are kept by entry count in bins of 128 entries (about a third of
    // a year), fine enough for a chart of 90 years and of a fixed size
    // however many drawings there are.
    static constexpr int EntriesPerBin = 128;
    static constexpr int Bins = 256;

    quint64 drawings = 0;
    quint64 stillWaiting = 0;
    // Both 0 while none has won.
    int fewestWinEntries = 0;
    int mostWinEntries = 0;
    std::array<quint64, Bins> winsByBin{};

    [[nodiscard]] quint64 wins() const { return drawings - stillWaiting; }
    // The bin of a win at that many entries, 1 to 32767.
    [[nodiscard]] static int binOf(int entries) { return (entries - 1) / EntriesPerBin; }
};

// The outcomes of this run's drawings, in memory only, by the whole odds
// from 3 to 32767 they ran at. Failed drawings and drawings at other odds
// leave it as it was. It keeps the KeptOdds odds drawn at most recently and
// forgets older ones, so its size stays bounded however long the program
// runs and however many odds are typed.
class DrawingTally
{
public:
    static constexpr std::size_t KeptOdds = 64;

    // A drawing at the odds text it read ended so.
    void record(QStringView oddsText, const DrawingOutcome &outcome);
    // The drawings counted at the odds, or null when there are none.
    [[nodiscard]] const OddsTally *at(int odds) const;

private:
    struct Kept
    {
        OddsTally tally;
        quint64 lastDrawing = 0;
    };

    void forgetLeastRecent();

    std::map<int, Kept> mKept;
    quint64 mDrawings = 0;
};
