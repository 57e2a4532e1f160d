/*
 * Builds small pieces the start screen's pages share: icon tiles, headers, tour wrappers, a click
 * handler that flips a flag, and picture fitting. The element builders keep no state; colours come
 * from the palette passed in, and callers go on chaining styles or an id onto the returned div.
 */
#include "shell/home/view/start_blocks.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "gui-kit/icon.hpp"
#include "ui/components/tour.hpp"
#include "ui/text_preset.hpp"

namespace shell::home {

gui::Div icon_tile(float tile, float icon_size, std::string icon, gui::Hsla ground, const ui::Palette& palette) {
    return gui::div()
        .size(tile)
        .flex_shrink_0()
        .flex()
        .items_center()
        .justify_center()
        .rounded(tile >= 40 ? 12 : 8)
        .bg(ground)
        .child(gui_kit::icon(std::move(icon), icon_size).color(palette.primary_foreground));
}

gui::Div page_header(std::string title, std::string subtitle, gui::AnyElement trailing, const ui::Palette& palette) {
    return gui::div()
        .flex()
        .flex_row()
        .flex_wrap()
        .gap(24)
        .mb(8)
        .items_end()
        .justify_between()
        .child(gui::div()
                   .flex()
                   .flex_col()
                   .min_w(260)
                   .gap(6)
                   .child(ui::with_text_style(gui::div(), ui::preset::heading)
                              .text_color(palette.text)
                              .child(std::move(title)))
                   .child(ui::with_text_style(gui::div(), ui::preset::body_large)
                              .text_color(palette.text_muted)
                              .child(std::move(subtitle))))
        .child(std::move(trailing));
}

// An empty trailing element is allowed: the New row passes one, and the tasks pass one when there
// is nothing to unfold.
gui::Div section_heading(std::string title, gui::AnyElement trailing, const ui::Palette& palette) {
    return gui::div()
        .flex()
        .flex_row()
        .items_center()
        .justify_between()
        .mt(28)
        .mb(12)
        .child(
            ui::with_text_style(gui::div(), ui::preset::title_small).text_color(palette.text).child(std::move(title)))
        .child(std::move(trailing));
}

// Wraps the content instead of changing it, so styles chained on the result, such as the search
// field's width, apply to the wrapper. The wrapper and the anchor must carry the same id.
gui::Div tour_target(const char* id, gui::Div content) {
    return gui::div().id(id).relative().child(std::move(content)).child(ui::components::tour::tour_anchor(id));
}

// Holds the screen weakly, so the handler doesn't keep it alive and a click after it is gone does
// nothing. The member pointer lets one handler serve whichever bool the caller names; notify makes
// the screen draw with the new value.
ui::Handler flip_on_click(gui::WeakEntity<view::StartScreen> screen, bool view::StartScreen::*flag) {
    return ui::handler([screen = std::move(screen), flag](gui::Window&, gui::App& app) {
        const std::optional<gui::Entity<view::StartScreen>> entity = screen.upgrade();
        if (!entity) return;
        app.update(*entity, [flag](view::StartScreen& s, gui::Context<view::StartScreen>& cx) {
            s.*flag = !(s.*flag);
            cx.notify();
        });
    });
}

// Both sides of the picture must be above zero, since they are divisors. A 200 by 100 picture in a
// 100 by 100 box at 0, 0 has ratios 0.5 and 1: Cover takes 1 and gives 200 by 100 at x -50,
// running past the box; otherwise 0.5 gives 100 by 50 at y 25, with room left over.
gui::Bounds fitted_bounds(gui::Size picture, gui::Bounds box, PictureFit fit) {
    const float across = box.size.width / picture.width;
    const float down = box.size.height / picture.height;
    const float scale = fit == PictureFit::Cover ? std::max(across, down) : std::min(across, down);
    const gui::Size size{picture.width * scale, picture.height * scale};
    return {{box.origin.x + (box.size.width - size.width) / 2, box.origin.y + (box.size.height - size.height) / 2},
            size};
}

}  // namespace shell::home
