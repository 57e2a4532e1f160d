#pragma once
// Rearranging a composition's layers in one pass, for edits that move or add many of them
// at once.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "editor/commands/edit_frame.hpp"
#include "model/project.hpp"

namespace editor::commands {

// Puts the layer that stands at `order[p]` at place p, for every place; `order` names each
// place once. The layers are swapped into place, so that each keeps its shared record.
void arrange_layers(model::Layers& layers, const std::vector<std::size_t>& order);

// Gives `layer` the composition's next id and puts it on top of every other layer; answers
// that id, or none, the composition unchanged, when the ids are used up.
std::optional<std::uint64_t> add_on_top(model::Composition& comp, model::Layer layer);

// What adding a layer to the composition in view answers: that layer selected alone, or
// Invalid when no id was left for it.
Change only_added_layer(std::optional<std::uint64_t> id);

}  // namespace editor::commands
