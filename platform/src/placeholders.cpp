/*
 * Replaces each `{name}` in a text by its value, one pair after another; names without a pair stay
 * as they are.
 */
#include "platform/placeholders.hpp"

namespace platform {

std::string fill_placeholders(std::string_view text, std::span<const Placeholder> pairs) {
    std::string filled(text);
    std::string pattern;
    std::string next;
    // The order of pairs matters: a value is not searched again for its own name, but later pairs
    // do see it. With a = `{b}` followed by b = `x`, `{a}` becomes `x`; with the pairs reversed it
    // ends as `{b}`.
    for (const Placeholder& pair : pairs) {
        pattern.assign("{").append(pair.name).append("}");
        std::size_t at = filled.find(pattern);
        if (at == std::string::npos) continue;
        next.clear();
        std::size_t from = 0;
        for (; at != std::string::npos; at = filled.find(pattern, from)) {
            next.append(filled, from, at - from).append(pair.value);
            from = at + pattern.size();
        }
        next.append(filled, from);
        filled.swap(next);
    }
    return filled;
}

}  // namespace platform
