/*
 * Slides the selected layers in time so that their in or out points meet the playhead. Both
 * commands check for a session, work out a target time and pass it to slide_to, which shifts each
 * layer by its own distance inside a single edit.
 */
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "document/sessions/session_time.hpp"
#include "editor/commands/edit_frame.hpp"
#include "editor/commands/frame_steps.hpp"
#include "editor/commands/layer_edits.hpp"
#include "model/edit_access.hpp"
#include "model/ui_rows.hpp"
#include "model/ui_strings.hpp"

namespace editor::commands {

namespace {

enum class Edge : std::uint8_t { In, Out };

// Slides every selected layer by the time from its `edge` to `target`. One refusal stops
// the whole edit.
void slide_to(Editor& editor, EditorHost& host, Edge edge, double target) {
    // Used without a null check: callers must have made sure that a session exists.
    const document::DocumentSession* live = current_session(editor);
    const std::vector<std::uint64_t> ids = live->selection.layers;
    (void)run_edit(editor, host, ui_text(model::UiRow::StepMoveLayer),
                   [&](model::Project& copy, const document::DocumentSession& session) -> Change {
                       model::Composition* comp = comp_in_view(copy, session);
                       for (const std::uint64_t id : ids) {
                           // The 0 is only a placeholder for a missing composition; the lookup
                           // below never uses it then.
                           const std::size_t at = comp ? model::position_of(comp->layers, id) : 0;
                           const model::Layer* layer =
                               comp && at < comp->layers.size() ? &comp->layers[at] : nullptr;
                           // Each layer has its own offset. For Edge::In and target 5, a layer
                           // from 2 to 4 moves by 3 and ends up from 5 to 7. A missing layer gets
                           // 0, which passes the finite test and reaches its own refusal.
                           const double d =
                               layer ? target - (edge == Edge::In ? layer->in_point : layer->out_point) : 0.0;
                           if (!std::isfinite(d)) return refuse(Refusal::Invalid);
                           if (!comp) return refuse(Refusal::NoComp);
                           if (!layer) return refuse(Refusal::NoLayer);
                           if (layer->locked) return refuse(Refusal::Locked);
                           model::Layer& moved = model::mut(comp->layers, at);
                           // All three move together, so the layer keeps its length and its start
                           // keeps the same distance from the in point.
                           moved.in_point += d;
                           moved.out_point += d;
                           moved.start += d;
                       }
                       return document::clone_selection(session.selection);
                   });
}

}  // namespace

void move_in_here(Editor& editor, EditorHost& host) {
    const document::DocumentSession* live = current_session(editor);
    if (!live) return;
    slide_to(editor, host, Edge::In, live->playhead);
}

void move_out_here(Editor& editor, EditorHost& host) {
    const document::DocumentSession* live = current_session(editor);
    if (!live) return;
    // The step makes the playhead's frame the layer's last: playhead 3 and step 0.04 put the out
    // point at 3.04.
    slide_to(editor, host, Edge::Out, live->playhead + playhead_step(editor));
}

}  // namespace editor::commands
