/*
 * Applies an animation preset to every selected layer in one edit, starting at the playhead and
 * using the duration and ease set in the editor. The selection stays as it was, and the tour
 * advances only when the edit succeeds.
 */
#include "editor/commands/preset_commands.hpp"

#include <string>
#include <vector>

#include "document/presets/animation_preset.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/commands/each_layer.hpp"
#include "editor/commands/edit_frame.hpp"
#include "model/ui_rows.hpp"
#include "model/ui_strings.hpp"

namespace editor::commands {

void apply_preset_to_selection(Editor& editor, EditorHost& host, std::uint8_t preset) {
    const std::vector<std::uint64_t> ids = document::selected_layer_ids(editor.documents);
    if (ids.empty()) {
        show_text_toast(host, model::UiRow::SelectALayerFirst);
        return;
    }
    // Read after the empty check, because the dereference relies on a selection existing only in a
    // live session.
    const double at = current_session(editor)->playhead;
    const double length = editor.preset_duration;
    // Ease values 0 to 2 are cast directly; 3 or more falls back to Smooth.
    const auto movement = editor.preset_ease > 2 ? document::PresetMovement::Smooth
                                                 : static_cast<document::PresetMovement>(editor.preset_ease);
    const auto which = static_cast<document::AnimationPreset>(preset);
    const EditOutcome outcome = run_edit(
        editor, host, document::preset_label(which), [&](model::Project& copy, const document::DocumentSession& s) -> Change {
            const model::Composition* comp = comp_in_view(copy, s);
            if (!comp) return refuse(Refusal::NoComp);
            // Copied out before change_each_layer starts to change `copy`, so the layer function
            // holds no pointer into the project being edited.
            const double width = comp->width;
            const double height = comp->height;
            const Refusal applied = change_each_layer(copy, s.comp_in_view, ids, [&](model::Layer& layer) {
                return document::apply_animation_preset(layer, which, movement, at, length, width, height);
            });
            if (applied != Refusal::Done) return refuse(applied);
            return live_selection(editor);
        });
    if (outcome == EditOutcome::Done) document::advance_tour(editor.documents, host, "animate");
}

}  // namespace editor::commands
