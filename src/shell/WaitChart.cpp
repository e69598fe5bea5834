// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#include "WaitChart.h"

#include "ShortInteger.h"
#include "WaitTheory.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace {

constexpr QRectF PlotArea(34.0, 18.0, 196.0, 112.0);
constexpr double LabelPixels = 10.0;
constexpr double CurveWidth = 2.0;
// The curves are sampled every half logical pixel.
constexpr double SampleStep = 0.5;

double yearsOf(double entries)
{
    return entries / EntriesPerYear;
}

QColor faint(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

// The contrast of two colours by their relative luminance, 1 to 21.
double contrast(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &colour) {
        const auto linear = [](float channel) {
            return channel <= 0.04045f ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
            + 0.0722 * linear(colour.blueF());
    };
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QPen curvePen(const QColor &colour)
{
    QPen pen(colour, CurveWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// Labels are filled as outlines: glyph bitmaps drawn on a transparent ground
// lose their thin strokes on Windows, and outlines are crisp at any density.
void drawLabel(QPainter &painter, const QRectF &box, Qt::Alignment alignment, const QString &text)
{
    const QFontMetricsF metrics(painter.font());
    const double width = metrics.horizontalAdvance(text);
    double left = box.left();
    if (alignment & Qt::AlignRight)
        left = box.right() - width;
    else if (alignment & Qt::AlignHCenter)
        left = box.center().x() - width / 2;
    double baseline = box.top() + metrics.ascent();
    if (alignment & Qt::AlignVCenter)
        baseline = box.center().y() + (metrics.ascent() - metrics.descent()) / 2;
    QPainterPath outline;
    outline.addText(QPointF(left, baseline), painter.font(), text);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outline, painter.pen().color());
    painter.restore();
}

} // namespace

QColor WaitChart::theoryColour(const QPalette &palette)
{
    // Some desktops give a highlight as pale as the ground (Wine's default
    // look does); the link colour, or failing that a plain blue, still shows.
    constexpr double Visible = 3.0;
    const QColor ground = palette.color(QPalette::Window);
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::Link}) {
        if (contrast(palette.color(role), ground) >= Visible)
            return palette.color(role);
    }
    return ground.lightnessF() > 0.5 ? QColor(0, 90, 230) : QColor(110, 170, 255);
}

WaitChart::WaitChart(int odds, const OddsTally *yours)
    : mOdds(odds)
{
    if (yours != nullptr && yours->drawings > 0)
        mYours = *yours;
}

QPointF WaitChart::pointAt(double years, double share)
{
    return {PlotArea.left() + PlotArea.width() * years / LastYear,
            PlotArea.bottom() - PlotArea.height() * share};
}

void WaitChart::paint(QPainter &painter, const QPalette &palette) const
{
    painter.save();
    QFont font = painter.font();
    font.setPixelSize(static_cast<int>(LabelPixels));
    painter.setFont(font);
    paintFrame(painter, palette);
    paintLegend(painter, palette);
    painter.setRenderHint(QPainter::Antialiasing);
    paintMedian(painter, palette);
    // Each curve is built once: drawn, then kept clear of by the label.
    QList<QPainterPath> curves{theoryPath()};
    painter.setPen(curvePen(theoryColour(palette)));
    painter.drawPath(curves.front());
    if (mYours) {
        curves << yoursPath();
        painter.setPen(curvePen(palette.color(QPalette::WindowText)));
        painter.drawPath(curves.back());
    }
    paintMedianLabel(painter, palette, curves);
    painter.restore();
}

// The axes and grid stay unsmoothed, so their lines land on whole pixels.
void WaitChart::paintFrame(QPainter &painter, const QPalette &palette) const
{
    const QColor text = palette.color(QPalette::WindowText);
    painter.setPen(QPen(faint(text, 60), 1));
    for (double share : {0.5, 1.0})
        painter.drawLine(pointAt(0, share), pointAt(LastYear, share));
    for (double years : {30.0, 60.0, 90.0})
        painter.drawLine(pointAt(years, 0), pointAt(years, 1));

    painter.setPen(QPen(text, 1));
    painter.drawLine(pointAt(0, 0), pointAt(0, 1));
    painter.drawLine(pointAt(0, 0), pointAt(LastYear, 0));
    for (double share : {0.0, 0.5, 1.0}) {
        const QPointF at = pointAt(0, share);
        drawLabel(painter, QRectF(0, at.y() - LabelPixels, at.x() - 5, 2 * LabelPixels),
                  Qt::AlignRight | Qt::AlignVCenter,
                  QStringLiteral("%1%").arg(std::lround(100 * share)));
    }
    for (double years : {0.0, 30.0, 60.0, 90.0}) {
        const QPointF at = pointAt(years, 0);
        drawLabel(painter, QRectF(at.x() - 20, at.y() + 1, 40, LabelPixels + 2),
                  Qt::AlignHCenter | Qt::AlignTop, QString::number(std::lround(years)));
    }
    drawLabel(painter,
              QRectF(PlotArea.left(), PlotArea.bottom() + LabelPixels + 3, PlotArea.width(),
                     LabelPixels + 2),
              Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("years of daily entries"));
}

void WaitChart::paintLegend(QPainter &painter, const QPalette &palette) const
{
    const QColor text = palette.color(QPalette::WindowText);
    const auto entry = [&](double left, const QColor &colour, const QString &label) {
        const double middle = LabelPixels / 2 + 1;
        painter.setPen(curvePen(colour));
        painter.drawLine(QPointF(left, middle), QPointF(left + 14, middle));
        painter.setPen(text);
        const QRectF box(left + 18, 1, 200, LabelPixels + 2);
        drawLabel(painter, box, Qt::AlignLeft | Qt::AlignVCenter, label);
        return box.left() + painter.fontMetrics().horizontalAdvance(label) + 12;
    };
    const double next = entry(PlotArea.left(), theoryColour(palette),
                              QStringLiteral("still waiting, in theory"));
    if (mYours)
        entry(next, text, QStringLiteral("yours"));
}

