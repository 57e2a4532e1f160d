/*
 * Adds a right-click menu to a recent file's tile and holds the actions behind its entries. The
 * popover state and the menu are kept by the window under one id, so they outlast a single build
 * of the component. A right press records where it fell relative to the tile and opens the
 * popover; a later build, seeing it open, adds the popover at that spot and fills it through
 * recent_file_menu. The entries call the open, reveal and remove functions here, each with its own
 * copy of the path.
 */
#include "shell/home/view/recent_menu.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "gui-kit/popover.hpp"
#include "gui-kit/popover_menu.hpp"
#include "gui/element/media.hpp"
#include "gui/window/window.hpp"
#include "platform/file_url.hpp"
#include "shell/actions/url_opener.hpp"
#include "shell/app_content.hpp"
#include "shell/home/path_parts.hpp"
#include "shell/home/view/open_path_item.hpp"
#include "shell/host.hpp"
#include "shell/start_text.hpp"

namespace shell::home::view {

namespace {

// The menu of one tile: made when it opens, dropped once it closed; where it opens, from the
// tile's top-left corner.
struct OpenMenu {
    gui_kit::PopoverMenu menu;
    // Written during paint and read by the next right press to turn window coordinates into tile
    // ones.
    gui::Point tile_origin;  // in the window, at the last paint
    gui::Point at;
};

// The tile and, while its menu is open, the menu's popover anchored where the right press was.
class RecentMenu final : public gui::Component {
public:
    RecentMenu(gui::Div tile, gui::ElementId id, std::filesystem::path path)
        : tile_(std::move(tile)), id_(std::move(id)), path_(std::move(path)) {}

protected:
    gui::AnyElement build(gui::Window& window, gui::App&) override {
        const gui::Entity<gui_kit::PopoverState> popover = gui_kit::Popover::state(window, id_);
        const auto open = window.element_state<OpenMenu>(id_, [] { return OpenMenu{}; });
        const bool is_open = popover.value().open;
        // Dropping the menu on a build that finds the popover closed makes the next opening start
        // with a new one.
        if (!is_open) open->menu.reset();
        const gui::WeakEntity<gui_kit::PopoverState> weak = popover;
        // Moves the tile out of the component, so a RecentMenu can be built only once.
        gui::Div tile = std::move(tile_).on_mouse_down(
            gui::MouseButton::Right, [open, weak](const gui::MouseDownEvent& e, gui::Window& w, gui::App& a) {
                // The handler holds the popover state weakly, so a press after that state is gone
                // does nothing.
                const std::optional<gui::Entity<gui_kit::PopoverState>> state = weak.upgrade();
                if (!state) return;
                // A press at (130, 90) on a tile painted at (100, 50) gives (30, 40), which stays
                // right if the tile moves while the menu is open.
                open->at = e.position - open->tile_origin;
                open->menu.reset();  // a press on the open menu's tile opens it afresh, focused
                a.update(*state, [&](gui_kit::PopoverState& s, gui::Context<gui_kit::PopoverState>& cx) {
                    s.trigger = gui::Bounds{e.position, {}};  // drawn there from the next frame on
                    s.set_open(true, w, a);
                    cx.notify();
                });
            });
        gui::Div holder = gui::div()
                              .relative()
                              .child(std::move(tile))
                              .child(gui::canvas([open](gui::Bounds bounds, gui::Window&, gui::App&) {
                                         // The canvas draws nothing; it fills the holder only to
                                         // learn where the tile was painted.
                                         open->tile_origin = bounds.origin;
                                     })
                                         .absolute()
                                         .left(0)
                                         .top(0)
                                         .size_full());
        if (!is_open) return holder;
        return std::move(holder).child(
            gui::div()
                .absolute()
                .left(open->at.x)
                .top(open->at.y)
                .child(gui_kit::Popover(id_)
                           .trigger([](bool) -> gui::AnyElement { return gui::div(); })
                           .content([open, popover, path = path_](gui::Window& w, gui::App& a) -> gui::AnyElement {
                               return gui::AnyElement(open->menu.content(
                                   popover, w, a, [path](gui_kit::PopupMenu menu, gui::Window&, gui::App&) {
                                       return recent_file_menu(std::move(menu), path);
                                   }));
                           })));
    }

private:
    gui::Div tile_;
    gui::ElementId id_;
    std::filesystem::path path_;
};

}  // namespace

void open_recent_file(const std::filesystem::path& path, gui::Window& window, gui::App& app) {
    open_path_item(path)(window, app);
}

void reveal_recent_file(const std::filesystem::path& path, gui::App& app) {
    const std::filesystem::path folder = path_parts(path.native()).folder;
    // A file URL needs an absolute path, so a relative folder opens nothing.
    if (!folder.is_absolute()) return;
    open_url(app, platform::file_url_of_path(folder.native()));
}

void remove_recent_file(const std::filesystem::path& path, gui::App& app) {
    if (AppContent* content = shell::host(app)->content()) content->remove_recent_file(path, app);
    // The windows are refreshed even when there is no content to remove the path from.
    app.refresh_windows();
}

void clear_recent_on_click(gui::App& app) {
    shell::host(app)->clear_recent_files(app);
    app.refresh_windows();
}

gui_kit::PopupMenu recent_file_menu(gui_kit::PopupMenu menu, const std::filesystem::path& path) {
    return std::move(menu)
        .entry(std::string(start_text(StartText::Open)),
               [path](gui::Window& w, gui::App& a) { open_recent_file(path, w, a); })
        .entry(std::string(start_text(StartText::ShowInFolder)),
               [path](gui::Window&, gui::App& a) { reveal_recent_file(path, a); })
        .entry(std::string(start_text(StartText::RemoveFromList)),
               [path](gui::Window&, gui::App& a) { remove_recent_file(path, a); });
}

// The prefix keeps the menu's id apart from the tile's own: the tile recent-3 gets
// context-menu-recent-3.
gui::AnyElement with_recent_menu(gui::Div tile, const gui::ElementId& tile_id, std::filesystem::path path) {
    return RecentMenu(std::move(tile), gui::ElementId("context-menu-" + tile_id.text()), std::move(path));
}

}  // namespace shell::home::view
