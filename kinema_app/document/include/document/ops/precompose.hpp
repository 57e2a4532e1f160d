#pragma once
// Moving layers of a composition into a new composition that a new layer then shows.

#include <cstdint>
#include <span>
#include <string>

#include "animation/refusal.hpp"
#include "model/project.hpp"
#include "platform/expected.hpp"

namespace document {

struct Precomposed {
    std::uint64_t comp_id = 0;  // the new composition
    std::uint64_t layer_id = 0;  // the layer showing it, in the source composition
};

// Copies the layers of `comp_id` named in `layer_ids` (in the composition's order; locked
// ones too, unknown ids ignored) into a new composition of the source's size, rate,
// duration and motion blur, appended to the project; a layer showing it takes their
// place, right after the last of them. Parents and mattes that would point across the
// two compositions are cleared on both sides. NoComp, or NoLayer when no id names a
// layer, or Invalid when no composition id is left; a refusal changes nothing.
[[nodiscard]] tl::expected<Precomposed, animation::Refusal> precompose(model::Project& project, std::uint64_t comp_id,
                                                                       std::span<const std::uint64_t> layer_ids,
                                                                       std::string name);

}  // namespace document
