// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#include "Drawing.h"
#include "DrawingExpectations.h"
#include "ScriptedServices.h"

#include <QTest>

#include <algorithm>
#include <limits>

namespace {

// The cast does not check the range, so pass values from -32768 to 32767.
ShortInteger shortOf(int value)
{
    return ShortInteger(static_cast<std::int16_t>(value));
}

// Keeps the services together with the fields, so a test can look at the messages, calls and seeds
// recorded during the drawing as well as at the numbers it left.
struct Drawn
{
    ScriptedServices services;
    DrawingFields fields;
};

// One drawing at the odds, with the random values in turn.
Drawn drawing(const QString &odds, const QList<float> &randoms)
{
    Drawn drawn;
    drawn.services.odds = odds;
    drawn.services.randoms = randoms;
    RunDrawing(drawn.services, drawn.fields);
    return drawn;
}

// The longest texts the odds box holds (32767 characters) that read as
// odds, and one that turns into a word on its last character.
const QString LeadingZeros = QString(32762, u'0') + QStringLiteral("30000");
// The point makes the zeros a fraction, so the value stays 30000. The 6 characters before them and
// the 32761 zeros add up to 32767.
const QString TrailingZeros = QStringLiteral("30000.") + QString(32761, u'0');
// One zero fewer makes room for the x. Since it comes last, the text can be refused only by
// reading it to its end.
const QString WordAtTheEnd = QStringLiteral("30000.") + QString(32760, u'0') + u'x';

// Hands out the odds texts in turn, one for each fetch (the last repeated),
// each in storage of its own; or, inPlace, all through the one string it
// keeps, its characters rewritten for each fetch, as a window keeps the
// text it read last.
class ChangingOdds : public ScriptedServices
{
public:
    QStringList texts;
    bool inPlace = false;

    // The returned reference points into texts or at mKept, so it stays good after the call; in
    // place, the next fetch changes what it refers to.
    const QString &oddsText() override
    {
        // Called for its side effects, recording the fetch and throwing when oddsFails is set; the
        // text it returns is not used.
        static_cast<void>(ScriptedServices::oddsText());
        const QString &next = texts.at(qMin(mFetch++, texts.size() - 1));
        if (!inPlace)
            return next;
        // For a text of the same length the resize changes nothing, and the characters are
        // overwritten where they are. Code that recognised an unchanged text by its address or
        // length would then miss the change from 30000 to 40000.
        mKept.resize(next.size());
        std::copy(next.cbegin(), next.cend(), mKept.begin());
        return mKept;
    }

private:
    // Counts fetches and runs on past the end of texts; qMin holds the index at the last one.
    qsizetype mFetch = 0;
    QString mKept;
};

// Odds 2: r below 0.5 draws 1, from 0.5 draws 2. The winning number is 1
// and the entries miss until the last of them.
QList<float> winAtEntry(int entries)
{
    // One value more than the entries, because the first draws the winning number. For 3 entries
    // the list is 0, 0.5, 0.5, 0: number 1, then 2, 2 and 1. Entries must be at least 1, or the
    // first and last value would be the same element.
    QList<float> randoms(entries + 1, 0.5f);
    randoms.first() = 0.0f;
    randoms.last() = 0.0f;
    return randoms;
}

} // namespace

namespace QTest {
// Qt Test calls this to print both sides when a QCOMPARE of fields fails. It releases the text
// with delete[], which is why it is allocated with qstrdup.
template<>
char *toString(const DrawingFields &fields)
{
    return qstrdup(qPrintable(QStringLiteral("chance %1, entry %2, count %3, years %4")
                                  .arg(fields.ChanceNumber.value())
                                  .arg(fields.EntryNumber.value())
                                  .arg(fields.EntryCount.value())
                                  .arg(fields.YearsTaken.value())));
}
template<>
char *toString(const DrawingOutcome &outcome)
{
    // Indexed by the ending's numeric value, so this list must keep the order of the enum and grow
    // with it.
    static constexpr const char *Endings[] = {"won", "still waiting", "failed"};
    return qstrdup(qPrintable(QStringLiteral("%1 at %2 entries")
                                  .arg(QLatin1String(Endings[static_cast<int>(outcome.ending)]))
                                  .arg(outcome.entries)));
}
} // namespace QTest

