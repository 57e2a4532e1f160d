/*
 * Makes the listeners and handlers that the window's views attach, each holding the editor weakly
 * and reaching it through update_editor when the event comes. Those that need no event share
 * run_on_editor; the others pass on the event, a layer or a property path. The last function
 * instead records a measured width for the next render.
 */
#include "editor/controller/window_callbacks.hpp"

#include <cmath>
#include <utility>

#include "editor/commands/parent_link.hpp"
#include "editor/commands/timeline_pointer.hpp"
#include "editor/commands/view_commands.hpp"

namespace editor::controller {

// The step is kept in the handler and runs anew on each call, so it must not use up what it
// captured.
ui::Handler run_on_editor(WeakEditor editor, EditorStep step) {
    return ui::handler([editor = std::move(editor), step = std::move(step)](gui::Window&, gui::App& app) {
        update_editor(app, editor, step);
    });
}

ui::Handler toggle_learn_panel(WeakEditor editor) {
    return run_on_editor(std::move(editor), commands::toggle_learn_panel);
}

ui::Handler toggle_hide_shy(WeakEditor editor) { return run_on_editor(std::move(editor), commands::toggle_hide_shy); }

ui::Handler close_card_menu(WeakEditor editor) { return run_on_editor(std::move(editor), commands::close_card_menu); }

gui::Listener<gui::MouseDownEvent> open_layer_menu_at(WeakEditor editor) {
    return run_on_editor_for<gui::MouseDownEvent>(std::move(editor),
                                                  [](Editor& e, EditorHost& host, const gui::MouseDownEvent& event) {
                                                      commands::open_viewer_layer_menu(e, host, event.position);
                                                  });
}

gui::Listener<gui::MouseDownEvent> start_follow_drag(WeakEditor editor, std::uint64_t layer) {
    return [editor = std::move(editor), layer](const gui::MouseDownEvent& event, gui::Window&, gui::App& app) {
        // Keeps the press that starts a follow drag from also reaching the listeners that would
        // come after this one.
        app.stop_propagation();
        update_editor(app, editor, [&event, layer](Editor& e, EditorHost& host) {
            commands::parent_link_press(e, host, layer, event);
        });
    };
}

gui::Listener<gui::MouseDownEvent> pick_graph_property(WeakEditor editor, std::uint64_t layer, std::string path) {
    return [editor = std::move(editor), layer, path = std::move(path)](const gui::MouseDownEvent&, gui::Window&,
                                                                       gui::App& app) {
        // The path stays in the listener for later clicks; the step only borrows it.
        update_editor(app, editor, [layer, &path](Editor& e, EditorHost& host) {
            commands::pick_graph_property(e, host, layer, path);
        });
    };
}

// Keeps the measured width and asks for a redraw only when it moved by more than half a pixel, so
// measuring does not redraw without end. With 200 kept, 200.4 is dropped, while 201 is stored and
// redraws. An empty cell takes the first finite width.
void record_tool_row_width(ToolRowWidth cell, gui::Bounds bounds, gui::Window& window) {
    const float width = bounds.size.width;
    // A width that is not a number would never equal the kept one and redraw every frame.
    if (!cell || !std::isfinite(width) || (cell->has_value() && std::fabs(**cell - width) <= 0.5f)) return;
    *cell = width;
    // Comes after the store, so the redraw it asks for reads the new width.
    window.refresh();
}

}  // namespace editor::controller
