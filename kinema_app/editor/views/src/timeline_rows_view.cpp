#include "editor/views/timeline_rows_view.hpp"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "document/sessions/documents.hpp"
#include "gui/element/div.hpp"
#include "model/edit_access.hpp"
#include "model/ui_strings.hpp"
#include "platform/placeholders.hpp"
#include "timeline_row_frame.hpp"
#include "ui/palette.hpp"
#include "ui/text_preset.hpp"

namespace editor::views {

namespace {

using commands::kTimelineLabelWidth;
using commands::kTimelineRulerHeight;

gui::AnyElement header(std::size_t layer_count, const ui::Palette& palette) {
    gui::Div count = ui::with_text_style(gui::div(), ui::preset::caption).text_color(palette.text_secondary);
    count.child(
        platform::fill_placeholders(model::ui_text(model::UiRow::LayerCount), {{"n", std::to_string(layer_count)}}));
    return gui::div()
        .absolute()
        .left(0)
        .top(0)
        .w(kTimelineLabelWidth)
        .h(kTimelineRulerHeight)
        .px(10)
        .flex()
        .flex_row()
        .items_center()
        .bg(palette.panel)
        .border_r(1)
        .border_b(1)
        .border_color(palette.border)
        .child(std::move(count));
}

// The layer form the property rows read, written once per layer.
class LayerForms {
public:
    const std::optional<document::LayerForm>& of(const model::Layer& layer) {
        if (layer_ != layer.id) {
            form_ = document::LayerForm::of(layer);
            layer_ = layer.id;
        }
        return form_;
    }

private:
    std::optional<document::LayerForm> form_;
    std::optional<std::uint64_t> layer_;
};

}  // namespace

gui::AnyElement keeps_press(gui::AnyElement control) {
    return gui::div()
        .flex()
        .flex_shrink_0()
        .on_mouse_down(gui::MouseButton::Left,
                       [](const gui::MouseDownEvent&, gui::Window&, gui::App& app) { app.stop_propagation(); })
        .child(std::move(control));
}

gui::AnyElement render_timeline(const Editor& editor, const controller::WeakEditor& weak,
                                const std::vector<commands::TimelineRow>& rows, const model::Composition& comp,
                                float scroll, bool advanced, gui::Window& window, gui::App& app) {
    const ui::Palette& palette = ui::current_palette(app);
    gui::Div column = gui::div().absolute().left(0).top(0).w(kTimelineLabelWidth).h_full().overflow_hidden();
    column.child(header(comp.layers.size(), palette));
    const document::DocumentSession* session = document::current_session(editor.documents);
    if (!session) return column;

    RowFrame frame{
        editor,           weak, palette, {session->session_number, comp.id, 0}, session->selection.layers, advanced,
        session->playhead};
    // A scroll that is not a number would place every row nowhere.
    const float shift = std::isfinite(scroll) ? scroll : 0.0f;
    LayerForms forms;
    for (const commands::TimelineRow& row : rows) {
        const float top = row.top + kTimelineRulerHeight - shift;
        if (top + row.height < kTimelineRulerHeight) continue;
        const std::size_t at = model::position_of(comp.layers, row.layer);
        if (at >= comp.layers.size()) continue;
        const model::Layer& layer = comp.layers[at];
        if (!row.property) {
            const bool unfolded = session->unfolded_rows.contains({comp.id, layer.id});
            column.child(layer_row(frame, layer, unfolded, top, window));
            continue;
        }
        const std::optional<document::LayerForm>& form = forms.of(layer);
        std::optional<document::StoredProperty> stored;
        if (form) stored = form->read(row.property->path, row.property->kind, row.property->prop);
        column.child(property_row(frame, layer, *row.property, stored, top));
    }
    return column;
}

}  // namespace editor::views
