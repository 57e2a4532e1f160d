/*
 * Tells whether a model and the one it needs are ready on disk, and clears away a model found
 * damaged. The check compares file types and sizes but no checksums, so a damaged file of the
 * right length still counts as installed until verification reports it.
 */
#include "shell/ml/model_installed.hpp"

#include <fmt/format.h>

#include "platform/log.hpp"
#include "shell/ml/model_files.hpp"
#include "shell/ml/models_folder.hpp"

namespace shell::ml {

bool model_installed(std::string_view id, const std::vector<Model>& catalogue,
                     const std::filesystem::path& models_dir) {
    const Model* model = find_model(catalogue, id);
    if (model == nullptr || !model_available_here(*model, catalogue)) return false;
    if (!model_files_present(models_dir, *model)) return false;
    if (!model->needs) return true;
    const Model* needed = find_model(catalogue, *model->needs);
    return needed != nullptr && model_available_here(*needed, catalogue) && model_files_present(models_dir, *needed);
}

bool model_installed(std::string_view id) {
    const ModelCatalogue& catalogue = ensure_model_catalogue();
    const auto folder = shell::models_dir();
    // Without a models folder nothing counts as installed.
    return folder && model_installed(id, catalogue.model, *folder);
}

// Acts only on Damaged and hands the result back unchanged, so the caller still sees the error.
// The folder removed is the one named after the model, with all its versions.
VerifiedPaths remove_damaged_model(VerifiedPaths result, const Model& model, const std::filesystem::path& models_dir) {
    if (!result && result.error().kind() == ModelError::Kind::Damaged) {
        platform::log::write(platform::log::Level::Warn, kModelsLogTarget,
                             fmt::format("{}: {}; removed", model.id, result.error().display()));
        (void)remove_model_dir(models_dir, model.name);
    }
    return result;
}

}  // namespace shell::ml
