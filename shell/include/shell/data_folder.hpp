#pragma once
// The folders the application keeps its files in, worked out from the environment and the
// application record; none creates, checks or opens anything. The data folder is worked out
// afresh at each call until the program settles it at start.

#include <filesystem>
#include <optional>

namespace shell {

// `HOME` when set and not empty, else the user database's home directory of the real user;
// none when neither gives one.
std::optional<std::filesystem::path> home_folder();

// The application's data folder: `$XDG_DATA_HOME/<identifier>` when that variable holds an
// absolute path, else `<home>/.local/share/<identifier>`; none without either. Once settled,
// the settled answer, whatever the environment holds by then.
std::optional<std::filesystem::path> data_dir();

// Start-up, on the main thread once the application record is set and before any other
// thread runs: works the data folder out once, so that threads asking for it later never
// read the environment while the UI framework may change it. Later calls change nothing.
void settle_data_dir();

// "logs" in the data folder.
std::optional<std::filesystem::path> logs_dir();

// "recovery" in the data folder: one session folder per run, running or ended.
std::optional<std::filesystem::path> recovery_dir();

}  // namespace shell
