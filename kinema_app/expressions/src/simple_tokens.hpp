#pragma once
// The tokens of the small expression language the editor evaluates itself.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace expressions {

struct SimpleToken {
    enum class Kind : std::uint8_t { Number, Text, Name, Symbol };
    Kind kind = Kind::Number;
    double number = 0;  // Number
    std::string text;  // Text: between the quotes; Name: the identifier; Symbol: the character

    bool is_symbol(char c) const { return kind == Kind::Symbol && text.size() == 1 && text[0] == c; }
};

// The tokens of `source`, or nothing when a character or a literal lies outside the
// language (the source then is not simple).
std::optional<std::vector<SimpleToken>> tokenize_simple(std::string_view source);

}  // namespace expressions
