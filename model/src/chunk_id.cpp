/*
 * Writes a chunk id as hex text and reads it back with the lower-case digit reader, giving nullopt
 * when reading fails.
 */
#include "model/chunk_id.hpp"

#include "platform/hex.hpp"

namespace model {

std::string chunk_name(const ChunkId& id) { return platform::to_hex(id); }

std::optional<ChunkId> parse_chunk_id(std::string_view text) {
    ChunkId id{};
    if (!platform::read_hex(text, id, platform::lower_hex_digit)) return std::nullopt;
    return id;
}

}  // namespace model
