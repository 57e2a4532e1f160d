#pragma once
// The edits of one effect in a layer's effect list.

#include <cstddef>
#include <cstdint>
#include <string>

#include "animation/refusal.hpp"
#include "model/project.hpp"

namespace document {

struct EffectStackOp {
    enum class Code : std::uint8_t {
        Toggle = 0,  // `enabled` flips
        MoveUp = 1,  // swaps with the effect before it
        MoveDown = 2,  // swaps with the effect after it
        Remove = 3,
        Duplicate = 4,  // a copy goes right after it
        SetFlag = 5,  // the JSON member `member` of the effect becomes `flag`
    };
    Code code = Code::Toggle;
    std::string member;  // SetFlag only
    bool flag = false;
};

// NoComp, NoLayer, Locked, then Nothing for an index past the list, a move past either
// end or a duplicate on a full list. SetFlag writes the effect as JSON, sets the member
// (added when absent) and reads it back; Invalid when either way fails, and for a code
// byte that names no edit.
animation::Refusal apply_effect_stack_op(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id,
                                         std::size_t index, const EffectStackOp& op);

}  // namespace document
