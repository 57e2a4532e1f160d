/*
 * Draws an image object by finding its asset, taking the picture from the render's shared cache or
 * decoding it, and filling the object's rectangle with it. When there is no picture, a placeholder
 * fill with a hairline outline is drawn instead. The drawing functions set the canvas state they
 * need and leave it set when they return.
 */
#include "raster-core/image_node.hpp"

#include "canvas.hpp"
#include "picture_decoder.hpp"
#include "platform/overloaded.hpp"
#include "render_shared.hpp"

namespace raster_core {

namespace {

using namespace platform::geometry;
using model::vector::MixMode;

std::optional<model::vector::AssetId> asset_of(const model::vector::ImageSource& source) {
    return std::visit(platform::Overloaded{
                          [](const model::vector::ImageSource::Linked& l) { return l.cached; },
                          [](const model::vector::ImageSource::Embedded& e) {
                              // Wrapped because std::visit needs the same return type from both
                              // lambdas.
                              return std::optional<model::vector::AssetId>(e.asset);
                          },
                      },
                      source.v);
}

// The asset's picture, decoded once per render unless the kept pictures' budget gave it
// up since; none when the asset is missing or its bytes are refused.
std::shared_ptr<const CanvasImage> node_picture(RenderContext& context, const model::vector::AssetId& id) {
    PictureCache& pictures = context.shared->pictures;
    if (auto kept = pictures.find(id)) return *std::move(kept);
    const auto asset = context.document->assets.find(id);
    std::shared_ptr<const CanvasImage> picture;
    if (asset != context.document->assets.end() && asset->second && asset->second->data) {
        // The decoding error is dropped here; a null picture leads to the placeholder.
        picture = decode_node_picture(*asset->second->data).value_or(nullptr);
    }
    // A null picture is handed to the cache too, and the lookup above returns a found entry even
    // when it holds null, without decoding again.
    pictures.keep(id, picture);
    return picture;
}

}  // namespace

tl::expected<std::shared_ptr<const CanvasImage>, pictures::PictureError> decode_node_picture(
    std::span<const std::uint8_t> bytes) {
    auto decoded = decode_rgba(bytes, {kMaxNodePictureSide, kMaxNodePictureBytes});
    if (!decoded) return tl::unexpected(decoded.error());
    // Stays valid only until the pixels are moved into the canvas image below, so the
    // premultiplying has to be finished first.
    std::uint8_t* px = decoded->pixels.get();
    const std::size_t size = std::size_t(decoded->width) * decoded->height * 4;
    for (std::size_t i = 0; i < size; i += 4) {
        const unsigned a = px[i + 3];
        // Premultiplies with rounding: 200 at alpha 128 becomes (25600 + 127) / 255 = 100, and
        // alpha 255 leaves the value unchanged.
        for (std::size_t c = 0; c < 3; ++c) px[i + c] = std::uint8_t((px[i + c] * a + 127) / 255);
    }
    auto picture = CanvasImage::adopt_rgba(decoded->width, decoded->height, std::move(decoded->pixels));
    if (!picture)
        return tl::unexpected(pictures::PictureError{pictures::PictureError::TooLarge{pictures::too_large::kSide}});
    return picture;
}

// Expects the path in canvas coordinates: the transform is reset so that the line stays 1 wide
// whatever the node's scale.
void draw_hairline(RenderContext& context, const Path& path) {
    Canvas& canvas = *context.canvas;
    canvas.set_transform({});
    canvas.set_paint_transform({});
    canvas.set_stroke(
        {.width = 1, .join = Join::Round, .start_cap = Cap::Round, .end_cap = Cap::Round, .miter_limit = 4});
    canvas.set_blend(MixMode::Normal);
    canvas.set_paint(SolidPaint{kHairlineColor});
    canvas.stroke(path);
}

void draw_image_node(RenderContext& context, const model::vector::ImageObject& image, const Affine& m) {
    Canvas& canvas = *context.canvas;
    const Rect& r = image.rect;
    const std::optional<model::vector::AssetId> id = asset_of(image.source);
    const std::shared_ptr<const CanvasImage> picture = id ? node_picture(context, *id) : nullptr;
    canvas.set_paint_transform({});
    canvas.set_blend(MixMode::Normal);
    if (picture) {
        // The rectangle is filled in picture pixels, so the scale is its size over the picture's:
        // 200 pixels across x 10 to 60 are scaled by 0.25, moved by 10, then mapped by m.
        const double iw = picture->width(), ih = picture->height();
        canvas.set_transform(
            compose(compose(m, Affine::translate(r.x0, r.y0)), Affine::scale((r.x1 - r.x0) / iw, (r.y1 - r.y0) / ih)));
        canvas.set_paint(ImagePaint{picture, 1, model::vector::Extend::Pad});
        canvas.fill_rect({0, 0, iw, ih});
        return;
    }
    canvas.set_transform(m);
    canvas.set_paint(SolidPaint{kPlaceholderColor});
    canvas.fill_rect(r);
    // The outline is mapped by m beforehand because draw_hairline clears the transform.
    draw_hairline(context, platform::geometry::apply(m, rect_outline(r)));
}

}  // namespace raster_core
