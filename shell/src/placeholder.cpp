/*
 * Replaces each "{name}" in a text with a value, in one pass from left to right.
 */
#include "shell/placeholder.hpp"

namespace shell {

std::string fill_placeholder(std::string_view text, std::string_view name, std::string_view value) {
    std::string mark;
    mark.reserve(name.size() + 2);
    mark += '{';
    mark += name;
    mark += '}';
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at = text.find(mark); at != std::string_view::npos; at = text.find(mark, from)) {
        out += text.substr(from, at - from);
        out += value;
        // Continues behind the mark in the source text, so a value that itself contains the mark
        // is not expanded again.
        from = at + mark.size();
    }
    out += text.substr(from);
    return out;
}

}  // namespace shell
