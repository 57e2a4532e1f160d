#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <thread>

#include "eval_fixtures.hpp"
#include "render/preview_renderer.hpp"

namespace {

using namespace render;

std::shared_ptr<const model::Project> red_comp() {
    auto project = std::make_shared<model::Project>();
    model::Composition c = eval_test::comp(1, 64, 32);
    c.background = model::Color{0, 0, 0, 0};
    model::Layer red = eval_test::solid_layer(5, 32, 32);
    red.transform.position.value = model::Vec3{16, 16, 0};
    red.transform.anchor.value = model::Vec3{16, 16, 0};
    c.layers = {red};
    project->comps = {c};
    return project;
}

RenderRequest request(std::uint64_t comp, std::uint64_t frame = 0) {
    RenderRequest r;
    r.project = red_comp();
    r.session = 3;
    r.composition = comp;
    r.frame = frame;
    return r;
}

// Results as they arrive, kept across calls.
struct Inbox {
    PreviewRenderer& renderer;
    std::deque<RenderResult> backlog;

    // The results up to and including the final one for the frame.
    std::vector<RenderResult> until_final(std::uint64_t frame = 0) {
        std::vector<RenderResult> all;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < deadline) {
            for (RenderResult& r : renderer.receive()) backlog.push_back(std::move(r));
            while (!backlog.empty()) {
                RenderResult r = std::move(backlog.front());
                backlog.pop_front();
                const bool done = !r.preliminary && r.frame == frame;
                all.push_back(std::move(r));
                if (done) return all;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ADD_FAILURE() << "no final result";
        return all;
    }
};

TEST(PreviewRenderer, PostsOutlinesFirstThenBgraPixels) {
    PreviewRenderer renderer({});
    renderer.replace_pending({request(1)});
    const std::vector<RenderResult> results = Inbox{renderer}.until_final();
    ASSERT_EQ(results.size(), 2u);
    const RenderResult& early = results[0];
    EXPECT_TRUE(early.preliminary);
    EXPECT_FALSE(early.pixels);
    ASSERT_EQ(early.outlines.size(), 1u);
    EXPECT_EQ(early.outlines[0], (LayerOutline{0, 0, 32, 32, 1, 0, 0, 1, 0, 0, 5}));

    const RenderResult& last = results[1];
    ASSERT_TRUE(last.pixels) << last.error.value_or("");
    EXPECT_EQ(last.session, 3u);
    EXPECT_EQ(last.width, 64u);
    EXPECT_EQ(last.height, 32u);
    EXPECT_EQ(last.covered, (FrameRect{0, 0, 64, 32}));
    EXPECT_FALSE(last.drawn_on_gpu);
    const std::vector<std::uint8_t>& px = *last.pixels;
    EXPECT_EQ((std::vector<int>{px[0], px[1], px[2], px[3]}), (std::vector<int>{0, 0, 255, 255})) << "blue first";
    EXPECT_EQ(px[40 * 4 + 3], 0) << "right of the solid " << int(px[160]) << "," << int(px[161]) << "," << int(px[162]) << " row1 " << int(px[64*4+40*4+3]) << " last " << int(px[64*4*31+63*4+3]);
}

TEST(PreviewRenderer, QualityAndRegionShrinkThePicture) {
    PreviewRenderer renderer({});
    RenderRequest half = request(1, 1);
    half.quality = 2;
    RenderRequest part = request(1, 2);
    part.region = FrameRect{8.4, 4, 20, 100};
    part.quality = 0;
    renderer.replace_pending({half, part});
    Inbox inbox{renderer};
    const RenderResult a = inbox.until_final(1).back();
    EXPECT_EQ(a.width, 32u);
    EXPECT_EQ(a.height, 16u);
    EXPECT_EQ(a.quality, 2u);
    const RenderResult b = inbox.until_final(2).back();
    EXPECT_TRUE(b.has_region);
    EXPECT_EQ(b.region_x, 8);
    EXPECT_EQ(b.covered, (FrameRect{8, 4, 20, 28}));
    EXPECT_EQ(b.width, 20u);
    EXPECT_EQ(b.height, 28u);
    EXPECT_EQ(b.quality, 0u) << "copied unclamped";
}

TEST(PreviewRenderer, FailuresTravelAsTexts) {
    PreviewRenderer renderer({});
    renderer.replace_pending({request(9)});
    const std::vector<RenderResult> results = Inbox{renderer}.until_final();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].error, "no such composition");
    EXPECT_TRUE(results[0].outlines.empty());

    // The thread goes on serving after a failure.
    renderer.replace_pending({request(1, 4)});
    EXPECT_TRUE(Inbox{renderer}.until_final(4).back().pixels);
}

TEST(PreviewRenderer, ReleasingStopsWithPendingRequestsUnanswered) {
    std::vector<RenderRequest> many;
    for (std::uint64_t f = 0; f < 50; ++f) many.push_back(request(1, f));
    PreviewRenderer renderer({});
    renderer.replace_pending(std::move(many));
    renderer.replace_pending({});
}

}  // namespace

namespace {

TEST(LayerOutlines, ShownLayersWithTheirParents) {
    using compositor::EvaluatedLayer;
    EvaluatedFrame frame;
    frame.width = 100;
    frame.height = 100;
    EvaluatedLayer parent;
    parent.id = compositor::LayerId{1};
    parent.out_point = 10;
    parent.transform.position = model::Vec2{10, 20};
    EvaluatedLayer child;
    child.id = compositor::LayerId{2};
    child.out_point = 10;
    child.parent = compositor::LayerId{1};
    child.transform.position = model::Vec2{5, 5};
    child.transform.scale = model::Vec2{2, 2};
    child.source.v = compositor::Source::Solid{8, 4, {}};
    EvaluatedLayer later = child;
    later.id = compositor::LayerId{3};
    later.in_point = 5;
    EvaluatedLayer echo = child;
    echo.id = compositor::LayerId{std::uint64_t{3} << 62};
    frame.layers = {parent, child, later, echo};
    const std::vector<LayerOutline> outlines = layer_outlines(frame, 1);
    ASSERT_EQ(outlines.size(), 2u) << "not yet shown, and echo copies, have no outline";
    EXPECT_EQ(outlines[1], (LayerOutline{0, 0, 8, 4, 2, 0, 0, 2, 15, 25, 2}));
}

}  // namespace
