#pragma once
// The step of the catalogue's loader that stops the program on a text that does not read.

#include <string_view>

#include "shell/ml/catalogue.hpp"

namespace shell::ml {

// The catalogue of `text`; a text that does not read stops the program with the error's
// debug form after "models/manifest.toml is checked by a test: ".
ModelCatalogue read_or_stop(std::string_view text);

}  // namespace shell::ml
