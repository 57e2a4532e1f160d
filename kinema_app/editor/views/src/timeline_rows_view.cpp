/*
 * Builds the label column beside the timeline's tracks: a header with the layer count and an
 * element for each row in view. render_timeline gathers what the rows share into one RowFrame,
 * then walks the given rows and hands them to layer_row or property_row. Rows outside the track
 * area are skipped, and with no current session the column holds the header alone.
 */
#include "editor/views/timeline_rows_view.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "document/sessions/documents.hpp"
#include "editor/commands/timeline_geometry.hpp"
#include "gui/element/div.hpp"
#include "layer_forms.hpp"
#include "model/scene/layer_index.hpp"
#include "model/ui_strings.hpp"
#include "platform/placeholders.hpp"
#include "timeline_row_frame.hpp"
#include "ui/palette.hpp"
#include "ui/text_preset.hpp"

namespace editor::views {

namespace {

using commands::kTimelineRulerHeight;

// Needs its own background, because rows scrolled upwards pass beneath it.
gui::AnyElement header(std::size_t layer_count, const ui::Palette& palette) {
    gui::Div count = ui::with_text_style(gui::div(), ui::preset::caption).text_color(palette.text_secondary);
    count.child(
        platform::fill_placeholders(model::ui_text(model::UiRow::LayerCount), {{"n", std::to_string(layer_count)}}));
    return row_box(0, kTimelineRulerHeight, palette).px(10).bg(palette.panel).child(std::move(count));
}

// Whether the row is the one of the layer under rename, whose text input keeps its state
// only while the row is built.
bool is_renaming(const Editor& editor, const commands::TimelineRow& row) {
    // The view is compared as well as the layer id, so a rename begun in one view does not keep a
    // row built in another.
    return !row.property && editor.rename && editor.rename->layer == row.layer &&
           editor.rename_of == current_view(editor);
}

}  // namespace

gui::AnyElement render_timeline(const Editor& editor, const controller::WeakEditor& weak,
                                const std::vector<commands::TimelineRow>& rows, const model::Composition& comp,
                                float scroll, bool advanced, gui::Window& window, gui::App& app) {
    const ui::Palette& palette = ui::current_palette(app);
    gui::Div column = gui::div().absolute().left(0).top(0).w(commands::kTimelineLabelWidth).h_full().overflow_hidden();
    const document::DocumentSession* session = document::current_session(editor.documents);
    if (!session) return column.child(header(comp.layers.size(), palette));

    RowFrame frame{
        editor,           weak, palette, {session->session_number, comp.id, 0}, session->selection.layers, advanced,
        session->playhead};
    // RowFrame promises sorted ids. The field is a copy, so the session's own selection keeps its
    // order.
    std::sort(frame.selected.begin(), frame.selected.end());
    const float bottom = commands::timeline_track_area(editor).height;
    const model::scene::LayerIndex index(comp);
    LayerForms forms;
    for (const commands::TimelineRow& row : rows) {
        const float top = commands::timeline_row_y(row, scroll);
        // Both comparisons are strict, so a row that just touches the ruler's lower edge or the
        // bottom of the track area is still built.
        const bool outside = top + row.height < kTimelineRulerHeight || top > bottom;
        if (outside && !is_renaming(editor, row)) continue;
        const std::optional<std::size_t> at = index.position_of(row.layer);
        // The rows and the composition arrive as separate arguments, so a row may name a layer the
        // composition does not hold; it is passed over.
        if (!at) continue;
        const model::Layer& layer = comp.layers[*at];
        if (!row.property) {
            const bool unfolded = session->unfolded_rows.contains({comp.id, layer.id});
            column.child(layer_row(frame, layer, unfolded, top, window));
            continue;
        }
        // A property that does not read still gets its row, with an empty `stored`.
        column.child(property_row(frame, layer, *row.property, forms.read(layer, *row.property), top));
    }
    // Last, over a row scrolled half under it.
    return column.child(header(comp.layers.size(), palette));
}

}  // namespace editor::views
