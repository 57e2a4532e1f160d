// The project limits on list lengths while a document is read: a list over its limit is
// refused by the limits check, in the check's own place and order, after every reading
// fault of the document, from the tree and from the text alike.

#include <functional>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "read_support.hpp"

using namespace model;
using model::test::read_document;

namespace {

using Element = std::function<std::string(std::size_t)>;  // the i-th element, from 1

// A JSON array of `n` elements, then `more` elements written out.
std::string list(std::size_t n, const Element& element, const std::string& more = "") {
    std::string out = "[";
    for (std::size_t i = 1; i <= n; ++i) out += (i > 1 ? "," : "") + element(i);
    if (!more.empty()) out += (n > 0 ? "," : "") + more;
    return out + "]";
}

std::string list(std::size_t n, const std::string& element, const std::string& more = "") {
    return list(
        n, [&](std::size_t) { return element; }, more);
}

std::string comp(std::size_t id, const std::string& more = "") {
    return R"({"id": )" + std::to_string(id) + R"(, "width": 64, "height": 64, "rate": [30, 1], "duration": 10)" +
           more + "}";
}

std::string layer(std::size_t id, const std::string& content = R"({"type": "null"})", const std::string& more = "") {
    return R"({"id": )" + std::to_string(id) + R"(, "content": )" + content + R"(, "in_point": 0, "out_point": 1)" +
           more + "}";
}

std::string in_project(const std::string& comps, const std::string& more = "") {
    return R"({"project": {"comps": )" + comps + more + "}}";
}

std::string in_comp(const std::string& more) { return in_project("[" + comp(1, more) + "]"); }

std::string in_layer(const std::string& more, const std::string& content = R"({"type": "null"})") {
    return in_comp(R"(, "layers": [)" + layer(1, content, more) + "]");
}

std::string text_content(const std::string& more, const std::string& text = "a") {
    return R"({"type": "text", "text": ")" + text + R"(", "style": {"family": "Inter", "size": {"value": 9}},
               "fill": {"value": [1, 1, 1, 1]})" +
           more + "}";
}

std::string in_text(const std::string& more, const std::string& text = "a") {
    return in_layer("", text_content(more, text));
}

std::string in_shape(const std::string& items) { return in_layer("", R"({"type": "shape", "items": )" + items + "}"); }

const std::string kWhite = R"({"value": [1, 1, 1, 1]})";
const std::string kStop = R"({"offset": 0, "color": )" + kWhite + "}";
const std::string kMarker = R"({"time": 0})";
const std::string kTrim = R"({"type": "trim"})";
const std::string kMask = R"({"path": {"value": {"vertices": [{"point": [0, 0]}], "closed": true}}})";
const std::string kKey = R"({"time": 0, "text": "b"})";
const std::string kDash = R"({"value": 1})";

std::string gradient(const std::string& stops) {
    return R"({"type": "gradient", "start": {"value": [0, 0]}, "end": {"value": [1, 0]}, "stops": )" + stops + "}";
}

std::string stroke(const std::string& paint, const std::string& dashes) {
    return R"({"type": "stroke", "paint": )" + paint + R"(, "width": {"value": 1}, "dashes": )" + dashes + "}";
}

// Groups nested `levels` deep, the innermost holding `innermost`.
std::string groups(std::size_t levels, const std::string& innermost) {
    std::string out = innermost;
    for (std::size_t i = 0; i < levels; ++i) out = R"([{"type": "group", "items": )" + out + "}]";
    return out;
}

// The displayed error of reading `text` ("" when it reads), which reading the parsed tree
// and reading the text must agree on.
std::string read_both(const std::string& text, const std::string& what) {
    auto tree = read_document(text);
    auto outline = read_project_text(text, {}, {});
    EXPECT_EQ(tree.has_value(), outline.has_value()) << what;
    if (!tree || !outline) {
        EXPECT_EQ(tree ? "" : tree.error().display(), outline ? "" : outline.error().display()) << what;
    }
    return tree ? std::string() : tree.error().display();
}

template <class Variant>
bool fails_as(const std::string& text) {
    auto read = read_document(text);
    return !read && std::holds_alternative<Variant>(read.error().v);
}

struct Bound {
    const char* what;
    std::size_t most;
    std::function<std::string(const std::string&)> document;  // with the list given
    Element element;  // a valid element
    const char* over;  // the text with one element more than `most`
    const char* bad;  // the reading fault of the element 5
};

}  // namespace