class TestDrawing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wins_data();
    void wins();
    void years_data();
    void years();
    void failures_data();
    void failures();
    void failureKeepsFieldsAtTheError_data();
    void failureKeepsFieldsAtTheError();
    void changedOddsConvertedAgain_data();
    void changedOddsConvertedAgain();
    void countBeforeCompare();
    void drawOrder();
    void fieldsResetAtStart();
    void yearsComputedAfterFirstMessage();
    void outcomeToldOnceAtTheEnd_data();
    void outcomeToldOnceAtTheEnd();
};

// A draw is floor(odds * random + 1). The first value gives the winning number, the following ones
// the entries, and the last value repeats, so a row with a single value wins at its first entry.
void TestDrawing::wins_data()
{
    QTest::addColumn<QString>("odds");
    QTest::addColumn<QList<float>>("randoms");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("odds 1") << "1" << QList<float>{0.99f} << winMessages(1, 1, 0);
    QTest::newRow("odds 0") << "0" << QList<float>{0.7f} << winMessages(1, 1, 0);
    QTest::newRow("odds 0.5") << "0.5" << QList<float>{0.99f} << winMessages(1, 1, 0);
    // 2.5 * 0.8 + 1 gives 3 as the winning number. Then 0.39 gives 1.975, so 1; 0.4 gives 2; and
    // 0.99 gives 3.475, so 3, a win at the third entry.
    QTest::newRow("odds 2.5: 0.8 gives 3, then 1, 2, 3")
        << "2.5" << QList<float>{0.8f, 0.39f, 0.4f, 0.99f} << winMessages(3, 3, 0);
    // -5 * 0.75 + 1 is -2.75, which must round down to -3; cutting off the fraction would give -2.
    QTest::newRow("odds -5: -3") << "-5" << QList<float>{0.75f} << winMessages(-3, 1, 0);
    QTest::newRow("odds -5: 1 and 0") << "-5" << QList<float>{0.0f, 0.2f, 0.0f}
                                      << winMessages(1, 2, 0);
    // The text reads as 100: blanks around it, a grouped 1000 and an exponent of -1. The draws are
    // 51, 26 and 51.
    QTest::newRow("odds 100, grouped") << "  1,000e-1 " << QList<float>{0.5f, 0.25f, 0.5f}
                                       << winMessages(51, 2, 0);
    QTest::newRow("odds 30000") << "30000" << QList<float>{0.5f, 0.0f, 0.5f}
                                << winMessages(15001, 2, 0);
    // The largest float below 1 gives just under 32768, which rounds down to 32767, so the top
    // draw at these odds still fits in 16 bits.
    QTest::newRow("odds 32767, top draw")
        << "32767" << QList<float>{1.0f - 0x1p-24f} << winMessages(32767, 1, 0);
    QTest::newRow("32762 zeros, then 30000")
        << LeadingZeros << QList<float>{0.5f, 0.0f, 0.5f} << winMessages(15001, 2, 0);
    QTest::newRow("30000., then 32761 zeros")
        << TrailingZeros << QList<float>{0.5f, 0.0f, 0.5f} << winMessages(15001, 2, 0);
}

void TestDrawing::wins()
{
    QFETCH(QString, odds);
    QFETCH(QList<float>, randoms);
    QFETCH(QStringList, messages);

    const Drawn drawn = drawing(odds, randoms);
    QCOMPARE(drawn.services.messages, messages);
    // Holds for any win, since a drawing is won when the entry equals the winning number.
    QCOMPARE(drawn.fields.EntryNumber, drawn.fields.ChanceNumber);
}

// The pairs sit on both sides of a half year: 182 / 365 is 0.499 and 183 / 365 is 0.501; 547 / 365
// is 1.499 and 548 / 365 is 1.501. The longest win, 32767 / 365, is 89.8 and gives 90.
void TestDrawing::years_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("years");

    QTest::newRow("182") << 182 << 0;
    QTest::newRow("183") << 183 << 1;
    QTest::newRow("547") << 547 << 1;
    QTest::newRow("548") << 548 << 2;
    QTest::newRow("a win on the 32767th entry") << 32767 << 90;
}

