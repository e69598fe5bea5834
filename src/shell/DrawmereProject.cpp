// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#include "DrawmereProject.h"

#include "Form1.h"

#include <QDir>

ProjectHeader DrawmereProject()
{
    // The icons are compiled into this static library; registering them
    // here keeps the linker from dropping them.
    Q_INIT_RESOURCE(drawmere);
    QStringList icons;
    // Every size that drawmere.qrc bundles: those a title bar or task
    // switcher shows. Each is sent to the X server with every window, so the
    // larger ones stay with the installed theme icons.
    const QDir iconDirectory(QStringLiteral(":/icons"));
    for (const QString &name : iconDirectory.entryList(QDir::Files))
        icons << iconDirectory.filePath(name);
    return {QStringLiteral("Drawmere"), QStringLiteral(DRAWMERE_APP_ID),
            QLocale(QLocale::English, QLocale::UnitedStates), icons, [] { return new Form1; }};
}
