/*
 * Writes a layer as JSON, streamed or as a value, and supplies the codecs for a layer's content
 * and effects. Both forms go through write_layer, so they cannot drift apart.
 */
#include "model/write/layer_write.hpp"

#include "fields/content_fields.hpp"
#include "fields/layer_fields.hpp"
#include "model/write/effect_write.hpp"
#include "platform/json_tree_writer.hpp"

namespace model::write {

Status write_layer(Out& out, const Layer& layer) { return fields::write_fields(out, layer); }

tl::expected<Value, DocumentError> layer_to_value(const Layer& layer) {
    platform::json::TreeWriter tree;
    if (Status s = write_layer(tree, layer); !s) return tl::unexpected(std::move(s.error()));
    return std::move(tree).take();
}

}  // namespace model::write

namespace model::fields {

void ContentCodec::write(RecordWriter& o, std::string_view key, const Content& content) {
    o.value(key, [&](Out& v) { return write_tagged(v, content, kContentKindNames); });
}

void EffectsCodec::write(RecordWriter& o, std::string_view key, const std::vector<EffectNode>& effects) {
    // Uses the same writer as a lone effect, so both have one form; the first refused effect ends
    // the list and is kept in `o`.
    o.list(key, effects, write::write_effect);
}

}  // namespace model::fields
