#pragma once
// The catalogue's models on this computer: which files are meant for it, whether a model
// can be used here, what a download weighs, whether its files are in place and intact, and
// the process-wide record of files proven intact in this run.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/expected.hpp"
#include "shell/ml/catalogue.hpp"
#include "shell/ml/model_error.hpp"

namespace shell::ml {

// The platform word of this build: a file whose `platform` is absent or exactly this is
// meant for this computer.
inline constexpr std::string_view kPlatformWord = "linux-x86_64";

// The model's files for this computer, in catalogue order.
std::vector<std::reference_wrapper<const ModelFile>> platform_files(const std::vector<ModelFile>& files);

// Whether the model has files for this computer, and so does the model it needs (one level).
bool model_available_here(const Model& model, const std::vector<Model>& catalogue);

// The bytes of the model's own files for this computer.
std::uint64_t platform_bytes(const Model& model);

// The bytes of the model's files for this computer plus those of the model it needs.
std::uint64_t model_download_size(const Model& model, const std::vector<Model>& catalogue);

// models folder / model name / model version / file name.
std::filesystem::path model_file_path(const std::filesystem::path& models_dir, const Model& model,
                                      const ModelFile& file);

// Whether a regular file of exactly the catalogue's size lies at the file's place (links
// followed; the content is not read).
bool model_file_present(const std::filesystem::path& models_dir, const Model& model, const ModelFile& file);

// Whether every file of the model for this computer is present so (true when it has none).
bool model_files_present(const std::filesystem::path& models_dir, const Model& model);

// The paths of the model's files for this computer, each present and matching its digest.
// A file is hashed once per process and expected digest; later calls only look at its
// presence and length. `NotForThisComputer`, `NotInstalled` (the model's id), `Damaged`
// (the file's name) or `Io`. Deletes nothing. Any thread.
[[nodiscard]] tl::expected<std::vector<std::filesystem::path>, ModelError> verified_model_files(
    const std::filesystem::path& models_dir, const Model& model);

// Records that the file at `path` was proven to match `sha256` (a download that checked it).
void mark_verified(const std::filesystem::path& path, std::string_view sha256);

// Removes models folder / `relative` with everything below it (links removed, not followed;
// a missing folder is no failure) and forgets the proven files inside it. `Io` otherwise, and
// for a `relative` that is empty, absolute, holds "." or ".." or passes through a link (a
// place that is itself a link loses the link, never what it leads to).
[[nodiscard]] tl::expected<void, ModelError> remove_model_dir(const std::filesystem::path& models_dir,
                                                              const std::filesystem::path& relative);

// Now minus the file's modification time; none when it cannot be read or lies in the future.
std::optional<std::chrono::system_clock::duration> file_age(const std::filesystem::path& path);

}  // namespace shell::ml
