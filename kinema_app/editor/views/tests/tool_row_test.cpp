// The tool row in a test window: which tools it offers, how a press chooses one, when the
// segments carry their labels, and how the row looks. KINEMA_UPDATE_GOLDENS=1 writes its
// picture anew.

#include "editor/views/tool_row.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "component_fixture.hpp"
#include "editor/views/tool_table.hpp"
#include "fake_host_editor.hpp"
#include "model/ui_strings.hpp"
#include "test_icons.hpp"
#include "ui/appearance.hpp"
#include "ui/fit.hpp"
#include "window_golden.hpp"

namespace editor::views {
namespace {

TEST(ToolTableTest, OffersTheToolsOfEachModeInNumberOrder) {
    EXPECT_EQ(shown_tools(false),
              (std::vector<Tool>{Tool::Select, Tool::Hand, Tool::Rectangle, Tool::Ellipse, Tool::Pen, Tool::Type}));
    const std::vector<Tool> all = shown_tools(true);
    ASSERT_EQ(all.size(), 13u);
    // The 13 tools must come in the order of their enum values without gaps, from 0 to 12. A tool
    // added or moved in the enum therefore has to be matched in the table.
    for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(static_cast<std::size_t>(all[i]), i);
}

TEST(ToolTableTest, EachToolHasItsLabelIconHintAndTip) {
    // The four shape tools share one hint and one description, so both are kept here once and a
    // change of wording is made in a single place.
    const std::string shape = "Drag to draw a shape. With a picture layer selected you draw a mask on it.";
    const char* shape_about = "Draws a shape layer, or a mask on the selected picture layer.";
    struct Case {
        Tool tool;
        const char* label;
        const char* icon;
        std::string hint;
        const char* about;
        const char* keystroke;
        std::optional<std::string> other_name;
    };
    const Case cases[] = {
        {Tool::Select, "Select", "mouse-pointer-2",
         "Click a layer to select it. Drag to move it, or drag a corner to resize it.",
         "Selects, moves and resizes layers.", "v", std::nullopt},
        {Tool::Hand, "Hand", "hand", "Drag to move the view.", "Moves the view without changing anything.", "h",
         std::nullopt},
        {Tool::Zoom, "Zoom", "zoom-in", "Click to zoom in, Alt-click to zoom out.", "Zooms the view in and out.", "z",
         "Zoom Tool"},
        {Tool::Rotate, "Rotate", "rotate-cw", "Drag round a layer to turn it.", "Turns layers in the viewer.", "w",
         "Rotation Tool"},
        {Tool::Orbit, "Orbit camera", "orbit", "Drag to fly the camera round what it looks at.",
         "Flies the camera round what it looks at.", "c", "Orbit Camera Tool"},
        {Tool::PanBehind, "Pivot", "anchor",
         "Drag to move the point a layer turns and grows around, without moving the layer.",
         "Moves the point a layer turns and grows around.", "y", "Pan Behind, Anchor Point Tool"},
        {Tool::Pin, "Pins", "pin", "Click the layer to add a pin, drag a pin to bend",
         "Click a layer to put pins on it, then drag a pin to bend the picture around it. Double-click a pin to "
         "take it away.",
         "secondary-p", "Puppet Pin Tool"},
        {Tool::Rectangle, "Rectangle", "square", shape, shape_about, "q", "Rectangle Tool"},
        {Tool::Ellipse, "Ellipse", "circle", shape, shape_about, "q", "Ellipse Tool"},
        {Tool::Polygon, "Polygon", "hexagon", shape, shape_about, "q", "Polygon Tool"},
        {Tool::Star, "Star", "star", shape, shape_about, "q", "Star Tool"},
        {Tool::Pen, "Pen", "pen-tool",
         "Click to add points. Click the first point to close the shape, or press Esc to keep it open.",
         "Draws your own shape point by point.", "g", "Pen Tool"},
        {Tool::Type, "Text", "type", "Click to type new text, or click a text layer to change it.",
         "Types new text or changes text in place.", "secondary-t", "Type Tool"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const ToolFacts& facts = tool_facts(c.tool);
        EXPECT_EQ(facts.tool, c.tool);
        EXPECT_EQ(model::ui_strings().text(facts.label), c.label);
        EXPECT_EQ(facts.icon, c.icon);
        // A fresh editor for each case has neither region mode nor a text edit in progress, either
        // of which would take the place of the tool's own hint.
        Editor editor;
        editor.tool = c.tool;
        EXPECT_EQ(tool_hint(editor), c.hint);
        ui::components::tooltip::Tip tip =
            ui::components::tooltip::Tip(c.label).with_description(c.about).with_keystroke(c.keystroke);
        // Set apart from the builder calls because Select and Hand have no other name. The tips
        // are then compared as a whole, so a missing or extra part fails too.
        tip.other_name = c.other_name;
        EXPECT_EQ(tool_tip(c.tool), tip);
    }
}

TEST(ToolTableTest, RegionModeAndTextEditingSpeakBeforeTheTool) {
    Editor editor;
    editor.tool = Tool::Pen;
    editor.text_edit = TextEdit{};
    EXPECT_EQ(tool_hint(editor), "Type away. Press Esc when you are done.");
    // The text edit is still set here, so this check also fixes the order: region mode comes
    // before text editing, which comes before the tool.
    editor.region_mode = true;
    EXPECT_EQ(tool_hint(editor), "Drag a box: only that part of the frame is drawn, so previews come faster.");
}

class ToolRowTest : public ui::testing::ComponentTest {
protected:
    ToolRowTest() : editor(controller::testing::make_fake_host_editor(app)) {}
    // Puts basic mode back after each test, including those that end in advanced mode, since
    // several tests here count on starting in basic mode without setting it.
    ~ToolRowTest() override { ui::set_advanced_mode(false, app); }

    gui::Window& open_row(float width) {
        gui::Window& w = open(
            [this](gui::Window& win, auto&) {
                // The member is read at each draw, so once a test assigns another editor the next
                // frame shows that one.
                return gui::div().size_full().child(tool_row(app.read(editor), editor.downgrade(), win, app));
            },
            {width, 44});
        // The row can only decide on its labels once its width has been measured, so the extra
        // frames have to run before a test looks at the segments.
        settle(w);
        return w;
    }
    template <class F>
    void change(F f) {
        app.update(editor, [&](Editor& e, gui::Context<Editor>&) { f(e); });
    }
    // With a label, a segment takes 9 px padding on each side, a 16 px icon and a 6 px gap, 40 px
    // in all, before the text adds its width. A labelled first segment is therefore always wider
    // than 40.
    bool labelled(gui::Window& w) { return bounds_of(w, "tools/0").size.width > 40; }

    controller::EditorEntity editor;
};

TEST_F(ToolRowTest, APressChoosesTheShownToolAndLeavesTheRegionMode) {
    ui::set_advanced_mode(true, app);
    gui::Window& w = open_row(900);
    change([](Editor& e) { e.region_mode = true; });
    // Segment ids follow the position in the tools shown, not the tool's value: in advanced mode
    // the third segment is Zoom.
    click_on(w, "tools/2");
    EXPECT_EQ(app.read(editor).tool, Tool::Zoom);
    EXPECT_FALSE(app.read(editor).region_mode);
    EXPECT_TRUE(w.find("tools/2")->selected);

    // Basic mode has no Zoom: the first segment stands for it, and its fifth is the Pen.
    ui::set_advanced_mode(false, app);
    // The same window is drawn again in basic mode, so the tool chosen before is now one that the
    // row does not offer.
    frame(w);
    EXPECT_TRUE(w.find("tools/0")->selected);
    click_on(w, "tools/4");
    EXPECT_EQ(app.read(editor).tool, Tool::Pen);
}

TEST_F(ToolRowTest, LeavingThePenDropsThePathBeingDrawn) {
    change([](Editor& e) {
        e.tool = Tool::Pen;
        e.pen_points = {{1, 2}, {3, 4}};
    });
    gui::Window& w = open_row(900);
    // In basic mode the fifth segment, after Select, Hand, Rectangle and Ellipse, is the Pen.
    // Choosing the tool already in use must not count as leaving it, so both points stay.
    click_on(w, "tools/4");  // the Pen again
    EXPECT_EQ(app.read(editor).pen_points.size(), 2u);
    click_on(w, "tools/0");
    EXPECT_EQ(app.read(editor).tool, Tool::Select);
    EXPECT_TRUE(app.read(editor).pen_points.empty());
}

TEST_F(ToolRowTest, AGoneEditorIgnoresThePress) {
    gui::Window& w = open_row(900);
    // The segments drawn last still hold the first editor, which is dropped here.
    const controller::WeakEditor gone = editor.downgrade();
    // No frame may run between this assignment and the click: a redraw would bind the segments to
    // the new editor, and the press would no longer meet a handle whose editor is gone.
    editor = controller::testing::make_fake_host_editor(app);
    ASSERT_FALSE(gone.upgrade());
    click_on(w, "tools/1");
    // The press on Hand must not reach the new editor either, which keeps its starting tool.
    EXPECT_EQ(app.read(editor).tool, Tool::Select);
    EXPECT_TRUE(w.find("tools/0")->selected);
}

TEST_F(ToolRowTest, SegmentsCarryLabelsOnlyInABasicRowWideEnough) {
    struct Case {
        bool advanced;
        float width;
        bool labels;
    };
    // The last case has the most room and still expects icons alone, so the mode decides before
    // the width does.
    const Case cases[] = {{false, 900, true}, {false, 300, false}, {true, 1400, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        ui::set_advanced_mode(c.advanced, app);
        gui::Window& w = open_row(c.width);
        EXPECT_EQ(labelled(w), c.labels);
    }
}

TEST_F(ToolRowTest, LabelsWaitForTheFirstMeasureAndFitWithExactlyTheSpareRoom) {
    gui::Window& w = open_row(300);
    const std::vector<Tool> basic = shown_tools(false);
    const std::vector<ui::components::segmented::Segment> labelled = tool_segments(basic);
    // Before the first measure there is no width to compare, so a basic row assumes that its
    // labels fit while an advanced row already refuses them.
    EXPECT_TRUE(tool_labels_fit(labelled, false, std::nullopt, w));
    EXPECT_FALSE(tool_labels_fit(labelled, true, std::nullopt, w));

    // A compact labelled segment: 9 px padding each side, the 16 px icon, a 6 px gap and its
    // label; 2 px between segments and round the track.
    float total = 2 * 2 + 2 * float(basic.size() - 1);
    for (const Tool tool : basic) {
        const std::string_view label = model::ui_strings().text(tool_facts(tool).label);
        total += 2 * 9 + 16 + 6 + ui::fit::measure_text_width(label, w, 12, 500, 0);
    }
    EXPECT_TRUE(tool_labels_fit(labelled, false, total + 24, w));
    // The next smaller float is the closest width below the limit, so this pair of checks pins it
    // down: exactly 24 px to spare is enough, and anything less is not.
    EXPECT_FALSE(tool_labels_fit(labelled, false, std::nextafter(total + 24, 0.0f), w));
    EXPECT_FALSE(tool_labels_fit(labelled, true, total + 200, w));
}

void expect_golden(gui::Window& w, const std::string& name) {
    gui::testing::expect_window_matches_golden(w, std::string(KINEMA_GOLDEN) + "/" + name, 2);
}

TEST_F(ToolRowTest, LooksAsStoredInBothAppearances) {
    // Icons the test set lacks are drawn as a ring, so every segment shows where its icon sits.
    app.set_asset_source([](std::string_view path) -> std::optional<std::string> {
        // The known icon is tried first; the ring only stands in where there is none.
        if (auto icon = ui::testing::test_icon(path)) return icon;
        return ui::testing::line_icon(R"(<circle cx="12" cy="12" r="7"/>)");
    });
    // Rectangle is offered in both modes, third in the basic row and eighth in the advanced one,
    // so each picture shows a selected segment away from the edge.
    change([](Editor& e) { e.tool = Tool::Rectangle; });
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark);
        ui::set_appearance(dark ? gui::AppAppearance::Dark : gui::AppAppearance::Light, app);
        // Light pictures carry no suffix, which gives four files: "tool_row.png" and
        // "tool_row_icons.png", and the same two names with "_dark" before the extension.
        const std::string mode = dark ? "_dark" : "";
        ui::set_advanced_mode(false, app);
        expect_golden(open_row(760), "tool_row" + mode + ".png");
        ui::set_advanced_mode(true, app);
        expect_golden(open_row(760), "tool_row_icons" + mode + ".png");
    }
}

}  // namespace
}  // namespace editor::views
