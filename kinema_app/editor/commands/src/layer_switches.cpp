/*
 * Flips one boolean of one layer per command. All commands go through flip, which takes the field
 * as a pointer to member and runs the change under one shared step label; they differ only in the
 * field and in whether a locked layer accepts the change.
 */
#include "editor/commands/layer_switches.hpp"

#include "model/ui_rows.hpp"

namespace editor::commands {

namespace {

using Flag = bool model::Layer::*;

void flip(Editor& editor, EditorHost& host, const LayerControl& control, Flag flag, WhenLocked locked) {
    (void)change_control_layer(
        editor, host, ui_text(model::UiRow::StepSwitch), control,
        [flag](model::Layer& layer) {
            // The old value is read from the layer being edited, so the caller never passes in a
            // state that could be stale.
            layer.*flag = !(layer.*flag);
            return Refusal::Done;
        },
        locked);
}

}  // namespace

void toggle_layer_visible(Editor& editor, EditorHost& host, const LayerControl& layer) {
    flip(editor, host, layer, &model::Layer::visible, WhenLocked::Allow);
}

void toggle_layer_locked(Editor& editor, EditorHost& host, const LayerControl& layer) {
    // Has to be allowed on a locked layer, or this command could lock a layer but not unlock it.
    flip(editor, host, layer, &model::Layer::locked, WhenLocked::Allow);
}

void toggle_layer_solo(Editor& editor, EditorHost& host, const LayerControl& layer) {
    // Solo and the switches below it are refused on a locked layer; visibility and the lock are
    // not.
    flip(editor, host, layer, &model::Layer::solo, WhenLocked::Refuse);
}

void toggle_layer_dizore_blur(Editor& editor, EditorHost& host, const LayerControl& layer) {
    flip(editor, host, layer, &model::Layer::dizore_blur, WhenLocked::Refuse);
}

void toggle_layer_effects_on(Editor& editor, EditorHost& host, const LayerControl& layer) {
    flip(editor, host, layer, &model::Layer::effects_on, WhenLocked::Refuse);
}

void toggle_layer_shy(Editor& editor, EditorHost& host, const LayerControl& layer) {
    flip(editor, host, layer, &model::Layer::shy, WhenLocked::Refuse);
}

void toggle_layer_three_d(Editor& editor, EditorHost& host, const LayerControl& layer) {
    flip(editor, host, layer, &model::Layer::three_d, WhenLocked::Refuse);
}

}  // namespace editor::commands
