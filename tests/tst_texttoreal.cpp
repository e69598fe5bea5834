// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#include "RuntimeError.h"
#include "TextToReal.h"

#include <QLocale>
#include <QTest>

#include <clocale>
#include <cmath>
#include <limits>

class TestTextToReal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void numbers_data();
    void numbers();
    void numbersInCommaLocale_data() { numbers_data(); }
    void numbersInCommaLocale();
    void rejected_data();
    void rejected();
    void hugeOverflows_data();
    void hugeOverflows();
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
    QTest::newRow("2^53 + 1 rounds to even") << "9007199254740993" << 9007199254740992.0;
    QTest::newRow("largest real") << "1.7976931348623157e308" << std::numeric_limits<double>::max();
    QTest::newRow("smallest denormal") << "4.9406564584124654e-324"
                                       << std::numeric_limits<double>::denorm_min();
    QTest::newRow("too small reads as 0") << "1e-400" << 0.0;
    QTest::newRow("far too small reads as 0") << "0.0001e-99999999999999999999" << 0.0;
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

    const QByteArray previous = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
        QSKIP("the de_DE.UTF-8 locale is not installed");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const double read = TextToReal(text);
    std::setlocale(LC_ALL, previous.constData());
    QLocale::setDefault(QLocale::c());
    QCOMPARE(read, value);
}

void TestTextToReal::rejected_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << "";
    QTest::newRow("blanks only") << " \t ";
    QTest::newRow("letters") << "abc";
    QTest::newRow("digits then letters") << "12abc";
    QTest::newRow("nan") << "nan";
    QTest::newRow("NaN") << "NaN";
    QTest::newRow("inf") << "inf";
    QTest::newRow("-Infinity") << "-Infinity";
    QTest::newRow("hexadecimal") << "0x1F";
    QTest::newRow("hexadecimal float") << "0x1p3";
    QTest::newRow("other radix") << "&H10";
    QTest::newRow("sign alone") << "-";
    QTest::newRow("two signs") << "+-5";
    QTest::newRow("double minus") << "--5";
    QTest::newRow("point alone") << ".";
    QTest::newRow("two points") << "1.2.3";
    QTest::newRow("decimal comma") << "2,5";
    QTest::newRow("group of four") << "3,0000";
    QTest::newRow("doubled comma") << "1,,000";
    QTest::newRow("leading comma") << ",000";
    QTest::newRow("trailing comma") << "1,000,";
    QTest::newRow("long first group") << "1234,567";
    QTest::newRow("comma in fraction") << "1.000,5";
    QTest::newRow("exponent without digits") << "1e";
    QTest::newRow("exponent sign only") << "1e+";
    QTest::newRow("exponent alone") << "e5";
    QTest::newRow("fraction in exponent") << "1e2.5";
    QTest::newRow("blank inside") << "30 000";
    QTest::newRow("newline around") << "500\n";
    QTest::newRow("no-break space around") << QString::fromUtf16(u"\u00a0" "500");
    QTest::newRow("Arabic-Indic digits") << QString::fromUtf16(u"\u0663\u0660");
    QTest::newRow("fullwidth digits") << QString::fromUtf16(u"\uff13\uff10");
    QTest::newRow("superscript two") << QString::fromUtf16(u"\u00b2");
    QTest::newRow("minus sign U+2212") << QString::fromUtf16(u"\u22125");
    QTest::newRow("NUL after digits") << QString::fromUtf16(u"5\u0000", 2);
    QTest::newRow("lone surrogate") << QString::fromUtf16(u"5") + QChar(0xd800);
}

void TestTextToReal::rejected()
{
    QFETCH(QString, text);
    try {
        const double value = TextToReal(text);
        QFAIL(qPrintable(QStringLiteral("read as %1").arg(value)));
    } catch (const RuntimeError &error) {
        QCOMPARE(error.kind(), RuntimeError::Kind::TypeMismatch);
    }
}

void TestTextToReal::hugeOverflows_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("1e309") << "1e309";
    QTest::newRow("-1e309") << "-1e309";
    QTest::newRow("just above the largest real") << "1.797693134862316e308";
    QTest::newRow("huge exponent") << "1e99999999999999999999";
    QTest::newRow("400 digits") << QString(400, u'9');
    QTest::newRow("digits after zeros") << "0.000000000000000000000000000001e340";
}

void TestTextToReal::hugeOverflows()
{
    QFETCH(QString, text);
    try {
        const double value = TextToReal(text);
        QFAIL(qPrintable(QStringLiteral("read as %1").arg(value)));
    } catch (const RuntimeError &error) {
        QCOMPARE(error.kind(), RuntimeError::Kind::Overflow);
    }
}

// A pasted wall of text is read in one pass, whatever its length.
void TestTextToReal::longTexts()
{
    const QString zeros(1'000'000, u'0');
    QCOMPARE(TextToReal(zeros + QStringLiteral("30000")), 30000.0);
    QCOMPARE(TextToReal(QStringLiteral("0.") + zeros + QStringLiteral("1e1000005")), 1e4);
    QVERIFY_THROWS_EXCEPTION(RuntimeError, static_cast<void>(TextToReal(zeros + QStringLiteral("x"))));
}

QTEST_APPLESS_MAIN(TestTextToReal)
#include "tst_texttoreal.moc"
