#include "editor/views/timeline_column.hpp"

#include <optional>
#include <string>

#include "editor/commands/text_edit_keys.hpp"
#include "editor/views/timeline_header.hpp"
#include "gui/element/div.hpp"
#include "gui/platform/platform.hpp"

namespace editor::views {

namespace {

// A key that types goes to the text input of the focused element (the canvas while text is
// typed on it) before a single-key binding of the area takes it: "v" types a "v" there.
bool type_into_focused_input(const gui::KeyDownEvent& event, gui::Window& window) {
    const gui::Modifiers& m = event.keystroke.modifiers;
    if (!event.keystroke.key_char || m.control || m.alt || m.platform) return false;
    gui::InputHandler* input = window.input_handler();
    if (!input) return false;
    input->replace_text(std::nullopt, *event.keystroke.key_char);
    return true;
}

// While text is typed on the canvas its keys go to the text before any binding of the area
// takes them: Backspace deletes a letter, not the layer.
void type_on_canvas_key(const controller::WeakEditor& weak, const gui::KeyDownEvent& event, gui::Window& window,
                        gui::App& app) {
    bool handled = false;
    controller::update_editor(
        app, weak, [&](Editor& e, EditorHost& host) { handled = commands::text_edit_key_down(e, host, event); });
    if (handled || type_into_focused_input(event, window)) app.stop_propagation();
}

gui::AnyElement timeline_area(const Editor& editor, const controller::WeakEditor& weak) {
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
                        // The timeline panel's place.
                        .child(gui::div().flex_1().min_h(0));
    if (editor.views.canvas_focus) area.track_focus(*editor.views.canvas_focus);
    return area;
}

}  // namespace

gui::AnyElement timeline_column(const Editor& editor, const controller::WeakEditor& weak, gui::Window&, gui::App& app) {
    return gui::div()
        .flex()
        .flex_col()
        .size_full()
        .child(timeline_header(editor, weak, app))
        .child(timeline_area(editor, weak));
}

}  // namespace editor::views
