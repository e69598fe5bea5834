// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#pragma once

// What screen readers are told about the start-up window and the line
// edits, where Qt's own accessible interfaces fall short:
// - the start-up window is an application window ("frame" over AT-SPI),
//   announced by its title, not a plain widget;
// - a line edit reports its text as one attribute run over the whole text.
// Call once the application exists and before the window is created.
void InstallAccessibleInterfaces();
