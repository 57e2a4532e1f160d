/*
 * Paints the rows of the timeline to the right of the label column by appending shapes to a
 * TimelinePaint: the tint of selected layers, duration bars and key marks. paint_tracks sets up
 * one Tracks with what the rows share, then sends the rows in view to its layer_row or
 * property_row. While the value graph covers the rows, the key marks are left out and the tints
 * and bars remain. Key times are relative to their layer, so layer.start is added before they are
 * placed.
 */
#include "editor/views/timeline_tracks.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "animation/key_marks.hpp"
#include "document/property_rows.hpp"
#include "document/stored_property.hpp"
#include "editor/commands/label_rgb.hpp"
#include "editor/commands/layer_key_times.hpp"
#include "editor/paint/selection_accent.hpp"
#include "layer_forms.hpp"
#include "model/scene/layer_index.hpp"

namespace editor::views {

namespace {

namespace shape = paint::timeline_shape;
using commands::kTimelineLabelWidth;
using commands::kTimelineRulerHeight;

constexpr double kSameTime = 1e-6;  // seconds within which two key times are one
constexpr float kKeyMargin = 6;  // how far off the track a key is still drawn

// What every row of one build shares.
struct Tracks {
    // Session, composition, palette and output are held by reference, so a Tracks must not outlive
    // the paint_tracks call that makes it.
    const document::DocumentSession& session;
    const model::Composition& comp;
    gui::Size size;
    const ui::Palette& palette;
    gui::Hsla accent;
    bool graphing;  // the value graph covers the rows
    TimelinePaint& out;
    std::vector<std::uint64_t> selected;  // the selection's layer ids, sorted
    LayerForms forms;
    std::vector<double> times;  // scratch of the folded layers' key times

    float x(double time) const { return track_x(session, time); }

    // Whether a key mark at x is drawn: on the track or at most kKeyMargin off it.
    bool on_track(float kx) const {
        // The margin lets a key centred just past an edge still show its near side instead of
        // vanishing at once.
        return kx >= kTimelineLabelWidth - kKeyMargin && kx <= kTimelineLabelWidth + size.width + kKeyMargin;
    }

    void duration_bar(const model::Layer& layer, float top) {
        const float out_x = x(layer.out_point);
        // A bar that ends at or before the track's left edge has nothing to show.
        if (!(out_x > kTimelineLabelWidth)) return;
        // The left end is held at the track's edge, so the bar does not run under the label
        // column. The right end is not clamped.
        const float in_x = std::max(x(layer.in_point), kTimelineLabelWidth);
        const std::optional<std::uint32_t> rgb = commands::label_rgb(layer.label);
        const gui::Hsla colour = rgb ? gui::rgb(*rgb) : palette.text_muted;
        const float width = std::max(0.0f, out_x - in_x);
        // A faint body, then a solid 3 px stripe along its top in the same colour.
        out.shapes.push_back(shape::Rect{{in_x, top + 6}, {width, 24}, colour.opacity(0.24f), 7});
        out.shapes.push_back(shape::Rect{{in_x, top + 6}, {width, 3}, colour, 2});
    }

    // A small diamond at each distinct key time of the layer's transform.
    void summary_keys(const model::Layer& layer, float top) {
        // Cleared and not replaced, so the memory it has grown to serves the next layer as well.
        times.clear();
        commands::LayerKeyTimes keys = commands::layer_key_times(layer, document::list_layer_properties(layer));
        while (const std::optional<double> time = keys.next()) times.push_back(*time);
        // The times are gathered across the layer's properties, so they must be sorted before
        // equal ones can be found side by side.
        std::sort(times.begin(), times.end());
        std::optional<double> kept;
        for (const double time : times) {
            // Measured from the last time kept, not from the one just before. Of 0, 0.8 and 1.6
            // microseconds the second is dropped and the third kept, so a chain of close keys
            // cannot merge without end.
            if (kept && std::abs(time - *kept) <= kSameTime) continue;
            kept = time;
            const float kx = x(time + layer.start);
            if (!on_track(kx)) continue;
            out.shapes.push_back(shape::Polygon{paint::key_marker_points(animation::Interp::Linear, kx, top + 18, 3.5f),
                                                palette.text_secondary});
        }
    }

