// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#pragma once

#include <QString>
#include <QStringView>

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
    // as every draw comes here: the test that text is the very text
    // converted last is all a draw at unchanged odds costs.
    [[nodiscard]] double valueOf(const QString &text)
    {
        // While mText holds the text, its characters cannot change: shared
        // text is copied before any change, and literal or raw text must stay
        // as it is. So the same characters in the same place are the same
        // text, whatever its length.
        const QStringView fetched(text);
        if (Q_LIKELY(fetched.utf16() == QStringView(mText).utf16()
                     && fetched.size() == mConvertedSize))
            return mValue;
        return valueOfOther(text);
    }

    // The text converted last; empty while none has converted.
    [[nodiscard]] const QString &text() const { return mText; }

private:
    // A text held elsewhere is compared in full, and converted if it differs.
    double valueOfOther(const QString &text);

    QString mText;
    // mText's length once it has converted; while none has, -1, which no
    // fetched text matches.
    qsizetype mConvertedSize = -1;
    double mValue = 0.0;
};
