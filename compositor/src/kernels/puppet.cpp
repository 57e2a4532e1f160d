// The puppet warp: an as-rigid-as-possible fit of the pins near each pixel.

#include <cmath>
#include <vector>

#include "compositor/effect_params.hpp"
#include "compositor/ops/distort.hpp"
#include "warp_source.hpp"

namespace compositor::ops {

namespace {

// Where the output centre p comes from: its offset from the pins' weighted current centre,
// turned back by their best rotation and placed at their weighted rest centre. `weights`
// is scratch of one entry a pin.
Point puppet_source(Point p, const std::vector<PuppetPin>& pins, std::vector<float>& weights) {
    float total = 0, rx = 0, ry = 0, cx = 0, cy = 0;
    for (std::size_t i = 0; i < pins.size(); ++i) {
        const PuppetPin& pin = pins[i];
        const float dx = pin.current.x - p.x, dy = pin.current.y - p.y;
        const float w = 1 / (dx * dx + dy * dy + 0.001f);
        weights[i] = w;
        total += w;
        rx += w * pin.rest.x, ry += w * pin.rest.y;
        cx += w * pin.current.x, cy += w * pin.current.y;
    }
    rx /= total, ry /= total, cx /= total, cy /= total;
    float re = 0, im = 0;
    for (std::size_t i = 0; i < pins.size(); ++i) {
        const float ax = pins[i].rest.x - rx, ay = pins[i].rest.y - ry;
        const float bx = pins[i].current.x - cx, by = pins[i].current.y - cy;
        re += weights[i] * (ax * bx + ay * by);
        im += weights[i] * (ax * by - ay * bx);
    }
    const float len = std::sqrt(re * re + im * im);
    const float co = len > 0.000000001f ? re / len : 1, sn = len > 0.000000001f ? im / len : 0;
    const float dx = p.x - cx, dy = p.y - cy;
    return {rx + co * dx + sn * dy, ry - sn * dx + co * dy};
}

}  // namespace

void Puppet::apply(FloatImage& picture, const EffectContext& context) const {
    const std::optional<std::vector<PuppetPin>> moved = puppet_params(pins, context);
    if (!moved) return;
    const WarpSource source(picture);
    const std::size_t width = picture.width;
    parallel_rows(picture.height, [&](std::size_t first, std::size_t last) {
        std::vector<float> weights(moved->size());
        for (std::size_t y = first; y < last; ++y) {
            float* row = picture.samples.data() + y * width * 4;
            const float py = static_cast<float>(y) + 0.5f;
            for (std::size_t x = 0; x < width; ++x) {
                const Point s = puppet_source({static_cast<float>(x) + 0.5f, py}, *moved, weights);
                const Sample v = source.bilinear(s.x, s.y);
                std::copy(v.begin(), v.end(), row + x * 4);
            }
        }
    });
}

}  // namespace compositor::ops
