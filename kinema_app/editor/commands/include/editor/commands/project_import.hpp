#pragma once
// Bringing layers of one project into another: what they draw from, and appending the
// records of one project to another under fresh ids.

#include <cstdint>
#include <span>

#include "platform/expected.hpp"

#include "animation/refusal.hpp"
#include "model/project.hpp"

namespace editor::commands {

// The compositions and files of `project` that `layers` reach, through nested
// compositions to any depth, each list in the project's order; no main composition and
// no extra data.
model::Project gather_layer_dependencies(const model::Project& project, std::span<const model::Layer> layers);

// How far the ids of appended compositions and files were moved.
struct IdOffsets {
    std::uint64_t comps = 0;
    std::uint64_t assets = 0;
};

// Moves the file a layer shows or the composition it nests by `offsets`; Invalid, the
// layer untouched, when the id would pass the largest one.
animation::Refusal shift_references(model::Layer& layer, const IdOffsets& offsets);

// Appends the files and compositions of `imported` to `target` with their ids moved past
// the largest ids there, the references of their layers following, and answers how far.
// Invalid, `target` untouched, when an id would pass the largest one.
tl::expected<IdOffsets, animation::Refusal> merge_imported_project(model::Project& target, model::Project imported);

}  // namespace editor::commands
