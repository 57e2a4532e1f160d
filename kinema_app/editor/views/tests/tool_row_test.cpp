// The tool row in a test window: which tools it offers, how a press chooses one, when the
// segments carry their labels, and how the row looks. KINEMA_UPDATE_GOLDENS=1 writes its
// picture anew.

#include "editor/views/tool_row.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "component_fixture.hpp"
#include "editor/views/tool_table.hpp"
#include "fake_host_editor.hpp"
#include "golden_compare.hpp"
#include "model/ui_strings.hpp"
#include "ui/appearance.hpp"

namespace editor::views {
namespace {

namespace rt = raster_core::testing;

TEST(ToolTableTest, OffersTheToolsOfEachModeInNumberOrder) {
    EXPECT_EQ(shown_tools(false),
              (std::vector<Tool>{Tool::Select, Tool::Hand, Tool::Rectangle, Tool::Ellipse, Tool::Pen, Tool::Type}));
    const std::vector<Tool> all = shown_tools(true);
    ASSERT_EQ(all.size(), 13u);
    for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(static_cast<std::size_t>(all[i]), i);
}

TEST(ToolTableTest, EachToolHasItsLabelIconAndHint) {
    const std::string shape = "Drag to draw a shape. With a picture layer selected you draw a mask on it.";
    struct Case {
        Tool tool;
        const char* label;
        const char* icon;
        std::string hint;
    };
    const Case cases[] = {
        {Tool::Select, "Select", "mouse-pointer-2",
         "Click a layer to select it. Drag to move it, or drag a corner to resize it."},
        {Tool::Hand, "Hand", "hand", "Drag to move the view."},
        {Tool::Zoom, "Zoom", "zoom-in", "Click to zoom in, Alt-click to zoom out."},
        {Tool::Rotate, "Rotate", "rotate-cw", "Drag round a layer to turn it."},
        {Tool::Orbit, "Orbit camera", "orbit", "Drag to fly the camera round what it looks at."},
        {Tool::PanBehind, "Pivot", "anchor",
         "Drag to move the point a layer turns and grows around, without moving the layer."},
        {Tool::Pin, "Pins", "pin", "Click the layer to add a pin, drag a pin to bend"},
        {Tool::Rectangle, "Rectangle", "square", shape},
        {Tool::Ellipse, "Ellipse", "circle", shape},
        {Tool::Polygon, "Polygon", "hexagon", shape},
        {Tool::Star, "Star", "star", shape},
        {Tool::Pen, "Pen", "pen-tool",
         "Click to add points. Click the first point to close the shape, or press Esc to keep it open."},
        {Tool::Type, "Text", "type", "Click to type new text, or click a text layer to change it."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const ToolFacts& facts = tool_facts(c.tool);
        EXPECT_EQ(facts.tool, c.tool);
        EXPECT_EQ(model::ui_strings().text(facts.label), c.label);
        EXPECT_EQ(facts.icon, c.icon);
        Editor editor;
        editor.tool = c.tool;
        EXPECT_EQ(tool_hint(editor), c.hint);
        EXPECT_EQ(tool_tip(c.tool).title, c.label);
    }
}

TEST(ToolTableTest, RegionModeAndTextEditingSpeakBeforeTheTool) {
    Editor editor;
    editor.tool = Tool::Pen;
    editor.text_edit = TextEdit{};
    EXPECT_EQ(tool_hint(editor), "Type away. Press Esc when you are done.");
    editor.region_mode = true;
    EXPECT_EQ(tool_hint(editor), "Drag a box: only that part of the frame is drawn, so previews come faster.");
}

TEST(ToolTableTest, TipsNameOtherProgramsToolsFromZoomOn) {
    EXPECT_EQ(tool_tip(Tool::Hand),
              ui::components::tooltip::Tip("Hand").with_description("Moves the view without changing anything.")
                  .with_keystroke("h"));
    EXPECT_EQ(tool_tip(Tool::PanBehind).other_name, "Pan Behind, Anchor Point Tool");
    EXPECT_EQ(tool_tip(Tool::Type).keystroke, "secondary-t");
}

class ToolRowTest : public ui::testing::ComponentTest {
protected:
    ToolRowTest() : editor(controller::testing::make_fake_host_editor(app)) {}
    ~ToolRowTest() override { ui::set_advanced_mode(false, app); }

    gui::Window& open_row(float width) {
        gui::Window& w = open(
            [this](gui::Window& win, auto&) {
                return gui::div().size_full().child(tool_row(app.read(editor), editor.downgrade(), win, app));
            },
            {width, 44});
        settle(w);
        return w;
    }
    template <class F>
    void change(F f) {
        app.update(editor, [&](Editor& e, gui::Context<Editor>&) { f(e); });
    }
    bool labelled(gui::Window& w) { return bounds_of(w, "tools/0").size.width > 40; }

    controller::EditorEntity editor;
};

TEST_F(ToolRowTest, APressChoosesTheShownToolAndLeavesTheRegionMode) {
    ui::set_advanced_mode(true, app);
    gui::Window& w = open_row(900);
    change([](Editor& e) { e.region_mode = true; });
    click_on(w, "tools/2");
    EXPECT_EQ(app.read(editor).tool, Tool::Zoom);
    EXPECT_FALSE(app.read(editor).region_mode);
    EXPECT_TRUE(w.find("tools/2")->selected);

    // Basic mode has no Zoom: the first segment stands for it, and its fifth is the Pen.
    ui::set_advanced_mode(false, app);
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
    click_on(w, "tools/4");  // the Pen again
    EXPECT_EQ(app.read(editor).pen_points.size(), 2u);
    click_on(w, "tools/0");
    EXPECT_EQ(app.read(editor).tool, Tool::Select);
    EXPECT_TRUE(app.read(editor).pen_points.empty());
}

TEST_F(ToolRowTest, AGoneEditorIgnoresThePress) {
    gui::Window& w = open_row(900);
    // The segments drawn last still hold the first editor, which is dropped here.
    editor = controller::testing::make_fake_host_editor(app);
    click_on(w, "tools/1");
    EXPECT_EQ(app.read(editor).tool, Tool::Select);
}

TEST_F(ToolRowTest, SegmentsCarryLabelsOnlyInABasicRowWideEnough) {
    struct Case {
        bool advanced;
        float width;
        bool labels;
    };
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
    EXPECT_TRUE(tool_labels_fit(basic, false, std::nullopt, w));
    EXPECT_FALSE(tool_labels_fit(basic, true, std::nullopt, w));

    // Labelled widths are whole pixels, so the least whole room that fits is the total plus
    // the spare room exactly: half a pixel less no longer fits.
    float room = 0;
    while (room < 2000 && !tool_labels_fit(basic, false, room, w)) room += 1;
    ASSERT_LT(room, 2000);
    EXPECT_FALSE(tool_labels_fit(basic, false, room - 0.5f, w));
}

void expect_golden(gui::Window& w, const std::string& name) {
    const gui::BgraImage image = w.render_image();
    rt::Rgba rgba{image.width, image.height, image.bytes};
    for (std::size_t i = 0; i + 3 < rgba.pixels.size(); i += 4) std::swap(rgba.pixels[i], rgba.pixels[i + 2]);
    rt::expect_matches_golden(std::string(KINEMA_GOLDEN) + "/" + name, rgba, 2);
}

TEST_F(ToolRowTest, LooksAsStored) {
    // Icons the test set lacks are drawn as a ring, so every segment shows where its icon sits.
    app.set_asset_source([](std::string_view path) -> std::optional<std::string> {
        if (auto icon = ui::testing::test_icon(path)) return icon;
        return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" fill="none" stroke="currentColor" )"
               R"(stroke-width="2"><circle cx="12" cy="12" r="7"/></svg>)";
    });
    change([](Editor& e) { e.tool = Tool::Rectangle; });
    expect_golden(open_row(760), "tool_row.png");
    ui::set_advanced_mode(true, app);
    expect_golden(open_row(760), "tool_row_icons.png");
}

}  // namespace
}  // namespace editor::views
