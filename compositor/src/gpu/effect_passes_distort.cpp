#include "gpu/effect_passes_distort.hpp"

#include <bit>
#include <cmath>

#include "compositor/effect_params.hpp"
#include "compositor/gpu/gpu_blur.hpp"
#include "units.hpp"
#include "whole_box.hpp"

namespace compositor {

namespace {

float i32_bits(std::int64_t v) { return std::bit_cast<float>(std::int32_t(v)); }
float u32_bits(std::int64_t v) { return std::bit_cast<float>(std::uint32_t(v)); }

GpuPicture one_pass(GpuCompositor& gpu, std::string_view entry, const GpuPicture& picture,
                    std::span<const Vec4> params) {
    return gpu.run_pass(entry, picture.width, picture.height, {picture}, params);
}

Vec4 box_row(const WholeBox& b) { return {i32_bits(b.x), i32_bits(b.y), u32_bits(b.width), u32_bits(b.height)}; }

GpuPicture project(GpuCompositor& gpu, const GpuPicture& picture, const MapRows& m) {
    return one_pass(gpu, "fs_project", picture, m);
}

// The picture and its alpha blurred by sigma through `entry`.
GpuPicture with_blurred(GpuCompositor& gpu, std::string_view entry, const GpuPicture& picture, float sigma,
                        std::span<const Vec4> params) {
    const GpuPicture soft = gaussian_blur_gpu(gpu, picture, sigma);
    return gpu.run_pass(entry, picture.width, picture.height, {picture, soft}, params);
}

}  // namespace

GpuPicture gpu_pass(GpuCompositor& gpu, const GpuPicture& picture, const ops::Offset& op,
                    const EffectContext& context) {
    const WholeBox b = whole_box(context, picture.width, picture.height);
    const auto [dx, dy] = offset_shift(b, px_point(op.shift, context));
    // The shift taken from the box's corner so that the pass adds it to whole pixel numbers.
    const Vec4 shift{u32_bits(wrap(dx - b.x, b.width)), u32_bits(wrap(dy - b.y, b.height)), 0, 0};
    const Vec4 params[] = {{0, 0, 0, 0}, box_row(b), shift};
    return one_pass(gpu, "fs_tile", picture, params);
}

GpuPicture gpu_pass(GpuCompositor& gpu, const GpuPicture& picture, const ops::DizoreTile& op,
                    const EffectContext& context) {
    const WholeBox b = whole_box(context, picture.width, picture.height);
    const float wf = clampf(op.width, 1, 5), hf = clampf(op.height, 1, 5);
    const float cx = float(b.x) + float(b.width) * 0.5f, cy = float(b.y) + float(b.height) * 0.5f;
    // Tiles counted from a start within one side below 0, which keeps the pass's numbers
    // within 32 bits, and the parity of the tiles between it and the box.
    const std::int64_t sx = -wrap(-b.x, b.width), sy = -wrap(-b.y, b.height);
    const std::int64_t px = wrap((b.x - sx) / b.width, 2), py = wrap((b.y - sy) / b.height, 2);
    const Vec4 params[] = {{1, op.mirror ? 1.0f : 0.0f, 0, 0},
                           box_row(b),
                           {i32_bits(sx), i32_bits(sy), u32_bits(px), u32_bits(py)},
                           {cx, cy, float(b.width) * wf * 0.5f, float(b.height) * hf * 0.5f}};
    return one_pass(gpu, "fs_tile", picture, params);
}

GpuPicture gpu_pass(GpuCompositor& gpu, const GpuPicture& picture, const ops::CornerPin& op,
                    const EffectContext& context) {
    return project(gpu, picture, corner_pin_params(op, context, picture.width, picture.height));
}

GpuPicture gpu_pass(GpuCompositor& gpu, const GpuPicture& picture, const ops::Reposition& op,
                    const EffectContext& context) {
    return project(gpu, picture, reposition_params(op, context));
}

GpuPicture gpu_pass(GpuCompositor& gpu, const GpuPicture& picture, const ops::RadialBlur& op,
                    const EffectContext& context) {
    const float k = clamp01(op.amount);
    const float reach = op.zoom ? k * 0.5f : k * 0.7853982f;
    if (!(reach > 0)) return picture;
    const Point c = px_point(op.center, context);
    const Vec4 params[] = {{c.x, c.y, reach, op.zoom ? 1.0f : 0.0f}};
    return one_pass(gpu, "fs_radial_blur", picture, params);
}

GpuPicture gpu_pass(GpuCompositor& gpu, const GpuPicture& picture, const ops::Paint& op, const EffectContext& context) {
    return one_pass(gpu, "fs_paint", picture, paint_params(op, context, picture.width, picture.height));
}

GpuPicture gpu_pass(GpuCompositor& gpu, const GpuPicture& picture, const ops::LensFlare& op,
                    const EffectContext& context) {
    const float strength = clampf(op.brightness, 0, 3);
    if (!(strength > 0)) return picture;
    const Point f = px_point(op.center, context);
    const PixelBox box = layer_box(context, picture.width, picture.height);
    const float d = std::fmax(std::sqrt(box.height * box.height + box.width * box.width), 1.0f);
    const Vec4 params[] = {{f.x, f.y, box.x + box.width * 0.5f, box.y + box.height * 0.5f},
                           {d, strength, 0, 0},
                           {op.color.r, op.color.g, op.color.b, 0}};
    return one_pass(gpu, "fs_lens_flare", picture, params);
}

GpuPicture gpu_pass(GpuCompositor& gpu, const GpuPicture& picture, const ops::Timecode& op,
                    const EffectContext& context) {
    return one_pass(gpu, "fs_timecode", picture, timecode_params(op, context));
}

GpuPicture gpu_pass(GpuCompositor& gpu, const GpuPicture& picture, const ops::Outline& op,
                    const EffectContext& context) {
    const double w = static_cast<double>(op.width) * context.scale;
    if (!(w >= 0.2499999925494194) || !(op.color.a > 0)) return picture;
    const float sigma = std::fmax(static_cast<float>(w) * 0.5f, 0.3f);
    const Vec4 params[] = {{std::fmin(0.054f / sigma, 0.0456f), 0, 0, 0},
                           {op.color.r, op.color.g, op.color.b, op.color.a}};
    return with_blurred(gpu, "fs_outline", picture, sigma, params);
}

GpuPicture gpu_pass(GpuCompositor& gpu, const GpuPicture& picture, const ops::Bevel& op, const EffectContext& context) {
    if (!(op.intensity > 0) || !(op.thickness > 0)) return picture;
    const float theta = op.angle * kDegrees;
    const float sigma = std::fmax(px_length(op.thickness, context.scale) * 0.5f, 0.3f);
    const Vec4 params[] = {{std::sin(theta), -std::cos(theta), std::fmin(1.0f, op.intensity) * sigma * 2.5f, 0}};
    return with_blurred(gpu, "fs_bevel", picture, sigma, params);
}

GpuPicture gpu_pass(GpuCompositor& gpu, const GpuPicture& picture, const ops::Wipe& op, const EffectContext& context) {
    if (!(clamp01(op.completion) > 0)) return picture;
    const WipeParams w = wipe_params(op, context, picture.width, picture.height);
    const Vec4 params[] = {{w.mode, w.completion, w.a, w.b}, {w.anchor_x, w.anchor_y, w.direction_x, w.direction_y}};
    return one_pass(gpu, "fs_wipe", picture, params);
}

}  // namespace compositor
