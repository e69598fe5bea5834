// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#include "ValueRules.h"

#include "RuntimeError.h"

#include <cfenv>
#include <cmath>

namespace {

constexpr int TestedFloatFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// Only a value already known to be inside the 16-bit range is ever cast,
// so no conversion below can be undefined.
ShortInteger toShortChecked(double whole)
{
    if (!(whole >= ShortInteger::Min && whole <= ShortInteger::Max))
        throw RuntimeError(RuntimeError::Kind::Overflow);
    return ShortInteger(static_cast<std::int16_t>(whole));
}

} // namespace

ShortInteger RealFloorToShort(double value)
{
    if (!std::isfinite(value))
        throw RuntimeError(RuntimeError::Kind::Overflow);
    return toShortChecked(std::floor(value));
}

ShortInteger RealRoundToShort(double value)
{
    if (!std::isfinite(value))
        throw RuntimeError(RuntimeError::Kind::Overflow);
    // nearbyint rounds to even under the default rounding mode, which the
    // program never changes, and never touches the float flags.
    return toShortChecked(std::nearbyint(value));
}

ShortInteger ShortIncrement(ShortInteger number)
{
    if (number.value() == ShortInteger::Max)
        throw RuntimeError(RuntimeError::Kind::Overflow);
    return ShortInteger(static_cast<std::int16_t>(number.value() + 1));
}

QString ShortToText(ShortInteger number)
{
    return QString::number(number.value());
}

void ClearFloatFlags()
{
    // Clearing is far dearer than testing, and the flags are nearly always
    // clear already.
    if (std::fetestexcept(TestedFloatFlags))
        std::feclearexcept(TestedFloatFlags);
}

void CheckFloatFault([[maybe_unused]] double result)
{
    if (std::fetestexcept(TestedFloatFlags))
        throw RuntimeError(RuntimeError::Kind::FloatFault);
}
