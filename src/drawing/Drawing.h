// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#pragma once

#include "DrawingServices.h"
#include "ShortInteger.h"

// The counters of a drawing, owned by the main window. After a drawing they
// hold its last values; after a failed one, the values at the failure.
struct DrawingFields
{
    ShortInteger ChanceNumber;
    ShortInteger EntryNumber;
    ShortInteger EntryCount;
    ShortInteger YearsTaken;

    friend bool operator==(const DrawingFields &, const DrawingFields &) = default;
};

// One drawing: draw a winning number from 1 to the odds, then enter once a
// day until an entry matches, and report it; or, when a count or a number
// leaves 16 bits or the odds are no number, report the three failure
// messages. Either way it then tells the services how it ended. Never lets
// a RuntimeError out.
void RunDrawing(DrawingServices &services, DrawingFields &fields);
