/*
 * Deletes a model in two steps: it asks the downloads that would write the model to stop, then
 * removes its folder under the install lock. Cancelling does not wait for the download's thread,
 * so the order alone is not enough. The lock keeps the removal from falling between a download's
 * last cancel check and its move of a file into place.
 */
#include "shell/ml/model_removal.hpp"

#include <fmt/format.h>

#include "install_lock.hpp"
#include "platform/log.hpp"
#include "shell/ml/downloads.hpp"
#include "shell/ml/model_files.hpp"
#include "shell/ml/model_installed.hpp"
#include "shell/ml/models_folder.hpp"

namespace shell::ml {

namespace {

// Stops the model's download and every download that brings the model as the one it needs.
void stop_downloads_of(std::string_view id, const std::vector<Model>& catalogue, gui::App& app) {
    const ModelsState* state = app.try_global<ModelsState>();
    if (state == nullptr) return;
    // The ids are copied out first, so that nothing a cancel does to the running map can disturb
    // the loop over it.
    std::vector<std::string> stopped;
    for (const auto& running : state->running) {
        const Model* model = find_model(catalogue, running.first);
        // A running id the catalogue no longer lists is stopped only if it is the deleted id
        // itself.
        if (running.first == id || (model != nullptr && model->needs == id)) stopped.push_back(running.first);
    }
    for (const std::string& running_id : stopped) cancel_download(running_id, app);
}

void delete_model_files(std::string_view id, const std::vector<Model>& catalogue,
                        const std::filesystem::path& models_dir) {
    const Model* model = find_model(catalogue, id);
    if (model == nullptr) return;
    const std::lock_guard installing(install_lock());
    // The folder is found by the model's name, not its id, and holds all versions. A failure is
    // only logged.
    if (auto removed = remove_model_dir(models_dir, model->name); !removed) {
        platform::log::write(platform::log::Level::Warn, kModelsLogTarget,
                             fmt::format("a model could not be deleted: {}", removed.error().display()));
    }
}

}  // namespace

void delete_model(std::string_view id, gui::App& app) {
    const ModelCatalogue& catalogue = ensure_model_catalogue();
    // A download still writing would put the model back.
    stop_downloads_of(id, catalogue.model, app);
    if (const auto folder = shell::models_dir()) delete_model_files(id, catalogue.model, *folder);
    app.refresh_windows();
}

}  // namespace shell::ml
