// Shared textures: who may have them, which sizes, and their read-back; the read-back errors.

#include "gpu/shared_texture.hpp"

#include <gtest/gtest.h>

#include <cstring>

#include "gpu/readback.hpp"
#include "software_device.hpp"

namespace gpu {
namespace {

TEST(SharedTextureError, DisplayTexts) {
    using Kind = SharedTextureError::Kind;
    // A side of 0 is reported as TooLarge as well, so that kind covers each size outside the
    // permitted range, and its text is built from the two numbers instead of a message.
    const std::pair<SharedTextureError, const char*> cases[] = {
        {{Kind::Unsupported, "the device is not on Metal"}, "shared textures unsupported: the device is not on Metal"},
        {{Kind::ReadBackOnly, "CANVAS_GPU=readback"}, "read back only: CANVAS_GPU=readback"},
        {{Kind::TooLarge, {}, 0, 720}, "a 0 x 720 shared texture is too large"},
        {{Kind::Failed, "no memory"}, "shared texture: no memory"},
    };
    for (const auto& [error, text] : cases) EXPECT_EQ(error.display(), text);
}

TEST(ReadbackError, DisplayTexts) {
    // Unsupported is described by the format alone and Failed by the message alone; the field that
    // does not apply is left empty.
    const ReadbackError unsupported{ReadbackError::Kind::Unsupported, WGPUTextureFormat_RGBA32Float, {}};
    EXPECT_EQ(unsupported.display(), "cannot read back Rgba32Float textures");
    const ReadbackError failed{ReadbackError::Kind::Failed, {}, "the buffer could not be mapped"};
    EXPECT_EQ(failed.display(), "reading the texture back failed: the buffer could not be mapped");
    EXPECT_EQ(texture_format_name(WGPUTextureFormat_BGRA8Unorm), "Bgra8Unorm");
    EXPECT_EQ(texture_format_name(WGPUTextureFormat_R8Unorm), "R8Unorm");
    EXPECT_EQ(texture_format_name(WGPUTextureFormat_Depth32FloatStencil8), "Depth32FloatStencil8");
}

// WebGPU wants the rows of a texture-to-buffer copy aligned to 256 bytes. At 4 bytes a pixel, 64
// pixels fill exactly 256 bytes, 65 need 260 and are rounded up to 512, and 1280 give 5120,
// already a multiple.
TEST(ReadbackRowPitch, RowsAreWholeMultiplesOf256Bytes) {
    EXPECT_EQ(readback_row_pitch(1), 256u);
    EXPECT_EQ(readback_row_pitch(64), 256u);
    EXPECT_EQ(readback_row_pitch(65), 512u);
    EXPECT_EQ(readback_row_pitch(1280), 5120u);
}

// Opens two devices once for the whole suite: one whose policy accepts the software adapter for
// sharing, and one told to read back. Both pointers stay null when the library does not load,
// which `SetUp` turns into a skip.
class SharedTextureTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!load_webgpu(webgpu_library_path())) return;
        capable_ = new DeviceResult(testing::open_software_device(testing::accept_every_adapter));
        read_back_ = new DeviceResult(testing::open_software_device({}, "readback"));
    }
    // Runs even if nothing was opened; deleting a null pointer does nothing. The devices go here
    // rather than at the end of the process.
    static void TearDownTestSuite() {
        delete capable_;
        delete read_back_;
        capable_ = read_back_ = nullptr;
    }
    void SetUp() override {
        if (capable_ == nullptr) GTEST_SKIP() << "no WebGPU library at " << webgpu_library_path();
        if (!*capable_) GTEST_SKIP() << "no software adapter here: " << capable_->error().display();
        // A failure and not a skip: the adapter has just worked for the first device, so the
        // second must open too.
        ASSERT_TRUE(*read_back_);
    }
    // Three steps: the pointer to the result, the result's value, and the device it points to.
    // Valid only after `SetUp` has checked the first two.
    const GpuDevice& capable() const { return ***capable_; }

    static DeviceResult* capable_;
    static DeviceResult* read_back_;
};

DeviceResult* SharedTextureTest::capable_ = nullptr;
DeviceResult* SharedTextureTest::read_back_ = nullptr;

