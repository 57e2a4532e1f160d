#pragma once
// The TOML step of the catalogue reader.

#include <string_view>

#include "shell/ml/catalogue.hpp"

namespace shell::ml {

// The text fitted to the records, without the rule checks that follow.
[[nodiscard]] tl::expected<ModelCatalogue, ModelError> parse_catalogue_schema(std::string_view text);

}  // namespace shell::ml
