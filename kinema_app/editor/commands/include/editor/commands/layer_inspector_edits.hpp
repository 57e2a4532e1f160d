#pragma once
// The layer inspector's controls for a layer's content (a solid's colour, a light, a
// camera), the layer it follows and the expression of one transform property; the main
// view's background swatch; and the editor settings those views choose.

#include <cstdint>

#include "animation/values.hpp"
#include "editor/commands/layer_control.hpp"
#include "editor/editor.hpp"
#include "editor/editor_host.hpp"
#include "model/content.hpp"

namespace editor::commands {

// Content edits: a layer of another content is left as it is, so no step is made.
// "Colour": a solid's colour.
void set_solid_colour(Editor& editor, EditorHost& host, const LayerControl& solid, std::uint8_t r, std::uint8_t g,
                      std::uint8_t b);
// "Change light": its colour; its kind by segment "Bulb", "Spotlight", "Sun",
// "Everywhere" (later segments count as the last).
void set_light_colour(Editor& editor, EditorHost& host, const LayerControl& light, std::uint8_t r, std::uint8_t g,
                      std::uint8_t b);
void set_light_kind(Editor& editor, EditorHost& host, const LayerControl& light, std::uint8_t segment);
// The segment that shows `kind`.
std::uint8_t light_segment(model::LightKind kind);
// "Change camera": aiming at its point of interest; depth of field, which gives an
// unanimated aperture of exactly 0 the aperture 20.
void set_camera_aim(Editor& editor, EditorHost& host, const LayerControl& camera, bool on);
void set_camera_depth_of_field(Editor& editor, EditorHost& host, const LayerControl& camera, bool on);
// "Change camera": the composition is filmed with this camera, even a locked one; refused
// with NoLayer when the layer is gone and Nothing when it is no camera.
void film_with_camera(Editor& editor, EditorHost& host, const LayerControl& camera);

// "Follow": the layer follows no other, or `target`, refused with Loop when that makes a
// cycle or a chain of more than 64 links, the new link counted.
void clear_layer_parent(Editor& editor, EditorHost& host, const LayerControl& layer);
void set_layer_parent(Editor& editor, EditorHost& host, const LayerControl& layer, std::uint64_t target);

// "Expression": switches the expression of the property at `path`, read as `kind`, on or off;
// a property without one is left alone.
void set_expression_enabled(Editor& editor, EditorHost& host, const LayerControl& layer, std::string_view path,
                            animation::Kind kind, bool on);

// "Composition settings": the background of the composition in view.
void set_comp_background(Editor& editor, EditorHost& host, std::uint8_t r, std::uint8_t g, std::uint8_t b);

// Editor settings, no step: the inspector's expression property by segment (position,
// size, rotation, opacity, pivot; later ones count as pivot), which drops a half-typed
// expression; the ready-made animations' length (ignored when not finite), movement and
// group.
void choose_expression_channel(Editor& editor, EditorHost& host, std::uint8_t segment);
void set_preset_length(Editor& editor, EditorHost& host, double seconds);
void choose_preset_movement(Editor& editor, EditorHost& host, std::uint8_t segment);
void choose_preset_group(Editor& editor, EditorHost& host, std::uint8_t segment);

}  // namespace editor::commands
