// The viewer drawn on the CPU, pixel for pixel as the shader draws it: the same single
// precision steps, the frame filtered linearly between texel centres, clamped to the edge.

#include <algorithm>
#include <cmath>

#include "gpu_view/frame_view.hpp"
#include "platform/parallel_rows.hpp"
#include "viewer_params.hpp"

namespace kinema_app::editor::gpu_view {

namespace {

struct Texels {
    const std::uint8_t* bgra = nullptr;  // none: transparent black
    int width = 1, height = 1;

    // R, G, B, A in 0..1 at a texel, clamped to the edge.
    void load(int x, int y, float* out) const {
        if (bgra == nullptr) {
            out[0] = out[1] = out[2] = out[3] = 0;
            return;
        }
        const std::uint8_t* p =
            bgra + (std::size_t(std::clamp(y, 0, height - 1)) * width + std::clamp(x, 0, width - 1)) * 4;
        out[0] = p[2] / 255.0f;
        out[1] = p[1] / 255.0f;
        out[2] = p[0] / 255.0f;
        out[3] = p[3] / 255.0f;
    }

    void sample(float u, float v, float* out) const {
        const float tx = u * float(width) - 0.5f, ty = v * float(height) - 0.5f;
        const float bx = std::floor(tx), by = std::floor(ty);
        const float fx = tx - bx, fy = ty - by;
        const int x = int(bx), y = int(by);
        float a[4], b[4], c[4], d[4];
        load(x, y, a);
        load(x + 1, y, b);
        load(x, y + 1, c);
        load(x + 1, y + 1, d);
        for (int i = 0; i < 4; ++i) {
            const float top = a[i] + (b[i] - a[i]) * fx;
            const float bottom = c[i] + (d[i] - c[i]) * fx;
            out[i] = top + (bottom - top) * fy;
        }
    }
};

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

}  // namespace

gui::BgraImage FrameView::draw_cpu(const canvas::surface::ViewState& view) {
    const std::optional<ViewerFrame> frame = slot_->snapshot();
    if (frame) cpu_held_ = next_held_pixels(cpu_held_, *frame);
    const ViewerParams p = viewer_params(frame_rect(frame, view), colours_, view);
    Texels texels;
    if (frame && cpu_held_.pixels) texels = {cpu_held_.pixels->data(), int(cpu_held_.width), int(cpu_held_.height)};

    gui::BgraImage out;
    out.width = view.width;
    out.height = view.height;
    out.bytes.resize(std::size_t(view.width) * view.height * 4);
    platform::parallel_rows(view.height, [&](std::size_t first, std::size_t last) {
        for (std::size_t y = first; y < last; ++y) {
            std::uint8_t* row = out.bytes.data() + y * view.width * 4;
            const float oy = float(y) + 0.5f - p.rect[1];
            const float v = oy / p.rect[3];
            for (std::size_t x = 0; x < view.width; ++x) {
                const float ox = float(x) + 0.5f - p.rect[0];
                const float u = ox / p.rect[2];
                float colour[3] = {p.canvas[0], p.canvas[1], p.canvas[2]};
                if (u >= 0 && u <= 1 && v >= 0 && v <= 1) {
                    const float* under = p.check_a;
                    if (p.checker != 0) {
                        const long long qx = cell_index(ox / p.cell), qy = cell_index(oy / p.cell);
                        if ((qx + qy) % 2 != 0) under = p.check_b;
                    }
                    float c[4];
                    texels.sample(u, v, c);
                    for (int i = 0; i < 3; ++i) colour[i] = under[i] + (c[i] - under[i]) * c[3];
                }
                if (p.linear != 0)
                    for (float& c : colour) c = decode(c);
                row[x * 4 + 0] = byte_of(colour[2]);
                row[x * 4 + 1] = byte_of(colour[1]);
                row[x * 4 + 2] = byte_of(colour[0]);
                row[x * 4 + 3] = 255;
            }
        }
    });
    return out;
}

}  // namespace kinema_app::editor::gpu_view