// Dashed lines from both axes meet the theory curve where half have won.
void WaitChart::paintMedian(QPainter &painter, const QPalette &palette) const
{
    const QPointF median = pointAt(yearsOf(MedianWaitEntries(mOdds)), 0.5);
    painter.setPen(QPen(faint(palette.color(QPalette::WindowText), 170), 1, Qt::DashLine));
    painter.drawLine(pointAt(0, 0.5), median);
    painter.drawLine(median, QPointF(median.x(), PlotArea.bottom()));
}

// Below the dashed line on the left, or above it on the right where the
// median is too near the axis or your step curve runs through the left
// place: either way clear of the theory curve. Where your steps pass through
// every place, the label keeps the first and covers them: it is drawn last,
// on a ground of the window's colour, which also hides the grid behind it.
void WaitChart::paintMedianLabel(QPainter &painter, const QPalette &palette,
                                 QList<QPainterPath> curves) const
{
    const int entries = MedianWaitEntries(mOdds);
    const QPointF median = pointAt(yearsOf(entries), 0.5);
    const QString label = QStringLiteral("half won: %1 y").arg(std::lround(yearsOf(entries)));
    // The ground reaches past the text on every side, so that it shows as a
    // ground even under the letters that reach lowest and highest.
    constexpr double Padding = 2;
    const QFontMetricsF metrics(painter.font());
    const double width = metrics.horizontalAdvance(label) + 2 * Padding;
    const double height = metrics.height() + 2 * Padding;
    QList<QRectF> places;
    if (median.x() - PlotArea.left() > width + 8)
        places << QRectF(median.x() - 4 - width, median.y() + 3, width, height);
    places << QRectF(std::min(median.x() + 4, Size.width() - width), median.y() - height - 3,
                     width, height);

    QPainterPathStroker stroker;
    // A pixel's gap on each side of the pen.
    stroker.setWidth(CurveWidth + 2);
    for (QPainterPath &curve : curves)
        curve = stroker.createStroke(curve);
    const auto clear = [&](const QRectF &place) {
        return std::none_of(curves.cbegin(), curves.cend(),
                            [&](const QPainterPath &curve) { return curve.intersects(place); });
    };
    const auto clearPlace = std::find_if(places.cbegin(), places.cend(), clear);
    const QRectF box = clearPlace != places.cend() ? *clearPlace : places.front();
    painter.fillRect(box, palette.color(QPalette::Window));
    painter.setPen(palette.color(QPalette::WindowText));
    drawLabel(painter, box, Qt::AlignCenter, label);
}

QPainterPath WaitChart::theoryPath() const
{
    const double lastYears = yearsOf(ShortInteger::Max);
    const auto samples
        = static_cast<int>(std::ceil((pointAt(lastYears, 0).x() - PlotArea.left()) / SampleStep));
    QPainterPath path(pointAt(0, 1));
    for (int sample = 1; sample <= samples; ++sample) {
        const double years = lastYears * sample / samples;
        path.lineTo(pointAt(years, ShareStillWaiting(mOdds, years * EntriesPerYear)));
    }
    return path;
}

// Each bin of wins is one step down, at the bin's middle.
QPainterPath WaitChart::yoursPath() const
{
    const auto drawings = static_cast<double>(mYours->drawings);
    double waiting = drawings;
    QPainterPath path(pointAt(0, 1));
    for (int bin = 0; bin < OddsTally::Bins; ++bin) {
        const quint64 wins = mYours->winsByBin[static_cast<std::size_t>(bin)];
        if (wins == 0)
            continue;
        const double x
            = pointAt(yearsOf((bin + 0.5) * OddsTally::EntriesPerBin + 0.5), 0).x();
        path.lineTo(x, pointAt(0, waiting / drawings).y());
        waiting -= static_cast<double>(wins);
        path.lineTo(x, pointAt(0, waiting / drawings).y());
    }
    path.lineTo(pointAt(yearsOf(ShortInteger::Max), waiting / drawings));
    return path;
}

QString WaitChart::description() const
{
    const int median = MedianWaitEntries(mOdds);
    QString words = QStringLiteral(
                        "Chart of the share of players still waiting, from 0 to 100%, against "
                        "the years of daily entries, from 0 to 90. In theory it falls from 100% "
                        "at 0 years to %1% after 32767 entries, passing 50% at %2 entries (about "
                        "%3 years).")
                        .arg(QString::number(100.0 * ShareStillWaiting(mOdds, ShortInteger::Max),
                                             'f', 1),
                             QString::number(median),
                             QString::number(std::lround(yearsOf(median))));
    if (mYours) {
        const quint64 drawings = mYours->drawings;
        words += QStringLiteral(" A step curve shows your %1 %2 at these odds, ending at %3 of "
                                "%4 still waiting.")
                     .arg(QString::number(drawings),
                          drawings == 1 ? QStringLiteral("drawing") : QStringLiteral("drawings"),
                          QString::number(mYours->stillWaiting), QString::number(drawings));
    }
    return words;
}

MessagePicture WaitChart::picture() const
{
    return {Size, [chart = *this](QPainter &painter, const QPalette &palette) {
                chart.paint(painter, palette);
            },
            QStringLiteral("Chart of the wait"), description()};
}
