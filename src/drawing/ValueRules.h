// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#pragma once

#include "ShortInteger.h"

#include <QString>

// The value rules every drawing computes with. Each either delivers a
// representable value or raises RuntimeError; none has undefined behaviour
// for any argument (NaN and infinities raise overflow).

// Raises overflow; kept out of line so the checks below stay small.
[[noreturn]] void RaiseOverflow();

// RealFloorToShort for any value, out of line.
[[nodiscard]] ShortInteger RealFloorToShortInFull(double value);

// The greatest whole number not above value. Every draw of a drawing comes
// here, and at odds of at least 0 every draw is at least 1, where
// truncation is the floor: that case is inline, two tests and a cast. (A
// value past the first test is no NaN, so the second is put the way that
// reads the bound from memory, not into a register first.)
[[nodiscard]] inline ShortInteger RealFloorToShort(double value)
{
    if (value >= 1.0 && !(value >= ShortInteger::Max + 1.0)) [[likely]]
        return ShortInteger(static_cast<std::int16_t>(value));
    return RealFloorToShortInFull(value);
}

// The nearest whole number, an exact half going to the even neighbour.
[[nodiscard]] ShortInteger RealRoundToShort(double value);

// number + 1; raises overflow at the top, so the counted variable keeps it.
[[nodiscard]] inline ShortInteger ShortIncrement(ShortInteger number)
{
    if (number.value() == ShortInteger::Max)
        RaiseOverflow();
    return ShortInteger(static_cast<std::int16_t>(number.value() + 1));
}

// Decimal digits with a leading "-" when negative; no blanks or separators.
[[nodiscard]] QString ShortToText(ShortInteger number);

// Forgets the invalid, division-by-zero and overflow flags, so that the next
// CheckFloatFault sees only the computation that follows.
void ClearFloatFlags();

// Raises a floating fault when the computation of result (since the last
// ClearFloatFlags) set the invalid, division-by-zero or overflow flag.
// Taking result forces that computation to finish before the flags are read.
void CheckFloatFault(double result);
