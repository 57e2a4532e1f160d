/*
 * Carries out the commands that change how the document is looked at: viewer zoom and pan,
 * timeline zoom and scroll, display switches, menus and the preview cache. Handlers write a field
 * of the editor or the current session, or call the host, and then usually finish with
 * host.notify() so that the views follow. Timeline zooming from the commands and from the wheel
 * meets in zoom_timeline_about, so both share the same limits and the same fixed point. Commands
 * that need a session leave its state alone when there is none.
 */
#include "editor/commands/view_commands.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "document/sessions/session_list.hpp"
#include "editor/commands/edit_frame.hpp"
#include "editor/commands/editor_tick.hpp"
#include "editor/commands/timeline_geometry.hpp"
#include "editor/commands/timeline_rows.hpp"
#include "platform/clamp.hpp"

namespace editor::commands {

namespace {

using model::UiRow;
using platform::not_negative;

constexpr float kWheelLine = 16.0f;  // pixels a wheel line scrolls

// The zoom factor of a wheel turn of `dy` pixels.
double wheel_zoom_factor(float dy) { return std::exp(static_cast<double>(dy) / 200.0); }

// Measured from the viewer's own top left corner, not the window's, which is the space the host's
// zoom calls take their anchor in. A viewer of 800 by 600 gives (400, 300).
ViewerPoint viewport_centre(const EditorHost& host) {
    const ViewerPoint size = host.viewer_size();
    return {size.x * 0.5, size.y * 0.5};
}

// Scales the timeline by `factor` keeping the time at `x` pixels into the track area in
// place, unless the left edge would go below 0 s.
void zoom_timeline_about(document::DocumentSession& session, double factor, double x) {
    // The old zoom is limited as well as the new one, since both are divisors below.
    const double old_zoom = timeline_zoom_limited(session.timeline_zoom);
    const double new_zoom = timeline_zoom_limited(old_zoom * factor);
    session.timeline_zoom = new_zoom;
    // The time under x is start + x / zoom, and the new start is solved so that this stays equal.
    // With start 2, zoom 100 and x 300 the time is 5; a factor of 1.5 gives zoom 150 and start 2 +
    // 3 - 2 = 3, and 3 + 300 / 150 is 5 again. When the limit holds the zoom where it was, the two
    // quotients cancel and the start does not move.
    session.timeline_start = not_negative(session.timeline_start + x / old_zoom - x / new_zoom);
}

void zoom_timeline(Editor& editor, EditorHost& host, double factor) {
    // The commands have no pointer position, so the middle of the track area stays in place.
    if (document::DocumentSession* session = current_session(editor))
        zoom_timeline_about(*session, factor, static_cast<double>(not_negative(session->timeline_width)) * 0.5);
    host.notify();
}

void flip(bool& flag, EditorHost& host) {
    flag = !flag;
    host.notify();
}

}  // namespace

void zoom_in(Editor&, EditorHost& host) {
    host.zoom_viewer_by(1.25, viewport_centre(host));
    host.notify();
}

void zoom_out(Editor&, EditorHost& host) {
    // 0.8 is the inverse of the 1.25 in zoom_in, so one step in and one step out cancel.
    host.zoom_viewer_by(0.8, viewport_centre(host));
    host.notify();
}

void zoom_actual(Editor&, EditorHost& host) {
    host.set_viewer_zoom(1.0, viewport_centre(host));
    host.notify();
}

void zoom_fit(Editor& editor, EditorHost& host) {
    // Only leaves a request; the viewer's zoom is not changed in this call.
    editor.fit_pending = true;
    host.notify();
}

void timeline_zoom_in(Editor& editor, EditorHost& host) { zoom_timeline(editor, host, 1.5); }

void timeline_zoom_out(Editor& editor, EditorHost& host) { zoom_timeline(editor, host, 2.0 / 3.0); }

void timeline_fit(Editor& editor, EditorHost& host) {
    // Marks the timeline as not fitted and leaves its zoom and start as they are for now.
    if (document::DocumentSession* session = current_session(editor)) session->timeline_fitted = false;
    host.notify();
}

void toggle_grid(Editor& editor, EditorHost& host) { flip(editor.show_grid, host); }
void toggle_safe_areas(Editor& editor, EditorHost& host) { flip(editor.show_safe_areas, host); }
void toggle_checkerboard(Editor& editor, EditorHost& host) { flip(editor.show_checkerboard, host); }
void toggle_graph(Editor& editor, EditorHost& host) { flip(editor.show_graph, host); }

void set_graph_mode(Editor& editor, EditorHost& host, std::size_t index) {
    // Sets the flag from the index rather than flipping it, so choosing the same entry twice
    // changes nothing.
    editor.show_graph = index == 1;
    host.notify();
}
void set_preview_quality(Editor& editor, EditorHost& host, std::size_t index) {
    // Index 0 stays 0, which viewer_quality reads as following the zoom. The cap is applied before
    // the cast, so a large index cannot wrap round to a small one.
    editor.preview_resolution = static_cast<std::uint32_t>(std::min<std::size_t>(index, kCoarsestPreview));
    host.notify();
}
void toggle_learn_panel(Editor& editor, EditorHost& host) { flip(editor.show_learn_panel, host); }

void toggle_hide_shy(Editor& editor, EditorHost& host) {
    if (document::DocumentSession* session = current_session(editor)) session->hide_shy = !session->hide_shy;
    host.notify();
}

void toggle_region(Editor& editor, EditorHost& host) {
    // With a region present the command only removes it and leaves the mode alone; without one it
    // switches the drawing mode on or off. The test has to come before the reset, or removing a
    // region would also switch the mode.
    if (!editor.region) editor.region_mode = !editor.region_mode;
    editor.region.reset();
    host.notify();
}

// The window's own state: the editor's views need not redraw.
void toggle_full_screen(Editor&, EditorHost& host) { host.toggle_full_screen(); }

void close_layer_menu(Editor& editor, EditorHost& host) {
    editor.layer_menu.reset();
    host.notify();
}

void close_card_menu(Editor& editor, EditorHost& host) {
    editor.card_menu.reset();
    host.notify();
}

void open_viewer_layer_menu(Editor& editor, EditorHost& host, gui::Point at) {
    const document::DocumentSession* session = current_session(editor);
    if (!session || session->selection.layers.empty()) return;
    // With several layers selected the menu is for the first of them, and it keeps the view it was
    // opened in.
    editor.layer_menu = LayerMenu{at.x, at.y, session->selection.layers.front(), *current_view(editor)};
    editor.layer_menu_keys = false;
    host.notify();
}

void open_card_menu(Editor& editor, EditorHost& host, gui::Point at, CardTarget target) {
    editor.layer_menu.reset();
    // The current view replaces the one the caller put in the target; without a current view the
    // caller's stays.
    if (const std::optional<CompView> view = current_view(editor)) target.view = *view;
    const document::DocumentSession* session = current_session(editor);
    // The menu remembers the content revision it was opened at, or 0 without a session.
    editor.card_menu = CardMenu{at.x, at.y, std::move(target), session ? session->content_revision : 0};
    host.notify();
}

void show_start(Editor& editor, EditorHost& host) { document::show_start_screen(editor.documents, host); }

void clear_preview(Editor& editor, EditorHost& host) {
    document::frame_cache_clear(editor.preview_cache);
    // The record of requested frames goes together with the frames, so neither outlives the other.
    editor.preview_requested.clear();
    show_text_toast(host, UiRow::PreviewMemoryCleared);
    host.notify();
}

void viewer_wheel(Editor&, EditorHost& host, const gui::ScrollWheelEvent& event) {
    const gui::Point delta = event.delta.pixels(kWheelLine);
    // A movement that is not finite drops a zoom altogether, while a pan treats it as no movement.
    const bool finite = std::isfinite(delta.x) && std::isfinite(delta.y);
    if (event.modifiers.control) {
        const std::optional<ViewerPoint> origin = host.viewer_origin();
        if (!origin || !finite) return;
        // The event is in window pixels, so the viewer's origin is taken off: a pointer at (500,
        // 400) with the origin at (200, 100) anchors the zoom at (300, 300).
        const ViewerPoint anchor{static_cast<double>(event.position.x) - origin->x,
                                 static_cast<double>(event.position.y) - origin->y};
        // The factor is exponential, so equal turns back and forth cancel: 200 pixels multiply the
        // zoom by about 2.72, and -200 divide it by the same.
        host.zoom_viewer_by(wheel_zoom_factor(delta.y), anchor);
    } else {
        host.pan_viewer_by(finite ? delta.x : 0.0, finite ? delta.y : 0.0);
    }
    host.notify();
}

void timeline_wheel(Editor& editor, EditorHost& host, const gui::ScrollWheelEvent& event) {
    document::DocumentSession* session = current_session(editor);
    if (!session) return;
    const gui::Point delta = event.delta.pixels(kWheelLine);
    // Tested before anything is written, so that not-a-number does not reach the session's zoom,
    // scroll or start.
    if (!std::isfinite(delta.x) || !std::isfinite(delta.y)) {
        host.notify();
        return;
    }
    if (event.modifiers.alt || event.modifiers.control) {
        // The distance into the track area, past the label column. A pointer over the labels
        // counts as 0, which keeps the left edge's time in place.
        const float x = editor.timeline_bounds
                            ? not_negative(event.position.x - editor.timeline_bounds->origin.x - kTimelineLabelWidth)
                            : 0.0f;
        zoom_timeline_about(*session, wheel_zoom_factor(delta.y), static_cast<double>(x));
    } else {
        // Content 300 high can scroll to 260; content of 40 or less gives a limit of 0 and cannot
        // scroll. As the limit is never below 0, the result stays between 0 and the limit.
        const float limit = not_negative(timeline_content_height(editor) - 40.0f);
        session->timeline_scroll = std::min(limit, not_negative(session->timeline_scroll - delta.y));
        // Pixels become time through the zoom: a delta of 50 at zoom 100 moves the start back by
        // 0.5, stopping at 0.
        session->timeline_start = not_negative(session->timeline_start - static_cast<double>(delta.x) /
                                                                              timeline_zoom_limited(session->timeline_zoom));
    }
    host.notify();
}

}  // namespace editor::commands
