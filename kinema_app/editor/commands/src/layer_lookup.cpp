/*
 * Looks up a layer of the composition in view, and the first puppet effect on a layer. The two
 * report a miss differently: layer_in_view gives null, also without a composition, and
 * first_puppet gives the number of effects, so compare before indexing.
 */
#include "editor/commands/layer_lookup.hpp"

#include <variant>

#include "document/sessions/session_view.hpp"
#include "model/edit_access.hpp"

namespace editor::commands {

const model::Layer* layer_in_view(const Editor& editor, std::uint64_t id) {
    const model::Composition* comp = document::comp_in_view(editor.documents);
    if (!comp) return nullptr;
    const std::size_t l = model::position_of(comp->layers, id);
    return l == comp->layers.size() ? nullptr : &comp->layers[l];
}

std::size_t first_puppet(const model::Layer& layer) {
    for (std::size_t i = 0; i < layer.effects.size(); ++i)
        if (std::holds_alternative<model::effects::Puppet>(layer.effects[i].effect)) return i;
    return layer.effects.size();
}

}  // namespace editor::commands
