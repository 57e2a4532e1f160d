/*
 * Lets a caller wait until a model is installed, and asks the user about a download when it is
 * not. For an installed model the callback runs at once; otherwise it is queued under the model's
 * id in the shared ModelsState, and a question opens unless one is open or a download runs for
 * that id. The answer ends in answered, which starts the download or releases the queue.
 */
#include "shell/ml/model_wait.hpp"

#include <string>
#include <utility>
#include <vector>

#include "gui/window/window.hpp"
#include "platform/placeholders.hpp"
#include "shell/file_size.hpp"
#include "shell/ml/download_question.hpp"
#include "shell/ml/downloads.hpp"
#include "shell/ml/model_files.hpp"
#include "shell/ml/model_installed.hpp"
#include "shell/ml/models_folder.hpp"
#include "shell/models_text.hpp"

namespace shell::ml {

namespace {

using Download = std::function<void(gui::App&, std::string_view)>;

// "Download" starts the download and leaves the waiters for its end; any other answer, or
// none, lets them go unready.
void answered(gui::App& app, const std::string& id, std::optional<std::size_t> answer, const Download& download) {
    ModelsState& state = models_state(app);
    if (const auto open = state.asking.find(id); open != state.asking.end()) state.asking.erase(open);
    // Index 0 is the first label ask gives the prompt, Download; Cancel is 1, and an empty
    // optional compares unequal to 0.
    if (answer == 0) {
        download(app, id);
        // Calling the download does not prove that it runs: unless the status now says so, control
        // falls through and the waiters are released.
        const auto status = state.statuses.find(id);
        if (status != state.statuses.end() && status->second.downloading()) return;
    }
    release_waiters(app, id, false);
}

void ask(gui::App& app, gui::WindowHandle window, const Model& model, const ModelCatalogue& catalogue,
         const Download& download) {
    const std::string detail = platform::fill_placeholders(
        models_text(ModelsText::AskDetail), {{"size", format_file_size(model_download_size(model, catalogue.model))}});
    std::optional<gui::Task<std::size_t>> question;
    if (gui::Window* shown_in = app.window(window)) {
        auto prompt = shown_in->prompt(gui::PromptLevel::Info, download_question(model.id), detail,
                                       {std::string(models_text(ModelsText::Download)), std::string(models_text(ModelsText::Cancel))});
        if (prompt) question = std::move(*prompt);
    }
    // A window that is gone or a prompt that did not open counts as no answer, so the id leaves
    // the asking set and nobody waits for a question that was not shown.
    if (!question) {
        answered(app, model.id, std::nullopt, download);
        return;
    }
    // The continuation can run after this call has returned, so it holds its own copies of the id
    // and the download function.
    std::move(*question)
        .then([id = model.id, download](std::size_t answer, gui::App& a) { answered(a, id, answer, download); }, app)
        .detach();
}

}  // namespace

void wait_for_model(gui::App& app, gui::WindowHandle window, std::string_view id,
                    std::function<void(bool ready)> callback, const ModelWaitSetup& setup) {
    if (!setup.catalogue) return;
    const std::vector<Model>& models = setup.catalogue->model;
    if (setup.models_dir && model_installed(id, models, *setup.models_dir)) {
        callback(true);
        return;
    }
    const Model* model = find_model(models, id);
    if (model == nullptr || !model_available_here(*model, models)) return;
    ModelsState& state = models_state(app);
    const auto status = state.statuses.find(id);
    const bool downloading = status != state.statuses.end() && status->second.downloading();
    const bool asking = state.asking.contains(id);
    // Queued before asking, because ask can reach answered before it returns, and the release
    // there must find this callback.
    state.waiters[std::string(id)].push_back({window, std::move(callback)});
    // A further caller for the same id shares the open question or the running download.
    if (asking || downloading) return;
    state.asking.emplace(id);
    ask(app, window, *model, *setup.catalogue, setup.download);
}

ModelWaitSetup default_model_wait_setup() {
    // The process's catalogue lives as long as the process: the pointer owns nothing.
    return {.catalogue = std::shared_ptr<const ModelCatalogue>(std::shared_ptr<void>{}, &ensure_model_catalogue()),
            .models_dir = shell::models_dir(),
            .download = [](gui::App& a, std::string_view model) { download_model(model, a); }};
}

void wait_for_model(gui::App& app, gui::WindowHandle window, std::string_view id,
                    std::function<void(bool ready)> callback) {
    wait_for_model(app, window, id, std::move(callback), default_model_wait_setup());
}

}  // namespace shell::ml
