#pragma once
// The clean-up of the shared models folder at start: this application records the model
// versions its catalogue uses in ".catalogues/{list name}.txt", and the version folders of
// its catalogue's models that no fresh list names go, as do catalogue lists older than 120
// days and partial downloads older than one day.

#include <filesystem>
#include <string_view>
#include <vector>

#include "shell/ml/catalogue.hpp"

namespace shell::ml {

// One pass over the models folder with the built-in catalogue; `base_url` is not used.
// Reports nothing: every failure leaves that step undone, and no version folder goes unless
// every catalogue list could be looked at. Touches nothing outside the
// models folder (links are removed, never followed) and no model folder whose name the
// catalogue does not hold. Runs on a background thread; takes no lock.
void prune_models_folder(const std::filesystem::path& models_dir, std::string_view base_url,
                         std::string_view identifier);

// The same pass for an explicit catalogue.
void prune_models_folder(const std::filesystem::path& models_dir, const std::vector<Model>& catalogue,
                         std::string_view identifier);

}  // namespace shell::ml
