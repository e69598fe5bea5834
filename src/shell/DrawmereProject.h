// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#pragma once

#include "StartUp.h"

// Drawmere as the start routine sees it: its title, locale, icon and the
// main window to start with.
[[nodiscard]] ProjectHeader DrawmereProject();
