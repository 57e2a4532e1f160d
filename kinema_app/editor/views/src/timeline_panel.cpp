/*
 * Renders the timeline as one painted canvas with elements laid over it. A render first settles
 * the track width and zoom in the session, then computes the rows, then lets the painters append
 * to one TimelinePaint. Its shapes go to the canvas and its texts become children of the root,
 * followed by the row elements. The canvas reports its bounds to the editor when it is laid out,
 * and pointer presses and the wheel are handled on the root.
 */
#include "editor/views/timeline_panel.hpp"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "document/sessions/session_view.hpp"
#include "editor/commands/timeline_geometry.hpp"
#include "editor/commands/timeline_pointer.hpp"
#include "editor/commands/value_graph_layout.hpp"
#include "editor/commands/view_commands.hpp"
#include "editor/controller/window_callbacks.hpp"
#include "editor/paint/timeline_canvas.hpp"
#include "editor/views/timeline_frame.hpp"
#include "editor/views/timeline_rows_view.hpp"
#include "editor/views/timeline_ruler.hpp"
#include "editor/views/timeline_tracks.hpp"
#include "editor/views/value_graph.hpp"
#include "gui/element/div.hpp"
#include "gui/element/media.hpp"
#include "model/ui_rows.hpp"
#include "model/ui_strings.hpp"
#include "ui/appearance.hpp"
#include "ui/palette.hpp"
#include "ui/text_preset.hpp"

