// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#include "About.h"

#include <QTest>

namespace {

// Each row of aboutText expects this heading whole, CR LF included. At odds that get no theory
// line it has to be the entire text.
const QString Heading = QStringLiteral(
    "Drawmere 1.00\r\nEnter a lottery once a day, at odds of 1 in N, until you win.");

// A drawing's outcome and the odds text it read.
struct Drawn
{
    // Kept as typed text, not as a number, so that the tally has to convert it itself and rows can
    // write one value in several ways.
    QString odds;
    DrawingOutcome outcome;
};
using Drawings = QList<Drawn>;

// Repeats one outcome, for rows where the number of drawings matters more than their entry counts.
Drawings times(int count, const QString &odds, DrawingOutcome outcome)
{
    return Drawings(count, Drawn{odds, outcome});
}

// Makes one winning drawing for each entry count, in the order given. Rows pass the counts
// unsorted, so the smallest and largest in the expected line cannot come from the first and last
// drawing.
Drawings won(const QString &odds, const QList<int> &entries)
{
    Drawings drawings;
    for (int count : entries)
        drawings << Drawn{odds, {DrawingOutcome::Ending::Won, count}};
    return drawings;
}

// A player still waiting has made 32767 entries, the count at which a drawing gives up, so that
// number is fixed here and the count argument is the number of drawings.
Drawings waiting(const QString &odds, int count = 1)
{
    return times(count, odds, {DrawingOutcome::Ending::StillWaiting, 32767});
}

// The empty outcome stands for a drawing that ended in an error; the tally is expected to leave it
// out of its counts.
Drawings failed(const QString &odds)
{
    return times(1, odds, {});
}

// Records the drawings in list order. The order matters once more than 64 odds are drawn, because
// the tally then drops the odds drawn longest ago.
DrawingTally tallyOf(const Drawings &drawings)
{
    DrawingTally tally;
    for (const Drawn &drawn : drawings)
        tally.record(drawn.odds, drawn.outcome);
    return tally;
}

} // namespace

// Qt Test runs the private slots in the order declared, and runs a slot once for each row of the
// slot that has its name with _data added.
class TestAbout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aboutText_data();
    void aboutText();
    void drawingsLine_data();
    void drawingsLine();
    void drawingsLineUnderEveryLocale();
    void tallyKeepsTheOddsDrawnLast();
};

// The expected numbers follow from a chance of 1 in N at each entry. At 30000, the share still
// waiting, (1 - 1/30000)^n, first falls to a half or below at n = 20795; 20795 / 365 is 56.97, so
// 57 years; and after 32767 entries 33.5% are left.
void TestAbout::aboutText_data()
{
    QTest::addColumn<QString>("odds");
    QTest::addColumn<QString>("waiting");

    // Builds the theory line with its leading line break, so a row that expects an empty string
    // also proves that no stray break follows the heading. The percentage is passed as text to pin
    // its one decimal, as in 0.0.
    const auto line = [](int odds, int entries, int years, const char *percent) {
        return QStringLiteral("\r\nAt odds of 1 in %1, half of all players win within %2 entries "
                              "(about %3 years); %4% are still waiting after 32767 entries.")
            .arg(odds)
            .arg(entries)
            .arg(years)
            .arg(QLatin1String(percent));
    };
    QTest::newRow("30000") << "30000" << line(30000, 20795, 57, "33.5");
    QTest::newRow("grouped, blanks, exponent") << " 3,000e1 " << line(30000, 20795, 57, "33.5");
    // At odds of 3 the share waiting is 2/3 after one entry and 4/9 after two, so the median is 2
    // entries, and 2 / 365 rounds to 0 years.
    QTest::newRow("3, the fewest") << "3" << line(3, 2, 0, "0.0");
    QTest::newRow("100") << "100" << line(100, 69, 0, "0.0");
    QTest::newRow("1000") << "1000" << line(1000, 693, 2, "0.0");
    QTest::newRow("32767, the most") << "32767" << line(32767, 22713, 62, "36.8");
    // What counts is that the value is whole, not how it is written: 500.0 gets a line that prints
    // 500, while 100.5 below gets none although it lies between 3 and 32767.
    QTest::newRow("whole, written with a fraction") << "500.0" << line(500, 347, 1, "0.0");
    QTest::newRow("2, too few") << "2" << "";
    QTest::newRow("32768, too many") << "32768" << "";
    QTest::newRow("-5") << "-5" << "";
    QTest::newRow("fractional") << "2.5" << "";
    QTest::newRow("fractional, in range") << "100.5" << "";
    QTest::newRow("a word") << "lottery" << "";
    QTest::newRow("empty") << "" << "";
    // This text overflows when it is converted. The About text must fall back to the heading alone
    // and let no exception out.
    QTest::newRow("too large for a real") << "1e999" << "";
}

