// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#include "About.h"

#include <QTest>

namespace {

const QString Heading = QStringLiteral(
    "Drawmere 1.00\r\nEnter a lottery once a day, at odds of 1 in N, until you win.");

} // namespace

class TestAbout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aboutText_data();
    void aboutText();
};

void TestAbout::aboutText_data()
{
    QTest::addColumn<QString>("odds");
    QTest::addColumn<QString>("waiting");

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
    QTest::newRow("3, the fewest") << "3" << line(3, 2, 0, "0.0");
    QTest::newRow("100") << "100" << line(100, 69, 0, "0.0");
    QTest::newRow("1000") << "1000" << line(1000, 693, 2, "0.0");
    QTest::newRow("32767, the most") << "32767" << line(32767, 22713, 62, "36.8");
    QTest::newRow("whole, written with a fraction") << "500.0" << line(500, 347, 1, "0.0");
    QTest::newRow("2, too few") << "2" << "";
    QTest::newRow("32768, too many") << "32768" << "";
    QTest::newRow("-5") << "-5" << "";
    QTest::newRow("fractional") << "2.5" << "";
    QTest::newRow("fractional, in range") << "100.5" << "";
    QTest::newRow("a word") << "lottery" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("too large for a real") << "1e999" << "";
}

void TestAbout::aboutText()
{
    QFETCH(QString, odds);
    QFETCH(QString, waiting);
    QCOMPARE(AboutText(odds), Heading + waiting);
}

QTEST_APPLESS_MAIN(TestAbout)
#include "tst_about.moc"
