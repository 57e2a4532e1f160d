#pragma once
// Edits of one aspect of one layer: a solid's size, time remapping, the pivot and a text
// layer's text at a time. Each takes the compositions of a project copy, a composition id
// and a layer id, and refuses with NoComp, NoLayer or Locked (in that order) before its
// own checks; a refused edit leaves the compositions unchanged.

#include <cstdint>
#include <string_view>
#include <vector>

#include "animation/key.hpp"
#include "animation/refusal.hpp"
#include "animation/values.hpp"
#include "model/limits.hpp"
#include "model/project.hpp"

namespace document {

// Sets the width and/or height of a solid (a value whose flag is clear is ignored); a set
// side outside 1..model::kMaxSolidSide is Invalid before any lookup, a layer that is no solid
// gives Nothing. An unanimated anchor scales with the size; a keyed one stays.
animation::Refusal set_solid_size(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id, bool set_width,
                                  std::uint32_t width, bool set_height, std::uint32_t height);

// On: a two-key linear remap from the layer's in to its out point (layer times), values
// divided by the stretch and swapped for a reversed layer; an existing remap is kept.
// Off: the remap is removed.
animation::Refusal toggle_time_remap(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id, bool on);

// Two corners of a box in the layer's own coordinates.
struct LayerBox {
    animation::Vec2 a;
    animation::Vec2 b;
};

// Moves the anchor to the box's centre (a constant) and the position so that the picture
// stays where it is at composition time `time`; the position is keyed there, as `interp`,
// when it has keys.
animation::Refusal move_pivot_to_box(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id, LayerBox box,
                                     double time, animation::Interp interp);

// Sets a text layer's text (cut to model::kMaxTextChars characters) at composition time `time`:
// when the layer has text keys, the key shown then (model::shown_text_key) if it lies within
// 1e-6 s of that time, else a new key (Invalid at model::kMaxTextKeys); else the static text.
// NotText for other layers. A name that follows the text follows it.
animation::Refusal set_text_at_time(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id,
                                    std::string_view text, double time);

}  // namespace document
