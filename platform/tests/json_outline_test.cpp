#include <string>

#include <gtest/gtest.h>

#include "expected_matchers.hpp"
#include "platform/json.hpp"
#include "platform/json_outline.hpp"

using platform::testing::Succeeded;

namespace {

using namespace platform::json;

// The elements of every array under the key "a" of the root.
constexpr PathStep kPath[] = {PathStep::member("a"), PathStep::element()};

// Puts the parsed text of each stand-in below `v` back in its place, following `path`.
tl::expected<void, ParseError> fill(Value& v, std::span<const PathStep> path, DeferredValues& parts) {
    if (path.empty()) {
        auto part = parts.parse(v);
        if (!part) return tl::unexpected(part.error());
        v = **part;
        return {};
    }
    if (path.front().any_element) {
        for (Value& item : v) {
            // Elements are visited in text order and the first failure ends the walk, so the error
            // returned is that of the earliest faulty part.
            auto r = fill(item, path.subspan(1), parts);
            if (!r) return r;
        }
        return {};
    }
    for (auto& [key, item] : members(v)) {
        if (key != path.front().key) continue;
        auto r = fill(item, path.subspan(1), parts);
        if (!r) return r;
    }
    return {};
}

// The whole tree put together from the outline and its parts, shown as text, or the
// first failure's display.
std::string in_parts(std::string_view text, const ParseLimits& limits) {
    auto outline = parse_outline(text, kPath, limits);
    if (!outline) return outline.error().display();
    Value tree = outline->tree;
    DeferredValues parts(text, *outline, limits);
    auto r = fill(tree, kPath, parts);
    return r ? dump(tree) : r.error().display();
}

std::string whole(std::string_view text, const ParseLimits& limits) {
    auto tree = parse(text, limits);
    return tree ? dump(*tree) : tree.error().display();
}

// The limit of 127 applies to the rows that give none; the nesting rows set 4 to reach the
// boundary with short texts.
struct Case {
    const char* label;
    std::string text;
    std::size_t max_depth = 127;
};

TEST(JsonOutline, PartsGiveWhatTheWholeParseGives) {
    const Case cases[] = {
        {"every kind of element", R"({"a": [{"x": [1, {"y": null}]}, [2], "s", 3, true, null], "b": [{"c": 1}]})"},
        {"brackets and quotes inside strings", R"({"a": [{"x": "]}\"[{"}, ["\\"]]})"},
        {"a repeated key, both kept", R"({"a": [{}], "b": 1, "a": [[]]})"},
        {"a key written with an escape", R"({"\u0061": [{"x": 1}]})"},
        {"not an array", R"({"a": {"x": 1}})"},
        {"a fault inside a part", R"({"a": [{"x": 01}]})"},
        {"a fault after the parts", R"({"a": [{"x": 1}], "b": 01})"},
        {"a part's fault before a later one", R"({"a": [{"x": 1,}], "b": 01})"},
        {"the first of two faulty parts", R"({"a": [{"x": 1}, {"x": "\q"}, {"x": 01}]})"},
        {"a fault on a later line", "{\"a\": [\n{\"x\":\n  [1 2]}]}"},
        {"truncated inside a part", R"({"a": [{"x": 1)"},
        {"truncated in a part's string", R"({"a": [{"x": "]})"},
        {"truncated after a part", R"({"a": [{"x": 1})"},
        {"a missing comma between parts", R"({"a": [{"x": 1} {"y": 2}]})"},
        {"a trailing comma after the parts", R"({"a": [{"x": 1},]})"},
        {"mismatched brackets in a part", R"({"a": [{"x": [1}]})"},
        {"a part closed early", R"({"a": [{"x": 1}}]})"},
        {"a bad word in place", R"({"a": [{"x": 1}, trux]})"},
        {"a bad number in place", R"({"a": [1.]})"},
        {"a bad string in place", "{\"a\": [\"\xff\"]}"},
        {"bad UTF-8 in a part", "{\"a\": [{\"x\": \"\xff\"}]}"},
        {"a control character in a part", "{\"a\": [[\"\x01\"]]}"},
        {"trailing characters", R"({"a": [{"x": 1}]} x)"},
        {"nesting within the limit", R"({"a": [[[1]]]})", 4},
        {"nesting beyond the limit in a part", R"({"a": [[[[1]]]]})", 4},
        {"nesting beyond the limit after a part", R"({"a": [[1]], "b": [[[[1]]]]})", 4},
        // Parts that outgrow the room the ones before them left, then fit in it again.
        {"parts of every size in turn", R"({"a": [["s", "a string too long to sit in a value"], [")" +
                                            std::string(300000, 'x') + R"("], )" + R"([")" + std::string(70000, 'y') +
                                            R"(", ")" + std::string(70000, 'z') + R"("], {"k": [1, 2]}]})"},
    };
    // Errors must agree in line and column too, so a fault inside a part has to be placed by its
    // position in the whole text. Depth likewise counts from the root: in {"a": [[[[1]]]]} the
    // object and the outer array use two of the four levels, and the part's third bracket is one
    // too many. Where a part and the text behind it are both faulty, the earlier fault has to win.
    for (const auto& c : cases) {
        const ParseLimits limits{.max_depth = c.max_depth};
        EXPECT_EQ(in_parts(c.text, limits), whole(c.text, limits)) << c.label;
    }
}

