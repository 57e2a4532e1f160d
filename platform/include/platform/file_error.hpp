#pragma once
// Why a file or folder could not be stored or made: one of the fixed refusals, or the
// system's error.

#include <cstdint>
#include <string>
#include <system_error>

#include "platform/expected.hpp"

namespace platform {

struct [[nodiscard]] FileError {
    enum class Kind : std::uint8_t { TargetIsFolder, ReadOnly, NoParent, TooManyTemporaries, System };

    static FileError refusal(Kind kind);
    static FileError system_error(int error);

    Kind kind = Kind::System;
    std::error_code system;  // set for `System` only
    std::string message;  // the refusal's fixed text, or the system's description
};

template <class T>
using FileResult = tl::expected<T, FileError>;

}  // namespace platform