    void layer_row(const model::Layer& layer, float top) {
        // The search needs `selected` sorted, which paint_tracks sees to before the first row.
        if (std::binary_search(selected.begin(), selected.end(), layer.id)) {
            out.shapes.push_back(shape::Rect{
                {kTimelineLabelWidth, top}, {size.width, commands::kLayerRowHeight}, palette.primary_tint, 0});
        }
        duration_bar(layer, top);
        if (graphing) return;
        // An unfolded layer shows its keys on its property rows, so the summary is for folded
        // ones.
        if (!session.unfolded_rows.contains({comp.id, layer.id})) summary_keys(layer, top);
    }

    // Both times are layer times, compared before layer.start is added. The tolerance stops tiny
    // rounding differences from losing a key's highlight.
    bool key_selected(const model::Layer& layer, const document::PropertyRow& row, double time) const {
        return std::any_of(
            session.selection.keys.begin(), session.selection.keys.end(), [&](const document::SelectedKey& key) {
                return key.layer == layer.id && key.path == row.path && std::abs(key.time - time) <= kSameTime;
            });
    }

    void property_row(const model::Layer& layer, const document::PropertyRow& row, float top) {
        if (graphing) return;
        const std::optional<document::StoredProperty> stored = forms.read(layer, row);
        // A property that does not read leaves its track empty.
        if (!stored) return;
        const std::vector<animation::KeyMark> marks = animation::key_marks(stored->first);
        // The line joins the first key to the last even when both are off the track, so a stretch
        // between two distant keys still shows it. A single key has no line.
        if (marks.size() >= 2) {
            const float first = x(marks.front().time + layer.start), last = x(marks.back().time + layer.start);
            out.shapes.push_back(
                shape::Rect{{first, top + 13}, {std::max(0.0f, last - first), 2}, palette.text_muted.opacity(0.5f), 0});
        }
        for (const animation::KeyMark& mark : marks) {
            const float kx = x(layer.start + mark.time);
            if (!on_track(kx)) continue;
            // The accent marks the individual key; selecting its layer alone does not change its
            // colour.
            const gui::Hsla colour = key_selected(layer, row, mark.time) ? accent : palette.text;
            out.shapes.push_back(shape::Polygon{paint::key_marker_points(mark.interp, kx, top + 14, 6), colour});
        }
    }
};

}  // namespace

void paint_tracks(const Editor& editor, const document::DocumentSession& session, const model::Composition& comp,
                  const std::vector<commands::TimelineRow>& rows, gui::Size size, const ui::Palette& palette,
                  TimelinePaint& out) {
    // Filled by position, so the values must follow the order of the fields in Tracks.
    Tracks tracks{session,
                  comp,
                  size,
                  palette,
                  paint::selection_accent(palette.is_dark ? gui_kit::ThemeMode::Dark : gui_kit::ThemeMode::Light),
                  editor.show_graph && editor.graph_property.has_value(),
                  out,
                  session.selection.layers,
                  {},
                  {}};
    // Sorts the copy held in Tracks; the session's selection stays as it was.
    std::sort(tracks.selected.begin(), tracks.selected.end());
    const model::scene::LayerIndex index(comp);
    for (const commands::TimelineRow& row : rows) {
        const float top = commands::timeline_row_y(row, session.timeline_scroll);
        // Tested before the layer is looked up or a property read, so rows out of view cost
        // little.
        if (top > size.height || top + row.height < kTimelineRulerHeight) continue;
        const std::optional<std::size_t> at = index.position_of(row.layer);
        if (!at) continue;
        const model::Layer& layer = comp.layers[*at];
        if (row.property) tracks.property_row(layer, *row.property, top);
        else tracks.layer_row(layer, top);
    }
}

}  // namespace editor::views
