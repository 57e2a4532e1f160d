#pragma once
// The settings an expression passes to loops and wiggles, read and bounded the same way
// wherever the expression runs.

#include <cstdint>
#include <optional>
#include <string_view>

#include "animation/key.hpp"

namespace evalbox {

// "cycle", "pingpong" or "ping-pong", "offset", "continue", in any ASCII case.
std::optional<animation::LoopMode> loop_mode_of(std::string_view type);

// The loop of `mode` over `keys` keys: a count that is not finite as 0, then bounded to
// 0..1000000 and cut to a whole number.
animation::Loop loop_setting(animation::LoopMode mode, double keys);

// The noise of a wiggle: a setting that is not finite counts as 0; the frequency is
// bounded to -1000..1000, the amount to -1e9..1e9, the octaves rounded and bounded to
// 1..10, the falloff to 0..1.
animation::Wiggle wiggle_setting(double frequency, double amount, double octaves, double falloff, std::uint32_t seed);

}  // namespace evalbox
