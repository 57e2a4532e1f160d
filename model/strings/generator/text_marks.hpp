#pragma once
// What a text carries that its translations must carry too: "{name}" placeholders,
// "{key:...}" key marks and "[bracketed]" names.

#include <string>
#include <string_view>
#include <vector>

namespace text_tables {

struct Marks {
    std::vector<std::string_view> placeholders;  // "{name}", each name once, sorted
    std::vector<std::string_view> key_marks;  // "{key:...}", sorted
    std::vector<std::string_view> bracketed;  // the names inside "[...]", outside key marks, in text order
};

Marks marks_of(std::string_view text);

// "found where English has wanted", each list joined by spaces ("none" when empty).
std::string compared(const std::vector<std::string_view>& found, const std::vector<std::string_view>& english);

}  // namespace text_tables
