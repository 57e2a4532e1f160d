/*
 * Copies a sample into the "samples" folder under the app's data folder and opens the copy, so the
 * sample itself stays as it was. `open_sample` looks a sample up by id and passes it to
 * `install_sample`, which does the copying; a failed copy goes to `report`, for both the log and a
 * toast.
 */
#include "shell/home/sample_install.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/log.hpp"
#include "platform/placeholders.hpp"
#include "shell/app_content.hpp"
#include "shell/data_folder.hpp"
#include "shell/home/log_target.hpp"
#include "shell/home/sample_copy.hpp"
#include "shell/host.hpp"
#include "shell/start_text.hpp"
#include "shell/toasts.hpp"

namespace shell::home {

namespace {

// The same error text goes to both places, but only the log line carries the sample's id.
void report(const SampleEntry& sample, const SampleCopyError& error, gui::App& app) {
    const std::string text = error.display();
    platform::log::write(platform::log::Level::Warn, kViewLogTarget, "sample " + sample.id + ": " + text);
    show_toast(app, platform::fill_placeholders(start_text(StartText::SampleNotCopied), {{"error", text}}), false);
}

}  // namespace

void install_sample(const SampleEntry& sample, gui::WindowHandle window, gui::App& app) {
    const std::optional<std::filesystem::path> data = data_dir();
    if (!data) return;
    auto copy = copy_sample(sample, *data / "samples");
    if (!copy) {
        report(sample, copy.error(), app);
        return;
    }
    const std::shared_ptr<Host> installed = host(app);
    // Without app content the copy stays in the folder unopened.
    if (AppContent* content = installed->content()) content->open_paths({std::move(*copy)}, window, app);
}

}  // namespace shell::home

namespace shell::learn {

void open_sample(std::string_view id, gui::WindowHandle window, gui::App& app) {
    const std::shared_ptr<Host> installed = host(app);
    if (const AppContent* content = installed->content()) {
        for (const SampleEntry& sample : content->sample_list()) {
            // The first sample with this id wins. Returning after the install keeps the warning
            // below for ids not found, or for an app without content; a failed copy has already
            // been reported by then.
            if (sample.id != id) continue;
            home::install_sample(sample, window, app);
            return;
        }
    }
    platform::log::write(platform::log::Level::Warn, kLogTarget, "no sample " + std::string(id));
}

}  // namespace shell::learn
