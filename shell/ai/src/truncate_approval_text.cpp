#include "platform/utf8.hpp"
#include "shell/ai/approval.hpp"

namespace shell::ai::approval {

namespace {

// Control characters, line and paragraph separators, the marks that turn the direction of
// text and invisible ones (tags, zero widths but the emoji joiner): in a question to the user
// they could make it read otherwise than it acts.
bool hidden_mark(std::uint32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200B || c == 0x200E || c == 0x200F ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x2064) || (c >= 0x2066 && c <= 0x2069) ||
           c == 0xFEFF || (c >= 0xE0000 && c <= 0xE007F);
}

}  // namespace

std::string truncate_approval_text(std::string text) {
    constexpr std::size_t kLimit = 200;
    std::string shown;
    shown.reserve(text.size());
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (count == kLimit) return shown + "\u2026";
        const platform::Utf8Char c = platform::decode_utf8(text, at);
        if (hidden_mark(c.value)) {
            shown += ' ';
        } else if (!c.well_formed) {
            shown += "\uFFFD";
        } else {
            shown.append(text, at, c.length);
        }
        at += c.length;
        ++count;
    }
    return shown;
}

}  // namespace shell::ai::approval
