/*
 * Lays out the recent files part of the start screen: a heading with its buttons, then either an
 * empty box or a grid of tiles. recent_section settles the column count first, since the number of
 * tiles shown, the row breaks and the expand button all depend on it. For a tile, the grid looks
 * up the file status under the key at the same index as the path, then passes that status on to
 * the thumbnail lookup and the date text. A thumbnail may come back null while it loads, and the
 * tile is built all the same.
 */
#include "shell/home/view/recent_section.hpp"

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/placeholders.hpp"
#include "shell/core_text.hpp"
#include "shell/home/open_prompt.hpp"
#include "shell/home/recent_date.hpp"
#include "shell/home/view/recent_menu.hpp"
#include "shell/home/view/recent_thumbnails.hpp"
#include "shell/home/view/recent_tile.hpp"
#include "shell/home/view/start_blocks.hpp"
#include "shell/home/view/start_layout.hpp"
#include "shell/host.hpp"
#include "shell/start_text.hpp"
#include "ui/components/button.hpp"
#include "ui/components/empty.hpp"
#include "ui/handler.hpp"
#include "ui/kbd.hpp"

namespace shell::home::view {

namespace {

using ui::components::button::Button;
using ui::components::button::ButtonSize;
using ui::components::button::ButtonVariant;

Button heading_button(const char* id, std::string label) {
    return std::move(Button(id, std::move(label)).size(ButtonSize::Small).variant(ButtonVariant::Ghost));
}

gui::AnyElement heading_buttons(const StartScreen& screen, std::size_t listed, std::size_t columns,
                                gui::Context<StartScreen>& cx) {
    gui::App& app = cx.app();
    gui::Div row = gui::div().flex().flex_row().items_center().gap(4);
    // Two rows are shown when folded, so the toggle appears only if something lies beyond them:
    // with 3 columns, from the 7th file on.
    if (listed > 2 * columns) {
        row.child(heading_button("recent-all", std::string(start_text(screen.recent_expanded ? StartText::ShowFewer
                                                                                             : StartText::SeeAll)))
                      .on_click(flip_on_click(cx.weak_entity(), &StartScreen::recent_expanded)));
    }
    const std::shared_ptr<Host> host = shell::host(app);
    // Clearing acts on the host, so rows being listed is not enough: the host must keep recent
    // files and have some.
    if (listed > 0 && host->keeps_recent_files() && host->has_recent_files(app)) {
        row.child(heading_button("clear-recent", std::string(core_text(CoreText::Clear)))
                      .on_click(ui::handler([](gui::Window&, gui::App& a) { clear_recent_on_click(a); })));
    }
    // Added without a condition, so an empty list still offers a way to open files.
    row.child(heading_button("open-file", std::string(start_text(StartText::OpenEllipsis)))
                  .shortcut("cmd-o")
                  .on_click(ui::handler([](gui::Window& w, gui::App& a) { prompt_open_files(w, a); })));
    return row;
}

gui::Div empty_box(const ui::Palette& palette) {
    const std::string keys = ui::components::kbd::keystroke_glyphs("cmd-o");
    return gui::div()
        .rounded(12)
        .border(1)
        .border_color(palette.border)
        .child(ui::components::empty::EmptyState(
            "recent-empty", "inbox", std::string(start_text(StartText::NoRecentFiles)),
            platform::fill_placeholders(start_text(StartText::NoRecentFilesNote), {{"keys", keys}})));
}

// The wall clock's time in the local time zone, once for all the tiles of a frame.
std::optional<LocalDateTime> local_now() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    // Floor rather than truncation keeps the remainder between zero and one second even before the
    // epoch: -0.25 s becomes -1 s and 750,000,000 ns.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(since);
    auto today = to_local_datetime(seconds.count(),
                                   static_cast<std::uint32_t>(std::chrono::nanoseconds(since - seconds).count()));
    if (!today) return std::nullopt;
    return *today;
}

gui::Div tile_grid(StartScreen& screen, const StartFrame& frame, std::size_t count, std::size_t columns,
                   gui::Window& window, gui::Context<StartScreen>& cx) {
    const AppContent::ThumbnailReader reader = frame.content.thumbnail_reader();
    const float width = recent_tile_width(frame.content_width, columns);
    const std::optional<LocalDateTime> today = local_now();
    gui::Div grid = gui::div().flex().flex_col().gap(kTileGap);
    // One pass makes one row; 7 tiles in 3 columns give rows starting at 0, 3 and 6, the last cut
    // to one tile by std::min.
    for (std::size_t first = 0; first < count; first += columns) {
        gui::Div row = gui::div().flex().flex_row().gap(kTileGap);
        for (std::size_t i = first; i < std::min(count, first + columns); ++i) {
            const PathKey& key = frame.recent_keys[i];
            const FileCheck* check = screen.file_statuses().find(key);
            // A key without a check gets a default FileStatus, so its tile is still drawn.
            const FileStatus status = check ? check->status : FileStatus{};
            // The date needs both the file's time and the local time; without either, the subtitle
            // falls back to the folder alone.
            row.child(recent_tile(
                {.path = frame.recent[i],
                 .index = i,
                 .picture = recent_thumbnail(screen, key, status, reader, cx),
                 .width = width,
                 .date = status.modified && today ? recent_file_date(*status.modified, *today) : std::nullopt},
                frame.palette, window, cx.app()));
        }
        grid.child(std::move(row));
    }
    return grid;
}

}  // namespace

gui::AnyElement recent_section(StartScreen& screen, const StartFrame& frame, gui::Window& window,
                               gui::Context<StartScreen>& cx) {
    // At least one column: with zero, the folded list would show no tiles and the expanded one
    // would loop forever in tile_grid.
    const std::size_t columns = std::max<std::size_t>(grid_columns(frame.content_width), 1);
    const std::size_t listed = frame.recent.size();
    const std::size_t shown = screen.recent_expanded ? listed : std::min(listed, 2 * columns);

    gui::Div body = listed == 0 ? empty_box(frame.palette) : tile_grid(screen, frame, shown, columns, window, cx);
    return gui::div()
        .flex()
        .flex_col()
        .child(section_heading(std::string(start_text(StartText::Recent)), heading_buttons(screen, listed, columns, cx),
                               frame.palette))
        .child(tour_target("start-recent", std::move(body)));
}

}  // namespace shell::home::view
