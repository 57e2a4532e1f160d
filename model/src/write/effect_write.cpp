/*
 * Writes an effect node as a JSON object, with its kind followed by the fields of the variant it
 * holds. write_effect streams to any Out, serialize_effect runs it into a tree to get a value, and
 * effect_nodes_to_values appends such values to an array.
 */
#include "model/write/effect_write.hpp"

#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "fields/effect_fields.hpp"
#include "platform/json_tree_writer.hpp"

namespace model::write {

Status write_effect(Out& out, const EffectNode& node) {
    RecordWriter o(out);
    // Written only when false, so a missing key stands for an enabled node.
    if (!node.enabled) o.boolean("enabled", false);
    std::visit(
        [&](const auto& kind) {
            // The word comes from the variant's own type, so each alternative must have a static
            // `id`.
            o.string("kind", std::decay_t<decltype(kind)>::id);
            fields::put_fields(o, kind);
        },
        node.effect);
    return std::move(o).finish();
}

tl::expected<Value, DocumentError> serialize_effect(const EffectNode& node) {
    platform::json::TreeWriter tree;
    if (Status s = write_effect(tree, node); !s) return tl::unexpected(std::move(s.error()));
    return std::move(tree).take();
}

// Stops at the first failure; elements appended before it stay in `out`.
tl::expected<void, DocumentError> effect_nodes_to_values(const std::vector<EffectNode>& nodes, Value& out) {
    for (const auto& node : nodes) {
        auto v = serialize_effect(node);
        if (!v) return tl::unexpected(std::move(v.error()));
        if (auto added = out.push_back(std::move(*v)); !added) {
            return tl::unexpected(DocumentError{DocumentError::Json{std::string(added.error().display())}});
        }
    }
    return {};
}

}  // namespace model::write

namespace model::fields {

void CubeText::write(RecordWriter& o, std::string_view key, const LutData& lut) {
    if (!lut.cube) {
        // Goes through field() so that the refusal is recorded in the record writer and comes out
        // of its finish().
        o.field(key, [&](Out&) -> Status { return write::no_text(key); });
        return;
    }
    o.string(key, *lut.cube);
}

}  // namespace model::fields
