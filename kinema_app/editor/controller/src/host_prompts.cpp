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
        // No alert could be shown: the question is answered with none, as a failed prompt,
        // on a later turn, since this one is inside an update of the editor.
        editor_poster()([answered = std::move(answered)](Editor&, EditorHost&) { answered(std::nullopt); });
        return;
    }
    hand_over<std::size_t>(
        std::move(*shown),
        [answered = std::move(answered)](Editor&, EditorHost&, std::size_t index) { answered(index); }, true);
}

void AppEditorHost::ask_save_path(fs::path folder, std::string name,
                                  std::function<void(std::optional<fs::path>)> chosen) {
    hand_over<std::optional<std::string>>(
        app_.prompt_for_new_path(folder.string(), name),
        [chosen = std::move(chosen)](Editor&, EditorHost&, std::optional<std::string> path) {
            chosen(path ? std::optional<fs::path>(*path) : std::nullopt);
        },
        false);
}

void AppEditorHost::ask_open_paths(OpenPrompt options, PathsAnswer answered) {
    if (!window_handle()) {
        // No window to show the panel in: answered as cancelled, on a later turn.
        editor_poster()([answered = std::move(answered)](Editor& e, EditorHost& host) { answered(e, host, {}); });
        return;
    }
    const gui::PathPromptOptions panel{options.files, options.folders, options.several, std::move(options.prompt)};
    hand_over<std::optional<std::vector<std::string>>>(
        app_.prompt_for_paths(panel),
        [answered = std::move(answered)](Editor& e, EditorHost& host, std::optional<std::vector<std::string>> chosen) {
            std::vector<fs::path> paths;
            if (chosen) paths.assign(chosen->begin(), chosen->end());
            answered(e, host, std::move(paths));
        },
        true);
}

}  // namespace editor::controller
