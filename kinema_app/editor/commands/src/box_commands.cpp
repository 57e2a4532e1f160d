/*
 * Edits layers by the boxes they were last drawn with: centring the pivot, filling the
 * composition, resetting the transform and aligning. The first three share apply_box_edit, which
 * works on the first selected layer and its own box. Aligning works on every selected layer that
 * is drawn, measures in composition space and then turns each shift into the space of the layer's
 * parent. Boxes are read from the editor before the edit starts, while the changes go to the
 * project copy.
 */
#include "editor/commands/box_commands.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "document/editable_layer.hpp"
#include "document/gestures/shift_xy.hpp"
#include "document/gestures/world_transform.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/commands/new_key_settings.hpp"
#include "editor/commands/drawn_boxes.hpp"
#include "editor/commands/edit_frame.hpp"
#include "editor/commands/layer_box_size.hpp"
#include "editor/commands/transform_box_edits.hpp"
#include "model/ui_rows.hpp"
#include "model/ui_strings.hpp"

namespace editor::commands {

using animation::Vec2;
using document::LayerBox;

namespace {

// The drawn content box, a flat line's too (its centre is a pivot; filling with it refuses),
// where `layer_box` would take the composition's frame instead.
LayerBox box_for_edit(const Editor& editor, std::uint64_t layer) {
    if (const render::LayerOutline* drawn = drawn_outline(editor, layer)) return content_box(*drawn);
    return comp_frame_box(editor);
}

// One layer to align. The shift starts at zero and is filled in once the boxes of all layers are
// known.
struct AlignedBox {
    std::uint64_t layer = 0;
    LayerBox box;
    Vec2 shift;  // in composition space
};

LayerBox union_of(const std::vector<AlignedBox>& boxes) {
    // Starts from the first box, so the list must not be empty. In each box, a is taken as the
    // corner with the smaller coordinates and b as the one with the larger.
    LayerBox all = boxes.front().box;
    for (const AlignedBox& b : boxes) {
        all.a = {std::min(all.a.x, b.box.a.x), std::min(all.a.y, b.box.a.y)};
        all.b = {std::max(all.b.x, b.box.b.x), std::max(all.b.y, b.box.b.y)};
    }
    return all;
}

// The shift in composition space that lines `box` up with `reference`.
Vec2 align_shift(std::uint8_t kind, const LayerBox& box, const LayerBox& reference) {
    const auto mid = [](double lo, double hi) { return (lo + hi) / 2; };
    // Kinds 0 to 2 line up left edges, centres and right edges; 3 to 5 do the same for top, middle
    // and bottom. For kind 1, a box from 100 to 300 in a reference from 0 to 1920 moves by 960 -
    // 200 = 760.
    switch (kind) {
        case 0: return {reference.a.x - box.a.x, 0};
        case 1: return {mid(reference.a.x, reference.b.x) - mid(box.a.x, box.b.x), 0};
        case 2: return {reference.b.x - box.b.x, 0};
        case 3: return {0, reference.a.y - box.a.y};
        case 4: return {0, mid(reference.a.y, reference.b.y) - mid(box.a.y, box.b.y)};
        default: return {0, reference.b.y - box.b.y};
    }
}

// The shift the layer is carried by: that of its nearest ancestor among `boxes`, which
// moves it and everything below it as a whole; (0, 0) without one.
Vec2 carried_shift(const model::Layers& layers, std::uint64_t layer, const std::vector<AlignedBox>& boxes) {
    std::size_t at = model::position_of(layers, layer);
    // The depth limit ends the walk even if parents form a ring; a parent id that is not in the
    // list ends it as well.
    for (int depth = 0; depth < document::kMaxParentDepth && at < layers.size() && layers[at].parent; ++depth) {
        const std::uint64_t parent = *layers[at].parent;
        const auto moved = std::find_if(boxes.begin(), boxes.end(), [&](const AlignedBox& b) { return b.layer == parent; });
        // The nearest ancestor is enough: its shift is the full distance it ends up moving,
        // including what its own ancestors contribute.
        if (moved != boxes.end()) return moved->shift;
        at = model::position_of(layers, parent);
    }
    return {0, 0};
}

// Adds a composition-space shift to the layer's position at composition time `time`,
// through the inverse of its parent's placement.
animation::Refusal shift_layer(model::Project& copy, std::uint64_t comp_id, std::uint64_t layer_id, Vec2 shift,
                               double time, animation::Interp interp) {
    const document::Affine2 parent = document::parent_world_transform(copy, comp_id, layer_id, time);
    const document::EditableLayer found = document::find_editable_layer(copy.comps, comp_id, layer_id);
    if (!found.layer) return found.refusal;
    // A shift is a difference between points, so the parent's offset plays no part: under a parent
    // scaled to 200%, a shift of 30 becomes 15 in the layer's position.
    const std::optional<Vec2> own = document::inverse_linear_apply(parent, shift);
    // A parent scaled to zero has no inverse, and no change of position could then produce the
    // shift.
    if (!own) return animation::Refusal::Invalid;
    return document::shift_xy(found.layer->transform.position, *own, interp, time - found.layer->start);
}

}  // namespace

// Runs one edit on the first selected layer, giving it the layer's box and the playhead as they
// were before the edit began. An empty selection does nothing and shows no message.
void apply_box_edit(Editor& editor, EditorHost& host, std::string_view label, const BoxEdit& edit) {
    const document::DocumentSession* session = current_session(editor);
    if (!session || session->selection.layers.empty()) return;
    const std::uint64_t layer = session->selection.layers.front();
    const LayerBox box = box_for_edit(editor, layer);
    const double t = session->playhead;
    run_edit(editor, host, label, [&](model::Project& copy, const document::DocumentSession& s) -> Change {
        const animation::Refusal done = edit(copy.comps, s.comp_in_view, layer, box, t);
        if (done != animation::Refusal::Done) return refuse(done);
        return live_selection(editor);
    });
}

void center_anchor(Editor& editor, EditorHost& host) {
    const animation::Interp interp = new_key_interp(host.default_ease());
    // Moving the pivot may write keys, so this edit takes the playhead and the default
    // interpolation; the fill and reset edits below use neither.
    apply_box_edit(editor, host, ui_text(model::UiRow::StepMovePivot),
                   [interp](model::Comps& comps, std::uint64_t comp, std::uint64_t layer, LayerBox box, double t) {
                       return document::move_pivot_to_box(comps, comp, layer, box, t, interp);
                   });
}

void fit_to_comp(Editor& editor, EditorHost& host) {
    apply_box_edit(editor, host, ui_text(model::UiRow::StepFillComposition),
                   [](model::Comps& comps, std::uint64_t comp, std::uint64_t layer, LayerBox box, double) {
                       return fit_layer_to_comp(comps, comp, layer, box);
                   });
}

void reset_transform(Editor& editor, EditorHost& host) {
    apply_box_edit(editor, host, ui_text(model::UiRow::StepReset),
                   [](model::Comps& comps, std::uint64_t comp, std::uint64_t layer, LayerBox box, double) {
                       return reset_layer_transform(comps, comp, layer, box);
                   });
}

void align_layers(Editor& editor, EditorHost& host, std::uint8_t kind) {
    const document::DocumentSession* session = current_session(editor);
    // With larger kinds turned away here, the default case in align_shift stands for kind 5 alone.
    if (!session || kind > 5) return;
    std::vector<AlignedBox> boxes;
    for (const std::uint64_t id : session->selection.layers) {
        // Selected layers that are not drawn have no box and drop out; if one is left, it is
        // aligned to the composition's frame rather than to the others.
        if (const render::LayerOutline* drawn = drawn_outline(editor, id)) boxes.push_back({id, comp_box(*drawn), {}});
    }
    const double t = session->playhead;
    const animation::Interp interp = new_key_interp(host.default_ease());
    run_edit(editor, host, ui_text(model::UiRow::StepAlign),
             [&](model::Project& copy, const document::DocumentSession& s) -> Change {
                 const model::Composition* comp = commands::comp_in_view(copy, s);
                 if (!comp) return refuse(animation::Refusal::NoComp);
                 if (boxes.empty()) return refuse(animation::Refusal::NoLayer);
                 const LayerBox reference =
                     boxes.size() == 1 ? LayerBox{{0, 0}, {static_cast<double>(comp->width),
                                                           static_cast<double>(comp->height)}}
                                       : union_of(boxes);
                 // All shifts are worked out before any layer moves, because carried_shift reads
                 // the shifts of other entries, which may come later in the list.
                 for (AlignedBox& b : boxes) b.shift = align_shift(kind, b.box, reference);
                 for (const AlignedBox& b : boxes) {
                     const Vec2 carried = carried_shift(comp->layers, b.layer, boxes);
                     // Takes off what the layer gains from its parents: if it needs 80 and an
                     // aligned parent moves by 50, its own position changes by 30. Without this it
                     // would move by 130.
                     const Vec2 shift{b.shift.x - carried.x, b.shift.y - carried.y};
                     // A layer already in place, or brought there by its parent, is not written to
                     // at all.
                     if (shift.x == 0 && shift.y == 0) continue;
                     const animation::Refusal done = shift_layer(copy, s.comp_in_view, b.layer, shift, t, interp);
                     if (done != animation::Refusal::Done) return refuse(done);
                 }
                 return live_selection(editor);
             });
}

}  // namespace editor::commands
