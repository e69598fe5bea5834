// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#pragma once

#include "ShortInteger.h"

#include <QString>

// The value rules every drawing computes with. Each either delivers a
// representable value or raises RuntimeError; none has undefined behaviour
// for any argument (NaN and infinities raise overflow).

// The greatest whole number not above value.
[[nodiscard]] ShortInteger RealFloorToShort(double value);

// The nearest whole number, an exact half going to the even neighbour.
[[nodiscard]] ShortInteger RealRoundToShort(double value);

// number + 1; raises overflow at the top, so the counted variable keeps it.
[[nodiscard]] ShortInteger ShortIncrement(ShortInteger number);

// Decimal digits with a leading "-" when negative; no blanks or separators.
[[nodiscard]] QString ShortToText(ShortInteger number);

// Forgets the invalid, division-by-zero and overflow flags, so that the next
// CheckFloatFault sees only the computation that follows.
void ClearFloatFlags();

// Raises a floating fault when the computation of result (since the last
// ClearFloatFlags) set the invalid, division-by-zero or overflow flag.
// Taking result forces that computation to finish before the flags are read.
void CheckFloatFault(double result);
