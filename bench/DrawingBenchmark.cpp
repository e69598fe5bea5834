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
#include "FailingDrawing.h"

#include <benchmark/benchmark.h>

namespace {

void runFailingDrawings(benchmark::State &state, const QString &odds)
{
    // Held as the literal "30000" is, without a reference count, so that
    // the drawings differ in nothing but the text.
    BenchServices services(FailingSeed(), QString::fromRawData(odds.constData(), odds.size()));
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
    const float seed = FailingSeed();
    for (auto _ : state)
        benchmark::DoNotOptimize(BareDraws(generator, seed));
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
