/*
 * Supplies the frame the sheets share: the dialog layer, a scrolling body above a fixed footer,
 * the text styles and the choice tiles. A sheet builds its column from these helpers, sheet_layout
 * joins it to the footer, and open_sheet_layer shows the view as a dialog. confirm_sheet closes
 * that dialog first and leaves the editor's change to a later task.
 */
#include "editor/sheets/sheet_frame.hpp"

#include <algorithm>

#include "editor/controller/editor_window_route.hpp"
#include "editor/views/sheet_cancel_button.hpp"
#include "gui-kit/root.hpp"
#include "gui/app/executor.hpp"
#include "shell/panic.hpp"
#include "ui/activation.hpp"
#include "ui/components/button.hpp"
#include "ui/focus_ring.hpp"
#include "ui/palette.hpp"
#include "ui/text_preset.hpp"

namespace editor::sheets {

// The room above a sheet, and what the layer keeps of the window's height besides the body:
// its padding, the footer and a margin below.
constexpr float kSheetTop = 24;
constexpr float kOutsideBody = 120;

void open_sheet_layer(gui::Window& window, gui::App& app, gui::AnyView sheet, float width) {
    // The dialog needs the kit's root in this window, so a missing root stops the program here.
    if (!gui_kit::Root::of(window)) shell::panic("a sheet was opened in a window without the kit's root");
    gui_kit::Dialog layer;
    layer.width = width;
    layer.top = kSheetTop;
    layer.overlay_closable = false;  // a stray press must not drop what was filled in
    // The closure holds the view and makes a new element from it on each call.
    layer.content = [sheet = std::move(sheet)](gui::Window&, gui::App&) { return gui::AnyElement(sheet); };
    gui_kit::open_dialog(window, app, std::move(layer));
}

// The step runs in a spawned task and not inside the click. The task carries the window's handle
// and a weak editor instead of references, because either may be gone by the time it runs.
void confirm_sheet(gui::Window& window, gui::App& app, controller::WeakEditor editor, EditorStep apply) {
    gui_kit::close_dialog(window, app);
    app.spawn([handle = window.handle(), editor = std::move(editor), apply = std::move(apply)](gui::App& a) {
           controller::run_window_step(a, handle, editor, apply);
       })
        .detach();
}

gui::Div sheet_column() { return gui::div().flex_col().gap(12); }

gui::Div sheet_layout(gui::Window& window, gui::Div body, gui::Div footer) {
    const gui::Size size = window.viewport_size();
    // A window 900 high leaves 900 - 24 - 120 = 756 for the body. One 200 high would leave 56, so
    // the floor of 120 below applies and the body scrolls.
    const float room = size.height - kSheetTop - kOutsideBody;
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

gui::AnyElement choice_tile(gui::Window& window, gui::App& app, ChoiceTile tile) {
    const ui::Palette& p = ui::current_palette(app);
    gui::Div d = gui::div()
                     .id(tile.id)
                     .role("button")
                     .label(tile.name)
                     .selected(tile.chosen)
                     .flex_col()
                     .px(10)
                     .py(6)
                     .rounded(6)
                     .border(1)
                     .border_color(tile.chosen ? p.primary : p.border)
                     .when(tile.chosen, [&](gui::Div& r) { r.bg(p.primary_tint); })
                     .child(ui::with_text_style(gui::div(), ui::preset::body_strong).child(tile.name))
                     .child(ui::with_text_style(gui::div(), ui::preset::caption)
                                .text_color(p.text_secondary)
                                .child(std::move(tile.about)));
    // Returning here leaves out the focus, hover, click and key handling attached below, so an
    // unavailable tile is dimmed and cannot be chosen.
    if (!tile.available) return d.opacity(0.5f);
    return d.track_focus(ui::kept_tab_stop(window, app, tile.id))
        .focus_visible(gui::refine().shadow(ui::focus_ring_shadows(p)))
        .cursor_pointer()
        .hover(gui::refine().bg(p.hover))
        .on_click([f = tile.on_choose](const gui::ClickEvent&, gui::Window& w, gui::App& a) { (*f)(w, a); })
        .on_key_down([f = std::move(tile.on_choose)](const gui::KeyDownEvent& e, gui::Window& w, gui::App& a) {
            if (!ui::activates(e)) return;
            // Stops handlers further up from acting on the key press that chose the tile.
            a.stop_propagation();
            (*f)(w, a);
        });
}

gui::Div tile_grid(std::vector<gui::AnyElement> tiles, std::size_t columns) {
    // Three columns give 0.333 - 0.01 = 0.323 of the width each. The 3% left over holds the two
    // gaps of 6 once the grid is 400 wide; narrower, the third tile wraps. Zero columns count as
    // one, which avoids dividing by zero.
    const float share = 1.0f / static_cast<float>(std::max<std::size_t>(columns, 1)) - 0.01f;
    gui::Div grid = gui::div().flex_row().flex_wrap().gap(6);
    for (gui::AnyElement& tile : tiles)
        grid.child(gui::div().w(gui::relative(share)).flex().flex_col().child(std::move(tile)));
    return grid;
}

}  // namespace editor::sheets
