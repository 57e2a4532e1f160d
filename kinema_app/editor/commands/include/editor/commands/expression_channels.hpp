#pragma once
// The transform properties whose expressions the layer inspector edits, in the order it
// offers them, and what each reads as.

#include <array>
#include <cstddef>
#include <string_view>

#include "animation/values.hpp"

namespace editor::commands {

struct ExpressionChannel {
    std::string_view path;
    animation::Kind kind;
};

inline constexpr std::array<ExpressionChannel, 5> kExpressionChannels{{
    {"/transform/position", animation::Kind::Vec3},
    {"/transform/scale", animation::Kind::Vec3},
    {"/transform/rotation", animation::Kind::Angle},
    {"/transform/opacity", animation::Kind::Number},
    {"/transform/anchor", animation::Kind::Vec3},
}};

// The index of the channel at `path`; 0 (position) for any other path.
constexpr std::size_t expression_channel_index(std::string_view path) {
    for (std::size_t i = 0; i < kExpressionChannels.size(); ++i)
        if (kExpressionChannels[i].path == path) return i;
    return 0;
}

}  // namespace editor::commands
