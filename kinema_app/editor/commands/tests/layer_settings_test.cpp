// The layer inspector's settings: stencil, blending, label, direction, source time, speed
// and a solid's size.

#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "animation/track.hpp"
#include "command_feedback.hpp"
#include "control_in_view.hpp"
#include "editor/commands/layer_settings.hpp"
#include "editor/commands/testing/editor_fixture.hpp"

namespace editor::commands {
namespace {

using testing::control_in_view;
using testing::direct_toast;
using testing::EditorFixture;
using testing::feedback_of;
using testing::frame_refusal;
using testing::layer_of;
using testing::locked;
using testing::project_with;
using testing::solid_layer;
using testing::spanning;

// Runs the inspector's commands on a layer control taken from the composition in view, mostly
// through tables of cases whose edit is a callable. One table expects a change and a single
// labelled step, and others expect a refusal with its message and an untouched project. The
// controls name their layer by id, so the commands work without a selection. Scrubbing commands
// take a number and report refusals as a direct toast, while the other commands here report theirs
// as a frame refusal. The clock of the fake host decides whether scrubs that follow each other
// share a step.
constexpr const char* kLockedText = "This layer is locked. Unlock it to change it.";
constexpr const char* kInvalidText = "That value cannot be used.";
constexpr const char* kNothingText = "There is nothing to do here.";

using Edit = std::function<void(Editor&, EditorHost&, std::uint64_t)>;

// One edit that must succeed: changed inspects layer 1 afterwards, and label is the text its
// history step must carry. The name becomes part of the test's name, so it has to be unique and
// made of letters, digits or underscores.
struct SettingCase {
    const char* name;
    Edit edit;
    std::function<bool(const model::Layer&)> changed;
    const char* label;
};

struct LayerSettingTest : EditorFixture, ::testing::WithParamInterface<SettingCase> {};

// Layers 1 and 2, back to front; layer 1 spans 1 s to 3 s.
model::Project two_solids() { return project_with({spanning(solid_layer(1), 1, 3), solid_layer(2)}); }

// Opens two solids, edits the lower one and checks both, so an edit that reaches the wrong layer
// fails here too.
TEST_P(LayerSettingTest, ChangesTheLayerAsOneStep) {
    const SettingCase& c = GetParam();
    open(two_solids());
    c.edit(editor, host, 1);
    EXPECT_TRUE(c.changed(layer(1)));
    // two_solids() builds the same project again, which gives an untouched layer 2 to compare
    // with.
    EXPECT_EQ(layer(2), two_solids().comps[0].layers[1]);
    EXPECT_EQ(steps(), 1u);
    EXPECT_EQ(last_label(), c.label);
}

// The edits use values that differ from what the layer starts with, since setting a value it
// already has could pass the check without any change.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayerSettingTest,
    ::testing::Values(
        SettingCase{"Blend",
                    [](Editor& e, EditorHost& h, std::uint64_t id) {
                        choose_blend_mode(e, h, control_in_view(e, id), model::BlendMode::Screen);
                    },
                    [](const model::Layer& l) { return l.blend == model::BlendMode::Screen; }, "Blend"},
        SettingCase{"Label",
                    [](Editor& e, EditorHost& h, std::uint64_t id) {
                        choose_label_colour(e, h, control_in_view(e, id), model::LabelColor::Aqua);
                    },
                    [](const model::Layer& l) { return l.label == model::LabelColor::Aqua; }, "Label"},
        SettingCase{
            "PlayBackwards",
            [](Editor& e, EditorHost& h, std::uint64_t id) { set_play_backwards(e, h, control_in_view(e, id), true); },
            [](const model::Layer& l) { return l.reversed && l.in_point == 1 && l.out_point == 3; }, "Play backwards"},
        SettingCase{
            "SourceTime",
            [](Editor& e, EditorHost& h, std::uint64_t id) { set_source_time(e, h, control_in_view(e, id), true); },
            [](const model::Layer& l) { return l.time_remap && l.time_remap->value.track(); }, "Source time"},
        SettingCase{"MatteOfTheLayerAbove",
                    [](Editor& e, EditorHost& h, std::uint64_t id) {
                        // Only the mode is passed; the command finds the source itself. For layer
                        // 1 that is layer 2, the next one towards the front.
                        choose_matte(e, h, control_in_view(e, id), model::MatteMode::Luma);
                    },
                    [](const model::Layer& l) {
                        // Compares the whole matte, so both the source layer and the mode have to
                        // be right.
                        return l.matte == model::Matte{2, model::MatteMode::Luma};
                    },
                    "Stencil"},
        SettingCase{
            "Speed",
            [](Editor& e, EditorHost& h, std::uint64_t id) { scrub_layer_speed(e, h, control_in_view(e, id), 50); },
            [](const model::Layer& l) { return l.stretch == 0.5; }, "Change speed"},
        SettingCase{"SolidWidth",
                    [](Editor& e, EditorHost& h, std::uint64_t id) {
                        // One side is scrubbed at a time. The solid starts at 100 by 50, so the
                        // width becomes 640 and the height has to stay 50.
                        scrub_solid_size(e, h, control_in_view(e, id), SolidSide::Width, 640);
                    },
                    [](const model::Layer& l) {
                        // std::get throws if the content is no longer a solid, so a change of kind
                        // fails the test as well.
                        const auto& solid = std::get<model::content::Solid>(l.content);
                        return solid.width == 640 && solid.height == 50;
                    },
                    "Solid size"},
        SettingCase{"SolidHeight",
                    [](Editor& e, EditorHost& h, std::uint64_t id) {
                        scrub_solid_size(e, h, control_in_view(e, id), SolidSide::Height, 7);
                    },
                    [](const model::Layer& l) {
                        // The mirror of the width case: the height becomes 7 and the width stays
                        // 100.
                        const auto& solid = std::get<model::content::Solid>(l.content);
                        return solid.width == 100 && solid.height == 7;
                    },
                    "Solid size"},
        SettingCase{
            "FitSolid",
            [](Editor& e, EditorHost& h, std::uint64_t id) { fit_solid_to_composition(e, h, control_in_view(e, id)); },
            [](const model::Layer& l) {
                // The size to fit is that of the composition in view, 1920 by 1080 in the test
                // project.
                const auto& solid = std::get<model::content::Solid>(l.content);
                return solid.width == 1920 && solid.height == 1080;
            },
            "Solid size"}),
    testing::case_name<SettingCase>);

// One edit on a locked layer with the feedback it must give. The test chooses its checks by
// whether the feedback holds a toast.
struct LockedCase {
    const char* name;
    Edit edit;
    testing::Feedback said;  // none when the edit works on a locked layer
};

struct LockedSettingTest : EditorFixture, ::testing::WithParamInterface<LockedCase> {};

TEST_P(LockedSettingTest, OnlyTheLabelChangesOnALockedLayer) {
    const LockedCase& c = GetParam();
    // Layer 2 lies above the locked one, so the stencil case has a source and can only be refused
    // for the lock.
    open(project_with({locked(solid_layer(1)), solid_layer(2)}));
    const model::Project before = project();
    // The edit runs inside feedback_of, which gathers what the host was told during the call.
    const testing::Feedback said = feedback_of(host, [&] { c.edit(editor, host, 1); });
    EXPECT_EQ(said, c.said);
    // No toast expected means the edit works and makes its step; otherwise the project has to
    // equal the copy taken before.
    if (c.said.toasts.empty()) {
        EXPECT_EQ(steps(), 1u);
    } else {
        EXPECT_EQ(project(), before);
        EXPECT_EQ(steps(), 0u);
    }
}

// The feedback of an edit that went through: the list of toasts is empty, which also sends the
// test down its success branch.
const testing::Feedback kWorked{{}, 0, true};

// The label is the one setting in this table that ignores the lock. The values given are usable on
// an unlocked layer, so the lock is the only reason left to refuse them.
INSTANTIATE_TEST_SUITE_P(
    Cases, LockedSettingTest,
    ::testing::Values(LockedCase{"Label",
                                 [](Editor& e, EditorHost& h, std::uint64_t id) {
                                     choose_label_colour(e, h, control_in_view(e, id), model::LabelColor::Red);
                                 },
                                 kWorked},
                      LockedCase{"Blend",
                                 [](Editor& e, EditorHost& h, std::uint64_t id) {
                                     choose_blend_mode(e, h, control_in_view(e, id), model::BlendMode::Multiply);
                                 },
                                 frame_refusal(kLockedText)},
                      LockedCase{"Matte",
                                 [](Editor& e, EditorHost& h, std::uint64_t id) {
                                     choose_matte(e, h, control_in_view(e, id), model::MatteMode::Alpha);
                                 },
                                 frame_refusal(kLockedText)},
                      LockedCase{"PlayBackwards",
                                 [](Editor& e, EditorHost& h, std::uint64_t id) {
                                     set_play_backwards(e, h, control_in_view(e, id), true);
                                 },
                                 frame_refusal(kLockedText)},
                      LockedCase{"SourceTime",
                                 [](Editor& e, EditorHost& h, std::uint64_t id) {
                                     set_source_time(e, h, control_in_view(e, id), true);
                                 },
                                 frame_refusal(kLockedText)},
                      LockedCase{"FitSolid",
                                 [](Editor& e, EditorHost& h, std::uint64_t id) {
                                     fit_solid_to_composition(e, h, control_in_view(e, id));
                                 },
                                 frame_refusal(kLockedText)},
                      LockedCase{"Speed",
                                 [](Editor& e, EditorHost& h, std::uint64_t id) {
                                     // A speed of 200 percent is accepted on an unlocked layer, so
                                     // the toast has to be about the lock and not the value.
                                     scrub_layer_speed(e, h, control_in_view(e, id), 200);
                                 },
                                 direct_toast(kLockedText)},
                      LockedCase{"SolidSize",
                                 [](Editor& e, EditorHost& h, std::uint64_t id) {
                                     // A width of 9 is within the range of a solid, so again only
                                     // the lock stands in the way.
                                     scrub_solid_size(e, h, control_in_view(e, id), SolidSide::Width, 9);
                                 },
                                 direct_toast(kLockedText)}),
    testing::case_name<LockedCase>);

struct LayerSettingsTest : EditorFixture {};

TEST_F(LayerSettingsTest, TheTopLayerHasNoLayerAboveToStencilIt) {
    open(two_solids());
    // A layer is selected, yet the message still asks for one: it stands for the missing layer
    // above, not for an empty selection.
    select({1});
    EXPECT_EQ(
        feedback_of(host, [&] { choose_matte(editor, host, control_in_view(editor, 2), model::MatteMode::Alpha); }),
        frame_refusal("Select a layer first."));
    // The refusal must leave no half-made matte behind.
    EXPECT_FALSE(layer(2).matte);
    // Even when locked, the missing layer above is what is said.
    open(project_with({solid_layer(1), locked(solid_layer(2))}));
    EXPECT_EQ(
        feedback_of(host, [&] { choose_matte(editor, host, control_in_view(editor, 2), model::MatteMode::Alpha); }),
        frame_refusal("Select a layer first."));
}

// Passing no mode clears the matte. A layer without one is left alone and adds nothing to the
// history.
TEST_F(LayerSettingsTest, NoMatteRemovesItAndMakesNoStepWhenThereIsNone) {
    model::Project project = project_with({solid_layer(1), solid_layer(2), solid_layer(3)});
    // The source is layer 3, not the layer directly above, so clearing has to work wherever the
    // matte points.
    model::mut(model::mut(project.comps, 0).layers, 0).matte = model::Matte{3, model::MatteMode::Alpha};
    open(std::move(project));
    choose_matte(editor, host, control_in_view(editor, 2), std::nullopt);
    // Checked between the two calls, so the single step counted at the end belongs to layer 1.
    EXPECT_EQ(steps(), 0u);
    choose_matte(editor, host, control_in_view(editor, 1), std::nullopt);
    EXPECT_FALSE(layer(1).matte);
    EXPECT_EQ(steps(), 1u);
}

// Switching source time on has to keep the picture as it was, so a reversed layer gets keys whose
// values fall. Switching it off where there is no remap makes no step.
TEST_F(LayerSettingsTest, SourceTimeOnAReversedLayerRunsBackwardsAndOffWithoutOneDoesNothing) {
    model::Layer reversed = spanning(solid_layer(1), 1, 3);
    reversed.reversed = true;
    open(project_with({std::move(reversed)}));
    set_source_time(editor, host, control_in_view(editor, 1), false);
    EXPECT_EQ(steps(), 0u);
    set_source_time(editor, host, control_in_view(editor, 1), true);
    // Stops the test here if there is no track, as the next line dereferences both the remap and
    // the track.
    ASSERT_TRUE(layer(1).time_remap && layer(1).time_remap->value.track());
    const auto& keys = layer(1).time_remap->value.track()->keys();
    ASSERT_EQ(keys.size(), 2u);
    // The layer spans 1 s to 3 s, so its keys run from 3 at the in point down to 1 at the out
    // point.
    EXPECT_DOUBLE_EQ(keys[0].value, 3);
    EXPECT_DOUBLE_EQ(keys[1].value, 1);
}

// The in and out points move as start + (point - start) * new stretch / old stretch, and the start
// itself stays put.
TEST_F(LayerSettingsTest, SpeedScalesTheInAndOutPointsAboutTheStart) {
    model::Layer slow = spanning(solid_layer(1), 1, 3);
    // The last argument of spanning is the start, so layer 2 begins at 2 and is visible from 3 to
    // 5.
    open(project_with({slow, spanning(solid_layer(2), 3, 5, 2)}));
    scrub_layer_speed(editor, host, control_in_view(editor, 1), 200);
    EXPECT_DOUBLE_EQ(layer(1).stretch, 2);
    // Layer 1 starts at 0 with a stretch of 1, so doubling it takes 1 to 2 and 3 to 6.
    EXPECT_DOUBLE_EQ(layer(1).in_point, 2);
    EXPECT_DOUBLE_EQ(layer(1).out_point, 6);
    // A full second passes between the scrubs, well beyond the 100 ms gaps that are joined in the
    // slider test, and two steps are expected.
    host.documents.clock += std::chrono::seconds(1);
    scrub_layer_speed(editor, host, control_in_view(editor, 2), 50);
    EXPECT_DOUBLE_EQ(layer(2).stretch, 0.5);
    // Halving about the start 2 gives 2 + (3 - 2) * 0.5 = 2.5 for the in point and 2 + (5 - 2) *
    // 0.5 = 3.5 for the out point.
    EXPECT_DOUBLE_EQ(layer(2).in_point, 2.5);
    EXPECT_DOUBLE_EQ(layer(2).out_point, 3.5);
    EXPECT_DOUBLE_EQ(layer(2).start, 2);
    EXPECT_EQ(steps(), 2u);
}

// A drag sends many values, and one undo should take back the whole drag. The percentages are
// absolute: each replaces the one before and does not multiply it.
TEST_F(LayerSettingsTest, SliderEventsCloseTogetherMakeOneStep) {
    open(two_solids());
    for (const double p : {120.0, 150.0, 180.0}) {
        scrub_layer_speed(editor, host, control_in_view(editor, 1), p);
        // The clock is moved by hand, so the test does not depend on how fast it runs.
        host.documents.clock += std::chrono::milliseconds(100);
    }
    EXPECT_DOUBLE_EQ(layer(1).stretch, 1.8);
    // The out point started at 3, and 3 * 1.8 = 5.4, the same as if 180 had been set at once.
    EXPECT_DOUBLE_EQ(layer(1).out_point, 5.4);
    EXPECT_EQ(steps(), 1u);
}

// A scrubbed width and what becomes of it. A missing width means the value is refused.
struct SizeCase {
    const char* name;
    double value;
    std::optional<std::uint32_t> width;  // none when refused
};

struct SolidSizeTest : EditorFixture, ::testing::WithParamInterface<SizeCase> {};

// Values are rounded to whole pixels and raised to at least 1; what is still too large or not
// finite is refused.
TEST_P(SolidSizeTest, RoundsRaisesAndRefuses) {
    const SizeCase& c = GetParam();
    open(project_with({solid_layer(1)}));
    const testing::Feedback said = feedback_of(
        host, [&] { scrub_solid_size(editor, host, control_in_view(editor, 1), SolidSide::Width, c.value); });
    const auto& solid = std::get<model::content::Solid>(layer(1).content);
    if (c.width) {
        EXPECT_EQ(solid.width, *c.width);
        EXPECT_EQ(steps(), 1u);
    } else {
        EXPECT_EQ(said, direct_toast(kInvalidText));
        // A refused value leaves the width the solid started with.
        EXPECT_EQ(solid.width, 100u);
        EXPECT_EQ(steps(), 0u);
    }
}

// The limit applies after rounding: 16384.4 becomes 16384 and is kept, while 16384.5 would become
// 16385 and is refused. Small values are raised instead, so -3 and 0 both give 1.
INSTANTIATE_TEST_SUITE_P(Cases, SolidSizeTest,
                         ::testing::Values(SizeCase{"Negative", -3, 1}, SizeCase{"Zero", 0, 1},
                                           SizeCase{"HalfRoundsUp", 200.5, 201},
                                           SizeCase{"JustUnderTheLimit", 16384.4, 16384},
                                           SizeCase{"AtHalfPastTheLimit", 16384.5, std::nullopt},
                                           SizeCase{"Infinite", std::numeric_limits<double>::infinity(), std::nullopt},
                                           SizeCase{"NotANumber", std::nan(""), std::nullopt}),
                         testing::case_name<SizeCase>);

// An edit that must change nothing, with an optional preparation that runs once the document is
// open.
struct RefusedCase {
    const char* name;
    std::function<void(EditorFixture&)> prepare;
    Edit edit;
    testing::Feedback said;
};

struct RefusedSettingTest : EditorFixture, ::testing::WithParamInterface<RefusedCase> {};

// Edits are handed layer 2, a null layer, which has no solid to resize or fit.
TEST_P(RefusedSettingTest, ChangesNothing) {
    const RefusedCase& c = GetParam();
    open(project_with({solid_layer(1), layer_of(2, model::content::Null{})}));
    // Copied before the preparation, which may alter the session but has to leave the project
    // alone.
    const model::Project before = project();
    // Calling an empty std::function throws, and cases without a preparation pass nullptr.
    if (c.prepare) c.prepare(*this);
    // The control is made inside the edit, after the preparation, so it names the composition then
    // in view.
    EXPECT_EQ(feedback_of(host, [&] { c.edit(editor, host, 2); }), c.said);
    EXPECT_EQ(project(), before);
    EXPECT_EQ(steps(), 0u);
}

// Points the view at a composition the project does not hold. The project itself is not edited, so
// it still compares equal.
void comp_gone(EditorFixture& t) { t.session().comp_in_view = 9; }

// The scrubs with a bad number use the null layer, which shows that the speed is checked for
// layers that are not solids too.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedSettingTest,
    ::testing::Values(RefusedCase{"FitANonSolid", nullptr,
                                  [](Editor& e, EditorHost& h, std::uint64_t id) {
                                      fit_solid_to_composition(e, h, control_in_view(e, id));
                                  },
                                  frame_refusal(kNothingText)},
                      RefusedCase{"FitWithTheCompositionGone", comp_gone,
                                  [](Editor& e, EditorHost& h, std::uint64_t id) {
                                      // Layer 2 is not a solid either, but the missing composition
                                      // is what is said, so that is looked up first.
                                      fit_solid_to_composition(e, h, control_in_view(e, id));
                                  },
                                  frame_refusal("That composition is gone.")},
                      RefusedCase{"SizeOfANonSolid", nullptr,
                                  [](Editor& e, EditorHost& h, std::uint64_t id) {
                                      scrub_solid_size(e, h, control_in_view(e, id), SolidSide::Height, 5);
                                  },
                                  direct_toast(kNothingText)},
                      RefusedCase{"BlendWithTheCompositionGone", comp_gone,
                                  [](Editor& e, EditorHost& h, std::uint64_t id) {
                                      choose_blend_mode(e, h, control_in_view(e, id), model::BlendMode::LinearDodge);
                                  },
                                  frame_refusal("That composition is gone.")},
                      RefusedCase{"LabelOfALayerGone", nullptr,
                                  [](Editor& e, EditorHost& h, std::uint64_t) {
                                      // The id passed in is ignored for 7, which no layer has. The
                                      // answer is the same message as for an empty selection.
                                      choose_label_colour(e, h, control_in_view(e, 7), model::LabelColor::Red);
                                  },
                                  frame_refusal("Select a layer first.")},
                      RefusedCase{"SpeedOfALayerGone", nullptr,
                                  [](Editor& e, EditorHost& h, std::uint64_t) {
                                      // The speed of 100 is a usable value, so the toast can only
                                      // be about the missing layer.
                                      scrub_layer_speed(e, h, control_in_view(e, 7), 100);
                                  },
                                  direct_toast("Select a layer first.")},
                      RefusedCase{"SpeedTooSlow", nullptr,
                                  [](Editor& e, EditorHost& h, std::uint64_t id) {
                                      // The value is a percentage, so this asks for a stretch of
                                      // 0.005, which is refused and not raised to the lowest
                                      // speed.
                                      scrub_layer_speed(e, h, control_in_view(e, id), 0.5);
                                  },
                                  direct_toast(kInvalidText)},
                      RefusedCase{"SpeedTooFast", nullptr,
                                  [](Editor& e, EditorHost& h, std::uint64_t id) {
                                      // A stretch of 200 is refused in the same way and not
                                      // lowered to the highest speed.
                                      scrub_layer_speed(e, h, control_in_view(e, id), 20000);
                                  },
                                  direct_toast(kInvalidText)},
                      RefusedCase{"SpeedNotANumber", nullptr,
                                  [](Editor& e, EditorHost& h, std::uint64_t id) {
                                      scrub_layer_speed(e, h, control_in_view(e, id), std::nan(""));
                                  },
                                  direct_toast(kInvalidText)}),
    testing::case_name<RefusedCase>);

}  // namespace
}  // namespace editor::commands