void TestAbout::aboutText()
{
    QFETCH(QString, odds);
    QFETCH(QString, waiting);
    QCOMPARE(AboutText(odds), Heading + waiting);
}

void TestAbout::drawingsLine_data()
{
    QTest::addColumn<QString>("odds");
    QTest::addColumn<Drawings>("drawings");
    QTest::addColumn<QString>("line");

    const QString here = QStringLiteral("30000");
    QTest::newRow("none yet") << "30000" << Drawings{} << "";
    // The wins are out of order, and the range must run from 1203 to 30544. Two of 7 is 28.6%,
    // shown as 29%.
    QTest::newRow("here, two waiting")
        << "30000" << won(here, {1203, 30544, 5000, 20000, 9999}) + waiting(here, 2)
        << "Your 7 drawings at these odds: 2 (29%) still waiting after 32767 entries; the wins "
           "took 1203 to 30544 entries.";
    QTest::newRow("one win") << "30000" << won(here, {1203})
                             << "Your 1 drawing at these odds: 0 (0%) still waiting after 32767 "
                                "entries; the win took 1203 entries.";
    QTest::newRow("one win, at the first entry")
        << "30000" << won(here, {1})
        << "Your 1 drawing at these odds: 0 (0%) still waiting after 32767 entries; the win took "
           "1 entry.";
    QTest::newRow("one wait") << "30000" << waiting(here)
                              << "Your 1 drawing at these odds: 1 (100%) still waiting after "
                                 "32767 entries; none won.";
    // A win at the 32767th entry is still a win, although its count equals that of a player still
    // waiting; the ending decides, not the count.
    QTest::newRow("all won, at 1 and at 32767")
        << "30000" << won(here, {32767, 1})
        << "Your 2 drawings at these odds: 0 (0%) still waiting after 32767 entries; the wins "
           "took 1 to 32767 entries.";
    QTest::newRow("two wins at one count")
        << "30000" << won(here, {500, 500})
        << "Your 2 drawings at these odds: 0 (0%) still waiting after 32767 entries; the wins "
           "each took 500 entries.";
    QTest::newRow("failures not counted")
        << "30000" << failed(here) + won(here, {42}) + failed(here)
        << "Your 1 drawing at these odds: 0 (0%) still waiting after 32767 entries; the win took "
           "42 entries.";
    QTest::newRow("other odds not counted here")
        << "30000" << won(QStringLiteral("100"), {7}) + waiting(QStringLiteral("30001"))
                      + won(here, {300})
        << "Your 1 drawing at these odds: 0 (0%) still waiting after 32767 entries; the win took "
           "300 entries.";
    QTest::newRow("only other odds") << "30000" << won(QStringLiteral("29999"), {7}) << "";
    // The tally goes by the value of the odds, so all three writings land in one record: 3
    // drawings, 1 of them waiting, 33%.
    QTest::newRow("the same odds written three ways")
        << "30000"
        << won(QStringLiteral(" 3,000e1 "), {10}) + waiting(QStringLiteral("30000.0"))
               + won(here, {20})
        << "Your 3 drawings at these odds: 1 (33%) still waiting after 32767 entries; the wins "
           "took 10 to 20 entries.";
    QTest::newRow("asked in another writing")
        << "3e4" << waiting(here)
        << "Your 1 drawing at these odds: 1 (100%) still waiting after 32767 entries; none won.";
    QTest::newRow("2 of 3 waiting: 67%")
        << "30000" << waiting(here, 2) + won(here, {9})
        << "Your 3 drawings at these odds: 2 (67%) still waiting after 32767 entries; the win took "
           "9 entries.";
    // 1 of 8 is exactly 12.5%, the case that tells rounding halves up (13) from rounding them to
    // even (12).
    QTest::newRow("1 of 8 waiting: 12.5% rounds up")
        << "30000" << waiting(here) + times(7, here, {DrawingOutcome::Ending::Won, 100})
        << "Your 8 drawings at these odds: 1 (13%) still waiting after 32767 entries; the wins "
           "each took 100 entries.";
    // 234 of 1234 is 18.96%, shown as 19%. The four-digit numbers must appear without a group
    // separator.
    QTest::newRow("thousands, no separators")
        << "30000" << waiting(here, 234) + times(1000, here, {DrawingOutcome::Ending::Won, 2500})
        << "Your 1234 drawings at these odds: 234 (19%) still waiting after 32767 entries; the "
           "wins each took 2500 entries.";
    QTest::newRow("odds 3, the fewest") << "3" << won(QStringLiteral("3"), {1, 4})
                                        << "Your 2 drawings at these odds: 0 (0%) still waiting "
                                           "after 32767 entries; the wins took 1 to 4 entries.";
    QTest::newRow("odds 32767, the most")
        << "32767" << waiting(QStringLiteral("32767"))
        << "Your 1 drawing at these odds: 1 (100%) still waiting after 32767 entries; none won.";
    QTest::newRow("odds 2, never counted") << "2" << won(QStringLiteral("2"), {1}) << "";
    QTest::newRow("fractional odds, never counted")
        << "100.5" << won(QStringLiteral("100.5"), {1}) << "";
    // Asking at a word finds no odds to look up, so neither the win at 30000 nor the failed
    // drawing at the word itself may show.
    QTest::newRow("asked at a word")
        << "lottery" << won(here, {1}) + failed(QStringLiteral("lottery")) << "";
}

