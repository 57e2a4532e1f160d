#pragma once
// What the recent files' tiles and buttons do: open a file, show its folder, take it off the
// list or clear the list, and the context menu that offers the first three.

#include <filesystem>

#include "gui-kit/popup_menu.hpp"
#include "gui/app/app.hpp"
#include "gui/element/div.hpp"
#include "gui/element/element_id.hpp"

namespace shell::home::view {

// Hands the path to the content to open in `window`; nothing without content.
void open_recent_file(const std::filesystem::path& path, gui::Window& window, gui::App& app);
// Opens the file's folder in the file manager.
void reveal_recent_file(const std::filesystem::path& path, gui::App& app);
// Takes every entry equal to the path off the list, then redraws every window.
void remove_recent_file(const std::filesystem::path& path, gui::App& app);
// Clears the host's list, then redraws every window.
void clear_recent_on_click(gui::App& app);

// `menu` with Open, Show in Folder and Remove from list for the path, in that order.
gui_kit::PopupMenu recent_file_menu(gui_kit::PopupMenu menu, const std::filesystem::path& path);

// `tile` (with id `tile_id`) with its context menu "context-menu-{tile_id}", which a right
// press on the tile opens where it was pressed.
gui::AnyElement with_recent_menu(gui::Div tile, const gui::ElementId& tile_id, std::filesystem::path path);

}  // namespace shell::home::view
