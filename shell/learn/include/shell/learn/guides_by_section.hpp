#pragma once
// The order the learn panel lists the guides in.

#include <vector>

#include "shell/guide.hpp"

namespace shell::learn {

// Copies of the guides without a section first, then those of each section in the order
// its first guide comes; every section keeps the list's order.
std::vector<Guide> guides_by_section(const std::vector<Guide>& guides);

}  // namespace shell::learn