void TestAbout::drawingsLine()
{
    QFETCH(QString, odds);
    QFETCH(Drawings, drawings);
    QFETCH(QString, line);

    // The text without a tally is the base, so these rows check just what the tally adds: a line
    // break and the line, or nothing at all.
    const QString today = AboutText(odds);
    QCOMPARE(AboutText(odds, tallyOf(drawings)),
             line.isEmpty() ? today : today + QStringLiteral("\r\n") + line);
}

void TestAbout::drawingsLineUnderEveryLocale()
{
    const QString here = QStringLiteral("30000");
    // Counts above 999 are needed here, because a group separator could not show in smaller ones.
    const DrawingTally tally = tallyOf(waiting(here, 1234) + won(here, {1203, 30544}));
    const QString inEnglish = AboutText(QStringLiteral("30000"), tally);
    QVERIFY(inEnglish.contains(QStringLiteral("Your 1236 drawings")));
    // German groups thousands with a point and Egyptian Arabic writes digits of its own, so text
    // formatted through the default locale would differ from the English one.
    for (const QLocale &locale :
         {QLocale(QLocale::German), QLocale(QLocale::Arabic, QLocale::Egypt),
          QLocale(QLocale::Hindi, QLocale::India)}) {
        QLocale::setDefault(locale);
        QCOMPARE(AboutText(QStringLiteral("30000"), tally), inEnglish);
    }
    // The default locale belongs to the whole process, so it is set back for the tests that run
    // after this one.
    QLocale::setDefault(QLocale::c());
}

// However many odds are typed, the tally holds the 64 drawn at most
// recently; a drawing at an odds keeps it.
void TestAbout::tallyKeepsTheOddsDrawnLast()
{
    DrawingTally tally;
    const auto draw = [&](int odds) {
        // The outcome is a win because failed drawings are not counted.
        tally.record(QString::number(odds), {DrawingOutcome::Ending::Won, 1});
    };
    // Odds 3 to 66 fill the tally to its 64 places, and none may have been dropped yet.
    for (int odds = 3; odds < 3 + 64; ++odds)
        draw(odds);
    for (int odds = 3; odds < 3 + 64; ++odds)
        QVERIFY2(tally.at(odds) != nullptr, qPrintable(QString::number(odds)));
    // Drawing at 3 again makes it the most recent and leaves 4 as the oldest. The new odds 1000
    // then need a place, so 4 goes and 3 stays, with both of its drawings counted.
    draw(3);
    draw(1000);
    QVERIFY(tally.at(3) != nullptr && tally.at(3)->drawings == 2);
    QVERIFY(tally.at(4) == nullptr);
    QVERIFY(tally.at(5) != nullptr && tally.at(1000) != nullptr);
    // A hundred new odds exceed the 64 places, so everything drawn before them, 1000 included,
    // must be gone.
    for (int odds = 2000; odds < 2100; ++odds)
        draw(odds);
    QVERIFY(tally.at(1000) == nullptr);
    QCOMPARE(tally.at(2099)->drawings, quint64(1));
}

// No application object is created. The moc output is included below because the Q_OBJECT class is
// declared in this source file and not in a header.
QTEST_APPLESS_MAIN(TestAbout)
#include "tst_about.moc"
