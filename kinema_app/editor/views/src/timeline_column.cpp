#include "editor/views/timeline_column.hpp"

#include <string>

#include "editor/commands/text_edit_keys.hpp"
#include "editor/views/timeline_header.hpp"
#include "editor/views/timeline_panel.hpp"
#include "gui/element/div.hpp"
#include "gui/window/window.hpp"

namespace editor::views {

namespace {

// While text is typed on the canvas its keys go to the text before any binding of the area
// takes them: Backspace deletes a letter, not the layer, and a key that types goes to the
// focused element's text input, so "v" types a "v" there instead of picking a tool.
void type_on_canvas_key(const controller::WeakEditor& weak, const gui::KeyDownEvent& event, gui::Window& window,
                        gui::App& app) {
    bool handled = false;
    controller::update_editor(
        app, weak, [&](Editor& e, EditorHost& host) { handled = commands::text_edit_key_down(e, host, event); });
    if (handled || window.type_into_input(event)) app.stop_propagation();
}

gui::AnyElement timeline_area(const Editor& editor, const controller::WeakEditor& weak, gui::Window& own_window,
                              gui::App& own_app) {
    gui::Div area = gui::div()
                        .id("timeline-area")
                        .key_context(std::string(kAreaKeyContext))
                        .flex()
                        .flex_col()
                        .flex_1()
                        .min_h(0)
                        .capture_key_down([weak](const gui::KeyDownEvent& event, gui::Window& window, gui::App& app) {
                            type_on_canvas_key(weak, event, window, app);
                        })
                        .child(gui::div().flex_1().min_h(0).relative().child(
                            render_timeline_panel(editor, weak, own_window, own_app)));
    if (editor.views.canvas_focus) area.track_focus(*editor.views.canvas_focus);
    return area;
}

}  // namespace

gui::AnyElement timeline_column(const Editor& editor, const controller::WeakEditor& weak, gui::Window& window,
                                gui::App& app) {
    return gui::div()
        .flex()
        .flex_col()
        .size_full()
        .child(timeline_header(editor, weak, app))
        .child(timeline_area(editor, weak, window, app));
}

}  // namespace editor::views
