/*
 * Rasterises a vector scene's viewport into a placed picture. The viewport and a limited scale
 * give the pixel size, the layers are rendered in order into one context, and the finished RGBA8
 * pixels become a shared image. A size out of range or a failed step gives no picture.
 */
#include "compositor/shape_drawing.hpp"

#include <cmath>

#include "draw/raster_scale.hpp"
#include "model/scene/frame_conversion.hpp"
#include "raster-core/render_context.hpp"
#include "raster-core/vector_render.hpp"

namespace compositor {

std::optional<PlacedPicture> draw_shape_node(const model::vector::Document& scene, const model::vector::Rect& viewport,
                                             double scale) {
    const double w = viewport.x1 - viewport.x0, h = viewport.y1 - viewport.y0;
    const double s = limit_raster_scale(w, h, scale);
    // Rounding up keeps a partly covered last row or column: 10.2 units at scale 2 are 20.4 pixels
    // and take 21.
    const double pw = std::ceil(w * s), ph = std::ceil(h * s);
    // Written so that NaN fails too.
    if (!(pw >= 1 && ph >= 1 && pw <= 65535 && ph <= 65535) ||
        !model::scene::check_picture_size(std::uint64_t(pw), std::uint64_t(ph))) {
        return std::nullopt;
    }
    // The check above bounds both sizes to 1..65535, so the narrowing loses nothing.
    const auto width = static_cast<std::uint16_t>(pw), height = static_cast<std::uint16_t>(ph);
    // Maps the viewport's corner to pixel (0, 0): with x0 = 10 and s = 2, x = 15 lands on 10.
    const model::vector::Affine base{s, 0, 0, s, -s * viewport.x0, -s * viewport.y0};
    auto context = raster_core::new_render_context(scene, width, height, base);
    if (!context) return std::nullopt;
    for (const model::vector::NodeRef& node : scene.layers) raster_core::render_node(*context, *node, base, 0);
    const raster_core::VectorPicture drawn = raster_core::finish_render_context(std::move(*context));
    auto picture = model::scene::picture_from_premultiplied_rgba8(drawn.width, drawn.height, drawn.pixels);
    if (!picture) return std::nullopt;
    // Hands back s, not the requested scale, since the limit may have lowered it and placement
    // depends on the real one.
    return PlacedPicture{SharedImage(std::move(*picture)), viewport.x0, viewport.y0, s};
}

}  // namespace compositor
