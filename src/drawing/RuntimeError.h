// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#pragma once

#include <exception>

// Raised by a value rule that cannot deliver a representable value. The
// drawing catches every one; the user never sees its kind.
class RuntimeError : public std::exception
{
public:
    enum class Kind { Overflow, TypeMismatch, FloatFault };

    explicit RuntimeError(Kind kind) : mKind(kind) {}

    [[nodiscard]] Kind kind() const { return mKind; }
    [[nodiscard]] const char *what() const noexcept override;

private:
    Kind mKind;
};
