#pragma once
// The folders the application keeps its files in. Each call works them out afresh from the
// environment and the application record; none creates, checks or opens anything.

#include <filesystem>
#include <optional>

namespace shell {

// `HOME` when set and not empty, else the user database's home directory of the real user;
// none when neither gives one.
std::optional<std::filesystem::path> home_folder();

// The application's data folder: `$XDG_DATA_HOME/<identifier>` when that variable holds an
// absolute path, else `<home>/.local/share/<identifier>`; none without either.
std::optional<std::filesystem::path> data_dir();

// "logs" in the data folder.
std::optional<std::filesystem::path> logs_dir();

// "recovery" in the data folder: one session folder per run, running or ended.
std::optional<std::filesystem::path> recovery_dir();

}  // namespace shell
