#pragma once
// The shader's uniform block, 80 bytes in the WGSL struct's order, and how a draw fills it.

#include <cstdint>

#include "canvas/frame_source.hpp"
#include "canvas/viewer_source.hpp"
#include "gpu_view/frame_view.hpp"

namespace kinema_app::editor::gpu_view {

struct ViewerParams {
    float rect[4];
    float canvas[4];
    float check_a[4];
    float check_b[4];
    std::uint32_t linear;
    std::uint32_t checker;
    float cell;  // checker cell side, target pixels
    std::uint32_t p2;
};
static_assert(sizeof(ViewerParams) == 80);

inline ViewerParams viewer_params(const FrameRect& rect, const canvas::surface::ViewerColours& colours,
                                  const canvas::surface::ViewState& view) {
    const auto opaque = [](float* out, const canvas::surface::Rgb& c) {
        out[0] = c.r;
        out[1] = c.g;
        out[2] = c.b;
        out[3] = 1.0f;
    };
    ViewerParams p{};
    for (int i = 0; i < 4; ++i) p.rect[i] = rect[i];
    opaque(p.canvas, colours.canvas);
    opaque(p.check_a, colours.check_a);
    opaque(p.check_b, colours.check_b);
    p.linear = view.linear ? 1 : 0;
    p.checker = colours.checker ? 1 : 0;
    p.cell = float(8 * view.scale);
    return p;
}

}  // namespace kinema_app::editor::gpu_view
