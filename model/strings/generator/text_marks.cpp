/*
 * Collects the markup of a text in one pass from left to right, as views into that text, which
 * must outlive them. For "[Save {name}] {key:S}" marks_of gives the bracketed name "Save {name}",
 * the placeholder "{name}" and the key mark "{key:S}".
 */
#include "text_marks.hpp"

#include <algorithm>

namespace text_tables {

namespace {

bool is_name_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

std::string listed(const std::vector<std::string_view>& marks) {
    if (marks.empty()) return "none";
    std::string out;
    for (std::string_view m : marks) {
        if (!out.empty()) out += ' ';
        out += m;
    }
    return out;
}

}  // namespace

Marks marks_of(std::string_view text) {
    Marks marks;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t end = text[i] == '{'   ? text.find('}', i + 1)
                                : text[i] == '[' ? text.find(']', i + 1)
                                                 : std::string_view::npos;
        // Also reached by a brace or bracket left unclosed, which then counts as ordinary text.
        if (end == std::string_view::npos) {
            ++i;
            continue;
        }
        const std::string_view mark = text.substr(i, end + 1 - i);
        const std::string_view inner = mark.substr(1, mark.size() - 2);
        if (mark.front() == '[') {
            marks.bracketed.push_back(inner);
            ++i;  // placeholders inside still count
            continue;
        }
        if (inner.starts_with("key:")) {
            marks.key_marks.push_back(mark);
        } else if (!inner.empty() && std::all_of(inner.begin(), inner.end(), is_name_char)) {
            marks.placeholders.push_back(mark);
        } else {
            ++i;  // a lone brace; what follows may still be a mark
            continue;
        }
        // Jumping past the whole mark keeps a bracket inside it, as in {key:[}, from opening a
        // name.
        i = end + 1;
    }
    // Sorting lets a translation reorder its marks. Repeated placeholders fold into one, so a
    // translation may use one more or fewer times, whereas repeated key marks stay and count.
    std::sort(marks.placeholders.begin(), marks.placeholders.end());
    std::sort(marks.key_marks.begin(), marks.key_marks.end());
    marks.placeholders.erase(std::unique(marks.placeholders.begin(), marks.placeholders.end()),
                             marks.placeholders.end());
    return marks;
}

std::string compared(const std::vector<std::string_view>& found, const std::vector<std::string_view>& english) {
    return listed(found) + " where English has " + listed(english);
}

}  // namespace text_tables
