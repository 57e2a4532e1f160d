// The GPU walk against the CPU walk on the same small graphs, and the frame check.

#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "compositor/cpu_walk.hpp"
#include "compositor/gpu/gpu_blur.hpp"
#include "compositor/gpu/gpu_walk.hpp"
#include "device_loss.hpp"
#include "expected_matchers.hpp"
#include "gpu/gpu_content.hpp"
#include "gpu/log.hpp"
#include "gpu_fixture.hpp"
#include "raster-core/blur.hpp"

using platform::testing::FailsWith;
using platform::testing::Succeeded;
using ::testing::StartsWith;

namespace compositor::testing {
namespace {

// Draws the same small render graphs with render_graph_gpu and with walk_graph and compares the
// two frames within a tolerance, then checks caching, failures and threads. Helpers build a graph
// from the inside out: a source goes into a sample, samples into a layer, layers into a graph, by
// default kSide pixels a side. A GpuRenderContext carries the compositor together with a cache of
// pictures and one of masks. These live on from frame to frame, so a test that wants a fresh
// drawing changes the graph, for instance its background.
constexpr std::uint32_t kSide = 16;

class GpuWalkTest : public GpuTest {
protected:
    void SetUp() override {
        GpuTest::SetUp();
        // A skip or failure in GpuTest::SetUp returns from that function only, so this one has to
        // look before it uses gpu_.
        if (IsSkipped() || !gpu_) return;
        context_.gpu = std::move(gpu_);
    }

    // A failed draw is reported without ending the calling test, which then gets an empty image.
    FloatImage gpu_frame(const RenderGraph& graph) {
        auto drawn = render_graph_gpu(context_, graph);
        EXPECT_THAT(drawn, Succeeded());
        return drawn ? *drawn : FloatImage{};
    }

