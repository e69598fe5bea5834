// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#pragma once

#include <QStringView>

// Reads the number a text spells, the way it is written in English (United
// States) whatever the user's locale:
//   blanks* [+|-] whole [. fraction] [(e|E) [+|-] digits] blanks*
// where blanks are spaces and tabs, whole is plain digits or digits grouped
// in threes with commas ("30,000"), and at least one digit stands before or
// after the point. Anything else raises type mismatch; a number too large
// for a real raises overflow; one too small to represent reads as 0.
[[nodiscard]] double TextToReal(QStringView text);
