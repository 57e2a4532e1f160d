#pragma once
// ASCII letter case.

#include <cstddef>
#include <string_view>

namespace platform {

// `c` in lower case when it is an ASCII capital; any other byte as it is.
constexpr char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// Whether `a` and `b` are the same text when ASCII letters are taken in either case. Only
// ASCII letters fold: bytes of other characters must match exactly.
constexpr bool equal_ignoring_ascii_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
    }
    return true;
}

}  // namespace platform