TEST_F(SharedTextureTest, ADeviceThatReadsBackHasNone) {
    const auto made = create_shared_texture(***read_back_, 16, 16);
    ASSERT_FALSE(made);
    EXPECT_EQ(made.error().kind, SharedTextureError::Kind::ReadBackOnly);
    EXPECT_EQ(made.error().display(), "read back only: " + *(**read_back_)->read_back_only());
}

TEST_F(SharedTextureTest, SidesFromOneToTheDeviceLimit) {
    const std::uint32_t most = capable().limits().maxTextureDimension2D;
    struct Case {
        std::uint32_t width, height;
        bool made;
    };
    // Each side is tried at 0, at 1, at the limit and one past it, with the other side kept small
    // so that no case needs much memory.
    const Case cases[] = {{0, 16, false}, {16, 0, false}, {most + 1, 1, false}, {1, most + 1, false},
                          {most, 1, true}, {1, most, true},  {1, 1, true}};
    for (const Case& c : cases) {
        // Textures go within a use of their device.
        const DeviceUse use(capable());
        // Declared after the use, so the texture is released before the use ends in each round.
        const auto made = create_shared_texture(capable(), c.width, c.height);
        ASSERT_EQ(bool(made), c.made) << c.width << " x " << c.height;
        if (!c.made) {
            EXPECT_EQ(made.error().display(), "a " + std::to_string(c.width) + " x " + std::to_string(c.height) +
                                                  " shared texture is too large");
        }
    }
}

TEST_F(SharedTextureTest, IdsRiseByOne) {
    const DeviceUse use(capable());
    auto a = create_shared_texture(capable(), 4, 4);
    auto b = create_shared_texture(capable(), 4, 4);
    ASSERT_TRUE(a && b);
    EXPECT_GE(a->id(), 1u);
    // Only the difference is fixed: earlier tests in the same process may have taken ids already.
    EXPECT_EQ(b->id(), a->id() + 1);
}

// Clears `t` to the colour (red, 0, 1, 1), records its read-back in the same submission and
// asks for the mapping, which sets `done`.
void draw_and_map(const GpuDevice& device, SharedTexture& t, std::uint8_t red, std::shared_ptr<FrameDone> done) {
    const WebGpu& api = device.api();
    Owned<WGPUCommandEncoder> encoder(api, api.device_create_command_encoder(device.device(), nullptr));
    Owned<WGPUTextureView> view(api, api.texture_create_view(t.texture(), nullptr));
    WGPURenderPassColorAttachment colour = WGPU_RENDER_PASS_COLOR_ATTACHMENT_INIT;
    colour.view = view.get();
    colour.loadOp = WGPULoadOp_Clear;
    colour.storeOp = WGPUStoreOp_Store;
    // Clear colours are fractions of 1: 0x40 is 64, and 64 / 255 is stored as 64 again in an 8-bit
    // channel, so the bytes can be compared exactly.
    colour.clearValue = {red / 255.0, 0, 1, 1};
    WGPURenderPassDescriptor pass_desc = WGPU_RENDER_PASS_DESCRIPTOR_INIT;
    pass_desc.colorAttachmentCount = 1;
    pass_desc.colorAttachments = &colour;
    Owned<WGPURenderPassEncoder> pass(api, api.command_encoder_begin_render_pass(encoder.get(), &pass_desc));
    // The pass has to end before the copy is recorded, as an encoder takes no other commands while
    // a pass is open.
    api.render_pass_end(pass.get());
    t.record_readback(encoder.get());
    Owned<WGPUCommandBuffer> commands(api, api.command_encoder_finish(encoder.get(), nullptr));
    // A named copy, because `queue_submit` takes the address of an array of command buffers.
    const WGPUCommandBuffer submitted = commands.get();
    api.queue_submit(device.queue(), 1, &submitted);
    // Comes after the submission: WebGPU refuses to submit work that uses a buffer whose mapping
    // is pending or done.
    t.map_readback(std::move(done));
}

