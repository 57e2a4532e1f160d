// The on-device models the cut-out needs.
#include <utility>

#include "document/ops/model_gate.hpp"
#include "editor/controller/app_editor_host.hpp"
#include "shell/ml/model_error.hpp"
#include "shell/ml/model_files.hpp"
#include "shell/ml/model_installed.hpp"
#include "shell/ml/models_folder.hpp"

namespace editor::controller {

// The model setup is fetched once, here; the methods below read the catalogue and folder from it
// and allow for either being absent.
AppEditorHost::AppEditorHost(gui::App& app, WeakEditor editor)
    : app_(app), editor_(std::move(editor)), models_(shell::ml::default_model_wait_setup()) {}

bool AppEditorHost::model_installed(std::string_view model_id) const {
    // The first two checks guard the dereferences after them. Without a catalogue or a folder a
    // model counts as not installed.
    return models_.catalogue && models_.models_dir &&
           shell::ml::model_installed(model_id, models_.catalogue->model, *models_.models_dir);
}

bool AppEditorHost::model_manager_ready() const {
    // Stricter than having a catalogue: one that lists no models also counts as not ready.
    return shell::ml::has_wanted_models(app_) && models_.catalogue && models_.models_dir &&
           !models_.catalogue->model.empty();
}

// Ends in one of three ways: the step runs at once, a message says the model can't be had here, or
// the step waits for the model.
void AppEditorHost::with_model(std::string_view id, EditorStep step) {
    Editor* e = editor();
    if (!e) return;
    if (model_installed(id)) {
        step(*e, *this);  // called inside an update of the editor: run it there
        return;
    }
    // Gives the reference below something to bind to when there is no catalogue; a search in it
    // then finds nothing and leads to the message.
    const std::vector<shell::ml::Model> none;
    const std::vector<shell::ml::Model>& catalogue = models_.catalogue ? models_.catalogue->model : none;
    const shell::ml::Model* model = shell::ml::find_model(catalogue, id);
    if (!model || !shell::ml::model_available_here(*model, catalogue)) {
        // Nothing could ever bring the model here: say so rather than do nothing.
        const std::string name = model ? model->name : std::string(id);
        show_toast(shell::ml::ModelError(shell::ml::ModelError::Kind::NotForThisComputer, name).display());
        return;
    }
    const std::optional<gui::WindowHandle> handle = window_handle();
    // Waiting needs a window; without one the step is dropped.
    if (!handle) return;
    shell::ml::wait_for_model(
        app_, *handle, id,
        [hand = later(true), step = std::move(step)](bool ready) {
            // If the wait ends without the model, the step is dropped. Otherwise it goes through
            // `hand`, since the update that asked for it is over by then.
            if (ready) hand(step);
        },
        models_);
}

void AppEditorHost::with_people_model(EditorStep step) { with_model(document::kCutoutModel, std::move(step)); }

void AppEditorHost::with_subject_model(EditorStep step) { with_model(document::kSubjectModel, std::move(step)); }

}  // namespace editor::controller
