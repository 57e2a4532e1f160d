/*
 * Works out which rows the timeline shows, where each one lies and which one is under a given y.
 * Everything goes through each_shown_layer, which skips hidden shy layers, and revealed_rows,
 * which applies the session's property filter. Row tops are content coordinates that start at 0
 * beneath the ruler and ignore scrolling; timeline_row_y and timeline_row_at convert to and from
 * them. The layout, the hit test and the content height each add up the same row heights, so a
 * change to one must be made in all three.
 */
#include "editor/commands/timeline_rows.hpp"

#include <cmath>
#include <string_view>
#include <utility>

#include "animation/animated_ops.hpp"
#include "document/sessions/session_view.hpp"
#include "document/stored_property.hpp"

namespace editor::commands {

namespace {

using Reveal = document::PropertyReveal;

bool animated(const std::optional<document::LayerForm>& form, const document::PropertyRow& row) {
    if (!form) return false;
    const std::optional<document::StoredProperty> stored = form->read(row.path, row.kind);
    // Either keys or the optional second part of the stored property is enough, so a property
    // without keys can still count. A plain constant does not.
    return stored && (animation::param_has_keys(stored->first) || stored->second.has_value());
}

// The property rows of `layer` that `reveal` shows.
std::vector<document::PropertyRow> revealed_rows(const model::Layer& layer, const Reveal& reveal) {
    std::vector<document::PropertyRow> rows = document::list_layer_properties(layer);
    // No filter means every property is shown, not none.
    if (reveal.kind == Reveal::Kind::None) return rows;
    std::optional<document::LayerForm> form;
    // Built once for the whole layer, and only for the filter that reads stored values. If no form
    // can be made, animated answers false for each row and nothing is shown.
    if (reveal.kind == Reveal::Kind::Animated) form = document::LayerForm::of(layer);
    std::vector<document::PropertyRow> shown;
    for (document::PropertyRow& row : rows) {
        bool show = false;
        switch (reveal.kind) {
            case Reveal::Kind::Animated: show = animated(form, row); break;
            case Reveal::Kind::Path: show = row.path == reveal.path; break;
            case Reveal::Kind::Effects: show = row.section == document::PropertySection::Effects; break;
            case Reveal::Kind::Masks: show = row.section == document::PropertySection::Masks; break;
            case Reveal::Kind::None: show = true; break;
        }
        if (show) shown.push_back(std::move(row));
    }
    return shown;
}

bool is_shown(const document::DocumentSession& session, const model::Layer& layer) {
    // A shy layer disappears only while the session hides shy layers.
    return !(session.hide_shy && layer.shy);
}

bool is_unfolded(const document::DocumentSession& session, const model::Layer& layer) {
    // The key pairs the composition with the layer id, so the fold state belongs to the
    // composition in view.
    return session.unfolded_rows.contains({session.comp_in_view, layer.id});
}

// Calls `visit(layer, unfolded, reveal)` for each layer the timeline shows, front layer
// first, until it answers false.
template <typename Visit>
void each_shown_layer(const Editor& editor, Visit&& visit) {
    const document::DocumentSession* session = document::current_session(editor.documents);
    if (!session) return;
    const model::Composition* comp = document::comp_in_view(editor.documents);
    if (!comp) return;
    const auto& layers = comp->layers;
    // The front layer is last in the list, so the walk runs backwards. Testing before the
    // decrement ends it at index 0 without wrapping the unsigned counter, and skips an empty list.
    for (std::size_t i = layers.size(); i-- > 0;) {
        const model::Layer& layer = layers[i];
        // A hidden layer is passed over without a visit, so it takes up no height and the rows
        // below close up.
        if (is_shown(*session, layer) && !visit(layer, is_unfolded(*session, layer), session->reveal)) return;
    }
}

// A scroll that is not finite would place every row nowhere: it counts as none.
float rows_scroll(float scroll) { return std::isfinite(scroll) ? scroll : 0.0f; }

}  // namespace

std::vector<TimelineRow> timeline_rows(const Editor& editor) {
    std::vector<TimelineRow> rows;
    float top = 0;
    each_shown_layer(editor, [&](const model::Layer& layer, bool unfolded, const Reveal& reveal) {
        rows.push_back({layer.id, std::nullopt, top, kLayerRowHeight});
        // A folded layer advances the top by one layer row; an unfolded one with two shown
        // properties adds two property rows on top of that.
        top += kLayerRowHeight;
        if (!unfolded) return true;
        for (document::PropertyRow& row : revealed_rows(layer, reveal)) {
            rows.push_back({layer.id, std::move(row), top, kPropertyRowHeight});
            top += kPropertyRowHeight;
        }
        return true;
    });
    return rows;
}

float timeline_row_y(const TimelineRow& row, float scroll) {
    // Maps a content top to a y inside the timeline: a row with top 0 sits right under the ruler
    // when the scroll is 0, and moves up as the scroll grows.
    return row.top + kTimelineRulerHeight - rows_scroll(scroll);
}

std::optional<TimelineRow> timeline_row_at(const Editor& editor, float y) {
    const document::DocumentSession* session = document::current_session(editor.documents);
    if (!session) return std::nullopt;
    // The reverse of timeline_row_y, with the window offset taken off as well.
    const float local = (editor.timeline_bounds ? y - editor.timeline_bounds->top() : 0.0f) - kTimelineRulerHeight +
                        rows_scroll(session->timeline_scroll);
    // The tops add up as in timeline_rows, so both agree on every boundary.
    std::optional<TimelineRow> hit;
    float top = 0;
    // The comparison is strict, so a y exactly on a boundary belongs to the lower row.
    const auto reaches = [&](float height) { return local < top + height; };
    each_shown_layer(editor, [&](const model::Layer& layer, bool unfolded, const Reveal& reveal) {
        // Decides only at the first layer: later ones are reached after the rows above were found
        // to end at or before this y.
        if (!(top <= local)) return false;  // above the rows, or NaN
        if (reaches(kLayerRowHeight)) {
            hit = TimelineRow{layer.id, std::nullopt, top, kLayerRowHeight};
            return false;
        }
        top += kLayerRowHeight;
        if (!unfolded) return true;
        for (document::PropertyRow& row : revealed_rows(layer, reveal)) {
            if (reaches(kPropertyRowHeight)) {
                hit = TimelineRow{layer.id, std::move(row), top, kPropertyRowHeight};
                return false;
            }
            top += kPropertyRowHeight;
        }
        return true;
    });
    // Still empty when y lies below the last row.
    return hit;
}

// Finds a property only while its row is on show: the layer must be visible and unfolded, and the
// path must pass the current filter. The value graph looks its property up here, so it empties
// when that row is hidden.
std::optional<document::PropertyRow> timeline_property_row(const Editor& editor, const model::Layer& layer,
                                                           std::string_view path) {
    const document::DocumentSession* session = document::current_session(editor.documents);
    if (!session || !is_shown(*session, layer) || !is_unfolded(*session, layer)) return std::nullopt;
    for (document::PropertyRow& row : revealed_rows(layer, session->reveal))
        if (row.path == path) return std::move(row);
    return std::nullopt;
}

float timeline_content_height(const Editor& editor) {
    float height = 0;
    each_shown_layer(editor, [&](const model::Layer& layer, bool unfolded, const Reveal& reveal) {
        // The ruler is not counted; this is the height of the rows alone.
        height += kLayerRowHeight;
        if (unfolded) height += static_cast<float>(revealed_rows(layer, reveal).size()) * kPropertyRowHeight;
        return true;
    });
    return height;
}

}  // namespace editor::commands
