/*
 * Runs the following of points on a layer from start to end, and checks the arithmetic it rests
 * on: the size of the working frames, the range of frames and the conversion to grey. The job
 * tests build a small project in memory with job_on, hand the job to run_follow_job together with
 * a Recorder, and then look at the outcome and at the reports. An outcome is done, failed with a
 * text, or cancelled, and the tests pin down which one wins when several could apply. The layers
 * move at a known constant speed, so the true position of a point in a frame can be computed and
 * compared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "animation/kind_functions.hpp"
#include "eval_fixtures.hpp"
#include "follow_scale.hpp"
#include "grey_picture.hpp"
#include "model/edit_access.hpp"
#include "model/ui_strings.hpp"
#include "png_io.hpp"
#include "render/follow_job.hpp"
#include "render/follow_texts.hpp"

namespace {

// Expected messages are looked up by row instead of being spelled out, so a change of wording does
// not break the tables below.
std::string_view text_of(model::UiRow row) { return model::ui_strings().text(row); }

using namespace render;
using model::Vec2;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Records every report. The cancel flag is found set from the `cancel_from`-th look at it
// on (the first is 1), as if the user cancelled while the job ran.
struct Recorder final : FollowProgress {
    // The default is a count that no test reaches, so a Recorder left as it is never cancels.
    std::size_t cancel_from = std::numeric_limits<std::size_t>::max();
    // Mutable because cancelled() is const but has to count its calls.
    mutable std::size_t looks = 0;
    std::vector<double> reports;
    // The count goes up before the comparison, so 1 cancels at the very first look. Once set, the
    // flag stays set for later looks.
    bool cancelled() const override { return ++looks >= cancel_from; }
    void report(double fraction) override { reports.push_back(fraction); }
};

// `layer` moving in a straight line at constant speed from `from` at 0 s.
model::Layer moving(model::Layer layer, Vec2 from, Vec2 per_second) {
    using animation::Interp;
    using animation::key_at;
    // Two linear keys one second apart give the speed directly. At 30 frames a second, {90, 30}
    // per second is {3, 1} per frame, which is the form in which the tests state the expected
    // path.
    auto track = animation::track_from_keys_vec3(
        {key_at(0.0, model::Vec3{from.x, from.y, 0}, Interp::Linear),
         key_at(1.0, model::Vec3{from.x + per_second.x, from.y + per_second.y, 0}, Interp::Linear)});
    layer.transform.position = {model::AnimVec3(std::move(*track)), {}};
    return layer;
}

// A side × side picture of grey blocks of `block` pixels, of uneven brightness.
model::Asset texture(std::uint64_t id, std::uint32_t side, std::uint32_t block) {
    raster_core::testing::Rgba picture{side, side, std::vector<std::uint8_t>(std::size_t(side) * side * 4)};
    for (std::uint32_t y = 0; y < side; ++y) {
        for (std::uint32_t x = 0; x < side; ++x) {
            // The division gives all pixels of a block the same hash, so a block has one
            // brightness. With blocks of 2, x = 0 and x = 1 share a value and x = 2 starts the
            // next. Unsigned arithmetic wraps, so the picture is the same on every run. Block (0,
            // 0) hashes to 0 and is black.
            std::uint32_t h = (x / block) * 73856093u ^ (y / block) * 19349663u;
            h ^= h >> 13;
            h *= 0x5bd1e995u;
            h ^= h >> 15;
            const auto v = static_cast<std::uint8_t>(h >> 24);
            std::uint8_t* p = &picture.pixels[(std::size_t(y) * side + x) * 4];
            p[0] = p[1] = p[2] = v;
            // Opaque throughout, so that the brightness alone makes the detail.
            p[3] = 255;
        }
    }
    model::Asset a;
    a.id = id;
    a.embedded =
        model::Embedded{"image/png", std::make_shared<const model::Bytes>(raster_core::testing::encode_png(picture))};
    return a;
}

// A 160 × 90 composition of 30 frames a second and one second, holding `layers` (the first
// drawn first); the first layer is followed from 0 s to `end`.
FollowJob job_on(std::vector<model::Layer> layers, std::vector<Vec2> points, double square, double end) {
    auto project = std::make_shared<model::Project>();
    model::Composition c = render::testing::comp(1, 160, 90);
    c.duration = 1;
    FollowJob job;
    // The id has to be read before the layers are moved into the composition two lines below,
    // after which `layers` may be empty.
    job.layer = layers.front().id;
    c.layers = std::move(layers);
    project->comps = {c};
    job.project = project;
    // The same id that was given to comp() above. A test for a composition that is gone overwrites
    // it with one that the project lacks.
    job.composition = 1;
    job.end = end;
    job.points = std::move(points);
    job.square = square;
    return job;
}

// A small square at (60, 40) that stands out from the transparent ground around it.
model::Layer small_square(std::uint64_t id = 1) {
    model::Layer layer = render::testing::solid_layer(id, 8, 8);
    layer.transform.position = {model::Vec3{60, 40, 0}, {}};
    return layer;
}

// The small square, followed from its corner, gone far out of reach from the first
// followed frame on.
FollowJob jumping_square() {
    model::Layer layer = small_square();
    // Frame 1 starts at 1/30 = 0.033 s, after the second key at 0.02 s, and Hold keys do not
    // blend, so the square has already made its whole jump by then. It goes 60 pixels left and 40
    // up, while a square of 24 gives a search range of 24.
    auto track =
        animation::track_from_keys_vec3({animation::key_at(0.0, model::Vec3{60, 40, 0}, animation::Interp::Hold),
                                         animation::key_at(0.02, model::Vec3{0, 0, 0}, animation::Interp::Hold)});
    layer.transform.position = {model::AnimVec3(std::move(*track)), {}};
    return job_on({layer}, {{64, 44}}, 24, 1);
}

// `followed` first, switched off, under a solid that covers the whole composition.
std::vector<model::Layer> hidden_under_cover(model::Layer followed) {
    // The followed layer stays first in the list, because job_on follows the first one. The cover
    // comes second and is drawn on top, so the composition as normally shown would not contain the
    // followed picture at all.
    followed.visible = false;
    return {followed, render::testing::solid_layer(followed.id + 1, 160, 90)};
}

TEST(FollowScale, FramesAreAtMost960WideAndThePatchFollowsTheSquare) {
    // The square is scaled along with the frame; half of it gives the patch value and the whole
    // gives the search range, held to 3 to 64 and 16 to 256. At 1920 wide the scale is 960 / 1920
    // = 0.5, so a square of 64 becomes 32 and gives 16 and 32. A square of 4 becomes 2, which is
    // lifted to 3 and 16. A square that is not a number takes both lower limits.
    const struct {
        std::uint32_t width, height;
        double square;
        FollowScale expected;
    } cases[] = {
        {1920, 1080, 64, {0.5, 960, 540, 16, 32}},
        {1920, 1080, 4, {0.5, 960, 540, 3, 16}},
        {640, 360, 40, {1, 640, 360, 20, 40}},
        {640, 360, 300, {1, 640, 360, 64, 256}},  // both at their most
        {640, 360, 50.6, {1, 640, 360, 25, 50}},  // the search range is truncated
        {640, 360, 5, {1, 640, 360, 3, 16}},  // round(2.5) rounds away from zero
        {640, 360, kNaN, {1, 640, 360, 3, 16}},
        {3840, 2, 64, {0.25, 960, 1, 8, 16}},  // a side never becomes 0
        {0, 0, 64, {1, 1, 1, 32, 64}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(follow_scale(c.width, c.height, c.square), c.expected)
            << c.width << " x " << c.height << ", square " << c.square;
    }
    // The scale is not exactly one half here: 1081 × 960 / 1921 is about 540.2, which becomes 540.
    const FollowScale odd = follow_scale(1921, 1081, 64);
    EXPECT_EQ(odd.width, 960u);
    EXPECT_EQ(odd.height, 540u);
}

TEST(FollowFrames, RunFromThePlayheadToTheLastFrameBeforeTheEnd) {
    // `first` is the start times the frame rate, rounded, and `further` counts the frames after it
    // that start before the end. From 0.5 to 1 at 30 a second, the first is 15 and the last is 29,
    // so 14 are further. In the row ending at 0.3 + 1e-9, frame 3 starts a hair before the end but
    // counts as being on it, so rounding errors in the end add no frame.
    const struct {
        double start, end;
        model::Rate rate;
        double fps;
        std::int64_t first;
        std::uint64_t further;
    } cases[] = {
        {0, 1, {30, 1}, 30, 0, 29},
        {0.5, 1, {30, 1}, 30, 15, 14},
        {0.05, 1, {10, 1}, 10, 1, 8},  // the playhead's frame rounds half away from zero
        {0, 0.35, {10, 1}, 10, 0, 3},  // a frame that starts before the end is followed
        {0, 0.3 + 1e-9, {10, 1}, 10, 0, 2},  // one that starts on it is not
        {0.9, 1, {10, 1}, 10, 9, 0},
        {0.9, 0.2, {10, 1}, 10, 9, 0},  // an end before the start
        {0, 2, {1, 2}, 1, 0, 1},  // at least one frame a second
        {0, 2, {30, 0}, 1, 0, 1},
        {0, kNaN, {30, 1}, 30, 0, 0},
        {kNaN, 1, {10, 1}, 10, 0, 9},  // a start that is not a number is the beginning
        {-std::numeric_limits<double>::infinity(), 1, {10, 1}, 10, 0, 9},
        {-5, 1, {10, 1}, 10, 0, 9},
        {0, 1e300, {30, 1}, 30, 0, 1'000'000},  // a huge end is cut short
    };
    for (const auto& c : cases) {
        const FollowFrames f = follow_frames(c.start, c.end, c.rate);
        EXPECT_EQ(f.fps, c.fps) << c.start << " to " << c.end;
        EXPECT_EQ(f.first, c.first) << c.start << " to " << c.end;
        EXPECT_EQ(f.further, c.further) << c.start << " to " << c.end;
    }
    // 1 s × 30000 / 1001 is 29.97, which rounds to frame 30. time(1) is the start of the frame
    // after that, frame 31, so its argument counts from the first followed frame and not from
    // zero.
    const FollowFrames ntsc = follow_frames(1, 2, {30000, 1001});
    EXPECT_EQ(ntsc.first, 30);
    EXPECT_DOUBLE_EQ(ntsc.time(1), 31 * 1001 / 30000.0);
}

TEST(GreyPicture, IsTheLumaOfTheLinearColourRaisedToTheGamma) {
    const float gamma = 1.0f / 2.2f;
    // Alpha takes no part: the colour is already premultiplied and is not divided by it. The
    // weighted sum is held to 0 to 1 before the result, so 2 gives 1, while -1 and a value that is
    // not a number give 0.
    const struct {
        float r, g, b, a;
        float grey;
    } cases[] = {
        {1, 1, 1, 1, 1},
        {0, 0, 0, 1, 0},
        {0, 0, 0, 0, 0},
        {0.5f, 0.5f, 0.5f, 1, std::pow(0.5f, gamma)},
        {0, 1, 0, 1, std::pow(0.7152f, gamma)},
        {0.25f, 0, 0.5f, 0.5f, std::pow(0.2126f * 0.25f + 0.0722f * 0.5f, gamma)},  // premultiplied as it is
        {2, 2, 2, 1, 1},
        {-1, -1, -1, 1, 0},
        {std::nanf(""), 0, 0, 1, 0},
    };
    compositor::FloatImage frame{{}, std::size(cases), 1, 4};
    // One row with a pixel for each case, so the index of a grey sample is the index of its case.
    for (const auto& c : cases) frame.samples.insert(frame.samples.end(), {c.r, c.g, c.b, c.a});
    // The target begins with a different size and with leftover samples, so the checks below show
    // that to_grey replaces its contents and does not add to them.
    GrayPicture grey{std::vector<float>(99, 7.0f), 3, 3};
    to_grey(frame, grey);
    ASSERT_EQ(grey.width, std::int64_t(std::size(cases)));
    ASSERT_EQ(grey.height, 1);
    ASSERT_EQ(grey.samples.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_NEAR(grey.samples[i], cases[i].grey, 1e-6f) << i;

    // The samples still hold four values a pixel, so they no longer match the stated size. The
    // result must then be an empty picture, and nothing of the previous one may remain.
    frame.channels = 3;  // no longer RGBA of its size
    to_grey(frame, grey);
    EXPECT_EQ(grey.width, 0);
    EXPECT_TRUE(grey.samples.empty());
}

// The followed positions lie within `tolerance` of the start moved with the layer.
void expect_followed(const FollowOutcome& outcome, const FollowJob& job, Vec2 per_frame, std::size_t frames,
                     double tolerance) {
    // An ASSERT returns from this helper only, which keeps std::get below from running on another
    // outcome. The calling test carries on after it.
    ASSERT_TRUE(std::holds_alternative<FollowDone>(outcome))
        << (std::holds_alternative<FollowFailed>(outcome) ? std::get<FollowFailed>(outcome).text : "cancelled");
    const auto& done = std::get<FollowDone>(outcome).frames;
    ASSERT_EQ(done.size(), frames);
    // The starting frame must be the asked points exactly, without any tolerance, since nothing
    // has been searched yet.
    EXPECT_EQ(done.front(), (FollowFrame{0, job.points}));
    for (std::size_t i = 1; i < done.size(); ++i) {
        EXPECT_DOUBLE_EQ(done[i].time, double(i) / 30);
        ASSERT_EQ(done[i].positions.size(), job.points.size());
        for (std::size_t p = 0; p < job.points.size(); ++p) {
            // The truth is measured from the start and not from the previous frame, so small
            // errors that add up over the frames count against the tolerance. The times above are
            // i / 30, so this helper needs a job that starts at 0 on a composition of 30 frames a
            // second.
            const Vec2 truth{job.points[p].x + per_frame.x * double(i), job.points[p].y + per_frame.y * double(i)};
            EXPECT_NEAR(done[i].positions[p].x, truth.x, tolerance) << "frame " << i << ", point " << p;
            EXPECT_NEAR(done[i].positions[p].y, truth.y, tolerance) << "frame " << i << ", point " << p;
        }
    }
}

TEST(FollowJob, FollowsAMovingSquareAndTextureCloseToTheirTruePath) {
    // The image refers to asset 5, which the loop below adds to the project under that id.
    const auto picture = [](std::uint64_t id) { return render::testing::layer_of(id, model::content::Image{5}); };
    const struct {
        const char* name;
        std::vector<model::Layer> layers;  // the followed one first
        std::vector<Vec2> points;
        double square;
        Vec2 per_frame;
    } cases[] = {
        {"solid", {moving(small_square(), {60, 40}, {90, 30})}, {{64, 44}}, 24, {3, 1}},
        {"picture, two points, sub-pixel steps",
         {moving(picture(1), {40, 20}, {75, -45})},
         {{52, 32}, {76, 50}},
         16,
         {2.5, -1.5}},
        {"picture switched off under another layer",
         hidden_under_cover(moving(picture(1), {40, 20}, {60, 30})),
         {{60, 40}},
         16,
         {2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Frames 0 to 8 start before 0.3 s and frame 9 starts on it, hence the nine frames
        // expected below.
        FollowJob job = job_on(c.layers, c.points, c.square, 0.3);
        auto project = std::make_shared<model::Project>(*job.project);
        project->assets = {texture(5, 48, 2)};
        job.project = project;
        Recorder progress;
        // Kept because `job` is moved into the run, while the check still needs the starting
        // points.
        const FollowJob asked = job;
        expect_followed(run_follow_job(std::move(job), progress), asked, c.per_frame, 9, 0.5);
        // One report a followed frame out of the nine, then the end.
        ASSERT_EQ(progress.reports.size(), 9u);
        // Eight frames are followed after the starting one, and the reports run 1/9, 2/9 and so on
        // to 8/9. The last report must be exactly 1, so it is compared without a tolerance.
        for (std::size_t i = 0; i < 8; ++i) EXPECT_NEAR(progress.reports[i], double(i + 1) / 9, 1e-12) << i;
        EXPECT_EQ(progress.reports.back(), 1.0);
    }
}

TEST(FollowJob, FollowsOnHalfSizeFramesOfAWideComposition) {
    auto project = std::make_shared<model::Project>();
    model::Composition c = render::testing::comp(1, 1920, 1080);
    c.layers = {moving(render::testing::layer_of(3, model::content::Image{5}), {900, 500}, {300, 150})};
    project->comps = {c};
    project->assets = {texture(5, 96, 8)};  // blocks the coarse search cannot step over
    FollowJob job;
    job.project = project;
    job.composition = 1;
    job.layer = 3;
    // Frames 0 to 3 start before this end, so four positions are expected.
    job.end = 4.0 / 30;
    job.points = {{948, 548}};
    job.square = 64;
    const FollowJob asked = job;
    Recorder progress;
    // The layer moves 10 and 5 pixels a frame in the composition, which is 5 and 2.5 in the
    // half-size frames. Results are in composition pixels, so the tolerance of 1 here is half a
    // pixel of the searched frame.
    expect_followed(run_follow_job(std::move(job), progress), asked, {10, 5}, 4, 1.0);
}

TEST(FollowJob, FailsWithATextForTheUser) {
    // This and the similar helpers below start from a job that can be followed and change one
    // thing, so the text they provoke has a single cause.
    const auto gone = [] {
        FollowJob job = job_on({small_square()}, {{64, 44}}, 24, 1);
        job.composition = 2;
        return job;
    };
    const auto on_last_frame = [] {
        FollowJob job = job_on({small_square()}, {{64, 44}}, 24, 1);
        // The start is frame 29, the last of the one-second composition, so there is no further
        // frame to follow to.
        job.start = 29.0 / 30;
        return job;
    };
    // Points on a 60 × 60 solid at the composition's corner and around it.
    const auto on_big_solid = [](std::vector<Vec2> points) {
        // Around (20, 20) there is just the one colour of the solid, while (60, 60) is its corner
        // and has edges to hold on to. Paired with a point on empty ground, the corner does not
        // rescue the job: one point without detail is enough to fail it.
        return job_on({render::testing::solid_layer(1, 60, 60)}, std::move(points), 16, 1);
    };
    const auto with_points = [](std::vector<Vec2> points) {
        return job_on({small_square()}, std::move(points), 24, 1);
    };
    const auto no_project = [] {
        FollowJob job = job_on({small_square()}, {{64, 44}}, 24, 1);
        job.project = nullptr;
        return job;
    };
    const auto layer_gone = [] {
        FollowJob job = job_on({small_square()}, {{64, 44}}, 24, 1);
        job.layer = 7;
        return job;
    };
    // No reports means that the job failed before it followed anything. The jumping square gives
    // one, as the start succeeds and the next frame loses the point. The last row puts composition
    // 1 inside itself, so its first frame cannot be drawn and the drawing error becomes the text.
    const struct {
        const char* name;
        FollowJob job;
        std::string_view text;
        std::size_t reports;
    } cases[] = {
        {"composition gone", gone(), text_of(model::UiRow::JobCompositionGone), 0},
        {"no project", no_project(), text_of(model::UiRow::JobCompositionGone), 0},
        {"followed layer gone", layer_gone(), kTextFollowedLayerGone, 0},
        {"no point", with_points({}), text_of(model::UiRow::PointLost), 0},
        {"three points", with_points({{64, 44}, {60, 40}, {62, 42}}), text_of(model::UiRow::PointLost), 0},
        {"five points", with_points(std::vector<Vec2>(5, Vec2{64, 44})), text_of(model::UiRow::PointLost), 0},
        {"started on the last frame", on_last_frame(), text_of(model::UiRow::NothingToFollow), 0},
        {"inside a solid", on_big_solid({{20, 20}}), text_of(model::UiRow::TooLittleDetail), 0},
        {"second point on empty ground", on_big_solid({{60, 60}, {120, 80}}), text_of(model::UiRow::TooLittleDetail),
         0},
        {"jumps out of reach", jumping_square(), text_of(model::UiRow::PointLost), 1},
        {"a frame that cannot be drawn",
         job_on({render::testing::layer_of(1, model::content::Precomp{1})}, {{64, 44}}, 24, 1),
         "compositions are nested too deeply", 0},
    };
    for (const auto& c : cases) {
        Recorder progress;
        const FollowOutcome outcome = run_follow_job(c.job, progress);
        ASSERT_TRUE(std::holds_alternative<FollowFailed>(outcome)) << c.name;
        EXPECT_EQ(std::get<FollowFailed>(outcome).text, c.text) << c.name;
        EXPECT_EQ(progress.reports.size(), c.reports) << c.name;
    }
}

TEST(FollowJob, EndsAtTheEarliestOfRangeLayerAndComposition) {
    // At 30 frames a second, 0.2 s holds frames 0 to 5 and 0.1 s holds frames 0 to 2. In the last
    // row the range is not a number and is passed over, so the out point decides. This differs
    // from follow_frames, where such an end leaves no further frame.
    const struct {
        const char* name;
        double end, out_point, duration;
        std::size_t frames;
    } cases[] = {
        {"the range", 0.2, 10, 1, 6},
        {"the layer's out point", 1, 0.2, 1, 6},
        {"the composition's end", 1, 10, 0.1, 3},
        {"a range that is not a number", kNaN, 0.1, 1, 3},
    };
    for (const auto& c : cases) {
        model::Layer layer = small_square();
        layer.out_point = c.out_point;
        FollowJob job = job_on({layer}, {{64, 44}}, 24, c.end);
        // The duration is changed in a copy of the project, which then replaces the one job_on
        // made.
        auto project = std::make_shared<model::Project>(*job.project);
        model::mut(project->comps, 0).duration = c.duration;
        job.project = project;
        Recorder progress;
        const FollowOutcome outcome = run_follow_job(std::move(job), progress);
        ASSERT_TRUE(std::holds_alternative<FollowDone>(outcome)) << c.name;
        const auto& frames = std::get<FollowDone>(outcome).frames;
        ASSERT_EQ(frames.size(), c.frames) << c.name;
        EXPECT_DOUBLE_EQ(frames.back().time, double(c.frames - 1) / 30) << c.name;
    }
}

TEST(FollowJob, CancellingEndsCancelledWhateverElseHappened) {
    const auto gone = [] {
        FollowJob job = job_on({small_square()}, {{64, 44}}, 24, 1);
        job.composition = 9;
        return job;
    };
    // Cancelling wins over failing: the second row would otherwise report the missing composition,
    // and the last one the lost point. Both later rows cancel at the third look, by which time a
    // job that goes on has made two reports and one that loses its point has made one.
    const struct {
        const char* name;
        FollowJob job;
        std::size_t cancel_from;
        std::size_t reports;
    } cases[] = {
        {"before it starts", job_on({small_square()}, {{64, 44}}, 24, 1), 1, 0},
        {"before it starts, on a composition that is gone", gone(), 1, 0},
        {"mid-way", job_on({moving(small_square(), {60, 40}, {30, 0})}, {{64, 44}}, 24, 1), 3, 2},
        {"while the point is being lost", jumping_square(), 3, 1},
    };
    for (const auto& c : cases) {
        Recorder progress;
        progress.cancel_from = c.cancel_from;
        const FollowOutcome outcome = run_follow_job(c.job, progress);
        EXPECT_TRUE(std::holds_alternative<FollowCancelled>(outcome)) << c.name;
        EXPECT_EQ(progress.reports.size(), c.reports) << c.name;
    }
}

}  // namespace
