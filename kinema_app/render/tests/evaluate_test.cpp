/*
 * Checks how a project is turned into an evaluated frame: which layers take part, in what order,
 * and with what source, transform and timing. Most tests build a small composition, evaluate it at
 * one time and compare the resulting layer ids or fields. Nested compositions become frames inside
 * layers, so later tests cover their sharing, their depth limit and the work budget that ends
 * runaway nesting with an error. The last test calls evaluate_layer directly, because it has to
 * look at the table of nested frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "eval_fixtures.hpp"
#include "expected_matchers.hpp"
#include "model/edit_access.hpp"
#include "render/evaluate.hpp"

using platform::testing::Succeeded;

using platform::testing::FailsWith;

namespace {

using namespace render;

model::Project project_of(std::vector<model::Composition> comps) {
    model::Project p;
    p.comps = std::move(comps);
    return p;
}

EvaluatedFrame evaluate(const model::Project& project, std::uint64_t comp, double t) {
    auto context = render::testing::context();
    auto frame = evaluate_frame(context, project, comp, t);
    // A non-fatal check: on failure the test is marked failed and goes on with an empty frame.
    // Callers that index into layers therefore assert the size first where a crash would hide the
    // cause.
    EXPECT_THAT(frame, Succeeded());
    return frame ? std::move(*frame) : EvaluatedFrame{};
}

// Keeps the frame's own order, so comparing the result checks both which layers are present and
// how they are sorted.
std::vector<std::uint64_t> ids(const EvaluatedFrame& f) {
    std::vector<std::uint64_t> out;
    for (const auto& l : f.layers) out.push_back(l.id.value);
    return out;
}

TEST(EvaluateFrame, EmptyCompositionCopiesItsSettings) {
    auto comp = render::testing::comp(7, 640, 360);
    comp.background = model::Color{0.1, 0.2, 0.3, 1};
    comp.rate = {24000, 1001};
    auto frame = evaluate(project_of({comp}), 7, 0);
    EXPECT_EQ(frame.width, 640u);
    EXPECT_EQ(frame.height, 360u);
    EXPECT_DOUBLE_EQ(frame.frame_rate, 24000.0 / 1001);
    EXPECT_EQ(frame.background, comp.background);
    EXPECT_TRUE(frame.layers.empty());

    // A zero denominator would divide by zero, so the rate falls back to 30, and a NaN duration
    // becomes 0.
    comp.rate.den = 0;
    comp.duration = std::nan("");
    frame = evaluate(project_of({comp}), 7, 0);
    EXPECT_EQ(frame.frame_rate, 30);
    EXPECT_EQ(frame.duration, 0);
}

TEST(EvaluateFrame, MissingCompositionAndTimes) {
    auto context = render::testing::context();
    const auto project = project_of({render::testing::comp(1)});
    const auto missing = evaluate_frame(context, project, 2, 0);
    ASSERT_THAT(missing, FailsWith("the composition 2 does not exist"));

    // Two compositions with one id: the first; a time that is not a number: 0.
    auto first = render::testing::comp(1);
    auto l = render::testing::solid_layer(1);
    l.in_point = 0;
    l.out_point = 0.5;
    first.layers = {l};
    // One expected id proves both rules. The second composition with id 1 has no layers, and the
    // solid in the first is shown at time 0 but ends at 0.5.
    const auto frame = evaluate(project_of({first, render::testing::comp(1)}), 1, std::nan(""));
    EXPECT_EQ(ids(frame), (std::vector<std::uint64_t>{1}));
}

TEST(EvaluateFrame, WhichLayersTakePart) {
    auto comp = render::testing::comp();
    auto hidden_matte = render::testing::solid_layer(1);
    hidden_matte.visible = false;
    hidden_matte.in_point = 5;  // a matte source is evaluated even out of range
    auto user = render::testing::solid_layer(2);
    user.matte = model::Matte{1, model::MatteMode::Luma};
    comp.layers = {hidden_matte,
                   user,
                   render::testing::layer_of(3, model::content::Null{}),
                   render::testing::layer_of(4, model::content::Audio{}),
                   render::testing::layer_of(5, model::Camera{}),
                   render::testing::layer_of(6, model::Light{}),
                   render::testing::solid_layer(7)};
    auto frame = evaluate(project_of({comp}), 1, 1);
    // Null, audio, camera and light layers (ids 3 to 6) produce no picture, so they are left out
    // of the frame.
    EXPECT_EQ(ids(frame), (std::vector<std::uint64_t>{1, 2, 7}));
    // The matte source is carried along for layer 2 to use but stays marked as not visible.
    EXPECT_FALSE(frame.layers[0].visible);
    EXPECT_TRUE(frame.layers[1].visible);
    ASSERT_TRUE(frame.layers[1].matte);
    EXPECT_EQ(frame.layers[1].matte->layer.value, 1u);
    EXPECT_EQ(frame.layers[1].matte->mode, model::MatteMode::Luma);

    // A soloed audio layer hides nothing; a soloed hidden layer hides every unsoloed one.
    model::mut(comp.layers, 3).solo = true;
    EXPECT_EQ(ids(evaluate(project_of({comp}), 1, 1)), (std::vector<std::uint64_t>{1, 2, 7}));
    model::mut(comp.layers, 6).solo = true;
    // Index 6 is the layer with id 7. Its solo removes layer 2 and its own hidden state removes
    // itself. Layer 1 stays, because it is still named as a matte source.
    model::mut(comp.layers, 6).visible = false;
    EXPECT_EQ(ids(evaluate(project_of({comp}), 1, 1)), (std::vector<std::uint64_t>{1}));
}

TEST(EvaluateFrame, ShutterSampleInRangeEvaluatesTheLayer) {
    auto comp = render::testing::comp();
    auto l = render::testing::solid_layer(1);
    // At time 1 the layer has not started yet, but with blur on, a shutter sample later than 1
    // falls inside its range. Testing the frame time alone would drop the layer.
    l.in_point = 1.001;
    l.dizore_blur = true;
    comp.layers = {l};
    const auto frame = evaluate(project_of({comp}), 1, 1);
    ASSERT_EQ(frame.layers.size(), 1u);
    EXPECT_NE(frame.layers[0].transform.opacity.constant(), nullptr);  // equal samples bake to a constant
}

TEST(EvaluateFrame, SolidLayer) {
    auto comp = render::testing::comp();
    auto l = render::testing::solid_layer(1, 200, 100);
    l.transform.position.value = model::Vec3{300, 200, 0};
    l.transform.anchor.value = model::Vec3{100, 50, 0};
    l.transform.opacity.value = 0.5;
    l.blend = model::BlendMode::Screen;
    l.masks.push_back(model::Mask{});
    l.effects.push_back(model::EffectNode{false, model::effects::Blur{}});
    comp.layers = {l};
    const auto frame = evaluate(project_of({comp}), 1, 0);
    ASSERT_EQ(frame.layers.size(), 1u);
    const auto& e = frame.layers[0];
    const auto* solid = std::get_if<compositor::Source::Solid>(&e.source.v);
    ASSERT_NE(solid, nullptr);
    EXPECT_EQ(solid->width, 200u);
    EXPECT_EQ(solid->color, std::get<model::content::Solid>(l.content).color);
    EXPECT_EQ(*e.transform.anchor.constant(), (animation::Vec2{0, 0}));
    // Position minus anchor: (300 - 100, 200 - 50) = (200, 150). The anchor above is then 0, so it
    // is not applied twice.
    EXPECT_EQ(*e.transform.position.constant(), (animation::Vec2{200, 150}));  // the anchor folded in
    EXPECT_EQ(*e.transform.opacity.constant(), 0.5);
    EXPECT_EQ(e.blend, model::BlendMode::Screen);
    EXPECT_EQ(e.masks.size(), 1u);
    EXPECT_EQ(e.effects.size(), 1u);  // disabled effects stay in the list
    EXPECT_EQ(e.name, l.name);
    EXPECT_FALSE(e.time.remap);

    // Unlike a single disabled effect, which stays in the list, the layer's own switch empties the
    // list.
    model::mut(comp.layers, 0).effects_on = false;
    EXPECT_TRUE(evaluate(project_of({comp}), 1, 0).layers[0].effects.empty());
}

TEST(EvaluateFrame, AdjustmentLayerStaysFlat) {
    auto comp = render::testing::comp();
    auto l = render::testing::layer_of(1, model::content::Adjustment{});
    l.three_d = true;
    comp.layers = {l};
    const auto frame = evaluate(project_of({comp}), 1, 0);
    ASSERT_EQ(frame.layers.size(), 1u);
    EXPECT_TRUE(frame.layers[0].adjustment);
    // An adjustment layer has no picture of its own, so it is kept in the frame with an empty
    // source, even with three_d set.
    EXPECT_TRUE(std::holds_alternative<compositor::Source::None>(frame.layers[0].source.v));
}

TEST(EvaluateFrame, EchoCopiesBeforeTheLayer) {
    auto comp = render::testing::comp();
    auto l = render::testing::solid_layer(1);
    model::effects::Echo echo;
    echo.count = 3.0;
    echo.time = -0.1;
    echo.decay = 0.5;
    l.effects = {model::EffectNode{true, echo}};
    l.transform.opacity.value = 0.8;
    comp.layers = {l};
    const auto frame = evaluate(project_of({comp}), 1, 1);
    // Three echoes plus the layer itself, which comes last and so lies above its copies.
    ASSERT_EQ(frame.layers.size(), 4u);
    EXPECT_EQ(frame.layers[3].id.value, 1u);
    // Powers of the decay: the third echo has 0.5 × 0.5 × 0.5 = 0.125, and times the layer's
    // opacity of 0.8 that is 0.1.
    const double weights[] = {0.125, 0.25, 0.5};  // the farthest echo first
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& copy = frame.layers[i];
        EXPECT_EQ(copy.id.value, echo_copy_id(1, 2 - i));
        // Echo ids have the two top bits set, which keeps them apart from ordinary small layer
        // ids.
        EXPECT_EQ(copy.id.value >> 62, 3u);
        EXPECT_DOUBLE_EQ(*copy.transform.opacity.constant(), 0.8 * weights[i]);
        // A later start means an earlier local time: at time 1, the copy starting at 0.3 shows
        // what the layer showed at 0.7.
        EXPECT_NEAR(copy.start, 0.1 * double(3 - i), 1e-12);  // shows the earlier instant at t0
    }
}

TEST(EvaluateFrame, PosterizeHoldShiftsStart) {
    auto comp = render::testing::comp();
    auto l = render::testing::solid_layer(1);
    model::effects::PosterizeTime p;
    p.rate = 2.0;
    l.effects = {model::EffectNode{true, p}};
    comp.layers = {l};
    const auto frame = evaluate(project_of({comp}), 1, 1.3);
    ASSERT_EQ(frame.layers.size(), 1u);
    // At 2 steps per second, 1.3 is held at 1.0. Moving the start by 0.3 gives that held time,
    // since 1.3 - 0.3 = 1.0.
    EXPECT_NEAR(frame.layers[0].start, 0.3, 1e-12);
}

TEST(EvaluateFrame, ThreeDimensionalRunsOrderedByDepth) {
    auto comp = render::testing::comp();
    const auto three_d = [](std::uint64_t id, double z) {
        auto l = render::testing::solid_layer(id);
        l.three_d = true;
        l.transform.position.value = model::Vec3{960, 540, z};
        return l;
    };
    comp.layers = {three_d(1, 10), three_d(2, 30), three_d(3, 20), render::testing::solid_layer(4), three_d(5, 100)};
    // Layers 1, 2 and 3 form one run and are sorted from the largest z to the smallest: 30, 20,
    // 10. The flat layer 4 ends the run, so layer 5 stays after it although its z of 100 is the
    // largest.
    EXPECT_EQ(ids(evaluate(project_of({comp}), 1, 0)), (std::vector<std::uint64_t>{2, 3, 1, 4, 5}));
}

TEST(EvaluateFrame, NestedCompositions) {
    auto inner = render::testing::comp(2);
    inner.layers = {render::testing::solid_layer(10)};
    auto outer = render::testing::comp(1);
    auto a = render::testing::layer_of(1, model::content::Precomp{2});
    a.dizore_blur = true;
    outer.dizore_blur.samples = 4;
    auto b = render::testing::layer_of(2, model::content::Precomp{2});
    b.dizore_blur = true;
    auto missing = render::testing::layer_of(3, model::content::Precomp{99});
    outer.layers = {a, b, missing};
    const auto frame = evaluate(project_of({outer, inner}), 1, 1);
    // The layer pointing at composition 99 is dropped without an error, unlike a missing top-level
    // composition, which fails the whole call.
    ASSERT_EQ(frame.layers.size(), 2u);
    const auto* fa = std::get_if<std::shared_ptr<const EvaluatedFrame>>(&frame.layers[0].source.v);
    const auto* fb = std::get_if<std::shared_ptr<const EvaluatedFrame>>(&frame.layers[1].source.v);
    ASSERT_TRUE(fa && fb);
    // Both layers ask for composition 2 at the same times, so they hold the same pointer and not
    // just equal frames.
    EXPECT_EQ(fa->get(), fb->get());  // one nested evaluation shared
    ASSERT_NE(frame.layers[0].time.remap->track(), nullptr);
    // One remap key for each of the outer composition's 4 shutter samples.
    EXPECT_EQ(frame.layers[0].time.remap->track()->keys().size(), 4u);
}

TEST(EvaluateFrame, NestingDepth) {
    // Composition k shows composition k + 1; the last one holds a solid.
    const auto chain = [](int levels) {
        std::vector<model::Composition> comps;
        for (int k = 0; k <= levels; ++k) {
            auto c = render::testing::comp(std::uint64_t(k + 1));
            c.layers = {k < levels ? render::testing::layer_of(1, model::content::Precomp{std::uint64_t(k + 2)})
                                   : render::testing::solid_layer(1)};
            comps.push_back(c);
        }
        return project_of(comps);
    };
    auto context = render::testing::context();
    EXPECT_TRUE(evaluate_frame(context, chain(16), 1, 0));
    const auto deep = evaluate_frame(context, chain(17), 1, 0);
    ASSERT_THAT(deep, FailsWith("compositions are nested too deeply"));

    // A composition that shows itself has no end of its own; the same depth limit stops it, with
    // the same error.
    auto self = render::testing::comp(1);
    self.layers = {render::testing::layer_of(1, model::content::Precomp{1})};
    EXPECT_THAT(evaluate_frame(context, project_of({self}), 1, 0), FailsWith("compositions are nested too deeply"));
}

// Few layer evaluations, but each at 64 blurred times through a 65-layer parent chain:
// the budget counts that work, so two copies of the nested composition are too many.
TEST(EvaluateFrame, WorkCountsSampleTimesAndParentChains) {
    const auto project = [](int copies) {
        auto inner = render::testing::comp(2, 64, 64);
        inner.dizore_blur.samples = 64;
        inner.dizore_blur.shutter_angle = 180;
        for (std::uint64_t j = 0; j < 64; ++j) {
            auto n = render::testing::layer_of(1000 + j, model::content::Null{});
            // Each null is parented to the one before it, so the chain runs from 1063 back to
            // 1000, which has no parent.
            if (j > 0) n.parent = 1000 + j - 1;
            inner.layers.push_back(n);
        }
        for (std::uint64_t i = 1; i <= 550; ++i) {
            auto l = render::testing::solid_layer(i, 4, 4);
            // Parenting to the far end of the chain gives each solid 65 layers to combine: itself
            // and 64 nulls. One copy thus costs about 550 × 64 × 65 = 2,288,000 steps, though it
            // holds only 550 solids.
            l.parent = 1063;
            inner.layers.push_back(l);
        }
        auto outer = render::testing::comp(1, 64, 64);
        outer.dizore_blur = inner.dizore_blur;
        for (int k = 0; k < copies; ++k) {
            auto l = render::testing::layer_of(std::uint64_t(k + 1), model::content::Precomp{2});
            l.dizore_blur = true;
            // Copy 0 reads the inner composition around time 1 and copy 1 around 1.001. With equal
            // starts the second copy would reuse the first one's frame and cost almost nothing, so
            // the budget would not be reached.
            l.start = -0.001 * k;  // distinct inner times: no shared nested frame
            outer.layers.push_back(l);
        }
        return project_of({outer, inner});
    };
    auto context = render::testing::context();
    EXPECT_TRUE(evaluate_frame(context, project(1), 1, 1));
    const auto frame = evaluate_frame(context, project(2), 1, 1);
    ASSERT_THAT(frame,
                FailsWith("the composition is invalid: its nested compositions need too much work for one frame"));
}

TEST(EvaluateFrame, NestingWorkIsBounded) {
    // Each level shows the next one eight times at different times (base-8 digits of
    // microseconds, so no two paths share a nested frame): 8^9 layer evaluations unless the
    // frame's budget stops it.
    std::vector<model::Composition> comps;
    // Nine levels need only 8 nesting steps, well inside the depth limit, so the error must come
    // from the work budget.
    for (int k = 0; k < 9; ++k) {
        auto c = render::testing::comp(std::uint64_t(k + 1));
        for (int j = 0; j < 8; ++j) {
            auto l =
                k < 8 ? render::testing::layer_of(std::uint64_t(j + 1), model::content::Precomp{std::uint64_t(k + 2)})
                      : render::testing::solid_layer(std::uint64_t(j + 1));
            // Layer j at level k moves the inner time on by j × 8^k microseconds: level 1, layer 3
            // adds 24. Each path down thus adds up to a different number.
            l.start = -1e-6 * j * std::pow(8.0, k);
            // The shifts add up to several seconds on the way down, so the range is made wide
            // enough to keep the layers active at any of those times.
            l.in_point = -1e9;
            l.out_point = 1e9;
            c.layers.push_back(l);
        }
        comps.push_back(c);
    }
    auto context = render::testing::context();
    const auto frame = evaluate_frame(context, project_of(comps), 1, 0);
    ASSERT_THAT(frame,
                FailsWith("the composition is invalid: its nested compositions need too much work for one frame"));
}

}  // namespace

namespace {

TEST(EvaluateLayer, NestedTimesSortedWithTheReferenceFirst) {
    auto inner = render::testing::comp(2);
    inner.layers = {render::testing::solid_layer(10)};
    auto outer = render::testing::comp(1);
    outer.layers = {render::testing::layer_of(1, model::content::Precomp{2}),
                    render::testing::layer_of(2, model::content::Precomp{2})};
    const auto project = project_of({outer, inner});
    auto context = render::testing::context();
    const ProjectIndex index(project);
    // The environment is built by hand so that its nested_frames table, which starts empty, can be
    // inspected after each call.
    EvaluationEnv env{project,
                      index,
                      0,
                      nullptr,
                      *context.resolver,
                      context.picture_cache,
                      context.video_cache,
                      *context.expressions,
                      {},
                      nullptr,
                      {}};
    CompEvalScope scope(project.comps[0], env.expressions, 0);
    // Deliberately out of order and with a repeat. The first entry is the reference time.
    const double times[] = {0.5, 0.25, 0.5};
    std::vector<CameraView> views;
    // One view for each time, in the same order, repeats included.
    for (double t : times) views.push_back(camera_view_at(scope, std::nullopt, t));

    const auto a = evaluate_layer(env, scope, 0, times, views, {}, true, 0);
    ASSERT_TRUE(a);
    ASSERT_EQ(env.nested_frames.size(), 1u);
    // The key holds the composition id and the times in whole microseconds. The reference 0.5
    // comes first, the other times follow in sorted order, and the repeated 0.5 is dropped.
    EXPECT_EQ(env.nested_frames.begin()->first, (NestedKey{2, {500000, 250000}}));
    // A second layer with the same composition and times finds the stored frame, so the table
    // still has one entry and both sources are the same pointer.
    const auto b = evaluate_layer(env, scope, 1, times, views, {}, true, 0);
    ASSERT_TRUE(b);
    EXPECT_EQ(env.nested_frames.size(), 1u);
    EXPECT_EQ(std::get<std::shared_ptr<const EvaluatedFrame>>((*a)[0].source.v),
              std::get<std::shared_ptr<const EvaluatedFrame>>((*b)[0].source.v));
}

}  // namespace
