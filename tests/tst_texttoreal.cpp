// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#include "RuntimeError.h"
#include "TextToReal.h"

#include <QLocale>
#include <QTest>

#include <clocale>
#include <cmath>
#include <limits>

// One table of readable texts serves two tests, in the locale the program starts with and in one
// with a decimal comma. A second table lists the texts that must raise an error, with the kind
// expected.
class TestTextToReal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void numbers_data();
    void numbers();
    // It borrows the rows of numbers, so a row added there is also tried under the comma locale.
    void numbersInCommaLocale_data() { numbers_data(); }
    void numbersInCommaLocale();
    void raises_data();
    void raises();
    void longTexts();
};

void TestTextToReal::numbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("initial odds") << "30000" << 30000.0;
    QTest::newRow("fraction") << "2.5" << 2.5;
    QTest::newRow("negative") << "-5" << -5.0;
    QTest::newRow("plus sign") << "+7" << 7.0;
    QTest::newRow("zero") << "0" << 0.0;
    QTest::newRow("leading zeros") << "007" << 7.0;
    QTest::newRow("point after digits") << "7." << 7.0;
    QTest::newRow("point before digits") << ".5" << 0.5;
    QTest::newRow("negative fraction") << "-.25" << -0.25;
    QTest::newRow("blanks around") << " \t 500 \t" << 500.0;
    // A comma is accepted between groups of three digits and adds nothing to the value.
    QTest::newRow("one group") << "30,000" << 30000.0;
    QTest::newRow("two groups") << "1,000,000" << 1e6;
    QTest::newRow("group and fraction") << "-1,234.5" << -1234.5;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("capital exponent, plus") << "2.5E+2" << 250.0;
    QTest::newRow("negative exponent") << "25e-1" << 2.5;
    QTest::newRow("grouped with exponent") << "3,000e1" << 30000.0;
    QTest::newRow("0.1 rounds correctly") << "0.1" << 0.1;
    QTest::newRow("15 digits exact") << "123456789012345" << 123456789012345.0;
    QTest::newRow("many digits") << "3.14159265358979323846264338327950288" << 3.141592653589793;
    // The number lies halfway between 9007199254740992 and 9007199254740994, which are
    // neighbouring doubles, and a tie goes to the even one.
    QTest::newRow("2^53 + 1 rounds to even") << "9007199254740993" << 9007199254740992.0;
    QTest::newRow("largest real") << "1.7976931348623157e308" << std::numeric_limits<double>::max();
    QTest::newRow("smallest denormal") << "4.9406564584124654e-324"
                                       << std::numeric_limits<double>::denorm_min();
    // A result too small for a double is read as 0 and raises nothing, unlike one that is too
    // large.
    QTest::newRow("too small reads as 0") << "1e-400" << 0.0;
    // The exponent is far beyond the range of an int, so it must not wrap round while its digits
    // are read.
    QTest::newRow("far too small reads as 0") << "0.0001e-99999999999999999999" << 0.0;
    // With zero digits the exponent does not matter, so this is no overflow.
    QTest::newRow("zero with huge exponent") << "0e999999999" << 0.0;
}

void TestTextToReal::numbers()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(TextToReal(text), value);
}

// Qt sets the C library's locale from the environment; a German one writes
// 2,5 for 2.5, and the odds must not change with it.
void TestTextToReal::numbersInCommaLocale()
{
    QFETCH(QString, text);
    QFETCH(double, value);

    // The C library may reuse the returned string at the next setlocale call, so the QByteArray
    // keeps a copy to go back to.
    const QByteArray previous = std::setlocale(LC_ALL, nullptr);
    // A failed setlocale leaves the locale as it was, so the test can be skipped here without
    // restoring anything.
    if (std::setlocale(LC_ALL, DRAWMERE_COMMA_LOCALE) == nullptr)
        QSKIP("the " DRAWMERE_COMMA_LOCALE " locale is not installed");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const double read = TextToReal(text);
    // Both locales are put back before the comparison, because a failing QCOMPARE returns at once
    // and would leave the German ones to the following rows.
    std::setlocale(LC_ALL, previous.constData());
    QLocale::setDefault(QLocale::c());
    QCOMPARE(read, value);
}

