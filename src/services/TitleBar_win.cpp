// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#include "TitleBar.h"

#include <QApplication>

#include <windows.h>

// Windows draws the caption in its caption font, which Qt hands on as the
// title-bar font, between the small icon and three caption buttons. Those
// buttons are wider than the title bar is tall, and only the system knows by
// how much: Qt's styles tell the height alone. The system's metrics at 96 DPI
// are in Qt's device-independent pixels. Windows 8 centred the caption across
// the bar, as a window manager does under Wine, so the room of the buttons
// and the frame counts on both sides; the icon fits in it.
TitleBarMetrics PlatformTitleBar(const QWidget &)
{
    constexpr UINT DeviceIndependentDpi = 96;
    const auto metric = [](int index) {
        return GetSystemMetricsForDpi(index, DeviceIndependentDpi);
    };
    const int frame = metric(SM_CXFRAME) + metric(SM_CXPADDEDBORDER);
    return {QApplication::font("QMdiSubWindowTitleBar"), 2 * (3 * metric(SM_CXSIZE) + frame)};
}