void TestDrawing::years()
{
    QFETCH(int, entries);
    QFETCH(int, years);

    const Drawn drawn = drawing(QStringLiteral("2"), winAtEntry(entries));
    QCOMPARE(drawn.services.messages, winMessages(1, entries, years));
    QCOMPARE(drawn.fields, fieldsOf(1, 1, entries, years));
}

// The rows cover the ways a drawing can go wrong: a text that is no number, a real too large, a
// draw outside 16 bits, a floating-point fault and running out of entries.
void TestDrawing::failures_data()
{
    QTest::addColumn<QString>("odds");
    QTest::addColumn<QList<float>>("randoms");

    QTest::newRow("empty text") << "" << QList<float>{0.5f};
    QTest::newRow("letters") << "abc" << QList<float>{0.5f};
    QTest::newRow("a word") << "lottery" << QList<float>{0.5f};
    QTest::newRow("too large for a real") << "1e999" << QList<float>{0.5f};
    QTest::newRow("odds 40000, winning draw too large") << "40000" << QList<float>{0.9f};
    // The first three values give 4001, 8001 and 12001, which fit; 0.85 gives 34001, which does
    // not, so the error comes in the middle of the entries.
    QTest::newRow("odds 40000, later entry too large")
        << "40000" << QList<float>{0.1f, 0.2f, 0.3f, 0.85f};
    QTest::newRow("odds -40000, below -32768") << "-40000" << QList<float>{0.9f};
    QTest::newRow("huge odds, small draw") << "1e300" << QList<float>{0x1p-24f};
    // The winning number is 1 and the repeated 0.5 draws 2 for ever, so the entry count ends the
    // drawing.
    QTest::newRow("no match in 32767 entries") << "2" << QList<float>{0.0f, 0.5f};
    QTest::newRow("float fault: 0 times infinity")
        << "0" << QList<float>{std::numeric_limits<float>::infinity()};
    QTest::newRow("NaN draw") << "1" << QList<float>{std::numeric_limits<float>::quiet_NaN()};
    // The odds alone are a valid real; doubling them passes the largest double, so the fault
    // arises in the multiplication.
    QTest::newRow("float fault: huge odds times a draw above 1")
        << "1.7e308" << QList<float>{2.0f};
    QTest::newRow("float fault: infinite draw")
        << "5" << QList<float>{std::numeric_limits<float>::infinity()};
    QTest::newRow("32767 characters, a word on the last")
        << WordAtTheEnd << QList<float>{0.5f};
    // The odds are 2, written with 32766 leading zeros, and the text is fetched for each of 32769
    // draws. Converting it afresh every time would mean reading about a billion characters.
    QTest::newRow("32767 characters, no match in 32767 entries")
        << QString(32766, u'0') + u'2' << QList<float>{0.0f, 0.5f};
}

void TestDrawing::failures()
{
    QFETCH(QString, odds);
    QFETCH(QList<float>, randoms);

    // The user sees the same three messages whatever went wrong, so they do not tell the causes
    // apart; the fields and the outcome are checked in tests of their own.
    QCOMPARE(drawing(odds, randoms).services.messages, FailureMessages);
}

void TestDrawing::failureKeepsFieldsAtTheError_data()
{
    QTest::addColumn<QString>("odds");
    QTest::addColumn<QList<float>>("randoms");
    QTest::addColumn<int>("chance");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("count");

    QTest::newRow("word: all still 0") << "word" << QList<float>{0.5f} << 0 << 0 << 0;
    // The fields show the last state before the error: winning number 4001, second entry 12001,
    // count 2. The third entry's 34001 was neither stored nor counted.
    QTest::newRow("40000: third entry too large")
        << "40000" << QList<float>{0.1f, 0.2f, 0.3f, 0.85f} << 4001 << 12001 << 2;
}

void TestDrawing::failureKeepsFieldsAtTheError()
{
    QFETCH(QString, odds);
    QFETCH(QList<float>, randoms);
    QFETCH(int, chance);
    QFETCH(int, entry);
    QFETCH(int, count);

    QCOMPARE(drawing(odds, randoms).fields, fieldsOf(chance, entry, count, 0));
}

