// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#pragma once

#include <QFont>

class QWidget;

// What the title bar that the platform draws over a top-level window holds
// beside its caption.
struct TitleBarMetrics
{
    // The font the caption is drawn in.
    QFont font;
    // The icon, the caption buttons and the borders, in device-independent
    // pixels.
    int besideCaption = 0;
};

// The title bar's metrics for that window. Each platform has its own file.
[[nodiscard]] TitleBarMetrics PlatformTitleBar(const QWidget &window);
