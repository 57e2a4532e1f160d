// The pass runner's machinery: pipelines on first use, batching, targets, upload and read-back,
// the box pass and the texture pool.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "compositor/gpu/gpu_setup.hpp"
#include "device_loss.hpp"
#include "gpu/log.hpp"
#include "gpu_fixture.hpp"
#include "raster-core/blur.hpp"

namespace compositor::testing {
namespace {

// Checks the compositor's lower layer by calling it directly. In a typical test a picture comes
// from new_filled_target or upload_picture, goes through passes and returns by download_frame,
// where its samples are compared. The compositor keeps its pipelines, a count of unsubmitted
// passes and one pending error between calls, so the order of calls within a test matters. The
// later tests need no fixture: they cover set-up messages, the texture pool with textures that
// have no device, and a lost device.
TEST_F(GpuTest, PipelinesAreMadeOnFirstUseAndKept) {
    EXPECT_EQ(gpu_->pipeline_count(), 0u);
    const GpuPicture p = gpu_->new_filled_target(4, 4, {0.5f, 0, 0, 0.5f});
    gpu_->run_pass("fs_half", 2, 2, {p});
    gpu_->run_pass("fs_half", 2, 2, {p});
    // Neither the fill nor the second fs_half adds a pipeline, so the count is 1.
    EXPECT_EQ(gpu_->pipeline_count(), 1u);
    gpu_->run_pass("fs_offset", 4, 4, {p});
    EXPECT_EQ(gpu_->pipeline_count(), 2u);
}

TEST_F(GpuTest, PassesAreSubmittedEvery256) {
    const GpuPicture p = gpu_->new_filled_target(2, 2, {1, 1, 1, 1});
    // The fill is itself a pass, so the loop starts at 1. With a limit of 256, as the test's name
    // has it, 254 more bring the count to 255, and the next submits the batch and resets it.
    ASSERT_EQ(gpu_->pass_count(), 1u);
    for (std::size_t i = 1; i < kPassesPerSubmit - 1; ++i) gpu_->run_pass("fs_offset", 2, 2, {p});
    EXPECT_EQ(gpu_->pass_count(), kPassesPerSubmit - 1);
    gpu_->run_pass("fs_offset", 2, 2, {p});
    EXPECT_EQ(gpu_->pass_count(), 0u);
    const GpuPicture last = gpu_->run_pass("fs_offset", 2, 2, {p});
    EXPECT_EQ(gpu_->pass_count(), 1u);
    // Reading back submits the waiting pass first, which is why the count is 0 again with the
    // batch far from full.
    expect_px(gpu_->download_frame(last), 1, 1, {1, 1, 1, 1});
    EXPECT_EQ(gpu_->pass_count(), 0u);
}

#ifndef NDEBUG
// Debug builds only.
TEST_F(GpuTest, CallsOutsideAUseEndTheProgramNamingTheCall) {
    // In this style the child process starts the test program afresh instead of going on from a
    // fork, which would carry over just the calling thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const GpuPicture p = gpu_->new_filled_target(2, 2, {1, 1, 1, 1});
    const FloatImage one = solid(1, 1, {1, 1, 1, 1});
    const float numbers[] = {1, 2};
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"run_pass", [&] { gpu_->run_pass("fs_half", 1, 1, {p}); }},
        {"upload_picture", [&] { gpu_->upload_picture(one); }},
        {"take_target", [&] { gpu_->take_target(1, 1); }},
        {"make_table", [&] { gpu_->make_table(numbers); }},
    };
    use_.reset();
    // Each death happens in a child process, so this one lives on to try the next call.
    for (const auto& [name, call] : calls)
        EXPECT_DEATH(call(), std::string("gpu: GpuCompositor::") + name + " called without a use of the device");
    use_.emplace(gpu_->device());
}
#endif

