// The viewer frame slot, the frame rectangle, the CPU picture of the viewer, and the GPU
// picture against it on this machine's adapter.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "gpu/callback_state.hpp"
#include "gpu/device.hpp"
#include "gpu/owned.hpp"
#include "gpu/readback.hpp"
#include "gpu_view/frame_view.hpp"

namespace kinema_app::editor::gpu_view {
namespace {

using canvas::surface::Rgb;
using canvas::surface::ViewState;

using Pixels = std::shared_ptr<const std::vector<std::uint8_t>>;

// One BGRA colour repeated over width × height pixels.
Pixels solid(std::uint32_t width, std::uint32_t height, std::uint8_t b, std::uint8_t g, std::uint8_t r,
             std::uint8_t a) {
    std::vector<std::uint8_t> bytes;
    // Bytes go in blue, green, red, alpha order, so solid(2, 1, 1, 2, 3, 4) gives 1 2 3 4 1 2 3 4,
    // eight bytes in all.
    for (std::uint32_t i = 0; i < width * height; ++i) bytes.insert(bytes.end(), {b, g, r, a});
    return std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
}

// The size pw × ph is passed on without being checked against the buffer's length. The tests for
// short pixel lists depend on that: they claim more rows than the buffer holds.
ViewerFrame placed(Pixels pixels, double x, double y, double w, double h, std::uint32_t pw, std::uint32_t ph) {
    return ViewerFrame{std::move(pixels), x, y, w, h, pw, ph};
}

// Rotation, linear filtering and target format keep ViewState's defaults; a test that needs others
// sets them on the result.
ViewState view_of(double pan_x, double pan_y, double zoom, double scale, std::uint32_t w, std::uint32_t h) {
    ViewState v;
    v.pan_x = pan_x;
    v.pan_y = pan_y;
    v.zoom = zoom;
    v.scale = scale;
    v.width = w;
    v.height = h;
    return v;
}

// Colours far apart, so that each shows which one was drawn.
canvas::surface::ViewerColours test_colours(bool checker) {
    // Positional order: canvas, checker flag, check_a, check_b. The expected values below take red
    // for check_a and green for check_b.
    return {Rgb{0.2f, 0.4f, 0.6f}, checker, Rgb{1.0f, 0.0f, 0.0f}, Rgb{0.0f, 1.0f, 0.0f}};
}

// Packs a colour the way BgraImage::pixel() reports it, opaque alpha on top. Channels must lie in
// 0 to 1; adding 0.5 before the cast rounds to the nearest level, so {0.2, 0.4, 0.6} becomes 51,
// 102, 153, or 0xFF336699.
std::uint32_t argb(Rgb c) {
    const auto b = [](float v) { return std::uint32_t(v * 255.0f + 0.5f); };
    return 0xFF000000u | b(c.r) << 16 | b(c.g) << 8 | b(c.b);
}

TEST(ViewerFrameSlot, SnapshotsOutliveTheFrameInTheSlot) {
    ViewerFrameSlot slot;
    EXPECT_FALSE(viewer_frame_snapshot(slot));
    clear_viewer_frame(slot);  // an empty slot stays empty
    EXPECT_FALSE(viewer_frame_snapshot(slot));
    const Pixels pixels = solid(2, 1, 1, 2, 3, 4);
    EXPECT_TRUE(slot.publish(placed(pixels, 1, 2, 30, 40, 2, 1)));
    const std::optional<ViewerFrame> s = viewer_frame_snapshot(slot);
    ASSERT_TRUE(s);
    // Compares pointers, not bytes: the snapshot shares the published buffer instead of copying
    // it.
    EXPECT_EQ(s->pixels, pixels);
    EXPECT_EQ(s->width, 30);
    EXPECT_EQ(s->pixel_width, 2u);
    // Clearing drops the slot's own reference only. The buffer lives on while `s` and `pixels`
    // refer to it.
    clear_viewer_frame(slot);
    EXPECT_FALSE(viewer_frame_snapshot(slot));
    EXPECT_EQ((*s->pixels)[2], 3);  // the snapshot still holds its pixels
}

TEST(ViewerFrameSlot, TheSamePixelsAreNotStoredAgain) {
    ViewerFrameSlot slot;
    const Pixels pixels = solid(1, 1, 0, 0, 0, 0);
    EXPECT_TRUE(slot.publish(placed(pixels, 0, 0, 10, 10, 1, 1)));
    // Sameness is judged by the buffer's address, so a new placement of a buffer already in the
    // slot is refused along with it. Whoever wants to move a frame has to publish another buffer.
    EXPECT_FALSE(slot.publish(placed(pixels, 5, 5, 20, 20, 1, 1)));
    EXPECT_EQ(viewer_frame_snapshot(slot)->x, 0);  // the first placement stays
    EXPECT_TRUE(slot.publish(placed(solid(1, 1, 0, 0, 0, 0), 5, 5, 20, 20, 1, 1)));  // equal bytes, other buffer
    EXPECT_EQ(viewer_frame_snapshot(slot)->x, 5);
}

TEST(FrameRect, FollowsTheViewAndKeepsAPixelAtLeast) {
    const ViewState v = view_of(10, 20, 1, 2, 400, 300);
    // With zoom 1 the corner is (pan + position) × scale, here (10 + 0) × 2 = 20 and (20 + 0) × 2
    // = 40, and the size is 100 × 2 by 50 × 2. The next case starts at (10 + 5) × 2 = 30, and its
    // zero width is raised to 1.
    EXPECT_EQ(frame_rect(placed(solid(1, 1, 0, 0, 0, 0), 0, 0, 100, 50, 1, 1), v), (FrameRect{20, 40, 200, 100}));
    EXPECT_EQ(frame_rect(placed(solid(1, 1, 0, 0, 0, 0), 5, 0, 0, 50, 1, 1), v), (FrameRect{30, 40, 1, 100}));
    EXPECT_EQ(frame_rect(std::nullopt, v), (FrameRect{0, 0, 0, 0}));
}

TEST(HeldPixels, AShortListKeepsThePixelsHeld) {
    const HeldPixels held{solid(2, 2, 0, 0, 0, 0), 2, 2};
    // A 3 × 2 frame needs 24 bytes and this buffer has 12, so pixels and size both stay those of
    // the held frame. Taking the new size with the old pixels would describe a buffer that does
    // not exist.
    const HeldPixels short_list = next_held_pixels(held, placed(solid(3, 1, 0, 0, 0, 0), 0, 0, 1, 1, 3, 2));
    EXPECT_EQ(short_list.pixels, held.pixels);
    EXPECT_EQ(short_list.width, 2u);
    const Pixels whole = solid(3, 2, 0, 0, 0, 0);
    const HeldPixels next = next_held_pixels(held, placed(whole, 0, 0, 1, 1, 3, 2));
    EXPECT_EQ(next.pixels, whole);
    EXPECT_EQ(next.width, 3u);
    EXPECT_EQ(next.height, 2u);
}

// `slot` is declared before `view` because members are initialised in that order and the view is
// built from the slot. GoogleTest makes a new fixture for each test, so no held frame passes from
// one test to the next.
class ViewerCpu : public ::testing::Test {
protected:
    std::shared_ptr<ViewerFrameSlot> slot = std::make_shared<ViewerFrameSlot>();
    FrameView view{slot};
};

// The checker is switched on here to show that it belongs to the frame's rectangle: without a
// frame, none of it appears.
TEST_F(ViewerCpu, NoFrameShowsTheCanvasColour) {
    view.set_colours(test_colours(true));
    const gui::BgraImage out = view.draw_cpu(view_of(0, 0, 1, 1, 8, 6));
    for (std::uint32_t y = 0; y < 6; ++y)
        for (std::uint32_t x = 0; x < 8; ++x) EXPECT_EQ(out.pixel(x, y), argb(test_colours(true).canvas));
}

// The frame covers 200 × 100 target pixels from (20, 40), so (219, 139) is its last pixel and (19,
// 40) lies just outside its left edge. Alpha 0 keeps the 9s in the other channels out of the
// picture.
TEST_F(ViewerCpu, ATransparentFrameWithoutCheckerShowsCheckColourA) {
    view.set_colours(test_colours(false));
    slot->publish(placed(solid(4, 4, 9, 9, 9, 0), 0, 0, 100, 50, 4, 4));
    const gui::BgraImage out = view.draw_cpu(view_of(10, 20, 1, 2, 240, 160));
    EXPECT_EQ(out.pixel(20, 40), argb({1, 0, 0}));
    EXPECT_EQ(out.pixel(219, 139), argb({1, 0, 0}));
    EXPECT_EQ(out.pixel(19, 40), argb(test_colours(false).canvas));
    EXPECT_EQ(out.pixel(221, 141), argb(test_colours(false).canvas));
}

// At scale 2 a cell is 8 × 2 = 16 target pixels wide. Counting from the corner (20, 40), the first
// cell ends at (35, 55); one step right or down changes the colour, and a step both ways, at (36,
// 56), brings back the first.
TEST_F(ViewerCpu, TheCheckerIsAnchoredAtTheFrameCornerInCellsOfEightLogicalPixels) {
    view.set_colours(test_colours(true));
    slot->publish(placed(solid(4, 4, 0, 0, 0, 0), 0, 0, 100, 50, 4, 4));
    const gui::BgraImage out = view.draw_cpu(view_of(10, 20, 1, 2, 240, 160));
    const std::uint32_t a = argb({1, 0, 0}), b = argb({0, 1, 0});
    EXPECT_EQ(out.pixel(20, 40), a);
    EXPECT_EQ(out.pixel(35, 55), a);
    EXPECT_EQ(out.pixel(36, 40), b);
    EXPECT_EQ(out.pixel(20, 56), b);
    EXPECT_EQ(out.pixel(36, 56), a);
}

TEST_F(ViewerCpu, AShortPixelListShowsThePreviousFrameInTheNewPlace) {
    view.set_colours(test_colours(false));
    slot->publish(placed(solid(2, 2, 0, 0, 255, 255), 0, 0, 10, 10, 2, 2));
    // This draw is needed although its picture is dropped: it makes the view take up the red
    // pixels, which it then holds when the next list proves short.
    view.draw_cpu(view_of(0, 0, 1, 1, 40, 40));
    slot->publish(placed(solid(2, 1, 255, 0, 0, 255), 20, 20, 10, 10, 2, 2));
    const gui::BgraImage out = view.draw_cpu(view_of(0, 0, 1, 1, 40, 40));
    EXPECT_EQ(out.pixel(25, 25), 0xFFFF0000u);  // the red frame, not the short blue one
    // (5, 5) was inside the first placement, so canvas colour here shows that the old pixels moved
    // and were not drawn twice.
    EXPECT_EQ(out.pixel(5, 5), argb(test_colours(false).canvas));
}

// The software adapter, opened once for this binary; never destroyed.
gpu::DeviceResult software_device() {
    // The function-local static runs the lambda on the first call and keeps its result, a failure
    // included, so the adapter is not tried again for later tests.
    static const auto* device = [] {
        // The last argument, 0, leaves a value already in the environment alone. The variable has
        // to be set before the device is opened.
        setenv("EGL_PLATFORM", "surfaceless", 0);
        gpu::DeviceSettings s;
        s.library_path = gpu::webgpu_library_path();
        s.software_adapter = true;
        return new gpu::DeviceResult(gpu::open_gpu_device(s));
    }();
    return *device;
}

struct MapAnswer {
    // Starts as an error, so an answer that was never written does not read as a successful
    // mapping.
    WGPUMapAsyncStatus status = WGPUMapAsyncStatus_Error;
};

void on_mapped(WGPUMapAsyncStatus status, WGPUStringView, void* state, void*) {
    gpu::callback_state<MapAnswer>(state)->status = status;
}

// What `source` draws on the GPU into a width × height BGRA target, read back.
std::optional<gui::BgraImage> draw_on_gpu(const gpu::GpuDevice& device, FrameView& source, const ViewState& view) {
    const gpu::DeviceUse use(device);
    const gpu::WebGpu& api = device.api();
    WGPUTextureDescriptor td = WGPU_TEXTURE_DESCRIPTOR_INIT;
    // The texture is drawn into and then copied from, and WebGPU wants both uses declared when it
    // is created.
    td.usage = WGPUTextureUsage_RenderAttachment | WGPUTextureUsage_CopySrc;
    td.dimension = WGPUTextureDimension_2D;
    td.size = {view.width, view.height, 1};
    td.format = WGPUTextureFormat_BGRA8Unorm;
    const gpu::Owned<WGPUTexture> target(api, api.device_create_texture(device.device(), &td));
    const gpu::Owned<WGPUTextureView> target_view(api, api.texture_create_view(target.get(), nullptr));
    // WebGPU requires the rows of a texture-to-buffer copy to start at multiples of 256 bytes. A
    // row of 16 pixels has only 64 bytes of colour, so the rest of each buffer row is padding.
    const std::uint32_t pitch = gpu::readback_row_pitch(view.width);
    WGPUBufferDescriptor bd = WGPU_BUFFER_DESCRIPTOR_INIT;
    bd.usage = WGPUBufferUsage_MapRead | WGPUBufferUsage_CopyDst;
    bd.size = std::uint64_t(pitch) * view.height;
    const gpu::Owned<WGPUBuffer> buffer(api, api.device_create_buffer(device.device(), &bd));

    gpu::Owned<WGPUCommandEncoder> encoder(api, api.device_create_command_encoder(device.device(), nullptr));
    // Recorded ahead of the copy in the same encoder, so the copy reads the finished picture.
    source.draw(device, encoder.get(), target_view.get(), view);
    WGPUTexelCopyTextureInfo src = WGPU_TEXEL_COPY_TEXTURE_INFO_INIT;
    src.texture = target.get();
    WGPUTexelCopyBufferInfo dst = WGPU_TEXEL_COPY_BUFFER_INFO_INIT;
    dst.buffer = buffer.get();
    dst.layout.bytesPerRow = pitch;
    dst.layout.rowsPerImage = view.height;
    const WGPUExtent3D extent{view.width, view.height, 1};
    api.command_encoder_copy_texture_to_buffer(encoder.get(), &src, &dst, &extent);
    const gpu::Owned<WGPUCommandBuffer> commands(api, api.command_encoder_finish(encoder.get(), nullptr));
    const WGPUCommandBuffer list = commands.get();
    api.queue_submit(device.queue(), 1, &list);

    // Shared with the callback rather than kept on the stack, since this function can return on a
    // timeout before the callback has run.
    auto answer = std::make_shared<MapAnswer>();
    WGPUBufferMapCallbackInfo callback = WGPU_BUFFER_MAP_CALLBACK_INFO_INIT;
    // In this mode the callback runs only inside a wait on its future, so the status has been
    // written by the time the wait reports Done.
    callback.mode = WGPUCallbackMode_WaitAnyOnly;
    callback.callback = on_mapped;
    callback.userdata1 = gpu::share_with_callback(answer);
    const gpu::WaitResult waited = device.wait(
        api.buffer_map_async(buffer.get(), WGPUMapMode_Read, 0, bd.size, callback), std::chrono::seconds(10));
    // Two separate conditions: the wait tells whether the callback ran in time, the status whether
    // the mapping itself worked.
    if (waited != gpu::WaitResult::Done || answer->status != WGPUMapAsyncStatus_Success) return std::nullopt;
    const auto* mapped = static_cast<const std::uint8_t*>(api.buffer_get_const_mapped_range(buffer.get(), 0, bd.size));
    if (mapped == nullptr) return std::nullopt;
    gui::BgraImage out{view.width, view.height, std::vector<std::uint8_t>(std::size_t(view.width) * view.height * 4)};
    // Copies row by row to leave the padding behind, because BgraImage rows follow each other
    // without gaps.
    for (std::uint32_t y = 0; y < view.height; ++y)
        std::memcpy(out.bytes.data() + std::size_t(y) * view.width * 4, mapped + std::size_t(y) * pitch,
                    view.width * 4);
    // The mapped pointer is no longer valid after this, so it comes after the last row is copied.
    api.buffer_unmap(buffer.get());
    return out;
}

// Colours, alpha and a gradient that the filter must blend.
Pixels gradient(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> bytes;
    // Column 0 is fully transparent and alpha grows downwards in the others: pixel (1, 2) is blue
    // 50, green 120, red 225, alpha 160. The casts wrap modulo 256, so in row 6 of the 3 × 7
    // picture alpha 320 becomes 64.
    for (std::uint32_t y = 0; y < height; ++y)
        for (std::uint32_t x = 0; x < width; ++x)
            bytes.insert(bytes.end(), {std::uint8_t(x * 50), std::uint8_t(y * 60), std::uint8_t(255 - x * 30),
                                       std::uint8_t(x == 0 ? 0 : 80 + y * 40)});
    return std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
}

class ViewerGpu : public ViewerCpu {
protected:
    void SetUp() override {
        const gpu::DeviceResult d = software_device();
        // GTEST_SKIP returns from SetUp and GoogleTest then leaves out the test body, so the tests
        // can use `device` without checking it.
        if (!d) GTEST_SKIP() << "no GPU adapter for the GPU tests: " << d.error().display();
        device = *d;
    }

