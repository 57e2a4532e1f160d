#pragma once
// Where the statements of a TOML text lie, so that an edit can cut and insert whole lines
// and leave every other byte as it was. It follows text that a TOML parser accepted; it
// does not check it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bridge::toml_layout {

using KeyPath = std::vector<std::string>;  // decoded keys

struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
};

struct Statement {
    enum class Kind : unsigned char { Blank, Comment, Table, ArrayTable, KeyValue };
    Kind kind = Kind::Blank;
    KeyPath key;  // a header's path, or a key-value's dotted key
    Span lines;  // from the start of its first line past the line feed of its last
    Span value;  // `KeyValue`
};

struct Layout {
    std::vector<Statement> statements;  // covering the text in order, from after a byte-order mark
    std::vector<Span> multiline_strings;  // in order
};

// None when the text is not laid out as TOML.
std::optional<Layout> scan(std::string_view text);

// A member of an inline table: its dotted key and its text from the key to the value's end.
struct InlineMember {
    KeyPath key;
    Span text;
};

// The members of the inline table that opens at `open` ("{"); none when there is none.
std::optional<std::vector<InlineMember>> inline_members(std::string_view text, std::size_t open);

// `key` as TOML writes it: bare when it can be, else a basic string.
std::string key_text(std::string_view key);
// A basic string in quotes, with the escapes TOML requires.
std::string string_text(std::string_view text);

}  // namespace bridge::toml_layout
