// A 1920 × 1080 composite of ten layers through the GPU layer passes on the machine's
// adapter (llvmpipe here, with KINEMA_GPU_SOFTWARE=1 and EGL_PLATFORM=surfaceless), beside
// the CPU steps on the same inputs in the same iteration. Every layer carries two masks
// (an add and a subtract), three are matted, two are placed through a rotation, and the
// blend modes vary. The GPU frame uploads every picture, runs the passes and reads the
// result back; the counters give frames per second on both paths, the GPU's share of
// time in upload, passes and read-back, and x_cpu, the GPU frame's time over the CPU's.

#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>

#include "compositor/cpu_steps.hpp"
#include "compositor/gpu/gpu_compositor.hpp"
#include "compositor/masks.hpp"
#include "compositor/warp_affine.hpp"
#include "platform/parallel_rows.hpp"
#include "support/gpu_compositor.hpp"
#include "support/gpu_wait.hpp"

namespace {

using namespace compositor;
using Clock = std::chrono::steady_clock;

// Inputs is prepared once, outside the timing, and both renderers read it. For each layer,
// cpu_frame and gpu_frame go through the same order: combine the two masks, apply the coverage,
// matte the first three layers, place the layer, and blend it onto the accumulated picture. The
// helpers mode_of and placement feed both paths, so a change there reaches both, while a step
// added to one renderer has to be added to the other by hand or the comparison no longer holds.
constexpr std::size_t kW = 1920, kH = 1080, kLayers = 10;

FloatImage picture(std::size_t salt) {
    FloatImage image = pictures::new_float_image(kW, kH, 4, 0.0f);
    for (std::size_t i = 0; i < kW * kH; ++i) {
        const std::size_t h = (i * 2654435761u + salt * 40503u) % 1024;
        const float a = h < 100 ? 0.0f : 0.3f + 0.7f * float(h % 97) / 96;
        float* p = image.samples.data() + i * 4;
        p[0] = a * float(h % 31) / 30, p[1] = a * float(h % 17) / 16, p[2] = a * float(h % 13) / 12, p[3] = a;
    }
    return image;
}

// The table is indexed without a check and has ten entries, so it must grow along with kLayers.
BlendMode mode_of(std::size_t i) {
    const BlendMode modes[] = {BlendMode::Normal,    BlendMode::Multiply,   BlendMode::Screen, BlendMode::Overlay,
                               BlendMode::SoftLight, BlendMode::Difference, BlendMode::Hue,    BlendMode::ColorDodge,
                               BlendMode::Normal,    BlendMode::Luminosity};
    return modes[i];
}

// Only layers 4 and 9 are rotated, by 0.4 and 0.9 radians, with a scale of 0.95 and a shift; the
// others get the identity.
Affine placement(std::size_t i) {
    if (i % 5 != 4) return Affine{1, 0, 0, 1, 0, 0};
    const double t = 0.1 * double(i), s = 0.95;
    return Affine{s * std::cos(t), s * std::sin(t), -s * std::sin(t), s * std::cos(t), 40, -20};
}

// Packs the inverse of m, which leads from an output position back to the source, so m must have a
// non-zero determinant. The first row holds the inverse's linear part, the second its translation
// and the nearest flag, and the third the bounds that warp_bounds gives.
std::array<Vec4, 3> transform_rows(const Affine& m) {
    const double det = m.a * m.d - m.b * m.c;
    const double n00 = m.d / det, n10 = -m.b / det, n01 = -m.c / det, n11 = m.a / det;
    // Exact comparison works because placement returns literal ones and zeros for unrotated
    // layers. The translation is not looked at.
    const bool nearest = m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1;
    const PixelBounds b = warp_bounds(m, kW, kH, kW, kH);
    return {Vec4{float(n00), float(n10), float(n01), float(n11)},
            Vec4{float(-(n00 * m.e + n01 * m.f)), float(-(n10 * m.e + n11 * m.f)), 1, nearest ? 1.0f : 0.0f},
            Vec4{float(b.x0), float(b.y0), float(b.x1), float(b.y1)}};
}

// The salts 2 to 11 for the layers and 99 for the matte keep the pictures different. The masks are
// rasterized here, so neither path is timed for it.
struct Inputs {
    std::vector<FloatImage> layers;
    FloatImage matte, oval, cut;

