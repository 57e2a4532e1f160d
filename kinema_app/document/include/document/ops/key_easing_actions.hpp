#pragma once
// The six actions that change the timing of the selected keys. Each is one key edit with
// fixed arguments; the editor's shared key command hands `apply` every animated property's
// key edits with the selected key times and labels its history step with the `label` row.

#include <cstdint>
#include <span>
#include <string_view>

#include "animation/key_ops.hpp"
#include "animation/refusal.hpp"
#include "model/ui_rows.hpp"

namespace document {

enum class KeyEasingAction : std::uint8_t { EaseSmooth, EaseIn, EaseOut, EaseEven, EaseJump, ReverseKeys };

struct KeyEasingBinding {
    KeyEasingAction action;
    std::string_view name;  // as the key bindings name it: "kinema::EaseSmooth"
    model::UiRow label;
    // Runs the action's edit on one property's keys; what the edit answers.
    animation::Refusal (*apply)(animation::KeyOps& ops, std::span<const double> times);
};

// The six, in the order of `KeyEasingAction`.
std::span<const KeyEasingBinding> key_easing_bindings();

const KeyEasingBinding& key_easing_binding(KeyEasingAction action);

}  // namespace document
