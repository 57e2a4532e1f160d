#pragma once
// Listeners of the editor window's elements whose whole work is one change of editor state.
// Each reaches the editor through its weak handle and does nothing once it is gone.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "editor/controller/editor_entity.hpp"
#include "gui/element/div.hpp"
#include "gui/geometry.hpp"
#include "gui/window/window.hpp"
#include "ui/handler.hpp"

namespace editor::controller {

// A click handler that runs `step` on the editor.
ui::Handler run_on_editor(WeakEditor editor, EditorStep step);

// A value handler that runs `step` on the editor with the new value.
template <class V>
ui::ValueHandler<V> run_on_editor_with(WeakEditor editor, std::function<void(Editor&, EditorHost&, V)> step) {
    return ui::value_handler<V>(
        [editor = std::move(editor), step = std::move(step)](V value, gui::Window&, gui::App& app) {
            update_editor(app, editor, [&step, &value](Editor& e, EditorHost& host) { step(e, host, value); });
        });
}

// A pointer listener that runs `step` on the editor with the event.
template <class Event>
gui::Listener<Event> run_on_editor_for(WeakEditor editor,
                                       std::function<void(Editor&, EditorHost&, const Event&)> step) {
    return [editor = std::move(editor), step = std::move(step)](const Event& event, gui::Window&, gui::App& app) {
        update_editor(app, editor, [&step, &event](Editor& e, EditorHost& host) { step(e, host, event); });
    };
}

// The title bar's help button: shows or hides the learn panel.
ui::Handler toggle_learn_panel(WeakEditor editor);
// The timeline header's toggle: whether the current document hides its shy layers.
ui::Handler toggle_hide_shy(WeakEditor editor);
// A secondary press on the viewer: the layer menu of the first selected layer at the pointer,
// offering the layer commands; nothing without a selected layer.
gui::Listener<gui::MouseDownEvent> open_layer_menu_at(WeakEditor editor);
// A press on the link icon of `layer`'s timeline row starts dragging its follow link. The
// press goes no further, so the row behind the icon does not see it.
gui::Listener<gui::MouseDownEvent> start_follow_drag(WeakEditor editor, std::uint64_t layer);
// A press on a timeline property row: the value graph shows `layer`'s property at `path`.
gui::Listener<gui::MouseDownEvent> pick_graph_property(WeakEditor editor, std::uint64_t layer, std::string path);
// Closes the inspector card's menu.
ui::Handler close_card_menu(WeakEditor editor);

// The tool row's last measured width, shared by the main view's frames; none before the first.
using ToolRowWidth = std::shared_ptr<std::optional<float>>;

// Prepaint of the canvas over the tool row: keeps the row's width and redraws the window when
// it changed by more than half a pixel; a width that is not finite is ignored.
void record_tool_row_width(ToolRowWidth cell, gui::Bounds bounds, gui::Window& window);

}  // namespace editor::controller
