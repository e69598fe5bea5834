// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#include "Drawing.h"

#include "ConvertedOdds.h"
#include "RuntimeError.h"
#include "ValueRules.h"

namespace {

constexpr double DrawOffset = 1.0;
constexpr double EntriesPerYear = 365.0;

// The random value comes first, then the odds text, fetched afresh. Inline,
// as every draw of a drawing comes here.
inline ShortInteger drawNumber(DrawingServices &services, ConvertedOdds &odds)
{
    // Widened while the odds are fetched, rather than after.
    const double random = services.nextRandom();
    const double value = odds.valueOf(services.oddsText());
    // No floating fault can arise here, so no flags are read: converted odds
    // are finite, and a finite value times a random value at least 0 and
    // below 1 stays finite, as does adding 1; there is no division. Were a
    // generator ever to give a value outside that range, any fault would
    // leave an infinity or NaN, which the 16-bit range test raises as
    // overflow: the same failure.
    return RealFloorToShort(value * random + DrawOffset);
}

void reportWin(DrawingServices &services, DrawingFields &fields)
{
    services.showMessage(QStringLiteral("Your random chance number was ")
                         + ShortToText(fields.ChanceNumber) + QStringLiteral(".\r\n")
                         + QStringLiteral("You had to enter the contest ")
                         + ShortToText(fields.EntryCount)
                         + QStringLiteral(" of times in order to win the prize."));

    // The message box ran arbitrary toolkit code; only the division below
    // may decide a floating fault here.
    ClearFloatFlags();
    const double years = static_cast<double>(fields.EntryCount.value()) / EntriesPerYear;
    CheckFloatFault(years);
    fields.YearsTaken = RealRoundToShort(years);
    services.showMessage(QStringLiteral("It took you about ") + ShortToText(fields.YearsTaken)
                         + QStringLiteral(" years to win the lottery."));
}

void reportFailure(DrawingServices &services)
{
    services.showMessage(QStringLiteral("It took you too long to win the lottery."));
    services.showMessage(QStringLiteral("You are dead."));
    services.showMessage(QStringLiteral("(Sorry)"));
}

// A full count without a match is a player still waiting after 32767
// entries, whatever stopped the entry after them.
DrawingOutcome outcomeOf(const DrawingFields &fields, bool won)
{
    if (won)
        return {DrawingOutcome::Ending::Won, fields.EntryCount.value()};
    if (fields.EntryCount.value() == ShortInteger::Max)
        return {DrawingOutcome::Ending::StillWaiting, ShortInteger::Max};
    return {};
}

// The chance number, then entries until one matches. The counters are
// drawn in a copy of fields that no service can reach, so they stay in
// registers from one draw to the next; the copy goes back to fields
// however the draws end.
void drawUntilMatch(DrawingServices &services, ConvertedOdds &odds, DrawingFields &fields)
{
    struct WrittenBack
    {
        DrawingFields &fields;
        DrawingFields drawn;
        ~WrittenBack() { fields = drawn; }
    } counters{fields, fields};
    DrawingFields &drawn = counters.drawn;
    drawn.ChanceNumber = drawNumber(services, odds);
    // Two draws a turn: a turn's jump back costs as much as a draw's
    // arithmetic, beside the two calls every draw makes.
#pragma GCC unroll 2
    do {
        drawn.EntryNumber = drawNumber(services, odds);
        // Counted before compared: a 32768th entry overflows unseen.
        drawn.EntryCount = ShortIncrement(drawn.EntryCount);
    } while (drawn.EntryNumber != drawn.ChanceNumber);
}

} // namespace

void RunDrawing(DrawingServices &services, DrawingFields &fields)
{
    fields = DrawingFields{};
    ConvertedOdds odds;
    bool won = false;
    try {
        services.seedRandom(services.secondsSinceMidnight());
        drawUntilMatch(services, odds, fields);
        reportWin(services, fields);
        won = true;
    } catch (const RuntimeError &) {
        reportFailure(services);
    }
    services.drawingEnded(odds.text(), outcomeOf(fields, won));
}
