#pragma once
// Parsing a document in parts, so that its big repeated parts never sit in memory all at
// once. An outline parse builds the tree of everything but the values found at one path;
// of an array or object there it only finds the end, by its brackets and strings. Each such
// value is then parsed on its own, when its reader wants it, exactly as `parse` reads it
// in its place: together the parts accept the texts `parse` accepts, give the same values,
// and refuse the same texts with the same failure.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/expected.hpp"
#include "platform/json.hpp"

namespace platform::json {

// One step of a path from the root: the members of an object under `key` (repeated keys
// included), or every element of an array.
struct PathStep {
    std::string_view key;
    bool any_element = false;

    static constexpr PathStep member(std::string_view key) { return {key, false}; }
    static constexpr PathStep element() { return {{}, true}; }
};

// Where a value left out of the outline lies in the text: 32-bit, as longer texts are
// refused.
struct DeferredSpan {
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
};

struct Outline {
    // The document; each value at the path stands as an unsigned number, its index in
    // `deferred`.
    Value tree;
    std::vector<DeferredSpan> deferred;  // in document order
    std::size_t depth = 0;  // how deeply every value left out is nested
};

// Parses `text` as `parse` does, leaving out every value that `path` leads to. Strings,
// numbers and words there are checked in place; arrays and objects only when parsed on
// their own. A failure is the one `parse` gives: when the outline fails, the values left
// out before the fault are parsed first, and the first of them that fails is the result.
tl::expected<Outline, ParseError> parse_outline(std::string_view text, std::span<const PathStep> path,
                                                const ParseLimits& limits = {});

namespace detail {
class Parser;
}

// The values that `parse_outline` left out of `text`, each parsed when its reader comes
// to it, exactly as `parse` reads it in its place (its nesting counted against the
// limits); a failure's line and column are those in `text`. One parser's room (its stack,
// its string buffer, its arena) serves every value in turn. The text, the outline and
// this object are used on one thread at a time.
class DeferredValues {
public:
    // `text` and `outline` outlive this.
    DeferredValues(std::string_view text, const Outline& outline, const ParseLimits& limits = {});
    ~DeferredValues();
    DeferredValues(const DeferredValues&) = delete;
    DeferredValues& operator=(const DeferredValues&) = delete;

    // The value that the outline's stand-in `stand_in` names, valid until the next call;
    // any other value is refused.
    tl::expected<const Value*, ParseError> parse(const Value& stand_in);

    // The first value in document order that was not parsed and does not parse: a fault in
    // the text is the failure of the whole reading, whatever its reader met.
    [[nodiscard]] std::optional<ParseError> first_fault();

private:
    tl::expected<const Value*, ParseError> parse_at(std::size_t index);

    std::string_view text_;
    std::span<const DeferredSpan> spans_;
    std::size_t depth_;
    ParseLimits limits_;
    std::vector<bool> parsed_;
    std::unique_ptr<detail::Parser> parser_;
};

}  // namespace platform::json
