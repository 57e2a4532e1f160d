// The on-device models the cut-out needs.
#include <utility>

#include "editor/controller/app_editor_host.hpp"
#include "shell/ml/downloads.hpp"
#include "shell/ml/model_error.hpp"
#include "shell/ml/model_files.hpp"
#include "shell/ml/model_installed.hpp"
#include "shell/ml/models_folder.hpp"

namespace editor::controller {

namespace {

constexpr std::string_view kPeopleModel = "people";

}  // namespace

AppEditorHost::AppEditorHost(gui::App& app, WeakEditor editor)
    : app_(app), editor_(std::move(editor)), models_{.catalogue = std::shared_ptr<const shell::ml::ModelCatalogue>(
                                                         std::shared_ptr<void>{}, &shell::ml::ensure_model_catalogue()),
                                                     .models_dir = shell::models_dir(),
                                                     .download = [](gui::App& a, std::string_view id) {
                                                         shell::ml::download_model(id, a);
                                                     }} {}

bool AppEditorHost::model_installed(std::string_view model_id) const {
    return models_.catalogue && models_.models_dir &&
           shell::ml::model_installed(model_id, models_.catalogue->model, *models_.models_dir);
}

bool AppEditorHost::model_manager_ready() const {
    return models_.catalogue && models_.models_dir && !models_.catalogue->model.empty();
}

void AppEditorHost::with_people_model(EditorStep step) {
    Editor* e = editor();
    if (!e) return;
    if (model_installed(kPeopleModel)) {
        step(*e, *this);  // called inside an update of the editor: run it there
        return;
    }
    const std::vector<shell::ml::Model> none;
    const std::vector<shell::ml::Model>& catalogue = models_.catalogue ? models_.catalogue->model : none;
    const shell::ml::Model* model = shell::ml::find_model(catalogue, kPeopleModel);
    if (!model || !shell::ml::model_available_here(*model, catalogue)) {
        // Nothing could ever bring the model here: say so rather than do nothing.
        const std::string name = model ? model->name : std::string(kPeopleModel);
        show_toast(shell::ml::ModelError(shell::ml::ModelError::Kind::NotForThisComputer, name).display());
        return;
    }
    const std::optional<gui::WindowHandle> handle = window_handle();
    if (!handle) return;
    shell::ml::wait_for_model(
        app_, *handle, kPeopleModel,
        [hand = later(true), step = std::move(step)](bool ready) {
            if (ready) hand(step);
        },
        models_);
}

}  // namespace editor::controller
