// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#include "About.h"

#include "DrawmereVersion.h"
#include "ShortInteger.h"
#include "WaitTheory.h"

#include <cmath>
#include <optional>

namespace {

QString waitingLine(int odds)
{
    const int entries = MedianWaitEntries(odds);
    const double stillWaiting = 100.0 * ShareStillWaiting(odds, ShortInteger::Max);
    // Each arg call fills the lowest marker left, so their order must follow the numbering; the
    // percent sign after %4 is literal.
    return QStringLiteral("At odds of 1 in %1, half of all players win within %2 entries "
                          "(about %3 years); %4% are still waiting after 32767 entries.")
        .arg(odds)
        .arg(entries)
        .arg(std::lround(entries / EntriesPerYear))
        .arg(QString::number(stillWaiting, 'f', 1));
}

QString entriesText(int entries)
{
    return entries == 1 ? QStringLiteral("1 entry") : QStringLiteral("%1 entries").arg(entries);
}

QString winsText(const OddsTally &tally)
{
    if (tally.wins() == 0)
        return QStringLiteral("none won.");
    // Tested before the equality below, which a lone win would also meet and be worded as several.
    if (tally.wins() == 1)
        return QStringLiteral("the win took %1.").arg(entriesText(tally.fewestWinEntries));
    if (tally.fewestWinEntries == tally.mostWinEntries)
        return QStringLiteral("the wins each took %1.").arg(entriesText(tally.fewestWinEntries));
    // The two counts differ here, so the larger is above 1 and the plural is right.
    return QStringLiteral("the wins took %1 to %2 entries.")
        .arg(tally.fewestWinEntries)
        .arg(tally.mostWinEntries);
}

// The share still waiting in whole percent, halves rounded up, in integers
// so that no count is too large for it.
quint64 percentStillWaiting(const OddsTally &tally)
{
    // Adding half the divisor before dividing rounds to nearest: 1 waiting of 8 is 208 / 16 = 13,
    // for 12.5%. The number of drawings must not be 0.
    return (200 * tally.stillWaiting + tally.drawings) / (2 * tally.drawings);
}

QString drawingsLine(const OddsTally &tally)
{
    // One arg call with strings fills all five markers in a single pass, so inserted text is not
    // searched for markers.
    return QStringLiteral(
               "Your %1 %2 at these odds: %3 (%4%) still waiting after 32767 entries; %5")
        .arg(QString::number(tally.drawings),
             tally.drawings == 1 ? QStringLiteral("drawing") : QStringLiteral("drawings"),
             QString::number(tally.stillWaiting), QString::number(percentStillWaiting(tally)),
             winsText(tally));
}

} // namespace

QString AboutText(const QString &oddsText, const DrawingTally &tally)
{
    QString text = QStringLiteral("Drawmere " DRAWMERE_VERSION_TEXT "\r\n"
                                  "Enter a lottery once a day, at odds of 1 in N, until you win.");
    const std::optional<int> odds = WholeOdds(oddsText);
    // Odds text that is not a whole number from 3 to 32767 ends the message after its description.
    if (!odds)
        return text;
    text += QStringLiteral("\r\n") + waitingLine(*odds);
    // Null when no drawings were counted at these odds; the line is then left out, and its
    // percentage never divides by zero.
    if (const OddsTally *drawn = tally.at(*odds))
        text += QStringLiteral("\r\n") + drawingsLine(*drawn);
    return text;
}
