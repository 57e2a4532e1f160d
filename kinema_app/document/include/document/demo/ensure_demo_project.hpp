#pragma once
// The demo project's package on disk, written when it is missing.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/expected.hpp"

namespace document {

// The folder the demo package lives in: "Demo/Dizore demos" in the data folder, or without
// one a private folder (mode 0700, a random name) made once and left on disk.
tl::expected<std::filesystem::path, std::string> demo_folder(const std::optional<std::filesystem::path>& data_folder);

// The package to open: "Dizore demos.bkinema" in `folder` when it reads. A file there that
// does not read is never written over: the next name ("Dizore demos 2.bkinema", ...) that is
// free or reads is taken instead. A free name gets a fresh demo, the folder made first.
// The error is the text of what failed.
tl::expected<std::filesystem::path, std::string> ensure_demo_project(const std::filesystem::path& folder);

}  // namespace document
