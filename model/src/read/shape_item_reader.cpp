// Shape items: the tag of the twelve kinds with their bodies, and lists of items.

#include "model/read/shape_reader.hpp"

#include <span>
#include <utility>
#include <vector>

#include "fields/shape_item_fields.hpp"
#include "list_limits.hpp"
#include "platform/scope_guard.hpp"

namespace model {
namespace shape_read {
namespace {

using platform::json::Read;
using platform::json::ReadStyle;
using platform::json::Value;

// Groups recurse through here once per level. The value tree comes from the JSON parser,
// which refuses nesting deeper than 127 arrays and objects, and every group level takes
// two of them (the item and its "items" array), so the recursion stays within about 63
// calls of this function.
Read<ShapeItem> item(const Value& v, const ReadStyle& style) {
    return fields::read_tagged<ShapeItem>(v, kShapeItemKindNames, "internally tagged enum ShapeItem", style);
}

// The items of one shape layer as they are read: one count for the layer, groups and
// their contents included, taken in the order of the limits check's walk (an item before
// what it holds). Past one item over the limit, each item is read and dropped. Groups
// recurse through the field tables of their records, whose readers take only a value and
// a style, so the count under way is the thread's while the layer's items are read.
struct ItemCount {
    std::size_t items = 0;

    bool keeps_next() { return !limits::kShapeItems.broken_by(items++); }
};
thread_local ItemCount* t_count = nullptr;

Read<std::vector<ShapeItem>> item_list(std::span<const Value> elements, const ReadStyle& style) {
    std::vector<ShapeItem> out;
    for (const Value& element : elements) {
        const bool kept = !t_count || t_count->keeps_next();
        auto r = item(element, style);
        if (!r) return tl::unexpected(std::move(r.error()));
        if (kept) out.push_back(std::move(*r));
    }
    return out;
}

Read<std::vector<ShapeItem>> items(const Value& v, const ReadStyle& style) {
    if (!v.is_array()) return tl::unexpected(platform::json::invalid_type(v, "a sequence", style));
    return item_list(v.items(), style);
}

}  // namespace
}  // namespace shape_read

using platform::json::Read;
using shape_read::Value;

Read<ShapeItem> read_shape_item_buffered(const Value& v) { return shape_read::item(v, kShapeStyle); }

Read<std::vector<ShapeItem>> read_shape_item_list_buffered(std::span<const Value> elements) {
    return shape_read::item_list(elements, kShapeStyle);
}

Read<std::vector<ShapeItem>> shape_items_from_buffered(const Value& v) { return shape_read::items(v, kShapeStyle); }

// The items of a shape content or a group are shape records, whoever reads them.
fields::ReadStatus fields::ItemsCodec::read(const Value& v, std::vector<ShapeItem>& out, const ReadStyle&) {
    return store(out, shape_items_from_buffered(v));
}

fields::ReadStatus fields::LayerItemsCodec::read(const Value& v, std::vector<ShapeItem>& out, const ReadStyle& style) {
    shape_read::ItemCount count;
    platform::ScopeGuard restore([outer = std::exchange(shape_read::t_count, &count)] { shape_read::t_count = outer; });
    return ItemsCodec::read(v, out, style);
}

ShapeTransformField shape_transform_field_from_str(std::string_view key) {
    for (std::size_t i = 0; i < std::size(kShapeTransformKeys); ++i) {
        if (kShapeTransformKeys[i] == key) return static_cast<ShapeTransformField>(i);
    }
    return ShapeTransformField::Ignored;
}

Read<ShapeTransform> read_shape_transform_buffered(const Value& v) {
    return fields::read_fields<ShapeTransform>(v, kShapeStyle);
}

}  // namespace model
