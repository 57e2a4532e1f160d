#pragma once
// The document edits of the inspector's card menus: one mask, effect, text animator or
// shape item of a layer, addressed by the values the menu captured when it was built.
// Each checks, stopping at the first failure: NoComp, NoLayer, Locked, then NotText for
// the animator edits and NotShape for the shape item edits, then Nothing for an address
// the layer no longer has. A refusal leaves the compositions untouched.

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <variant>
#include <vector>

#include "animation/refusal.hpp"
#include "document/editable_layer.hpp"
#include "document/layer_property_edits.hpp"
#include "model/project.hpp"
#include "model/text.hpp"

namespace editor::commands::cards {

// Takes the flag as the menu showed it and sets the opposite: the mask's inverted flag
// becomes `!inverted_when_shown`, so a second click from the same menu sets the same
// value again. The command of the same name takes the value to set instead.
animation::Refusal set_mask_inverted(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id,
                                     std::size_t mask, bool inverted_when_shown);

// The effect replaced by its kind's defaults for the layer box `box` (`effect_defaults`);
// Nothing for a kind the effect catalogue lacks.
animation::Refusal reset_effect(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id, std::size_t effect,
                                const document::LayerBox& box);

// `change(animators)` on the text layer's animators once the layer may be changed and
// `index` names one of them; the checks above up to Nothing otherwise.
template <class F>
animation::Refusal edit_animators(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id, std::size_t index,
                                  F&& change) {
    const document::EditableLayer found = document::find_editable_layer(comps, comp_id, layer_id);
    if (!found.layer) return found.refusal;
    auto* text = std::get_if<model::TextLayer>(&found.layer->content);
    if (!text) return animation::Refusal::NotText;
    if (index >= text->animators.size()) return animation::Refusal::Nothing;
    return std::forward<F>(change)(text->animators);
}

// A copy of the animator right after it; Nothing when the text holds the most animators.
animation::Refusal duplicate_text_animator(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id,
                                           std::size_t animator);
// Takes the flag as the menu showed it and sets the opposite: the animator's random order
// becomes `!randomize_when_shown`. The command of the same name takes the value to set.
animation::Refusal set_animator_random_order(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id,
                                             std::size_t animator, bool randomize_when_shown);
// The later animators move up one place.
animation::Refusal delete_text_animator(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id,
                                        std::size_t animator);

// `path` addresses a shape item: its first index counts in the layer's items, every
// further one in the items of the group the previous one named. An empty path answers
// Nothing before any other check.

// The item changes places with its previous or its next sibling; Nothing without one.
animation::Refusal move_shape_item_up(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id,
                                      std::span<const std::size_t> path);
animation::Refusal move_shape_item_down(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id,
                                        std::span<const std::size_t> path);
// A copy of the item at the item's own index, the item one place further down.
animation::Refusal duplicate_shape_item(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id,
                                        std::span<const std::size_t> path);
// The item goes, a group with everything in it.
animation::Refusal delete_shape_item(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id,
                                     std::span<const std::size_t> path);

}  // namespace editor::commands::cards
