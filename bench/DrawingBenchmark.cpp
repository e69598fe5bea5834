// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
//
// BM_FullDrawing: one whole drawing at odds "30000" that runs to the
// 32768th entry and fails, with the real generator and the odds text fetched
// for every draw. BM_BareLoop: the same 32767 draws from the same generator
// with the odds already a real, the floor of what a drawing can cost.
// BM_LongOddsDrawing: the same failing drawing at the longest texts the odds
// box holds that still read as 30000.
#include "Drawing.h"
#include "DrawingServices.h"
#include "RandomGenerator.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

constexpr int LongestWin = 32767;

class BenchServices : public DrawingServices
{
public:
    explicit BenchServices(float seed, QString odds = QStringLiteral("30000"))
        : mOdds(std::move(odds)), mSeed(seed)
    {
    }

    QString oddsText() override { return mOdds; }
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

// About one seed in three gives a drawing that never wins at 1 in 30000.
float failingSeed()
{
    for (float seed = 0.0f; seed < 1000.0f; seed += 1.0f) {
        BenchServices services(seed);
        DrawingFields fields;
        RunDrawing(services, fields);
        if (fields.EntryCount.value() == LongestWin)
            return seed;
    }
    std::fputs("no failing seed below 1000\n", stderr);
    std::abort();
}

const float FailingSeed = failingSeed();

void runFailingDrawings(benchmark::State &state, const QString &odds)
{
    // Held as the literal "30000" is, without a reference count, so that
    // the drawings differ in nothing but the text.
    BenchServices services(FailingSeed, QString::fromRawData(odds.constData(), odds.size()));
    DrawingFields fields;
    for (auto _ : state) {
        RunDrawing(services, fields);
        benchmark::DoNotOptimize(fields.EntryCount);
    }
    if (services.lastMessage() != QStringLiteral("(Sorry)"))
        state.SkipWithError("the drawing did not take the failure path");
    state.SetItemsProcessed(state.iterations() * (LongestWin + 2));
}

void BM_FullDrawing(benchmark::State &state)
{
    runFailingDrawings(state, QStringLiteral("30000"));
}

// The odds box holds up to 32767 characters.
constexpr qsizetype LongestOdds = 32767;

void BM_LongOddsDrawing(benchmark::State &state, const QString &odds)
{
    if (odds.size() != LongestOdds)
        state.SkipWithError("the odds text is not as long as the box holds");
    runFailingDrawings(state, odds);
}

void BM_BareLoop(benchmark::State &state)
{
    RandomGenerator generator;
    const double odds = 30000.0;
    for (auto _ : state) {
        generator.SeedRandom(FailingSeed);
        const auto chance = static_cast<int>(std::floor(odds * generator.NextRandom() + 1.0));
        int count = 0;
        int matches = 0;
        while (count < LongestWin) {
            const auto entry = static_cast<int>(std::floor(odds * generator.NextRandom() + 1.0));
            ++count;
            matches += entry == chance;
        }
        benchmark::DoNotOptimize(matches);
        benchmark::DoNotOptimize(count);
    }
    state.SetItemsProcessed(state.iterations() * (LongestWin + 1));
}

} // namespace

BENCHMARK(BM_FullDrawing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LongOddsDrawing, leading_zeros,
                  QString(LongestOdds - 5, u'0') + QStringLiteral("30000"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LongOddsDrawing, trailing_zeros,
                  QStringLiteral("30000.") + QString(LongestOdds - 6, u'0'))
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
