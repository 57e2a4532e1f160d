/*
 * Carries out the drags of the timeline: scrubbing, moving layers and keys, trimming, the work
 * area, ease handles and parent links. A pointer move is turned into area pixels and composition
 * time, and the drag in progress is then visited with a step that has one overload per kind. Moves
 * of layers and keys apply the difference to what they have already applied; trims, work area and
 * eases set the result from the pointer anew. The end of the drag drops its state, and just the
 * parent link still has something to do there.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "animation/animated_ops.hpp"
#include "animation/key_ops.hpp"
#include "document/editable_layer.hpp"
#include "document/gestures/gestures.hpp"
#include "document/history/live_selection.hpp"
#include "document/sessions/session_list.hpp"
#include "document/sessions/session_time.hpp"
#include "document/sessions/session_view.hpp"
#include "document/stored_property.hpp"
#include "editor/commands/edit_frame.hpp"
#include "editor/commands/frame_steps.hpp"
#include "editor/commands/held_drag.hpp"
#include "editor/commands/parent_link.hpp"
#include "editor/commands/timeline_geometry.hpp"
#include "editor/commands/timeline_pointer.hpp"
#include "editor/commands/value_graph_layout.hpp"
#include "model/edit_access.hpp"
#include "platform/clamp.hpp"

namespace editor::commands {

namespace {

constexpr double kSameOffset = 1e-9;
// Key times closer than this count as the same key, so that rounding does not lose the dragged
// one.
constexpr double kSameKeyTime = 1e-6;
constexpr double kShortestWorkArea = 1e-6;
constexpr double kShortestEaseReach = 0.001;  // seconds between the key and the pointer

// The ease of one side of a key: speed and influence.
struct SideEase {
    double key_time = 0;
    double speed = 0;
    // The share of the segment to the neighbouring key that the handle reaches over; 0.25 is a
    // quarter of it.
    double influence = 0;
};

// The ease of the handle's side of its key in `param` that puts the handle at the pointer
// (layer time, stored value); none when the key or its neighbour on that side is gone.
std::optional<SideEase> ease_to_pointer(const animation::Param& param, const drag::GraphHandle& handle,
                                        double pointer_time, double pointer_value) {
    const std::vector<double> times = animation::param_key_times(param);
    const auto key = std::find_if(times.begin(), times.end(),
                                  [&](double t) { return std::abs(t - handle.key_time) <= kSameKeyTime; });
    // The first key has no incoming segment and the last no outgoing one. Past this test, the
    // neighbour read below exists.
    if (key == times.end() || (handle.incoming ? key == times.begin() : key + 1 == times.end())) return std::nullopt;
    const std::vector<double> shown = animation::param_sample(param, *key);
    // The ease is worked out from the first component of the value alone.
    if (shown.empty()) return std::nullopt;
    // Both sides are measured so that a pointer on the handle's own side gives a positive reach.
    // For an outgoing handle at 2 s and value 10, the next key at 4 s and the pointer at 2.5 s and
    // 20, reach is 0.5, rise 10, speed 20 and influence 0.25. The lower limit keeps the division
    // finite when the pointer is at the key or past it.
    const double reach = std::max(handle.incoming ? *key - pointer_time : pointer_time - *key, kShortestEaseReach);
    const double rise = handle.incoming ? shown[0] - pointer_value : pointer_value - shown[0];
    const double segment = handle.incoming ? *key - *(key - 1) : *(key + 1) - *key;
    return SideEase{*key, rise / reach, reach / segment};
}

// One pointer move of the timeline's drag in progress, at `at` (area pixels) and the
// composition time `time` under it.
struct DragStep {
    Editor& editor;
    EditorHost& host;
    document::DocumentSession& session;
    gui::Point at;
    double time;

    // The playhead takes the time under the pointer as it is, while the moves and trims below
    // round to the nearest frame.
    void operator()(drag::Scrub&) const { document::set_playhead(editor.documents, host, time); }

    void operator()(drag::MoveLayersInTime& move) const {
        const double offset = nearest_frame_time(editor, time - move.press_time);
        // Written as a negated comparison so that an offset that is not a number returns here as
        // well.
        if (!(std::abs(offset - move.applied) > kSameOffset)) return;
        const document::MoveLayersInTime by{move.layers, offset - move.applied};
        const document::CommitResult moved =
            document::drag_move_layers_in_time(session, ui_text(model::UiRow::StepMoveLayer), by, host.now());
        // `applied` keeps the total moved since the press: after 0.08, a pointer at 0.12 moves the
        // layers by 0.04 more. A refused move leaves it alone, so the next one tries the whole
        // remaining offset again.
        if (finish_gesture_commit(editor, host, moved) != EditOutcome::Refused) move.applied = offset;
    }

    void operator()(drag::MoveKeysInTime& move) const {
        const double offset = nearest_frame_time(editor, time - move.press_time);
        if (!(std::abs(offset - move.applied) > kSameOffset)) return;
        const double delta = offset - move.applied;
        const document::CommitResult moved = document::drag_move_keys_in_time(
            session, ui_text(model::UiRow::StepMoveKeyframes), {session.selection.keys, delta}, host.now());
        const EditOutcome outcome = finish_gesture_commit(editor, host, moved);
        if (outcome == EditOutcome::Refused) return;
        // Selected keys are found by their time, so their times move with the keys. Otherwise the
        // next move would look for them where they were before.
        if (outcome == EditOutcome::Done) {
            document::Selection selection = document::clone_selection(session.selection);
            for (document::SelectedKey& key : selection.keys) key.time += delta;
            document::set_live_selection(session, std::move(selection));
        }
        move.applied = offset;
    }

    void operator()(const drag::Trim& trim) const {
        const double to = nearest_frame_time(editor, time);
        (void)run_gesture_edit(editor, host, ui_text(model::UiRow::StepTrim),
                               [&](model::Project& copy, const document::DocumentSession& live) -> GestureChange {
                                   // The limits below would let some of these values through into
                                   // the layer.
                                   if (!std::isfinite(to)) return refuse(Refusal::Invalid);
                                   const document::EditableLayer found =
                                       document::find_editable_layer(copy.comps, live.comp_in_view, trim.layer);
                                   if (!found.layer) return refuse(found.refusal);
                                   const double frame = one_frame(*comp_in_view(copy, live));
                                   model::Layer& layer = *found.layer;
                                   // The dragged edge stops one frame short of the other. With an
                                   // out point of 3 and frames of 0.04, dragging the in point to 5
                                   // leaves it at 2.96.
                                   if (trim.in_point) layer.in_point = std::min(to, layer.out_point - frame);
                                   else layer.out_point = std::max(to, layer.in_point + frame);
                                   return {};
                               });
    }

    // The moved end and the other one of the work area (the whole composition without
    // one); an area shorter than kShortestWorkArea is removed.
    void operator()(const drag::WorkAreaHandle& handle) const {
        const double to = nearest_frame_time(editor, time);
        (void)run_gesture_edit(
            editor, host, ui_text(model::UiRow::StepWorkArea),
            [&](model::Project& copy, const document::DocumentSession& live) -> GestureChange {
                model::Composition* comp = comp_in_view(copy, live);
                if (!comp) return refuse(Refusal::NoComp);
                const double duration = platform::not_negative(comp->duration);
                const double at_time = std::min(platform::not_negative(to), duration);
                // These are copies, written back below. In a composition of 10 without a work
                // area, dragging the start to 4 gives 4 to 10, and dragging it to 10 leaves no
                // length and removes the area.
                auto [start, end] = comp->work_area.value_or(std::pair{0.0, duration});
                (handle.start ? start : end) = at_time;
                comp->work_area = end > start + kShortestWorkArea ? std::optional{std::pair{start, end}} : std::nullopt;
                return {};
            });
    }

    // The dragged side's ease becomes the speed and influence that put its handle under
    // the pointer, on the press's scale. Nothing happens once the layer, the property, the
    // key or its neighbour on that side is gone.
    void operator()(const drag::GraphHandle& handle) const {
        const model::Composition* comp = document::comp_in_view(editor.documents);
        if (!comp || model::position_of(comp->layers, handle.layer) == comp->layers.size()) return;
        const double pointer_value = GraphLayout{handle.lo, handle.hi, handle.factor, handle.height}.value_at(at.y);
        (void)run_gesture_edit(editor, host, ui_text(model::UiRow::StepShapeMovement),
                               [&](model::Project& copy, const document::DocumentSession& live) -> GestureChange {
                                   const document::EditableLayer found =
                                       document::find_editable_layer(copy.comps, live.comp_in_view, handle.layer);
                                   if (!found.layer) return refuse(found.refusal);
                                   // Keys are stored in layer time, while the pointer's time is
                                   // the composition's.
                                   const double pointer_time = time - found.layer->start;
                                   const Refusal eased = document::edit_layer_property(
                                       *found.layer, handle.path, handle.kind, handle.prop,
                                       [&](animation::Param& param, std::optional<animation::Expression>&) {
                                           const std::optional<SideEase> ease =
                                               ease_to_pointer(param, handle, pointer_time, pointer_value);
                                           if (!ease) return Refusal::Nothing;
                                           return animation::param_key_ops(param)->set_key_ease(
                                               handle.incoming, ease->key_time, ease->speed, ease->influence);
                                       });
                                   // Nothing counts as success without a change, so a key that is
                                   // gone does not refuse the drag.
                                   if (eased != Refusal::Done && eased != Refusal::Nothing) return refuse(eased);
                                   return {};
                               });
    }

    // Just records where the link's loose end is, in area pixels; the parent is set when the drag
    // ends.
    void operator()(drag::ParentLink& link) const {
        link.x = at.x;
        link.y = at.y;
    }

    // Visiting needs an overload for every kind of drag, so kinds that are not the timeline's land
    // here and do nothing.
    template <class Other>
    void operator()(const Other&) const {}
};

}  // namespace

void timeline_drag_move(Editor& editor, EditorHost& host, const gui::MouseMoveEvent& event) {
    if (!event.dragging() || !editor.drag || !is_timeline_drag(*editor.drag)) return;
    CanvasDrag* held = drag_in_view(editor);
    document::DocumentSession* session = current_session(editor);
    if (!held || !session) return;
    const gui::Point at = timeline_local(editor, event.position);
    // The drag is visited in place and must not be const: the steps store `applied` and the link's
    // end in it for the next move, and a const drag would send those kinds to the empty overload.
    std::visit(DragStep{editor, host, *session, at, timeline_time_at(*session, at.x)}, *held);
    host.notify();
}

void timeline_drag_end(Editor& editor, EditorHost& host, const gui::MouseUpEvent& event) {
    if (!editor.drag || !is_timeline_drag(*editor.drag)) return;
    const CanvasDrag* held = drag_in_view(editor);
    std::optional<CanvasDrag> ended;
    // Copied out because dropping the drag ends what `held` points to. A drag that is not in view
    // is dropped without setting a parent.
    if (held) ended = *held;
    drop_drag(editor);
    if (const auto* link = ended ? std::get_if<drag::ParentLink>(&*ended) : nullptr)
        drop_follow_link(editor, host, link->layer, event.position.y);
    host.notify();
}

}  // namespace editor::commands
