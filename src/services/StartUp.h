// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

// The program's one window, as the start routine sees it: created hidden,
// loaded, then shown.
class StartupWindow : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // Called once, after the window and its controls exist and before the
    // window is first shown.
    virtual void load() = 0;
};

// What the entry point tells the start routine about the program.
struct ProjectHeader
{
    QString applicationTitle;
    // The desktop entry's name without ".desktop": the desktop finds the
    // windows' icon and launcher by it (the Wayland app id).
    QString desktopFileName;
    QLocale locale;
    // One image file per size, carried by every window and message box;
    // read once, at the start.
    QStringList iconFiles;
    std::function<StartupWindow *()> createStartupWindow;
};

// Makes the application, creates the start-up window hidden, loads it,
// shows it and runs the event loop until the program ends; returns the exit
// status. Where no display can be opened it says so in one line and
// returns non-zero.
[[nodiscard]] int StartRoutine(const ProjectHeader &header);

// The part of the start routine between an existing application and its
// event loop: applies the header, creates, loads and shows the window.
[[nodiscard]] StartupWindow *OpenStartupWindow(const ProjectHeader &header);

// Hides the window and destroys it with its controls once control is back
// in the event loop.
void Unload(QWidget *window);

// Ends the program with status 0 as soon as control is back in the event
// loop.
void End();
