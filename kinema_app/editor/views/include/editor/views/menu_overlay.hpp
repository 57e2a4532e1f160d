#pragma once
// The popup look the editor's context and card menus share: the popover panel, drawn above
// the whole window at a window point, that closes on a press outside.

#include <optional>
#include <vector>

#include "editor/controller/editor_entity.hpp"
#include "editor/editor_host.hpp"
#include "gui/element/element.hpp"
#include "gui/element/element_id.hpp"
#include "gui/geometry.hpp"
#include "ui/components/menu.hpp"

namespace editor::views {

// The menu of `items` in panel `id` with its top-left corner at `at`, deferred; a mouse
// press anywhere outside the panel runs `close` on the editor. Without items no panel is
// drawn and any press runs `close`, so that a menu that no longer applies goes away.
gui::AnyElement menu_overlay(gui::ElementId id, gui::Point at,
                             std::optional<std::vector<ui::components::menu::MenuItem>> items,
                             controller::WeakEditor weak, EditorStep close, gui::App& app);

}  // namespace editor::views
