// The layer object, read through the field lists of the layer and of its parts.

#include "model/read/layer_reader.hpp"
#include "fields/layer_fields.hpp"
#include "model/read/effect_reader.hpp"
#include "read/readers.hpp"

namespace model {

namespace fields {

ReadStatus TransformCodec::read(const Value& v, Transform3& out, const ReadStyle& style) {
    if (!v.is_object() && !v.is_array()) {
        return tl::unexpected(platform::json::invalid_type(v, kList<Transform3>.name, style));
    }
    return store(out, read_fields<Transform3>(v, style));
}

// The effect stack goes to the effect reader, which words its parameters its own way.
ReadStatus EffectsCodec::read_first(std::span<const Value> elements, std::vector<EffectNode>& out, const ReadStyle&,
                                    std::size_t keep) {
    return store(out, read_effect_list(elements, doc_read::kEffectStack, keep));
}

}  // namespace fields

platform::json::Read<Layer> read_layer(const platform::json::Value& v) {
    return fields::read_fields<Layer>(v, doc_read::kStructure);
}

}  // namespace model
