// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#pragma once

#include "MessagePicture.h"

#include <QString>

class QWidget;

// Shows text in an application-modal box captioned with the application
// title, with one OK button and no icon, and returns once the user has
// dismissed it (OK, Enter, Space, Escape or the title bar's close). The text
// is plain text; a CR LF is one line break.
void ShowMessage(const QString &text, QWidget *parent = nullptr);

// The same box with the picture where the icon would be.
void ShowMessage(const QString &text, QWidget *parent, const MessagePicture &picture);