// A list at its limit reads; one more element is refused by the limits check with its own
// text; a faulty element anywhere after those is still read, and its fault comes first.
TEST(ReadLimits, RefusesEachListOverItsLimitAfterReadingEveryElement) {
    const auto same = [](const std::string& element) { return [element](std::size_t) { return element; }; };
    const Bound bounds[] = {
        {"compositions", 1000, [](const std::string& l) { return in_project(l); },
         [](std::size_t i) { return comp(i); }, "the project is too large: the project has too many compositions",
         "invalid type: integer `5`, expected struct Composition"},
        {"layers", 10000, [](const std::string& l) { return in_comp(R"(, "layers": )" + l); },
         [](std::size_t i) { return layer(i); }, "the project is too large: a composition has too many layers",
         "invalid type: integer `5`, expected struct Layer"},
        {"composition markers", 20000, [](const std::string& l) { return in_comp(R"(, "markers": )" + l); },
         same(kMarker), "the project is too large: a composition has too many markers",
         "invalid type: integer `5`, expected struct Marker"},
        {"masks", 64, [](const std::string& l) { return in_layer(R"(, "masks": )" + l); }, same(kMask),
         "the project is too large: a layer has too many masks or effects",
         "invalid type: integer `5`, expected struct Mask"},
        {"effects", 64, [](const std::string& l) { return in_layer(R"(, "effects": )" + l); },
         same(R"({"kind": "invert"})"), "the project is too large: a layer has too many masks or effects",
         "invalid type: integer `5`, expected struct EffectNode"},
        {"layer markers", 20000, [](const std::string& l) { return in_layer(R"(, "markers": )" + l); }, same(kMarker),
         "the project is too large: a layer has too many markers", "invalid type: integer `5`, expected struct Marker"},
        {"puppet pins", 15,
         [](const std::string& l) { return in_layer(R"(, "effects": [{"kind": "puppet", "pins": )" + l + "}]"); },
         same(R"({"from": [0, 0], "to": {"value": [0, 0]}})"), "the composition is invalid: too many puppet pins",
         "invalid type: integer `5`, expected struct PuppetPin"},
        {"text keys", 10000, [](const std::string& l) { return in_text(R"(, "keys": )" + l); }, same(kKey),
         "the project is too large: a text has too many keys", "invalid type: integer `5`, expected struct TextKey"},
        {"text animators", 64, [](const std::string& l) { return in_text(R"(, "animators": )" + l); }, same("{}"),
         "the project is too large: a text has too many animators",
         "invalid type: integer `5`, expected struct Animator"},
        {"gradient stops", 256,
         [](const std::string& l) { return in_shape(R"([{"type": "fill", "paint": )" + gradient(l) + "}]"); },
         same(kStop), "the project is too large: a gradient has too many colours",
         "invalid type: integer `5`, expected struct Stop"},
        {"stroke dashes", 16,
         [](const std::string& l) {
             return in_shape("[" + stroke(R"({"type": "solid", "color": )" + kWhite + "}", l) + "]");
         },
         same(kDash), "the project is too large: a stroke has too many dashes",
         "invalid type: integer `5`, expected struct ParamIn"},
    };
    for (const Bound& b : bounds) {
        EXPECT_EQ(read_both(b.document(list(b.most, b.element)), b.what), "") << b.what;
        EXPECT_EQ(read_both(b.document(list(b.most + 1, b.element)), b.what), b.over) << b.what;
        EXPECT_EQ(read_both(b.document(list(b.most + 2, b.element, "5")), b.what), b.bad) << b.what;
    }
    EXPECT_TRUE(fails_as<DocumentError::TooLarge>(bounds[1].document(list(10001, bounds[1].element))));
    EXPECT_TRUE(fails_as<RenderError>(bounds[6].document(list(16, bounds[6].element))));
}

// Items are counted over the whole layer, groups and their contents included, in the order
// the limits check walks them.
TEST(ReadLimits, CountsTheItemsOfAShapeLayerInTheWalkOfTheCheck) {
    const std::string too_many = "the project is too large: a shape layer has too many items";
    EXPECT_EQ(read_both(in_shape(list(20000, kTrim)), "items"), "");
    EXPECT_EQ(read_both(in_shape(list(20001, kTrim)), "items"), too_many);
    // Two groups of 9999 items each and two more at the top: 20001 in all.
    const std::string group = R"({"type": "group", "items": )" + list(9999, kTrim) + "}";
    EXPECT_EQ(read_both(in_shape("[" + group + "," + group + "," + kTrim + "]"), "nested items"), too_many);
    // The walk meets the deep group before the item over the count.
    const std::string deep = R"({"type": "group", "items": )" + groups(32, "[]") + "}";
    EXPECT_EQ(read_both(in_shape(list(20001, kTrim, deep)), "deep last"), too_many);
    EXPECT_EQ(read_both(in_shape("[" + deep + "," + list(20001, kTrim).substr(1)), "deep first"),
              "the project is too large: shape groups are nested too deeply");
    EXPECT_EQ(read_both(in_shape(groups(32, "[]")), "32 levels"), "");
    // Items past the count are read all the same, inside groups too.
    EXPECT_EQ(read_both(in_shape(list(20001, kTrim, R"({"type": "group", "items": [5]})")), "fault past the count"),
              "invalid type: integer `5`, expected internally tagged enum ShapeItem");
    // Each layer is counted afresh.
    auto shape_layer = [&](std::size_t id) {
        return layer(id, R"({"type": "shape", "items": )" + list(15000, kTrim) + "}");
    };
    EXPECT_EQ(read_both(in_comp(R"(, "layers": [)" + shape_layer(1) + "," + shape_layer(2) + "]"), "two layers"), "");
}

