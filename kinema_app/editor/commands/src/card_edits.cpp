/*
 * Edits behind the controls of a layer's cards: masks, effects, text animators and shape items.
 * Each takes the compositions with a composition and layer id, finds the target, changes it in
 * place and answers a Refusal, where Done means it was carried out. Nothing here opens an undo
 * step or notifies a host; that is left to the caller.
 */
#include "editor/commands/card_edits.hpp"

#include <cstddef>
#include <iterator>
#include <utility>
#include <variant>
#include <vector>

#include "document/editable_layer.hpp"
#include "document/shape_item_edits.hpp"
#include "editor/commands/effect_defaults.hpp"
#include "model/catalogue.hpp"
#include "model/limits.hpp"
#include "model/text.hpp"

namespace editor::commands::cards {

using animation::Refusal;

namespace {

// `change(layer)` on the layer once it is found and may be changed.
template <class F>
Refusal edit_layer(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id, F&& change) {
    const document::EditableLayer found = document::find_editable_layer(comps, comp_id, layer_id);
    // With no layer to hand over, the reason found by the lookup is passed on and the change never
    // runs.
    if (!found.layer) return found.refusal;
    return change(*found.layer);
}

}  // namespace

// Sets the opposite of the state the control showed instead of flipping the stored one, so
// repeating a call with the same argument changes nothing more: shown as inverted, it ends up not
// inverted both times.
Refusal set_mask_inverted(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id, std::size_t mask,
                          bool inverted_when_shown) {
    return edit_layer(comps, comp_id, layer_id, [&](model::Layer& layer) {
        if (mask >= layer.masks.size()) return Refusal::Nothing;
        layer.masks[mask].inverted = !inverted_when_shown;
        return Refusal::Done;
    });
}

// The current effect picks its own catalogue entry, whose defaults for the given box then
// overwrite it. Only the effect value is replaced; the other fields of its list entry and its
// position stay. An index past the end or an effect without an entry changes nothing.
Refusal reset_effect(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id, std::size_t effect,
                     const document::LayerBox& box) {
    return edit_layer(comps, comp_id, layer_id, [&](model::Layer& layer) {
        if (effect >= layer.effects.size()) return Refusal::Nothing;
        model::Effect& current = layer.effects[effect].effect;
        const model::EffectEntry* entry = model::find_effect_entry(current);
        if (!entry) return Refusal::Nothing;
        current = effect_defaults(*entry, box);
        return Refusal::Done;
    });
}

// The copy goes directly after its source: duplicating index 1 of three animators puts the copy at
// 2 and moves the last one to 3. A full list answers Nothing.
Refusal duplicate_text_animator(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id,
                                std::size_t animator) {
    return edit_animators(comps, comp_id, layer_id, animator, [&](std::vector<model::Animator>& animators) {
        if (animators.size() >= model::kMaxTextAnimators) return Refusal::Nothing;
        const auto at = animators.begin() + static_cast<std::ptrdiff_t>(animator);
        model::Animator copy = *at;
        animators.insert(std::next(at), std::move(copy));
        return Refusal::Done;
    });
}

// Works from the shown state, as set_mask_inverted does. The callback indexes without a test and
// so relies on edit_animators for the range of `animator`.
Refusal set_animator_random_order(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id,
                                  std::size_t animator, bool randomize_when_shown) {
    return edit_animators(comps, comp_id, layer_id, animator, [&](std::vector<model::Animator>& animators) {
        animators[animator].selector.randomize = !randomize_when_shown;
        return Refusal::Done;
    });
}

// Later animators move down by one, so indices held from before the call are stale.
Refusal delete_text_animator(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id, std::size_t animator) {
    return edit_animators(comps, comp_id, layer_id, animator, [&](std::vector<model::Animator>& animators) {
        animators.erase(animators.begin() + static_cast<std::ptrdiff_t>(animator));
        return Refusal::Done;
    });
}

Refusal move_shape_item_up(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id,
                           std::span<const std::size_t> path) {
    return document::move_shape_item(comps, comp_id, layer_id, path, document::ShapeItemMove::Up);
}

Refusal move_shape_item_down(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id,
                             std::span<const std::size_t> path) {
    return document::move_shape_item(comps, comp_id, layer_id, path, document::ShapeItemMove::Down);
}

// Shares one function with delete_shape_item; the last argument picks duplicating when true and
// deleting when false.
Refusal duplicate_shape_item(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id,
                             std::span<const std::size_t> path) {
    return document::duplicate_or_delete_shape_item(comps, comp_id, layer_id, path, true);
}

Refusal delete_shape_item(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id,
                          std::span<const std::size_t> path) {
    return document::duplicate_or_delete_shape_item(comps, comp_id, layer_id, path, false);
}

}  // namespace editor::commands::cards
