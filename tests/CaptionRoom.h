// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#pragma once

class QWidget;

// Fails the running test unless the title bar over the shown window has room
// for its caption whole beside the icon and the buttons, as the platform
// measures them. Each platform has its own file.
void VerifyCaptionRoom(QWidget &window);
