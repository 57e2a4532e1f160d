#pragma once
// The on/off switches of a timeline layer row: each flips one flag of the layer the row
// was drawn for, as one undo step "Switch".

#include <cstdint>

#include "editor/commands/layer_control.hpp"
#include "editor/editor.hpp"
#include "editor/editor_host.hpp"

namespace editor::commands {

// Visibility and the lock itself can be switched on a locked layer.
void toggle_layer_visible(Editor& editor, EditorHost& host, const LayerControl& layer);
void toggle_layer_locked(Editor& editor, EditorHost& host, const LayerControl& layer);

// These refuse a locked layer.
void toggle_layer_solo(Editor& editor, EditorHost& host, const LayerControl& layer);
void toggle_layer_dizore_blur(Editor& editor, EditorHost& host, const LayerControl& layer);
void toggle_layer_effects_on(Editor& editor, EditorHost& host, const LayerControl& layer);
void toggle_layer_shy(Editor& editor, EditorHost& host, const LayerControl& layer);
void toggle_layer_three_d(Editor& editor, EditorHost& host, const LayerControl& layer);

}  // namespace editor::commands
