#pragma once
// Image nodes: a picture of the document's assets stretched over the node's rectangle,
// or a grey placeholder with a hairline border where the picture is not available.

#include <cstdint>
#include <memory>
#include <span>

#include "model/vector/document.hpp"
#include "pictures/picture_error.hpp"
#include "platform/expected.hpp"
#include "raster-core/path_cleanup.hpp"
#include "raster-core/render_context.hpp"

namespace raster_core {

class CanvasImage;

// Limits of decoding a node's picture.
inline constexpr std::uint32_t kMaxNodePictureSide = 16384;
inline constexpr std::uint64_t kMaxNodePictureBytes = 1073741824;  // 1 GiB

inline constexpr model::vector::Color kPlaceholderColor{0.8f, 0.8f, 0.82f, 1};
inline constexpr model::vector::Color kHairlineColor{0.1f, 0.1f, 0.12f, 1};

// Draws the node with the transform from its coordinates to pixels. Each asset is
// decoded once per top-level render, however many nodes show it.
void draw_image_node(RenderContext& context, const model::vector::ImageObject& image,
                     const model::vector::Affine& transform);

// The picture in the bytes, premultiplied for the rasteriser; refused when its format is
// unknown, it is damaged, a side is 0 or above kMaxNodePictureSide, or its pixels need
// more than kMaxNodePictureBytes.
tl::expected<std::shared_ptr<const CanvasImage>, pictures::PictureError> decode_node_picture(
    std::span<const std::uint8_t> bytes);

// Strokes the path, given in pixels, one pixel wide with round joins and caps.
void draw_hairline(RenderContext& context, const Path& path);

}  // namespace raster_core
