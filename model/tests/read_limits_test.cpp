// The project limits on list lengths while a document is read: a list one element over
// its limit is refused before any of its elements is read, from the tree and from the text.

#include <functional>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "read_support.hpp"

using namespace model;
using model::test::read_document;

namespace {

// `n` copies of `element`, as a JSON array.
std::string list(std::size_t n, const std::string& element) {
    std::string out = "[";
    for (std::size_t i = 0; i < n; ++i) out += (i > 0 ? "," : "") + element;
    return out + "]";
}

std::string in_comp(const std::string& more) {
    return R"({"project": {"comps": [{"id": 1, "width": 64, "height": 64, "rate": [30, 1], "duration": 10)" + more +
           "}]}}";
}

std::string in_layer(const std::string& content, const std::string& more = "") {
    return in_comp(R"(, "layers": [{"id": 1, "content": )" + content + R"(, "in_point": 0, "out_point": 1)" + more +
                   "}]");
}

std::string in_text(const std::string& more) {
    return in_layer(R"({"type": "text", "text": "a", "style": {"family": "Inter", "size": {"value": 9}},
                        "fill": {"value": [1, 1, 1, 1]})" +
                    more + "}");
}

std::string in_shape(const std::string& items) { return in_layer(R"({"type": "shape", "items": )" + items + "}"); }

std::string gradient(std::size_t stops) {
    return R"({"type": "gradient", "start": {"value": [0, 0]}, "end": {"value": [1, 0]}, "stops": )" +
           list(stops, "5") + "}";
}

// Groups nested `levels` deep, the innermost holding `innermost`.
std::string groups(std::size_t levels, const std::string& innermost) {
    std::string out = innermost;
    for (std::size_t i = 0; i < levels; ++i) out = R"([{"type": "group", "items": )" + out + "}]";
    return out;
}

struct Bound {
    const char* what;
    std::size_t most;
    std::function<std::string(std::size_t)> document;  // with a list of n elements
    const char* within;  // the text with `most` elements: the first element's reading fault
    const char* over;  // the text with one more
};

std::string read_both(const std::string& text, const std::string& what) {
    auto tree = read_document(text);
    auto outline = read_project_text(text, {}, {});
    EXPECT_EQ(tree.has_value(), outline.has_value()) << what;
    if (!tree || !outline) {
        EXPECT_EQ(tree ? "" : tree.error().display(), outline ? "" : outline.error().display()) << what;
    }
    return tree ? std::string() : tree.error().display();
}

bool too_large(const std::string& text) {
    auto read = read_document(text);
    return !read && std::holds_alternative<DocumentError::TooLarge>(read.error().v);
}

}  // namespace

// A list at its limit is read and fails on its first element, which is not an element of
// its kind; one more element is refused unread, with the limit's own text and kind.
TEST(ReadLimits, RefusesEachBoundedListBeforeReadingItsElements) {
    const std::string bad = "5";
    const Bound bounds[] = {
        {"compositions", 1000, [&](std::size_t n) { return R"({"project": {"comps": )" + list(n, bad) + "}}"; },
         "invalid type: integer `5`, expected struct Composition",
         "the project is too large: the project has too many compositions"},
        {"layers", 10000, [&](std::size_t n) { return in_comp(R"(, "layers": )" + list(n, bad)); },
         "invalid type: integer `5`, expected struct Layer",
         "the project is too large: a composition has too many layers"},
        {"composition markers", 20000, [&](std::size_t n) { return in_comp(R"(, "markers": )" + list(n, bad)); },
         "invalid type: integer `5`, expected struct Marker",
         "the project is too large: a composition has too many markers"},
        {"masks", 64, [&](std::size_t n) { return in_layer(R"({"type": "null"})", R"(, "masks": )" + list(n, bad)); },
         "invalid type: integer `5`, expected struct Mask",
         "the project is too large: a layer has too many masks or effects"},
        {"effects", 64,
         [&](std::size_t n) { return in_layer(R"({"type": "null"})", R"(, "effects": )" + list(n, bad)); },
         "invalid type: integer `5`, expected struct EffectNode",
         "the project is too large: a layer has too many masks or effects"},
        {"layer markers", 20000,
         [&](std::size_t n) { return in_layer(R"({"type": "null"})", R"(, "markers": )" + list(n, bad)); },
         "invalid type: integer `5`, expected struct Marker", "the project is too large: a layer has too many markers"},
        {"puppet pins", 15,
         [&](std::size_t n) {
             return in_layer(R"({"type": "null"})",
                             R"(, "effects": [{"kind": "puppet", "pins": )" + list(n, bad) + "}]");
         },
         "invalid type: integer `5`, expected struct PuppetPin", "the composition is invalid: too many puppet pins"},
        {"text keys", 10000, [&](std::size_t n) { return in_text(R"(, "keys": )" + list(n, bad)); },
         "invalid type: integer `5`, expected struct TextKey", "the project is too large: a text has too many keys"},
        {"text animators", 64, [&](std::size_t n) { return in_text(R"(, "animators": )" + list(n, bad)); },
         "invalid type: integer `5`, expected struct Animator",
         "the project is too large: a text has too many animators"},
        {"gradient stops", 256,
         [&](std::size_t n) { return in_shape(R"([{"type": "fill", "paint": )" + gradient(n) + "}]"); },
         "invalid type: integer `5`, expected struct Stop",
         "the project is too large: a gradient has too many colours"},
        {"stroke dashes", 16,
         [&](std::size_t n) {
             return in_shape(R"([{"type": "stroke", "paint": {"type": "solid", "color": {"value": [1, 1, 1, 1]}},
                                  "width": {"value": 1}, "dashes": )" +
                             list(n, "null") + "}]");
         },
         "invalid type: unit value, expected struct ParamIn", "the project is too large: a stroke has too many dashes"},
    };
    for (const Bound& b : bounds) {
        EXPECT_EQ(read_both(b.document(b.most), b.what), b.within) << b.what;
        EXPECT_EQ(read_both(b.document(b.most + 1), b.what), b.over) << b.what;
    }
    EXPECT_TRUE(too_large(bounds[1].document(10001)));
    EXPECT_FALSE(too_large(bounds[6].document(16)));
}

