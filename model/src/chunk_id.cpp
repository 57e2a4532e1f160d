#include "model/chunk_id.hpp"

#include "platform/hex.hpp"

namespace model {

std::string chunk_name(const ChunkId& id) { return platform::to_hex(id); }

std::optional<ChunkId> parse_chunk_id(std::string_view text) {
    ChunkId id{};
    if (text.size() != 2 * id.size()) return std::nullopt;
    for (std::size_t i = 0; i < id.size(); ++i) {
        const int high = platform::lower_hex_digit(text[2 * i]);
        const int low = platform::lower_hex_digit(text[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        id[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return id;
}

}  // namespace model
