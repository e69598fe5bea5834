// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#include "Clock.h"
#include "RandomGenerator.h"

#include <QTest>
#include <QTime>

#include <cmath>
#include <limits>

namespace {

// Each call makes its own generator, so the values depend on nothing but the seed and, for their
// number, the length.
QList<float> sequence(float seed, int length = 8)
{
    RandomGenerator generator;
    generator.SeedRandom(seed);
    QList<float> values;
    for (int i = 0; i < length; ++i)
        values << generator.NextRandom();
    return values;
}

} // namespace

class TestRandomGenerator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameSeedSameSequence();
    void neighbouringSeedsDiffer_data();
    void neighbouringSeedsDiffer();
    void valuesInUnitInterval();
    void clockIsTimeOfDay();
};

void TestRandomGenerator::sameSeedSameSequence()
{
    QCOMPARE(sequence(43200.5f), sequence(43200.5f));

    RandomGenerator generator;
    generator.SeedRandom(1.0f);
    // This draw moves the generator on. Without it, the second SeedRandom could do nothing and the
    // comparison would still hold.
    static_cast<void>(generator.NextRandom());
    generator.SeedRandom(1.0f);
    QCOMPARE(generator.NextRandom(), sequence(1.0f).first());
}

void TestRandomGenerator::neighbouringSeedsDiffer_data()
{
    QTest::addColumn<float>("seed");
    QTest::addColumn<float>("neighbour");

    const float inf = std::numeric_limits<float>::infinity();
    // The two zeros compare equal and differ in the sign bit alone, so a seed judged by its
    // numeric value would give both the same sequence.
    QTest::newRow("0 and -0") << 0.0f << -0.0f;
    QTest::newRow("0 and smallest denormal") << 0.0f << std::numeric_limits<float>::denorm_min();
    // Between 32768 and 65536 neighbouring floats are 1/256 apart, and from there to 131072 they
    // are 1/128 apart. These rows therefore use the smallest steps a clock reading can take there.
    QTest::newRow("noon, one ulp") << 43200.5f << std::nextafter(43200.5f, inf);
    QTest::newRow("before midnight, one ulp") << 86399.99f << std::nextafter(86399.99f, inf);
    QTest::newRow("1 and 2") << 1.0f << 2.0f;
}

void TestRandomGenerator::neighbouringSeedsDiffer()
{
    QFETCH(float, seed);
    QFETCH(float, neighbour);
    // The sequences are compared as a whole, so single values may coincide.
    QVERIFY(sequence(seed) != sequence(neighbour));
}

// Every value lies in [0, 1), and the draws cover the interval evenly
// enough for the drawing: each tenth gets about a tenth of them.
void TestRandomGenerator::valuesInUnitInterval()
{
    constexpr int Draws = 1'000'000;
    RandomGenerator generator;
    generator.SeedRandom(12345.678f);
    QList<int> tenths(10, 0);
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < Draws; ++i) {
        const float value = generator.NextRandom();
        QVERIFY(value >= 0.0f && value < 1.0f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
        // The check above keeps the index between 0 and 9; a value of 0.37, for example, becomes
        // 3.7 and counts in tenth 3.
        ++tenths[static_cast<int>(value * 10.0f)];
    }
    // Of a million even draws about ten fall below 0.00001, and as many lie that close to 1.
    QVERIFY(lowest < 1e-5f);
    QVERIFY(highest > 1.0f - 1e-5f);
    // About 100000 draws are expected in each tenth, with a standard deviation of 300, so a margin
    // of 2000 leaves ample room for chance.
    for (int count : std::as_const(tenths))
        QVERIFY2(std::abs(count - Draws / 10) < 2000, qPrintable(QString::number(count)));
}

void TestRandomGenerator::clockIsTimeOfDay()
{
    // The Qt clock is read first, so the reading under test can be smaller only if midnight passed
    // in between.
    const float before = static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
    const float now = SecondsSinceMidnight();
    QVERIFY(now >= 0.0f && now < 86400.0f);
    // Across midnight the clock starts again from 0.
    QVERIFY(now >= before || now < 1.0f);
    // After midnight the difference is negative, as in 0.1 - 86399.9, and passes too.
    QVERIFY(now - before < 1.0f);
}

QTEST_APPLESS_MAIN(TestRandomGenerator)
#include "tst_randomgenerator.moc"
