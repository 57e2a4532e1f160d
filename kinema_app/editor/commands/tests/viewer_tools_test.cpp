// The pen, text and puppet pin tools: the points, layers and pins a press makes, their
// undo steps and refusals.

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "command_feedback.hpp"
#include "editor/commands/edit_frame.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "editor/commands/viewer_tools.hpp"
#include "model/effect.hpp"
#include "model/new_layer.hpp"

namespace editor::commands {
namespace {

using testing::box_at;
using testing::EditorFixture;
using testing::layer_of;
using testing::locked;
using testing::placed;
using testing::project_with;
using testing::solid_layer;

// The layer with a puppet effect after a blur, holding pins at these points.
model::Layer with_pins(model::Layer layer, const std::vector<animation::Vec2>& at) {
    // The blur comes first, so the puppet sits at effect index 1 and code that assumed index 0
    // would fail. Start and target of a pin are the same point, so the pins deform nothing yet.
    model::effects::Puppet puppet;
    for (const animation::Vec2& p : at) puppet.pins.push_back({p, model::AnimVec2(p)});
    layer.effects.push_back({true, model::Effect{model::effects::Blur{}}});
    layer.effects.push_back({true, model::Effect{puppet}});
    return layer;
}

// These tests call the tool functions directly with composition points, so no viewport is needed;
// only the zoom matters, for distances given in pixels.
struct ViewerToolsTest : EditorFixture {
    ViewerToolsTest() {
        host.canvas_origin = ViewerPoint{0, 0};
        host.view = canvas::surface::ViewTransform{};
    }
    // Throws when the effect is absent or is not a puppet, which fails the test instead of reading
    // the wrong effect. The default index 1 fits layers built by with_pins.
    const std::vector<model::PuppetPin>& pins(std::uint64_t id, std::size_t effect = 1) {
        return std::get<model::effects::Puppet>(layer(id).effects.at(effect).effect).pins;
    }
    const drag::Pin* pin_drag() { return editor.drag ? std::get_if<drag::Pin>(&*editor.drag) : nullptr; }
};

// The closing distance is 8 pixels divided by the zoom and is measured in a straight line: (5, 6)
// is about 7.8 away and closes, (8, 1) is about 8.06 away and does not. At zoom 0.5 the reach is
// 16 units, at zoom 4 only 2. With two points even a press exactly on the first one adds a third.
TEST_F(ViewerToolsTest, ThePenClosesOnlyAPathOfThreePointsNearItsFirst) {
    struct Case {
        const char* name;
        std::size_t points;  // already placed, from (0, 0) on
        CompPoint at;
        double zoom;
        bool closes;
    };
    const Case cases[] = {
        {"two points: the first is added again", 2, {0, 0}, 1, false},
        {"three points, within 8 pixels", 3, {5, 6}, 1, true},
        {"three points, beyond 8 pixels", 3, {8, 1}, 1, false},
        {"zoomed out: 16 units", 3, {15, 0}, 0.5, true},
        {"zoomed in: 2 units", 3, {3, 0}, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editor = Editor{};
        open(project_with({}));
        host.view = canvas::surface::ViewTransform{0, 0, c.zoom, 0};
        const std::vector<CompPoint> first = {{0, 0}, {100, 0}, {100, 100}};
        // Takes the first two or three of the points above; a case must not ask for more than the
        // three listed.
        editor.pen_points.assign(first.begin(), first.begin() + static_cast<std::ptrdiff_t>(c.points));
        pen_tool_click(editor, host, c.at);
        // Closing turns the points into a layer, empties the list and records an undo step. Until
        // then the points live only in the editor, and adding one leaves the history alone.
        if (c.closes) {
            EXPECT_TRUE(editor.pen_points.empty());
            EXPECT_EQ(last_label(), "New shape");
        } else {
            EXPECT_EQ(editor.pen_points.size(), c.points + 1);
            EXPECT_EQ(editor.pen_points.back(), c.at);
            EXPECT_EQ(steps(), 0u);
        }
    }
}

TEST_F(ViewerToolsTest, TheTextToolTypesIntoTheTopmostTextLayer) {
    model::TextLayer text;
    text.text = "Hi";
    open(project_with({layer_of(1, text), solid_layer(2)}));
    add_drawn_box(box_at(1, 0, 0));
    add_drawn_box(box_at(2, 200, 0));
    // Starts with another layer selected, so the check below shows that the press moves the
    // selection to the text layer.
    select({2});
    text_tool_click(editor, host, {50, 50});
    EXPECT_EQ(session().selection, only_layer(1));
    ASSERT_TRUE(editor.text_edit);
    // The caret goes behind the two letters of "Hi". Starting to type is not an undo step by
    // itself.
    EXPECT_EQ(*editor.text_edit, (TextEdit{*current_view(editor), 1, 2, 0, std::nullopt}));
    EXPECT_EQ(steps(), 0u);
}

TEST_F(ViewerToolsTest, TheTextToolMakesATextLayerElsewhere) {
    struct Case {
        const char* name;
        CompPoint at;
    };
    // Layer 3, a shape, lies on top of the text layer 1; beside both is empty canvas.
    const Case cases[] = {{"on a shape above a text", {50, 50}}, {"on empty canvas", {500, 400}}};
    // In the first case a text layer does lie under the press, but below a shape. Only the topmost
    // layer counts, so a new text layer is made there just as on empty canvas.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editor = Editor{};
        open(project_with({layer_of(1, model::TextLayer{}), layer_of(3, model::content::Shape{}), solid_layer(2)}));
        add_drawn_box(box_at(1, 0, 0));
        add_drawn_box(box_at(3, 0, 0));
        session().history.last_gesture = host.now();
        text_tool_click(editor, host, c.at);
        // The new layer gets an id above the highest in use, 4 after 3, and goes to the end of the
        // list, which is the top of the stack.
        EXPECT_EQ(layer_ids(), (std::vector<std::uint64_t>{1, 3, 2, 4}));
        EXPECT_EQ(steps(), 1u);
        EXPECT_EQ(last_label(), "New text");
        EXPECT_EQ(session().selection, only_layer(4));
        const model::Layer& made = layer(4);
        EXPECT_EQ(made.name, "Text");
        EXPECT_EQ(made.transform, model::transform_at(c.at.x, c.at.y));
        const auto& content = std::get<model::TextLayer>(made.content);
        EXPECT_EQ(content.text, "");
        EXPECT_EQ(content.style.family, "Helvetica Neue");
        EXPECT_EQ(content.style.align, model::TextAlign::Left);
        ASSERT_TRUE(editor.text_edit);
        // Typing begins at once in the new, empty layer, with the caret at 0.
        EXPECT_EQ(*editor.text_edit, (TextEdit{*current_view(editor), 4, 0, 0, std::nullopt}));
        EXPECT_FALSE(session().history.last_gesture);
    }
}

TEST_F(ViewerToolsTest, TheTextToolWithoutItsCompositionIsRefused) {
    open(project_with({}));
    // No composition has this id, so there is nowhere to put a text layer: the tool reports it and
    // neither starts typing nor records a step.
    session().comp_in_view = 9;
    EXPECT_EQ(feedback_of(host,
                          [&] {
                              text_tool_click(editor, host, {1, 1});
                          }),
              testing::frame_refusal("That composition is gone."));
    EXPECT_FALSE(editor.text_edit);
    EXPECT_EQ(steps(), 0u);
}

TEST_F(ViewerToolsTest, APinPressGrabsOrRemovesTheNearestPin) {
    // Layer 1 at (100, 100), scale 2: pin targets (10, 20) and (30, 20) lie at (120, 140), (160, 140).
    for (const int clicks : {1, 2}) {
        SCOPED_TRACE(clicks);
        editor = Editor{};
        open(project_with({placed(with_pins(solid_layer(1), {{10, 20}, {30, 20}}), 100, 100, 2)}));
        select({1});
        // The press is 5 across and 3 down from the second pin and 45 across from the first, so
        // the second is taken. No box is drawn: pins are looked up on the selected layer, not on
        // the layer under the point.
        pin_tool_press(editor, host, clicks, {165, 143});
        if (clicks == 1) {
            ASSERT_TRUE(pin_drag());
            EXPECT_EQ(pin_drag()->layer, 1u);
            EXPECT_EQ(pin_drag()->effect, 1u);
            EXPECT_EQ(pin_drag()->pin, 1u);
            EXPECT_EQ(pin_drag()->last, (CompPoint{165, 143}));
            EXPECT_EQ(steps(), 0u);
        } else {
            // The double click removes the pin it would otherwise grab, leaving the one at (10,
            // 20) and no drag.
            EXPECT_FALSE(editor.drag);
            ASSERT_EQ(pins(1).size(), 1u);
            EXPECT_EQ(pins(1)[0].from, (animation::Vec2{10, 20}));
            EXPECT_EQ(last_label(), "Move a pin");
            EXPECT_EQ(session().selection.layers, std::vector<std::uint64_t>{1});
        }
    }
}

// The press is turned into layer units before it is stored: ((140 - 100) / 2, (160 - 100) / 2) =
// (20, 30). It lies about 72 units from the existing pin at (100, 100), too far to grab it, so a
// pin is added and held by the drag.
TEST_F(ViewerToolsTest, APinPressBesideThePinsAddsOneAndGrabsIt) {
    struct Case {
        const char* name;
        model::Layer layer;
        bool selected;
        std::size_t effect;  // where the pin lands
        std::size_t pin;
    };
    const Case cases[] = {
        {"first pin adds the puppet effect", placed(solid_layer(1), 100, 100, 2), true, 0, 0},
        {"next pin of the puppet", placed(with_pins(solid_layer(1), {{0, 0}}), 100, 100, 2), true, 1, 1},
        {"no selection: the layer under the point", placed(solid_layer(1), 100, 100, 2), false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editor = Editor{};
        open(project_with({c.layer}));
        add_drawn_box(box_at(1, 100, 100));
        select(c.selected ? std::vector<std::uint64_t>{1} : std::vector<std::uint64_t>{});
        pin_tool_press(editor, host, 1, {140, 160});
        // Adding the puppet effect and its first pin together is one step, so a single undo takes
        // back both.
        EXPECT_EQ(steps(), 1u);
        EXPECT_EQ(last_label(), "Move a pin");
        EXPECT_EQ(session().selection.layers, std::vector<std::uint64_t>{1});
        const model::PuppetPin& made = pins(1, c.effect).at(c.pin);
        // A new pin starts and ends at the same point, so placing it does not bend the layer until
        // it is dragged.
        EXPECT_EQ(made.from, (animation::Vec2{20, 30}));
        EXPECT_EQ(made.to, model::AnimVec2(animation::Vec2{20, 30}));
        EXPECT_TRUE(layer(1).effects[c.effect].enabled);
        ASSERT_TRUE(pin_drag());
        EXPECT_EQ(pin_drag()->effect, c.effect);
        EXPECT_EQ(pin_drag()->pin, c.pin);
    }
}

TEST_F(ViewerToolsTest, PinPressRefusalsChangeNothing) {
    std::vector<animation::Vec2> fifteen;
    // Pins stand at y = 0 from x = 0 to 1400. The press at (50, 350) is at least 350 units from
    // each, so it asks for a sixteenth pin instead of grabbing one.
    for (int i = 0; i < 15; ++i) fifteen.push_back({static_cast<double>(100 * i), 0});
    model::Layer full_effects = solid_layer(1);
    // The layer has no puppet yet, so a pin would need a 65th effect.
    full_effects.effects.resize(64);
    struct Case {
        const char* name;
        model::Layer layer;
        bool selected;
        testing::Feedback said;
    };
    // A layer scaled to 0 cannot take a pin because the press cannot be mapped back into its own
    // units: that would divide by zero. The first case draws no box, so with nothing selected the
    // press finds no layer either.
    const Case cases[] = {
        // The press beside every layer empties the selection, which redraws.
        {"nothing selected or under the point", solid_layer(1), false, {{"Select a layer first."}, 0, true}},
        {"15 pins", with_pins(solid_layer(1), fifteen), true, testing::direct_toast("A layer holds at most 15 pins.")},
        {"locked", locked(solid_layer(1)), true,
         testing::frame_refusal("This layer is locked. Unlock it to change it.")},
        {"64 effects and no puppet", full_effects, true, testing::frame_refusal("That value cannot be used.")},
        {"flattened layer", placed(solid_layer(1), 0, 0, 0), true,
         testing::frame_refusal("That value cannot be used.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editor = Editor{};
        open(project_with({c.layer}));
        select(c.selected ? std::vector<std::uint64_t>{1} : std::vector<std::uint64_t>{});
        // The address is compared, not the contents: a refused press must leave the very same
        // project object in place, not an equal copy.
        const model::Project* before = &project();
        EXPECT_EQ(feedback_of(host, [&] { pin_tool_press(editor, host, 1, {50, 350}); }), c.said);
        EXPECT_EQ(&project(), before);
        EXPECT_EQ(steps(), 0u);
        EXPECT_FALSE(editor.drag);
    }
}

}  // namespace
}  // namespace editor::commands
