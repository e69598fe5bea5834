// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#include "ConvertedOdds.h"

#include "TextToReal.h"
#include "ValueRules.h"

double ConvertedOdds::valueOfOther(const QString &text)
{
    if (mConvertedSize >= 0 && text == mText)
        return mValue;
    // The general number reader may raise floating flags; they decide a
    // fault here, once for each text converted.
    ClearFloatFlags();
    const double value = TextToReal(text);
    CheckFloatFault(value);
    mText = text;
    mValue = value;
    mConvertedSize = text.size();
    return value;
}
