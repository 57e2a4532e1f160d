// The shape contents panel: the items the "Add" menu makes and where they go, the paint
// and line-end menus, and the "Dashes" slider as a gesture.

#include <chrono>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "command_feedback.hpp"
#include "control_in_view.hpp"
#include "editor/commands/shape_contents_edits.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "shape_test_layers.hpp"

namespace editor::commands {
namespace {

using document::PaintKind;
using model::Vec2;
using testing::control_in_view;
using testing::EditorFixture;
using testing::group;
using testing::Items;
using testing::items_of;
using testing::rect;
using testing::red_stroke;
using testing::shape_layer;
using testing::white_fill;

using Path = std::vector<std::size_t>;

// The colour that white_fill() paints with, restated here for the new outline's paint and for the
// first stop of the gradient made from the fill.
constexpr model::Color kWhite{1, 1, 1, 1};

// The tests that loop over cases call open_shapes() again for each one. Opening brings back the
// original items and starts the step count from zero, so a case can expect an exact number of
// steps.
struct ShapeContentsTest : EditorFixture {
    // Shape layer 1 starts with a rectangle, 2 with a group; 3 is a text layer, 4 a locked
    // shape layer. Layer 1 holds a fill at 1 and a stroke at 2.
    void open_shapes() {
        // The order of layer 1's items fixes the paths used below: {0} is the rectangle without
        // paint, {1} the fill, {2} the stroke, and an added item lands at 3.
        open(testing::project_with({shape_layer(1, {rect(1), white_fill(), red_stroke()}),
                                    shape_layer(2, {group("G", {rect(2)}), rect(3)}),
                                    testing::layer_of(3, model::TextLayer{}), testing::locked(shape_layer(4, {}))}));
        session().template_origin = 0;
        select({1});
    }
    // Reaches top-level items only and does not check `at`, so a test must know the list is long
    // enough before it calls this.
    const model::ShapeItem& item(std::uint64_t layer_id, std::size_t at) { return items_of(layer(layer_id))[at]; }
    // std::get throws if item 2 is no longer a stroke, so an edit that shifts layer 1's list fails
    // here at once.
    const model::StrokeItem& stroke() { return std::get<model::StrokeItem>(item(1, 2).v); }
    // Moves the host's edit clock forward by hand, so the tests of merging scrubs wait for no real
    // time. The cast cuts the seconds down to whole ticks of that clock.
    void later(double seconds) {
        host.documents.clock +=
            std::chrono::duration_cast<document::EditClock::duration>(std::chrono::duration<double>(seconds));
    }
};

TEST_F(ShapeContentsTest, EveryAddEntryAppendsItsItemAtTheEndOfTheTopLevelList) {
    struct Case {
        const char* name;
        NewShapeItem kind;
        model::ShapeItem item;
    };
    // These are the exact starting values of each new item. The comparison covers the whole item,
    // so a changed default for any menu entry has to be changed here too.
    const std::vector<Case> cases = {
        {"draw on", NewShapeItem::DrawOn, {model::shape::Trim{0.0, 1.0, model::Angle{0}, false}}},
        {"repeat",
         NewShapeItem::Repeat,
         {model::Repeater{3.0, 0.0, Vec2{0, 0}, Vec2{100, 0}, Vec2{1, 1}, model::Angle{0}, 1.0, 1.0, false}}},
        {"grow or shrink", NewShapeItem::GrowOrShrink, {model::shape::Offset{10.0, model::LineJoin::Miter, 4}}},
        {"wobble", NewShapeItem::Wobble, {model::shape::Wiggle{10.0, 3.0, 1.0, 0}}},
        {"round corners", NewShapeItem::RoundCorners, {model::shape::RoundCorners{20.0}}},
        {"outline",
         NewShapeItem::Outline,
         {model::StrokeItem{
             model::SolidPaint{kWhite}, 1.0, 6.0, model::LineCap::Round, model::LineJoin::Round, 4, {}, 0.0}}},
        {"fill", NewShapeItem::Fill, white_fill()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open_shapes();
        // Counted after opening and compared as a difference, because the host and its list of
        // tour steps live on from case to case.
        const std::size_t told = host.tour_steps().size();
        add_shape_item(editor, host, control_in_view(editor, 1), c.kind);
        // Three items and the new one. This has to be an ASSERT, since item(1, 3) would read past
        // the end of a shorter list.
        ASSERT_EQ(items_of(layer(1)).size(), 4u);
        EXPECT_EQ(item(1, 3), c.item);
        EXPECT_EQ(steps(), 1u);
        EXPECT_EQ(last_label(), "Change shape");
        // The pair is composition, then layer: adding an item unfolds layer 1 of composition 1 so
        // that the new item can be seen.
        EXPECT_TRUE(session().unfolded_rows.contains({1, 1}));
        ASSERT_EQ(host.tour_steps().size(), told + 1);
        EXPECT_EQ(host.tour_steps().back().second, "modifier");
    }
}

// Layer 2 holds a group and then rect(3). The fill goes after rect(2) inside the group, not after
// rect(3), because the first item decides where an added one belongs.
TEST_F(ShapeContentsTest, AddingToALayerThatStartsWithAGroupAppendsInsideTheGroup) {
    open_shapes();
    add_shape_item(editor, host, control_in_view(editor, 2), NewShapeItem::Fill);
    EXPECT_EQ(items_of(layer(2)), (Items{group("G", {rect(2), white_fill()}), rect(3)}));
}

TEST_F(ShapeContentsTest, AddRefusalsLeaveTheLayerFoldedAndTheTourUntold) {
    struct Case {
        const char* name;
        std::uint64_t layer;
        std::string toast;
    };
    // Layer 9 is in no composition opened here. Layer 4 is a shape layer, so its lock alone is the
    // reason for its refusal.
    const std::vector<Case> cases = {
        {"text layer", 3, "Select a shape layer first."},
        {"locked", 4, "This layer is locked. Unlock it to change it."},
        {"gone", 9, "Select a layer first."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open_shapes();
        const std::size_t told = host.tour_steps().size();
        EXPECT_EQ(
            testing::feedback_of(
                host, [&] { add_shape_item(editor, host, control_in_view(editor, c.layer), NewShapeItem::Fill); }),
            testing::frame_refusal(c.toast));
        EXPECT_EQ(steps(), 0u);
        // Nothing was selected as unfolded by opening, so an empty set shows that a refused
        // addition stops before it unfolds the row.
        EXPECT_TRUE(session().unfolded_rows.empty());
        EXPECT_EQ(host.tour_steps().size(), told);
    }
}

TEST_F(ShapeContentsTest, RingsOnAWhiteFillThenOneColourGivesTheWhiteBack) {
    open_shapes();
    // The last two arguments are the two menus, paint kind and line end; nullopt leaves that
    // property of the item as it is.
    choose_shape_paint(editor, host, control_in_view(editor, 1), Path{1}, PaintKind::Radial, std::nullopt);
    const auto& rings = std::get<model::Gradient>(std::get<model::FillItem>(item(1, 1).v).paint);
    // The fill's own white becomes the first stop and a dark colour the second. Keeping the old
    // colour at stop 0 is what lets the way back to one colour restore it.
    EXPECT_EQ(rings, (model::Gradient{model::GradientKind::Radial,
                                      Vec2{-100, 0},
                                      Vec2{100, 0},
                                      {{0, kWhite}, {1, model::Color{0.1, 0.1, 0.15, 1}}}}));
    choose_shape_paint(editor, host, control_in_view(editor, 1), Path{1}, PaintKind::Solid, std::nullopt);
    EXPECT_EQ(item(1, 1), white_fill());
    // The clock does not move between the two choices, yet they make two steps: menu choices are
    // not merged the way slider scrubs are.
    EXPECT_EQ(steps(), 2u);
    EXPECT_EQ(last_label(), "Change shape");
}

TEST_F(ShapeContentsTest, LineEndsChangeAStrokeAndLeaveAFillAlone) {
    open_shapes();
    choose_shape_paint(editor, host, control_in_view(editor, 1), Path{2}, std::nullopt, model::LineCap::Square);
    EXPECT_EQ(stroke().cap, model::LineCap::Square);
    EXPECT_EQ(steps(), 1u);
    // A line end chosen for a fill is accepted without effect. It is not a refusal, but its
    // feedback differs from the default Feedback that a dash scrub on a fill gives, as the last
    // field is true.
    EXPECT_EQ(testing::feedback_of(host,
                                   [&] {
                                       choose_shape_paint(editor, host, control_in_view(editor, 1), Path{1},
                                                          std::nullopt, model::LineCap::Round);
                                   }),
              (testing::Feedback{{}, 0, true}));
    EXPECT_EQ(steps(), 1u);
}

// Path {0} is the rectangle, which has no paint to change. Unlike a line end on a fill, this is
// refused with a message.
TEST_F(ShapeContentsTest, APaintMenuOnAnItemWithoutPaintIsRefused) {
    open_shapes();
    EXPECT_EQ(testing::feedback_of(host,
                                   [&] {
                                       choose_shape_paint(editor, host, control_in_view(editor, 1), Path{0},
                                                          PaintKind::Linear, std::nullopt);
                                   }),
              testing::frame_refusal("There is nothing to do here."));
    EXPECT_EQ(steps(), 0u);
}

TEST_F(ShapeContentsTest, DashesAreEvenDashAndGapWithinTheirRange) {
    struct Case {
        const char* name;
        double value;
        std::vector<double> dashes;
    };
    // A value v gives a dash and a gap of v each. Below 0.5 the line becomes solid with an empty
    // list, and above 10000 the value is held there, so 20000 gives {10000, 10000}.
    const std::vector<Case> cases = {
        {"below half a unit", 0.4, {}},
        {"half a unit", 0.5, {0.5, 0.5}},
        {"beyond the largest", 20000, {10000, 10000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open_shapes();
        scrub_stroke_dashes(editor, host, control_in_view(editor, 1), Path{2},
                            20);  // dashed first, so that 0.4 changes something
        // A full second apart, the two scrubs count as separate gestures, which is why two steps
        // are expected below.
        later(1);
        scrub_stroke_dashes(editor, host, control_in_view(editor, 1), Path{2}, c.value);
        std::vector<double> dashes;
        // constant() is dereferenced unchecked, so this relies on the slider writing fixed numbers
        // and not animated ones.
        for (const model::AnimNumber& d : stroke().dashes) dashes.push_back(*d.constant());
        EXPECT_EQ(dashes, c.dashes);
        EXPECT_EQ(steps(), 2u);
        EXPECT_EQ(last_label(), "Change shape");
    }
}

// A scrub 0.3 s after the one before joins its step; one 0.7 s after starts a new step. The exact
// limit between the two is not pinned here.
TEST_F(ShapeContentsTest, ScrubsCloseTogetherMakeOneStep) {
    open_shapes();
    scrub_stroke_dashes(editor, host, control_in_view(editor, 1), Path{2}, 5);
    later(0.3);
    scrub_stroke_dashes(editor, host, control_in_view(editor, 1), Path{2}, 8);
    EXPECT_EQ(steps(), 1u);
    later(0.7);
    scrub_stroke_dashes(editor, host, control_in_view(editor, 1), Path{2}, 9);
    EXPECT_EQ(steps(), 2u);
}

TEST_F(ShapeContentsTest, DashRefusalsAreToastsOnly) {
    struct Case {
        const char* name;
        std::uint64_t layer;
        Path path;
        double value;
        std::string toast;
    };
    // Infinity is refused, not held at the largest dash. Layer 4 has no items at all, so its toast
    // also shows that the lock is checked before the path.
    const std::vector<Case> cases = {
        {"not a number", 1, {2}, std::numeric_limits<double>::quiet_NaN(), "That value cannot be used."},
        {"endless", 1, {2}, std::numeric_limits<double>::infinity(), "That value cannot be used."},
        {"locked", 4, {0}, 5, "This layer is locked. Unlock it to change it."},
        {"not a paint", 1, {0}, 5, "There is nothing to do here."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open_shapes();
        // A copy, so that the comparison after the scrub is with the old contents and not with the
        // project itself.
        const model::Project before = project();
        // The slider's refusals are direct toasts, while the menus above report theirs as frame
        // refusals.
        EXPECT_EQ(
            testing::feedback_of(
                host, [&] { scrub_stroke_dashes(editor, host, control_in_view(editor, c.layer), c.path, c.value); }),
            testing::direct_toast(c.toast));
        EXPECT_EQ(project(), before);
        EXPECT_EQ(steps(), 0u);
    }
}

// A fill has paint but no dashes. The scrub ends silently, where the same scrub on the rectangle
// at {0} is refused with a toast.
TEST_F(ShapeContentsTest, DashesOnAFillChangeNothing) {
    open_shapes();
    EXPECT_EQ(
        testing::feedback_of(host, [&] { scrub_stroke_dashes(editor, host, control_in_view(editor, 1), Path{1}, 5); }),
        testing::Feedback{});
    EXPECT_EQ(steps(), 0u);
}

}  // namespace
}  // namespace editor::commands
