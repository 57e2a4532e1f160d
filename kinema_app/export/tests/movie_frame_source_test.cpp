// The export's frame source: exact frame times, the byte order and premultiplication the
// movie writer takes, and its failures.
#include "export/movie_frame_source.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "eval_fixtures.hpp"
#include "expected_matchers.hpp"
#include "model/content.hpp"
#include "model/shape.hpp"

using platform::testing::Succeeded;

namespace exports {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The time is start + n x den / num: 45 x 1 / 30 + 2 = 3.5, and 30000 x 1001 / 30000 + 5 = 1006.
// The comparison has no tolerance, so adding up rounded frame lengths would fail it. Frames before
// the start give earlier times, and a rate of 0 gives a large finite number.
TEST(MovieFrameSource, FrameTimesAreExactFractionsOfTheRate) {
    const struct {
        std::int64_t n;
        double start;
        std::uint32_t num, den;
        double want;
    } cases[] = {
        {45, 2, 30, 1, 3.5},    {30000, 5, 30000, 1001, 1006},
        {0, 1.25, 24, 1, 1.25}, {7, 0, 0, 1, 9.223372036854776e18},
        {-3, 0, 25, 1, -0.12},  {10, 0, 30000, 1001, 1001.0 / 3000.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(movie_frame_time(c.n, c.start, c.num, c.den), c.want) << c.n << " at " << c.num << "/" << c.den;
    }
}

TEST(MovieFrameSource, StraightRgbaBecomesPremultipliedBgra) {
    // In the first pixel 200 x 128 / 255 rounds to 100, 100 to 50 and 50 to 25, and red and blue
    // change places. Alpha 255 only swaps them, and alpha 0 clears the colour.
    Bytes bytes = {200, 100, 50, 128, 10, 20, 30, 255, 90, 80, 70, 0, 1, 2, 3};
    premultiply_to_bgra(bytes);
    EXPECT_EQ(bytes, (Bytes{25, 50, 100, 128, 30, 20, 10, 255, 0, 0, 0, 0, 1, 2, 3}))
        << "the trailing partial group stays as it was";
}

// A whole frame is converted in blocks on several threads: every pixel, up to the last
// whole one, is converted exactly once.
TEST(MovieFrameSource, EveryPixelOfALargeFrameIsConvertedOnce) {
    // Three pixels repeated over the frame. The half-transparent one would be darkened again by a
    // second conversion, which is how a pixel done twice shows up.
    const Bytes in = {200, 100, 50, 128, 10, 20, 30, 255, 90, 80, 70, 0};
    const Bytes want = {25, 50, 100, 128, 30, 20, 10, 255, 0, 0, 0, 0};
    // One pixel more than a 1920 x 1080 frame, so the count is odd and blocks of an even size
    // leave a remainder.
    const std::size_t pixels = 1920 * 1080 + 1;
    Bytes bytes;
    for (std::size_t i = 0; i < pixels; ++i)
        bytes.insert(bytes.end(), in.begin() + i % 3 * 4, in.begin() + i % 3 * 4 + 4);
    bytes.insert(bytes.end(), {1, 2, 3});
    premultiply_to_bgra(bytes);
    // ASSERT stops at the first wrong pixel; EXPECT could report some two million.
    for (std::size_t i = 0; i < pixels; ++i) {
        ASSERT_TRUE(std::equal(want.begin() + i % 3 * 4, want.begin() + i % 3 * 4 + 4, bytes.begin() + i * 4))
            << "pixel " << i;
    }
    EXPECT_EQ(Bytes(bytes.end() - 3, bytes.end()), (Bytes{1, 2, 3}));
}

// Opaque red on the left half, over half-transparent white.
std::shared_ptr<const model::Project> half_red(std::uint32_t w, std::uint32_t h) {
    auto project = std::make_shared<model::Project>();
    // The composition's id is 1, which the failure test relies on when it asks for 9.
    model::Composition c = render::testing::comp(1, w, h);
    c.background = model::Color{1, 1, 1, 0.5};
    c.layers = {render::testing::solid_layer(1, w / 2, h)};
    project->comps = {c};
    return project;
}

// The project and session are 2 x 1 whatever w and h are. These set only the movie's size, so a
// test can make the two disagree.
MovieFrameState state_for(std::uint64_t comp, std::uint32_t w, std::uint32_t h, std::function<bool()> cancelled = {}) {
    return MovieFrameState{render::open_render_session(half_red(2, 1), comp, std::nullopt, 2, 1, {}),
                           std::move(cancelled),
                           w,
                           h,
                           0,
                           30,
                           1};
}

TEST(MovieFrameSource, FramesReachTheWriterAsOnePlaneOfBgra) {
    SessionFrameSource source(state_for(1, 2, 1));
    const auto frame = source.frame(3);
    ASSERT_THAT(frame, Succeeded());
    EXPECT_EQ(frame->width, 2u);
    EXPECT_EQ(frame->height, 1u);
    EXPECT_EQ(frame->layout, media_core::PlaneLayout::PackedBgra);
    ASSERT_EQ(frame->planes.size(), 1u);
    EXPECT_EQ(frame->planes[0].stride, 8u);
    // Opaque red is 0, 0, 255, 255 in this order. White at alpha 0.5 has all four bytes at 128,
    // its colour being multiplied by its alpha. The stride above is 2 pixels x 4 bytes.
    EXPECT_EQ(*frame->planes[0].bytes, (Bytes{0, 0, 255, 255, 128, 128, 128, 128}));
}

TEST(MovieFrameSource, FailuresAreInvalidRequestsWithTheirTexts) {
    // Returns an empty text if a frame does come, so the comparison fails as well and no error is
    // read from a success.
    const auto display = [](MovieFrameState state) {
        const auto frame = movie_frame_source(state, 0);
        EXPECT_FALSE(frame);
        if (frame) return std::string();
        EXPECT_EQ(frame.error().kind(), media_core::MediaError::Kind::Invalid);
        return frame.error().display();
    };
    EXPECT_EQ(display(state_for(1, 2, 1, [] { return true; })), "invalid request: cancelled");
    EXPECT_EQ(display(state_for(9, 2, 1)), "invalid request: the composition 9 does not exist");
    // A 4 x 1 movie needs 16 bytes and the render holds 8.
    EXPECT_EQ(display(state_for(1, 4, 1)), "invalid request: the picture data is shorter than its size");
    // 1 x 2 needs the same 8 bytes as the 2 x 1 render, so only comparing the dimensions can tell
    // them apart.
    EXPECT_EQ(display(state_for(1, 1, 2)), "invalid request: the rendered frame is not the movie's size");
    EXPECT_EQ(display(state_for(1, 1, 1)), "invalid request: the rendered frame is not the movie's size");
}

// A filled square, whose drawing the render session keeps once a frame has drawn it.
std::shared_ptr<const model::Project> square() {
    // A shape is used because its drawing stays in the session's cache, which the next test reads
    // as the trace of a render.
    auto project = std::make_shared<model::Project>();
    model::Composition c = render::testing::comp(1, 8, 8);
    c.layers = {render::testing::layer_of(
        1, model::content::Shape{{model::ShapeItem{model::shape::Rect{model::Vec2{4, 4}, model::Vec2{6, 6}, 0}},
                                  model::ShapeItem{model::FillItem{model::SolidPaint{model::Color{1, 0, 0, 1}}}}}})};
    project->comps = {c};
    return project;
}

TEST(MovieFrameSource, NothingIsDrawnOnceCancelled) {
    // The run without cancelling is the control: it shows that drawing does fill the cache, so an
    // empty cache in the other run means that nothing was drawn.
    for (const bool cancel : {false, true}) {
        MovieFrameState state{render::open_render_session(square(), 1, std::nullopt, 8, 8, {}),
                              [cancel] { return cancel; },
                              8,
                              8,
                              0,
                              30,
                              1};
        EXPECT_EQ(bool(movie_frame_source(state, 0)), !cancel);
        EXPECT_EQ(state.session.compositor.cache.size() > 0, !cancel) << (cancel ? "cancelled" : "drawn");
    }
}

}  // namespace
}  // namespace exports
