#pragma once
// A text of the UI string catalogue, named by its row and read whenever it is shown, so
// constant tables follow the current UI language.

#include <cstdint>
#include <string_view>

#include "model/ui_strings.hpp"

namespace model {

struct UiText {
    std::uint16_t row = 0;
    // The row's text in the language in force; empty for a row past the last.
    std::string_view operator()() const { return ui_strings().text(row); }
    bool operator==(const UiText&) const = default;
};

}  // namespace model
