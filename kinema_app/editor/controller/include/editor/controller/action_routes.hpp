#pragma once
// Where each of the editor's 106 actions goes: one handler per action type, run inside an
// update of the editor. The editor view's root element carries one listener per action.

#include <span>
#include <typeindex>

#include "editor/controller/editor_entity.hpp"
#include "editor/editor.hpp"
#include "editor/editor_host.hpp"
#include "gui/element/div.hpp"
#include "gui/input/action.hpp"

namespace editor::controller {

using ActionHandler = void (*)(Editor&, EditorHost&);

struct ActionRoute {
    std::type_index type;
    ActionHandler handler;
    // Appends the bubble listener of `type` that runs `handler` on the editor.
    void (*attach)(gui::Div& root, const WeakEditor& editor, ActionHandler handler);
};

// Every editor action with its handler, in the order the listeners are attached.
std::span<const ActionRoute> action_routes();

// Runs the handler of `action`'s type; false, and nothing, for an action that is not the editor's.
bool route_editor_action(const gui::Action& action, Editor& editor, EditorHost& host);

// Attaches one listener per editor action to `root`, each holding only `editor` weakly.
gui::Div register_actions(gui::Div root, WeakEditor editor);

}  // namespace editor::controller