void TestTextToReal::raises_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<RuntimeError::Kind>("kind");

    constexpr auto Mismatch = RuntimeError::Kind::TypeMismatch;
    QTest::newRow("empty") << "" << Mismatch;
    QTest::newRow("blanks only") << " \t " << Mismatch;
    QTest::newRow("letters") << "abc" << Mismatch;
    QTest::newRow("digits then letters") << "12abc" << Mismatch;
    // The C library's strtod accepts this row and the other spellings of nan and infinity, and the
    // hexadecimal ones too. They must be refused here.
    QTest::newRow("nan") << "nan" << Mismatch;
    QTest::newRow("NaN") << "NaN" << Mismatch;
    QTest::newRow("inf") << "inf" << Mismatch;
    QTest::newRow("-Infinity") << "-Infinity" << Mismatch;
    QTest::newRow("hexadecimal") << "0x1F" << Mismatch;
    QTest::newRow("hexadecimal float") << "0x1p3" << Mismatch;
    QTest::newRow("other radix") << "&H10" << Mismatch;
    QTest::newRow("sign alone") << "-" << Mismatch;
    QTest::newRow("two signs") << "+-5" << Mismatch;
    QTest::newRow("double minus") << "--5" << Mismatch;
    QTest::newRow("point alone") << "." << Mismatch;
    QTest::newRow("two points") << "1.2.3" << Mismatch;
    // The comma only separates groups, so it needs exactly three digits behind it: "2,5" has one,
    // and "3,0000" in the next row has four.
    QTest::newRow("decimal comma") << "2,5" << Mismatch;
    QTest::newRow("group of four") << "3,0000" << Mismatch;
    QTest::newRow("doubled comma") << "1,,000" << Mismatch;
    QTest::newRow("leading comma") << ",000" << Mismatch;
    QTest::newRow("trailing comma") << "1,000," << Mismatch;
    // Once there is a comma, the first group may have three digits at most.
    QTest::newRow("long first group") << "1234,567" << Mismatch;
    QTest::newRow("comma in fraction") << "1.000,5" << Mismatch;
    QTest::newRow("exponent without digits") << "1e" << Mismatch;
    QTest::newRow("exponent sign only") << "1e+" << Mismatch;
    QTest::newRow("exponent alone") << "e5" << Mismatch;
    QTest::newRow("fraction in exponent") << "1e2.5" << Mismatch;
    QTest::newRow("blank inside") << "30 000" << Mismatch;
    // Spaces and tabs are dropped at the ends, but a line feed is not a blank here.
    QTest::newRow("newline around") << "500\n" << Mismatch;
    // Qt's own character tests count this as a space and the digits of the next two rows as
    // digits, so they would let these texts through.
    QTest::newRow("no-break space around") << QString::fromUtf16(u"\u00a0" "500") << Mismatch;
    QTest::newRow("Arabic-Indic digits") << QString::fromUtf16(u"\u0663\u0660") << Mismatch;
    QTest::newRow("fullwidth digits") << QString::fromUtf16(u"\uff13\uff10") << Mismatch;
    QTest::newRow("superscript two") << QString::fromUtf16(u"\u00b2") << Mismatch;
    QTest::newRow("minus sign U+2212") << QString::fromUtf16(u"\u22125") << Mismatch;
    // The length is given because fromUtf16 would otherwise stop at the NUL and leave a plain "5".
    QTest::newRow("NUL after digits") << QString::fromUtf16(u"5\u0000", 2) << Mismatch;
    // The surrogate is added as a QChar because a string literal cannot spell one on its own.
    QTest::newRow("lone surrogate") << QString::fromUtf16(u"5") + QChar(0xd800) << Mismatch;

    constexpr auto Overflow = RuntimeError::Kind::Overflow;
    QTest::newRow("1e309") << "1e309" << Overflow;
    QTest::newRow("-1e309") << "-1e309" << Overflow;
    // The largest double is 1.7976931348623157e308; this text, rounded up in its last digit, lies
    // beyond it.
    QTest::newRow("just above the largest real") << "1.797693134862316e308" << Overflow;
    QTest::newRow("huge exponent") << "1e99999999999999999999" << Overflow;
    // No exponent is needed to overflow: the digits alone come to nearly 1e400.
    QTest::newRow("400 digits") << QString(400, u'9') << Overflow;
    // The zeros after the point take about thirty powers of ten off 1e340, which still leaves more
    // than a double can hold.
    QTest::newRow("digits after zeros") << "0.000000000000000000000000000001e340" << Overflow;
}

void TestTextToReal::raises()
{
    QFETCH(QString, text);
    QFETCH(RuntimeError::Kind, kind);
    try {
        const double value = TextToReal(text);
        // Getting here means that nothing was raised, and the message shows what the text was read
        // as.
        QFAIL(qPrintable(QStringLiteral("read as %1").arg(value)));
    } catch (const RuntimeError &error) {
        QCOMPARE(error.kind(), kind);
    }
}

// A pasted wall of text is read in one pass, whatever its length.
void TestTextToReal::longTexts()
{
    const QString zeros(1'000'000, u'0');
    QCOMPARE(TextToReal(zeros + QStringLiteral("30000")), 30000.0);
    // The 1 stands at decimal place 1000001, so the value is 10 to the power of 1000005 - 1000001,
    // which is 10000. Neither the digits nor the exponent alone would give a usable double.
    QCOMPARE(TextToReal(QStringLiteral("0.") + zeros + QStringLiteral("1e1000005")), 1e4);
    // The wrong character comes last, after a million good ones, and must still be noticed.
    QVERIFY_THROWS_EXCEPTION(RuntimeError, static_cast<void>(TextToReal(zeros + QStringLiteral("x"))));
}

QTEST_APPLESS_MAIN(TestTextToReal)
#include "tst_texttoreal.moc"
