// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#include "Clock.h"

#include <QTime>

float SecondsSinceMidnight()
{
    return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}
