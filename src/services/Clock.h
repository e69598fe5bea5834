// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#pragma once

// The local time of day in seconds since midnight, with its fraction.
[[nodiscard]] float SecondsSinceMidnight();