TEST_F(GpuTest, TargetsBeyondTheDeviceAreClampedAndReported) {
    // A side of 0 is raised to 1 without an error, so empty pictures still get a texture.
    const TextureHandle tiny = gpu_->take_target(0, 0);
    EXPECT_EQ(tiny->width, 1u);
    EXPECT_EQ(tiny->height, 1u);
    EXPECT_FALSE(gpu_->take_pending_error());

    std::vector<std::string> lines;
    const gpu::LogSink previous =
        gpu::set_log_sink([&](gpu::LogLevel, std::string_view, std::string_view m) { lines.emplace_back(m); });
    const std::uint64_t most = gpu_->max_texture_side();
    const TextureHandle wide = gpu_->take_target(most + 100, 10);
    // The second oversized request is logged as well but doesn't replace the pending error: the
    // first one stays until it is taken.
    gpu_->take_target(10, most + 1);
    // Restored before the first ASSERT, which would leave the function at once with a sink still
    // writing to the dead vector.
    gpu::set_log_sink(previous);
    EXPECT_EQ(wide->width, most);
    EXPECT_EQ(wide->height, 10u);
    const std::string first = "a " + std::to_string(most + 100) + " x 10 image is larger than this graphics card holds";
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "compositor: " + first);
    EXPECT_EQ(gpu_->take_pending_error(), first);
    EXPECT_FALSE(gpu_->take_pending_error());
}

TEST_F(GpuTest, UploadSpreadsChannelsAndReadBackGathersThem) {
    // texel is what the texture holds after the upload: one channel goes to all four, two become
    // grey and alpha, three get an alpha of 1.
    struct Case {
        std::size_t channels;
        std::vector<float> samples;
        Px texel;
    };
    const Case cases[] = {
        {1, {0.25f}, {0.25f, 0.25f, 0.25f, 0.25f}},
        {2, {0.5f, 0.75f}, {0.5f, 0.5f, 0.5f, 0.75f}},
        {3, {0.1f, 0.2f, 0.3f}, {0.1f, 0.2f, 0.3f, 1}},
        {4, {0.1f, 0.2f, 0.3f, 0.4f}, {0.1f, 0.2f, 0.3f, 0.4f}},
    };
    for (const Case& k : cases) {
        FloatImage picture = pictures::new_float_image(3, 2, k.channels, 0.0f);
        for (std::size_t i = 0; i < picture.samples.size(); ++i) picture.samples[i] = k.samples[i % k.channels];
        GpuPicture up = gpu_->upload_picture(picture);
        EXPECT_EQ(up.channels, k.channels);
        const FloatImage back = gpu_->download_frame(up);
        ASSERT_EQ(back.channels, k.channels);
        // One channel reads alpha, two red and alpha, three the colour.
        const std::vector<float> kept =
            k.channels == 2 ? std::vector<float>{k.texel.r, k.texel.a} : std::vector<float>(k.samples);
        for (std::size_t i = 0; i < back.samples.size(); ++i)
            EXPECT_NEAR(back.samples[i], kept[i % k.channels], 1e-3f) << k.channels << " channels";
        // Relabelling the picture as four channels makes read-back return the texel as stored,
        // which shows the spreading that the first read-back had undone.
        up.channels = 4;
        expect_px(gpu_->download_frame(up), 2, 1, k.texel, 1e-3f);
    }
}

TEST_F(GpuTest, EmptyPicturesUploadAndReadBackAsNothing) {
    const GpuPicture up = gpu_->upload_picture(pictures::new_float_image(0, 5, 4, 0.0f));
    const FloatImage back = gpu_->download_frame(up);
    EXPECT_EQ(back.width, 0u);
    EXPECT_EQ(back.height, 5u);
    EXPECT_TRUE(back.samples.empty());
    EXPECT_FALSE(gpu_->take_pending_error());
    // This picture claims far more than its texture holds, 160 GB at four 4-byte floats a pixel;
    // the read-back has to return without samples.
    const GpuPicture huge{gpu_->take_target(1, 1), 100000, 100000, 4};
    EXPECT_TRUE(gpu_->download_frame(huge).samples.empty());
}

TEST_F(GpuTest, ErrorsOfTheLibraryBecomeThePendingError) {
    std::vector<std::string> lines;
    const gpu::LogSink previous =
        gpu::set_log_sink([&](gpu::LogLevel, std::string_view, std::string_view m) { lines.emplace_back(m); });
    const GpuPicture p = gpu_->new_filled_target(2, 2, {0, 0, 0, 0});
    gpu_->run_pass("fs_no_such_pass", 2, 2, {p});
    // run_pass returns normally even for an unknown shader name; the error is collected after the
    // read-back, through the same pending slot as an oversized image.
    gpu_->download_frame(p);
    gpu::set_log_sink(previous);
    const std::optional<std::string> pending = gpu_->take_pending_error();
    ASSERT_TRUE(pending);
    EXPECT_NE(pending->find("fs_no_such_pass"), std::string::npos) << *pending;
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].rfind("gpu: ", 0), 0u);
    EXPECT_FALSE(gpu_->take_pending_error());
}

