#include "document/comp_builder.hpp"

#include <algorithm>
#include <utility>

namespace document {

std::uint64_t add_composition(model::Project& project, std::string name, std::uint32_t width, std::uint32_t height,
                              std::uint32_t rate_num, std::uint32_t rate_den, double duration,
                              model::Color background) {
    std::uint64_t largest = 0;
    for (const model::Composition& c : project.comps) largest = std::max(largest, c.id);
    model::Composition comp;
    comp.id = largest + 1;
    comp.name = std::move(name);
    comp.width = std::max(width, 1u);
    comp.height = std::max(height, 1u);
    comp.rate = model::Rate{rate_num, rate_den};
    comp.duration = duration > 0.04 ? duration : 0.04;
    comp.background = background;
    project.comps.push_back(std::move(comp));
    return largest + 1;
}

}  // namespace document
