#pragma once
// What the package and journal readers and writers share: text seen as bytes and bytes
// seen as text, and a file error carried as a package error.

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include <tl/expected.hpp>

#include "document/package_error.hpp"
#include "platform/file_error.hpp"

namespace document {

inline std::span<const std::uint8_t> bytes_of(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view as_text(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline tl::unexpected<PackageError> io_failure(platform::FileError error) {
    return tl::unexpected(PackageError(PackageError::Io{std::move(error)}));
}

}  // namespace document