void TestDrawing::changedOddsConvertedAgain_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("inPlace");
    QTest::addColumn<QList<float>>("randoms");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<DrawingFields>("fields");

    // Each would win at the first entry, were the first text's value kept.
    for (const bool inPlace : {false, true}) {
        const char *const where = inPlace ? ", rewritten in place" : "";
        // 2 * 0.9 + 1 gives the winning number 2. The first entry is drawn at 40000 and comes to
        // about 36000, so the drawing fails with entry and count still 0.
        QTest::addRow("2, then 40000: too large%s", where)
            << QStringList{"2", "40000"} << inPlace << QList<float>{0.9f} << FailureMessages
            << fieldsOf(2, 0, 0, 0);
        // Equal lengths make this the hardest change to notice, above all in place. The winning
        // number is 27000, and the same random value at 40000 no longer fits.
        QTest::addRow("30000, then 40000 of the same length%s", where)
            << QStringList{"30000", "40000"} << inPlace << QList<float>{0.9f} << FailureMessages
            << fieldsOf(27000, 0, 0, 0);
        QTest::addRow("2, then a word%s", where)
            << QStringList{"2", "word"} << inPlace << QList<float>{0.9f} << FailureMessages
            << fieldsOf(2, 0, 0, 0);
        // The winning number is 2 at odds 2. At odds 4, 0.5 gives 3 and misses, then 0.25 gives 2,
        // so the win comes at the second entry.
        QTest::addRow("2, then 4: a later win%s", where)
            << QStringList{"2", "4"} << inPlace << QList<float>{0.5f, 0.5f, 0.25f}
            << winMessages(2, 2, 0) << fieldsOf(2, 2, 2, 0);
    }
}

// A drawing fetches the odds for every draw; a text changed between two
// draws counts from the draw that fetched it.
void TestDrawing::changedOddsConvertedAgain()
{
    QFETCH(QStringList, texts);
    QFETCH(bool, inPlace);
    QFETCH(QList<float>, randoms);
    QFETCH(QStringList, messages);
    QFETCH(DrawingFields, fields);

    ChangingOdds services;
    services.texts = texts;
    services.inPlace = inPlace;
    services.randoms = randoms;
    DrawingFields drawn;
    RunDrawing(services, drawn);
    QCOMPARE(services.messages, messages);
    QCOMPARE(drawn, fields);
}

// The 32768th entry is drawn, and would match, but counting it overflows
// first.
void TestDrawing::countBeforeCompare()
{
    // The script is 1, then 32767 misses, then a match. The count is a 16-bit number and cannot go
    // past 32767.
    const Drawn drawn = drawing(QStringLiteral("2"), winAtEntry(32768));
    QCOMPARE(drawn.services.messages, FailureMessages);
    // One draw for the winning number and 32768 for the entries, which proves that the last entry
    // was drawn before the count failed.
    QCOMPARE(drawn.services.calls.count(QStringLiteral("random")), 1 + 32768);
    // The entry field already holds the matching 1 while the count stays at 32767: an entry is
    // stored first, then counted, then compared.
    QCOMPARE(drawn.fields, fieldsOf(1, 1, 32767, 0));
}

void TestDrawing::drawOrder()
{
    const Drawn drawn = drawing(QStringLiteral("2"), {0.0f, 0.5f, 0.0f});
    // The clock is read and the generator seeded once, before the first draw. Each draw takes its
    // random value before it fetches the odds, here for the winning number and two entries, and
    // both win messages follow.
    const QStringList expected{"clock", "seed",   "random", "odds",    "random",
                               "odds",  "random", "odds",   "message", "message"};
    QCOMPARE(drawn.services.calls, expected);
    QCOMPARE(drawn.services.seeds, QList<float>{drawn.services.clock});
}

void TestDrawing::fieldsResetAtStart()
{
    // Leaves nonzero numbers in all four fields, so that the zeros expected below can come only
    // from a reset.
    Drawn drawn = drawing(QStringLiteral("2"), winAtEntry(400));
    QCOMPARE(drawn.fields, fieldsOf(1, 1, 400, 1));

    ScriptedServices failing;
    // The second drawing fails at its first fetch of the odds, before it has a number to store.
    failing.oddsFails = true;
    RunDrawing(failing, drawn.fields);
    QCOMPARE(failing.messages, FailureMessages);
    QCOMPARE(drawn.fields, fieldsOf(0, 0, 0, 0));
}

