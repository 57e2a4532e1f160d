#include "editor/controller/window_callbacks.hpp"

#include <cmath>
#include <utility>

#include "editor/commands/parent_link.hpp"
#include "editor/commands/view_commands.hpp"

namespace editor::controller {

namespace {

// A handler that runs `step` on the editor.
ui::Handler editor_step(WeakEditor editor, void (*step)(Editor&, EditorHost&)) {
    return ui::handler(
        [editor = std::move(editor), step](gui::Window&, gui::App& app) { update_editor(app, editor, step); });
}

}  // namespace

ui::Handler toggle_learn_panel(WeakEditor editor) {
    return editor_step(std::move(editor), commands::toggle_learn_panel);
}

ui::Handler toggle_hide_shy(WeakEditor editor) { return editor_step(std::move(editor), commands::toggle_hide_shy); }

ui::Handler close_card_menu(WeakEditor editor) { return editor_step(std::move(editor), commands::close_card_menu); }

gui::Listener<gui::MouseDownEvent> open_layer_menu_at(WeakEditor editor) {
    return [editor = std::move(editor)](const gui::MouseDownEvent& event, gui::Window&, gui::App& app) {
        update_editor(app, editor, [&event](Editor& e, EditorHost& host) {
            commands::open_viewer_layer_menu(e, host, event.position);
        });
    };
}

gui::Listener<gui::MouseDownEvent> start_follow_drag(WeakEditor editor, std::uint64_t layer) {
    return [editor = std::move(editor), layer](const gui::MouseDownEvent& event, gui::Window&, gui::App& app) {
        app.stop_propagation();
        update_editor(app, editor, [&event, layer](Editor& e, EditorHost& host) {
            commands::parent_link_press(e, host, layer, event);
        });
    };
}

void record_tool_row_width(ToolRowWidth cell, gui::Bounds bounds, gui::Window& window) {
    const float width = bounds.size.width;
    if (!cell || (cell->has_value() && std::fabs(**cell - width) <= 0.5f)) return;
    *cell = width;
    window.refresh();
}

}  // namespace editor::controller