    // The GPU's picture and the CPU's agree within 2 levels per channel.
    void expect_same_picture(const ViewState& v) {
        // Both pictures come from the same FrameView, and so from the same slot and held pixels.
        // The target made by draw_on_gpu is BGRA, so `v` must keep a matching format. A failed
        // ASSERT leaves only this helper; the calling test goes on.
        const std::optional<gui::BgraImage> gpu_picture = draw_on_gpu(*device, view, v);
        ASSERT_TRUE(gpu_picture) << "the target could not be read back";
        const gui::BgraImage cpu_picture = view.draw_cpu(v);
        ASSERT_EQ(gpu_picture->bytes.size(), cpu_picture.bytes.size());
        int worst = 0;
        std::size_t worst_at = 0;
        for (std::size_t i = 0; i < cpu_picture.bytes.size(); ++i) {
            const int d = std::abs(int(gpu_picture->bytes[i]) - int(cpu_picture.bytes[i]));
            if (d > worst) worst = d, worst_at = i;
        }
        // `worst_at` counts bytes; dividing by 4 gives the pixel. In a picture 96 wide, byte 402
        // is pixel 100, reported as 4, 1.
        EXPECT_LE(worst, 2) << "at pixel " << worst_at / 4 % v.width << ", " << worst_at / 4 / v.width;
    }

