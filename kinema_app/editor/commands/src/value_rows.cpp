/*
 * Reads and writes one component of a layer property as the number shown in a value field. Shown
 * numbers are stored ones multiplied by the unit's display scale, so reading multiplies and
 * writing divides. Dragging a field goes through scrub_control_comps, which runs set_row_value on
 * the target layer at the playhead.
 */
#include "editor/commands/value_rows.hpp"

#include <optional>
#include <vector>

#include "animation/animated_ops.hpp"
#include "animation/key_ops.hpp"
#include "document/stored_property.hpp"
#include "editor/commands/new_key_settings.hpp"

namespace editor::commands {

double shown_value(const model::Layer& layer, const ValueRow& row, double playhead) {
    const std::optional<document::StoredProperty> stored =
        document::read_layer_property(layer, row.path, row.kind, row.prop);
    if (!stored) return 0.0;
    // Properties are sampled in layer time, so the layer's start is taken off the playhead.
    const std::vector<double> numbers = animation::param_sample(stored->first, playhead - layer.start);
    return row.component < numbers.size() ? numbers[row.component] * document::display_scale(row.unit) : 0.0;
}

void scrub_property_value(Editor& editor, EditorHost& host, const ValueRow& row, double shown) {
    const animation::Interp code = new_key_interp(host.default_ease());
    (void)scrub_control_comps(editor, host, ui_text(model::UiRow::StepChange), row.target, [&](model::Comps& comps) {
        const document::EditableLayer found = control_layer(comps, row.target);
        // The refusal is handed back before the layer is touched.
        if (!found.layer) return found.refusal;
        // The control's document is the current one here.
        const double t = current_session(editor)->playhead - found.layer->start;
        return set_row_value(*found.layer, row, shown, code, t);
    });
}

Refusal set_row_value(model::Layer& layer, const ValueRow& row, double shown, animation::Interp code, double t) {
    return document::edit_layer_property(layer, row.path, row.kind, row.prop,
                                         [&](animation::Param& param, std::optional<animation::Expression>&) {
                                             // All components are sampled at t and written back
                                             // together, so the others keep their current values.
                                             // With a display scale of 100, showing 50 for
                                             // component 1 of {1, 1} writes {1, 0.5}.
                                             std::vector<double> numbers = animation::param_sample(param, t);
                                             if (row.component < numbers.size())
                                                 numbers[row.component] = shown / document::display_scale(row.unit);
                                             return animation::param_key_ops(param)->set_from_parts(numbers, code, t);
                                         });
}

}  // namespace editor::commands
