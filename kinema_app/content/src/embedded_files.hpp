#pragma once
// The files of the built/ folder, compiled into the library at build time.

#include <cstdint>
#include <span>
#include <string_view>

namespace content {

struct EmbeddedFile {
    std::string_view name;  // the file name, without a folder
    std::span<const std::uint8_t> bytes;
};

extern const std::span<const EmbeddedFile> kEmbeddedFiles;

}  // namespace content
