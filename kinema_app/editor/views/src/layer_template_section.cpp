/*
 * Builds the inspector section with a layer's template fields, or returns nothing when the layer
 * has none, so the caller can leave the section out and show no empty heading.
 */
#include "document/templates/template_fields.hpp"
#include "editor/views/template_fields.hpp"
#include "layer_inspector_sections.hpp"
#include "model/ui_strings.hpp"
#include "ui/components/section.hpp"

namespace editor::views {

std::optional<gui::AnyElement> layer_template_section(const LayerInspectorFrame& frame) {
    if (!document::has_template_field(frame.layer)) return std::nullopt;
    return gui::AnyElement(
        ui::components::section::Section("field", model::ui_string(model::UiRow::LayerTemplateSection))
            .row(render_template_fields(frame.editor, frame.layer, frame.weak, frame.window, frame.app)));
}

}  // namespace editor::views
