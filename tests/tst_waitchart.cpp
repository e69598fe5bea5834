// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#include "WaitChart.h"
#include "WaitTheory.h"

#include <QPalette>
#include <QTest>

#include <optional>

namespace {

// Renders a WaitChart to an image and checks its pixels: the theory curve against points worked
// out from WaitTheory, the step curve against recorded drawings, and the median's label against
// both. Each test gets its ratio and palette from data rows, renders once for each chart it needs
// into a Rendered, and asks that for pixels by chart position, in years and share, or by raw
// coordinates. Curves are recognised by colour alone, so the tests depend on the palettes keeping
// text and window colours well apart.
constexpr double LastEntryYears = 32767 / EntriesPerYear;
// How far, in device pixels, a curve may lie from where it must be.
constexpr int Slack = 2;

QPalette paletteOf(const QColor &window, const QColor &text, const QColor &highlight)
{
    // Setting a role without naming a colour group sets it for all groups, so the chart and the
    // tests read the same colour whichever group is current.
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
    // Must be the ratio the image was rendered at, since at() and crossing() turn chart distances
    // into pixels with it.
    qreal ratio;

    QPoint at(double years, double share) const
    {
        // The chart gives logical coordinates, so a point at (100.3, 50) is looked for at pixel
        // (201, 100) when the ratio is 2.
        return (WaitChart::pointAt(years, share) * ratio).toPoint();
    }

    // A pixel of the curve drawn in that colour, over the transparent ground.
    bool isOf(int x, int y, const QColor &colour) const
    {
        // Callers search around points that may lie at the image's border, so a neighbour outside
        // it counts as no curve instead of being read.
        if (!image.rect().contains(x, y))
            return false;
        const QColor pixel = image.pixelColor(x, y);
        // The tolerance of 48 a channel lets antialiased pixels count, and the alpha floor drops
        // the faint fringe of a stroke. Against black text, (40, 40, 40) matches and (60, 60, 60)
        // does not.
        return pixel.alpha() >= 160 && qAbs(pixel.red() - colour.red()) < 48
               && qAbs(pixel.green() - colour.green()) < 48
               && qAbs(pixel.blue() - colour.blue()) < 48;
    }

    bool passesNear(QPoint point, const QColor &colour) const
    {
        // Looks at a square of 5 by 5 device pixels whatever the ratio, so at ratio 2 the
        // tolerance is only one logical pixel.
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
        // The search widens with the ratio, 9 pixels at ratio 1 and 17 at ratio 2, so it covers
        // the same stretch of the chart.
        const int reach = 4 * qRound(ratio);
        double sum = 0;
        int count = 0;
        for (int x = around.x() - reach; x <= around.x() + reach; ++x) {
            if (isOf(x, around.y(), colour)) {
                sum += x;
                ++count;
            }
        }
        // The mean is the middle of the stroke: matches at 100, 101 and 102 give 101. No match
        // gives no value, which also avoids dividing by zero.
        return count == 0 ? std::nullopt : std::optional<double>(sum / count);
    }
};

Rendered render(const WaitChart &chart, qreal ratio, const QPalette &palette)
{
    return {RenderPicture(chart.picture(), ratio, palette), ratio};
}

// The drawings at 1 in 30000 that ended after those entries, 32767 for one
// still waiting; none without entries.
std::optional<OddsTally> tallyOf(const QList<int> &entries)
{
    DrawingTally tally;
    for (int count : entries) {
        tally.record(u"30000", {count < 32767 ? DrawingOutcome::Ending::Won
                                              : DrawingOutcome::Ending::StillWaiting,
                                count});
    }
    const OddsTally *const at = tally.at(30000);
    // The tally is local, so the result is copied out before it goes away; a caller may keep it as
    // long as it likes.
    return at != nullptr ? std::optional(*at) : std::nullopt;
}

// The smallest rectangle holding every pixel of the window's colour: the
// ground of the median's label, the one thing the chart paints in it.
QRect labelGround(const Rendered &chart, const QColor &window)
{
    QRect ground;
    for (int y = 0; y < chart.image.height(); ++y) {
        for (int x = 0; x < chart.image.width(); ++x) {
            const QColor pixel = chart.image.pixelColor(x, y);
            // rgb() leaves the alpha out of the comparison, so alpha is tested on its own. Uniting
            // matches at (10, 5) and (50, 15) gives a rectangle 41 by 11; without any match it
            // stays null.
            if (pixel.alpha() >= 128 && pixel.rgb() == window.rgb())
                ground |= QRect(x, y, 1, 1);
        }
    }
    return ground;
}

// The pixels along the inside of a rectangle's edge.
QList<QPoint> edgeOf(const QRect &rect)
{
    QList<QPoint> edge;
    // right() and bottom() are the last pixels inside the rectangle, hence the inclusive bounds.
    // Corners come up twice, which costs only a repeated check. An empty rectangle yields no
    // points at all, so callers must rule that out first.
    for (int x = rect.left(); x <= rect.right(); ++x)
        edge << QPoint(x, rect.top()) << QPoint(x, rect.bottom());
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        edge << QPoint(rect.left(), y) << QPoint(rect.right(), y);
    return edge;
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
    // Qt Test runs each function ending in _data before the test of the same name, which then runs
    // once for each row added.
    void theoryCurve_data();
    void theoryCurve();
    void yourStepCurve_data();
    void yourStepCurve();
    void labelClearOfCurves_data();
    void labelClearOfCurves();

private:
    // Kept out of the slots, or Qt Test would run it as a test of its own.
    void ratiosAndPalettes();
};

void TestWaitChart::ratiosAndPalettes()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPalette>("palette");

