// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#include "WaitChart.h"
#include "WaitTheory.h"

#include <QPalette>
#include <QTest>

#include <optional>

namespace {

constexpr double LastEntryYears = 32767 / EntriesPerYear;
// How far, in device pixels, a curve may lie from where it must be.
constexpr int Slack = 2;

QPalette paletteOf(const QColor &window, const QColor &text, const QColor &highlight)
{
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Highlight, highlight);
    return palette;
}

const QPalette Light = paletteOf(Qt::white, Qt::black, QColor(0, 90, 230));
const QPalette Dark = paletteOf(QColor(0x20, 0x20, 0x20), QColor(0xf0, 0xf0, 0xf0),
                                QColor(0x5a, 0xa0, 0xff));
// A highlight hardly darker than the ground, as Wine's default look gives.
const QPalette PaleHighlight = paletteOf(Qt::white, Qt::black, QColor(247, 247, 247));

// A chart rendered at a device pixel ratio, read in device pixels.
struct Rendered
{
    QImage image;
    qreal ratio;

    QPoint at(double years, double share) const
    {
        return (WaitChart::pointAt(years, share) * ratio).toPoint();
    }

    // A pixel of the curve drawn in that colour, over the transparent ground.
    bool isOf(int x, int y, const QColor &colour) const
    {
        if (!image.rect().contains(x, y))
            return false;
        const QColor pixel = image.pixelColor(x, y);
        return pixel.alpha() >= 160 && qAbs(pixel.red() - colour.red()) < 48
               && qAbs(pixel.green() - colour.green()) < 48
               && qAbs(pixel.blue() - colour.blue()) < 48;
    }

    bool passesNear(QPoint point, const QColor &colour) const
    {
        for (int y = point.y() - Slack; y <= point.y() + Slack; ++y) {
            for (int x = point.x() - Slack; x <= point.x() + Slack; ++x) {
                if (isOf(x, y, colour))
                    return true;
            }
        }
        return false;
    }

    // Where across a few pixels around x the curve crosses row y.
    std::optional<double> crossing(QPoint around, const QColor &colour) const
    {
        const int reach = 4 * qRound(ratio);
        double sum = 0;
        int count = 0;
        for (int x = around.x() - reach; x <= around.x() + reach; ++x) {
            if (isOf(x, around.y(), colour)) {
                sum += x;
                ++count;
            }
        }
        return count == 0 ? std::nullopt : std::optional<double>(sum / count);
    }
};

Rendered render(const WaitChart &chart, qreal ratio, const QPalette &palette)
{
    return {RenderPicture(chart.picture(), ratio, palette), ratio};
}

QString where(double years, double share)
{
    return QStringLiteral("%1 years, %2%").arg(years).arg(100 * share);
}

} // namespace

class TestWaitChart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theoryCurve_data();
    void theoryCurve();
    void yourStepCurve_data();
    void yourStepCurve();

private:
    void ratiosAndPalettes();
};

void TestWaitChart::ratiosAndPalettes()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPalette>("palette");

    for (qreal ratio : {1.0, 2.0}) {
        for (const auto &[name, palette] : {std::pair{"light", Light}, std::pair{"dark", Dark},
                                            std::pair{"pale highlight", PaleHighlight}})
            QTest::addRow("DPR %g, %s", ratio, name) << ratio << palette;
    }
}

void TestWaitChart::theoryCurve_data()
{
    ratiosAndPalettes();
}

void TestWaitChart::theoryCurve()
{
    QFETCH(qreal, ratio);
    QFETCH(QPalette, palette);

    const QColor curve = WaitChart::theoryColour(palette);
    QCOMPARE_NE(curve, palette.color(QPalette::Window));
    for (int odds : {1000, 30000, 32767}) {
        const Rendered chart = render(WaitChart(odds, nullptr), ratio, palette);
        QCOMPARE(chart.image.size(), WaitChart::Size * ratio);
        QCOMPARE(chart.image.deviceIndependentSize(), QSizeF(WaitChart::Size));
        const double medianYears = MedianWaitEntries(odds) / EntriesPerYear;
        const QList<std::pair<double, double>> onCurve{
            {0.0, 1.0},
            {medianYears, 0.5},
            {LastEntryYears, ShareStillWaiting(odds, 32767)},
        };
        for (const auto &[years, share] : onCurve) {
            QVERIFY2(chart.passesNear(chart.at(years, share), curve),
                     qPrintable(QStringLiteral("odds %1, %2").arg(odds).arg(where(years, share))));
        }
    }
}

void TestWaitChart::yourStepCurve_data()
{
    ratiosAndPalettes();
}

// Three drawings: wins after about 10 and 40 years, and one still waiting.
void TestWaitChart::yourStepCurve()
{
    QFETCH(qreal, ratio);
    QFETCH(QPalette, palette);

    constexpr int FirstWin = 3700;
    constexpr int SecondWin = 14600;
    DrawingTally tally;
    tally.record(u"30000", {DrawingOutcome::Ending::Won, SecondWin});
    tally.record(u"30000", {DrawingOutcome::Ending::StillWaiting, 32767});
    tally.record(u"30000", {DrawingOutcome::Ending::Won, FirstWin});
    const Rendered chart = render(WaitChart(30000, tally.at(30000)), ratio, palette);
    const QColor steps = palette.color(QPalette::WindowText);

    const QList<std::pair<double, double>> onSteps{
        {0.0, 1.0}, {5.0, 1.0}, {20.0, 2 / 3.0}, {60.0, 1 / 3.0}, {LastEntryYears, 1 / 3.0}};
    for (const auto &[years, share] : onSteps)
        QVERIFY2(chart.passesNear(chart.at(years, share), steps), qPrintable(where(years, share)));
    const QList<std::pair<double, double>> offSteps{{5.0, 2 / 3.0}, {20.0, 1.0}, {30.0, 1 / 3.0}};
    for (const auto &[years, share] : offSteps)
        QVERIFY2(!chart.passesNear(chart.at(years, share), steps), qPrintable(where(years, share)));

    const QList<std::pair<int, double>> drops{{FirstWin, 5 / 6.0}, {SecondWin, 0.5}};
    for (const auto &[entries, share] : drops) {
        const QPoint expected = chart.at(entries / EntriesPerYear, share);
        const std::optional<double> x = chart.crossing(expected, steps);
        QVERIFY2(x.has_value(), qPrintable(QString::number(entries)));
        QVERIFY2(qAbs(*x - expected.x()) <= Slack,
                 qPrintable(QStringLiteral("step for %1 entries at x %2, not %3")
                                .arg(entries)
                                .arg(*x)
                                .arg(expected.x())));
    }
}

QTEST_MAIN(TestWaitChart)
#include "tst_waitchart.moc"
