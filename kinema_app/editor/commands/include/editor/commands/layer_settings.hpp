#pragma once
// The layer inspector's settings of one layer: its stencil, blending, label colour,
// playing direction, source time and speed, and a solid's size.

#include <cstdint>
#include <optional>

#include "editor/commands/layer_control.hpp"
#include "editor/editor.hpp"
#include "editor/editor_host.hpp"
#include "model/layer.hpp"

namespace editor::commands {

// With a mode, the layer directly above this one becomes its stencil (refused for the top
// layer); without one the layer has no stencil.
void choose_matte(Editor& editor, EditorHost& host, const LayerControl& layer, std::optional<model::MatteMode> mode);
void choose_blend_mode(Editor& editor, EditorHost& host, const LayerControl& layer, model::BlendMode mode);
// Works on a locked layer too.
void choose_label_colour(Editor& editor, EditorHost& host, const LayerControl& layer, model::LabelColor label);
void set_play_backwards(Editor& editor, EditorHost& host, const LayerControl& layer, bool on);
// On keeps an existing source-time track or adds a two-key one; off removes it.
void set_source_time(Editor& editor, EditorHost& host, const LayerControl& layer, bool on);

// The speed slider, in percent (1 to 10000 accepted): the in and out points scale about the
// layer's start. A gesture: refusals are toasts only.
void scrub_layer_speed(Editor& editor, EditorHost& host, const LayerControl& layer, double percent);

enum class SolidSide : std::uint8_t { Width, Height };

// A size slider of a solid, in pixels: the value rounded, at least 1. A gesture: refusals
// are toasts only.
void scrub_solid_size(Editor& editor, EditorHost& host, const LayerControl& layer, SolidSide side, double value);
// The solid takes the size of its composition.
void fit_solid_to_composition(Editor& editor, EditorHost& host, const LayerControl& layer);

}  // namespace editor::commands
