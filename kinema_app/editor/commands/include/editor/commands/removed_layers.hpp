#pragma once
// Removing layers from a composition together with what pointed at them.

#include <cstddef>
#include <functional>

#include "model/project.hpp"

namespace editor::commands {

// Removes the layers of `comp` that `gone` picks, the others keeping their order, and drops
// the parents, mattes and active camera that named one of them. Answers how many went.
std::size_t remove_layers(model::Composition& comp, const std::function<bool(const model::Layer&)>& gone);

}  // namespace editor::commands
