// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
//
// Usage: drawing_instructions full|bare DRAWINGS
// Runs DRAWINGS of the benchmark's failing drawings, whole (full) or as the
// bare draw loop (bare), and nothing else, for bench/instructions.sh to
// count under callgrind.
#include "Drawing.h"
#include "FailingDrawing.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int runFull(int drawings)
{
    // At the literal "30000", as BM_FullDrawing.
    BenchServices services(FailingSeed());
    DrawingFields fields;
    for (int i = 0; i < drawings; ++i)
        RunDrawing(services, fields);
    return fields.EntryCount.value() == LongestWin ? 0 : 1;
}

int runBare(int drawings)
{
    RandomGenerator generator;
    const float seed = FailingSeed();
    int matches = 0;
    for (int i = 0; i < drawings; ++i)
        matches += BareDraws(generator, seed);
    return matches == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    const int drawings = argc == 3 ? std::atoi(argv[2]) : -1;
    if (drawings < 0 || (std::strcmp(argv[1], "full") != 0 && std::strcmp(argv[1], "bare") != 0)) {
        std::fputs("usage: drawing_instructions full|bare DRAWINGS\n", stderr);
        return 2;
    }
    return std::strcmp(argv[1], "full") == 0 ? runFull(drawings) : runBare(drawings);
}
