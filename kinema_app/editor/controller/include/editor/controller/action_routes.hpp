#pragma once
// The editor's 106 actions in one table: each one's registration by name and its handler,
// run inside an update of the editor. The editor view's root element carries one listener
// per action.

#include <span>
#include <typeindex>

#include "editor/controller/editor_entity.hpp"
#include "editor/editor.hpp"
#include "editor/editor_host.hpp"
#include "gui/element/div.hpp"
#include "gui/input/action.hpp"
#include "gui/input/action_registry.hpp"

namespace editor::controller {

using ActionHandler = void (*)(Editor&, EditorHost&);

struct ActionRoute {
    std::type_index type;
    ActionHandler handler;
    // Registers the action under its name; false when the name was taken.
    bool (*add)(gui::ActionRegistry& registry);
    // Appends the bubble listener of `type` that runs `handler` on the app's editor.
    void (*attach)(gui::Div& root, ActionHandler handler);
};

// Every editor action with its handler, in registration order.
std::span<const ActionRoute> action_routes();

// Registers every editor action by name, in the table's order; false when a name was taken
// already (the others are registered all the same).
[[nodiscard]] bool register_editor_actions(gui::ActionRegistry& registry);

// Attaches one listener per editor action to `root`. Each finds the editor through the app's
// `EditorHandle` when it runs, so none keeps the editor alive and a gone editor is left alone.
gui::Div register_actions(gui::Div root);

}  // namespace editor::controller
