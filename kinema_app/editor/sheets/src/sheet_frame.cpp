#include "editor/sheets/sheet_frame.hpp"

#include <algorithm>

#include "editor/controller/editor_window_route.hpp"
#include "editor/views/sheet_cancel_button.hpp"
#include "gui-kit/root.hpp"
#include "gui/app/executor.hpp"
#include "shell/panic.hpp"
#include "ui/components/button.hpp"
#include "ui/palette.hpp"
#include "ui/text_preset.hpp"

namespace editor::sheets {

void open_sheet_layer(gui::Window& window, gui::App& app, gui::AnyView sheet, float width) {
    if (!gui_kit::Root::of(window)) shell::panic("a sheet was opened in a window without the kit's root");
    gui_kit::Dialog layer;
    layer.width = width;
    layer.content = [sheet = std::move(sheet)](gui::Window&, gui::App&) { return gui::AnyElement(sheet); };
    gui_kit::open_dialog(window, app, std::move(layer));
}

void confirm_sheet(gui::Window& window, gui::App& app, controller::WeakEditor editor, EditorStep apply) {
    gui_kit::close_dialog(window, app);
    app.spawn([handle = window.handle(), editor = std::move(editor), apply = std::move(apply)](gui::App& a) {
           controller::run_window_step(a, handle, editor, apply);
       })
        .detach();
}

// What the layer keeps of the window's height for itself: the room above it (a share of the
// window's width), its padding and close row, the footer and a margin below.
constexpr float kLayerTop = 0.15f;
constexpr float kOutsideBody = 160;

gui::Div sheet_column() { return gui::div().flex_col().gap(12); }

gui::Div sheet_layout(gui::Window& window, gui::Div body, gui::Div footer) {
    const gui::Size size = window.viewport_size();
    const float room = size.height - size.width * kLayerTop - kOutsideBody;
    return gui::div()
        .flex_col()
        .gap(12)
        .child(std::move(body).id("sheet-body").overflow_y_scroll().max_h(std::max(room, 120.0f)))
        .child(std::move(footer));
}

gui::Div sheet_title(std::string text) {
    return ui::with_text_style(gui::div(), ui::preset::title).child(std::move(text));
}

gui::Div sheet_hint(std::string text, gui::App& app) {
    return ui::with_text_style(gui::div(), ui::preset::body)
        .text_color(ui::current_palette(app).text_secondary)
        .child(std::move(text));
}

gui::Div section_label(std::string text, gui::App& app) {
    return ui::with_text_style(gui::div(), ui::preset::caption)
        .text_color(ui::current_palette(app).text_secondary)
        .child(std::move(text));
}

gui::Div sheet_footer(std::string ok, ui::Handler on_ok) {
    using namespace ui::components::button;
    return gui::div()
        .flex_row()
        .justify_end()
        .gap(8)
        .pt(8)
        .child(views::sheet_cancel_button())
        .child(Button("sheet-ok", std::move(ok)).variant(ButtonVariant::Primary).on_click(std::move(on_ok)));
}

}  // namespace editor::sheets
