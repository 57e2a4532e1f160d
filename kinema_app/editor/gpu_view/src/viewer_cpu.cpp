// The viewer drawn on the CPU, pixel for pixel as the shader draws it: the same single
// precision steps, the frame filtered linearly between texel centres, clamped to the edge.

#include <algorithm>
#include <cmath>
#include <vector>

#include "gpu_view/frame_view.hpp"
#include "platform/parallel_rows.hpp"
#include "viewer_params.hpp"

namespace kinema_app::editor::gpu_view {

namespace {

// A checker cell index; saturating, 0 for a value that is not a number.
long long cell_index(float t) {
    const double q = std::floor(double(t));
    if (std::isnan(q)) return 0;
    return (long long)std::clamp(q, -2147483648.0, 2147483647.0);
}

float decode(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

// Saturating; NaN gives 0.
std::uint8_t byte_of(float v) {
    const float x = v * 255.0f + 0.5f;
    if (!(x >= 0.0f)) return 0;
    return x >= 255.0f ? 255 : std::uint8_t(x);
}

// Where one column (or row) of the target samples the frame: whether it lies inside the
// frame rectangle, the two texels it filters between (clamped to the edge) and the weight
// of the second, and the parity of its checker cell.
struct AxisSample {
    bool inside = false;
    int first = 0, second = 0;
    float weight = 0;
    int parity = 0;
};

// The samples of `count` pixels along an axis: the rectangle starts at `origin` and is
// `extent` long, the frame has `texels` along it, checker cells are `cell` long.
std::vector<AxisSample> axis_samples(std::size_t count, float origin, float extent, int texels, float cell,
                                     bool checker) {
    std::vector<AxisSample> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        const float offset = float(i) + 0.5f - origin;
        const float t = offset / extent;
        AxisSample& s = samples[i];
        s.inside = t >= 0 && t <= 1;
        if (!s.inside) continue;
        const float texel = t * float(texels) - 0.5f;
        const float base = std::floor(texel);
        s.weight = texel - base;
        s.first = std::clamp(int(base), 0, texels - 1);
        s.second = std::clamp(int(base) + 1, 0, texels - 1);
        s.parity = checker ? int(cell_index(offset / cell) & 1) : 0;
    }
    return samples;
}

// Each byte as the shader's normalised float.
struct UnitBytes {
    float value[256];
    UnitBytes() {
        for (int b = 0; b < 256; ++b) value[b] = float(b) / 255.0f;
    }
};

template <bool Linear>
void put(std::uint8_t* pixel, const float* colour) {
    float c[3] = {colour[0], colour[1], colour[2]};
    if constexpr (Linear)
        for (float& v : c) v = decode(v);
    pixel[0] = byte_of(c[2]);
    pixel[1] = byte_of(c[1]);
    pixel[2] = byte_of(c[0]);
    pixel[3] = 255;
}

// What one draw shares between its rows.
struct Picture {
    const ViewerParams& params;
    const std::vector<AxisSample>& columns;
    const std::uint8_t* bgra;  // none: a blank frame
    int texels_x;
    std::uint8_t outside[4];
};

// One target row: the canvas colour outside the frame, the frame over its backdrop inside.
template <bool Linear>
void draw_row(const Picture& picture, const AxisSample& ry, std::uint8_t* row, std::size_t width) {
    static const UnitBytes unit;
    const ViewerParams& p = picture.params;
    const std::uint8_t* top = picture.bgra ? picture.bgra + std::size_t(ry.first) * picture.texels_x * 4 : nullptr;
    const std::uint8_t* bottom = picture.bgra ? picture.bgra + std::size_t(ry.second) * picture.texels_x * 4 : nullptr;
    for (std::size_t x = 0; x < width; ++x) {
        const AxisSample& rx = picture.columns[x];
        if (!ry.inside || !rx.inside) {
            std::copy(picture.outside, picture.outside + 4, row + x * 4);
            continue;
        }
        const float* under = (rx.parity != ry.parity) ? p.check_b : p.check_a;
        float colour[3] = {under[0], under[1], under[2]};
        if (top) {
            const std::uint8_t* a = top + rx.first * 4;
            const std::uint8_t* b = top + rx.second * 4;
            const std::uint8_t* c = bottom + rx.first * 4;
            const std::uint8_t* d = bottom + rx.second * 4;
            float sample[4];
            for (int i = 0; i < 4; ++i) {
                const int byte = i == 3 ? 3 : 2 - i;  // R, G, B, A from B, G, R, A
                const float upper = unit.value[a[byte]] + (unit.value[b[byte]] - unit.value[a[byte]]) * rx.weight;
                const float lower = unit.value[c[byte]] + (unit.value[d[byte]] - unit.value[c[byte]]) * rx.weight;
                sample[i] = upper + (lower - upper) * ry.weight;
            }
            for (int i = 0; i < 3; ++i) colour[i] = under[i] + (sample[i] - under[i]) * sample[3];
        }
        put<Linear>(row + x * 4, colour);
    }
}

}  // namespace

gui::BgraImage FrameView::draw_cpu(const canvas::surface::ViewState& view) {
    const std::optional<ViewerFrame> frame = slot_->snapshot();
    if (frame) cpu_held_ = next_held_pixels(cpu_held_, *frame);
    const ViewerParams p = viewer_params(frame_rect(frame, view), colours_, view);
    const std::uint8_t* bgra = frame && cpu_held_.pixels ? cpu_held_.pixels->data() : nullptr;
    const int texels_x = bgra ? int(cpu_held_.width) : 1, texels_y = bgra ? int(cpu_held_.height) : 1;
    const bool checker = p.checker != 0, linear = p.linear != 0;
    const std::vector<AxisSample> columns = axis_samples(view.width, p.rect[0], p.rect[2], texels_x, p.cell, checker);
    const std::vector<AxisSample> rows = axis_samples(view.height, p.rect[1], p.rect[3], texels_y, p.cell, checker);
    Picture picture{p, columns, bgra, texels_x, {}};
    if (linear) {
        put<true>(picture.outside, p.canvas);
    } else {
        put<false>(picture.outside, p.canvas);
    }

    gui::BgraImage out;
    out.width = view.width;
    out.height = view.height;
    out.bytes.resize(std::size_t(view.width) * view.height * 4);
    platform::parallel_rows(view.height, [&](std::size_t first, std::size_t last) {
        for (std::size_t y = first; y < last; ++y) {
            std::uint8_t* row = out.bytes.data() + y * view.width * 4;
            if (linear) {
                draw_row<true>(picture, rows[y], row, view.width);
            } else {
                draw_row<false>(picture, rows[y], row, view.width);
            }
        }
    });
    return out;
}

}  // namespace kinema_app::editor::gpu_view