// Items are counted over the whole layer, groups and their contents included, in the order
// the limits check walks them; so is the depth of groups.
TEST(ReadLimits, CountsTheItemsOfAShapeLayerAsTheyAreRead) {
    const std::string trim = R"({"type": "trim"})";
    EXPECT_EQ(read_both(in_shape(list(20000, trim)), "items"), "");
    EXPECT_EQ(read_both(in_shape(list(20001, trim)), "items"),
              "the project is too large: a shape layer has too many items");
    // Two groups of 9999 items each and two more at the top: 20001 in all.
    const std::string group = R"({"type": "group", "items": )" + list(9999, trim) + "}";
    EXPECT_EQ(read_both(in_shape("[" + group + "," + group + "," + trim + "]"), "nested items"),
              "the project is too large: a shape layer has too many items");
    // The walk meets the deep group before the item over the count.
    const std::string deep = R"({"type": "group", "items": )" + groups(32, "[]") + "}";
    EXPECT_EQ(read_both(in_shape("[" + deep + "," + list(20001, trim).substr(1)), "deep first"),
              "the project is too large: shape groups are nested too deeply");
    EXPECT_EQ(read_both(in_shape(groups(32, "[]")), "32 levels"), "");
    // Each layer is counted afresh.
    auto shape_layer = [&](int id) {
        return R"({"id": )" + std::to_string(id) + R"(, "content": {"type": "shape", "items": )" + list(15000, trim) +
               R"(}, "in_point": 0, "out_point": 1})";
    };
    EXPECT_EQ(read_both(in_comp(R"(, "layers": [)" + shape_layer(1) + "," + shape_layer(2) + "]"), "two layers"), "");
}

// A record's lists are counted in the order of the limits check, whatever the order of
// its keys; files are counted before compositions.
TEST(ReadLimits, KeepsTheOrderOfTheLimitsCheck) {
    EXPECT_EQ(read_both(in_layer(R"({"type": "null"})",
                                 R"(, "markers": )" + list(20001, "5") + R"(, "effects": )" + list(65, "5")),
                        "layer"),
              "the project is too large: a layer has too many masks or effects");
    EXPECT_EQ(
        read_both(in_comp(R"(, "markers": )" + list(20001, "5") + R"(, "layers": )" + list(10001, "5")), "composition"),
        "the project is too large: a composition has too many layers");
    EXPECT_EQ(read_both(in_shape(R"([{"type": "stroke", "paint": )" + gradient(257) +
                                 R"(, "width": {"value": 1}, "dashes": )" + list(17, "5") + "}]"),
                        "stroke"),
              "the project is too large: a stroke has too many dashes");
    EXPECT_EQ(read_both(R"({"project": {"comps": )" + list(1001, "5") + R"(, "assets": )" + list(10001, "5") + "}}",
                        "project"),
              "the project is too large: the project has too many files");
}

TEST(ReadLimits, RefusesALongListOfALayerReadAlone) {
    auto layer = platform::json::parse(R"({"id": 1, "content": {"type": "null"}, "in_point": 0, "out_point": 1,
                                           "masks": )" +
                                       list(65, "5") + "}");
    ASSERT_TRUE(layer);
    EXPECT_EQ(model::test::message(layer_from_value(std::move(*layer))),
              "the project is too large: a layer has too many masks or effects");
}
