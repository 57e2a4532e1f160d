#include "editor/commands/text_offsets.hpp"

#include <algorithm>

#include "platform/utf8.hpp"

namespace editor::commands {

using platform::utf8_char_floor;

std::size_t prev_char_boundary(std::string_view text, std::size_t at) {
    at = utf8_char_floor(text, at);
    return at == 0 ? 0 : utf8_char_floor(text, at - 1);
}

std::size_t next_char_boundary(std::string_view text, std::size_t at) {
    at = utf8_char_floor(text, at);
    return at == text.size() ? at : platform::utf8_char_ceil(text, at + 1);
}

std::size_t line_start(std::string_view text, std::size_t at) {
    at = utf8_char_floor(text, at);
    const std::size_t lf = at == 0 ? std::string_view::npos : text.rfind('\n', at - 1);
    return lf == std::string_view::npos ? 0 : lf + 1;
}

std::size_t line_end(std::string_view text, std::size_t at) {
    at = utf8_char_floor(text, at);
    return std::min(text.find('\n', at), text.size());
}

}  // namespace editor::commands