TEST(JsonOutline, FindsTheEndsWhereverEscapesAndBracketsFall) {
    // Escaped quotes and backslashes, and brackets inside strings, at every position of
    // the blocks the scanner reads at once.
    const ParseLimits limits;
    // Growing the padding from 0 to 139 moves the critical characters across more than two
    // stretches of 64 bytes, one byte at a time.
    for (std::size_t k = 0; k < 140; ++k) {
        const std::string pad(k, 'x');
        for (const std::string& part : {R"([")" + pad + R"(\"]", [1]])", R"([")" + pad + R"(\\", [1]])",
                                        R"({")" + pad + R"(": "}\\\"{", "b": [{}]})", R"([")" + pad + R"(\\\"]]"])",
                                        R"([[[")" + pad + R"("], {"k": "]"}], [[1]]])"}) {
            // The part appears twice, so a wrong end for the first also spoils the start of the
            // second.
            const std::string text = R"({"a": [)" + part + ", " + part + "]}";
            // Without this check a malformed row could pass unnoticed, since both ways would then
            // report the same error.
            EXPECT_TRUE(parse(text)) << text;
            EXPECT_EQ(in_parts(text, limits), whole(text, limits)) << text;
        }
    }
}

TEST(JsonOutline, LeavesOutOnlyTheValuesAtThePath) {
    const std::string text = R"({"a": [{"x": 1}, 2], "b": {"a": [{"y": 2}]}, "a": [[3]]})";
    auto outline = parse_outline(text, kPath);
    ASSERT_THAT(outline, Succeeded());
    EXPECT_EQ(dump(outline->tree), R"({"a":[0,1],"b":{"a":[{"y":2}]},"a":[2]})");
    ASSERT_EQ(outline->deferred.size(), 3u);
    // Each deferred entry marks a half-open byte range of the text, with end just behind the
    // closing bracket.
    EXPECT_EQ(text.substr(outline->deferred[0].begin, outline->deferred[0].end - outline->deferred[0].begin),
              R"({"x": 1})");
    DeferredValues parts(text, *outline);
    auto part = parts.parse(Value(std::uint64_t{2}));
    ASSERT_THAT(part, Succeeded());
    EXPECT_EQ(dump(**part), "[3]");
    // Only the outline's stand-ins name a part.
    for (const Value& other : {Value(std::uint64_t{3}), Value(std::int64_t{1}), Value(1.0), Value("0")}) {
        // With three parts, 3 is one past the last. The others are refused for their kind: a
        // signed 1, a floating 1.0 and the string "0" name no part, although an unsigned 1 or 0
        // would.
        EXPECT_FALSE(parts.parse(other)) << dump(other);
    }
}

}  // namespace
