#pragma once
// How a package entry's bytes are stored, and which way a chunk goes.

#include <cstdint>
#include <string_view>

namespace document {

// The values are the ZIP format's method numbers; an archive's other values are kept as
// read, so that a reader can name and refuse them.
enum class EntryMethod : std::uint16_t { Stored = 0, Deflate = 8, Zstd = 93 };

// Stored for kinds that are compressed already (pictures, sound, movies, archives, fonts)
// and for chunks shorter than 256 bytes; zstd for the rest.
EntryMethod chunk_method(std::string_view kind, std::uint64_t length);

}  // namespace document
