// The layer inspector's mask rows: mode, invert, delete and the focused mask.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "command_feedback.hpp"
#include "control_in_view.hpp"
#include "editor/commands/mask_edits.hpp"
#include "editor/commands/testing/editor_fixture.hpp"

namespace editor::commands {
namespace {

using testing::control_in_view;
using testing::EditorFixture;
using testing::feedback_of;
using testing::frame_refusal;
using testing::layer_of;
using testing::locked;
using testing::project_with;
using testing::solid_layer;

// A mask told apart from the others by its feather.
model::Mask mask_with_feather(double feather) {
    model::Mask mask;
    mask.feather = feather;
    return mask;
}

// A layer with three masks, feathered 0, 1 and 2.
model::Layer with_masks(model::Layer layer) {
    // The feather serves as the mask's identity: it stays with the mask when a deletion shifts the
    // indices, so feathers() shows which masks are left.
    for (const double f : {0.0, 1.0, 2.0}) layer.masks.push_back(mask_with_feather(f));
    return layer;
}

// A text layer with three masks whose text follows mask `followed`.
model::Layer text_following(std::uint64_t id, std::uint32_t followed) {
    model::TextLayer text;
    text.path = model::TextOnPath{followed, 0.0};
    return with_masks(layer_of(id, std::move(text)));
}

// The dereference relies on every feather being a constant, as mask_with_feather() sets it; an
// animated feather has no constant to read.
std::vector<double> feathers(const model::Layer& layer) {
    std::vector<double> out;
    for (const model::Mask& mask : layer.masks) out.push_back(*mask.feather.constant());
    return out;
}

struct MaskEditsTest : EditorFixture {
    // The index is not checked here, so it must be below the layer's mask count.
    const model::Mask& mask(std::uint64_t id, std::size_t i) { return layer(id).masks[i]; }
    // Gives the index of the mask that the text follows, or nothing when the text has no path. The
    // layer must hold text, since std::get throws for other content.
    std::optional<std::uint64_t> followed(std::uint64_t id) {
        const auto& path = std::get<model::TextLayer>(layer(id).content).path;
        return path ? std::optional<std::uint64_t>(path->mask) : std::nullopt;
    }
};

TEST_F(MaskEditsTest, ModeAndInvertChangeThatMaskOnly) {
    open(project_with({with_masks(solid_layer(1))}));
    choose_mask_mode(editor, host, control_in_view(editor, 1), 1, model::MaskMode::Intersect);
    set_mask_inverted(editor, host, control_in_view(editor, 1), 2, true);
    EXPECT_EQ(mask(1, 1).mode, model::MaskMode::Intersect);
    EXPECT_EQ(mask(1, 0).mode, model::MaskMode::Add);
    EXPECT_TRUE(mask(1, 2).inverted);
    EXPECT_FALSE(mask(1, 1).inverted);
    // Edits to two different masks stay two steps instead of merging into one.
    EXPECT_EQ(steps(), 2u);
    EXPECT_EQ(last_label(), "Change mask");

    // None is a mode like the others: the mask stops at that value but keeps its place, so the
    // layer still has three masks.
    choose_mask_mode(editor, host, control_in_view(editor, 1), 0, model::MaskMode::None);
    EXPECT_EQ(layer(1).masks.size(), 3u);
    EXPECT_EQ(mask(1, 0).mode, model::MaskMode::None);
}

TEST_F(MaskEditsTest, DeletingKeepsTheOthersInOrder) {
    open(project_with({with_masks(solid_layer(1))}));
    delete_mask(editor, host, control_in_view(editor, 1), 1);
    // Removing index 1 from feathers 0, 1, 2 has to leave 0 and 2, which also shows that the right
    // mask went.
    EXPECT_EQ(feathers(layer(1)), (std::vector<double>{0, 2}));
    EXPECT_EQ(steps(), 1u);
    EXPECT_EQ(last_label(), "Change mask");
}

// `followed` and `deleted` are indices before the deletion, and `followed_after` is the index
// afterwards, empty when the text follows no mask any more.
struct FollowCase {
    const char* name;
    std::uint32_t followed, deleted;
    std::optional<std::uint64_t> followed_after;
};

struct TextPathTest : MaskEditsTest, ::testing::WithParamInterface<FollowCase> {};

TEST_P(TextPathTest, TheTextKeepsItsOutline) {
    const FollowCase& c = GetParam();
    open(project_with({text_following(1, c.followed)}));
    delete_mask(editor, host, control_in_view(editor, 1), c.deleted);
    EXPECT_EQ(followed(1), c.followed_after);
}

// The stored index has to keep naming the same mask. Following 2 and deleting 0 gives 1, because
// the mask moved down one place; following 0 and deleting 2 changes nothing. Deleting the followed
// mask itself clears the path, so the text does not jump to the mask that takes over index 1.
INSTANTIATE_TEST_SUITE_P(Cases, TextPathTest,
                         ::testing::Values(FollowCase{"ALowerMask", 2, 0, 1}, FollowCase{"TheFollowedMask", 1, 1, {}},
                                           FollowCase{"AHigherMask", 0, 2, 0}),
                         testing::case_name<FollowCase>);

// `layer` and `mask` say what the edit aims at, and `comp_gone` points the view at a missing
// composition before the edits run.
struct RefusedMaskEdit {
    const char* name;
    std::uint64_t layer;
    std::uint32_t mask;
    bool comp_gone;
    const char* toast;
};

struct RefusedMaskEditTest : MaskEditsTest, ::testing::WithParamInterface<RefusedMaskEdit> {};

TEST_P(RefusedMaskEditTest, EveryEditIsRefusedAndChangesNothing) {
    const RefusedMaskEdit& c = GetParam();
    // The edits are kept as lambdas so that control_in_view() runs when they are called, after the
    // project is open and the view may have been changed. Building the controls here would be too
    // early.
    const std::vector<std::function<void()>> edits = {
        [&] { choose_mask_mode(editor, host, control_in_view(editor, c.layer), c.mask, model::MaskMode::Subtract); },
        [&] { set_mask_inverted(editor, host, control_in_view(editor, c.layer), c.mask, true); },
        [&] { delete_mask(editor, host, control_in_view(editor, c.layer), c.mask); },
    };
    open(project_with({with_masks(solid_layer(1)), locked(with_masks(solid_layer(2)))}));
    // A copy of the whole project is compared afterwards, so a partial change anywhere in it would
    // show.
    const model::Project before = project();
    // No composition has id 9, so the controls built from here on refer to one that does not
    // exist.
    if (c.comp_gone) session().comp_in_view = 9;
    for (const auto& edit : edits) EXPECT_EQ(feedback_of(host, edit), frame_refusal(c.toast));
    EXPECT_EQ(project(), before);
    EXPECT_EQ(steps(), 0u);
}

// Each row breaks one condition and leaves the others in order, so the toast shows which check
// refused the edit. Mask index 3 is the first one past the three masks, and layer 5 is not in the
// project.
INSTANTIATE_TEST_SUITE_P(Cases, RefusedMaskEditTest,
                         ::testing::Values(RefusedMaskEdit{"CompositionGone", 1, 0, true, "That composition is gone."},
                                           RefusedMaskEdit{"LayerGone", 5, 0, false, "Select a layer first."},
                                           RefusedMaskEdit{"LockedLayer", 2, 0, false,
                                                           "This layer is locked. Unlock it to change it."},
                                           RefusedMaskEdit{"MaskGone", 1, 3, false, "There is nothing to do here."}),
                         testing::case_name<RefusedMaskEdit>);

TEST_F(MaskEditsTest, EditPointsFocusesAndUnfocusesWithoutAStep) {
    // The layer is locked on purpose: focusing a mask changes the selection and not the project,
    // so the lock must not refuse it.
    open(project_with({locked(with_masks(solid_layer(1)))}));
    select({1});
    // A shape item is selected beforehand so that the test can see the mask focus replace it.
    session().selection.shape_item = document::ShapeItemRef{1, {0}};
    toggle_mask_edit_points(editor, host, control_in_view(editor, 1), 2, false);
    EXPECT_EQ(session().selection.focus, (document::MaskFocus{1, 2}));
    EXPECT_EQ(session().selection.layers, (std::vector<std::uint64_t>{1}));
    EXPECT_FALSE(session().selection.shape_item);

    // The last argument decides the direction: false focuses the mask, as above, and true clears
    // the focus.
    toggle_mask_edit_points(editor, host, control_in_view(editor, 1), 2, true);
    EXPECT_FALSE(session().selection.focus);
    EXPECT_EQ(steps(), 0u);
}

TEST_F(MaskEditsTest, DeletingTheFocusedLastMaskDropsTheFocus) {
    open(project_with({with_masks(solid_layer(1))}));
    toggle_mask_edit_points(editor, host, control_in_view(editor, 1), 2, false);
    delete_mask(editor, host, control_in_view(editor, 1), 2);
    // With mask 2 gone the layer has indices 0 and 1, so a focus left on 2 would name no mask.
    EXPECT_FALSE(session().selection.focus);
}

TEST_F(MaskEditsTest, DeletingAMaskMovesTheFocusWithTheMaskItWasOn) {
    struct Case {
        std::uint32_t focused;
        std::uint32_t deleted;
        std::optional<document::MaskFocus> after;
    };
    // The focus follows the same index rule as text on a path: focus 2 becomes 1 when mask 0 goes,
    // focus 0 stays when mask 1 goes, and deleting the focused mask leaves no focus.
    for (const Case& c :
         {Case{2, 0, document::MaskFocus{1, 1}}, Case{1, 1, std::nullopt}, Case{0, 1, document::MaskFocus{1, 0}}}) {
        SCOPED_TRACE(::testing::Message() << c.focused << " " << c.deleted);
        open(project_with({with_masks(solid_layer(1))}));
        toggle_mask_edit_points(editor, host, control_in_view(editor, 1), c.focused, false);
        delete_mask(editor, host, control_in_view(editor, 1), c.deleted);
        EXPECT_EQ(session().selection.focus, c.after);
    }
}

// Keys selected on masks of layer 1 at 1 s, and one each on another property and layer.
std::vector<document::SelectedKey> mask_keys(std::vector<std::string> paths) {
    std::vector<document::SelectedKey> keys;
    for (std::string& path : paths) keys.push_back({std::move(path), 1, 1.0});
    // These two have to survive the deletion unchanged. The opacity key is not on a mask, and the
    // last key has a path that would be renumbered if it were on layer 1 instead of layer 2.
    keys.push_back({"/transform/opacity", 1, 1.0});
    keys.push_back({"/masks/2/feather", 2, 1.0});
    return keys;
}

TEST_F(MaskEditsTest, DeletingAMaskDropsItsSelectedKeysAndRenumbersLaterOnesInViewOnly) {
    // Deleting mask 1 drops both "/masks/1/path" and the bare "/masks/1", turns 2 into 1 and turns
    // 10 into 9. Index 10 shows that the number is read whole, since matching on the prefix
    // "/masks/1" would drop that key as well.
    const std::vector<document::SelectedKey> before =
        mask_keys({"/masks/0/path", "/masks/1/path", "/masks/1", "/masks/2/feather", "/masks/10/path"});
    const struct {
        const char* name;
        std::uint64_t control_comp;
        std::vector<document::SelectedKey> after;
    } cases[] = {
        {"in view", 2, mask_keys({"/masks/0/path", "/masks/1/feather", "/masks/9/path"})},
        {"another composition", 1, before},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model::Composition other = testing::comp(2);
        // Layer id 1 exists in both compositions, so the deletion succeeds in either case and the
        // composition id alone decides whether the selection is touched.
        other.layers = {with_masks(solid_layer(1)), with_masks(solid_layer(2))};
        model::Project p = project_with({with_masks(solid_layer(1))});
        p.comps.push_back(std::move(other));
        open(std::move(p));
        session().comp_in_view = 2;
        session().selection.keys = before;
        toggle_mask_edit_points(editor, host, control_in_view(editor, 1), 2, false);
        // The control is built by hand because control_in_view() could not name a composition
        // other than the one in view.
        delete_mask(editor, host, {session().session_number, c.control_comp, 1}, 1);
        EXPECT_EQ(steps(), 1u);
        EXPECT_EQ(session().selection.keys, c.after);
        // The focus was on mask 2 in composition 2. It moves to 1 when the mask was deleted there
        // and stays at 2 when the deletion was in composition 1.
        EXPECT_EQ(session().selection.focus, (document::MaskFocus{1, c.control_comp == 2 ? 1u : 2u}));
    }
}

}  // namespace
}  // namespace editor::commands
