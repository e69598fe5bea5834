// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#include "DrawmereProject.h"

#include "Form1.h"

ProjectHeader DrawmereProject()
{
    // The icons are compiled into this static library; registering them
    // here keeps the linker from dropping them.
    Q_INIT_RESOURCE(drawmere);
    QStringList icons;
    for (int size : {16, 32, 48, 64, 128, 256})
        icons << QStringLiteral(":/icons/drawmere-%1.png").arg(size);
    return {QStringLiteral("Drawmere"), QLocale(QLocale::English, QLocale::UnitedStates), icons,
            [] { return new Form1; }};
}
