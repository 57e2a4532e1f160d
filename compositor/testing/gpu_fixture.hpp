#pragma once
// A GPU compositor on this machine's software adapter for the GPU tests, made once per
// test binary. Tests skip, saying why, where no adapter can be had.

#include <cstdlib>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "compositor/gpu/gpu_compositor.hpp"
#include "kernel_pictures.hpp"
#include "pictures/half_float.hpp"

namespace compositor::testing {

// A new device on the software adapter, for tests that lose it or want smaller textures
// than the adapter's own.
inline gpu::DeviceResult open_software_device(std::uint32_t largest_texture_side = 0) {
    setenv("EGL_PLATFORM", "surfaceless", 0);
    gpu::DeviceSettings s;
    s.library_path = gpu::webgpu_library_path();
    s.software_adapter = true;
    s.largest_texture_side = largest_texture_side;
    return gpu::open_gpu_device(s);
}

// Never destroyed, like the process's own device.
inline gpu::DeviceResult software_device() {
    static const auto* device = new gpu::DeviceResult(open_software_device());
    return *device;
}

class GpuTest : public ::testing::Test {
protected:
    void SetUp() override {
        const gpu::DeviceResult device = software_device();
        if (!device) GTEST_SKIP() << "no GPU adapter for the GPU tests: " << device.error().display();
        gpu_ = GpuCompositor::create(*device);
        ASSERT_TRUE(gpu_) << "the GPU compositor could not be set up";
        // The test body draws within a use, as a frame does; the compositor takes its own to go.
        use_.emplace(**device);
    }

    // Runs a pass and reads its result back with the first input's channels.
    FloatImage pass(std::string_view entry, std::uint64_t w, std::uint64_t h, std::initializer_list<GpuPicture> in,
                    std::initializer_list<Vec4> params = {}) {
        const std::vector<Vec4> rows(params);
        return gpu_->download_frame(gpu_->run_pass(entry, w, h, in, rows));
    }

    std::unique_ptr<GpuCompositor> gpu_;
    std::optional<gpu::DeviceUse> use_;
};

// The picture as the GPU holds it: every sample rounded to a half float.
inline FloatImage as_half(FloatImage picture) {
    for (float& v : picture.samples) v = pictures::half_to_float(pictures::float_to_half(v));
    return picture;
}

// Within 3 of 255 levels, relative above 1 (half floats hold three decimal digits).
inline void expect_gpu_near(const FloatImage& got, const FloatImage& want, const char* what) {
    ASSERT_EQ(got.width, want.width) << what;
    ASSERT_EQ(got.height, want.height) << what;
    ASSERT_EQ(got.samples.size(), want.samples.size()) << what;
    for (std::size_t i = 0; i < got.samples.size(); ++i) {
        const float tolerance = 3.0f / 255.0f * std::fmax(1.0f, std::fabs(want.samples[i]));
        ASSERT_NEAR(got.samples[i], want.samples[i], tolerance)
            << what << ": sample " << i % want.channels << " of pixel " << i / want.channels << " of " << want.width
            << " x " << want.height;
    }
}

}  // namespace compositor::testing
