/*
 * Checks the jobs that a composition's expressions turn into: which properties make one, what
 * layer and composition data it carries, how its seed and id come about, and which times it asks
 * for. Most tests build a small composition, pass it through jobs_of and read the resulting list.
 * The last test keeps its own fixture alive, because prepare_expressions stores the jobs in the
 * scope and the sampler is then given that same scope.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "eval_fixtures.hpp"
#include "model/edit_access.hpp"
#include "platform/blake3.hpp"
#include "render/expression_jobs.hpp"
#include "render/transform_sampling.hpp"

namespace {

using namespace render;
using render::testing::ScopeFixture;

animation::Expression expr(std::string source, bool enabled = true) { return {std::move(source), enabled}; }

// The fixture ends with this call, so the jobs come back as values that can be compared after the
// composition has been edited. Without times, they are made for time 0 alone.
std::vector<expressions::PendingJob> jobs_of(const model::Composition& comp, std::vector<double> times = {0}) {
    ScopeFixture f(comp);
    return make_expression_jobs(f.scope, times);
}

TEST(ExpressionJobs, OnlyActiveExpressionsMakeJobs) {
    auto comp = render::testing::comp();
    auto l = render::testing::solid_layer(1);
    l.transform.position.expr = expr("[1, 2]");
    l.transform.rotation.expr = expr(" \t\u00a0\n");  // only white space
    l.transform.opacity.expr = expr("50", false);
    l.time_remap = animation::Prop<double>{0.0, expr("time")};
    comp.layers = {l};
    const auto jobs = jobs_of(comp);
    // Four expressions are set, but the blank one and the disabled one make no job. The time remap
    // follows the transform properties.
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].key.property, "position");
    EXPECT_EQ(jobs[1].key.property, "timeRemap");
    EXPECT_EQ(jobs[0].job.prop.dims, 2u);
    EXPECT_EQ(jobs[0].job.layer.index, 1u);
    EXPECT_EQ(jobs[0].job.layer.transform.size(), 8u);
    EXPECT_EQ(jobs[0].job.comp.frame_duration, 1.0 / 30);

    model::mut(comp.layers, 0).three_d = true;
    EXPECT_EQ(jobs_of(comp)[0].job.prop.dims, 3u);

    // This leaves only the blank rotation and the disabled opacity, so the list must be empty.
    model::mut(comp.layers, 0).transform.position.expr.reset();
    model::mut(comp.layers, 0).time_remap.reset();
    EXPECT_TRUE(jobs_of(comp).empty());
}

TEST(ExpressionJobs, LayerRecordsHoldEveryTransformPropertyInItsUnits) {
    auto comp = render::testing::comp();
    auto l = render::testing::solid_layer(1);
    l.transform.opacity.expr = expr("50");
    comp.layers = {l};
    // Scale and opacity carry the unit 100 and the rest 1. Orientation has three dimensions even
    // on a flat layer, where position has two.
    const struct {
        const char* name;
        double unit;
        std::uint64_t dims;
    } want[] = {
        {"anchorPoint", 1, 2}, {"position", 1, 2},  {"scale", 100, 2},     {"rotation", 1, 1},
        {"xRotation", 1, 1},   {"yRotation", 1, 1}, {"orientation", 1, 3}, {"opacity", 100, 1},
    };
    const auto jobs = jobs_of(comp);
    ASSERT_EQ(jobs.size(), 1u);
    const auto& transform = jobs[0].job.layer.transform;
    ASSERT_EQ(transform.size(), std::size(want));
    for (const auto& w : want) {
        const auto it = transform.find(w.name);
        ASSERT_NE(it, transform.end()) << w.name;
        EXPECT_EQ(it->second.unit, w.unit) << w.name;
        EXPECT_EQ(it->second.dims, w.dims) << w.name;
    }
    EXPECT_EQ(jobs[0].job.prop.unit, 100);
}

TEST(ExpressionJobs, SeedsAndIds) {
    const auto digest = platform::blake3_digest(std::string_view("7:opacity"));
    // The seed is the first four digest bytes of "id:property", lowest byte first. Each is widened
    // before the shift, so that a high byte does not reach the sign bit of an int.
    const std::uint32_t want = std::uint32_t(digest[0]) | std::uint32_t(digest[1]) << 8 |
                               std::uint32_t(digest[2]) << 16 | std::uint32_t(digest[3]) << 24;
    EXPECT_EQ(expression_seed(7, "opacity"), want);

    auto comp = render::testing::comp();
    auto a = render::testing::solid_layer(1), b = render::testing::solid_layer(2);
    a.transform.position.expr = expr("wiggle(1, 5)");
    b.transform.position.expr = expr("wiggle(1, 5)");
    comp.layers = {a, b};
    const auto base = jobs_of(comp);
    ASSERT_EQ(base.size(), 2u);
    // Both layers have the same source text, so the difference in seed comes from the layer.
    EXPECT_NE(base[0].job.seed, base[1].job.seed);
    EXPECT_NE(base[0].job.id, base[1].job.id);
    EXPECT_EQ(jobs_of(comp)[0].job.id, base[0].job.id);  // the same input, the same id

    auto changed = comp;
    model::mut(changed.layers, 0).transform.scale.value = model::Vec3{2, 2, 1};  // another property of the layer
    EXPECT_NE(jobs_of(changed)[0].job.id, base[0].job.id);
    changed = comp;
    model::mut(changed.layers, 0).name = "renamed";
    EXPECT_NE(jobs_of(changed)[0].job.id, base[0].job.id);
    changed = comp;
    // The layer under test now stands second, which is why its job is read at index 1 below.
    model::swap_at(changed.layers, 0, 1);  // the index changes
    EXPECT_NE(jobs_of(changed)[1].job.id, base[0].job.id);
    // The asked times are not part of the id.
    EXPECT_EQ(jobs_of(comp, {0.5})[0].job.id, base[0].job.id);
}

TEST(ExpressionJobs, TimesOfEveryLayerSortedOnce) {
    auto comp = render::testing::comp();
    comp.dizore_blur.samples = 2;
    auto blurred = render::testing::solid_layer(1);
    blurred.dizore_blur = true;
    auto echoed = render::testing::solid_layer(2);
    model::effects::Echo echo;
    echo.count = 1.0;
    echo.time = -0.5;
    echo.decay = 0.5;
    echoed.effects = {model::EffectNode{true, echo}};
    echoed.transform.opacity.expr = expr("50");
    comp.layers = {blurred, echoed, render::testing::solid_layer(3)};
    const auto jobs = jobs_of(comp, {1});
    ASSERT_EQ(jobs.size(), 1u);
    const double s = 1.0 / 30;
    // Echo adds 1 - 0.5 = 0.5. The two blur samples lie at -0.125 and +0.125 of a frame around 1.
    // The only job belongs to the echoed layer, yet it holds the blurred layer's times too, and 1
    // appears once. The comparison is exact, so the order of the arithmetic matters.
    std::vector<double> want{0.5, 1 + (0.25 * 0.5 - 0.25) * s, 1, 1 + (0.75 * 0.5 - 0.25) * s};
    std::sort(want.begin(), want.end());
    EXPECT_EQ(jobs[0].job.times, want);
}

TEST(ExpressionJobs, SamplersTakeTheExpressionsParts) {
    auto comp = render::testing::comp();
    auto l = render::testing::solid_layer(1);
    l.start = 1;
    l.transform.position.value = model::Vec3{4, 5, 6};
    l.transform.position.expr = expr("[1, 2]");
    comp.layers = {l};
    ScopeFixture f(comp);
    const double times[] = {2};
    // This must run before the sampling below. Both calls use time 2 as it is, although the layer
    // starts at 1, so the caller subtracts no start.
    prepare_expressions(f.scope, times);
    ASSERT_EQ(f.scope.jobs.size(), 1u);
    const auto got = sample_vec3_property(f.scope, 0, "position", 2, f.composition.layers[0].transform.position.value);
    EXPECT_EQ(got, (std::array<double, 3>{1, 2, 6}));  // the simple evaluator answers x and y; z stays
}

}  // namespace
