// The expression names of layer properties.

#include <optional>
#include <string_view>

#include <gtest/gtest.h>

#include "editor/commands/expression_property_name.hpp"

namespace editor::commands {
namespace {

// Runs a table of property paths through expression_property_name and compares each answer with
// the listed name or with none. A path has to match in full and in case: "/transform/position"
// gives "position", while "/transform/position/0", "/transform/positio" and "/Transform/position"
// give nothing.
TEST(ExpressionPropertyNameTest, NamesOnlyTheListedPathsExactly) {
    struct Case {
        std::string_view path;
        // Empty for a path without a name, so one comparison serves both kinds of row.
        std::optional<std::string_view> name;
    };
    const Case cases[] = {
        {"/time_remap", "timeRemap"},
        {"/transform/anchor", "anchorPoint"},
        {"/transform/position", "position"},
        {"/transform/scale", "scale"},
        {"/transform/rotation", "rotation"},
        {"/transform/rotation_x", "xRotation"},
        {"/transform/rotation_y", "yRotation"},
        {"/transform/orientation", "orientation"},
        {"/transform/opacity", "opacity"},
        // Longer or shorter than a listed path.
        {"/transform/position/0", std::nullopt},
        {"/transform/rotation_z", std::nullopt},
        {"/transform/positio", std::nullopt},
        {"/transform", std::nullopt},
        {"", std::nullopt},
        {"/Transform/position", std::nullopt},
        // Masks, effects, text animators and contents have none.
        {"/masks/0/opacity", std::nullopt},
        {"/effects/0/params/amount", std::nullopt},
        {"/content/animators/0/opacity", std::nullopt},
        {"/content/color", std::nullopt},
    };
    // EXPECT lets the remaining rows run after a mismatch, and the path tells which row failed.
    for (const Case& c : cases) EXPECT_EQ(expression_property_name(c.path), c.name) << c.path;
}

}  // namespace
}  // namespace editor::commands
