/*
 * Handles a press with the pin tool on the first selected layer, or on the layer under the pointer
 * when none is selected. A press on an existing pin grabs it, and a double click there removes it.
 * A press elsewhere adds a pin to the layer's first puppet effect, creating that effect if needed,
 * and grabs the new pin at once. Pins are compared with the pointer in composition space but
 * stored in layer space.
 */
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "document/editable_layer.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/commands/comp_space_points.hpp"
#include "editor/commands/edit_frame.hpp"
#include "editor/commands/held_drag.hpp"
#include "editor/commands/layer_lookup.hpp"
#include "editor/commands/viewer_coords.hpp"
#include "editor/commands/viewer_hit_tests.hpp"
#include "editor/commands/viewer_tools.hpp"
#include "model/limits.hpp"

namespace editor::commands {

namespace {

using model::UiRow;
using model::effects::Puppet;

// The first selected layer, else the one under `p`, which it selects.
std::optional<std::uint64_t> pin_target(Editor& editor, EditorHost& host, CompPoint p) {
    const std::vector<std::uint64_t> selected = document::selected_layer_ids(editor.documents);
    if (!selected.empty()) return selected.front();
    return pick_layer_at(editor, host, p, false);
}

void remove_pin(Editor& editor, EditorHost& host, std::uint64_t layer, std::size_t effect, std::size_t pin) {
    (void)run_edit(editor, host, ui_text(UiRow::StepMovePin),
                   [&](model::Project& copy, const document::DocumentSession& session) -> Change {
                       // The indices were found before the edit began, so the layer, the effect,
                       // its type and the pin are each checked again in the copy before anything
                       // is erased.
                       const document::EditableLayer found =
                           document::find_editable_layer(copy.comps, session.comp_in_view, layer);
                       if (!found.layer) return refuse(found.refusal);
                       if (effect >= found.layer->effects.size()) return refuse(Refusal::Nothing);
                       auto* puppet = std::get_if<Puppet>(&found.layer->effects[effect].effect);
                       if (!puppet || pin >= puppet->pins.size()) return refuse(Refusal::Nothing);
                       puppet->pins.erase(puppet->pins.begin() + static_cast<std::ptrdiff_t>(pin));
                       return document::clone_selection(session.selection);
                   });
}

// Adds a pin at `p` and grabs it.
void add_pin(Editor& editor, EditorHost& host, std::uint64_t layer, CompPoint p) {
    // Undoes the layer's placement at the playhead. A placement that cannot be inverted, such as a
    // scale of zero, leaves `at` empty, and the edit below then refuses.
    const std::optional<document::Affine2> to_layer = platform::geometry::invert(world_at_playhead(editor, layer));
    std::optional<CompPoint> at;
    if (to_layer) at = platform::geometry::apply(*to_layer, p);
    // Filled in by the edit and read after it, to tell the drag which pin to hold. They mean
    // something only when the outcome is Done.
    std::size_t effect = 0, pin = 0;
    const EditOutcome outcome = run_edit(editor, host, ui_text(UiRow::StepMovePin),
                                         [&](model::Project& copy, const document::DocumentSession& session) -> Change {
                                             if (!at || !std::isfinite(at->x) || !std::isfinite(at->y))
                                                 return refuse(Refusal::Invalid);
                                             const document::EditableLayer found =
                                                 document::find_editable_layer(copy.comps, session.comp_in_view, layer);
                                             if (!found.layer) return refuse(found.refusal);
                                             std::vector<model::EffectNode>& effects = found.layer->effects;
                                             // An index equal to the number of effects means that
                                             // the layer has no puppet yet. The push below then
                                             // puts the new one at exactly that index: with two
                                             // other effects, `effect` is 2 before and after.
                                             effect = first_puppet(*found.layer);
                                             if (effect == effects.size()) {
                                                 if (effects.size() >= model::kMaxLayerEffects)
                                                     return refuse(Refusal::Invalid);
                                                 effects.push_back({true, model::Effect{Puppet{}}});
                                             }
                                             // Taken only after the push above, which may move the
                                             // effects in memory and would leave an earlier
                                             // reference dangling.
                                             std::vector<model::PuppetPin>& pins =
                                                 std::get<Puppet>(effects[effect].effect).pins;
                                             if (pins.size() >= model::kMaxPuppetPins) return refuse(Refusal::Invalid);
                                             const animation::Vec2 v{at->x, at->y};
                                             // The same point is stored twice, plain and as an
                                             // animated value, so a new pin starts without any
                                             // displacement between the two.
                                             pins.push_back({v, model::AnimVec2(v)});
                                             pin = pins.size() - 1;
                                             return document::clone_selection(session.selection);
                                         });
    // A refused edit leaves no pin to hold, so no drag starts.
    if (outcome == EditOutcome::Done) start_drag(editor, drag::Pin{layer, effect, pin, p});
}

}  // namespace

void pin_tool_press(Editor& editor, EditorHost& host, int click_count, CompPoint p) {
    if (!document::comp_in_view(editor.documents)) return;
    const std::optional<std::uint64_t> layer = pin_target(editor, host, p);
    if (!layer) {
        show_text_toast(host, UiRow::SelectALayerFirst);
        return;
    }
    const model::Layer* found = layer_in_view(editor, *layer);
    // The 0 only fills in when the layer is not in view.
    const std::size_t effect = found ? first_puppet(*found) : 0;
    const std::vector<CompPoint> pins = puppet_pin_points(editor, *layer);
    const double tol = hit_tolerance(host);
    for (std::size_t i = 0; i < pins.size(); ++i) {
        // A distance equal to the tolerance still counts as a hit. Where pins lie close together,
        // the one with the lowest index wins, not the nearest.
        if (platform::geometry::length(pins[i] - p) > tol) continue;
        if (click_count < 2) start_drag(editor, drag::Pin{*layer, effect, i, p});
        else remove_pin(editor, host, *layer, effect, i);
        return;
    }
    // Tested after the hit loop, so pins on a full layer can still be moved or removed. add_pin
    // tests the limit again against the copy it edits.
    if (pins.size() >= model::kMaxPuppetPins) {
        show_text_toast(host, UiRow::PinLimit);
        return;
    }
    add_pin(editor, host, *layer, p);
}

}  // namespace editor::commands
