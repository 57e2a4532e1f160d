#pragma once
// A new, empty composition at the end of a project.

#include <cstdint>
#include <string>

#include "model/project.hpp"

namespace document {

// Appends the composition and answers its id (the largest of the project + 1). Width and
// height are at least 1; a duration not above 0.04 seconds (or NaN) becomes 0.04.
std::uint64_t add_composition(model::Project& project, std::string name, std::uint32_t width, std::uint32_t height,
                              std::uint32_t rate_num, std::uint32_t rate_den, double duration,
                              model::Color background);

}  // namespace document
