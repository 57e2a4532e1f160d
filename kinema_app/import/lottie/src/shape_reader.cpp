#include "lottie/shape_reader.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "json_access.hpp"
#include "lottie/paint_reader.hpp"
#include "lottie/property_readers.hpp"
#include "platform/utf8.hpp"

namespace lottie {
namespace {

using model::ShapeItem;
using model::Vec2;

constexpr std::string_view kMergeWarning = "merge paths are not imported";
constexpr std::string_view kDepthWarning = "shape groups nested too deeply were left out";
// The most characters of an unknown type named in its warning.
constexpr std::size_t kTypeChars = 8;

// The item's "ty" when it is an object holding a string there; empty otherwise.
std::string_view type_of(const Value& item) {
    const Value* ty = find(item, "ty");
    return ty && ty->is_string() ? ty->str() : std::string_view();
}

bool is_hidden(const Value& item) {
    const Value* hd = find(item, "hd");
    return hd && hd->is_boolean() && hd->get<bool>();
}

bool is_transform_item(const Value& item) { return item.is_object() && type_of(item) == "tr"; }

// Reads the fields of one item with the layer's timing.
class ItemReader {
public:
    // `item` may be absent: every field then takes its default.
    ItemReader(const Value* item, KeyTiming timing) : item_(item), timing_(timing) {}

    model::AnimNumber number(std::string_view key, double factor, double fallback) const {
        return lottie_number_prop(find(item_, key), timing_, factor, fallback);
    }
    model::AnimVec2 vec2(std::string_view key, double factor, Vec2 fallback) const {
        return lottie_vec2_prop(find(item_, key), timing_, factor, fallback);
    }
    model::AnimAngle angle(std::string_view key) const { return lottie_angle_prop(find(item_, key), timing_); }
    bool is_two(std::string_view key) const { return is_integer(find(item_, key), 2); }

private:
    const Value* item_;
    KeyTiming timing_;
};

model::ShapeTransform shape_transform(const ItemReader& tr) {
    return {tr.vec2("a", 1, {0, 0}), tr.vec2("p", 1, {0, 0}), tr.vec2("s", 0.01, {1, 1}), tr.angle("r"),
            tr.number("o", 0.01, 1)};
}

model::Repeater repeater(const Value& item, KeyTiming timing) {
    const ItemReader r(&item, timing);
    const ItemReader tr(find(item, "tr"), timing);
    model::Repeater out;
    out.copies = r.number("c", 1, 1);
    out.offset = r.number("o", 1, 0);
    out.anchor = tr.vec2("a", 1, {0, 0});
    out.position = tr.vec2("p", 1, {0, 0});
    out.scale = tr.vec2("s", 0.01, {1, 1});
    out.rotation = tr.angle("r");
    out.start_opacity = tr.number("so", 0.01, 1);
    out.end_opacity = tr.number("eo", 0.01, 1);
    out.below = r.is_two("m");
    return out;
}

model::Group group(LottieReadContext& context, const Value& item, std::size_t depth) {
    model::Group out;
    if (const Value* nm = find(item, "nm"); nm && nm->is_string())
        out.name = std::string(platform::utf8_prefix(nm->str(), kMaxShapeNameChars));
    const Value* it = find(item, "it");
    if (!it || !it->is_array()) return out;
    const auto elements = it->items();
    const auto tr = std::find_if(elements.begin(), elements.end(), is_transform_item);
    if (tr != elements.end()) out.transform = shape_transform(ItemReader(&*tr, context.timing()));
    std::vector<const Value*> nested;
    nested.reserve(elements.size());
    for (const Value& element : elements)
        if (!is_transform_item(element)) nested.push_back(&element);
    out.items = read_lottie_shapes(context, nested, depth + 1);
    return out;
}

// The item as a shape item, or nothing for a type that is skipped or left out (with its
// warning).
std::optional<ShapeItem> read_item(LottieReadContext& context, const Value& item, std::size_t depth) {
    const KeyTiming timing = context.timing();
    const ItemReader r(&item, timing);
    const std::string_view type = type_of(item);
    if (type == "gr") return ShapeItem{group(context, item, depth)};
    if (type == "rc")
        return ShapeItem{model::shape::Rect{r.vec2("p", 1, {0, 0}), r.vec2("s", 1, {100, 100}), r.number("r", 1, 0)}};
    if (type == "el") return ShapeItem{model::shape::Ellipse{r.vec2("p", 1, {0, 0}), r.vec2("s", 1, {100, 100})}};
    if (type == "sr")
        return ShapeItem{model::shape::Star{r.is_two("sy"), r.vec2("p", 1, {0, 0}), r.number("pt", 1, 5),
                                            r.number("or", 1, 50), r.number("ir", 1, 25), r.number("os", 0.01, 0),
                                            r.number("is", 0.01, 0), r.angle("r")}};
    if (type == "sh") return ShapeItem{model::shape::Path{lottie_path_prop(find(item, "ks"), timing)}};
    if (type == "fl" || type == "gf")
        return ShapeItem{model::FillItem{read_lottie_paint(item, type == "gf", timing), r.number("o", 0.01, 1),
                                         r.is_two("r") ? model::FillRule::EvenOdd : model::FillRule::NonZero}};
    if (type == "st" || type == "gs")
        return read_lottie_stroke(item, read_lottie_paint(item, type == "gs", timing), timing);
    if (type == "tm")
        return ShapeItem{
            model::shape::Trim{r.number("s", 0.01, 0), r.number("e", 0.01, 1), r.angle("o"), r.is_two("m")}};
    if (type == "rp") return ShapeItem{repeater(item, timing)};
    if (type == "rd") return ShapeItem{model::shape::RoundCorners{r.number("r", 1, 0)}};
    if (type == "op")
        return ShapeItem{model::shape::Offset{r.number("a", 1, 0), lottie_line_join(find(item, "lj")),
                                              lottie_miter_limit(find(item, "ml"))}};
    if (type == "tr") return std::nullopt;  // read by the group that holds it
    if (type == "mm") {
        add_import_warning(context, kMergeWarning);
        return std::nullopt;
    }
    add_import_warning(context, "the shape operation \"" + std::string(platform::utf8_prefix(type, kTypeChars)) +
                                    "\" is not imported");
    return std::nullopt;
}

}  // namespace

std::vector<ShapeItem> read_lottie_shapes(LottieReadContext& context, std::span<const Value* const> items,
                                          std::size_t depth) {
    if (depth > kMaxShapeDepth) {
        add_import_warning(context, kDepthWarning);
        return {};
    }
    std::vector<ShapeItem> out;
    for (const Value* item : items.first(std::min(items.size(), kMaxShapeItems))) {
        if (is_hidden(*item)) continue;
        if (std::optional<ShapeItem> read = read_item(context, *item, depth)) out.push_back(std::move(*read));
    }
    return out;
}

std::vector<ShapeItem> read_lottie_shape_layer(LottieReadContext& context, const Value& shapes) {
    if (!shapes.is_array()) return {};
    std::vector<const Value*> items;
    const auto elements = shapes.items().first(std::min(shapes.size(), kMaxShapeItems));
    items.reserve(elements.size());
    for (const Value& element : elements) items.push_back(&element);
    return read_lottie_shapes(context, items, 0);
}

}  // namespace lottie