    // Makes six rows, two ratios by three palettes. Values must be streamed in the order the
    // columns were added.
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
    // A highlight close to the window's colour must still not give a curve of exactly that colour.
    QCOMPARE_NE(curve, palette.color(QPalette::Window));
    for (int odds : {1000, 30000, 32767}) {
        const Rendered chart = render(WaitChart(odds, nullptr), ratio, palette);
        QCOMPARE(chart.image.size(), WaitChart::Size * ratio);
        // The size in pixels alone would also fit an image that had not been told its ratio; this
        // one catches that.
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
    // Recorded out of order, so the steps must come out by length of wait and not by order of
    // recording.
    tally.record(u"30000", {DrawingOutcome::Ending::Won, SecondWin});
    tally.record(u"30000", {DrawingOutcome::Ending::StillWaiting, 32767});
    tally.record(u"30000", {DrawingOutcome::Ending::Won, FirstWin});
    const Rendered chart = render(WaitChart(30000, tally.at(30000)), ratio, palette);
    const QColor steps = palette.color(QPalette::WindowText);

    // With three drawings the share is 1 until the first win, 2/3 until the second and 1/3 from
    // there to the end, as the one still waiting never drops out.
    const QList<std::pair<double, double>> onSteps{
        {0.0, 1.0}, {5.0, 1.0}, {20.0, 2 / 3.0}, {60.0, 1 / 3.0}, {LastEntryYears, 1 / 3.0}};
    for (const auto &[years, share] : onSteps)
        QVERIFY2(chart.passesNear(chart.at(years, share), steps), qPrintable(where(years, share)));
    // Heights the curve has at other times, so a stroke drawn too early or too late is caught.
    const QList<std::pair<double, double>> offSteps{{5.0, 2 / 3.0}, {20.0, 1.0}, {30.0, 1 / 3.0}};
    for (const auto &[years, share] : offSteps)
        QVERIFY2(!chart.passesNear(chart.at(years, share), steps), qPrintable(where(years, share)));

    // Each share is halfway down its drop, 5/6 between 1 and 2/3, and 1/2 between 2/3 and 1/3, so
    // the row crosses only the vertical stroke and not a level stretch.
    const QList<std::pair<int, double>> drops{{FirstWin, 5 / 6.0}, {SecondWin, 0.5}};
    for (const auto &[entries, share] : drops) {
        const QPoint expected = chart.at(entries / EntriesPerYear, share);
        const std::optional<double> x = chart.crossing(expected, steps);
        // A step beyond the search stops the test here, before the value is read; one found but
        // more than Slack away fails below with its measured place.
        QVERIFY2(x.has_value(), qPrintable(QString::number(entries)));
        QVERIFY2(qAbs(*x - expected.x()) <= Slack,
                 qPrintable(QStringLiteral("step for %1 entries at x %2, not %3")
                                .arg(entries)
                                .arg(*x)
                                .arg(expected.x())));
    }
}

void TestWaitChart::labelClearOfCurves_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<QList<int>>("entries");

    // A single win takes the share from 1 straight to 0, one stroke down the full height, while
    // nine wins make nine drops of 1/9 each.
    const QList<std::pair<const char *, QList<int>>> drawings{
        {"no drawings", {}},
        {"one win, its step through the label's first letter", {8700}},
        {"one win, its step through the label's middle", {12000}},
        {"wins after 10 and 40 years, one still waiting", {3700, 14600, 32767}},
        {"a win every ten years", {1800, 5500, 9100, 12800, 16400, 20000, 23700, 27400, 31000}},
    };
    for (qreal ratio : {1.0, 2.0}) {
        for (const auto &[shade, palette] :
             {std::pair{"light", Light}, std::pair{"dark", Dark}}) {
            for (const auto &[name, entries] : drawings) {
                QTest::addRow("DPR %g, %s, %s", ratio, shade, name)
                    << ratio << palette << entries;
            }
        }
    }
}

// No curve runs through the median's label: the label's ground, in the
// window's colour, shows no pixel of either curve on its edge, where a curve
// passing through would cross it.
void TestWaitChart::labelClearOfCurves()
{
    QFETCH(qreal, ratio);
    QFETCH(QPalette, palette);
    QFETCH(QList<int>, entries);

    const std::optional<OddsTally> tally = tallyOf(entries);
    // The chart is handed a pointer into the local optional, which lives until the test ends; no
    // drawings means a null pointer.
    const Rendered chart = render(WaitChart(30000, tally ? &*tally : nullptr), ratio, palette);
    const QRect ground = labelGround(chart, palette.color(QPalette::Window));
    // Without this a label that was not found would leave no edge to check, and the test would
    // pass. The least size grows with the ratio, 80 by 20 pixels at ratio 2.
    QVERIFY2(ground.width() >= 40 * ratio && ground.height() >= 10 * ratio,
             qPrintable(QStringLiteral("the label's ground is %1 by %2")
                            .arg(ground.width())
                            .arg(ground.height())));
    const QColor steps = palette.color(QPalette::WindowText);
    const QColor theory = WaitChart::theoryColour(palette);
    // Only the edge is examined, because letters inside the ground could match a curve's colour.
    for (const QPoint &point : edgeOf(ground)) {
        const bool onCurve = chart.isOf(point.x(), point.y(), steps)
            || chart.isOf(point.x(), point.y(), theory);
        QVERIFY2(!onCurve, qPrintable(QStringLiteral("a curve at (%1, %2), on the edge of the "
                                                     "label's ground %3 by %4 at (%5, %6)")
                                          .arg(point.x())
                                          .arg(point.y())
                                          .arg(ground.width())
                                          .arg(ground.height())
                                          .arg(ground.x())
                                          .arg(ground.y())));
    }
}

// Creates the application object before the tests run, which Qt needs for painting text.
QTEST_MAIN(TestWaitChart)
#include "tst_waitchart.moc"
