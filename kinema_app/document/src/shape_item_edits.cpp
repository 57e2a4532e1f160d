/*
 * Edits one item inside a shape layer's tree of items: copies, deletes or reorders it, or restyles
 * its paint. Each edit first resolves the composition, layer and path to a list and an index, and
 * hands back the refusal if that fails. The change is then made in place in that list.
 */
#include "document/shape_item_edits.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <variant>

#include "document/editable_layer.hpp"
#include "document/shape_item_path.hpp"
#include "platform/expected.hpp"

namespace document {

namespace {

using animation::Refusal;

// The list that holds the addressed item, and the item's index in it.
struct ItemSlot {
    // Points into the layer's own item tree, so a write through it changes the layer. It owns
    // nothing and must not outlive the edit that asked for it.
    std::vector<model::ShapeItem>* list;
    std::size_t index;
};

tl::expected<ItemSlot, Refusal> find_item(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id,
                                          std::span<const std::size_t> path) {
    // An empty path names no item, and `path.back()` below needs at least one index.
    if (path.empty()) return tl::unexpected(Refusal::Nothing);
    const EditableLayer layer = find_editable_layer(comps, comp_id, layer_id);
    if (layer.layer == nullptr) return tl::unexpected(layer.refusal);
    auto* shape = std::get_if<model::content::Shape>(&layer.layer->content);
    if (!shape) return tl::unexpected(Refusal::NotShape);
    std::vector<model::ShapeItem>* list = list_holding_item(shape->items, path);
    if (!list) return tl::unexpected(Refusal::Nothing);
    return ItemSlot{list, path.back()};
}

void set_dashes(model::StrokeItem& stroke, double length) {
    // A length of 12 gives dashes of 12 with gaps of 12, and 20000 is cut to 10000. Anything under
    // 0.5, negative lengths included, leaves the list empty, which is a stroke without dashes.
    const double d = std::clamp(length, 0.0, 10000.0);
    stroke.dashes.clear();
    if (d >= 0.5) stroke.dashes = {d, d};
}

}  // namespace

Refusal duplicate_or_delete_shape_item(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id,
                                       std::span<const std::size_t> path, bool duplicate) {
    const auto slot = find_item(comps, comp_id, layer_id, path);
    if (!slot) return slot.error();
    auto& list = *slot->list;
    const auto at = list.begin() + static_cast<std::ptrdiff_t>(slot->index);
    if (duplicate) {
        // The copy goes in at the item's own index and pushes the original one place further, so
        // the same path names the copy afterwards. The insert may reallocate the list, so neither
        // `at` nor a reference to an item may be used after it.
        model::ShapeItem copy = *at;
        list.insert(at, std::move(copy));
    } else {
        list.erase(at);
    }
    return Refusal::Done;
}

Refusal move_shape_item(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id,
                        std::span<const std::size_t> path, ShapeItemMove move) {
    const auto slot = find_item(comps, comp_id, layer_id, path);
    if (!slot) return slot.error();
    auto& list = *slot->list;
    const std::size_t i = slot->index;
    // The first item can't go up and the last can't go down: with three items, index 2 moving down
    // is refused because 2 + 1 >= 3. A move swaps neighbours in one list, so an item doesn't leave
    // its group this way.
    if (move == ShapeItemMove::Up ? i == 0 : i + 1 >= list.size()) return Refusal::Nothing;
    std::swap(list[i], list[move == ShapeItemMove::Up ? i - 1 : i + 1]);
    return Refusal::Done;
}

Refusal set_shape_paint_style(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id,
                              std::span<const std::size_t> path, std::optional<PaintKind> kind,
                              std::optional<model::LineCap> cap, std::optional<double> dash_length) {
    const auto slot = find_item(comps, comp_id, layer_id, path);
    if (!slot) return slot.error();
    auto& item = (*slot->list)[slot->index];
    if (auto* fill = std::get_if<model::FillItem>(&item.v)) {
        // For a fill only the paint kind matters. A cap or dash length passed along is ignored and
        // the answer is still Done.
        if (kind) fill->paint = convert_paint(fill->paint, *kind);
        return Refusal::Done;
    }
    auto* stroke = std::get_if<model::StrokeItem>(&item.v);
    if (!stroke) return Refusal::Nothing;
    if (kind) stroke->paint = convert_paint(stroke->paint, *kind);
    if (cap) stroke->cap = *cap;
    if (dash_length) {
        if (!std::isfinite(*dash_length)) return Refusal::Invalid;
        set_dashes(*stroke, *dash_length);
    }
    return Refusal::Done;
}

}  // namespace document
