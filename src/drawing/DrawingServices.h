// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#pragma once

#include "DrawingOutcome.h"

#include <QString>

// What a drawing needs from the world around it. The main window implements
// it with the real odds box, clock, generator and message box; the tests
// implement it with scripted values and a recorded message list.
class DrawingServices
{
public:
    virtual ~DrawingServices() = default;

    // The odds box's current text, good until the next call; may raise
    // RuntimeError. A reference, so that a draw, which fetches it every
    // time, neither copies nor releases a string.
    [[nodiscard]] virtual const QString &oddsText() = 0;
    [[nodiscard]] virtual float secondsSinceMidnight() = 0;
    virtual void seedRandom(float seed) = 0;
    // A value at least 0 and below 1.
    [[nodiscard]] virtual float nextRandom() = 0;
    // Returns once the user has dismissed the message.
    virtual void showMessage(const QString &text) = 0;
    // Called once at the end of every drawing, after its last message, with
    // the odds text its draws converted (empty when none did). Services that
    // keep no count of drawings need not listen.
    virtual void drawingEnded([[maybe_unused]] const QString &oddsText,
                              [[maybe_unused]] const DrawingOutcome &outcome)
    {
    }

protected:
    DrawingServices() = default;
    DrawingServices(const DrawingServices &) = default;
    DrawingServices &operator=(const DrawingServices &) = default;
};
