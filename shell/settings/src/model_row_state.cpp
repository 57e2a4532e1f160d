/*
 * Works out what a model's settings row should show, from the catalogue, the files on disk and the
 * running downloads, and turns that state into status text. The state is computed afresh on each
 * call and nothing is cached, so it follows the disk and the download table.
 */
#include "shell/settings/model_row_state.hpp"

#include <algorithm>
#include <cmath>

#include "platform/placeholders.hpp"
#include "platform/saturate.hpp"
#include "shell/file_size.hpp"
#include "shell/ml/model_files.hpp"
#include "shell/models_text.hpp"

namespace shell::settings {

namespace {

// Whether a model that needs this one is usable here with all its files in place.
bool needed_by_downloaded_model(const ml::Model& model, const std::vector<ml::Model>& catalogue,
                                const std::filesystem::path& models_dir) {
    // The comparison of ids comes first, so files are looked up only for models that need this
    // one. If B needs A and B's files are in place, A counts as needed.
    return std::any_of(catalogue.begin(), catalogue.end(), [&](const ml::Model& other) {
        return other.needs == model.id && ml::model_available_here(other, catalogue) &&
               ml::model_files_present(models_dir, other);
    });
}

std::string with_size(ModelsText text, std::uint64_t bytes) {
    return platform::fill_placeholders(models_text(text), {{"size", format_file_size(bytes)}});
}

}  // namespace

// The order of the tests decides the result. A running download wins even when there is no models
// folder; next comes availability, and only then the files on disk.
ModelRowState model_row_state(const ml::Model& model, const std::vector<ml::Model>& catalogue,
                              const std::optional<std::filesystem::path>& models_dir,
                              const ml::ModelsState* downloads) {
    using Kind = ModelRowState::Kind;
    if (downloads != nullptr) {
        const auto status = downloads->statuses.find(model.id);
        if (status != downloads->statuses.end()) {
            // Any status other than a running download falls through, leaving the tests below to
            // decide.
            if (const auto* running = std::get_if<ml::DownloadStatus::Downloading>(&status->second.state))
                return {.kind = Kind::Downloading, .progress = running->progress};
        }
    }
    // This return also guards the uses of `*models_dir` below, which need a folder to be set.
    if (!models_dir || !ml::model_available_here(model, catalogue)) return {.kind = Kind::Unavailable};
    const std::uint64_t size = ml::platform_bytes(model);
    if (!ml::model_files_present(*models_dir, model)) return {.kind = Kind::NotDownloaded, .size = size};
    return {.kind = Kind::Downloaded,
            .size = size,
            .delete_blocked = needed_by_downloaded_model(model, catalogue, *models_dir)};
}

// Turns a fraction into a whole percentage, rounding to the nearest: 0.426 gives 43 and 1.0 gives
// 100.
std::uint32_t download_percent(float progress) { return platform::saturate_u32(std::round(double(progress) * 100)); }

std::string model_status_text(const ModelRowState& state) {
    switch (state.kind) {
        case ModelRowState::Kind::Downloading:
            return platform::fill_placeholders(models_text(ModelsText::Downloading),
                                               {{"n", std::to_string(download_percent(state.progress))}});
        case ModelRowState::Kind::Unavailable: return std::string(models_text(ModelsText::NotAvailable));
        case ModelRowState::Kind::NotDownloaded: return with_size(ModelsText::NotDownloaded, state.size);
        case ModelRowState::Kind::Downloaded: return with_size(ModelsText::Downloaded, state.size);
    }
    // Reached only if `kind` holds a value outside the enumerators handled above.
    return {};
}

}  // namespace shell::settings
