#pragma once
// The pointer gesture in progress on the viewer or the timeline: what the press started,
// with what each move and the release need. Points are composition units; times seconds.

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "animation/values.hpp"
#include "document/shape_builder.hpp"
#include "platform/geometry/point.hpp"

namespace editor {

namespace drag {

using Point = platform::geometry::Point;

// Moves the playhead along the timeline.
struct Scrub {};
// Pans the viewer; the press point stays under the pointer.
struct Pan {
    Point press;
};
struct MoveLayers {
    Point last;
    std::vector<std::uint64_t> layers;
};
struct MovePivot {
    std::uint64_t layer = 0;
    Point last;
};
// Measured from the press, so returning to it restores the scale exactly.
struct Resize {
    std::uint64_t layer = 0;
    Point pivot;
    Point press;
    Point scale;  // the layer's x and y scale at the press
};
struct Rotate {
    std::uint64_t layer = 0;
    double last_angle = 0;  // radians
    Point pivot;
};
struct OrbitCamera {
    std::uint64_t camera = 0;
    Point last;
};
struct DrawShape {
    document::ShapeKind kind = document::ShapeKind::Rectangle;  // of the tool at the press
    Point start;
    Point end;
};
struct DrawRegion {
    Point start;
    Point end;
};
struct MaskPoint {
    std::uint64_t layer = 0;
    std::size_t mask = 0;
    std::size_t point = 0;
    Point last;
};
struct Pin {
    std::uint64_t layer = 0;
    std::size_t effect = 0;  // the puppet effect's index
    std::size_t pin = 0;
    Point last;
};
struct ShapePoint {
    std::uint64_t layer = 0;
    std::vector<std::size_t> path;  // the path item's index path through its groups
    std::size_t point = 0;
    Point last;
};
// A key of the layer's position path, grabbed on the canvas.
struct PathKeys {
    std::uint64_t layer = 0;
    double key_time = 0;  // layer time
    Point last;
};
struct MoveLayersInTime {
    double press_time = 0;
    double applied = 0;  // the offset already applied
    std::vector<std::uint64_t> layers;
};
struct Trim {
    std::uint64_t layer = 0;
    bool in_point = true;  // else the out point
};
struct MoveKeysInTime {
    double press_time = 0;
    double applied = 0;
};
struct WorkAreaHandle {
    bool start = true;  // else the end
};
// An ease handle of the value graph. The property and the graph's scale are the press's:
// the drag changes the curve, and a scale that stays put keeps the handle under the pointer.
struct GraphHandle {
    bool incoming = true;  // else outgoing
    std::uint64_t layer = 0;
    double key_time = 0;  // layer time
    std::string path;
    animation::Kind kind = animation::Kind::Number;
    bool prop = false;  // a property object that may carry an expression
    double lo = -1, hi = 1;  // the values at the graph's bottom and top, in the shown unit
    double factor = 1;  // shown value per stored value
    double height = 254;  // pixels
};
// Dragging from a layer's parent link towards the layer it should follow.
struct ParentLink {
    std::uint64_t layer = 0;
    float x = 0, y = 0;  // the pointer, relative to the timeline area
};
// A handle of the follow set-up's marked area: 0 the square, 1 to 3 the further points.
struct FollowHandle {
    std::size_t handle = 0;
    Point last;
};

}  // namespace drag

// The alternatives stand in the order of their kind numbers, 0 to 19.
using CanvasDrag =
    std::variant<drag::Scrub, drag::Pan, drag::MoveLayers, drag::MovePivot, drag::Resize, drag::Rotate,
                 drag::OrbitCamera, drag::DrawShape, drag::DrawRegion, drag::MaskPoint, drag::Pin, drag::ShapePoint,
                 drag::PathKeys, drag::MoveLayersInTime, drag::Trim, drag::MoveKeysInTime, drag::WorkAreaHandle,
                 drag::GraphHandle, drag::ParentLink, drag::FollowHandle>;

// Whether the timeline moves and ends the drag (kinds 0 and 13 to 18); the viewer has the others.
inline bool is_timeline_drag(const CanvasDrag& drag) {
    const std::size_t kind = drag.index();
    return kind == 0 || (kind >= 13 && kind <= 18);
}

}  // namespace editor
