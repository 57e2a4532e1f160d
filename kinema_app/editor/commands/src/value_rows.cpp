#include "editor/commands/value_rows.hpp"

#include <optional>
#include <vector>

#include "animation/animated_ops.hpp"
#include "animation/key_ops.hpp"
#include "document/stored_property.hpp"
#include "editor/commands/new_key_settings.hpp"

namespace editor::commands {

double display_scale(document::ValueUnit unit) { return unit == document::ValueUnit::Percent ? 100.0 : 1.0; }

double shown_value(const model::Layer& layer, const ValueRow& row, double playhead) {
    const std::optional<document::StoredProperty> stored =
        document::read_layer_property(layer, row.path, row.kind, row.prop);
    if (!stored) return 0.0;
    const std::vector<double> numbers = animation::param_sample(stored->first, playhead - layer.start);
    return row.component < numbers.size() ? numbers[row.component] * display_scale(row.unit) : 0.0;
}

void scrub_property_value(Editor& editor, EditorHost& host, const ValueRow& row, double shown) {
    const document::DocumentSession* live = current_session(editor);
    if (!live || live->session_number != row.target.session_number) return;
    const animation::Interp code = new_key_interp(host.default_ease());
    (void)run_gesture_edit(editor, host, ui_text(model::UiRow::StepChange),
                           [&](model::Project& copy, const document::DocumentSession& session) -> GestureChange {
                               const document::EditableLayer found =
                                   document::find_editable_layer(copy.comps, row.target.comp, row.target.layer);
                               if (!found.layer) return refuse(found.refusal);
                               const double t = session.playhead - found.layer->start;
                               const Refusal set = document::edit_layer_property(
                                   *found.layer, row.path, row.kind, row.prop,
                                   [&](animation::Param& param, std::optional<animation::Expression>&) {
                                       std::vector<double> numbers = animation::param_sample(param, t);
                                       if (row.component < numbers.size())
                                           numbers[row.component] = shown / display_scale(row.unit);
                                       return animation::param_key_ops(param)->set_from_parts(numbers, code, t);
                                   });
                               if (set != Refusal::Done) return refuse(set);
                               return {};
                           });
}

}  // namespace editor::commands
