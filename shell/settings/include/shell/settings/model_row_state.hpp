#pragma once
// What one row of the Models section shows, worked out afresh at each render from the models
// manager's downloads and the models folder.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "shell/ml/catalogue.hpp"
#include "shell/ml/models_folder.hpp"

namespace shell::settings {

struct ModelRowState {
    enum class Kind : std::uint8_t { Downloading, Unavailable, NotDownloaded, Downloaded };
    Kind kind = Kind::Unavailable;
    float progress = 0;  // Downloading: 0 to 1
    std::uint64_t size = 0;  // NotDownloaded and Downloaded: the bytes of the model's files here
    bool delete_blocked = false;  // Downloaded: another model built on this one is downloaded
};

// The first state that applies: a running download that has not failed; no models folder or
// no files for this computer; a file missing; every file present. `downloads` may be null.
ModelRowState model_row_state(const ml::Model& model, const std::vector<ml::Model>& catalogue,
                              const std::optional<std::filesystem::path>& models_dir, const ml::ModelsState* downloads);

// The download's progress in whole percent, halves rounded away from zero; NaN and negative
// values give 0.
std::uint32_t download_percent(float progress);

// "Downloading {n}%", "Not available on this computer", "Not downloaded, {size}" or
// "Downloaded, {size}".
std::string model_status_text(const ModelRowState& state);

}  // namespace shell::settings
