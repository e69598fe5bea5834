// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
//
// Any odds text and any script of random values in [0, 1): every drawing
// ends in exactly the two win messages or exactly the three failure
// messages, its fields hold what the rules give for that script, and it
// tells its services once how it ended.
#include "../DrawingExpectations.h"
#include "../ScriptedServices.h"
#include "Drawing.h"
#include "FuzzText.h"
#include "TextToReal.h"

#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

constexpr int LongestWin = 32767;

// The input: one byte giving the odds text's length in bytes, the text
// (see FuzzText), then random values of three bytes each, 24 bits scaled
// by 2^-24. The script repeats when it runs out.
struct Script
{
    QString odds;
    QList<float> randoms;
};

Script readScript(const std::uint8_t *data, std::size_t size)
{
    Script script;
    const std::size_t textSize = size > 0 ? std::min<std::size_t>(data[0], size - 1) : 0;
    script.odds = FuzzText(data + 1, textSize);
    for (std::size_t i = 1 + textSize; i + 2 < size; i += 3) {
        const std::uint32_t bits = data[i] | (data[i + 1] << 8) | (data[i + 2] << 16);
        script.randoms << static_cast<float>(bits) * 0x1p-24f;
    }
    if (script.randoms.isEmpty())
        script.randoms << 0.0f;
    return script;
}

// An independent model of the drawing, in plain ints: the number each draw
// gives, or nothing when it does not fit in 16 bits.
std::optional<int> draw(double odds, float random)
{
    const double x = std::floor(odds * static_cast<double>(random) + 1.0);
    if (!(x >= -32768.0 && x <= 32767.0))
        return std::nullopt;
    return static_cast<int>(x);
}

struct Expected
{
    bool wins = false;
    DrawingFields fields;
};

Expected model(const Script &script)
{
    Expected expected;
    double odds = 0.0;
    try {
        odds = TextToReal(script.odds);
    } catch (const RuntimeError &) {
        return expected;
    }
    auto random = [&, next = qsizetype(0)]() mutable {
        return script.randoms.at(std::min(next++, script.randoms.size() - 1));
    };
    const std::optional<int> chance = draw(odds, random());
    if (!chance)
        return expected;
    expected.fields.ChanceNumber = ShortInteger(static_cast<std::int16_t>(*chance));
    for (int count = 1; count <= LongestWin + 1; ++count) {
        const std::optional<int> entry = draw(odds, random());
        if (!entry)
            return expected;
        expected.fields.EntryNumber = ShortInteger(static_cast<std::int16_t>(*entry));
        if (count > LongestWin)
            return expected;
        expected.fields.EntryCount = ShortInteger(static_cast<std::int16_t>(count));
        if (*entry == *chance) {
            expected.wins = true;
            expected.fields.YearsTaken
                = ShortInteger(static_cast<std::int16_t>(std::lround(count / 365.0)));
            return expected;
        }
    }
    std::abort();
}

// A full count without a win is a player still waiting.
DrawingOutcome expectedOutcome(const Expected &expected)
{
    const int count = expected.fields.EntryCount.value();
    if (expected.wins)
        return {DrawingOutcome::Ending::Won, count};
    if (count == LongestWin)
        return {DrawingOutcome::Ending::StillWaiting, LongestWin};
    return {};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const Script script = readScript(data, size);
    ScriptedServices services;
    services.odds = script.odds;
    services.randoms = script.randoms;
    DrawingFields fields;
    RunDrawing(services, fields);

    const Expected expected = model(script);
    if (fields != expected.fields)
        std::abort();
    const QStringList messages = expected.wins ? winMessages(fields.ChanceNumber.value(),
                                                             fields.EntryCount.value(),
                                                             fields.YearsTaken.value())
                                               : FailureMessages;
    if (services.messages != messages)
        std::abort();
    if (services.outcomes != QList<DrawingOutcome>{expectedOutcome(expected)})
        std::abort();
    return 0;
}
