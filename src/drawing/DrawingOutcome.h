// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#pragma once

// How a drawing ended, as the drawing tells its services once its last
// message has been dismissed.
struct DrawingOutcome
{
    enum class Ending {
        // entries is the count of the entry that matched.
        Won,
        // 32767 entries went by without a match; entries is 32767.
        StillWaiting,
        // The odds were no number, or a draw did not fit in 16 bits.
        Failed,
    };

    Ending ending = Ending::Failed;
    int entries = 0;

    friend bool operator==(const DrawingOutcome &, const DrawingOutcome &) = default;
};
