/*
 * Filters the dropped paths through the app content's `can_open` and opens the accepted ones
 * together in one call. Unsupported paths in a mixed drop are left out without a word; the toast
 * appears when not one is accepted, which includes an empty drop.
 */
#include "shell/home/dropped_paths.hpp"

#include <memory>
#include <string>

#include "shell/app_content.hpp"
#include "shell/start_text.hpp"
#include "shell/host.hpp"
#include "shell/toasts.hpp"

namespace shell::home {

void open_dropped_paths(const std::vector<std::filesystem::path>& paths, gui::WindowHandle window, gui::App& app) {
    const std::shared_ptr<Host> installed = host(app);
    AppContent* content = installed->content();
    if (content == nullptr) return;
    std::vector<std::filesystem::path> accepted;
    for (const std::filesystem::path& path : paths) {
        if (content->can_open(path)) accepted.push_back(path);
    }
    if (accepted.empty()) {
        show_toast(app, std::string(start_text(StartText::CannotOpenKind)), false);
        return;
    }
    content->open_paths(std::move(accepted), window, app);
}

}  // namespace shell::home
