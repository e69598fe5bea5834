// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#include "StartUp.h"

#include "AccessibleInterfaces.h"
#include "DisplayGuard.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QPointer>

#include <memory>

int StartRoutine(const ProjectHeader &header)
{
    // Qt keeps references to these; the program reads no arguments of its
    // own, so the toolkit sees none either.
    static int argc = 1;
    static char name[] = "drawmere";
    static char *argv[] = {name, nullptr};

    std::unique_ptr<QApplication> application;
    {
        const DisplayGuard guard;
        application = std::make_unique<QApplication>(argc, argv);
    }
    const QPointer<StartupWindow> window = OpenStartupWindow(header);
    const int status = QApplication::exec();
    delete window.data();
    return status;
}

StartupWindow *OpenStartupWindow(const ProjectHeader &header)
{
    QCoreApplication::setApplicationName(header.applicationTitle);
    QGuiApplication::setDesktopFileName(header.desktopFileName);
    InstallAccessibleInterfaces();
    QLocale::setDefault(header.locale);
    // Decoded here, once: every message box shares these pixmaps instead of
    // reading the files again.
    QIcon icon;
    for (const QString &file : header.iconFiles)
        icon.addPixmap(QPixmap(file));
    QApplication::setWindowIcon(icon);
    StartupWindow *window = header.createStartupWindow();
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->load();
    window->show();
    return window;
}

void Unload(QWidget *window)
{
    window->hide();
    window->deleteLater();
}

void End()
{
    QCoreApplication::exit(0);
}
