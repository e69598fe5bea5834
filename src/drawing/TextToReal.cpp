// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#include "TextToReal.h"

#include "RuntimeError.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <string>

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

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

class Scanner
{
public:
    explicit Scanner(QStringView text) : mText(text) {}

    Scanned scan()
    {
        skipBlanks();
        mResult.negative = accept(u'-');
        if (!mResult.negative)
            accept(u'+');
        const int wholeDigits = scanWhole();
        int fractionDigits = 0;
        if (accept(u'.'))
            fractionDigits = scanFraction();
        if (wholeDigits + fractionDigits == 0)
            mismatch();
        if (accept(u'e') || accept(u'E'))
            scanExponent();
        skipBlanks();
        if (mPos != mText.size())
            mismatch();
        return mResult;
    }

private:
    bool accept(char16_t c)
    {
        if (mPos < mText.size() && mText[mPos] == c) {
            ++mPos;
            return true;
        }
        return false;
    }

    void skipBlanks()
    {
        while (mPos < mText.size() && isBlank(mText[mPos]))
            ++mPos;
    }

    int digitRun(bool fraction)
    {
        int count = 0;
        for (; mPos < mText.size() && isDigit(mText[mPos]); ++mPos, ++count)
            addDigit(mText[mPos].unicode() - u'0', fraction);
        return count;
    }

    void addDigit(int digit, bool fraction)
    {
        if (fraction)
            --mResult.exponent;
        if (mResult.significantDigits == 0 && digit == 0) {
            if (fraction)
                --mResult.leadExponent;
            return;
        }
        if (mResult.significantDigits == 0)
            mResult.leadExponent = fraction ? mResult.leadExponent - 1 : 0;
        else if (!fraction)
            ++mResult.leadExponent;
        // Past ExactDigits only the general conversion is used; the mantissa
        // stops growing merely to stay in range.
        if (mResult.significantDigits <= ExactDigits)
            mResult.mantissa = mResult.mantissa * 10 + static_cast<unsigned>(digit);
        ++mResult.significantDigits;
    }

    // Plain digits, or 1 to 3 digits followed by groups of a comma and
    // exactly three digits.
    int scanWhole()
    {
        int total = digitRun(false);
        if (total == 0 || total > 3)
            return total;
        while (accept(u',')) {
            const int group = digitRun(false);
            if (group != 3)
                mismatch();
            total += group;
        }
        return total;
    }

    int scanFraction()
    {
        return digitRun(true);
    }

    void scanExponent()
    {
        const bool negative = accept(u'-');
        if (!negative)
            accept(u'+');
        std::int64_t written = 0;
        int count = 0;
        for (; mPos < mText.size() && isDigit(mText[mPos]); ++mPos, ++count)
            written = std::min(ExponentCap, written * 10 + (mText[mPos].unicode() - u'0'));
        if (count == 0)
            mismatch();
        mResult.exponent += negative ? -written : written;
        mResult.leadExponent += negative ? -written : written;
    }

    QStringView mText;
    qsizetype mPos = 0;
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
    for (QChar c : text) {
        if (!isBlank(c) && c != u',' && c != u'+')
            ascii.push_back(static_cast<char>(c.unicode()));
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

} // namespace

double TextToReal(QStringView text)
{
    const Scanned number = Scanner(text).scan();
    double result = 0.0;
    if (convertExactly(number, result))
        return result;
    return convertInGeneral(text, number);
}
