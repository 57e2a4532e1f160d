/*
 * Chooses which models to list and supplies their titles, descriptions and language names. Wanted
 * ids are looked up in the catalogue, and the model each one needs is added behind it. Texts are
 * held as ModelsText keys and fetched at the time of the call, with a fallback for ids and codes
 * the tables lack.
 */
#include "shell/ml/model_rows.hpp"

#include <algorithm>
#include <array>

#include "shell/ml/models_folder.hpp"
#include "shell/models_text.hpp"
#include "shell/ml/translation_label.hpp"

namespace shell::ml {

namespace {

struct ModelText {
    std::string_view id;
    ModelsText title;
    ModelsText description;
};

constexpr std::array<ModelText, 6> kModelTexts{{
    {"speech-base", ModelsText::SpeechBaseTitle, ModelsText::SpeechBaseDescription},
    {"speech-small", ModelsText::SpeechSmallTitle, ModelsText::SpeechSmallDescription},
    {"speech-best", ModelsText::SpeechBestTitle, ModelsText::SpeechBestDescription},
    {"subject", ModelsText::SubjectTitle, ModelsText::SubjectDescription},
    {"people", ModelsText::PeopleTitle, ModelsText::PeopleDescription},
    {"assistant", ModelsText::AssistantTitle, ModelsText::AssistantDescription},
}};

struct Language {
    std::string_view code;
    ModelsText name;
};

constexpr std::array<Language, 5> kLanguages{{
    {"hu", ModelsText::Hungarian},
    {"ro", ModelsText::Romanian},
    {"de", ModelsText::German},
    {"fr", ModelsText::French},
    {"es", ModelsText::Spanish},
}};

}  // namespace

// Keeps the order of `wanted` and skips ids the catalogue lacks. The result refers into
// `catalogue`, which must outlive it.
std::vector<std::reference_wrapper<const Model>> models_to_show(const std::vector<std::string_view>& wanted,
                                                                const std::vector<Model>& catalogue) {
    std::vector<std::reference_wrapper<const Model>> shown;
    const auto listed = [&](std::string_view id) {
        return std::any_of(shown.begin(), shown.end(), [&](const Model& m) { return m.id == id; });
    };
    for (const std::string_view id : wanted) {
        const Model* model = find_model(catalogue, id);
        if (model == nullptr) continue;
        shown.emplace_back(*model);
        if (!model->needs) continue;
        const Model* needed = find_model(catalogue, *model->needs);
        // A needed model shared by several is added once: if A and C are wanted and both need B,
        // the result is A, B, C.
        if (needed != nullptr && !listed(needed->id)) shown.emplace_back(*needed);
    }
    return shown;
}

std::vector<std::reference_wrapper<const Model>> models_to_show(gui::App& app) {
    const ModelCatalogue& catalogue = ensure_model_catalogue();
    const ModelsState* state = app.try_global<ModelsState>();
    // Without a state nothing has been wanted yet; asking for the list does not create one.
    if (state == nullptr) return {};
    return models_to_show(state->wanted, catalogue.model);
}

TitleAndDescription model_title_and_description(std::string_view id) {
    // Translation models have no row in kModelTexts: their title is built from the id, and they
    // share one description.
    if (const auto title = translation_label(id, models_text(ModelsText::TranslationTitle))) {
        return {std::string(*title), std::string(models_text(ModelsText::TranslationDescription))};
    }
    for (const ModelText& text : kModelTexts) {
        if (text.id == id) return {std::string(models_text(text.title)), std::string(models_text(text.description))};
    }
    // Any other id gets the runtime's text, so a new model needs its own row in kModelTexts to
    // appear under its own title.
    return {std::string(models_text(ModelsText::RuntimeTitle)), std::string(models_text(ModelsText::RuntimeDescription))};
}

// Codes are compared exactly, lower case included: "de" gives German, while "en", "DE" or a code
// not in the table gives English.
std::string_view language_name(std::string_view code) {
    for (const Language& language : kLanguages) {
        if (language.code == code) return models_text(language.name);
    }
    return models_text(ModelsText::English);
}

}  // namespace shell::ml
