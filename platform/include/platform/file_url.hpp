#pragma once
// File URLs ("file:///home/a/b%20c.png") and the file paths they name. The path is bytes, as
// the file system has it: percent escapes may give bytes that are not UTF-8, and they stay.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/expected.hpp"

namespace platform {

struct [[nodiscard]] FileUrlError {
    enum class Kind : std::uint8_t { NotFileUrl, OtherHost, NulByte, NoPath };
    Kind kind;
    std::string display() const;
};

// The path of a "file://" URL whose host is empty or "localhost" (any letter case). Each "%"
// and two hexadecimal digits becomes the byte they give; a "%" without two digits after it
// stays as written. A NUL byte, written or escaped, is refused: no path holds one.
[[nodiscard]] tl::expected<std::string, FileUrlError> path_of_file_url(std::string_view url);

// The URL of an absolute path: "file://", then the path with every byte other than ASCII
// letters, digits and "-._~/" written as "%XX". `path_of_file_url` gives the path back.
std::string file_url_of_path(std::string_view path);

}  // namespace platform
