/*
 * Measures the deepest bracket nesting of JSON text in one pass over the raw bytes, without
 * building a tree or checking that brackets pair up.
 */
#include <algorithm>

#include "lottie/lottie_file.hpp"

namespace lottie {

std::size_t lottie_nesting_depth(std::string_view bytes) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    bool in_string = false;
    bool escaped = false;
    for (const char c : bytes) {
        if (in_string) {
            // The character after a backslash is skipped, so `\"` does not end the string.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                in_string = false;
            }
            continue;
        }
        switch (c) {
            case '"': in_string = true; break;
            case '[':
            case '{': deepest = std::max(deepest, ++depth); break;
            case ']':
            case '}':
                // A stray closing bracket leaves the unsigned depth at zero instead of wrapping
                // it.
                if (depth > 0) --depth;
                break;
            default: break;
        }
    }
    return deepest;
}

}  // namespace lottie
