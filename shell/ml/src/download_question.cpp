#include "shell/ml/download_question.hpp"

#include "shell/ml/models_texts.hpp"
#include "shell/ml/translation_label.hpp"

namespace shell::ml {

std::string download_question(std::string_view id) {
    if (const auto question = translation_label(id, texts::kAskTranslation)) return std::string(*question);
    if (id == "people") return std::string(texts::kAskPeople);
    if (id == "subject") return std::string(texts::kAskSubject);
    return std::string(texts::kAskRuntime);
}

}  // namespace shell::ml
