// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#pragma once

#include "DrawingTally.h"
#include "MessagePicture.h"

#include <QList>
#include <QPointF>

#include <optional>

class QPainter;
class QPainterPath;
class QPalette;

// The About box's picture of the wait at whole odds: the share of players
// still waiting against the years of daily entries, up to where the count
// gives up. The theory curve is drawn in the palette's highlight colour
// (or another that shows on its ground) with its median marked; this run's drawings at the odds, when there are
// any, as a step curve over it in the text colour.
class WaitChart
{
public:
    static constexpr QSize Size{240, 160};
    static constexpr double LastYear = 90.0;

    WaitChart(int odds, const OddsTally *yours);

    // Where the share (0 to 1) still waiting after that many years lies, in
    // logical pixels.
    [[nodiscard]] static QPointF pointAt(double years, double share);

    // The colour of the theory curve in that palette.
    [[nodiscard]] static QColor theoryColour(const QPalette &palette);

    void paint(QPainter &painter, const QPalette &palette) const;
    [[nodiscard]] QString description() const;
    [[nodiscard]] MessagePicture picture() const;

private:
    void paintFrame(QPainter &painter, const QPalette &palette) const;
    void paintLegend(QPainter &painter, const QPalette &palette) const;
    void paintMedian(QPainter &painter, const QPalette &palette) const;
    // The median's label, clear of curves (theory, then yours) where it can.
    void paintMedianLabel(QPainter &painter, const QPalette &palette,
                          QList<QPainterPath> curves) const;
    [[nodiscard]] QPainterPath theoryPath() const;
    [[nodiscard]] QPainterPath yoursPath() const;

    int mOdds;
    std::optional<OddsTally> mYours;
};
