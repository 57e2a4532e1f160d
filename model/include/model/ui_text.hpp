#pragma once
// A text of the UI string catalogue, named by its row and read whenever it is shown, so
// constant tables follow the current UI language.

#include <cstdint>
#include <string_view>

namespace model {

struct UiText {
    std::uint16_t row = 0;
    // The row's text; only the effects' rows are held here so far, in English.
    std::string_view operator()() const;
    bool operator==(const UiText&) const = default;
};

}  // namespace model
