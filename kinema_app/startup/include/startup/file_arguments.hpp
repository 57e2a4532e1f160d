#pragma once
// The launch arguments that name regular files, which the program opens once its first
// window exists. The first argument, the program's own path, is skipped; every other one is
// kept, as given, when its file status (symbolic links followed) says regular file.
// Anything else (missing, unreadable, a folder, a device) is dropped without a word. An
// argument is only ever asked for its status here: it is never run, parsed or changed.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace startup {

class FileArguments {
public:
    explicit FileArguments(std::vector<std::string> arguments) : arguments_(std::move(arguments)) {}

    // The next argument that names a regular file; none once the arguments are done.
    std::optional<std::string> file_arguments();

private:
    std::vector<std::string> arguments_;
    std::size_t cursor_ = 1;
};

}  // namespace startup
