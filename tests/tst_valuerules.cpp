// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#include "RuntimeError.h"
#include "ShortInteger.h"
#include "ValueRules.h"

#include <QTest>

#include <cfenv>
#include <cmath>
#include <limits>
#include <type_traits>

// Conversions that could lose a value or bypass a check must not compile.
static_assert(!std::is_convertible_v<int, ShortInteger>);
// is_constructible covers explicit construction too, where is_convertible covers just the implicit
// kind. An int is therefore refused even when spelled out, and a caller has to narrow it to 16
// bits first.
static_assert(!std::is_constructible_v<ShortInteger, int>);
static_assert(!std::is_constructible_v<ShortInteger, double>);
// The other direction is closed as well, so a ShortInteger does not slip into int arithmetic
// unnoticed.
static_assert(!std::is_convertible_v<ShortInteger, int>);

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The number must lie between -32768 and 32767, as the cast does not check it: -32769 would turn
// into 32767.
ShortInteger shortOf(int value)
{
    return ShortInteger(static_cast<std::int16_t>(value));
}

} // namespace

class TestValueRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toShort_data();
    void toShort();
    void toShortOverflows_data();
    void toShortOverflows();
    void increment_data();
    void increment();
    void incrementOverflowsAtTop();
    void shortToText_data();
    void shortToText();
    void floatFault_data();
    void floatFault();
};

void TestValueRules::toShort_data()
{
    QTest::addColumn<double>("value");
    // The column is an int because one row needs -32769, which stands for a floor that does not
    // fit.
    QTest::addColumn<int>("floor");
    QTest::addColumn<int>("rounded");

    QTest::newRow("1.0") << 1.0 << 1 << 1;
    QTest::newRow("30000.9999") << 30000.9999 << 30000 << 30001;
    QTest::newRow("32767.49") << 32767.49 << 32767 << 32767;
    // A half goes to the even neighbour: -0.5 lies between -1 and 0 and rounds to 0, while its
    // floor is -1.
    QTest::newRow("-0.5, even half") << -0.5 << -1 << 0;
    QTest::newRow("-32768.0") << -32768.0 << -32768 << -32768;
    // The two rules part at the lower end: the floor -32769 is out of range, but the half rounds
    // to the even -32768, which fits.
    QTest::newRow("-32768.5, even half") << -32768.5 << -32769 << -32768;
    QTest::newRow("0.4986") << 0.4986 << 0 << 0;
    QTest::newRow("0.5014") << 0.5014 << 0 << 1;
    QTest::newRow("1.4986") << 1.4986 << 1 << 1;
    QTest::newRow("1.5014") << 1.5014 << 1 << 2;
    QTest::newRow("2.5, even half") << 2.5 << 2 << 2;
    QTest::newRow("89.77") << 89.77 << 89 << 90;
    QTest::newRow("-0.0") << -0.0 << 0 << 0;
}

void TestValueRules::toShort()
{
    QFETCH(double, value);
    QFETCH(int, floor);
    QFETCH(int, rounded);

    // A floor below the smallest short means that the call has to raise. This is checked before
    // shortOf sees the number, since its cast would wrap it.
    if (floor >= ShortInteger::Min)
        QCOMPARE(RealFloorToShort(value), shortOf(floor));
    else
        QVERIFY_THROWS_EXCEPTION(RuntimeError, static_cast<void>(RealFloorToShort(value)));
    QCOMPARE(RealRoundToShort(value), shortOf(rounded));
}

void TestValueRules::toShortOverflows_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("floorOverflows");
    QTest::addColumn<bool>("roundOverflows");

    // The floor, 32767, still fits; rounding gives 32768, one too many.
    QTest::newRow("32767.99") << 32767.99 << false << true;
    // The half lies between 32767 and 32768 and goes to the even one, which is out of range.
    QTest::newRow("32767.5, even half") << 32767.5 << false << true;
    QTest::newRow("32768.0") << 32768.0 << true << true;
    // Here it is the other way round: the floor is -32769 and overflows, while rounding gives
    // -32768.
    QTest::newRow("-32768.01") << -32768.01 << true << false;
    QTest::newRow("-32768.51") << -32768.51 << true << true;
    QTest::newRow("1e300") << 1e300 << true << true;
    QTest::newRow("-1e300") << -1e300 << true << true;
    QTest::newRow("+infinity") << Infinity << true << true;
    QTest::newRow("-infinity") << -Infinity << true << true;
    // NaN compares false with every number, so a range check that looks for values outside the
    // limits would let it pass.
    QTest::newRow("NaN") << NaN << true << true;
}

