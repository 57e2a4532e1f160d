/*
 * Ties each key easing action to its `kinema::` name, its menu row and the KeyOps call that
 * carries it out. The table is constant: one accessor lends it whole, the other picks a row by the
 * action's numeric value. A binding passes the key times on and returns KeyOps' own result.
 */
#include "document/ops/key_easing_actions.hpp"

#include <array>
#include <cstddef>

namespace document {

namespace {

using animation::Interp;
using animation::KeyOps;
using animation::Refusal;
using Times = std::span<const double>;
using model::UiRow;

constexpr std::array<KeyEasingBinding, 6> kBindings{{
    {KeyEasingAction::EaseSmooth, "kinema::EaseSmooth", UiRow::MenuSmoothStartAndStop,
     [](KeyOps& ops, Times times) { return ops.ease_keys(times, true, true); }},
    {KeyEasingAction::EaseIn, "kinema::EaseIn", UiRow::MenuSmoothArrival,
     [](KeyOps& ops, Times times) { return ops.ease_keys(times, true, false); }},
    {KeyEasingAction::EaseOut, "kinema::EaseOut", UiRow::MenuSmoothStart,
     [](KeyOps& ops, Times times) { return ops.ease_keys(times, false, true); }},
    {KeyEasingAction::EaseEven, "kinema::EaseEven", UiRow::MenuEven,
     [](KeyOps& ops, Times times) { return ops.set_interpolation(times, Interp::Linear); }},
    {KeyEasingAction::EaseJump, "kinema::EaseJump", UiRow::MenuJump,
     [](KeyOps& ops, Times times) { return ops.set_interpolation(times, Interp::Hold); }},
    {KeyEasingAction::ReverseKeys, "kinema::ReverseKeys", UiRow::MenuReverseKeyframes,
     [](KeyOps& ops, Times times) { return ops.reverse_keys(times); }},
}};

}  // namespace

std::span<const KeyEasingBinding> key_easing_bindings() { return kBindings; }

const KeyEasingBinding& key_easing_binding(KeyEasingAction action) {
    // The index is unchecked, so rows must stand in the enum's order, and a new action needs its
    // row at the matching place.
    return kBindings[static_cast<std::size_t>(action)];
}

}  // namespace document
