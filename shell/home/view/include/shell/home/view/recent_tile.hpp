#pragma once
// One recent file on the Home page: its picture or a placeholder, its name and a subtitle;
// it opens the file and has a context menu.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "gui/app/app.hpp"
#include "gui/element/div.hpp"
#include "shell/home/view/recent_thumbnails.hpp"
#include "ui/palette.hpp"
#include "ui/tooltip.hpp"

namespace shell::home::view {

// The tile's width in a row of `columns` tiles 16 px apart across `content_width`.
float recent_tile_width(float content_width, std::size_t columns);
// A picture box of 16:10 for a tile `tile_width` wide, at least 60 px high.
float thumbnail_height(float tile_width);

// The file name's extension in ASCII capitals: what follows the name's last "." when that is
// not its first character; empty without one.
std::string extension_label(const std::filesystem::path& path);
// The folder and the date joined by ", ", or whichever of them there is.
std::string recent_subtitle(std::string folder, std::optional<std::string> date);
// The full path, and how to open it.
ui::components::tooltip::Tip recent_file_tooltip(const std::filesystem::path& path);

struct RecentTile {
    std::filesystem::path path;
    std::size_t index = 0;  // in the shown list
    Picture picture;  // null for the placeholder
    float width = 0;
    std::optional<std::string> date;  // of the file's last change, when known
};

gui::AnyElement recent_tile(const RecentTile& tile, const ui::Palette& palette, gui::Window& window, gui::App& app);

}  // namespace shell::home::view
