#pragma once
// Deciding whether the editor evaluates a source itself: the grammar of the small
// expression language, with its limits on depth and size, and the tables of the names
// and functions it knows. A source outside the language is not simple and goes to the
// helper; that is never an error.

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "simple_node.hpp"
#include "simple_tokens.hpp"

namespace expressions {

inline constexpr std::size_t kMaxSimpleDepth = 64;
inline constexpr std::size_t kMaxSimpleNodes = 4096;

// The tokens being parsed, the next one's position and the count of nodes made so far,
// shared by every level of one parse.
struct ParserState {
    const std::vector<SimpleToken>& tokens;
    std::size_t pos = 0;
    std::size_t nodes = 0;
};

// The levels of the grammar; each gives a node or nothing (a refusal).
std::optional<SimpleNode> parse_simple_sum(ParserState& state, std::size_t depth);
std::optional<SimpleNode> parse_term(ParserState& state, std::size_t depth);
std::optional<SimpleNode> parse_unary(ParserState& state, std::size_t depth);
std::optional<std::vector<SimpleNode>> parse_simple_list(ParserState& state, char closing, std::size_t depth);

// A dotted name path to what it names, or nothing when it is not in the tables.
std::optional<SimpleName> lookup_simple_name(std::string_view path);
std::optional<SimpleFunction> lookup_simple_function(std::string_view path);

// The tree of a whole source, or null when the source is not simple: it holds "//" or
// "/*", does not tokenize, holds nothing but ';', or does not parse to its last token
// (';' at its end ignored).
std::shared_ptr<const SimpleNode> parse_simple_source(std::string_view source);

}  // namespace expressions
