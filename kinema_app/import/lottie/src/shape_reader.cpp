#include "lottie/shape_reader.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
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

bool is_hidden(const Value& item) { return is_true(find(item, "hd")); }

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

// Reads the item lists of one layer within the layer's item budget, counted in the order
// the project counts its items: a group before the items it holds.
class LayerReader {
public:
    explicit LayerReader(LottieReadContext& context) : context_(context) {}

    // The items of one list at `depth`: at most `kMaxShapeItems` elements other than
    // transform items are looked at, and none once the layer's budget is spent.
    std::vector<ShapeItem> list(std::span<const Value> elements, std::size_t depth) {
        std::vector<ShapeItem> out;
        std::size_t looked_at = 0;
        for (const Value& element : elements) {
            if (is_transform_item(element)) continue;
            if (++looked_at > kMaxShapeItems || budget_ == 0) break;
            if (is_hidden(element)) continue;
            --budget_;  // taken before a group's own items are read
            if (std::optional<ShapeItem> read = item(element, depth)) out.push_back(std::move(*read));
            else ++budget_;
        }
        return out;
    }

private:
    model::Group group(const Value& item, std::size_t depth) {
        model::Group out;
        out.name = name_at(item, "nm", kMaxShapeNameChars);
        const Value* it = find(item, "it");
        if (!it || !it->is_array()) return out;
        const auto elements = it->items();
        const auto tr = std::find_if(elements.begin(), elements.end(), is_transform_item);
        if (tr != elements.end()) out.transform = shape_transform(ItemReader(&*tr, context_.timing()));
        out.items = list(elements, depth + 1);
        return out;
    }

    // The item as a shape item, or nothing for a type that is left out (with its warning).
    std::optional<ShapeItem> item(const Value& item, std::size_t depth) {
        const KeyTiming timing = context_.timing();
        const ItemReader r(&item, timing);
        const std::string_view type = type_of(item);
        if (type == "gr") {
            // A group this deep would hold a list deeper than a project keeps.
            if (depth >= kMaxShapeDepth) {
                add_import_warning(context_, kDepthWarning);
                return std::nullopt;
            }
            return ShapeItem{group(item, depth)};
        }
        if (type == "rc")
            return ShapeItem{
                model::shape::Rect{r.vec2("p", 1, {0, 0}), r.vec2("s", 1, {100, 100}), r.number("r", 1, 0)}};
        if (type == "el")
            return ShapeItem{model::shape::Ellipse{r.vec2("p", 1, {0, 0}), r.vec2("s", 1, {100, 100})}};
        if (type == "sr")
            return ShapeItem{model::shape::Star{r.is_two("sy"), r.vec2("p", 1, {0, 0}), r.number("pt", 1, 5),
                                                r.number("or", 1, 50), r.number("ir", 1, 25),
                                                r.number("os", 0.01, 0), r.number("is", 0.01, 0), r.angle("r")}};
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
        if (type == "mm") {
            add_import_warning(context_, kMergeWarning);
            return std::nullopt;
        }
        if (context_.warnings.size() < kMaxImportWarnings)
            add_import_warning(context_, "the shape operation \"" +
                                             std::string(platform::utf8_prefix(type, kTypeChars)) +
                                             "\" is not imported");
        return std::nullopt;
    }

    LottieReadContext& context_;
    std::size_t budget_ = kMaxLayerShapeItems;
};

}  // namespace

std::vector<ShapeItem> read_lottie_shape_layer(LottieReadContext& context, const Value& shapes) {
    if (!shapes.is_array()) return {};
    return LayerReader(context).list(shapes.items().first(std::min(shapes.size(), kMaxShapeItems)), 0);
}

}  // namespace lottie
