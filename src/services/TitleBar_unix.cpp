// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#include "TitleBar.h"

#include <QApplication>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QWidget>

// On X11 and Wayland the window manager or compositor draws the title bar
// and tells nothing of its font or buttons. The nearest guide is Qt's own
// title bar: its font, made bold as most window managers draw captions, and
// three buttons about as wide as the style's title bar is tall, with the
// style's frame on both sides. Many centre the caption across the whole bar
// (Qt's own decoration on Wayland does), so the buttons' room counts on both
// sides, which leaves room for the icon too.
TitleBarMetrics PlatformTitleBar(const QWidget &window)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    QStyleOptionTitleBar option;
    option.initFrom(&window);
    option.titleBarFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    const QStyle *style = window.style();
    const int height = style->pixelMetric(QStyle::PM_TitleBarHeight, &option, &window);
    const int frame = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, &option, &window);
    return {font, 2 * 3 * height + 2 * frame};
}