// Whether every pixel of the mapped rows is (red, 0, 1, 1).
::testing::AssertionResult rows_hold(const SharedTexture& t, std::uint8_t red) {
    const std::uint8_t* rows = t.mapped_rows();
    if (rows == nullptr) return ::testing::AssertionFailure() << "not mapped";
    // The bytes lie as blue, green, red, alpha, so a red of 0x40 is expected as ff 00 40 ff.
    const std::uint8_t bgra[4] = {0xff, 0, red, 0xff};
    // Steps by the row pitch and not by the width, and leaves the padding unchecked. For 65 x 3,
    // the last pixel starts at 2 * 512 + 64 * 4 = 1280.
    for (std::uint32_t y = 0; y < t.height(); ++y)
        for (std::uint32_t x = 0; x < t.width(); ++x)
            if (std::memcmp(rows + y * t.row_pitch() + x * 4, bgra, 4) != 0)
                return ::testing::AssertionFailure() << "pixel " << x << ", " << y;
    return ::testing::AssertionSuccess();
}

// A copy of a cleared texture reaches the mapped rows, and the buffer takes a second copy
// while the first is still mapped (a frame that was never shown).
TEST_F(SharedTextureTest, TheReadBackHoldsTheDrawing) {
    const DeviceUse use(capable());
    // A width of 65 makes the rows 260 bytes long in a pitch of 512, so code that mixed up width
    // and pitch would fail from the second row on.
    auto made = create_shared_texture(capable(), 65, 3);
    ASSERT_TRUE(made);
    SharedTexture& t = *made;
    EXPECT_EQ(t.row_pitch(), 512u);
    // The two reds differ, so rows left over from the first round would be noticed in the second.
    for (const std::uint8_t red : {std::uint8_t(0x40), std::uint8_t(0xc0)}) {
        auto done = std::make_shared<FrameDone>();
        draw_and_map(capable(), t, red, done);
        ASSERT_TRUE(testing::finish_gpu_work(capable()));
        ASSERT_TRUE(done->done);
        EXPECT_TRUE(rows_hold(t, red)) << int(red);
    }
    t.unmap();
    EXPECT_EQ(t.mapped_rows(), nullptr);
    // WebGPU reports invalid calls to the device and not to the caller, so this is where a refused
    // copy or mapping would show up.
    EXPECT_FALSE(capable().take_uncaught_error());
}

// Two slots finish before one selection: the older is retired without being shown, still
// mapped, and takes a later drawing once it is free again.
TEST_F(SharedTextureTest, ARingSlotNeverShownIsDrawnIntoAgain) {
    const DeviceUse use(capable());
    // Declared after the use, so the ring's textures are destroyed while the use is still held.
    FrameRing<SharedTexture> ring;
    for (int i = 0; i < 3; ++i) {
        auto made = create_shared_texture(capable(), 8, 2);
        ASSERT_TRUE(made);
        ring.slots.push_back({SlotState::Free, 0, {std::move(*made)}});
    }
    auto submit = [&](FrameSlot<SharedTexture>& slot, std::uint64_t submission, std::uint8_t red) {
        // `mark_submitted` runs before the drawing starts, being an argument of the call, so the
        // slot and the mapping share one flag from the beginning.
        draw_and_map(capable(), slot.payload.texture, red, mark_submitted(slot, submission));
    };
    submit(ring.slots[0], 1, 0x40);
    submit(ring.slots[1], 2, 0x80);
    ASSERT_TRUE(testing::finish_gpu_work(capable()));
    // Both drawings are done by now. Submission 2 in slot 1 beats submission 1 in slot 0, whose
    // rows are mapped but were never shown.
    ASSERT_EQ(select_newest_frame(ring), &ring.slots[1].payload);
    ASSERT_EQ(ring.slots[0].state, SlotState::Retired);
    // Nothing new has finished; this selection is there only to turn the retired slot into a free
    // one.
    select_newest_frame(ring);
    ASSERT_EQ(ring.slots[0].state, SlotState::Free);

    submit(ring.slots[0], 3, 0xc0);
    ASSERT_TRUE(testing::finish_gpu_work(capable()));
    ASSERT_EQ(select_newest_frame(ring), &ring.slots[0].payload);
    // Slot 0 was last mapped with red 0x40, so finding 0xc0 proves that the rows come from the new
    // drawing.
    EXPECT_TRUE(rows_hold(ring.slots[0].payload.texture, 0xc0));
    EXPECT_FALSE(capable().take_uncaught_error());
}

}  // namespace
}  // namespace gpu
