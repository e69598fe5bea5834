// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#include "Form1.h"
#include "StartUp.h"

int main()
{
    return StartRoutine({QStringLiteral("Drawmere"), QLocale(QLocale::English, QLocale::UnitedStates),
                         [] { return new Form1; }});
}
