#pragma once
// A layered document in memory: its canvas, colour model and tree of layers, whose
// pixels live in one tile store. Plain values; releasing a layer releases its children.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "color-core/profile.hpp"
#include "model/blend_mode.hpp"
#include "model/vector/geometry.hpp"
#include "model/vector/values.hpp"
#include "pictures/color_space.hpp"
#include "pictures/loaded_picture.hpp"
#include "pictures/sample_buffer.hpp"
#include "raster-core/adjustment.hpp"
#include "raster-core/mask_outline.hpp"
#include "raster-core/tiled_image.hpp"

namespace raster_core {

using SharedBytes = std::shared_ptr<const std::vector<std::uint8_t>>;

enum class GradientStyle : std::uint8_t { Linear = 0, Radial = 1, Angle = 2, Reflected = 3, Diamond = 4 };

// A colour in the document's colour model and channel conventions.
struct ColorStop {
    std::vector<float> color;
    float location = 0;
};

struct OpacityStop {
    float location = 0;
    float opacity = 1;
};

struct SolidFill {
    std::vector<float> color;
};

// Laid out over the canvas: centred, shifted by the offsets (pixels), turned by the angle
// (degrees) and scaled (percent).
struct GradientFill {
    std::vector<ColorStop> color_stops;
    std::vector<OpacityStop> opacity_stops;
    float offset_x = 0, offset_y = 0;
    float angle = 90;
    float scale = 100;
    bool reverse = false;
    GradientStyle style = GradientStyle::Linear;
};

// `picture` repeated over the canvas from its origin, `width` × `height` pixels a tile
// at scale 1; it is expected in the document's colour model.
struct PatternFill {
    TiledImage picture;
    std::uint32_t width = 0, height = 0;
    float scale = 1;
};

using PsdFill = std::variant<SolidFill, GradientFill, PatternFill>;

// One grey channel whose fill is the mask's value outside its tiles; density weakens it:
// coverage = 1 − (1 − value) × density.
struct UserMask {
    TiledImage picture;
    float density = 1;
    bool enabled = true;
};

// Points in canvas pixels.
struct LayerVectorMask {
    std::vector<model::vector::PathElement> path;
    model::vector::FillRule fill_rule = model::vector::FillRule::NonZero;
    bool enabled = true;
    bool inverted = false;
    // The path's edges, flattened on first use.
    MaskOutline outline;
};

// An additional layer information block kept unread, to be written back as it was.
struct KeptBlock {
    std::array<std::uint8_t, 4> key{};
    SharedBytes data;
};

struct LayerLocks {
    bool transparency = false;
    bool pixels = false;
    bool position = false;
    bool all = false;
};

struct PsdLayer;

namespace content {

struct Pixels {
    TiledImage picture;
};
// Children bottom first.
struct Group {
    std::vector<PsdLayer> children;
    bool open = false;
};
using Adjustment = raster_core::Adjustment;
using Fill = PsdFill;
// Carries its rendered pixels.
struct Text {
    std::string text;
    TiledImage picture;
    SharedBytes type_data;
};
struct SmartObject {
    std::string name;
    SharedBytes data;
    TiledImage picture;
};
// An adjustment that is kept but not drawn.
struct UnsupportedAdjustment {
    std::array<std::uint8_t, 4> key{};
    SharedBytes data;
};

}  // namespace content

// The content kind's code is its index.
using PsdContent = std::variant<content::Pixels, content::Group, content::Adjustment, content::Fill, content::Text,
                                content::SmartObject, content::UnsupportedAdjustment>;

// Pictures of pixel, text and smart-object layers are in the document's colour model with
// alpha last, straight. The layer's strength is opacity × fill opacity.
struct PsdLayer {
    PsdContent content;
    std::string name;
    std::uint32_t id = 0;
    float opacity = 1;
    float fill_opacity = 1;
    bool visible = true;
    // Clipped to the nearest layer below it in the same list that is not clipped.
    bool clipping = false;
    model::BlendMode blend = model::BlendMode::Normal;
    std::optional<UserMask> mask;
    std::optional<LayerVectorMask> vector_mask;
    LayerLocks locks;
    // File order.
    std::vector<KeptBlock> kept_blocks;
};

// An image resource kept for writing back.
struct PsdResource {
    std::uint16_t id = 0;
    SharedBytes data;
};

struct PsdDocument {
    std::shared_ptr<TileStore> store;
    std::uint32_t width = 0, height = 0;
    pictures::ColorSpaceKind color_model = pictures::ColorSpaceKind::Rgb;
    pictures::SampleKind sample_kind = pictures::SampleKind::U8;
    // Bottom layer first.
    std::vector<PsdLayer> layers;
    pictures::PictureMeta meta;
    // The image resources other than those `meta` holds, in file order.
    std::vector<PsdResource> resources;
    // The embedded profile, kept only when its colour space is `color_model`.
    color_core::SharedProfile profile;
    double resolution = 72;  // pixels per inch
    // Node ids are unique in a document; the next node gets this one.
    std::uint32_t next_layer_id = 1;
};

}  // namespace raster_core
