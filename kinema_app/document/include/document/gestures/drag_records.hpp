#pragma once
// What a drag handler hands a gesture for one pointer event (or one keystroke).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "animation/key.hpp"
#include "animation/values.hpp"
#include "document/gestures/affine2.hpp"
#include "document/history/selection.hpp"

namespace document {

// `ease` is the default interpolation of the keys a value write inserts.

struct MovedLayer {
    std::uint64_t layer = 0;
    Affine2 parent_world;
};
struct MoveLayersDrag {
    std::vector<MovedLayer> layers;
    double time = 0;  // composition time
    animation::Vec2 delta;  // composition space
    animation::Interp ease = animation::Interp::Linear;
};

struct MovePivotDrag {
    std::uint64_t layer = 0;
    double time = 0;
    Affine2 world;
    animation::Vec2 delta;
    Affine2 parent_world;
    animation::Interp ease = animation::Interp::Linear;
};

struct ResizeDrag {
    std::uint64_t layer = 0;
    double time = 0;
    animation::Vec2 start_scale;
    double factor = 1;
    animation::Interp ease = animation::Interp::Linear;
};

struct RotateDrag {
    std::uint64_t layer = 0;
    double time = 0;
    double degrees = 0;  // the change
    animation::Interp ease = animation::Interp::Linear;
};

struct OrbitDrag {
    std::uint64_t layer = 0;
    double time = 0;
    double yaw = 0;  // changes, radians
    double pitch = 0;
    animation::Interp ease = animation::Interp::Linear;
};

struct MaskPointDrag {
    std::uint64_t layer = 0;
    double time = 0;
    std::size_t mask = 0;
    std::size_t point = 0;
    animation::Vec2 delta;  // layer space
    animation::Interp ease = animation::Interp::Linear;
};

struct PuppetPinDrag {
    std::uint64_t layer = 0;
    double time = 0;
    std::size_t effect = 0;
    std::size_t pin = 0;
    animation::Vec2 delta;
    animation::Interp ease = animation::Interp::Linear;
};

struct ShapePointDrag {
    std::vector<std::size_t> item;  // the item's index, then the indices inside each group
    std::uint64_t layer = 0;
    double time = 0;
    std::size_t point = 0;
    animation::Vec2 delta;
    animation::Interp ease = animation::Interp::Linear;
};

struct PositionKeyDrag {
    std::uint64_t layer = 0;
    double key_time = 0;  // layer time
    animation::Vec2 delta;  // the parent's space
    animation::Interp ease = animation::Interp::Linear;
};

struct MoveKeysInTime {
    std::vector<SelectedKey> keys;  // grouped by the layers' property rows
    double delta = 0;  // seconds
};

struct MoveLayersInTime {
    std::vector<std::uint64_t> layers;
    double delta = 0;  // seconds
};

}  // namespace document
