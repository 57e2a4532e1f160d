#pragma once
// Finding a layer of the composition in view, and the effects the pointer tools work on.

#include <cstddef>
#include <cstdint>

#include "editor/editor.hpp"
#include "model/layer.hpp"

namespace editor::commands {

// The layer of that id in the composition in view, or null; valid until the step changes.
const model::Layer* layer_in_view(const Editor& editor, std::uint64_t id);

// The index of the layer's first puppet effect; the number of its effects without one.
std::size_t first_puppet(const model::Layer& layer);

}  // namespace editor::commands
