// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#pragma once

#include "DrawingTally.h"

#include <QString>

// The About message: the program's name and version, what it does, and,
// when the odds text reads as a whole number from 3 to 32767, how long
// half of all players wait at those odds and, when this run has counted
// drawings at them, how those went. Reads nothing but what it is given.
[[nodiscard]] QString AboutText(const QString &oddsText, const DrawingTally &tally = {});
