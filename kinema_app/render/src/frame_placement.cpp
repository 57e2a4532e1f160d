#include "render/frame_placement.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "platform/saturate.hpp"

namespace render {

EvaluatedFrame placed_frame(EvaluatedFrame frame, std::uint32_t width, std::uint32_t height, double scale, double x,
                            double y) {
    EvaluatedFrame outer;
    outer.width = width;
    outer.height = height;
    outer.frame_rate = frame.frame_rate;
    outer.duration = frame.duration;
    compositor::EvaluatedLayer placed;
    placed.id = compositor::LayerId{1};
    placed.in_point = -std::numeric_limits<double>::infinity();
    placed.out_point = std::numeric_limits<double>::infinity();
    placed.transform.scale = model::Vec2{scale, scale};
    placed.transform.position = model::Vec2{x, y};
    placed.source.v = std::shared_ptr<const EvaluatedFrame>(std::make_shared<EvaluatedFrame>(std::move(frame)));
    outer.layers.push_back(std::move(placed));
    return outer;
}

namespace {

double finite_or_zero(double v) { return std::isfinite(v) ? v : 0; }

std::uint32_t scaled_side(double size, double factor) {
    return std::max<std::uint32_t>(1, platform::saturate_u32(std::round(size * factor)));
}

}  // namespace

std::pair<EvaluatedFrame, FrameRect> crop_and_scale_comp(EvaluatedFrame frame, const std::optional<FrameRect>& region,
                                                         double factor) {
    const double w = frame.width, h = frame.height;
    FrameRect covered{0, 0, w, h};
    if (region) {
        // An origin on the far edge still covers the last pixel.
        covered.x = std::floor(std::clamp(finite_or_zero(region->x), 0.0, std::max(w - 1, 0.0)));
        covered.y = std::floor(std::clamp(finite_or_zero(region->y), 0.0, std::max(h - 1, 0.0)));
        covered.width = std::ceil(std::min(std::max(finite_or_zero(region->width), 1.0), w - covered.x));
        covered.height = std::ceil(std::min(std::max(finite_or_zero(region->height), 1.0), h - covered.y));
    }
    const bool scaling = std::isfinite(factor) && factor < 1;
    const double f = scaling ? std::max(factor, 0.01) : 1;
    if (!region && !scaling) return {std::move(frame), covered};
    const std::uint32_t out_w = scaled_side(covered.width, f), out_h = scaled_side(covered.height, f);
    return {placed_frame(std::move(frame), out_w, out_h, f, -covered.x * f, -covered.y * f), covered};
}

EvaluatedFrame fit_frame(EvaluatedFrame frame, std::uint32_t width, std::uint32_t height) {
    if (frame.width == width && frame.height == height) return frame;
    const double cw = std::max<std::uint32_t>(frame.width, 1), ch = std::max<std::uint32_t>(frame.height, 1);
    double s = std::min(double(width) / cw, double(height) / ch);
    if (!(s < 1)) s = 1;
    // Whole-pixel offsets keep an unscaled frame as sharp as it was drawn.
    return placed_frame(std::move(frame), width, height, s, std::round((double(width) - cw * s) / 2),
                        std::round((double(height) - ch * s) / 2));
}

}  // namespace render
