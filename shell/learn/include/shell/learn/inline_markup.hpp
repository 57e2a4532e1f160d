#pragma once
// Guide texts with their inline markup read: "[name]" for something on screen,
// "{key:binding}" for a keystroke and "{app}" for the application's display name.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace shell::learn {

enum class RunKind : std::uint8_t { Name = 0, Keystroke = 1 };

// Bytes [start, end) of the display text.
struct MarkupRun {
    std::size_t start = 0;
    std::size_t end = 0;
    RunKind kind = RunKind::Name;
    bool operator==(const MarkupRun&) const = default;
};

struct MarkupText {
    std::string text;  // what is shown, the markup taken out
    std::vector<MarkupRun> runs;  // in text order, never overlapping; a "[]" gives an empty one
};

// Never fails. Nothing is read inside brackets; a "[" without a later "]" and a "{key:"
// without a later "}" are plain text. A keystroke shows as its glyphs between narrow
// no-break spaces, all of it inside its run. Reads the application record.
MarkupText parse_inline_markup(std::string_view text);

}  // namespace shell::learn
