// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;
class QPalette;

// A picture for a message box to show where it would show its icon. It is
// painted, not scaled, for every pixel density and palette it is shown in.
struct MessagePicture
{
    // In logical pixels.
    QSize size;
    // Paints the picture over a transparent ground of that size.
    std::function<void(QPainter &, const QPalette &)> paint;
    // What a screen reader says for it: a short name and the picture in words.
    QString name;
    QString description;
};

// The picture at a device pixel ratio, for a ground in that palette.
[[nodiscard]] QImage RenderPicture(const MessagePicture &picture, qreal devicePixelRatio,
                                   const QPalette &palette);
