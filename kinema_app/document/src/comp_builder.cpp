/*
 * Appends a composition with a fresh id to a project and returns that id, raising a width, height
 * or duration that is too small to the least one allowed.
 */
#include "document/comp_builder.hpp"

#include <algorithm>
#include <utility>

#include "model/edit_access.hpp"
#include "model/limits.hpp"

namespace document {

std::uint64_t add_composition(model::Project& project, std::string name, std::uint32_t width, std::uint32_t height,
                              std::uint32_t rate_num, std::uint32_t rate_den, double duration,
                              model::Color background) {
    model::Composition comp;
    comp.id = model::next_id(project.comps);
    comp.name = std::move(name);
    comp.width = std::max(width, 1u);
    comp.height = std::max(height, 1u);
    comp.rate = model::Rate{rate_num, rate_den};
    // Written as a "greater than" test so that a NaN duration, which compares false, also becomes
    // the minimum.
    comp.duration = duration > model::kMinCompDuration ? duration : model::kMinCompDuration;
    comp.background = background;
    // Read before the move below.
    const std::uint64_t id = comp.id;
    project.comps.push_back(std::move(comp));
    return id;
}

}  // namespace document
