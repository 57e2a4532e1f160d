#include "document/ops/key_easing_actions.hpp"

#include <array>
#include <cstddef>

namespace document {

namespace {

using animation::Interp;
using animation::KeyOps;
using animation::Refusal;
using Times = std::span<const double>;

constexpr std::array<KeyEasingBinding, 6> kBindings{{
    {KeyEasingAction::EaseSmooth, "kinema::EaseSmooth", "Smooth start and stop",
     [](KeyOps& ops, Times times) { return ops.ease_keys(times, true, true); }},
    {KeyEasingAction::EaseIn, "kinema::EaseIn", "Smooth arrival",
     [](KeyOps& ops, Times times) { return ops.ease_keys(times, true, false); }},
    {KeyEasingAction::EaseOut, "kinema::EaseOut", "Smooth start",
     [](KeyOps& ops, Times times) { return ops.ease_keys(times, false, true); }},
    {KeyEasingAction::EaseEven, "kinema::EaseEven", "Even",
     [](KeyOps& ops, Times times) { return ops.set_interpolation(times, Interp::Linear); }},
    {KeyEasingAction::EaseJump, "kinema::EaseJump", "Jump",
     [](KeyOps& ops, Times times) { return ops.set_interpolation(times, Interp::Hold); }},
    {KeyEasingAction::ReverseKeys, "kinema::ReverseKeys", "Reverse keyframes",
     [](KeyOps& ops, Times times) { return ops.reverse_keys(times); }},
}};

}  // namespace

std::span<const KeyEasingBinding> key_easing_bindings() { return kBindings; }

const KeyEasingBinding& key_easing_binding(KeyEasingAction action) {
    return kBindings[static_cast<std::size_t>(action)];
}

}  // namespace document
