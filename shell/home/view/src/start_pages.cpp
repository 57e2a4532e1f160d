// The bodies of the Home page (its tasks and New row), the Templates page and the Learn page.

#include "shell/home/view/start_pages.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "shell/home/view/start_blocks.hpp"
#include "shell/home/view/start_layout.hpp"
#include "shell/home/view/start_tiles.hpp"
#include "shell/start_text.hpp"
#include "ui/components/button.hpp"

namespace shell::home::view {

namespace {

// The tasks shown while the list is folded.
constexpr std::size_t kFoldedTasks = 8;

// "See all" or "Show fewer", flipping whether every task shows.
gui::AnyElement see_all_button(bool expanded, gui::Context<StartScreen>& cx) {
    using ui::components::button::Button;
    const StartText label = expanded ? StartText::ShowFewer : StartText::SeeAll;
    // The click flips tasks_expanded on the screen, and the redraw that follows picks the other
    // label and the other number of cards.
    return Button("see-all", std::string(start_text(label)))
        .variant(ui::components::button::ButtonVariant::Ghost)
        .size(ui::components::button::ButtonSize::Small)
        .on_click(flip_on_click(cx.weak_entity(), &StartScreen::tasks_expanded));
}

// Builds the grid before the heading, because the heading takes the unfold button as its trailing
// part and that depends on the number of tasks.
gui::Div tasks_section(const StartScreen& screen, const StartFrame& frame, gui::Window& window,
                       gui::Context<StartScreen>& cx) {
    const std::vector<StartItem> tasks = frame.content.tasks();
    // Folded, 12 tasks show 8 and 5 tasks show 5; the minimum keeps the loop below inside the
    // list.
    const std::size_t shown = screen.tasks_expanded ? tasks.size() : std::min(tasks.size(), kFoldedTasks);
    // A content width of 800 gives four columns, 600 three and 400 two.
    gui::Div grid = gui::div().grid(static_cast<std::uint16_t>(grid_columns(frame.content_width))).gap(16);
    for (std::size_t i = 0; i < shown; ++i) grid.child(task_card(tasks[i], frame.accent, window, cx.app()));
    gui::AnyElement more;
    // With exactly 8 tasks nothing is hidden, so no button is made and the heading gets an empty
    // trailing element.
    if (tasks.size() > kFoldedTasks) more = see_all_button(screen.tasks_expanded, cx);
    return gui::div()
        .flex()
        .flex_col()
        .child(section_heading(std::string(start_text(StartText::StartWithTask)), std::move(more), frame.palette))
        .child(tour_target("start-tasks", std::move(grid)));
}

// Lists the content's sizes in their own order and then one tile for a custom size, so the row has
// a tile even when the content offers no sizes.
gui::Div new_section(const StartFrame& frame, gui::Window& window, gui::App& app) {
    gui::Div grid = gui::div().grid(static_cast<std::uint16_t>(new_row_columns(frame.content_width))).gap(12);
    for (const StartItem& size : frame.content.new_sizes()) grid.child(size_tile(size, window, app));
    // Dressed up as an ordinary item so that size_tile can draw it and run its action like the
    // others; its element id becomes "preset-custom".
    const StartItem custom{
        .id = "custom",
        .title = std::string(start_text(StartText::Custom)),
        .description = frame.content.custom_size_hint(),
        .keywords = {},
        .action = frame.content.custom_size(),
        .icon = "icons/plus.svg",
    };
    grid.child(size_tile(custom, window, app));
    return gui::div()
        .flex()
        .flex_col()
        .child(section_heading(std::string(start_text(StartText::New)), {}, frame.palette))
        .child(tour_target("start-new", std::move(grid)));
}

}  // namespace

// Covers the upper part of Home only; the screen's render adds the recent files below it.
gui::AnyElement home_start_sections(const StartScreen& screen, const StartFrame& frame, gui::Window& window,
                                    gui::Context<StartScreen>& cx) {
    return gui::div()
        .flex()
        .flex_col()
        .child(tasks_section(screen, frame, window, cx))
        .child(new_section(frame, window, cx.app()));
}

// Uses the same tiles as the New row but the column counts of the task grid: at a width of 800
// that is four across, not five.
gui::AnyElement templates_body(const StartFrame& frame, gui::Window& window, gui::App& app) {
    gui::Div grid = gui::div()
                        .id("start-templates")
                        .mt(24)
                        .grid(static_cast<std::uint16_t>(grid_columns(frame.content_width)))
                        .gap(12);
    for (const StartItem& item : frame.content.templates()) grid.child(size_tile(item, window, app));
    return grid;
}

gui::AnyElement learn_body(const StartScreen& screen, const StartFrame&, gui::Window&, gui::Context<StartScreen>&) {
    // The panel is an entity the screen owns, so it outlives a change of page; its width is set in
    // the screen's render, before this runs.
    return gui::div().id("start-learn").mt(24).child(gui::AnyElement(screen.learn_panel));
}

}  // namespace shell::home::view
