/*
 * Keeps the form of the last layer read and rebuilds it only for another id, remembering a failed
 * form too.
 */
#include "layer_forms.hpp"

namespace editor::views {

std::optional<document::StoredProperty> LayerForms::read(const model::Layer& layer, const document::PropertyRow& row) {
    if (layer_ != layer.id) {
        form_ = document::LayerForm::of(layer);
        layer_ = layer.id;
    }
    if (!form_) return std::nullopt;
    return form_->read(row.path, row.kind, row.prop);
}

}  // namespace editor::views
