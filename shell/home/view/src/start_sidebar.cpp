// The start screen's sidebar: the application's name and version, the page rail and the
// Settings row at the bottom.

#include <optional>
#include <string>
#include <utility>

#include "shell/app_info.hpp"
#include "shell/home/view/nav_item.hpp"
#include "shell/home/view/start_blocks.hpp"
#include "shell/home/view/start_layout.hpp"
#include "shell/home/view/start_pages.hpp"
#include "shell/start_text.hpp"
#include "ui/text_preset.hpp"

namespace shell::home::view {

namespace {

// The icon comes from the content, while the name comes from the application's own record and the
// version from a text with placeholders. The text column may shrink to nothing, so a long name
// doesn't force the sidebar wider.
gui::Div app_header(const StartFrame& frame) {
    const ui::Palette& palette = frame.palette;
    return gui::div()
        .flex()
        .flex_row()
        .items_center()
        .gap(12)
        .px(8)
        .pt(4)
        .pb(20)
        .child(icon_tile(40, 20, frame.content.app_icon(), frame.accent, palette))
        .child(gui::div()
                   .flex()
                   .flex_col()
                   .min_w(0)
                   .child(ui::with_text_style(gui::div(), ui::preset::title_small)
                              .text_color(palette.text)
                              .child(std::string(shell::app().display_name)))
                   .child(ui::with_text_style(gui::div(), ui::preset::caption)
                              .text_color(palette.text_muted)
                              .child(fill_app_placeholders(start_text(StartText::Version)))));
}

}  // namespace

// Stacks the application header, one row per page and, at the bottom, the Settings row. The click
// handling of a row is left to nav_item, which gets the page to show.
gui::AnyElement start_sidebar(const StartScreen& screen, const StartFrame& frame, gui::Window& window,
                              gui::Context<StartScreen>& cx) {
    struct Row {
        StartPage page;
        const char* icon;
        StartText label;
    };
    // The order here is the order on screen. A page without an entry gets no row in the rail, so a
    // new page needs one here as well as a case in the screen's render and in start_header.
    static constexpr Row kRows[] = {
        {StartPage::Home, "icons/house.svg", StartText::Home},
        {StartPage::Templates, "icons/layout-template.svg", StartText::Templates},
        {StartPage::Samples, "icons/package.svg", StartText::Samples},
        {StartPage::Learn, "icons/graduation-cap.svg", StartText::Learn},
    };
    // Must neither shrink nor grow: content_width takes the same kSidebarWidth off the measured
    // width to find the room left for the page.
    gui::Div sidebar = gui::div()
                           .id("start-sidebar")
                           .flex()
                           .flex_col()
                           .w(kSidebarWidth)
                           .h_full()
                           .flex_shrink_0()
                           .py(16)
                           .px(12)
                           .gap(2)
                           .bg(frame.palette.panel)
                           .border_r(1)
                           .border_color(frame.palette.border)
                           .child(app_header(frame));
    for (const Row& row : kRows) {
        // Stays unset for rows that show no number. Samples sets it even when the list is empty,
        // so a count of zero is passed on as 0 and not as missing.
        std::optional<std::size_t> count;
        if (row.page == StartPage::Samples) count = frame.samples.size();
        // While a search runs no row is marked, since the results stand in for the page; the mark
        // returns to the same row once the query is empty.
        const bool selected = screen.page == row.page && !frame.searching();
        sidebar.child(nav_item(row.page, row.icon, std::string(start_text(row.label)), count, selected, window, cx));
    }
    // The empty div takes up the height left over and so pushes the Settings row to the bottom
    // edge.
    return sidebar.child(gui::div().flex_1()).child(settings_item(window, cx.app()));
}

}  // namespace shell::home::view
