/*
 * Applies one operation to a layer's list of effects: switch, move, remove, duplicate or set a
 * flag. The layer and index are checked once, ahead of the switch, and the cases rely on that.
 * Nothing is returned when there is no such effect, no room to move or no room for a copy.
 */
#include "document/ops/effect_stack_op.hpp"

#include <utility>

#include "document/editable_layer.hpp"
#include "model/limits.hpp"
#include "model/read/project_reader.hpp"
#include "model/write/effect_write.hpp"

namespace document {

namespace {

using animation::Refusal;
using Code = EffectStackOp::Code;

// Sets the member by name in the effect's serialized form and reads it back, so the reader decides
// whether the result is valid. The node is replaced after a successful read and is unchanged on
// refusal.
Refusal set_flag(model::EffectNode& node, std::string_view member, bool flag) {
    auto tree = model::write::serialize_effect(node);
    if (!tree) return Refusal::Invalid;
    (*tree)[member] = platform::json::Value(flag);
    auto read = model::effect_from_value(*tree);
    if (!read) return Refusal::Invalid;
    node = std::move(*read);
    return Refusal::Done;
}

}  // namespace

Refusal apply_effect_stack_op(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id, std::size_t index,
                              const EffectStackOp& op) {
    const EditableLayer found = find_editable_layer(comps, comp_id, layer_id);
    if (found.layer == nullptr) return found.refusal;
    std::vector<model::EffectNode>& effects = found.layer->effects;
    if (index >= effects.size()) return Refusal::Nothing;
    switch (op.code) {
        case Code::Toggle: effects[index].enabled = !effects[index].enabled; return Refusal::Done;
        case Code::MoveUp:
            if (index == 0) return Refusal::Nothing;
            std::swap(effects[index - 1], effects[index]);
            return Refusal::Done;
        case Code::MoveDown:
            if (index + 1 == effects.size()) return Refusal::Nothing;
            std::swap(effects[index], effects[index + 1]);
            return Refusal::Done;
        case Code::Remove: effects.erase(effects.begin() + static_cast<std::ptrdiff_t>(index)); return Refusal::Done;
        case Code::Duplicate: {
            if (effects.size() >= model::kMaxLayerEffects) return Refusal::Nothing;
            // Copied before the insert, which may move the elements. The copy lands right after
            // its source.
            model::EffectNode copy = effects[index];
            effects.insert(effects.begin() + static_cast<std::ptrdiff_t>(index) + 1, std::move(copy));
            return Refusal::Done;
        }
        case Code::SetFlag: return set_flag(effects[index], op.member, op.flag);
    }
    return Refusal::Invalid;
}

}  // namespace document
