// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#include "CaptionRoom.h"

#include <QApplication>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QWidget>

namespace {

// A title bar of that size as the window's style lays one out, with an icon
// and three buttons: the room it leaves for a caption centred across the bar.
int centredRoom(const QWidget &window, const QSize &bar)
{
    QStyleOptionTitleBar option;
    option.initFrom(&window);
    option.rect = QRect(QPoint(0, 0), bar);
    option.text = window.windowTitle();
    option.titleBarFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    const QRect label = window.style()->subControlRect(QStyle::CC_TitleBar, &option,
                                                       QStyle::SC_TitleBarLabel, &window);
    return 2 * qMin(bar.width() / 2 - label.left(), label.right() + 1 - bar.width() / 2);
}

} // namespace

// The window manager's title bar cannot be read back, so the style's is the
// model: laid out at the width of the window's frame, at the style's height
// and, where the window system decorates the window, at the real title bar's
// height too. The caption is measured in Qt's title-bar font, bold.
void VerifyCaptionRoom(QWidget &window)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const int caption = QFontMetrics(font, &window).horizontalAdvance(window.windowTitle());
    const QRect frame = window.frameGeometry();
    const int titleBar = window.geometry().top() - frame.top();
    const int bottomBorder = frame.bottom() - window.geometry().bottom();

    QStyleOptionTitleBar option;
    option.initFrom(&window);
    QList<int> heights{window.style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, &window)};
    if (titleBar > bottomBorder)
        heights << titleBar;
    for (int height : heights) {
        const int room = centredRoom(window, QSize(frame.width(), height));
        QVERIFY2(room >= caption,
                 qPrintable(QStringLiteral("a frame %1 wide, with a title bar %2 tall, leaves %3 "
                                           "pixels for a caption %4 wide")
                                .arg(frame.width())
                                .arg(height)
                                .arg(room)
                                .arg(caption)));
    }
}
