// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#include "TextToReal.h"

#include "RuntimeError.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

// What the grammar saw of a number, enough to convert short ones exactly
// without the general conversion.
struct Scanned
{
    bool negative = false;
    std::uint64_t mantissa = 0;   // the significant digits, while few
    int significantDigits = 0;    // all of them, leading zeros not counted
    std::int64_t leadExponent = 0; // power of ten of the first significant digit
    std::int64_t exponent = 0;    // the written exponent minus fraction digits
};

constexpr std::int64_t ExponentCap = 1'000'000'000;
constexpr int ExactDigits = 15;
constexpr int ExactPowers = 22;

[[noreturn]] void mismatch()
{
    throw RuntimeError(RuntimeError::Kind::TypeMismatch);
}

bool isBlank(char16_t c) { return c == u' ' || c == u'\t'; }

// The odds text may be as long as the box holds, so the scanner works on raw
// UTF-16 units.
class Scanner
{
public:
    explicit Scanner(QStringView text) : mPos(text.utf16()), mEnd(mPos + text.size()) {}

    Scanned scan()
    {
        skipBlanks();
        mResult.negative = accept(u'-');
        if (!mResult.negative)
            accept(u'+');
        const int wholeDigits = scanWhole();
        mResult.leadExponent = mResult.significantDigits - 1;
        int fractionDigits = 0;
        if (accept(u'.'))
            fractionDigits = scanFraction();
        if (wholeDigits + fractionDigits == 0)
            mismatch();
        if (accept(u'e') || accept(u'E'))
            scanExponent();
        skipBlanks();
        if (mPos != mEnd)
            mismatch();
        return mResult;
    }

private:
    bool accept(char16_t c)
    {
        if (mPos != mEnd && *mPos == c) {
            ++mPos;
            return true;
        }
        return false;
    }

    void skipBlanks()
    {
        while (mPos != mEnd && isBlank(*mPos))
            ++mPos;
    }

    // The value of the digit at mPos, or a number above 9 when there is none.
    [[nodiscard]] unsigned digitHere() const
    {
        return mPos != mEnd ? static_cast<unsigned>(*mPos - u'0') : 10U;
    }

    // Reads a run of digits into the mantissa; zeros before the first
    // significant digit do not count.
    int digitRun()
    {
        const char16_t *const start = mPos;
        if (mResult.significantDigits == 0) {
            while (digitHere() == 0)
                ++mPos;
        }
        for (unsigned digit = digitHere(); digit <= 9; digit = digitHere()) {
            // Past ExactDigits only the general conversion is used; the
            // mantissa stops growing merely to stay in range.
            if (mResult.significantDigits <= ExactDigits)
                mResult.mantissa = mResult.mantissa * 10 + digit;
            ++mResult.significantDigits;
            ++mPos;
        }
        return static_cast<int>(mPos - start);
    }

    // Plain digits, or 1 to 3 digits followed by groups of a comma and
    // exactly three digits.
    int scanWhole()
    {
        int total = digitRun();
        if (total == 0 || total > 3)
            return total;
        while (accept(u',')) {
            const int group = digitRun();
            if (group != 3)
                mismatch();
            total += group;
        }
        return total;
    }

    // Every fraction digit lowers the exponent; while nothing significant
    // has come yet, so does the first significant digit's place.
    int scanFraction()
    {
        const int before = mResult.significantDigits;
        const int digits = digitRun();
        mResult.exponent -= digits;
        if (before == 0)
            mResult.leadExponent = -(digits - mResult.significantDigits) - 1;
        return digits;
    }

    void scanExponent()
    {
        const bool negative = accept(u'-');
        if (!negative)
            accept(u'+');
        std::int64_t written = 0;
        const char16_t *const start = mPos;
        for (unsigned digit = digitHere(); digit <= 9; ++mPos, digit = digitHere())
            written = std::min(ExponentCap, written * 10 + digit);
        if (mPos == start)
            mismatch();
        mResult.exponent += negative ? -written : written;
        mResult.leadExponent += negative ? -written : written;
    }

    const char16_t *mPos;
    const char16_t *const mEnd;
    Scanned mResult;
};

constexpr std::array<double, ExactPowers + 1> powersOfTen()
{
    std::array<double, ExactPowers + 1> powers{};
    double power = 1.0;
    for (double &p : powers) {
        p = power;
        power *= 10.0;
    }
    return powers;
}

// A mantissa of at most 15 digits and a power of ten up to 1e22 are both
// exact doubles, so one multiplication or division rounds correctly.
bool convertExactly(const Scanned &number, double &result)
{
    static constexpr auto powers = powersOfTen();
    if (number.significantDigits > ExactDigits || number.exponent > ExactPowers
        || number.exponent < -ExactPowers)
        return false;
    const double mantissa = static_cast<double>(number.mantissa);
    result = number.exponent >= 0 ? mantissa * powers[number.exponent]
                                  : mantissa / powers[-number.exponent];
    if (number.negative)
        result = -result;
    return true;
}

double convertInGeneral(QStringView text, const Scanned &number)
{
    // The grammar has been checked, so what remains after dropping blanks,
    // group commas and a plus sign is a number std::from_chars reads as is,
    // independent of any locale.
    std::string ascii;
    ascii.reserve(static_cast<std::size_t>(text.size()));
    const std::u16string_view units(text.utf16(), static_cast<std::size_t>(text.size()));
    for (const char16_t c : units) {
        if (!isBlank(c) && c != u',' && c != u'+')
            ascii.push_back(static_cast<char>(c));
    }
    double result = 0.0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), result);
    if (error == std::errc::result_out_of_range) {
        if (number.significantDigits > 0 && number.leadExponent > 0)
            throw RuntimeError(RuntimeError::Kind::Overflow);
        return number.negative ? -0.0 : 0.0;
    }
    if (error != std::errc() || end != ascii.data() + ascii.size())
        mismatch();
    return result;
}

// Odds are nearly always typed as plain digits: up to 15 of them, and nothing
// else, make an exact double directly.
std::optional<double> plainDigits(QStringView text)
{
    if (text.isEmpty() || text.size() > ExactDigits)
        return std::nullopt;
    std::uint64_t value = 0;
    for (const QChar c : text) {
        const unsigned digit = c.unicode() - u'0';
        if (digit > 9)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return static_cast<double>(value);
}

} // namespace

double TextToReal(QStringView text)
{
    if (const std::optional<double> plain = plainDigits(text))
        return *plain;
    const Scanned number = Scanner(text).scan();
    double result = 0.0;
    if (convertExactly(number, result))
        return result;
    return convertInGeneral(text, number);
}
