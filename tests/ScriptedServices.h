// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#pragma once

#include "Drawing.h"
#include "DrawingServices.h"
#include "RuntimeError.h"

#include <QList>
#include <QStringList>

#include <functional>

// Drives a drawing without a window: a fixed odds text, random values taken
// in turn from a script (the last one repeated), and every call recorded.
class ScriptedServices : public DrawingServices
{
public:
    QString odds = QStringLiteral("30000");
    QList<float> randoms{0.0f};
    float clock = 43200.5f;
    // Called from showMessage, while the message is "open".
    std::function<void()> onMessage;

    QStringList messages;
    QStringList calls;
    QList<float> seeds;
    // Kept apart from calls, whose order the drawing's own tests check.
    QList<DrawingOutcome> outcomes;
    // The odds text each drawing said it ran at.
    QStringList endedAtOdds;
    // The odds box cannot be read.
    bool oddsFails = false;

    const QString &oddsText() override
    {
        calls << QStringLiteral("odds");
        if (oddsFails)
            throw RuntimeError(RuntimeError::Kind::TypeMismatch);
        return odds;
    }
    float secondsSinceMidnight() override
    {
        calls << QStringLiteral("clock");
        return clock;
    }
    void seedRandom(float seed) override
    {
        calls << QStringLiteral("seed");
        seeds << seed;
    }
    float nextRandom() override
    {
        calls << QStringLiteral("random");
        const float value = randoms.at(qMin(mNext, randoms.size() - 1));
        ++mNext;
        return value;
    }
    void showMessage(const QString &text) override
    {
        calls << QStringLiteral("message");
        messages << text;
        if (onMessage)
            onMessage();
    }
    void drawingEnded(const QString &oddsText, const DrawingOutcome &outcome) override
    {
        endedAtOdds << oddsText;
        outcomes << outcome;
    }

private:
    qsizetype mNext = 0;
};