TEST_F(GpuTest, ReadBackOfAWideFrameKeepsEveryRow) {
    // Rows of 301 texels are padded to 256-byte multiples in the staging buffer.
    const FloatImage picture = as_half(varied(301, 7));
    // At 8 bytes a texel a row takes 2408 bytes and is padded to 2560; a reader that ignored the
    // padding would shift each row after the first.
    expect_gpu_near(gpu_->download_frame(gpu_->upload_picture(picture)), picture, "301 x 7 round trip");
}

TEST_F(GpuTest, AHugeUploadGivesItsBufferBackAndASmallOneKeepsIt) {
    // At 8 bytes a texel this upload is 32 MiB, twice the 16 MiB that may stay allocated
    // afterwards.
    const FloatImage huge = pictures::new_float_image(2048, 2048, 4, 0.25f);
    const GpuPicture p = gpu_->upload_picture(huge);
    EXPECT_LE(gpu_->upload_buffer_bytes(), std::size_t(16) << 20);
    const FloatImage back = gpu_->download_frame(p);
    ASSERT_EQ(back.samples.size(), huge.samples.size());
    // The last pixel is the first to be lost if the buffer were given back before its whole
    // content had been copied.
    EXPECT_EQ(back.pixel(2047, 2047)[3], 0.25f) << "the picture arrived whole";

    const FloatImage small = as_half(varied(30, 20));
    expect_gpu_near(gpu_->download_frame(gpu_->upload_picture(small)), small, "30 x 20 round trip");
    EXPECT_GT(gpu_->upload_buffer_bytes(), 0u) << "a small buffer is kept for the next upload";
}

TEST_F(GpuTest, BoxPassesAgreeWithTheCpuBoxBlur) {
    struct Case {
        std::size_t width, height;
        std::uint32_t radius;
    };
    // More than one segment per row; windows past both ends of a segmented row; radii
    // beyond the line, up to the largest; a one-pixel line; r = 0.
    const Case cases[] = {{300, 5, 3},        {300, 5, 200}, {7, 3, 20}, {64, 64, 100000},
                          {5, 2, UINT32_MAX}, {1, 4, 2},     {9, 6, 0}};
    // A radius of UINT32_MAX tests the window arithmetic: 2r + 1 counted in 32 bits would wrap to
    // 4294967295.
    for (const Case& k : cases) {
        const FloatImage source = as_half(varied(k.width, k.height));
        FloatImage want = source;
        raster_core::box_blur(raster_core::view(want), k.radius);
        GpuPicture p = gpu_->upload_picture(source);
        // One pass for each direction, the second reading the first's result; together they must
        // equal a single box_blur of the whole picture.
        p = gpu_->run_box_blur_pass(p, k.radius, true);
        p = gpu_->run_box_blur_pass(p, k.radius, false);
        const std::string what =
            std::to_string(k.width) + " x " + std::to_string(k.height) + " radius " + std::to_string(k.radius);
        expect_gpu_near(gpu_->download_frame(p), want, what.c_str());
    }
}

TEST_F(GpuTest, ASetUpMessageCarriesACompositorWithNoPipelines) {
    std::optional<GpuSetupMessage> message = gpu_setup_message(software_device());
    ASSERT_TRUE(message);
    auto* made = std::get_if<std::unique_ptr<GpuCompositor>>(&*message);
    ASSERT_TRUE(made != nullptr && *made);
    EXPECT_EQ((*made)->pipeline_count(), 0u);
    EXPECT_EQ((*made)->pool().size(), 1u);  // the placeholder
}

TEST(GpuSetup, DeviceFailuresTravelAsTheirTexts) {
    const gpu::GpuError errors[] = {{gpu::GpuError::Kind::Off, {}}, {gpu::GpuError::Kind::NoAdapter, "none"}};
    const char* texts[] = {"the GPU is turned off (CANVAS_GPU=off)", "no graphics adapter: none"};
    for (int i = 0; i < 2; ++i) {
        std::optional<GpuSetupMessage> message = gpu_setup_message(tl::unexpected(errors[i]));
        ASSERT_TRUE(message);
        EXPECT_EQ(std::get<std::string>(*message), texts[i]);
    }
}

