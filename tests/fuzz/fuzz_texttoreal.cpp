// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
//
// Any UTF-16 text: TextToReal returns a finite real or raises type mismatch
// or overflow, and agrees with an independent reading of the same text.
#include "FuzzText.h"
#include "RuntimeError.h"
#include "TextToReal.h"

#include <cmath>
#include <cstdlib>
#include <regex>
#include <string>

namespace {

// The grammar again, written as a regular expression: blanks, a sign,
// plain or grouped digits, a fraction, an exponent, blanks.
const std::regex Grammar(R"(^[ \t]*[+-]?(\d+|\d{1,3}(,\d{3})+)?(\.\d*)?([eE][+-]?\d+)?[ \t]*$)");
const std::regex HasDigitBeforeExponent(R"(^[^eE]*\d)");

struct Reading
{
    bool accepted = false;
    bool tooLarge = false;
    double value = 0.0;
};

Reading readIndependently(const QString &text)
{
    std::string ascii;
    for (QChar c : text) {
        if (c.unicode() > 0x7f)
            return {};
        ascii.push_back(static_cast<char>(c.unicode()));
    }
    if (!std::regex_match(ascii, Grammar) || !std::regex_search(ascii, HasDigitBeforeExponent))
        return {};
    std::string number;
    for (char c : ascii) {
        if (c != ' ' && c != '\t' && c != ',' && c != '+')
            number.push_back(c);
    }
    // The fuzzer never sets a locale, so strtod reads the C locale's numbers,
    // correctly rounded; it gives infinity when the number is too large and
    // a denormal or 0 when it is too small.
    char *end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    if (end != number.c_str() + number.size())
        std::abort();
    return {true, std::isinf(value), value};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = FuzzText(data, size);
    // std::regex recurses per character; longer texts are left to the unit
    // tests.
    if (text.size() > 2000)
        return 0;
    const Reading expected = readIndependently(text);
    try {
        const double value = TextToReal(text);
        if (!expected.accepted || expected.tooLarge || value != expected.value)
            std::abort();
    } catch (const RuntimeError &error) {
        switch (error.kind()) {
        case RuntimeError::Kind::TypeMismatch:
            if (expected.accepted)
                std::abort();
            break;
        case RuntimeError::Kind::Overflow:
            if (!expected.tooLarge)
                std::abort();
            break;
        case RuntimeError::Kind::FloatFault:
            std::abort();
        }
    }
    return 0;
}
