#pragma once
// The editor's fixed popup menus: the project panel's composition and file rows, the shape
// inspector's "Add", the text inspector's "Animate text" and the main view's new-layer menu.
// Labels are read when a menu opens; an item clicked after the editor is gone does nothing.

#include <cstdint>
#include <vector>

#include "editor/commands/layer_control.hpp"
#include "editor/controller/editor_entity.hpp"
#include "gui-kit/popover.hpp"
#include "gui/element/element_id.hpp"
#include "gui/element/view.hpp"
#include "ui/components/menu.hpp"

namespace editor::controller {

using MenuEntries = std::vector<ui::components::menu::MenuItem>;

// A composition or file of one open document, by its session number.
struct ProjectItem {
    std::uint32_t session = 0;
    std::uint64_t id = 0;
};

// Add to composition, Duplicate, then Delete after a separator. They act only while the
// item's document is the current one.
MenuEntries comp_row_items(WeakEditor editor, ProjectItem comp);
// Replace file, then Remove from project after a separator.
MenuEntries asset_row_items(WeakEditor editor, ProjectItem asset);
// The seven shape items to append to `shape`, in the order of their kinds.
MenuEntries shape_add_items(WeakEditor editor, commands::LayerControl shape);
// The seven text animators to add to `text`, in the order of their kinds.
MenuEntries animator_add_items(WeakEditor editor, commands::LayerControl text);
// New text, shape, solid colour and Import; in advanced mode a separator, then new helper,
// adjustment layer, camera and light. Each sends its editor action into the window.
MenuEntries add_layer_items(bool advanced);

// The popovers `id` of the project panel's rows, with their menus; the panel gives each
// its trigger.
gui_kit::Popover comp_row_menu(WeakEditor editor, ProjectItem comp, const gui::ElementId& id);
gui_kit::Popover asset_row_menu(WeakEditor editor, ProjectItem asset, const gui::ElementId& id);

// The popovers with their buttons: "shape-add", "animator-add", and "add-layer" with the
// advanced-mode flag as it is now.
gui::AnyElement shape_add_menu(WeakEditor editor, commands::LayerControl shape);
gui::AnyElement animator_add_menu(WeakEditor editor, commands::LayerControl text);
gui::AnyElement add_layer_menu(gui::App& app);

}  // namespace editor::controller
