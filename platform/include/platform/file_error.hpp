#pragma once
// Why a file or folder could not be stored or made: one of the fixed refusals, the
// system's error, or a writer's own failure in its own words; any may name the path it
// happened at.

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/expected.hpp"

namespace platform {

struct [[nodiscard]] FileError {
    enum class Kind : std::uint8_t { TargetIsFolder, ReadOnly, TooManyTemporaries, ShortWrite, System, Other };

    static FileError refusal(Kind kind);
    static FileError system_error(int error);
    // A failure of the code that fills the file, such as content that cannot be encoded.
    static FileError other(std::string text) { return FileError{Kind::Other, {}, std::move(text)}; }

    // The same error, its text followed by " at path " and the path quoted as messages
    // show texts (quotes, backslashes and control characters escaped).
    FileError with_path(const std::filesystem::path& path) &&;
    const std::string& display() const { return message; }

    Kind kind = Kind::System;
    std::error_code system;  // set for `System` only
    std::string message;  // the refusal's fixed text, or the system's description
};

template <class T>
using FileResult = tl::expected<T, FileError>;

}  // namespace platform
