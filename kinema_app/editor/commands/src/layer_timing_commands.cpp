/*
 * Trims, reverses, freezes and remaps layers in time, and cuts the composition down to its work
 * area. The commands read the selected ids or playhead they need from the live session first, then
 * run one edit on a project copy, where each failed check returns a refusal and success returns
 * the live selection. trim carries the shared part of trim_in and trim_out, and freeze_frame gets
 * its held time from source_time_at. show_stretch_controls makes no edit and only changes what the
 * editor shows.
 */
#include "editor/commands/layer_timing_commands.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "animation/kind_functions.hpp"
#include "document/layer_property_edits.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/commands/each_layer.hpp"
#include "editor/commands/edit_frame.hpp"
#include "editor/commands/frame_steps.hpp"
#include "editor/commands/panel_tabs.hpp"
#include "model/edit_access.hpp"
#include "model/ui_rows.hpp"
#include "model/ui_strings.hpp"
#include "render/timing.hpp"

namespace editor::commands {

namespace {

using model::UiRow;

// Trims every selected layer at the playhead plus `step`: `cut(layer, time, one frame)`.
template <class Cut>
void trim(Editor& editor, EditorHost& host, double step, Cut cut) {
    const document::DocumentSession* live = current_session(editor);
    if (!live) return;
    // Ids and time are fixed before the edit starts, so every layer is cut at the same moment.
    const std::vector<std::uint64_t> ids = live->selection.layers;
    const double at = live->playhead + step;
    run_edit(editor, host, ui_text(UiRow::StepTrim), [&](model::Project& copy, const document::DocumentSession& s) -> Change {
        if (!std::isfinite(at)) return refuse(Refusal::Invalid);
        const model::Composition* comp = comp_in_view(copy, s);
        if (!comp) return refuse(Refusal::NoComp);
        // Length of one frame in the composition in view, which both cuts use as the shortest
        // length a layer may be left with.
        const double frame = one_frame(*comp);
        const Refusal trimmed = change_each_layer(copy, s.comp_in_view, ids, [&](model::Layer& layer) {
            cut(layer, at, frame);
            return Refusal::Done;
        });
        // A refusal from the layer loop refuses the whole trim, so a partly trimmed copy is not
        // returned as a success.
        if (trimmed != Refusal::Done) return refuse(trimmed);
        return live_selection(editor);
    });
}

// How long the layer's source runs, which a reversed layer plays back from: a nested
// composition's duration or a movie file's, when known.
std::optional<double> source_duration(const model::Project& project, const model::Layer& layer) {
    // Other kinds of content, and ids that match no composition or asset, fall through to no
    // duration.
    if (const auto* nested = std::get_if<model::content::Precomp>(&layer.content)) {
        const std::size_t c = model::position_of(project.comps, nested->comp);
        if (c < project.comps.size()) return project.comps[c].duration;
    } else if (const auto* movie = std::get_if<model::content::Video>(&layer.content)) {
        const std::size_t a = model::position_of(project.assets, movie->asset);
        if (a < project.assets.size()) return project.assets[a].duration;
    }
    return std::nullopt;
}

// The source time the layer shows at composition time t, never below 0 (0 for NaN).
double source_time_at(const model::Project& project, const model::Layer& layer, double t) {
    // Remap values are looked up by time since the layer's start: with start 2 and t = 5, the
    // animation is read at 3. Without a remap, the time comes from the layer's stretch and, where
    // known, its source duration.
    const double s = layer.time_remap ? animation::animated_value_at_number(layer.time_remap->value, t - layer.start)
                                      : render::stretched_source_time(layer, t, source_duration(project, layer));
    return s > 0 ? s : 0.0;
}

}  // namespace

void trim_in(Editor& editor, EditorHost& host) {
    trim(editor, host, 0.0, [](model::Layer& layer, double at, double frame) {
        // The in point stops one frame short of the out point. With out 5, a frame of 0.04 and the
        // playhead at 8, it becomes 4.96, not 8. A NaN limit is ignored.
        const double latest = layer.out_point - frame;
        layer.in_point = std::isnan(latest) ? at : std::min(at, latest);
    });
}

void trim_out(Editor& editor, EditorHost& host) {
    // The step keeps the playhead's frame inside the layer: playhead 3 and step 0.04 cut at 3.04.
    trim(editor, host, playhead_step(editor), [](model::Layer& layer, double at, double frame) {
        // Mirror of the limit in trim_in: with in 4 and a frame of 0.04, a cut at 3 is raised to
        // 4.04.
        const double earliest = layer.in_point + frame;
        layer.out_point = std::isnan(earliest) ? at : std::max(at, earliest);
    });
}

void time_reverse(Editor& editor, EditorHost& host) {
    const std::vector<std::uint64_t> ids = document::selected_layer_ids(editor.documents);
    run_edit(editor, host, ui_text(UiRow::StepPlayBackwards),
             [&](model::Project& copy, const document::DocumentSession& s) -> Change {
                 // An empty selection is refused inside the edit, whereas freeze_frame and
                 // toggle_time_remap return before starting one.
                 if (ids.empty()) return refuse(Refusal::NoLayer);
                 const Refusal flipped = change_each_layer(copy, s.comp_in_view, ids, [](model::Layer& layer) {
                     // Each layer flips its own flag, so a mixed selection stays mixed with the
                     // roles swapped. In and out points are untouched.
                     layer.reversed = !layer.reversed;
                     return Refusal::Done;
                 });
                 if (flipped != Refusal::Done) return refuse(flipped);
                 return live_selection(editor);
             });
}

void freeze_frame(Editor& editor, EditorHost& host) {
    const std::vector<std::uint64_t> ids = document::selected_layer_ids(editor.documents);
    if (ids.empty()) return;
    const double playhead = current_session(editor)->playhead;
    run_edit(editor, host, ui_text(UiRow::StepHoldFrame),
             [&](model::Project& copy, const document::DocumentSession& s) -> Change {
                 // Only the first selected layer is frozen, even when several are selected.
                 const document::EditableLayer found = document::find_editable_layer(copy.comps, s.comp_in_view, ids[0]);
                 if (!found.layer) return refuse(found.refusal);
                 model::Layer& layer = *found.layer;
                 const model::ContentKind kind = model::content_kind(layer.content);
                 // Holding a frame needs content with a running source, so the other kinds are
                 // refused.
                 if (kind != model::ContentKind::Video && kind != model::ContentKind::Precomp)
                     return refuse(Refusal::NeedsFootage);
                 // Must be read before the remap is replaced: on a layer that already has one, the
                 // held time comes from that old remap, so the frame seen at the playhead is the
                 // one kept.
                 const double held = source_time_at(copy, layer, playhead);
                 // A single constant value without keys, so the layer shows the same source time
                 // throughout.
                 layer.time_remap = model::Prop<double>{animation::Animated<double>(held), std::nullopt};
                 return live_selection(editor);
             });
}

void toggle_time_remap(Editor& editor, EditorHost& host) {
    const std::vector<std::uint64_t> ids = document::selected_layer_ids(editor.documents);
    if (ids.empty()) return;
    const model::Layer* focused = document::focused_layer(editor.documents);
    // Decided before the edit: on when the focused layer has no remap yet, off when it has one or
    // when no layer is focused.
    const bool on = focused && !focused->time_remap;
    run_edit(editor, host, ui_text(UiRow::StepSourceTime),
             [&](model::Project& copy, const document::DocumentSession& s) -> Change {
                 const Refusal done = document::toggle_time_remap(copy.comps, s.comp_in_view, ids[0], on);
                 if (done != Refusal::Done) return refuse(done);
                 return live_selection(editor);
             });
}

void trim_to_work_area(Editor& editor, EditorHost& host) {
    run_edit(editor, host, ui_text(UiRow::StepTrimToTheWorkArea),
             [&](model::Project& copy, const document::DocumentSession& s) -> Change {
                 model::Composition* comp = comp_in_view(copy, s);
                 if (!comp) return refuse(Refusal::NoComp);
                 // Without a work area there is no range to cut to, so nothing is changed.
                 if (!comp->work_area) return refuse(Refusal::Nothing);
                 // Both ends are copied because the work area is cleared at the end of this edit.
                 const double start = comp->work_area->first;
                 const double end = comp->work_area->second;
                 // Layer markers hold composition times, so they move with everything else.
                 model::mut_each(comp->layers, [start](model::Layer& layer) {
                     // Shifts the work area's start to time 0. For an area from 2 to 6, a layer
                     // from 3 to 9 moves to 1 to 7 and the composition becomes 4 seconds long;
                     // layers reaching past the new end are not shortened.
                     layer.in_point -= start;
                     layer.out_point -= start;
                     layer.start -= start;
                     for (model::Marker& marker : layer.markers) marker.time -= start;
                 });
                 for (model::Marker& marker : comp->markers) marker.time -= start;
                 // Never shorter than one frame, however short the work area is.
                 comp->duration = std::max(end - start, render::frame_seconds(comp->rate));
                 // Its times belong to the timeline before the shift, and the composition now
                 // covers just that range.
                 comp->work_area.reset();
                 return live_selection(editor);
             });
}

void show_stretch_controls(Editor& editor, EditorHost& host) {
    editor.inspector_tab = kLayerTab;
    // The preference is written only when advanced mode is off.
    if (!host.advanced_mode()) host.set_advanced_preference(true);
    host.notify();
}

}  // namespace editor::commands
