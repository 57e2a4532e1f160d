#include "compositor/gpu/effect_passes.hpp"

#include <bit>
#include <cmath>
#include <vector>

#include "compositor/effect_params.hpp"
#include "compositor/gpu/gpu_blur.hpp"
#include "platform/overloaded.hpp"
#include "units.hpp"

namespace compositor {

namespace {

float seed_bits(std::uint32_t seed) { return std::bit_cast<float>(seed); }

GpuPicture one_pass(GpuCompositor& gpu, std::string_view entry, const GpuPicture& picture,
                    std::span<const Vec4> params, WGPUBuffer table = nullptr) {
    GpuPicture out = gpu.run_pass(entry, picture.width, picture.height, {picture}, params, table);
    out.channels = picture.channels;
    return out;
}

GpuPicture directional(GpuCompositor& gpu, const GpuPicture& picture, const ops::DirectionalBlur& op, double scale) {
    const float l = px_length(op.length, scale);
    if (!(l >= 0.5f)) return picture;
    const float d = std::fmin(l, 1000.0f);
    const float n = float(std::max(1, int(std::ceil(d))));
    const float theta = op.angle * 0.017453292f;
    const Vec4 params[] = {{std::cos(theta), -std::sin(theta), d, n}};
    return one_pass(gpu, "fs_dizore", picture, params);
}

GpuPicture turbulence(GpuCompositor& gpu, const GpuPicture& picture, const ops::Turbulence& op,
                      const EffectContext& context) {
    if (op.amount == 0) return picture;
    const Point o = px_layer_origin(context);
    const float cell = std::fmax(px_length(op.size, context.scale), 1.0f);
    const Vec4 params[] = {{o.x, o.y, px_length(op.amount, context.scale), cell}, {op.evolution, seed_bits(op.seed), 0, 0}};
    return one_pass(gpu, "fs_turbulence", picture, params);
}

GpuPicture particles(GpuCompositor& gpu, const GpuPicture& picture, const ops::Particles& op,
                     const EffectContext& context) {
    const std::vector<ParticleDisc> discs = emit_particles(op, context);
    if (discs.empty()) return picture;
    static_assert(sizeof(ParticleDisc) == 8 * sizeof(float));
    const gpu::Owned<WGPUBuffer> table =
        gpu.make_table({reinterpret_cast<const float*>(discs.data()), discs.size() * 8});
    const Vec4 params[] = {{float(discs.size()), 0, 0, 0}};
    return one_pass(gpu, "fs_particles", picture, params, table.get());
}

GpuPicture box_blur(GpuCompositor& gpu, const GpuPicture& picture, const ops::BoxBlur& op, double scale) {
    const std::uint64_t r = to_count(std::round(double(op.radius) * scale));
    if (r == 0) return picture;
    const auto radius = std::uint32_t(std::min<std::uint64_t>(r, UINT32_MAX));
    return gpu.run_box_blur_pass(gpu.run_box_blur_pass(picture, radius, true), radius, false);
}

}  // namespace

bool has_gpu_kernel(const EffectOp& op) {
    return std::holds_alternative<ops::Blur>(op) || std::holds_alternative<ops::DirectionalBlur>(op) ||
           std::holds_alternative<ops::BoxBlur>(op) || std::holds_alternative<ops::Turbulence>(op) ||
           std::holds_alternative<ops::Particles>(op) || std::holds_alternative<ops::Timing>(op);
}

GpuPicture apply_effect_gpu(GpuCompositor& gpu, const GpuPicture& picture, const EffectOp& op,
                            const EffectContext& context) {
    if (picture.width == 0 || picture.height == 0) return picture;
    return std::visit(
        platform::Overloaded{
            [&](const ops::Blur& b) { return gaussian_blur_gpu(gpu, picture, px_length(b.radius, context.scale)); },
            [&](const ops::DirectionalBlur& d) { return directional(gpu, picture, d, context.scale); },
            [&](const ops::BoxBlur& b) { return box_blur(gpu, picture, b, context.scale); },
            [&](const ops::Turbulence& t) { return turbulence(gpu, picture, t, context); },
            [&](const ops::Particles& p) { return particles(gpu, picture, p, context); },
            [&](const auto&) { return picture; },
        },
        op);
}

}  // namespace compositor
