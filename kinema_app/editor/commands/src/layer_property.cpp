/*
 * Reads and edits one property of a layer through the document's stored properties. An edit passes
 * the operation the parameter alone: the expression stored beside it is not handed on, so an
 * operation can't reach it through this call.
 */
#include "editor/commands/layer_property.hpp"

namespace editor::commands {

std::optional<document::StoredProperty> read_layer_property(const model::Layer& layer, std::string_view path,
                                                            animation::Kind kind) {
    return document::read_stored_property(layer, path, kind);
}

animation::Refusal edit_layer_property(model::Layer& layer, std::string_view path, animation::Kind kind, bool prop,
                                       const PropertyOperation& operation) {
    return document::edit_stored_property(
        layer, path, kind, prop,
        [&](animation::Param& param, std::optional<animation::Expression>&) { return operation(param); });
}

}  // namespace editor::commands