namespace editor::views {

namespace {

// Keeps the track width for the zoom buttons and, while the view waits for a fit, fits the
// zoom to the composition and scrolls to its start. A fit made before the canvas was laid
// out is drawn but not kept: the next frame fits again to the real width.
void settle_view(const Editor& editor, const controller::WeakEditor& weak, double duration, gui::Size size,
                 gui::App& app) {
    // Dereferenced without a check: render_timeline_panel has already returned when there is no
    // current session.
    const document::DocumentSession& shown = *document::current_session(editor.documents);
    const float width = std::max(size.width, 100.0f);
    // Nothing to store, so the editor is not updated on every render. The exact float comparison
    // works because the stored width came from this same calculation.
    if (shown.timeline_fitted && shown.timeline_width == width) return;
    const std::optional<controller::EditorEntity> entity = weak.upgrade();
    if (!entity) return;
    const bool laid_out = editor.timeline_bounds.has_value();
    app.update(*entity, [&](Editor& e, gui::Context<Editor>&) {
        document::DocumentSession* session = current_session(e);
        if (!session) return;
        session->timeline_width = width;
        // The width is stored even when the view is already fitted, but the zoom is then left
        // alone: widening the panel from 800 to 1000 updates `timeline_width` only.
        if (session->timeline_fitted) return;
        // With a width of 1020 and a duration of 10, the 2% margin gives 1020 / 10.2 = 100 pixels
        // per second, before the zoom limits apply.
        session->timeline_zoom = fitted_zoom(width, duration);
        session->timeline_start = 0;
        // Stays false until the canvas has bounds, which is what makes a later render fit again.
        session->timeline_fitted = laid_out;
    });
}

// The chosen property is kept as a layer and a path and looked up again on each render. If the
// lookup finds nothing, no graph is drawn.
void paint_value_graph(const Editor& editor, TimelinePaint& out, gui::App& app) {
    if (!editor.show_graph || !editor.graph_property) return;
    const std::optional<commands::GraphedProperty> graphed =
        commands::graphed_property(editor, editor.graph_property->layer, editor.graph_property->path);
    if (graphed) render_value_graph(editor, *graphed, out, app);
}

gui::AnyElement empty_hint(const ui::Palette& palette) {
    return gui::div()
        .absolute()
        .left(commands::kTimelineLabelWidth + 24)
        .top(48)
        .flex()
        .flex_row()
        .gap(8)
        .text_color(palette.text_secondary)
        .child(gui::svg().path("icons/layers.svg").w(16).h(16))
        .child(ui::with_text_style(gui::div(), ui::preset::caption).child(model::ui_string(model::UiRow::NoLayersYet)));
}

gui::AnyElement track_canvas(const controller::WeakEditor& weak, std::vector<paint::TimelineShape> shapes) {
    // The first callback runs with the laid-out bounds and records them; the second paints. The
    // second is mutable because it moves its shapes out, so it serves one paint, and each render
    // builds a new canvas.
    return gui::canvas([weak](gui::Bounds bounds, gui::Window& window,
                              gui::App& app) { paint::record_canvas_bounds(weak, bounds, window, app); },
                       [canvas = paint::TimelineCanvas{std::move(shapes), weak}](
                           gui::Bounds bounds, gui::Window& window, gui::App& app) mutable {
                           paint::paint_timeline_canvas(std::move(canvas), bounds, window, app);
                       })
        .size_full();
}

}  // namespace

TimelinePaint paint_timeline(const Editor& editor, const document::DocumentSession& session,
                             const model::Composition& comp, const std::vector<commands::TimelineRow>& rows,
                             gui::Size size, gui::Window& window, gui::App& app) {
    const ui::Palette& palette = ui::current_palette(app);
    TimelinePaint paint;
    // Worked out once and passed to both the ruler and the playhead painter, so that the two agree
    // on its position.
    const PlayheadMark playhead = playhead_mark(editor, session, window);
    // The call order is the stacking order, since the painters append to the same lists: tracks,
    // then the graph, then the ruler, with the playhead last.
    paint_tracks(editor, session, comp, rows, size, palette, paint);
    paint_value_graph(editor, paint, app);
    // Over the tracks, so that a row scrolled half under the ruler leaves it whole.
    paint_ruler(editor, session, comp, size, playhead, palette, window, paint);
    paint_playhead(playhead, size, palette, paint);
    if (rows.empty()) paint.texts.push_back(empty_hint(palette));
    return paint;
}

gui::AnyElement render_timeline_panel(const Editor& editor, const controller::WeakEditor& weak, gui::Window& window,
                                      gui::App& app) {
    const ui::Palette& palette = ui::current_palette(app);
    const document::DocumentSession* session = document::current_session(editor.documents);
    const model::Composition* in_view = document::comp_in_view(editor.documents);
    if (!session || !in_view) return gui::div();
    // A copy, so that the rest of the render reads the same composition even though settle_view
    // updates the editor in between.
    const model::Composition comp = *in_view;

    const gui::Size size = commands::timeline_track_area(editor);
    // Has to come before the rows and the painting, so that a new zoom and start already count in
    // this render.
    settle_view(editor, weak, comp.duration, size, app);
    // The same rows feed the canvas and the row elements below, which keeps the tracks and their
    // labels in step.
    const std::vector<commands::TimelineRow> rows = commands::timeline_rows(editor);
    TimelinePaint paint = paint_timeline(editor, *session, comp, rows, size, window, app);

    gui::Div root =
        gui::div()
            .id("timeline")
            .relative()
            .size_full()
            .overflow_hidden()
            .bg(palette.sunken_strong)
            .on_mouse_down(gui::MouseButton::Left,
                           controller::run_on_editor_for<gui::MouseDownEvent>(weak, commands::timeline_press))
            .on_mouse_down(gui::MouseButton::Right,
                           controller::run_on_editor_for<gui::MouseDownEvent>(weak, commands::timeline_context_press))
            .on_scroll_wheel(controller::run_on_editor_for<gui::ScrollWheelEvent>(weak, commands::timeline_wheel))
            .child(track_canvas(weak, std::move(paint.shapes)));
    // Added after the canvas so that the texts lie over the painted shapes; the row elements
    // follow and come on top.
    for (gui::AnyElement& text : paint.texts) root.child(std::move(text));
    root.child(
        render_timeline(editor, weak, rows, comp, session->timeline_scroll, ui::is_advanced_mode(app), window, app));
    return root;
}

}  // namespace editor::views
