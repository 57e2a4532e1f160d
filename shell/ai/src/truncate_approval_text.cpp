#include "platform/utf8.hpp"
#include "shell/ai/approval.hpp"

namespace shell::ai::approval {

std::string truncate_approval_text(std::string text) {
    constexpr std::size_t kLimit = 200;
    const std::string_view head = platform::utf8_prefix(text, kLimit);
    if (head.size() == text.size()) return text;
    std::string cut(head);
    cut += "\u2026";
    return cut;
}

}  // namespace shell::ai::approval
