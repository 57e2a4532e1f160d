#pragma once
// One change applied to several layers of a working copy, all or nothing.

#include <cstdint>
#include <vector>

#include "animation/refusal.hpp"
#include "document/editable_layer.hpp"
#include "model/project.hpp"

namespace editor::commands {

// Hands each layer of `ids`, in order, to `change(layer)`, which answers a Refusal. The
// first missing composition, missing or locked layer, or refused change is the answer;
// the caller drops the copy then, with what was changed before.
template <class F>
animation::Refusal change_each_layer(model::Project& copy, std::uint64_t comp_id, const std::vector<std::uint64_t>& ids,
                                     F&& change) {
    for (const std::uint64_t id : ids) {
        const document::EditableLayer found = document::find_editable_layer(copy.comps, comp_id, id);
        if (!found.layer) return found.refusal;
        const animation::Refusal changed = change(*found.layer);
        if (changed != animation::Refusal::Done) return changed;
    }
    return animation::Refusal::Done;
}

}  // namespace editor::commands
