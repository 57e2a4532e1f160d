/*
 * Makes a handler that opens one path: it owns its path, looks up the host and content only when
 * called, and does nothing without content.
 */
#include "shell/home/view/open_path_item.hpp"

#include <memory>
#include <utility>

#include "shell/app_content.hpp"
#include "shell/host.hpp"

namespace shell::home::view {

std::function<void(gui::Window&, gui::App&)> open_path_item(std::filesystem::path path) {
    return [path = std::move(path)](gui::Window& window, gui::App& app) {
        const std::shared_ptr<Host> host = shell::host(app);
        if (AppContent* content = host->content()) content->open_paths({path}, window.handle(), app);
    };
}

}  // namespace shell::home::view
