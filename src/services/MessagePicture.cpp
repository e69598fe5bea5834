// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#include "MessagePicture.h"

#include <QPainter>

QImage RenderPicture(const MessagePicture &picture, qreal devicePixelRatio,
                     const QPalette &palette)
{
    QImage image((QSizeF(picture.size) * devicePixelRatio).toSize(),
                 QImage::Format_ARGB32_Premultiplied);
    // Set before the painter opens, so the picture paints in logical pixels: a size of 200 by 100
    // at ratio 1.5 fills 300 by 150.
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    picture.paint(painter, palette);
    return image;
}
