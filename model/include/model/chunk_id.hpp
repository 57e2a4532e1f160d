#pragma once
// The name of a chunk: the digest of its bytes, and the text form that names it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace model {

// A chunk's name: the 32-byte digest of its bytes; ids compare byte by byte.
using ChunkId = std::array<std::uint8_t, 32>;

// The text form that names a chunk in the document, the package and the journal: 64
// lower-case hexadecimal digits, two per byte, first byte first.
std::string chunk_name(const ChunkId& id);

// The id that `chunk_name` wrote: exactly 64 lower-case hexadecimal digits, else none.
std::optional<ChunkId> parse_chunk_id(std::string_view text);

}  // namespace model
