#pragma once
// Where a layer's pivot, puppet pins and shape paths lie in the composition in view at the
// playhead, for the presses that grab them.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "animation/values.hpp"
#include "document/gestures/affine2.hpp"
#include "editor/editor.hpp"

namespace editor::commands {

// The layer's own time at the playhead (a current document is required).
double layer_time_at_playhead(const Editor& editor, const model::Layer& layer);

// The layer's world transform at the playhead (a current document is required).
document::Affine2 world_at_playhead(const Editor& editor, std::uint64_t layer);

// The world transform of the layer's parent at the playhead, what its position is placed
// by (a current document is required).
document::Affine2 parent_world_at_playhead(const Editor& editor, std::uint64_t layer);

// The layer's anchor point through its world transform; (0, 0) without the layer.
CompPoint layer_pivot_in_comp(const Editor& editor, std::uint64_t layer);
// The same for a layer found already, with its world transform at the playhead.
CompPoint layer_pivot_in_comp(const Editor& editor, const model::Layer& layer, const document::Affine2& world);

// The targets of the pins of the layer's first puppet effect; none without one.
std::vector<CompPoint> puppet_pin_points(const Editor& editor, std::uint64_t layer);
// The same for a layer found already, with its world transform at the playhead.
std::vector<CompPoint> puppet_pin_points(const Editor& editor, const model::Layer& layer,
                                         const document::Affine2& world);

// A shape path at the playhead and the transform from its own space to the composition.
struct ShapePathInComp {
    animation::Path path;
    document::Affine2 to_comp;
};

// The path item of a shape layer that `index` reaches through its groups (every index but
// the last names a group); none when it names anything else.
std::optional<ShapePathInComp> shape_path_in_comp(const Editor& editor, std::uint64_t layer,
                                                  std::span<const std::size_t> index);

}  // namespace editor::commands