// Reading faults come before every limit, and the limits in the order of the check,
// however long the lists that break them.
TEST(ReadLimits, KeepsTheOrderOfReadingAndOfTheLimitsCheck) {
    const auto layers = [](std::size_t n) {
        return R"(, "layers": )" + list(n, [](std::size_t i) { return layer(i); });
    };
    const std::string long_text(20001, 'x');
    const struct {
        const char* what;
        std::string document;
        const char* text;
    } cases[] = {
        {"composition size first",
         in_project(R"([{"id": 1, "width": 0, "height": 64, "rate": [30, 1], "duration": 10)" + layers(10001) + "}]"),
         "the project is too large: a composition is too large"},
        {"an earlier composition's layer ids first",
         in_project("[" + comp(1, R"(, "layers": [)" + layer(1) + "," + layer(1) + "]") + "," + comp(2, layers(10001)) +
                    "]"),
         "the project is invalid: two layers share an id"},
        {"a later composition's reading fault first",
         in_project("[" + comp(1, layers(10001)) +
                    R"(, {"width": 64, "height": 64, "rate": [30, 1], "duration": 10}])"),
         "missing field `id`"},
        {"a layer's name first",
         in_layer(R"(, "name": ")" + std::string(1001, 'n') + R"(", "masks": )" + list(65, kMask)),
         "the project is too large: a name is too long"},
        {"a long text first", in_text(R"(, "keys": )" + list(10001, kKey), long_text),
         "the project is too large: a text is too long"},
        {"a long key past the count first",
         in_text(R"(, "keys": )" + list(10002, kKey, R"({"time": 0, "text": ")" + long_text + "\"}")),
         "the project is too large: a text is too long"},
        {"masks or effects before markers",
         in_layer(R"(, "markers": )" + list(20001, kMarker) + R"(, "effects": )" + list(65, R"({"kind": "invert"})")),
         "the project is too large: a layer has too many masks or effects"},
        {"layers before markers", in_comp(R"(, "markers": )" + list(20001, kMarker) + layers(10001)),
         "the project is too large: a composition has too many layers"},
        {"dashes before stops", in_shape("[" + stroke(gradient(list(257, kStop)), list(17, kDash)) + "]"),
         "the project is too large: a stroke has too many dashes"},
        {"files before compositions",
         in_project(
             list(1001, [](std::size_t i) { return comp(i); }),
             R"(, "assets": )" + list(10001, [](std::size_t i) { return R"({"id": )" + std::to_string(i) + "}"; })),
         "the project is too large: the project has too many files"},
    };
    for (const auto& c : cases) EXPECT_EQ(read_both(c.document, c.what), c.text) << c.what;
}

// A layer read alone is not checked against the limits (the edit that holds it is), and
// keeps of a list over its limit no more than one element over it: the check still
// refuses it, and a long list costs no more than that.
TEST(ReadLimits, ReadsALayerAloneWithoutTheLimits) {
    auto read_alone = [](const std::string& text) {
        auto value = platform::json::parse(text);
        EXPECT_TRUE(value) << text;
        return layer_from_value(value ? std::move(*value) : platform::json::Value());
    };
    auto masks = read_alone(layer(1, R"({"type": "null"})", R"(, "masks": )" + list(65, kMask)));
    ASSERT_TRUE(masks) << masks.error().message;
    EXPECT_EQ(masks->masks.size(), 65u);
    masks = read_alone(layer(1, R"({"type": "null"})", R"(, "masks": )" + list(500, kMask)));
    ASSERT_TRUE(masks) << masks.error().message;
    EXPECT_EQ(masks->masks.size(), 65u);
    // The 20001st item is a group, and what it holds comes after it.
    const std::string group = R"({"type": "group", "items": )" + list(3, kTrim) + "}";
    auto shape = read_alone(layer(1, R"({"type": "shape", "items": )" + list(20000, kTrim, group) + "}"));
    ASSERT_TRUE(shape) << shape.error().message;
    const auto& items = std::get<content::Shape>(shape->content).items;
    ASSERT_EQ(items.size(), 20001u);
    EXPECT_TRUE(std::get<Group>(items.back().v).items.empty());
}
