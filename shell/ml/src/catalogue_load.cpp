/*
 * The built-in manifest text is parsed into one process-wide catalogue on the first call of
 * `ensure_model_catalogue`; callers on other threads wait for that one load and then share the
 * same unchanging object.
 */
#include <mutex>
#include <optional>

#include "catalogue_load.hpp"
#include "shell/ml/catalogue.hpp"
#include "shell/panic.hpp"

namespace shell::ml {

extern const char kManifestToml[];

namespace {

std::once_flag catalogue_once;
std::optional<ModelCatalogue> catalogue;  // set once, never changed afterwards

}  // namespace

std::string_view builtin_catalogue_text() { return kManifestToml; }

ModelCatalogue read_or_stop(std::string_view text) {
    auto read = read_model_catalogue(text);
    if (!read) panic("models/manifest.toml is checked by a test: " + read.error().debug());
    return std::move(*read);
}

void load_model_catalogue() { catalogue.emplace(read_or_stop(builtin_catalogue_text())); }

const ModelCatalogue& ensure_model_catalogue() {
    std::call_once(catalogue_once, load_model_catalogue);
    return *catalogue;
}

// The pointer leads into `models`, so it holds only while that vector stays unchanged; null when
// no id matches.
const Model* find_model(const std::vector<Model>& models, std::string_view id) {
    for (const Model& model : models) {
        if (model.id == id) return &model;
    }
    return nullptr;
}

}  // namespace shell::ml
