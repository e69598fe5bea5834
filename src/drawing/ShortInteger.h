// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#pragma once

#include <QDebug>

#include <concepts>
#include <cstdint>

// A 16-bit signed count. Arithmetic on it goes only through the checked
// rules in ValueRules.h; the implicit conversions that could lose a value
// or skip a check are deleted.
class ShortInteger
{
public:
    static constexpr std::int16_t Min = INT16_MIN;
    static constexpr std::int16_t Max = INT16_MAX;

    constexpr ShortInteger() = default;
    explicit constexpr ShortInteger(std::int16_t value) : mValue(value) {}
    template<std::integral T>
        requires(!std::same_as<T, std::int16_t>)
    ShortInteger(T) = delete;
    ShortInteger(double) = delete;

    [[nodiscard]] constexpr std::int16_t value() const { return mValue; }

    friend constexpr bool operator==(ShortInteger, ShortInteger) = default;

private:
    std::int16_t mValue = 0;
};

inline QDebug operator<<(QDebug debug, ShortInteger number)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "ShortInteger(" << number.value() << ')';
    return debug;
}