TEST(GpuSetup, AMessageNobodyTakesIsDropped) {
    // The first use of the process's device reads the environment: the software adapter.
    setenv("EGL_PLATFORM", "surfaceless", 0);
    // The last argument of setenv decides about a value already present: EGL_PLATFORM is left as
    // found, this one is overwritten.
    setenv("KINEMA_GPU_SOFTWARE", "1", 1);
    int sent = 0;
    init_gpu_compositor([&](GpuSetupMessage) {
        ++sent;
        return false;  // the render thread has gone
    });
    EXPECT_EQ(sent, 1);
}

// Pool textures without a device behind them: only their sizes matter here.
TextureHandle fake(std::uint32_t w, std::uint32_t h) {
    auto t = std::make_shared<PooledTexture>();
    t->width = w;
    t->height = h;
    return t;
}

TEST(TexturePool, ReusesFreeTexturesOfTheExactSize) {
    TexturePool pool;
    int made = 0;
    const auto make = [&](std::uint32_t w, std::uint32_t h) {
        ++made;
        return fake(w, h);
    };
    TextureHandle a = pool.take(4, 4, make);
    TextureHandle b = pool.take(4, 4, make);
    EXPECT_NE(a, b);
    PooledTexture* freed = b.get();
    b.reset();
    EXPECT_EQ(pool.take(4, 4, make).get(), freed);
    pool.take(4, 5, make);
    EXPECT_EQ(made, 3);
}

TEST(TexturePool, IdleTexturesBeyond512MiBGoOldestFirst) {
    TexturePool pool;
    const auto make = [](std::uint32_t w, std::uint32_t h) { return fake(w, h); };
    const std::uint64_t frame = 1920ull * 1080 * 8;
    // A frame is 16588800 bytes and 600 MiB hold 37 whole ones, so 39 are made. With one still
    // held, 38 are free, or 630374400 bytes, just above 600 MiB (629145600).
    const std::size_t count = (600ull << 20) / frame + 2;  // free ones just over 600 MiB
    std::vector<TextureHandle> held;
    for (std::size_t i = 0; i < count; ++i) held.push_back(pool.take(1920, 1080, make));
    const TextureHandle kept = held[1];
    held.clear();
    ASSERT_GT(pool.idle_bytes(), 600ull << 20);
    pool.take(640, 480, make);
    EXPECT_LE(pool.idle_bytes(), kIdlePoolBytes);
    // No more than needed is released: one further frame would pass the limit. With 512 MiB that
    // leaves 32 frames.
    EXPECT_GT(pool.idle_bytes() + frame, kIdlePoolBytes);
    // The one still held is not released, though it is among the oldest.
    EXPECT_EQ(pool.take(1920, 1080, make).use_count(), 2);
    EXPECT_EQ(kept.use_count(), 2);
}

TEST(GpuLostDevice, PassesOnALostDeviceFailWithoutHarm) {
    const gpu::DeviceResult device = open_software_device();
    if (!device) GTEST_SKIP() << "no GPU adapter for the GPU tests: " << device.error().display();
    std::unique_ptr<GpuCompositor> gpu = GpuCompositor::create(*device);
    ASSERT_TRUE(gpu);
    const gpu::DeviceUse use = (*device)->use();
    const GpuPicture before = gpu->upload_picture(solid(4, 4, {1, 0, 0, 1}));
    std::vector<std::string> lines;
    const gpu::LogSink previous =
        gpu::set_log_sink([&](gpu::LogLevel, std::string_view, std::string_view m) { lines.emplace_back(m); });
    gpu::testing::lose_device(**device);
    // The pass still returns a picture of the size asked for; the failure shows in the pending
    // error and in zero samples.
    const GpuPicture after = gpu->run_pass("fs_half", 2, 2, {before});
    const FloatImage back = gpu->download_frame(after);
    gpu::set_log_sink(previous);
    EXPECT_TRUE((*device)->lost_reason());
    EXPECT_EQ(back.width, 2u);
    for (float v : back.samples) EXPECT_EQ(v, 0.0f);
    EXPECT_TRUE(gpu->take_pending_error());
}

}  // namespace
}  // namespace compositor::testing
