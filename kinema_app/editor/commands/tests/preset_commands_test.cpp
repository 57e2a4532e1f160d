// Animation presets on the selected layers.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "animation/kind_functions.hpp"
#include "editor/commands/preset_commands.hpp"
#include "command_feedback.hpp"
#include "editor/commands/testing/editor_fixture.hpp"

namespace editor::commands {
namespace {

using testing::EditorFixture;
using testing::project_with;
using testing::solid_layer;

// These numbers are passed to `apply_preset_to_selection` as they are, so they must match the
// order of its presets.
constexpr std::uint8_t kFadeIn = 0;
constexpr std::uint8_t kTypewriter = 11;

// Evaluates the opacity at time `t`, so a test can check the animation's effect without knowing
// its keys.
double opacity_at(const model::Layer& layer, double t) {
    return animation::animated_value_at_number(layer.transform.opacity.value, t);
}

struct PresetCommandsTest : EditorFixture {};

TEST_F(PresetCommandsTest, AnimatesEverySelectedLayerFromThePlayhead) {
    open(project_with({solid_layer(1), solid_layer(2), solid_layer(3)}));
    session().template_origin = 0;
    select({1, 3});
    session().playhead = 2;
    // The fade starts at the playhead and lasts this long, so opacity is 0 at 2 s and reaches 1 at
    // 2 + 0.5 = 2.5 s.
    editor.preset_duration = 0.5;
    apply_preset_to_selection(editor, host, kFadeIn);
    for (const std::uint64_t id : {1u, 3u}) {
        EXPECT_DOUBLE_EQ(opacity_at(layer(id), 2), 0.0);
        EXPECT_DOUBLE_EQ(opacity_at(layer(id), 2.5), 1.0);
    }
    // A non-null `constant()` means the value has no animation, so the unselected layer between
    // the two was left alone.
    EXPECT_NE(layer(2).transform.opacity.value.constant(), nullptr);
    // Two layers changed, but a single undo takes both back.
    EXPECT_EQ(steps(), 1u);
    EXPECT_EQ(last_label(), "Fade in");
    ASSERT_EQ(host.tour_steps().size(), 1u);
    EXPECT_EQ(host.tour_steps()[0].second, "animate");
}

// `name` becomes part of the test's name, so it must be unique and made of letters and digits.
struct PresetRefusal {
    const char* name;
    bool second_locked;
    std::uint8_t preset;
    const char* toast;
};

struct PresetRefusalTest : EditorFixture, ::testing::WithParamInterface<PresetRefusal> {};

// The presets apply to all selected layers or none. In the locked case layer 1 could take the
// fade, yet it stays unanimated because layer 2 refuses.
TEST_P(PresetRefusalTest, ChangesNoSelectedLayer) {
    model::Layer second = solid_layer(2);
    second.locked = GetParam().second_locked;
    open(project_with({solid_layer(1), second}));
    session().template_origin = 0;
    select({1, 2});
    EXPECT_EQ(feedback_of(host, [&] { apply_preset_to_selection(editor, host, GetParam().preset); }),
              testing::frame_refusal(GetParam().toast));
    EXPECT_NE(layer(1).transform.opacity.value.constant(), nullptr);
    EXPECT_EQ(steps(), 0u);
    EXPECT_TRUE(host.tour_steps().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PresetRefusalTest,
    ::testing::Values(PresetRefusal{"Locked", true, kFadeIn, "This layer is locked. Unlock it to change it."},
                      PresetRefusal{"TextPresetOnASolid", false, kTypewriter, "Select a text layer first."},
                      PresetRefusal{"NoSuchPreset", false, 20, "That value cannot be used."}),
    testing::case_name<PresetRefusal>);

// Checked first without a document and then with one open but nothing selected. Both give the
// toast directly, not by way of the edit frame.
TEST_F(PresetCommandsTest, AsksForALayerDirectly) {
    const auto apply = [&] { apply_preset_to_selection(editor, host, kFadeIn); };
    EXPECT_EQ(feedback_of(host, apply), testing::direct_toast("Select a layer first."));
    open(project_with({solid_layer(1)}));
    session().template_origin = 0;
    EXPECT_EQ(feedback_of(host, apply), testing::direct_toast("Select a layer first."));
    EXPECT_EQ(steps(), 0u);
    EXPECT_TRUE(host.tour_steps().empty());
}

TEST_F(PresetCommandsTest, AnUnknownMovementMovesSmoothly) {
    // The layer after a fade-in with each movement.
    const auto faded = [&](std::uint8_t movement) {
        editor.documents = {};
        open(project_with({solid_layer(1)}));
        select({1});
        // The movement is an editor setting that outlasts the documents, so each call sets it
        // anew.
        editor.preset_ease = movement;
        apply_preset_to_selection(editor, host, kFadeIn);
        // The layer is returned by value, which keeps the result usable after the next call throws
        // the document away.
        return layer(1);
    };
    const model::Layer smooth = faded(1);
    // Movement 0 must give a different layer. Without this check the two comparisons below would
    // pass even if the setting were ignored.
    EXPECT_NE(faded(0), smooth);
    EXPECT_EQ(faded(3), smooth);
    EXPECT_EQ(faded(255), smooth);
}

}  // namespace
}  // namespace editor::commands
