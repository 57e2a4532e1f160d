/*
 * Picks the sentence that asks whether to download a model: the translation wording if the id
 * yields a label, then two fixed ids, and the runtime wording otherwise.
 */
#include "shell/ml/download_question.hpp"

#include "shell/models_text.hpp"
#include "shell/ml/translation_label.hpp"

namespace shell::ml {

std::string download_question(std::string_view id) {
    if (const auto question = translation_label(id, models_text(ModelsText::AskTranslation))) return std::string(*question);
    if (id == "people") return std::string(models_text(ModelsText::AskPeople));
    if (id == "subject") return std::string(models_text(ModelsText::AskSubject));
    return std::string(models_text(ModelsText::AskRuntime));
}

}  // namespace shell::ml
