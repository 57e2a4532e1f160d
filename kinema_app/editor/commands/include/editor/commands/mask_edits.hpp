#pragma once
// The mask rows of the layer inspector: a mask's mode, its inversion and its removal, each
// one undo step "Change mask", and marking the mask whose points the viewer shows.

#include <cstdint>

#include "editor/commands/layer_control.hpp"
#include "editor/editor.hpp"
#include "editor/editor_host.hpp"
#include "model/layer.hpp"

namespace editor::commands {

// Refuse a missing composition or layer, a locked layer, then a mask index past the
// layer's masks.
void choose_mask_mode(Editor& editor, EditorHost& host, const LayerControl& layer, std::uint32_t mask,
                      model::MaskMode mode);
// Sets the mask's inverted flag to `inverted`, the value to set (the card edit of the same
// name takes the flag as shown instead).
void set_mask_inverted(Editor& editor, EditorHost& host, const LayerControl& layer, std::uint32_t mask, bool inverted);
// The masks after it move down one; a text following a mask path keeps following the same
// outline, or none when it followed this one.
void delete_mask(Editor& editor, EditorHost& host, const LayerControl& layer, std::uint32_t mask);
// Puts a copy of the mask right after it; nothing to do when the layer holds the most masks.
void duplicate_mask(Editor& editor, EditorHost& host, const LayerControl& layer, std::uint32_t mask);

// Focuses the mask, or drops the focus when `focused` says the row's mask held it, and
// drops the shape item focus; changes only the selection, so it works on locked layers too, and only while the layer's
// document is the current one and its composition is in view.
void toggle_mask_edit_points(Editor& editor, EditorHost& host, const LayerControl& layer, std::uint32_t mask,
                             bool focused);

}  // namespace editor::commands
