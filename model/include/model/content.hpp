#pragma once
// What a layer shows, plays or does: one of eleven kinds.

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "model/animated_types.hpp"
#include "model/shape.hpp"
#include "model/text.hpp"

namespace model {

// The nearest 64-bit float to 8000/3.
inline constexpr double kDefaultCameraDistance = 2666.6666666666665;

struct Camera {
    bool two_node = false;
    AnimNumber zoom = kDefaultCameraDistance;
    AnimVec3 point_of_interest = Vec3{0, 0, 0};
    bool depth_of_field = false;
    AnimNumber focus_distance = kDefaultCameraDistance;
    AnimNumber aperture = 0.0;
    AnimNumber blur_level = 1.0;
    bool operator==(const Camera&) const = default;
};

enum class LightKind : std::uint8_t { Ambient = 0, Parallel = 1, Point = 2, Spot = 3 };

struct Light {
    LightKind kind = LightKind::Point;
    AnimColor color;
    AnimNumber intensity = 1.0;
    AnimVec3 point_of_interest = Vec3{0, 0, 0};
    AnimNumber cone_angle = 90.0;
    AnimNumber cone_feather = 0.5;
    std::optional<AnimNumber> reach;
    bool operator==(const Light&) const = default;
};

// The kinds whose data is not one record of their own.
namespace content {

struct Solid {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    AnimColor color;
    bool operator==(const Solid&) const = default;
};

// Image, video and sound name a file of the project by its id.
struct Image {
    std::uint64_t asset = 0;
    bool operator==(const Image&) const = default;
};

struct Video {
    std::uint64_t asset = 0;
    bool operator==(const Video&) const = default;
};

struct Audio {
    std::uint64_t asset = 0;
    AnimNumber level = 0.0;  // decibels
    bool operator==(const Audio&) const = default;
};

// A nested composition, named by its id.
struct Precomp {
    std::uint64_t comp = 0;
    bool operator==(const Precomp&) const = default;
};

struct Shape {
    std::vector<ShapeItem> items;
    bool operator==(const Shape&) const = default;
};

struct Null {
    bool operator==(const Null&) const = default;
};

struct Adjustment {
    bool operator==(const Adjustment&) const = default;
};

}  // namespace content

// Alternatives in their fixed order (the index is the kind's number): solid, image,
// video, audio, precomp, shape, text, null, adjustment, camera, light.
using Content = std::variant<content::Solid, content::Image, content::Video, content::Audio, content::Precomp,
                             content::Shape, TextLayer, content::Null, content::Adjustment, Camera, Light>;

enum class ContentKind : std::uint8_t {
    Solid = 0,
    Image = 1,
    Video = 2,
    Audio = 3,
    Precomp = 4,
    Shape = 5,
    Text = 6,
    Null = 7,
    Adjustment = 8,
    Camera = 9,
    Light = 10,
};

inline ContentKind content_kind(const Content& c) { return static_cast<ContentKind>(c.index()); }

}  // namespace model
