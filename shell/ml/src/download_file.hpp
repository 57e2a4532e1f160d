#pragma once
// One model file fetched into its partial file: the body streamed straight into the file
// and a SHA-256 digest, never more than the catalogue's size and one byte taken, then
// checked against the catalogue and synchronised to stable storage.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/expected.hpp"
#include "shell/ml/catalogue.hpp"
#include "shell/update/https_agent.hpp"
#include "shell/update/update_error.hpp"

namespace shell::ml {

// Told the bytes of the body taken so far, after each piece is written.
using FetchProgress = std::function<void(std::uint64_t bytes)>;

// Creates `partial` as a new file (a link or anything else already there is refused) and
// fills it from `address`. On success the file is complete, checked and closed; on any
// failure the partial file it made is removed. `cancelled` is asked after every piece and
// while the network is quiet.
[[nodiscard]] tl::expected<void, update::UpdateError> fetch_model_file(
    update::HttpsAgent& agent, const std::string& address, const std::filesystem::path& partial, const ModelFile& file,
    const FetchProgress& progress, const std::function<bool()>& cancelled);

}  // namespace shell::ml
