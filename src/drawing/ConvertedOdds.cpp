// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#include "ConvertedOdds.h"

#include "TextToReal.h"
#include "ValueRules.h"

double ConvertedOdds::convert(const QString &text)
{
    // The general number reader may raise floating flags; they decide a
    // fault here, once for each text converted.
    ClearFloatFlags();
    const double value = TextToReal(text);
    CheckFloatFault(value);
    mText = text;
    mValue = value;
    mConverted = true;
    return value;
}
