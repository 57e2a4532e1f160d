#pragma once
// Whether a model is in place on this computer, and throwing away a model found damaged.

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/expected.hpp"
#include "shell/ml/catalogue.hpp"
#include "shell/ml/model_error.hpp"

namespace shell::ml {

// The log target of the models manager.
inline constexpr std::string_view kModelsLogTarget = "shell::ml";

// True when the catalogue holds `id`, the models folder is known, the model is available
// here, and every file for this computer of it and of the model it needs lies in place with
// its catalogue size. Digests are not read. Any thread.
bool model_installed(std::string_view id);

// The same over an explicit catalogue and models folder.
bool model_installed(std::string_view id, const std::vector<Model>& catalogue, const std::filesystem::path& models_dir);

using VerifiedPaths = tl::expected<std::vector<std::filesystem::path>, ModelError>;

// Passes `result` on unchanged; a `Damaged` failure is first logged as "{id}: {error};
// removed" and the model's whole folder is removed (a failure of that is ignored).
VerifiedPaths remove_damaged_model(VerifiedPaths result, const Model& model, const std::filesystem::path& models_dir);

}  // namespace shell::ml
