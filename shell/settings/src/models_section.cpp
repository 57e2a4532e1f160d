/*
 * Builds the Models page: one row for each model to show, with its description, status text and a
 * button that fits its state, and a graphics card group when a speech model is among them. For
 * each row, `model_row_state` decides the state, and both the text and the button are derived from
 * that one result, so they agree. The buttons pass the model's id to the download code and keep no
 * state here.
 */
#include "shell/settings/models_section.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "gui/element/div.hpp"
#include "shell/ml/catalogue.hpp"
#include "shell/ml/downloads.hpp"
#include "shell/ml/model_removal.hpp"
#include "shell/ml/model_rows.hpp"
#include "shell/ml/models_folder.hpp"
#include "shell/models_text.hpp"
#include "shell/settings/model_row_state.hpp"
#include "shell/settings/preference_controls.hpp"
#include "shell/settings/settings_row.hpp"
#include "ui/components/button.hpp"

namespace shell::settings {

namespace {

using Kind = ModelRowState::Kind;

// The action is part of the element id, so a row's button changes identity with its state: for a
// model "x" it goes from "model-download-x" to "model-cancel-x" once the download runs.
ui::components::button::Button model_button(std::string_view action, const std::string& id, ModelsText label) {
    return ui::components::button::Button(gui::ElementId("model-" + std::string(action) + "-" + id),
                                          std::string(models_text(label)));
}

// The state's button, acting on the model by its id; an empty element for none.
gui::AnyElement model_control(const ModelRowState& state, const std::string& id) {
    // The handlers copy `id`, because the models it comes from are local to `models_section` and
    // are gone by the time of a click.
    switch (state.kind) {
        case Kind::Downloading:
            return gui::AnyElement(
                model_button("cancel", id, ModelsText::Cancel).on_click(ui::handler([id](gui::Window&, gui::App& a) {
                    ml::cancel_download(id, a);
                })));
        case Kind::Unavailable: return gui::div();
        case Kind::NotDownloaded:
            return gui::AnyElement(
                model_button("download", id, ModelsText::Download)
                    .on_click(ui::handler([id](gui::Window&, gui::App& a) { ml::download_model(id, a); })));
        // Delete stays visible but disabled while another downloaded model needs this one, so that
        // model must be removed first.
        case Kind::Downloaded:
            return gui::AnyElement(
                model_button("delete", id, ModelsText::Delete)
                    .disabled(state.delete_blocked)
                    .on_click(ui::handler([id](gui::Window&, gui::App& a) { ml::delete_model(id, a); })));
    }
    return gui::div();
}

// This switch is wired to the getter and setter in `ml` instead of a `ShellPrefs` field.
gui::AnyElement gpu_block(gui::App& app) {
    std::vector<gui::AnyElement> rows;
    rows.push_back(settings_row(app, std::string(models_text(ModelsText::UseGraphicsCard)),
                                std::string(models_text(ModelsText::UseGraphicsCardNote)),
                                preference_switch("models-gpu", ml::gpu_setting(app), &ml::set_gpu_setting)));
    return settings_group(app, "models-gpu", std::move(rows));
}

}  // namespace

// Uses the app's own models folder; the overload below takes the folder as an argument. Without a
// folder, each row that is not downloading shows as unavailable.
std::vector<gui::AnyElement> models_section(gui::Window& window, gui::App& app) {
    return models_section(window, app, shell::models_dir());
}

std::vector<gui::AnyElement> models_section(gui::Window&, gui::App& app,
                                            const std::optional<std::filesystem::path>& models_dir) {
    // The full catalogue is needed besides the listed models, because a model that is not listed
    // can still depend on a listed one and block its deletion.
    const std::vector<ml::Model>& catalogue = ml::ensure_model_catalogue().model;
    const auto listed = ml::models_to_show(app);
    // May be null, which `model_row_state` takes as no downloads.
    const ml::ModelsState* downloads = app.try_global<ml::ModelsState>();
    std::vector<gui::AnyElement> rows;
    rows.reserve(listed.size());
    for (const ml::Model& model : listed) {
        const ModelRowState state = model_row_state(model, catalogue, models_dir, downloads);
        ml::TitleAndDescription texts = ml::model_title_and_description(model.id);
        // Title and description are separate members, so moving the title leaves the description
        // intact whichever argument is evaluated first.
        rows.push_back(settings_row(app, std::move(texts.title), texts.description + " " + model_status_text(state),
                                    model_control(state, model.id)));
    }
    std::vector<gui::AnyElement> blocks;
    if (!rows.empty()) blocks.push_back(settings_group(app, "models", std::move(rows)));
    // Looks at the listed models, not the catalogue, so the graphics card group appears only
    // beside a speech model the user can see.
    const bool lists_speech =
        std::any_of(listed.begin(), listed.end(), [](const ml::Model& m) { return m.kind == ml::ModelKind::Speech; });
    if (lists_speech) blocks.push_back(gpu_block(app));
    return blocks;
}

}  // namespace shell::settings
