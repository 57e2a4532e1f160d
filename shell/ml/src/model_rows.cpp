#include "shell/ml/model_rows.hpp"

#include <algorithm>
#include <array>

#include "shell/ml/models_folder.hpp"
#include "shell/ml/translation_label.hpp"

namespace shell::ml {

namespace {

struct ModelText {
    std::string_view id;
    std::string_view title;
    std::string_view description;
};

constexpr std::array<ModelText, 6> kModelTexts{{
    {"speech-base", "Quick speech model", "Writes down what is said, quickly. Best for clear English."},
    {"speech-small", "Better speech model", "More accurate, also for Hungarian, German and other languages."},
    {"speech-best", "Best speech model", "The most accurate in every language. Takes longer."},
    {"subject", "Subject finder", "Finds the main subject of a picture to cut it out."},
    {"people", "People finder", "Finds people in each frame, quickly enough for whole clips."},
    {"assistant", "Document assistant", "Summarises documents and answers questions about them, in many languages."},
}};

constexpr ModelText kRuntimeText{
    {}, "Picture model runtime", "Runs the picture models. Downloaded with the first one."};
constexpr std::string_view kTranslationTitle = "Translation {from} → {to}";
constexpr std::string_view kTranslationDescription = "Translates documents on this computer.";

struct Language {
    std::string_view code;
    std::string_view name;
};

constexpr std::array<Language, 5> kLanguages{{
    {"hu", "Hungarian"},
    {"ro", "Romanian"},
    {"de", "German"},
    {"fr", "French"},
    {"es", "Spanish"},
}};

constexpr std::string_view kEnglish = "English";

}  // namespace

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
        if (needed != nullptr && !listed(needed->id)) shown.emplace_back(*needed);
    }
    return shown;
}

std::vector<std::reference_wrapper<const Model>> models_to_show(gui::App& app) {
    const ModelCatalogue& catalogue = ensure_model_catalogue();
    const ModelsState* state = app.try_global<ModelsState>();
    if (state == nullptr) return {};
    return models_to_show(state->wanted, catalogue.model);
}

TitleAndDescription model_title_and_description(std::string_view id) {
    if (const auto title = translation_label(id, kTranslationTitle)) {
        return {std::string(*title), std::string(kTranslationDescription)};
    }
    for (const ModelText& text : kModelTexts) {
        if (text.id == id) return {std::string(text.title), std::string(text.description)};
    }
    return {std::string(kRuntimeText.title), std::string(kRuntimeText.description)};
}

std::string_view language_name(std::string_view code) {
    for (const Language& language : kLanguages) {
        if (language.code == code) return language.name;
    }
    return kEnglish;
}

}  // namespace shell::ml
