// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#include "ValueRules.h"

#include "RuntimeError.h"

#include <cfenv>
#include <cmath>

#if defined(__SSE2_MATH__)
#include <xmmintrin.h>
#endif

namespace {

constexpr int TestedFloatFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

#if defined(__SSE2_MATH__)
// Doubles are computed in SSE registers, whose flags live in MXCSR alone
// (at the same bit positions as the FE_ values); reading only that spares
// every draw the x87 status word that fetestexcept reads too.
int raisedFloatFlags()
{
    return static_cast<int>(_mm_getcsr()) & TestedFloatFlags;
}

void clearFloatFlags()
{
    _mm_setcsr(_mm_getcsr() & ~static_cast<unsigned>(TestedFloatFlags));
}
#else
int raisedFloatFlags()
{
    return std::fetestexcept(TestedFloatFlags);
}

void clearFloatFlags()
{
    std::feclearexcept(TestedFloatFlags);
}
#endif

// Only a value already known to be inside the 16-bit range is ever cast,
// so no conversion can be undefined; NaN fails the test too.
ShortInteger toShortChecked(double whole)
{
    if (!(whole >= ShortInteger::Min && whole <= ShortInteger::Max))
        RaiseOverflow();
    return ShortInteger(static_cast<std::int16_t>(whole));
}

} // namespace

void RaiseOverflow()
{
    throw RuntimeError(RuntimeError::Kind::Overflow);
}

ShortInteger RealFloorToShortInFull(double value)
{
    return toShortChecked(std::floor(value));
}

ShortInteger RealRoundToShort(double value)
{
    // nearbyint rounds to even under the default rounding mode, which the
    // program never changes; it passes NaN and infinities on to the range
    // test, which fails them.
    return toShortChecked(std::nearbyint(value));
}

QString ShortToText(ShortInteger number)
{
    return QString::number(number.value());
}

void ClearFloatFlags()
{
    // Clearing is far dearer than testing, and the flags are nearly always
    // clear already.
    if (raisedFloatFlags() != 0)
        clearFloatFlags();
}

void CheckFloatFault([[maybe_unused]] double result)
{
    if (raisedFloatFlags() != 0)
        throw RuntimeError(RuntimeError::Kind::FloatFault);
}