    Inputs() : matte(picture(99)) {
        for (std::size_t i = 0; i < kLayers; ++i) layers.push_back(picture(i + 2));
        const float w = kW, h = kH;
        const auto corner = [](float x, float y) { return animation::Vertex{{x, y}, {}, {}}; };
        RenderMask a{{corner(0.1f * w, 0.5f * h), corner(0.5f * w, 0.1f * h), corner(0.9f * w, 0.5f * h),
                      corner(0.5f * w, 0.9f * h)},
                     true};
        // This triangle lies inside the four-cornered shape above, so subtracting it really cuts a
        // hole.
        RenderMask b{{corner(0.4f * w, 0.4f * h), corner(0.6f * w, 0.4f * h), corner(0.6f * w, 0.6f * h)}, true};
        oval = FloatImage(*rasterize_masks(std::span(&a, 1), kW, kH, Affine{}, 1));
        cut = FloatImage(*rasterize_masks(std::span(&b, 1), kW, kH, Affine{}, 1));
    }
};

SharedImage cpu_frame(const Inputs& in) {
    SharedImage acc(pictures::new_float_image(kW, kH, 4, 0.0f));
    for (std::size_t i = 0; i < kLayers; ++i) {
        const SharedImage coverage = combine_masks(
            kW, kH,
            {{SharedImage(in.oval), 1, MaskMode::Add, false}, {SharedImage(in.cut), 1, MaskMode::Subtract, false}});
        SharedImage layer(in.layers[i]);
        FloatImage& px = pixels_mut(layer);
        platform::parallel_rows(kH, [&](std::size_t first, std::size_t last) {
            // Four interleaved samples share one coverage value, so k / 4 is the pixel index:
            // samples 8 to 11 all use coverage 2. Alpha is scaled along with the colours, which
            // keeps the pixel premultiplied.
            for (std::size_t k = first * kW * 4; k < last * kW * 4; ++k) px.samples[k] *= coverage->samples[k / 4];
        });
        if (i < 3) apply_matte(layer, in.matte, MatteMode::Alpha);
        // Masks and matte are applied before this, in the layer's own space, so they turn with the
        // layer.
        const SharedImage placed = warp_affine(*layer, kW, kH, placement(i), 1);
        blend_onto(acc, *placed, mode_of(i));
    }
    return acc;
}

// Adds this frame's seconds to the three totals and does not reset them; the caller takes
// differences.
FloatImage gpu_frame(GpuCompositor& gpu, const Inputs& in, double& upload, double& passes, double& readback) {
    const auto t0 = Clock::now();
    std::vector<GpuPicture> layers;
    for (const FloatImage& l : in.layers) layers.push_back(gpu.upload_picture(l));
    const GpuPicture matte = gpu.upload_picture(in.matte);
    const GpuPicture oval = gpu.upload_picture(in.oval), cut = gpu.upload_picture(in.cut);
    // Waiting here keeps unfinished upload work from being counted as pass time. The wait after
    // the loop does the same between passes and read-back.
    bench::wait_for_gpu(gpu);
    const auto t1 = Clock::now();
    GpuPicture acc = gpu.new_filled_target(kW, kH, {0, 0, 0, 0});
    for (std::size_t i = 0; i < kLayers; ++i) {
        GpuPicture coverage = gpu.new_filled_target(kW, kH, {0, 0, 0, 0});
        coverage.channels = 1;
        // The first parameter is 1 for the oval and 2 for the cut, in the places where cpu_frame
        // has Add and Subtract. Each result becomes the next pass's input.
        coverage = gpu.run_pass("fs_mask", kW, kH, {coverage, oval}, std::array<Vec4, 1>{Vec4{1, 0, 1, 0}});
        coverage = gpu.run_pass("fs_mask", kW, kH, {coverage, cut}, std::array<Vec4, 1>{Vec4{2, 0, 1, 0}});
        GpuPicture layer = gpu.run_pass("fs_apply_mask", kW, kH, {layers[i], coverage});
        if (i < 3) layer = gpu.run_pass("fs_matte", kW, kH, {layer, matte}, std::array<Vec4, 1>{Vec4{0, 0, 0, 0}});
        layer = gpu.run_pass("fs_transform", kW, kH, {layer}, transform_rows(placement(i)));
        // The blend mode travels as the enumerator's number in a float, so the shader's numbering
        // has to agree with BlendMode.
        acc = gpu.run_pass("fs_composite", kW, kH, {acc, layer},
                           std::array<Vec4, 1>{Vec4{float(int(mode_of(i))), 0, 0, 0}});
    }
    bench::wait_for_gpu(gpu);
    const auto t2 = Clock::now();
    FloatImage frame = gpu.download_frame(acc);
    const auto t3 = Clock::now();
    upload += std::chrono::duration<double>(t1 - t0).count();
    passes += std::chrono::duration<double>(t2 - t1).count();
    readback += std::chrono::duration<double>(t3 - t2).count();
    return frame;
}

void BM_TenLayerComposite(benchmark::State& state) {
    const std::unique_ptr<GpuCompositor> gpu = bench::gpu_compositor_or_skip(state);
    if (!gpu) return;
    const gpu::DeviceUse use = gpu->device().use();
    const Inputs in;
    double upload = 0, passes = 0, readback = 0, cpu = 0;
    for (auto _ : state) {
        // The totals keep growing, so the iteration's time is the increase: from 0.5 s to 0.8 s
        // counts as 0.3 s. The CPU frame is summed separately and stays out of it.
        const double before = upload + passes + readback;
        benchmark::DoNotOptimize(gpu_frame(*gpu, in, upload, passes, readback));
        state.SetIterationTime(upload + passes + readback - before);
        const auto c0 = Clock::now();
        benchmark::DoNotOptimize(cpu_frame(in));
        cpu += std::chrono::duration<double>(Clock::now() - c0).count();
    }
    bench::report_gpu_against_cpu(state, *gpu, upload, passes, readback, cpu);
}

BENCHMARK(BM_TenLayerComposite)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
