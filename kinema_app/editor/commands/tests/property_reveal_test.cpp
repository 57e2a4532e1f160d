// Revealing one kind of property in the timeline rows of layers, and folding them again.

#include <string>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "editor/commands/property_reveal.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "editor/commands/timeline_rows.hpp"

namespace editor::commands {
namespace {

using document::PropertyReveal;
using testing::EditorFixture;
using testing::project_with;
using testing::solid_layer;

// Checks which layers are unfolded and which rows the timeline lists after the reveal commands.
// Two pieces of session state work together: the unfolded rows, kept as pairs of composition and
// layer, and one reveal that filters the property rows of the unfolded layers. A press unfolds the
// selected layers and sets the reveal. The same press again folds them and clears it, unless a
// layer was folded by hand in between.
const PropertyReveal kPosition = {PropertyReveal::Kind::Path, "/transform/position"};
const PropertyReveal kScale = {PropertyReveal::Kind::Path, "/transform/scale"};

struct PropertyRevealTest : EditorFixture {
    void SetUp() override { open(project_with({solid_layer(1), solid_layer(2), solid_layer(3)})); }
    // The unfolded layers of the composition in view.
    std::set<std::uint64_t> unfolded() {
        std::set<std::uint64_t> ids;
        for (const document::CompLayer& row : session().unfolded_rows)
            if (row.comp == session().comp_in_view) ids.insert(row.layer);
        return ids;
    }
    void fold(std::uint64_t layer) { toggle_fold(editor, host, session().comp_in_view, layer); }
    // The property paths the timeline shows, top to bottom.
    std::vector<std::string> shown_paths() {
        // Each entry is the layer id followed by the path, as in 2/transform/position, so one
        // comparison checks layer, property and order. Rows without a property, such as a layer's
        // own row, are left out.
        std::vector<std::string> paths;
        for (const TimelineRow& row : timeline_rows(editor))
            if (row.property) paths.push_back(std::to_string(row.layer) + row.property->path);
        return paths;
    }
};

TEST_F(PropertyRevealTest, SecondPressFoldsTheLayersUnlessOneWasFoldedByHand) {
    select({1, 2});
    toggle_property_reveal(editor, host, kPosition);
    EXPECT_EQ(unfolded(), (std::set<std::uint64_t>{1, 2}));
    EXPECT_EQ(shown_paths(), (std::vector<std::string>{"2/transform/position", "1/transform/position"}));

    // Folding by hand leaves the reveal set, so the reveal alone cannot decide what the next press
    // does. With layer 2 folded, that press opens it again, and only the one after folds both.
    fold(2);
    EXPECT_EQ(session().reveal, kPosition);
    toggle_property_reveal(editor, host, kPosition);
    EXPECT_EQ(unfolded(), (std::set<std::uint64_t>{1, 2}));
    EXPECT_EQ(session().reveal, kPosition);

    toggle_property_reveal(editor, host, kPosition);
    EXPECT_TRUE(unfolded().empty());
    EXPECT_EQ(session().reveal, PropertyReveal{});
    EXPECT_EQ(steps(), 0u);
}

TEST_F(PropertyRevealTest, AnotherKindSwitchesTheRowsAndKeepsOtherLayersOpen) {
    // Layer 3 is opened by hand and is not part of the selection used below.
    fold(3);
    select({1});
    toggle_property_reveal(editor, host, kPosition);
    // Another kind does not count as a second press, so nothing folds. The reveal holds for the
    // whole timeline, which is why layer 3 shows its scale row too.
    toggle_property_reveal(editor, host, kScale);
    EXPECT_EQ(unfolded(), (std::set<std::uint64_t>{1, 3}));
    EXPECT_EQ(shown_paths(), (std::vector<std::string>{"3/transform/scale", "1/transform/scale"}));
}

TEST_F(PropertyRevealTest, WithoutASelectionEveryLayerOfTheCompositionCounts) {
    toggle_property_reveal(editor, host, kPosition);
    EXPECT_EQ(unfolded(), (std::set<std::uint64_t>{1, 2, 3}));

    // An empty composition has no layer to unfold, so the second press must still clear the reveal
    // instead of waiting for layers to be open.
    open(project_with({}));
    toggle_property_reveal(editor, host, kPosition);
    EXPECT_EQ(session().reveal, kPosition);
    toggle_property_reveal(editor, host, kPosition);
    EXPECT_EQ(session().reveal, PropertyReveal{});
}

TEST_F(PropertyRevealTest, RevealEffectsSwitchesBothPanelsEvenWhenItFolds) {
    select({1});
    reveal_effects(editor, host);
    // The two folds by hand cancel out, so layer 1 is open again before the second press. The tabs
    // are moved away in between to show that the folding press sets them too.
    fold(1);
    editor.left_tab = 0;
    editor.inspector_tab = 0;
    fold(1);
    reveal_effects(editor, host);
    EXPECT_TRUE(unfolded().empty());
    EXPECT_EQ(editor.left_tab, 2u);
    EXPECT_EQ(editor.inspector_tab, 2u);
}

TEST_F(PropertyRevealTest, TimelineRowsFollowTheRevealAndHideShyLayers) {
    model::Layer shy = solid_layer(2);
    shy.shy = true;
    open(project_with({solid_layer(1), shy}));
    fold(1);
    // Counted with no reveal set, as the unfiltered size to compare with.
    const std::size_t every_row = timeline_rows(editor).size();
    EXPECT_GT(every_row, 3u);  // both layer rows and the transform rows of layer 1

    session().reveal = {PropertyReveal::Kind::Animated, {}};
    EXPECT_EQ(timeline_rows(editor).size(), 2u);  // nothing of a solid is animated
    // Layer 2 is the shy one, so only the row of layer 1 remains.
    session().hide_shy = true;
    ASSERT_EQ(timeline_rows(editor).size(), 1u);
    EXPECT_EQ(timeline_rows(editor)[0].layer, 1u);
}

TEST_F(PropertyRevealTest, FoldsBelongToTheirCompositionWhenLayerIdsRepeat) {
    model::Composition a = testing::comp(1);
    model::Composition b = testing::comp(2);
    for (model::Composition* c : {&a, &b}) c->layers = {solid_layer(1), solid_layer(2)};
    open(testing::project_of({a, b}));
    fold(1);
    const std::size_t unfolded_rows = timeline_rows(editor).size();
    EXPECT_GT(unfolded_rows, 2u);

    session().comp_in_view = 2;
    // Layer 1 is unfolded in composition 1 only, so here just the two layer rows show.
    EXPECT_EQ(timeline_rows(editor).size(), 2u);
    select({1});
    // The two presses open and fold layer 1 of composition 2. Matching by layer id alone would
    // also fold layer 1 of composition 1, which is checked last.
    toggle_property_reveal(editor, host, kPosition);
    toggle_property_reveal(editor, host, kPosition);
    EXPECT_TRUE(unfolded().empty());

    session().comp_in_view = 1;
    EXPECT_EQ(unfolded(), (std::set<std::uint64_t>{1}));
}

}  // namespace
}  // namespace editor::commands
