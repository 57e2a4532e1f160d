/*
 * Maps a layer property's path to the name expressions use for it, through a fixed table.
 */
#include "editor/commands/expression_property_name.hpp"

namespace editor::commands {

namespace {

struct ExpressionName {
    std::string_view path;
    std::string_view name;
};

constexpr ExpressionName kExpressionNames[] = {
    {"/time_remap", "timeRemap"},           {"/transform/anchor", "anchorPoint"},
    {"/transform/position", "position"},    {"/transform/scale", "scale"},
    {"/transform/rotation", "rotation"},    {"/transform/rotation_x", "xRotation"},
    {"/transform/rotation_y", "yRotation"}, {"/transform/orientation", "orientation"},
    {"/transform/opacity", "opacity"},
};

}  // namespace

std::optional<std::string_view> expression_property_name(std::string_view path) {
    // Paths must match in full, so `/transform/rotation_x` is never taken for
    // `/transform/rotation`; a path outside the table gives no name.
    for (const ExpressionName& entry : kExpressionNames)
        if (entry.path == path) return entry.name;
    return std::nullopt;
}

}  // namespace editor::commands
