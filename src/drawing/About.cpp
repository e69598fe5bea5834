// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#include "About.h"

#include "DrawmereVersion.h"
#include "RuntimeError.h"
#include "ShortInteger.h"
#include "TextToReal.h"

#include <cmath>
#include <optional>

namespace {

constexpr double FewestOdds = 3.0;
constexpr double EntriesPerYear = 365.0;

std::optional<int> wholeOdds(const QString &oddsText)
{
    try {
        const double odds = TextToReal(oddsText);
        if (odds >= FewestOdds && odds <= ShortInteger::Max && odds == std::floor(odds))
            return static_cast<int>(odds);
    } catch (const RuntimeError &) {
    }
    return std::nullopt;
}

double chanceOfMissing(int odds, double entries)
{
    return std::pow(1.0 - 1.0 / odds, entries);
}

// The smallest number of entries after which at least half have won.
int medianEntries(int odds)
{
    auto entries = static_cast<int>(std::ceil(std::log(0.5) / std::log1p(-1.0 / odds)));
    // The logarithms may land a hair off a whole number; settle it exactly.
    while (entries > 1 && chanceOfMissing(odds, entries - 1) <= 0.5)
        --entries;
    while (chanceOfMissing(odds, entries) > 0.5)
        ++entries;
    return entries;
}

QString waitingLine(int odds)
{
    const int entries = medianEntries(odds);
    const double stillWaiting = 100.0 * chanceOfMissing(odds, ShortInteger::Max);
    return QStringLiteral("At odds of 1 in %1, half of all players win within %2 entries "
                          "(about %3 years); %4% are still waiting after 32767 entries.")
        .arg(odds)
        .arg(entries)
        .arg(std::lround(entries / EntriesPerYear))
        .arg(QString::number(stillWaiting, 'f', 1));
}

} // namespace

QString AboutText(const QString &oddsText)
{
    QString text = QStringLiteral("Drawmere " DRAWMERE_VERSION_TEXT "\r\n"
                                  "Enter a lottery once a day, at odds of 1 in N, until you win.");
    if (const std::optional<int> odds = wholeOdds(oddsText))
        text += QStringLiteral("\r\n") + waitingLine(*odds);
    return text;
}
