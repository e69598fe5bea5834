// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#pragma once

#include <QString>

// The value of the odds text, kept for as long as the text fetched is the
// text converted last. Every draw fetches the odds text, but a drawing
// processes no events between its draws, so the text is nearly always the
// one read before; converting it once spares a long text being read
// thousands of times.
class ConvertedOdds
{
public:
    // TextToReal of text; raises what it raises, and raises it again for
    // the same text next time, since only a converted text is kept. Inline,
    // as every draw comes here.
    [[nodiscard]] double valueOf(const QString &text)
    {
        return isConverted(text) ? mValue : convert(text);
    }

    // The text converted last; empty while none has converted.
    [[nodiscard]] const QString &text() const { return mText; }

private:
    [[nodiscard]] bool isConverted(const QString &text) const
    {
        // While mText holds the text, its characters cannot change: shared
        // text is copied before any change, and literal or raw text must stay
        // as it is. So the same characters in the same place are the same
        // text, whatever its length; any other text is compared in full.
        if (text.constData() == mText.constData() && text.size() == mText.size() && mConverted)
            [[likely]] return true;
        return mConverted && text == mText;
    }

    double convert(const QString &text);

    QString mText;
    double mValue = 0.0;
    bool mConverted = false;
};
