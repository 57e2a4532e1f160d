#pragma once
// How a package entry's bytes are stored, and which way a chunk goes.

#include <cstdint>
#include <string_view>

namespace document {

enum class EntryMethod : std::uint8_t { Stored, Deflate, Zstd };

// Stored for kinds that are compressed already (pictures, sound, movies, archives, fonts)
// and for chunks shorter than 256 bytes; zstd for the rest.
EntryMethod chunk_method(std::string_view kind, std::uint64_t length);

}  // namespace document
