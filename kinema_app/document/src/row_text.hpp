#pragma once
// A text of the UI string catalogue in the language in force, as an owned text.

#include <string>

#include "model/ui_strings.hpp"

namespace document {

inline std::string row_text(model::UiRow row) { return model::ui_string(row); }

}  // namespace document