    GpuRenderContext context_;
};

RenderGraph graph_of(std::vector<GraphLayer> layers, std::uint32_t side = kSide) {
    RenderGraph g;
    g.width = g.height = side;
    // Half transparent, so the layers are composed over partial alpha and not over an opaque
    // ground.
    g.background = Rgba{0.05f, 0.1f, 0.2f, 0.5f};
    g.layers = std::move(layers);
    return g;
}

GraphSample sample_of(RenderNode source, Affine matrix = {1, 0, 0, 1, 0, 0}, float opacity = 1) {
    GraphSample s;
    s.source = std::move(source);
    s.matrix = matrix;
    s.opacity = opacity;
    return s;
}

// A picture of varied colour with a transparent border, presented at `width` layer units.
node::Pixels pixels_of(std::uint32_t w, std::uint32_t h, double width, std::uint8_t id) {
    const FloatImage p = as_half(varied(w, h));
    auto buffer = std::make_shared<FloatImage>(FloatImage{p.samples, w, h, 4});
    // Clears the first and the last row; the side columns keep their colour. With h = 1 both are
    // the same row, so such a picture is wholly transparent.
    for (std::uint32_t x = 0; x < w; ++x)
        for (std::uint32_t k = 0; k < 4; ++k)
            buffer->samples[x * 4 + k] = buffer->samples[((h - 1) * w + x) * 4 + k] = 0;
    node::Pixels px;
    // Only the first byte of id is set, from the caller's number. Calls that reuse 3 build the
    // same 16 x 16 picture, so one id stands for one content across frames that share a context.
    px.id[0] = id;
    px.width = width;
    px.height = width * h / w;
    px.image = std::move(buffer);
    return px;
}

GraphLayer layer_of(std::vector<GraphSample> samples, BlendMode blend = BlendMode::Normal) {
    GraphLayer l;
    l.samples = std::move(samples);
    l.blend = blend;
    return l;
}

MaskOp square_mask(double x0, double y0, double x1, double y1, MaskMode mode, float feather = 0,
                   bool inverted = false) {
    MaskOp m;
    for (const auto& [x, y] : {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}) {
        animation::Vertex v;
        v.point = {x, y};
        m.vertices.push_back(v);
    }
    m.closed = true;
    m.mode = mode;
    m.feather = feather;
    m.inverted = inverted;
    return m;
}

node::Solid solid_node(std::uint32_t w, std::uint32_t h, Rgba c) { return node::Solid{w, h, c}; }

GraphLayer with_matte(GraphLayer layer, GraphLayer source, MatteMode mode) {
    layer.matte = platform::Box<GraphMatte>(GraphMatte{mode, std::move(source)});
    return layer;
}

struct WalkCase {
    const char* what;
    RenderGraph graph;
};

std::vector<WalkCase> walk_cases() {
    std::vector<WalkCase> cases;
    cases.push_back({"solid at a whole-pixel offset",
                     graph_of({layer_of({sample_of(solid_node(6, 5, {0.8f, 0.2f, 0.1f, 1}), {1, 0, 0, 1, 3, 4})})})});
    cases.push_back({"picture rotated and scaled",
                     graph_of({layer_of({sample_of(pixels_of(12, 10, 12, 1), {0.8, 0.5, -0.5, 0.8, 6, 1}, 0.8f)},
                                        BlendMode::Multiply)})});
    // 96 x 80 shrinks to 9.6 x 8, so about ten source pixels in each direction fall on one frame
    // pixel and the two walks must filter alike.
    cases.push_back({"picture shown at a tenth of its size",
                     graph_of({layer_of({sample_of(pixels_of(96, 80, 96, 2), {0.1, 0, 0, 0.1, 2.5, 3})})})});
    GraphSample masked = sample_of(pixels_of(16, 16, 16, 3));
    masked.masks = {square_mask(2, 2, 12, 11, MaskMode::Subtract, 0, true), square_mask(5, 0, 9, 16, MaskMode::Add, 3)};
    cases.push_back({"masks feathered and inverted", graph_of({layer_of({masked})})});
    GraphLayer hidden = layer_of({sample_of(solid_node(16, 16, {0.3f, 0.6f, 0.9f, 1}))});
    // GraphLayer{} has no samples, which isn't the same as having no matte; both walks must treat
    // it alike.
    cases.push_back({"alpha matte without samples", graph_of({with_matte(hidden, GraphLayer{}, MatteMode::Alpha)})});
    cases.push_back({"luma matte of a picture",
                     graph_of({with_matte(hidden, layer_of({sample_of(pixels_of(16, 16, 16, 4))}), MatteMode::Luma)})});
    // The solids overlap in x 6.5 to 9 and y 5 to 9, where all three count; the 6.5 puts the sides
    // of the third in mid-pixel.
    cases.push_back({"three samples averaged",
                     graph_of({layer_of({sample_of(solid_node(8, 8, {1, 0, 0, 1}), {1, 0, 0, 1, 1, 1}),
                                         sample_of(solid_node(8, 8, {0, 1, 0, 1}), {1, 0, 0, 1, 4, 2}),
                                         sample_of(solid_node(8, 8, {0, 0, 1, 1}), {1, 0, 0, 1, 6.5, 5})})})});
    // 10 x 10 at (3, 3) leaves 3 pixels on each side of the 16 x 16 frame for the blur to spread
    // into.
    GraphSample blurred = sample_of(pixels_of(10, 10, 10, 5), {1, 0, 0, 1, 3, 3});
    blurred.effects = {ops::Blur{1.5f}};
    cases.push_back({"sample blurred beyond its edges", graph_of({layer_of({blurred})})});
    // Effects read their points in layer units: here the picture's (0, 0) is the layer point (4, 2).
    GraphSample pinned = sample_of(pixels_of(12, 12, 12, 10), {1, 0, 0, 1, 2, 2});
    pinned.content_origin = {4, 2};
    // The corners are listed top left, top right, bottom left, bottom right. Less the origin (4,
    // 2), the first, (5, 3), is the picture's point (1, 1).
    pinned.effects = {ops::CornerPin{{Point{5, 3}, Point{14, 4}, Point{4, 12}, Point{15, 13}}}};
    cases.push_back({"corner pin by layer points away from the content origin", graph_of({layer_of({pinned})})});
    // An adjustment layer has no source of its own: its effects work on what the layer before it
    // has drawn, here within the mask's left 9 columns and at opacity 0.7.
    GraphLayer adjust = layer_of({sample_of(node::None{})});
    adjust.adjustment = true;
    adjust.samples[0].effects = {ops::Blur{2}};
    adjust.samples[0].masks = {square_mask(0, 0, 9, 16, MaskMode::Add)};
    adjust.samples[0].opacity = 0.7f;
    cases.push_back(
        {"adjustment layer with a mask", graph_of({layer_of({sample_of(pixels_of(16, 16, 16, 6))}), adjust})});
    Transition to_grey;
    to_grey.v = Transition::DipToColor{{0.5f, 0.5f, 0.5f, 0}};
    node::Transition dip{
        0.3f, platform::Box<RenderGraph>(graph_of({layer_of({sample_of(solid_node(16, 16, {1, 0.5f, 0, 1}))})})),
        platform::Box<RenderGraph>(graph_of({layer_of({sample_of(pixels_of(16, 16, 16, 7))})})), to_grey};
    cases.push_back({"dip to a colour of no alpha", graph_of({layer_of({sample_of(std::move(dip))})})});
    node::Comp nested{platform::Box<RenderGraph>(graph_of({layer_of({sample_of(pixels_of(16, 16, 16, 8))})}))};
    cases.push_back({"nested composition scaled",
                     graph_of({layer_of({sample_of(std::move(nested), {0.6, 0, 0, 0.6, 2, 2})}, BlendMode::Screen)})});
    cases.push_back({"one pixel", graph_of({layer_of({sample_of(pixels_of(1, 1, 1, 9), {1, 0, 0, 1, 0.25, 0})})}, 1)});
    return cases;
}

TEST_F(GpuWalkTest, AgreesWithTheCpuWalk) {
    for (const WalkCase& c : walk_cases()) {
        // The CPU side starts from a new context for each case, while context_ stays, so a GPU
        // cache entry taken for the wrong graph would show as a difference.
        CpuRenderContext cpu = new_cpu_render_context();
        const SharedImage want = walk_graph(cpu, c.graph, 0);
        expect_gpu_near(gpu_frame(c.graph), *want, c.what);
    }
}

TEST_F(GpuWalkTest, RepeatedFramesComeFromTheCaches) {
    GraphSample masked = sample_of(pixels_of(16, 16, 16, 3));
    masked.masks = {square_mask(2, 2, 12, 11, MaskMode::Add, 2)};
    const RenderGraph g = graph_of({layer_of({masked})});
    const FloatImage first = gpu_frame(g);
    EXPECT_EQ(context_.masks.size(), 1u);
    const std::uint64_t clock = context_.cache.clock();
    const std::size_t passes = context_.gpu->pass_count();
    // Compared exactly, not within a tolerance: both read-backs come from one cached picture.
    EXPECT_EQ(gpu_frame(g).samples, first.samples);
    // The clock moves once per look-up. A hit on the whole graph ends the walk there, so nothing
    // inside it is looked up.
    EXPECT_EQ(context_.cache.clock(), clock + 1) << "one look-up of the whole graph";
    EXPECT_EQ(context_.gpu->pass_count(), passes);

    // The same mask on another graph is not filled again.
    RenderGraph other = g;
    // Another background makes another graph, so the frame is drawn anew, while the mask is looked
    // up once and found.
    other.background = Rgba{};
    const std::uint64_t mask_clock = context_.masks.clock();
    gpu_frame(other);
    EXPECT_EQ(context_.masks.size(), 1u);
    EXPECT_EQ(context_.masks.clock(), mask_clock + 1);
}

TEST_F(GpuWalkTest, GraphsBelowTheSixteenthLevelAreTransparent) {
    const RenderGraph g = graph_of({layer_of({sample_of(solid_node(4, 4, {1, 1, 1, 1}))})}, 4);
    // Entering at level 17 directly saves nesting a graph that deep. The limit bounds the
    // recursion through nested compositions. The result keeps its 4 x 4 size although even the
    // background is left out.
    const FloatImage deep = context_.gpu->download_frame(encode_graph_gpu(context_, g, 17));
    ASSERT_EQ(deep.width, 4u);
    for (float v : deep.samples) EXPECT_EQ(v, 0.0f);
}

TEST_F(GpuWalkTest, AFailedFrameSaysWhyAndEmptiesBothCaches) {
    GraphSample masked = sample_of(pixels_of(16, 16, 16, 3));
    masked.masks = {square_mask(2, 2, 12, 11, MaskMode::Add)};
    gpu_frame(graph_of({layer_of({masked})}));
    ASSERT_GT(context_.cache.size(), 0u);
    ASSERT_GT(context_.masks.size(), 0u);

    const std::uint32_t beyond = context_.gpu->max_texture_side() + 1;
    RenderGraph wide = graph_of({});
    wide.width = beyond;
    wide.height = 2;
    // An oversized target is clamped, not refused, so the failure reaches the frame through the
    // compositor's pending error, whose text follows the colon.
    const auto drawn = render_graph_gpu(context_, wide);
    ASSERT_THAT(drawn, FailsWith("the frame could not be drawn: a " + std::to_string(beyond) +
                                 " x 2 image is larger than this graphics card holds"));
    // Pictures cached during a failed frame may be wrong, and a later hit would bring them back.
    EXPECT_EQ(context_.cache.size(), 0u);
    EXPECT_EQ(context_.masks.size(), 0u);
    EXPECT_EQ(context_.cache.total(), 0u);
    EXPECT_TRUE(render_graph_gpu(context_, graph_of({}))) << "the next frame draws again";
}

TEST_F(GpuWalkTest, ASolidBeyondTheLargestTextureIsCroppedToTheViewAsOnTheCpu) {
    const std::uint32_t most = context_.gpu->max_texture_side();
    const struct {
        const char* what;
        node::Solid solid;
        Affine matrix;
    } cases[] = {
        {"squeezed to a strip", solid_node(most + 100, 8, {0, 1, 0, 1}), {0.001, 0, 0, 1, 0, 4}},
        {"rotated and shown small",
         solid_node(most + 3000, most + 3000, {0.9f, 0.4f, 0.1f, 0.8f}),
         {0.26, 0.15, -0.15, 0.26, 5, 3}},
    };
    for (const auto& c : cases) {
        const RenderGraph g = graph_of({layer_of({sample_of(c.solid, c.matrix)})});
        const FloatImage got = gpu_frame(g);
        ASSERT_EQ(got.width, kSide) << c.what;
        // The background alone has an alpha of 0.5, so a value above 0.7 can only come from the
        // solid.
        EXPECT_GT(got.pixel(8, 6)[3], 0.7f) << c.what << ": the solid is drawn, not dropped";
        // The CPU keeps pictures within 16384 pixels a side: only a device of that limit
        // crops to the same pixels.
        if (most != 16384) continue;
        CpuRenderContext cpu = new_cpu_render_context();
        expect_gpu_near(got, *walk_graph(cpu, g, 0), c.what);
    }

    // With effects, which may reach beyond the view, the whole solid is drawn smaller.
    GraphSample blurred = sample_of(solid_node(most + 100, 8, {0, 1, 0, 1}), {0.001, 0, 0, 1, 0, 4});
    blurred.effects = {ops::Blur{0.5f}};
    // Channel 1 is green, which the background holds at no more than 0.1; (8, 8) lies in the
    // strip, whose rows run from 4 to 12.
    EXPECT_GT(gpu_frame(graph_of({layer_of({blurred})})).pixel(8, 8)[1], 0.5f) << "drawn, not dropped";
}

TEST_F(GpuWalkTest, AThinPictureBeyondTheLargestTextureIsHalvedAlongItsLongSide) {
    const std::uint64_t most = context_.gpu->max_texture_side();
    for (const auto& [w, h] : {std::pair{most + 4000, std::uint64_t(1)}, std::pair{std::uint64_t(1), most + 1}}) {
        const PlacedGpuPicture p = upload_fitted(*context_.gpu, pictures::new_float_image(w, h, 4, 0.5f), 0, 0, 1);
        const std::string what = std::to_string(w) + " x " + std::to_string(h);
        EXPECT_FALSE(context_.gpu->take_pending_error()) << what;
        // The long side is halved once, rounding up, and a side of 1 stays 1: with a limit of
        // 16384, 20384 x 1 becomes 10192 x 1 and 1 x 16385 becomes 1 x 8193.
        EXPECT_EQ(p.picture.width, w > 1 ? (w + 1) / 2 : 1) << what;
        EXPECT_EQ(p.picture.height, h > 1 ? (h + 1) / 2 : 1) << what;
        EXPECT_EQ(p.scale, 0.5) << what;
    }
}

TEST_F(GpuWalkTest, GaussianAgreesWithTheCpuBlur) {
    FloatImage source = as_half(varied(kSide, 12));
    const GpuPicture g = context_.gpu->upload_picture(source);
    // The values run from a sigma that hardly spreads to one wider than the 16 x 12 picture, with
    // a close pair at 8 and just above.
    for (const float sigma : {0.2f, 1.0f, 8.0f, 8.01f, 20.0f}) {
        FloatImage want = source;
        raster_core::gaussian_blur(raster_core::view(want), sigma);
        const FloatImage got = context_.gpu->download_frame(gaussian_blur_gpu(*context_.gpu, g, sigma));
        expect_gpu_near(got, want, ("sigma " + std::to_string(sigma)).c_str());
    }
}

TEST(GpuWalkLostDevice, ALostDeviceFailsTheFrameAndEmptiesBothCaches) {
    const gpu::DeviceResult device = open_software_device();
    if (!device) GTEST_SKIP() << "no GPU adapter for the GPU tests: " << device.error().display();
    GpuRenderContext context{GpuCompositor::create(*device)};
    ASSERT_TRUE(context.gpu);
    GraphSample masked = sample_of(pixels_of(16, 16, 16, 3));
    masked.masks = {square_mask(2, 2, 12, 11, MaskMode::Add)};
    const RenderGraph g = graph_of({layer_of({masked})});
    ASSERT_TRUE(render_graph_gpu(context, g));
    ASSERT_GT(context.masks.size(), 0u);

    const gpu::LogSink previous = gpu::set_log_sink([](gpu::LogLevel, std::string_view, std::string_view) {});
    gpu::testing::lose_device(**device);
    RenderGraph other = g;
    // With g unchanged the frame could come from the cache without touching the lost device.
    other.background = Rgba{};
    const auto drawn = render_graph_gpu(context, other);
    gpu::set_log_sink(previous);
    // Only the start is compared, because the reason in brackets comes from the device.
    EXPECT_THAT(drawn, FailsWith(StartsWith("the frame could not be drawn: the graphics card stopped working (")));
    EXPECT_EQ(context.cache.size(), 0u);
    EXPECT_EQ(context.masks.size(), 0u);
}

TEST(GpuWalkThreads, CompositorsOnOneDeviceTakeTurnsFromAnyThread) {
    const gpu::DeviceResult device = open_software_device();
    if (!device) GTEST_SKIP() << "no GPU adapter for the GPU tests: " << device.error().display();
    // Joins at once, so the work never overlaps: each step runs on a new thread, and its captures
    // by reference stay valid.
    const auto on_a_thread = [](const std::function<void()>& work) { std::thread(work).join(); };
    std::array<std::optional<GpuRenderContext>, 2> contexts;
    for (std::optional<GpuRenderContext>& c : contexts)
        on_a_thread([&] { c.emplace().gpu = GpuCompositor::create(*device); });

    GraphSample masked = sample_of(pixels_of(16, 16, 16, 3));
    masked.masks = {square_mask(2, 2, 12, 11, MaskMode::Add)};
    for (int turn = 0; turn < 6; ++turn) {
        GpuRenderContext& c = *contexts[turn % 2];
        ASSERT_TRUE(c.gpu) << turn;
        RenderGraph g = graph_of({layer_of({masked})});
        // A new background each turn, red from 0 to 0.5, keeps the frame from coming out of the
        // cache.
        g.background = Rgba{0.1f * float(turn), 0.1f, 0.2f, 0.5f};
        std::optional<tl::expected<FloatImage, RenderError>> drawn;
        on_a_thread([&] { drawn = render_graph_gpu(c, g); });
        ASSERT_TRUE(*drawn) << turn << ": " << drawn->error().display();
        CpuRenderContext cpu = new_cpu_render_context();
        expect_gpu_near(**drawn, *walk_graph(cpu, g, 0), ("turn " + std::to_string(turn)).c_str());
    }

    // The contexts are destroyed on other threads than those that made them, before one more
    // compositor is created on the same device; a use left behind would stand in its way.
    for (std::optional<GpuRenderContext>& c : contexts) on_a_thread([&] { c.reset(); });
    GpuRenderContext last{GpuCompositor::create(*device)};
    ASSERT_TRUE(last.gpu);
    EXPECT_TRUE(render_graph_gpu(last, graph_of({layer_of({masked})}))) << "the device is free after the drops";
}

TEST(GpuWalkThreads, CompositorsOnOneDeviceDrawFromTwoThreadsAtOnce) {
    const gpu::DeviceResult device = open_software_device();
    if (!device) GTEST_SKIP() << "no GPU adapter for the GPU tests: " << device.error().display();
    std::array<std::optional<GpuRenderContext>, 2> contexts;
    for (std::optional<GpuRenderContext>& c : contexts) {
        c.emplace().gpu = GpuCompositor::create(*device);
        ASSERT_TRUE(c->gpu);
    }
    GraphSample masked = sample_of(pixels_of(16, 16, 16, 3));
    masked.masks = {square_mask(2, 2, 12, 11, MaskMode::Add)};
    // Each thread works with its own context, so the device is what they share for drawing; masked
    // is just copied.
    const auto draw_frames = [&](std::size_t which) {
        for (int frame = 0; frame < 20; ++frame) {
            RenderGraph g = graph_of({layer_of({masked})});
            g.background = Rgba{0.04f * float(frame), 0.1f * float(which), 0.2f, 0.5f};
            const auto drawn = render_graph_gpu(*contexts[which], g);
            const std::string what = "thread " + std::to_string(which) + " frame " + std::to_string(frame);
            // Inside a lambda, ASSERT returns from the lambda alone: the failing thread stops and
            // the other goes on.
            ASSERT_THAT(drawn, Succeeded()) << what;
            CpuRenderContext cpu = new_cpu_render_context();
            expect_gpu_near(*drawn, *walk_graph(cpu, g, 0), what.c_str());
        }
    };
    std::thread first(draw_frames, 0);
    std::thread second(draw_frames, 1);
    first.join();
    second.join();
}

}  // namespace
}  // namespace compositor::testing
