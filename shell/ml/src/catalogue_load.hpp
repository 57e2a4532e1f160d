#pragma once
// The step of the catalogue's loader that stops the program on a text that does not read.

#include <string_view>

#include "shell/ml/catalogue.hpp"

namespace shell::ml {

// The catalogue of `text`; a text that does not read stops the program with the error's
// debug form after "models/manifest.toml is checked by a test: ".
ModelCatalogue read_or_stop(std::string_view text);

// Reads the built-in text into the process-wide catalogue. Runs once, through
// `ensure_model_catalogue`; a text that does not read stops the program.
void load_model_catalogue();

}  // namespace shell::ml
