#include "editor/commands/text_offsets.hpp"

#include <algorithm>

#include "platform/utf8.hpp"

namespace editor::commands {

std::size_t char_start_at(std::string_view text, std::size_t at) {
    at = std::min(at, text.size());
    while (at > 0 && at < text.size() && platform::is_utf8_continuation(text[at])) --at;
    return at;
}

std::size_t previous_char_start(std::string_view text, std::size_t at) {
    at = char_start_at(text, at);
    return at == 0 ? 0 : char_start_at(text, at - 1);
}

std::size_t next_char_start(std::string_view text, std::size_t at) {
    at = char_start_at(text, at);
    if (at == text.size()) return at;
    do ++at;
    while (at < text.size() && platform::is_utf8_continuation(text[at]));
    return at;
}

std::size_t line_start(std::string_view text, std::size_t at) {
    at = char_start_at(text, at);
    const std::size_t lf = at == 0 ? std::string_view::npos : text.rfind('\n', at - 1);
    return lf == std::string_view::npos ? 0 : lf + 1;
}

std::size_t line_end(std::string_view text, std::size_t at) {
    at = char_start_at(text, at);
    return std::min(text.find('\n', at), text.size());
}

}  // namespace editor::commands
