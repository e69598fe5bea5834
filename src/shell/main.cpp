// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#include "DrawmereProject.h"
#include "StartUp.h"

int main()
{
    return StartRoutine(DrawmereProject());
}
