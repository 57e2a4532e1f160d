// Every effect operation on the GPU path against its CPU kernel on the same pictures.

#include <string>

#include "compositor/gpu/effect_passes.hpp"
#include "compositor/layer_effects.hpp"
#include "gpu/gpu_content.hpp"
#include "gpu_fixture.hpp"
#include "sample_ops.hpp"

namespace compositor::test {
namespace {

// A varied picture whose outermost ring of pixels is transparent.
FloatImage framed(std::size_t w, std::size_t h) {
    FloatImage p = as_half(varied(w, h));
    for (std::size_t y = 0; y < h; ++y) {
        for (std::size_t x = 0; x < w; ++x) {
            if (w > 2 && h > 2 && x != 0 && y != 0 && x + 1 != w && y + 1 != h) continue;
            for (std::size_t k = 0; k < 4; ++k) p.samples[(y * w + x) * 4 + k] = 0;
        }
    }
    return p;
}

struct Fixture {
    const char* what;
    FloatImage picture;
    EffectContext context;
};

std::vector<Fixture> fixtures() {
    return {
        {"16 x 16", framed(16, 16), {{1, 2, 16, 16}, {1, 2}, 1}},
        {"16 x 16 at scale 2", framed(16, 16), {{-3, 0.5, 8, 8}, {-3, 0.5}, 2}},
        {"1 x 1", as_half(varied(1, 1)), {{0, 0, 1, 1}, {0, 0}, 1}},
    };
}

// The picture through one operation on the GPU, padded as a layer's effects are.
FloatImage on_gpu(GpuCompositor& gpu, const FloatImage& picture, const EffectOp& op, EffectContext where) {
    const GpuPicture out = run_effects_gpu(gpu, gpu.upload_picture(picture), std::span(&op, 1), where, true);
    return gpu.download_frame(out);
}

FloatImage on_cpu(const FloatImage& picture, const EffectOp& op, EffectContext where) {
    SharedImage image(picture);
    apply_layer_effects(image, std::span(&op, 1), where);
    return *image;
}

TEST_F(GpuTest, EveryOperationAgreesWithItsCpuKernel) {
    for (const Fixture& f : fixtures()) {
        for (const EffectOp& op : active_ops()) {
            const std::string what = std::string(kEffectOpNames[op.index()]) + " on " + f.what +
                                     (has_gpu_kernel(op) ? " (GPU passes)" : " (CPU kernel)");
            expect_gpu_near(on_gpu(*gpu_, f.picture, op, f.context), on_cpu(f.picture, op, f.context), what.c_str());
        }
    }
}

TEST_F(GpuTest, TheLargestPaddingAgreesWithTheCpu) {
    const FloatImage picture = as_half(varied(1, 1));
    const EffectContext where{{0, 0, 1, 1}, {0, 0}, 1};
    for (const EffectOp& op : {EffectOp{ops::Blur{40}}, EffectOp{ops::DirectionalBlur{30, 300}},
                               EffectOp{ops::Turbulence{60, 5, 0.2f, 3}}}) {
        const FloatImage want = on_cpu(picture, op, where);
        ASSERT_GT(want.width, 100u);
        expect_gpu_near(on_gpu(*gpu_, picture, op, where), want, std::string(kEffectOpNames[op.index()]).c_str());
    }
}

TEST_F(GpuTest, InvisibleOperationsRecordNoPass) {
    const GpuPicture picture = gpu_->upload_picture(framed(8, 8));
    const EffectContext where{{0, 0, 8, 8}, {0, 0}, 1};
    for (const EffectOp& op : {EffectOp{ops::Blur{0.29f}}, EffectOp{ops::DirectionalBlur{10, 0.4f}},
                               EffectOp{ops::BoxBlur{0.4f}}, EffectOp{ops::Turbulence{0, 3, 0, 1}},
                               EffectOp{ops::Timing{}}}) {
        const std::size_t passes = gpu_->pass_count();
        const GpuPicture out = apply_effect_gpu(*gpu_, picture, op, where);
        EXPECT_EQ(out.texture, picture.texture) << kEffectOpNames[op.index()];
        EXPECT_EQ(gpu_->pass_count(), passes) << kEffectOpNames[op.index()];
    }
}

}  // namespace
}  // namespace compositor::test
