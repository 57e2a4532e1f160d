/*
 * Sets up logging and the crash note hook, then returns the arguments that name regular files.
 */
#include "startup/app_mode.hpp"

#include "shell/crash_note.hpp"
#include "shell/log_sink.hpp"
#include "startup/file_arguments.hpp"

namespace startup {

std::vector<std::string> prepare_app_mode(const std::vector<std::string>& arguments) {
    shell::register_log_sink(shell::max_log_level_from_environment());
    shell::install_crash_note_hook();
    std::vector<std::string> paths;
    // Gives one path per call and nullopt once the arguments run out.
    FileArguments files(arguments);
    while (auto path = files.file_arguments()) paths.push_back(std::move(*path));
    return paths;
}

}  // namespace startup