void TestDrawing::yearsComputedAfterFirstMessage()
{
    ScriptedServices services;
    services.odds = QStringLiteral("2");
    services.randoms = winAtEntry(400);
    DrawingFields fields;
    QList<ShortInteger> yearsSeen;
    // Reads the live field while each message is open. The years must still be 0 during the first
    // message and 1 (400 / 365) during the second, so they are computed between the two.
    services.onMessage = [&] { yearsSeen << fields.YearsTaken; };
    RunDrawing(services, fields);
    QCOMPARE(yearsSeen, (QList<ShortInteger>{shortOf(0), shortOf(1)}));
}

void TestDrawing::outcomeToldOnceAtTheEnd_data()
{
    QTest::addColumn<QString>("odds");
    QTest::addColumn<QList<float>>("randoms");
    QTest::addColumn<DrawingOutcome>("outcome");

    using Ending = DrawingOutcome::Ending;
    QTest::newRow("win at the first entry")
        << "2" << winAtEntry(1) << DrawingOutcome{Ending::Won, 1};
    QTest::newRow("win at 400") << "2" << winAtEntry(400) << DrawingOutcome{Ending::Won, 400};
    QTest::newRow("win at the 32767th entry")
        << "2" << winAtEntry(32767) << DrawingOutcome{Ending::Won, 32767};
    QTest::newRow("no match in 32767 entries")
        << "2" << QList<float>{0.0f, 0.5f} << DrawingOutcome{Ending::StillWaiting, 32767};
    // The match comes one entry too late to be counted, so the player is still waiting and has not
    // won.
    QTest::newRow("the 32768th entry matches, too late")
        << "2" << winAtEntry(32768) << DrawingOutcome{Ending::StillWaiting, 32767};
    // The winning number is 1, then 0.5 gives 20001 for 32767 misses, and the added 0.9 makes the
    // 32768th entry too large.
    QList<float> lastEntryTooLarge(32768, 0.5f);
    lastEntryTooLarge.first() = 0.0f;
    lastEntryTooLarge << 0.9f;
    // The draw fails before the count could overflow, but 32767 entries have been made by then,
    // and that decides the outcome, not the kind of error.
    QTest::newRow("32767 misses, then a draw too large")
        << "40000" << lastEntryTooLarge << DrawingOutcome{Ending::StillWaiting, 32767};
    QTest::newRow("odds a word") << "lottery" << QList<float>{0.5f} << DrawingOutcome{};
    QTest::newRow("winning draw too large") << "40000" << QList<float>{0.9f} << DrawingOutcome{};
    QTest::newRow("third entry too large")
        << "40000" << QList<float>{0.1f, 0.2f, 0.3f, 0.85f} << DrawingOutcome{};
    QTest::newRow("NaN draw") << "3" << QList<float>{std::numeric_limits<float>::quiet_NaN()}
                              << DrawingOutcome{};
}

void TestDrawing::outcomeToldOnceAtTheEnd()
{
    QFETCH(QString, odds);
    QFETCH(QList<float>, randoms);
    QFETCH(DrawingOutcome, outcome);

    ScriptedServices services;
    services.odds = odds;
    services.randoms = randoms;
    QList<qsizetype> toldDuringMessages;
    // Notes at each message how many outcomes have been told so far.
    services.onMessage = [&] { toldDuringMessages << services.outcomes.size(); };
    DrawingFields fields;
    RunDrawing(services, fields);
    // Comparing with a list of one checks both the outcome and that it was told exactly once.
    QCOMPARE(services.outcomes, QList<DrawingOutcome>{outcome});
    // A drawing that converted its odds ran at them; one whose odds are no
    // number ran at none.
    QCOMPARE(services.endedAtOdds, QStringList{odds == u"lottery" ? QString() : odds});
    // Expects a 0 for each message shown: the outcome is told after the last message has closed,
    // for wins and failures alike.
    QCOMPARE(toldDuringMessages, QList<qsizetype>(services.messages.size(), 0));
}

QTEST_APPLESS_MAIN(TestDrawing)
#include "tst_drawing.moc"
