// The drawing checks pass on the real renderer, and each fails with its own text when its
// scene is drawn wrong on purpose.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include <fmt/format.h>

#include "check_judgements.hpp"
#include "document/demo/demo_project.hpp"
#include "document/layer_builders.hpp"
#include "document/ops/precompose.hpp"
#include "expected_matchers.hpp"
#include "find_layer.hpp"
#include "model/edit_access.hpp"

namespace startup::selftest {
namespace {

using platform::testing::FailsWith;
using platform::testing::Succeeded;

constexpr model::Color kBlack{0, 0, 0, 1};

// A failed render is recorded against the test and an empty frame is returned. EXPECT is used
// because a fatal assertion cannot stand in a function that returns a value.
CheckFrame frame_of(const model::Project& project) {
    auto frame = render_check_frame(project, kTestComp, 0);
    EXPECT_THAT(frame, Succeeded());
    return frame.value_or(CheckFrame{});
}

std::size_t lit_of(const model::Project& project) { return lit_count(frame_of(project)); }

// The static layer gives the reference something to name when the id is missing, so the test goes
// on to report the failure instead of following a null pointer. It is shared between calls, so
// writes to it remain.
model::Layer& layer_of(model::Project& project, std::uint64_t id) {
    model::Layer* layer = find_layer(project.comps, kTestComp, id);
    EXPECT_NE(layer, nullptr);
    static model::Layer none;
    return layer ? *layer : none;
}

TEST(DrawingChecks, PassOnTheRenderer) {
    const struct {
        const char* name;
        CheckResult (*check)();
    } checks[] = {
        {"blend modes", &check_blend_modes},
        {"masks and stencils", &check_masks_and_stencils},
        {"drawing and repeating", &check_drawing_and_repeating},
        {"text animators", &check_text_animators},
        {"parents and expressions", &check_parents_and_expressions},
        {"3D, camera and adjustment", &check_3d_camera_and_adjustment},
        {"pre-compose", &check_precompose_see_through},
        {"demo compositions", &check_demo_compositions},
    };
    // The loop carries on after a failure, and the streamed name tells which row it was.
    for (const auto& c : checks) EXPECT_THAT(c.check(), Succeeded()) << c.name;
}

// The half red solid covers x 0 to 80 and the full red one x 140 to 160. Half of 255 is 127.5,
// stored as 128, and that does not count as lit, so the count is just the 20 by 90 strip.
TEST(CheckFrames, AreOneHundredSixtyByNinetyAndLitAboveHalfRed) {
    model::Project project = new_test_project(1, kBlack);
    add_test_solid(project.comps, kTestComp, {0.5, 0, 0, 1}, 80, 90, 40, 45);
    add_test_solid(project.comps, kTestComp, {1, 0, 0, 1}, 20, 90, 150, 45);
    const CheckFrame frame = frame_of(project);
    ASSERT_EQ(frame.size(), 160u * 90u * 4u);
    EXPECT_EQ(pixel_text(pixel_at(frame, 10, 10)), "[128, 0, 0, 255]");
    EXPECT_EQ(lit_count(frame), 20u * 90u);
}

// The cyan is added first and so lies under the orange. Its multiply has only the black background
// to work on, and the opaque orange then covers the result, which leaves plain orange in the
// sample.
TEST(BlendCheck, MultiplyingSolidDrawnBelowShowsTheOrange) {
    model::Project project = new_test_project(1, kBlack);
    const std::uint64_t cyan = add_test_solid(project.comps, kTestComp, {0.5, 1, 1, 1}, 160, 90, 80, 45);
    add_test_solid(project.comps, kTestComp, {1, 0.5, 0, 1}, 160, 90, 80, 45);
    layer_of(project, cyan).blend = model::BlendMode::Multiply;
    EXPECT_THAT(judge_multiply(frame_of(project)), FailsWith("multiply gave [255, 128, 0, 255]"));
}

// These are the check's own scenes with the one edit left out. The full-frame solids then still
// show at (100, 60) and (120, 70), where the judges want less than 10.
TEST(MaskAndStencilChecks, FailWhenTheMaskOrMatteIsLeftOff) {
    model::Project red = new_test_project(1, kBlack);
    add_test_solid(red.comps, kTestComp, {1, 0, 0, 1}, 160, 90, 80, 45);
    EXPECT_THAT(judge_mask(frame_of(red)), FailsWith("the mask did not cut the layer"));

    model::Project green = new_test_project(1, kBlack);
    add_test_solid(green.comps, kTestComp, {0, 1, 0, 1}, 160, 90, 80, 45);
    add_test_solid(green.comps, kTestComp, {1, 1, 1, 1}, 40, 40, 20, 20);
    EXPECT_THAT(judge_stencil(frame_of(green)), FailsWith("the stencil did not hold"));
}

// The white layer spans 0 to 40 and may itself be drawn over (10, 10). White has full green too,
// so that sample reads the same either way, and the cut is shown by the sample at (120, 70).
TEST(MaskAndStencilChecks, StencilLooksOnlyAtGreenSoTheDrawnMatteLayerDoesNotMatter) {
    model::Project project = new_test_project(1, kBlack);
    const std::uint64_t green = add_test_solid(project.comps, kTestComp, {0, 1, 0, 1}, 160, 90, 80, 45);
    const std::uint64_t white = add_test_solid(project.comps, kTestComp, {1, 1, 1, 1}, 40, 40, 20, 20);
    layer_of(project, green).matte = model::Matte{white, model::MatteMode::Alpha};
    EXPECT_THAT(judge_stencil(frame_of(project)), Succeeded());
}

TEST(DrawingCheck, TrimOfNothingAndASingleCopyFail) {
    model::Project none = new_test_project(1, kBlack);
    add_line_layer(none.comps, kTestComp, false, 0.0);
    model::Project full = new_test_project(1, kBlack);
    add_line_layer(full.comps, kTestComp, false, 1.0);
    const std::size_t whole = lit_of(full);
    // If the full line drew nothing, both judges below would fail for that reason alone and the
    // test would prove nothing about trims or copies.
    ASSERT_GT(whole, 0u);
    // Nothing lit is under 65 percent of the whole, so it is the separate half > 0 condition that
    // refuses it.
    EXPECT_THAT(judge_trim(lit_of(none), whole), FailsWith(fmt::format("trim drew 0 of {}", whole)));
    EXPECT_THAT(judge_repeat(whole, whole), FailsWith(fmt::format("three copies drew {}, one {}", whole, whole)));
}

// Both bounds are strict: 0.65 of 100 is 65, so 65 fails and 64 passes; 2.5 times 100 is 250, so
// 250 fails and 251 passes.
TEST(DrawingCheck, JudgesTheCountsAtTheirBounds) {
    EXPECT_THAT(judge_trim(65, 100), FailsWith("trim drew 65 of 100"));
    EXPECT_THAT(judge_trim(64, 100), Succeeded());
    EXPECT_THAT(judge_repeat(250, 100), FailsWith("three copies drew 250, one 100"));
    EXPECT_THAT(judge_repeat(251, 100), Succeeded());
}

TEST(TextCheck, AfterMustBeBelowATenthOfBeforeRoundedDown) {
    const struct {
        std::size_t before, after;
        bool passes;
    } cases[] = {{600, 60, false}, {600, 59, true}, {609, 60, false}, {50, 0, false}, {51, 0, true}};
    for (const auto& c : cases) {
        const CheckResult result = judge_letters(c.before, c.after);
        if (c.passes) EXPECT_THAT(result, Succeeded()) << c.before << ", " << c.after;
        else EXPECT_THAT(result, FailsWith(fmt::format("letters lit {}, then {}", c.before, c.after)));
    }
}

// With no link the child stays at (40, 20), so (95, 65) is empty. With no expression the parent
// covers only 55 to 65 by 45 to 55, so (100, 70) is empty too. One frame therefore serves both
// judges.
TEST(ParentCheck, FailsWithoutTheParentOrTheExpression) {
    model::Project project = new_test_project(1, kBlack);
    const std::uint64_t parent = add_test_solid(project.comps, kTestComp, {0, 0, 1, 1}, 10, 10, 20, 20);
    add_test_solid(project.comps, kTestComp, {1, 0, 0, 1}, 10, 10, 40, 20);
    layer_of(project, parent).transform.position.value = model::Vec3{60, 50, 0};
    const CheckFrame frame = frame_of(project);
    EXPECT_THAT(judge_parent(frame), FailsWith("the child did not move with its parent"));
    EXPECT_THAT(judge_expression(frame), FailsWith("the expression did not place the layer"));
}

TEST(DepthAndAdjustmentCheck, FailWhenTheCameraHidesTheSolidOrNoEffectIsApplied) {
    model::Project project = new_test_project(1, kBlack);
    const std::uint64_t id = add_test_solid(project.comps, kTestComp, {1, 1, 1, 1}, 40, 40, 80, 45);
    layer_of(project, id).three_d = true;
    // Measured before the solid is moved and the camera added, so it is the larger count that the
    // later ones are held against.
    const std::size_t near = lit_of(project);
    ASSERT_GT(near, 0u);
    // Behind the camera.
    layer_of(project, id).transform.position.value = model::Vec3{80, 45, -3000};
    append_layer(project.comps, kTestComp, document::new_camera_layer(test_comp(project.comps, kTestComp)));
    EXPECT_THAT(judge_depth(lit_of(project), near), FailsWith(fmt::format("further away lit 0, near {}", near)));
    // Equal counts must fail as well: a solid further away has to look smaller, not just stay
    // visible.
    EXPECT_THAT(judge_depth(near, near), FailsWith(fmt::format("further away lit {}, near {}", near, near)));

    model::Project plain = new_test_project(1, kBlack);
    add_test_solid(plain.comps, kTestComp, {1, 1, 1, 1}, 40, 40, 80, 45);
    // The adjustment layer is appended with no effect put on it, so the white solid below keeps
    // its look and the judge must refuse the frame.
    append_layer(plain.comps, kTestComp, document::new_adjustment_layer(test_comp(plain.comps, kTestComp)));
    EXPECT_THAT(judge_adjustment(frame_of(plain)), FailsWith("the adjustment layer did not change the layer below"));
}

// The black background has full alpha, so the corner at (150, 80) reads 255 where the judge wants
// 0, although it looks as empty as in the check's own scene.
TEST(PrecomposeCheck, FailsOnAnOpaqueCornerOrAChangedPicture) {
    model::Project opaque = new_test_project(1, kBlack);
    add_test_solid(opaque.comps, kTestComp, {1, 0, 0, 1}, 40, 40, 30, 30);
    const CheckFrame a = frame_of(opaque);
    EXPECT_THAT(judge_see_through(a), FailsWith("the empty corner is not see-through"));
    // A renderer that draws no layer at all leaves nothing to compare: it fails at once.
    EXPECT_THAT(judge_see_through(frame_of(new_test_project(1, {0, 0, 0, 0}))), FailsWith("the solid was not drawn"));

    // The id is written out because the answer of add_test_solid was not kept. Should precompose
    // refuse it, the assertion below ends the test before `inner` is read.
    const std::array<std::uint64_t, 1> moved{1};
    const auto inner = document::precompose(opaque, kTestComp, moved, "Inner");
    ASSERT_TRUE(inner.has_value());
    // Shifting the layer that now stands for the solid makes the second frame differ from the
    // first, as a faulty pre-compose would.
    layer_of(opaque, inner->layer_id).transform.position.value = model::Vec3{90, 45, 0};
    EXPECT_THAT(judge_precomposed(a, frame_of(opaque)), FailsWith("pre-composing changed the picture"));
    // Frames are compared whole, so one of a different size is also a changed picture.
    EXPECT_THAT(judge_precomposed(a, CheckFrame{}), FailsWith("pre-composing changed the picture"));
}

TEST(DemoCheck, FailsOnAFifthCompositionOrOneThatDrawsNothing) {
    model::Project five = document::demo_project();
    // A copy of the first composition draws as well as its source, so it is the count that has to
    // be refused.
    five.comps.push_back(five.comps[0]);
    EXPECT_THAT(check_demo_project(five), FailsWith("the demo is not four compositions"));

    model::Project blank = document::demo_project();
    // The background is cleared along with the layers, because a visible one would still leave
    // something in the frame. The other compositions are left alone, so the failure has to name
    // this one.
    model::Composition& second = model::mut(blank.comps, 1);
    second.layers = {};
    second.background = {0, 0, 0, 0};
    EXPECT_THAT(check_demo_project(blank), FailsWith(second.name + " drew nothing"));
}

}  // namespace
}  // namespace startup::selftest
