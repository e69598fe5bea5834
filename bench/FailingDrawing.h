// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
//
// What the drawing benchmarks share: services with the real generator and
// a fixed odds text, a seed whose drawing at odds 30000 runs to the 32768th
// entry and fails, and the same draws with the odds already a real.
#pragma once

#include "DrawingServices.h"
#include "RandomGenerator.h"

#include <QString>

#include <utility>

inline constexpr int LongestWin = 32767;

class BenchServices : public DrawingServices
{
public:
    explicit BenchServices(float seed, QString odds = QStringLiteral("30000"))
        : mOdds(std::move(odds)), mSeed(seed)
    {
    }

    const QString &oddsText() override { return mOdds; }
    float secondsSinceMidnight() override { return mSeed; }
    void seedRandom(float seed) override { mGenerator.SeedRandom(seed); }
    float nextRandom() override { return mGenerator.NextRandom(); }
    void showMessage(const QString &text) override { mLastMessage = text; }

    [[nodiscard]] const QString &lastMessage() const { return mLastMessage; }

private:
    QString mOdds;
    float mSeed;
    RandomGenerator mGenerator;
    QString mLastMessage;
};

// About one seed in three gives a drawing that never wins at 1 in 30000;
// the first of them, found once.
[[nodiscard]] float FailingSeed();

// The failing drawing's chance number and its 32767 entries at odds 30000,
// drawn from generator seeded with seed as the drawing draws them, with none
// of its checks; returns how many entries matched, 0 for FailingSeed().
[[nodiscard]] int BareDraws(RandomGenerator &generator, float seed);
