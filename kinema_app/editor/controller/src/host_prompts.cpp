// The panels and alerts the commands ask for, each answered later: the open panel and the
// alerts only while the window they were asked in is open, the save panel while the
// editor lives.
#include <filesystem>
#include <utility>

#include "editor/controller/app_editor_host.hpp"
#include "gui/window/window.hpp"

namespace editor::controller {

namespace fs = std::filesystem;

void AppEditorHost::ask(std::string message, std::vector<std::string> answers,
                        std::function<void(std::optional<std::size_t>)> answered) {
    ask_in_window(std::move(message), {}, std::move(answers), std::move(answered));
}

void AppEditorHost::ask_in_window(std::string message, std::string detail, std::vector<std::string> answers,
                                  std::function<void(std::optional<std::size_t>)> answered) {
    std::optional<gui::Task<std::size_t>> shown;
    if (gui::Window* w = window()) {
        if (auto task = w->prompt(gui::PromptLevel::Warning, message, detail, answers)) shown = std::move(*task);
    }
    if (!shown) {
        // No alert could be shown: the question is answered with none, as a failed prompt.
        later(false)([answered = std::move(answered)](Editor&, EditorHost&) { answered(std::nullopt); });
        return;
    }
    std::move(*shown)
        .then(
            [hand = later(true), answered = std::move(answered)](std::size_t index, gui::App&) mutable {
                hand([answered = std::move(answered), index](Editor&, EditorHost&) { answered(index); });
            },
            app_)
        .detach();
}

void AppEditorHost::ask_save_path(fs::path folder, std::string name,
                                  std::function<void(std::optional<fs::path>)> chosen) {
    app_.prompt_for_new_path(folder.string(), name)
        .then(
            [hand = later(false), chosen = std::move(chosen)](std::optional<std::string> path, gui::App&) mutable {
                hand([chosen = std::move(chosen), path = std::move(path)](Editor&, EditorHost&) {
                    chosen(path ? std::optional<fs::path>(*path) : std::nullopt);
                });
            },
            app_)
        .detach();
}

void AppEditorHost::ask_open_paths(OpenPrompt options, PathsAnswer answered) {
    const gui::PathPromptOptions panel{options.files, options.folders, options.several, std::move(options.prompt)};
    app_.prompt_for_paths(panel)
        .then(
            [hand = later(true), answered = std::move(answered)](std::optional<std::vector<std::string>> chosen,
                                                                 gui::App&) mutable {
                std::vector<fs::path> paths;
                if (chosen) paths.assign(chosen->begin(), chosen->end());
                hand([answered = std::move(answered), paths = std::move(paths)](Editor& e, EditorHost& host) {
                    answered(e, host, paths);
                });
            },
            app_)
        .detach();
}

}  // namespace editor::controller
