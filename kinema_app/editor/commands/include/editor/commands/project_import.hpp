#pragma once
// Bringing layers of one project into another: what they draw from, and appending the
// records of one project to another under fresh ids.

#include <cstdint>
#include <optional>
#include <span>

#include "model/project.hpp"

namespace editor::commands {

// The compositions and files of `project` that `layers` reach, through nested
// compositions to any depth, each list in the project's order; no main composition and
// no extra data.
model::Project gather_layer_dependencies(const model::Project& project, std::span<const model::Layer> layers);

// Appends the files and compositions of `imported` to `target` with their ids shifted past
// the largest ids there, the layers' references to them following. Answers the new id of
// the imported main composition (or of its first one without a main), none without any.
std::optional<std::uint64_t> merge_imported_project(model::Project& target, model::Project imported);

}  // namespace editor::commands
