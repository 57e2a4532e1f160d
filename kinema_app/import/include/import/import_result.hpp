#pragma once
// What importing one file yields: an asset (a picture, movie or sound the project refers
// to by path), a whole new project with its warning texts (a layered file), or a failure
// whose text is shown to the user as it is.

#include <string>
#include <variant>
#include <vector>

#include "model/project.hpp"

namespace importing {

struct ImportedProject {
    model::Project project;
    std::vector<std::string> warnings;
};

struct ImportFailure {
    std::string text;
    bool operator==(const ImportFailure&) const = default;
};

using ImportResult = std::variant<model::Asset, ImportedProject, ImportFailure>;

inline ImportResult import_failure(std::string text) { return ImportFailure{std::move(text)}; }

}  // namespace importing
