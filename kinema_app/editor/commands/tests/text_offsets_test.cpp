// The caret's steps by one character through UTF-8 text of one- to four-byte characters.

#include "editor/commands/text_offsets.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string_view>

namespace editor::commands {
namespace {

// Both functions must return the start of a character or the end of the text, whatever byte offset
// they are given.
TEST(TextOffsets, CaretStepsCrossWholeCharacters) {
    const std::string_view accent = "a\xC3\xA9";  // a, é
    const std::string_view mixed =
        "\xE2\x82\xAC"
        "x\xF0\x9F\x98\x80";  // €, x, 😀
    struct Case {
        const char* name;
        std::string_view text;
        std::size_t caret;
        std::size_t next;
        std::size_t prev;
    };
    // In `mixed` the characters start at bytes 0, 3 and 4, and the text ends at 8. Caret 6 is
    // first taken back to 4, hence 8 and 3. Caret 9 in `accent` is first held at its end, 3.
    const Case cases[] = {
        {"before a two-byte character", accent, 1, 3, 0},
        {"after it", accent, 3, 3, 1},
        {"at the start", accent, 0, 1, 0},
        {"past the end", accent, 9, 3, 1},
        {"before a three-byte character", mixed, 0, 3, 0},
        {"before an emoji", mixed, 4, 8, 3},
        {"after an emoji", mixed, 8, 8, 4},
        {"inside an emoji, taken to its start", mixed, 6, 8, 3},
        {"empty text", "", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(next_char_boundary(c.text, c.caret), c.next);
        EXPECT_EQ(prev_char_boundary(c.text, c.caret), c.prev);
    }
}

}  // namespace
}  // namespace editor::commands