    std::shared_ptr<const gpu::GpuDevice> device;
};

// The steps build on one another in a single view, so what an earlier draw left behind is put to
// the test by the later ones.
TEST_F(ViewerGpu, DrawsWhatTheCpuDraws) {
    view.set_colours(test_colours(true));
    expect_same_picture(view_of(0, 0, 1, 1, 16, 12));  // no frame yet
    slot->publish(placed(gradient(5, 4), -2, 1, 20, 16, 5, 4));
    ViewState v = view_of(7.5, 3.25, 2.3, 1.5, 96, 72);
    expect_same_picture(v);
    v.rotation = 0.6;
    expect_same_picture(v);  // the same frame again, through a turned view
    view.set_colours(test_colours(false));
    // 5 × 3 pixels make 60 bytes where 5 × 4 needs 80.
    slot->publish(placed(gradient(5, 3), 4, 4, 10, 10, 5, 4));  // short: the held frame, moved
    expect_same_picture(v);
    slot->publish(placed(gradient(3, 7), 0, 0, 30, 30, 3, 7));  // another size
    v.linear = true;
    expect_same_picture(v);
}

// A WebGPU render pipeline is tied to its colour target's format, so one view drawing to BGRA,
// then RGBA, then BGRA needs a fitting pipeline each time.
TEST_F(ViewerGpu, APipelineForEachTargetFormat) {
    slot->publish(placed(solid(2, 2, 0, 0, 255, 255), 0, 0, 4, 4, 2, 2));
    expect_same_picture(view_of(0, 0, 1, 1, 8, 8));
    ViewState rgba = view_of(0, 0, 1, 1, 8, 8);
    // Must agree with td.format below; the view's format is how draw() learns what kind of target
    // it gets.
    rgba.format = WGPUTextureFormat_RGBA8Unorm;
    const gpu::DeviceUse use(*device);
    WGPUTextureDescriptor td = WGPU_TEXTURE_DESCRIPTOR_INIT;
    td.usage = WGPUTextureUsage_RenderAttachment;
    td.dimension = WGPUTextureDimension_2D;
    td.size = {8, 8, 1};
    td.format = WGPUTextureFormat_RGBA8Unorm;
    const gpu::WebGpu& api = device->api();
    const gpu::Owned<WGPUTexture> target(api, api.device_create_texture(device->device(), &td));
    const gpu::Owned<WGPUTextureView> target_view(api, api.texture_create_view(target.get(), nullptr));
    gpu::Owned<WGPUCommandEncoder> encoder(api, api.device_create_command_encoder(device->device(), nullptr));
    view.draw(*device, encoder.get(), target_view.get(), rgba);
    const gpu::Owned<WGPUCommandBuffer> commands(api, api.command_encoder_finish(encoder.get(), nullptr));
    const WGPUCommandBuffer list = commands.get();
    api.queue_submit(device->queue(), 1, &list);
    // WebGPU does not return validation errors from the recording calls. This picture is not read
    // back, so the device's error record is what would show a pipeline of the wrong format.
    EXPECT_FALSE(device->take_uncaught_error());
    expect_same_picture(view_of(0, 0, 1, 1, 8, 8));  // back to BGRA
    EXPECT_FALSE(device->take_uncaught_error());
}

}  // namespace
}  // namespace kinema_app::editor::gpu_view