void TestValueRules::toShortOverflows()
{
    QFETCH(double, value);
    QFETCH(bool, floorOverflows);
    QFETCH(bool, roundOverflows);

    // The rule is called inside the lambda so that its error can be caught there. The answer is
    // true for an overflow alone; another kind of RuntimeError counts as false, as does a normal
    // return.
    const auto kindOf = [](auto rule) {
        try {
            static_cast<void>(rule());
        } catch (const RuntimeError &error) {
            return error.kind() == RuntimeError::Kind::Overflow;
        }
        return false;
    };
    QCOMPARE(kindOf([&] { return RealFloorToShort(value); }), floorOverflows);
    QCOMPARE(kindOf([&] { return RealRoundToShort(value); }), roundOverflows);
}

void TestValueRules::increment_data()
{
    QTest::addColumn<int>("number");

    QTest::newRow("-32768") << -32768;
    QTest::newRow("-1") << -1;
    QTest::newRow("0") << 0;
    // This is the largest number that can still be counted up.
    QTest::newRow("32766") << 32766;
}

void TestValueRules::increment()
{
    QFETCH(int, number);
    QCOMPARE(ShortIncrement(shortOf(number)), shortOf(number + 1));
}

void TestValueRules::incrementOverflowsAtTop()
{
    ShortInteger counted = shortOf(32767);
    try {
        counted = ShortIncrement(counted);
        QFAIL("no overflow at 32767");
    } catch (const RuntimeError &error) {
        QCOMPARE(error.kind(), RuntimeError::Kind::Overflow);
    }
    // The error must come before the assignment, so the counter still holds its old value.
    QCOMPARE(counted, shortOf(32767));
}

void TestValueRules::shortToText_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");

    QTest::newRow("0") << 0 << "0";
    QTest::newRow("-4") << -4 << "-4";
    QTest::newRow("7") << 7 << "7";
    QTest::newRow("32767") << 32767 << "32767";
    // The smallest short has no positive counterpart in 16 bits, so its sign cannot simply be
    // taken off within the type before the digits are written.
    QTest::newRow("-32768") << -32768 << "-32768";
}

void TestValueRules::shortToText()
{
    QFETCH(int, number);
    QFETCH(QString, text);
    QCOMPARE(ShortToText(shortOf(number)), text);
}

void TestValueRules::floatFault_data()
{
    QTest::addColumn<double>("left");
    QTest::addColumn<char>("operation");
    QTest::addColumn<double>("right");
    QTest::addColumn<bool>("faults");

    // The product would be 1e309, above the largest double of about 1.8e308.
    QTest::newRow("overflow") << 1e308 << '*' << 10.0 << true;
    QTest::newRow("division by zero") << 1.0 << '/' << 0.0 << true;
    QTest::newRow("invalid: 0/0") << 0.0 << '/' << 0.0 << true;
    QTest::newRow("invalid: inf*0") << Infinity << '*' << 0.0 << true;
    QTest::newRow("inexact ignored") << 1.0 << '/' << 3.0 << false;
    // The product, 1e-600, becomes 0. Underflow and inexact results set flags of their own, which
    // must not count as a fault.
    QTest::newRow("underflow ignored") << 1e-300 << '*' << 1e-300 << false;
    QTest::newRow("denormal ignored") << 1e-310 << '*' << 1.0 << false;
    // Calculating with a quiet NaN does not raise the invalid flag, so a NaN result by itself is
    // no sign of a fault.
    QTest::newRow("quiet NaN passes") << NaN << '*' << 1.0 << false;
    QTest::newRow("ordinary draw") << 30000.0 << '*' << 0.5 << false;
}

void TestValueRules::floatFault()
{
    QFETCH(double, left);
    QFETCH(char, operation);
    QFETCH(double, right);
    QFETCH(bool, faults);

    // A fault left over from before is forgotten by the clear.
    std::feraiseexcept(FE_OVERFLOW | FE_INVALID);
    // The flags stay set until they are cleared. Without this call the rows that expect no fault
    // would trip over the two raised just above.
    ClearFloatFlags();

    // volatile makes the division or multiplication happen at run time, between the clear and the
    // check; worked out by the compiler, it would set no flags.
    const volatile double a = left;
    const volatile double b = right;
    const double result = operation == '*' ? a * b : a / b;
    bool raised = false;
    try {
        // The check has to follow the calculation directly, as other floating-point work in
        // between could raise flags too.
        CheckFloatFault(result);
    } catch (const RuntimeError &error) {
        QCOMPARE(error.kind(), RuntimeError::Kind::FloatFault);
        raised = true;
    }
    QCOMPARE(raised, faults);
    // Flags raised by this row are cleared so that they do not reach later code.
    ClearFloatFlags();
}

QTEST_APPLESS_MAIN(TestValueRules)
#include "tst_valuerules.moc"
