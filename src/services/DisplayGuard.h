// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#pragma once

#include <QtMessageHandler>

// Watches the toolkit's messages while the application connects to the
// display. Should the connection fail, Qt would abort with a crash report;
// instead the guard says so in one line on standard error and ends the
// program with status 1. Messages of a connection that works are passed on
// unchanged when the guard goes.
class DisplayGuard
{
public:
    DisplayGuard();
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard &) = delete;
    DisplayGuard &operator=(const DisplayGuard &) = delete;

private:
    QtMessageHandler mPrevious;
};
