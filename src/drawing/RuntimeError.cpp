// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#include "RuntimeError.h"

const char *RuntimeError::what() const noexcept
{
    switch (mKind) {
    case Kind::Overflow:
        return "overflow";
    case Kind::TypeMismatch:
        return "type mismatch";
    case Kind::FloatFault:
        return "floating-point fault";
    }
    return "run-time error";
}
