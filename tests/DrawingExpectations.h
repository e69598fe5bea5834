// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#pragma once

#include "Drawing.h"

#include <QStringList>

// What a drawing tells the user, word for word.
inline const QStringList FailureMessages{
    QStringLiteral("It took you too long to win the lottery."), QStringLiteral("You are dead."),
    QStringLiteral("(Sorry)")};

inline QStringList winMessages(int chance, int entries, int years)
{
    return {QStringLiteral("Your random chance number was %1.\r\nYou had to enter the contest %2 "
                           "of times in order to win the prize.")
                .arg(chance)
                .arg(entries),
            QStringLiteral("It took you about %1 years to win the lottery.").arg(years)};
}

inline DrawingFields fieldsOf(int chance, int entry, int count, int years)
{
    const auto s = [](int value) { return ShortInteger(static_cast<std::int16_t>(value)); };
    return {s(chance), s(entry), s(count), s(years)};
}
