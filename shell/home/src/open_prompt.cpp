/*
 * Shows the system's file prompt and opens the chosen files in the window that asked. The answer
 * comes later, so the callback keeps the window's handle instead of a reference to it.
 */
#include "shell/home/open_prompt.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gui/window/window.hpp"
#include "shell/app_content.hpp"
#include "shell/host.hpp"
#include "shell/start_text.hpp"

namespace shell::home {

void prompt_open_files(gui::Window& window, gui::App& app) {
    gui::PathPromptOptions options;
    options.files = true;
    options.directories = false;
    options.multiple = true;
    options.prompt = std::string(start_text(StartText::Open));
    app.prompt_for_paths(options)
        .then(
            [handle = window.handle()](std::optional<std::vector<std::string>> chosen, gui::App& a) {
                // A cancelled or empty choice ends here, and so does an answer that arrives while
                // the app is quitting or after the window has closed.
                if (!chosen || chosen->empty() || a.quitting() || a.window(handle) == nullptr) return;
                const std::shared_ptr<Host> installed = host(a);
                AppContent* content = installed->content();
                if (content == nullptr) return;
                content->open_paths(std::vector<std::filesystem::path>(chosen->begin(), chosen->end()), handle, a);
            },
            app)
        .detach();
}

}  // namespace shell::home
