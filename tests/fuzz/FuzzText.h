// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

// Reads fuzz bytes as a text. A leading 0 byte means UTF-16 code units
// follow, low byte first, to reach every character; otherwise each byte is
// one Latin-1 character, so that plain seeds read as they look.
inline QString FuzzText(const std::uint8_t *data, std::size_t size)
{
    QString text;
    if (size > 0 && data[0] == 0) {
        for (std::size_t i = 1; i + 1 < size; i += 2)
            text.append(QChar(static_cast<char16_t>(data[i] | (data[i + 1] << 8))));
    } else {
        for (std::size_t i = 0; i < size; ++i)
            text.append(QChar(static_cast<char16_t>(data[i])));
    }
    return text;
}
