/*
 * Builds one tile of the recent files grid, from its size to its texts and actions. The tile's
 * width follows from the content width and column count, and its picture height from that width.
 * recent_tile splits the path for the name and folder, draws the thumbnail or a placeholder with
 * the file's extension, then makes the tile activatable and wraps it with the right-click menu.
 * Names and folders go through a lossy UTF-8 conversion for display, while opening and the menu
 * work on the original path.
 */
#include "shell/home/view/recent_tile.hpp"

#include <algorithm>
#include <utility>

#include "gui-kit/icon.hpp"
#include "platform/file_name.hpp"
#include "platform/utf8.hpp"
#include "shell/home/path_parts.hpp"
#include "shell/home/view/recent_menu.hpp"
#include "shell/home/view/start_blocks.hpp"
#include "shell/home/view/start_layout.hpp"
#include "shell/start_text.hpp"
#include "ui/kbd.hpp"
#include "ui/shadows.hpp"
#include "ui/text_preset.hpp"

namespace shell::home::view {

namespace {

// The picture scaled to cover a box of `width` x `height`, centred; the box clips it.
gui::AnyElement covering(const Picture& picture, float width, float height) {
    // Covering can put the picture's edges outside the box: a 100 by 100 picture in a 160 by 100
    // box becomes 160 by 160 and starts at a top of -30.
    const gui::Bounds at =
        fitted_bounds({float(picture->width), float(picture->height)}, {{}, {width, height}}, PictureFit::Cover);
    return gui::img(picture).absolute().left(at.origin.x).top(at.origin.y).w(at.size.width).h(at.size.height);
}

gui::AnyElement placeholder(const std::filesystem::path& path, const ui::Palette& palette) {
    return gui::div()
        .size_full()
        .flex()
        .flex_col()
        .gap(4)
        .items_center()
        .justify_center()
        .child(gui_kit::icon("icons/file-text.svg", 28).color(palette.text_muted))
        .child(ui::with_text_style(gui::div(), ui::preset::caption)
                   .text_color(palette.text_muted)
                   .child(extension_label(path)));
}

}  // namespace

float recent_tile_width(float content_width, std::size_t columns) {
    // Zero columns count as one, which avoids a division by zero below.
    const float n = float(std::max<std::size_t>(columns, 1));
    // n tiles have n - 1 gaps between them, so the tiles and gaps of a full row add up to the
    // content width.
    return (content_width - kTileGap * (n - 1)) / n;
}

// Keeps 16:10 until the floor of 60 takes over below a width of 96: 160 gives 100, while 80 gives
// 60 rather than 50.
float thumbnail_height(float tile_width) { return std::max(tile_width * 10 / 16, 60.0f); }

std::string extension_label(const std::filesystem::path& path) {
    const std::string name = path_parts(path.native()).name;
    std::string label = platform::utf8_lossy(platform::name_extension(name));
    // Touches only ASCII a to z, so the bytes of other UTF-8 characters pass unchanged and the
    // text stays valid: pdf becomes PDF.
    for (char& c : label) {
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    }
    return label;
}

std::string recent_subtitle(std::string folder, std::optional<std::string> date) {
    // A missing part takes its separator with it: folder Docs and date Today give "Docs, Today",
    // while either one alone stands by itself.
    if (!date || date->empty()) return folder;
    if (folder.empty()) return std::move(*date);
    return std::move(folder) + ", " + *date;
}

ui::components::tooltip::Tip recent_file_tooltip(const std::filesystem::path& path) {
    return ui::components::tooltip::Tip(platform::utf8_lossy(path.native()))
        .with_description(std::string(start_text(StartText::Open)) + " (" +
                          ui::components::kbd::keystroke_glyphs("enter") + ")");
}

gui::AnyElement recent_tile(const RecentTile& tile, const ui::Palette& palette, gui::Window& window, gui::App& app) {
    const PathParts parts = path_parts(tile.path.native());
    const std::string name = platform::utf8_lossy(parts.name);
    std::string subtitle = recent_subtitle(platform::utf8_lossy(parts.folder_name), tile.date);
    const float height = thumbnail_height(tile.width);
    // The picture lifts while the pointer is anywhere on its tile.
    const std::string group = "recent-tile-" + std::to_string(tile.index);

    gui::Div picture = gui::div()
                           .relative()
                           .w_full()
                           .h(height)
                           .mb(8)
                           .rounded(8)
                           .overflow_hidden()
                           .bg(palette.sunken)
                           .shadow(ui::pill_shadows(palette))
                           .group_hover(group, gui::refine().shadow(ui::popover_shadows(palette)));
    // The picture is null while a thumbnail loads or after it failed, so a placeholder may give
    // way to the picture on a later frame.
    if (tile.picture) picture.child(covering(tile.picture, tile.width, height));
    else picture.child(placeholder(tile.path, palette));

    // The index keeps ids apart even for files with the same name in different folders.
    const gui::ElementId id("recent-" + std::to_string(tile.index));
    gui::Div item = gui::div()
                        .id(id)
                        .flex()
                        .flex_col()
                        .w(tile.width)
                        .min_w(0)
                        .rounded(8)
                        .group(group)
                        .role("button")
                        .label(name)
                        .description(subtitle)
                        .tooltip(ui::components::tooltip::tip_builder(recent_file_tooltip(tile.path)))
                        .child(std::move(picture))
                        .child(ui::with_text_style(gui::div(), ui::preset::body_medium)
                                   .text_color(palette.text)
                                   .truncate()
                                   .child(name))
                        .child(ui::with_text_style(gui::div(), ui::preset::caption)
                                   .text_color(palette.text_muted)
                                   .truncate()
                                   .child(std::move(subtitle)));
    gui::Div activated = activatable(
        std::move(item), id, [path = tile.path](gui::Window& w, gui::App& a) { open_recent_file(path, w, a); }, window,
        app);
    return with_recent_menu(std::move(activated), id, tile.path);
}

}  // namespace shell::home::view
