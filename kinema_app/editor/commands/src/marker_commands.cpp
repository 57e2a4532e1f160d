/*
 * Adds markers at the playhead and sets either end of the work area from it. Each command takes
 * the playhead from the live session, then looks up the composition in view inside one edit on a
 * project copy. The work area commands hold their time to the composition with within_comp, then
 * let set_work_area store the pair or clear it.
 */
#include "editor/commands/marker_commands.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "animation/total_order.hpp"
#include "editor/commands/edit_frame.hpp"
#include "editor/commands/frame_steps.hpp"
#include "model/edit_access.hpp"
#include "model/limits.hpp"
#include "model/ui_rows.hpp"
#include "model/ui_strings.hpp"

namespace editor::commands {

namespace {

std::string_view work_area_label() { return ui_text(model::UiRow::StepWorkArea); }

// `t` held to 0..duration; none for a time that is not a number or a duration that is not
// a usable length.
std::optional<double> within_comp(const model::Composition& comp, double t) {
    // std::clamp requires its lower bound not to exceed the upper one, which a negative duration
    // would break.
    if (std::isnan(t) || !std::isfinite(comp.duration) || comp.duration < 0) return std::nullopt;
    return std::clamp(t, 0.0, comp.duration);
}

// The work area from `start` to `end`, or none when it would not be longer than 1e-6 s.
void set_work_area(model::Composition& comp, double start, double end) {
    // An end before the start also clears the area: moving the start to 5 while the end is 4
    // leaves none.
    if (end > start + 1e-6)
        comp.work_area = std::pair{start, end};
    else
        comp.work_area.reset();
}

}  // namespace

void add_marker(Editor& editor, EditorHost& host) {
    const document::DocumentSession* live = current_session(editor);
    if (!live) return;
    const double at = live->playhead;
    // The first selected layer gets the marker; with no layer selected it goes to the composition.
    const std::optional<std::uint64_t> layer =
        live->selection.layers.empty() ? std::nullopt : std::optional(live->selection.layers.front());
    run_edit(editor, host, ui_text(model::UiRow::StepAddMarker),
             [&](model::Project& copy, const document::DocumentSession& s) -> Change {
                 if (!std::isfinite(at)) return refuse(Refusal::Invalid);
                 model::Composition* comp = comp_in_view(copy, s);
                 if (!comp) return refuse(Refusal::NoComp);
                 std::vector<model::Marker>* markers = &comp->markers;
                 if (layer) {
                     const std::size_t l = model::position_of(comp->layers, *layer);
                     if (l == comp->layers.size()) return refuse(Refusal::NoLayer);
                     // Write access to the layer is requested only when the marker goes there;
                     // otherwise the pointer stays on the composition's list.
                     markers = &model::mut(comp->layers, l).markers;
                 }
                 // Checked before the insertion, so a list already at the limit stays as it is.
                 if (markers->size() >= model::kMaxMarkers) return refuse(Refusal::Invalid);
                 // The upper limit is the largest duration a composition may have, not this one's
                 // own, so a marker may lie past its end.
                 markers->push_back({std::clamp(at, 0.0, model::kMaxCompDuration), 0.0, {}});
                 // Keeps the list ordered by time. The sort is stable and the new marker was
                 // appended, so it ends up after existing ones at the same time.
                 std::stable_sort(markers->begin(), markers->end(), [](const model::Marker& a, const model::Marker& b) {
                     return animation::total_order_less(a.time, b.time);
                 });
                 return live_selection(editor);
             });
}

void set_work_area_start(Editor& editor, EditorHost& host) {
    const document::DocumentSession* live = current_session(editor);
    if (!live) return;
    const double at = live->playhead;
    run_edit(editor, host, work_area_label(), [&](model::Project& copy, const document::DocumentSession& s) -> Change {
        model::Composition* comp = comp_in_view(copy, s);
        if (!comp) return refuse(Refusal::NoComp);
        const std::optional<double> start = within_comp(*comp, at);
        if (!start) return refuse(Refusal::Invalid);
        // Without a work area the end defaults to the composition's duration: a playhead at 3 in a
        // 10 second composition gives 3 to 10.
        set_work_area(*comp, *start, comp->work_area ? comp->work_area->second : comp->duration);
        return live_selection(editor);
    });
}

void set_work_area_end(Editor& editor, EditorHost& host) {
    const document::DocumentSession* live = current_session(editor);
    if (!live) return;
    // The step includes the playhead's frame in the area. Near the end within_comp cuts it back:
    // 9.98 plus 0.04 becomes 10 in a 10 second composition.
    const double at = live->playhead + playhead_step(editor);
    run_edit(editor, host, work_area_label(), [&](model::Project& copy, const document::DocumentSession& s) -> Change {
        model::Composition* comp = comp_in_view(copy, s);
        if (!comp) return refuse(Refusal::NoComp);
        const std::optional<double> end = within_comp(*comp, at);
        if (!end) return refuse(Refusal::Invalid);
        // The existing start is kept, or 0 is used when there is no work area yet.
        set_work_area(*comp, comp->work_area ? comp->work_area->first : 0.0, *end);
        return live_selection(editor);
    });
}

}  // namespace editor::commands
