#include "shell/home/view/recent_tile.hpp"

#include <algorithm>
#include <string_view>
#include <utility>

#include "gui-kit/icon.hpp"
#include "platform/utf8.hpp"
#include "shell/home/view/recent_menu.hpp"
#include "shell/home/view/start_blocks.hpp"
#include "shell/path_components.hpp"
#include "shell/start_text.hpp"
#include "ui/kbd.hpp"
#include "ui/shadows.hpp"
#include "ui/text_preset.hpp"

namespace shell::home::view {

namespace {

constexpr float kGap = 16;

// What a tile names: the file, and the folder holding it ("" when none), as paths compare.
struct NameParts {
    std::string folder;
    std::string name;
};

NameParts name_parts(const std::filesystem::path& path) {
    const std::string key = component_key(path.native());
    const std::string_view whole = key;
    const std::size_t cut = whole.rfind('/');
    if (cut == std::string_view::npos) return {{}, platform::utf8_lossy(whole)};
    const std::string_view parent = whole.substr(0, cut);
    const std::string_view folder =
        parent.substr(parent.rfind('/') == std::string_view::npos ? 0 : parent.rfind('/') + 1);
    return {folder == "." ? std::string() : platform::utf8_lossy(folder), platform::utf8_lossy(whole.substr(cut + 1))};
}

// The picture scaled to cover a box of `width` x `height`, centred; the box clips it.
gui::AnyElement covering(const Picture& picture, float width, float height) {
    const float scale = std::max(width / float(picture->width), height / float(picture->height));
    const float w = float(picture->width) * scale;
    const float h = float(picture->height) * scale;
    return gui::img(picture).absolute().left((width - w) / 2).top((height - h) / 2).w(w).h(h);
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
    const float n = float(std::max<std::size_t>(columns, 1));
    return (content_width - kGap * (n - 1)) / n;
}

float thumbnail_height(float tile_width) { return std::max(tile_width * 10 / 16, 60.0f); }

std::string extension_label(const std::filesystem::path& path) {
    std::string name = name_parts(path).name;
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0) return {};
    std::string label = name.substr(dot + 1);
    for (char& c : label) {
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    }
    return label;
}

std::string recent_subtitle(std::string folder, std::optional<std::string> date) {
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
    const NameParts parts = name_parts(tile.path);
    std::string subtitle = recent_subtitle(parts.folder, tile.date);
    const float height = thumbnail_height(tile.width);

    gui::Div picture = gui::div()
                           .relative()
                           .w_full()
                           .h(height)
                           .mb(8)
                           .rounded(8)
                           .overflow_hidden()
                           .bg(palette.sunken)
                           .shadow(ui::pill_shadows(palette));
    if (tile.picture) picture.child(covering(tile.picture, tile.width, height));
    else picture.child(placeholder(tile.path, palette));

    const gui::ElementId id("recent-" + std::to_string(tile.index));
    gui::Div item = gui::div()
                        .id(id)
                        .flex()
                        .flex_col()
                        .w(tile.width)
                        .min_w(0)
                        .role("button")
                        .label(parts.name)
                        .description(subtitle)
                        .tooltip(ui::components::tooltip::tip_builder(recent_file_tooltip(tile.path)))
                        .child(std::move(picture))
                        .child(ui::with_text_style(gui::div(), ui::preset::body_medium)
                                   .text_color(palette.text)
                                   .truncate()
                                   .child(parts.name))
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
