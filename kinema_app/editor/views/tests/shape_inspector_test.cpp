// The shape section of a shape layer in a test window, driven by real presses, clicks and
// typing: its rows and controls, the edits they make and the card menu. The drawn section
// is compared with a stored picture within two 8-bit levels per channel
// (KINEMA_UPDATE_GOLDENS=1 writes it anew).

#include "editor/views/shape_inspector.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "animation/kind_functions.hpp"
#include "document/history/document_session.hpp"
#include "document/sessions/documents.hpp"
#include "document/sessions/session_list.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "event_driver.hpp"
#include "fake_host_editor.hpp"
#include "gui-kit/root.hpp"
#include "gui/element/div.hpp"
#include "gui_fixture.hpp"
#include "painted.hpp"
#include "painted_text.hpp"
#include "test_icons.hpp"
#include "ui/palette.hpp"
#include "window_golden.hpp"

namespace editor::views {
namespace {

namespace drive = gui::testing;
using Items = std::vector<model::ShapeItem>;

// An opaque red solid fill. The menus are expected to call a solid paint "One colour".
model::ShapeItem fill() { return {model::FillItem{model::SolidPaint{model::Color{1, 0, 0, 1}}, 1.0, {}}}; }

// An empty dash list makes a solid line; the dash slider shows the first entry of the list.
model::ShapeItem stroke(model::Paint paint, model::LineCap cap, std::vector<model::AnimNumber> dashes) {
    model::StrokeItem s;
    s.paint = std::move(paint);
    s.width = 4.0;
    s.cap = cap;
    s.dashes = std::move(dashes);
    return {std::move(s)};
}

// Wraps the items one level deeper, so their row keys gain a part: item 1 of the group at index 2
// has the key "2-1".
model::ShapeItem group(Items items) {
    model::Group g;
    g.items = std::move(items);
    return {std::move(g)};
}

// Layer 1: [rectangle, path, group [ellipse, fill, stroke], dashed gradient stroke, path];
// layer 2: [group [rectangle]]; layer 3: no items.
model::Project shapes_project() {
    model::Gradient linear;
    // Only the stops are set. The kind keeps its default, which the menu is expected to show as
    // "Gradient in a line".
    linear.stops = {{0, model::Color{1, 1, 1, 1}}, {1, model::Color{0, 0, 0, 1}}};
    // The positions in this list are the row keys the tests use. Inserting or moving an item
    // renames rows such as "3" and "2-1" and shifts the expectations throughout the tests below.
    const Items first = {
        {model::shape::Rect{}},
        {model::shape::Path{}},
        group({{model::shape::Ellipse{}},
               fill(),
               stroke(model::SolidPaint{model::Color{0, 0, 1, 1}}, model::LineCap::Butt, {})}),
        stroke(linear, model::LineCap::Round, {12.0}),
        {model::shape::Path{}},
    };
    // Each layer is a different case for adding an item: the first item is no group, the first
    // item is a group, and there is no item at all.
    return editor::testing::project_with(
        {editor::testing::layer_of(1, model::content::Shape{first}),
         editor::testing::layer_of(2, model::content::Shape{{group({{model::shape::Rect{}}})}}),
         editor::testing::layer_of(3, model::content::Shape{})});
}

// Opens shapes_project() in the constructor. Tests draw the section of one layer with show(), act
// on it through click() and type_value(), and read the result back through items(). Tests that run
// several cases open a fresh project for each, so that one edit does not show in the next.
class ShapeInspectorTest : public gui::testing::GuiTest {
protected:
    // editor must be initialised before weak, which is made from it; the order of the declarations
    // at the end of the class decides that.
    ShapeInspectorTest() : editor(controller::testing::make_fake_host_editor(app)), weak(editor.downgrade()) {
        gui_kit::init(app);
        app.set_asset_source(ui::testing::test_icon);
        open_project();
    }

    // Adds a further session each time and leaves the earlier ones open; the newest is the one in
    // view. Its history is its own, so the step count is read again after each call.
    void open_project(const model::Project& project = shapes_project()) {
        change([&project](Editor& e, EditorHost& host) {
            document::add_document(e.documents, host,
                                   document::new_document_session(std::make_shared<const model::Project>(project)),
                                   255);
        });
    }
    void change(const EditorStep& step) { controller::update_editor(app, weak, step); }

    // The section of shape layer `id` of the current document, drawn alone.
    gui::Window& show(std::uint64_t id, gui::Size size = {320, 640}) {
        return open(
            [this, id](gui::Window& w, auto&) {
                // state() and items(id) are read inside the builder, so each draw shows the items
                // as they are after the last edit.
                return gui::div()
                    .size_full()
                    .p(8)
                    .bg(ui::current_palette(app).background)
                    .child(render_shape_inspector(state(), weak, w, id, items(id), app));
            },
            size);
    }
    void redraw(gui::Window& w) {
        w.refresh();
        frame(w);
    }
    // Takes the element's bounds from the last draw and redraws after the click, so a menu opened
    // by one call can be used by the next.
    void click(gui::Window& w, const std::string& id) {
        drive::click(w, bounds_of(w, id).center());
        redraw(w);
    }
    // Types `text` into the value of slider `id` and commits it with Enter.
    void type_value(gui::Window& w, const std::string& id, const std::string& text) {
        // The click on the value puts it into editing, and the typed text stands in place of the
        // old value: "0.4" typed over 12 is read as 0.4.
        click(w, id + "/value");
        drive::type(w, text);
        drive::key(w, "enter");
        redraw(w);
    }

    const Editor& state() { return app.read(editor); }
    const document::DocumentSession& session() { return *document::current_session(state().documents); }
    // The reference belongs to the project as it is now, so fetch it again after an edit. The id
    // must name a shape layer of the composition in view, as std::get throws on other content.
    const Items& items(std::uint64_t id) {
        const model::Composition& comp = *document::comp_in_view(state().documents);
        return std::get<model::content::Shape>(comp.layers[model::position_of(comp.layers, id)].content).items;
    }
    // The index is a position among the layer's top-level items, and the item there must be a
    // group; std::get throws otherwise.
    const Items& group_items(std::uint64_t id, std::size_t index) {
        return std::get<model::Group>(items(id)[index].v).items;
    }
    std::size_t steps() { return session().history.steps.size(); }
    // Needs at least one step in the history, as back() on an empty list is undefined.
    std::string_view last_label() { return session().history.steps.back().label.text(); }
    void edit_points_of(std::optional<document::ShapeItemRef> item) {
        change([&item](Editor& e, EditorHost& host) {
            // Works on a copy of the current selection and changes just the edited item, so the
            // selected layers stay as they are. An empty optional ends point editing.
            document::Selection selection = document::current_session(e.documents)->selection;
            selection.shape_item = item;
            document::set_selection(e.documents, host, selection);
        });
    }
    // Where the first text painted in the element at `path` starts.
    float text_left(gui::Window& w, const std::string& path) {
        // The expectation reports a missing text without leaving the function, as a fatal ASSERT
        // cannot be used where a value is returned. The check in the return then keeps front() off
        // an empty list.
        const auto texts = ui::testing::painted_in<gui::TextPrimitive>(w, bounds_of(w, path));
        EXPECT_FALSE(texts.empty()) << path;
        return texts.empty() ? 0 : texts.front().origin.x;
    }

    // Declared before weak on purpose: the constructor makes weak from it.
    controller::EditorEntity editor;
    controller::WeakEditor weak;
};

TEST_F(ShapeInspectorTest, RowsFollowTheTreeWithTheirControls) {
    struct Row {
        const char* key;
        bool points;
        bool paint;
        bool stroke;  // line ends and dashes
    };
    // Five top-level rows and the three inside the group, eight in all. Only paths, 1 and 4, can
    // have their points edited; fills and strokes have a paint; strokes alone have line ends and
    // dashes.
    const Row rows[] = {
        {"0", false, false, false},   {"1", true, false, false},   {"2", false, false, false},
        {"2-0", false, false, false}, {"2-1", false, true, false}, {"2-2", false, true, true},
        {"3", false, true, true},     {"4", true, false, false},
    };
    gui::Window& w = show(1);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.key);
        const std::string key = r.key;
        EXPECT_NE(w.find("shape-row-" + key), nullptr);
        EXPECT_NE(w.find("shape-dup-" + key), nullptr);
        EXPECT_NE(w.find("shape-del-" + key), nullptr);
        // Compares presence with the flag, so a control that appears on the wrong kind of row
        // fails just as a missing one does.
        EXPECT_EQ(w.find("shape-points-" + key) != nullptr, r.points);
        EXPECT_EQ(w.find("paint-" + key + "-button") != nullptr, r.paint);
        EXPECT_EQ(w.find("cap-" + key + "-button") != nullptr, r.stroke);
        EXPECT_EQ(w.find("dash-" + key) != nullptr, r.stroke);
    }
    // The top-level list ends at index 4, so no row may follow it.
    EXPECT_EQ(w.find("shape-row-5"), nullptr);
    // One level is 14 pixels: row "2-1" starts 14 to the right of its group's row "2", and its
    // sibling "2-2" starts level with it.
    EXPECT_EQ(text_left(w, "shape-row-2-1") - text_left(w, "shape-row-2"), 14) << "one level deeper";
    EXPECT_EQ(text_left(w, "shape-row-2-2") - text_left(w, "shape-row-2-1"), 0);
    EXPECT_EQ(bounds_of(w, "paint-2-1-button").left() - text_left(w, "shape-row-2-1"), 14)
        << "the controls sit one level deeper than their row";
    // The same step holds at the top level, so the indent of the controls is relative to their own
    // row.
    EXPECT_EQ(bounds_of(w, "paint-3-button").left() - text_left(w, "shape-row-3"), 14);
}

TEST_F(ShapeInspectorTest, MenusShowThePaintAndLineEndsOfTheirItem) {
    gui::Window& w = show(1);
    // Two paints and two kinds of line ends, each in two states, so a menu with a fixed text would
    // fail.
    const std::pair<const char*, const char*> shown[] = {
        {"paint-2-1-button", "One colour"},
        {"paint-3-button", "Gradient in a line"},
        {"cap-2-2-button", "Flat ends"},
        {"cap-3-button", "Round ends"},
    };
    for (const auto& [id, text] : shown) {
        // Reads the text actually painted inside the button, not a label from its record. The list
        // must not be empty before front() is used.
        const auto texts = ui::testing::painted_in<gui::TextPrimitive>(w, bounds_of(w, id));
        ASSERT_FALSE(texts.empty()) << id;
        EXPECT_EQ(gui::testing::painted_text(texts.front()), text) << id;
    }
}

TEST_F(ShapeInspectorTest, AChoiceSetsThePaintOrTheLineEndsAsOneStep) {
    struct Case {
        const char* menu;
        const char* option;
        std::function<bool(const Items&)> changed;
    };
    const auto stroke_at = [](const Items& top, std::size_t i) -> const model::StrokeItem& {
        return std::get<model::StrokeItem>(top[i].v);
    };
    // Each predicate receives the top-level items after the edit. In the paint menus opt-0 is one
    // colour and opt-2 a radial gradient; in the line ends menu opt-2 is square ends.
    const Case cases[] = {
        {"paint-2-1", "opt-2",
         [](const Items& top) {
             const auto& g = std::get<model::Group>(top[2].v);
             // Gives null while the paint is still a solid one, so the predicate returns false
             // instead of throwing when the choice had no effect.
             const auto* paint = std::get_if<model::Gradient>(&std::get<model::FillItem>(g.items[1].v).paint);
             return paint && paint->kind == model::GradientKind::Radial;
         }},
        {"paint-3", "opt-0",
         [&](const Items& top) { return std::holds_alternative<model::SolidPaint>(stroke_at(top, 3).paint); }},
        {"cap-3", "opt-2",
         [&](const Items& top) {
             // Checks the paint as well: changing the line ends must leave the gradient of the
             // stroke untouched.
             return stroke_at(top, 3).cap == model::LineCap::Square &&
                    std::holds_alternative<model::Gradient>(stroke_at(top, 3).paint);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu);
        open_project();
        gui::Window& w = show(1);
        const std::size_t before = steps();
        // The first click opens the menu and the second picks from it. Option ids carry no menu
        // name, so the menu meant has to be the one that is open.
        click(w, std::string(c.menu) + "-button");
        click(w, c.option);
        EXPECT_TRUE(c.changed(items(1)));
        EXPECT_EQ(steps(), before + 1);
        EXPECT_EQ(last_label(), "Change shape");
    }
}

TEST_F(ShapeInspectorTest, DashSliderShowsTheFirstDashAndSetsDashesAndGaps) {
    gui::Window& w = show(1);
    EXPECT_EQ(w.find("dash-2-2/track")->numeric_value, std::optional<double>(0)) << "no dashes";
    EXPECT_EQ(w.find("dash-3/track")->numeric_value, std::optional<double>(12));

    // One number sets both parts: 12 on a stroke without dashes becomes the list {12, 12}, a dash
    // of 12 followed by a gap of 12.
    type_value(w, "dash-2-2", "12");
    const auto& dashes = std::get<model::StrokeItem>(group_items(1, 2)[2].v).dashes;
    ASSERT_EQ(dashes.size(), 2u);
    // The entries are animated numbers, so they are read at a time, here 0, before they are
    // compared.
    EXPECT_EQ(animation::animated_value_at_number(dashes[0], 0), 12);
    EXPECT_EQ(animation::animated_value_at_number(dashes[1], 0), 12);

    // Row 3 starts with a dash of 12. A value below 0.5 empties the list rather than storing 0.4.
    type_value(w, "dash-3", "0.4");
    EXPECT_TRUE(std::get<model::StrokeItem>(items(1)[3].v).dashes.empty()) << "under 0.5 is a solid line";
}

TEST_F(ShapeInspectorTest, ADashThatIsNoNumberShowsASolidLine) {
    // Neither value can be placed on a slider; both must be shown as 0, the same as a stroke with
    // no dashes.
    for (const double dash : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(dash);
        // The stroke is the only item of its layer, so its key is "0" and the slider's id starts
        // with "dash-0".
        const model::ShapeItem dashed = stroke(model::SolidPaint{}, model::LineCap::Butt, {dash});
        open_project(editor::testing::project_with({editor::testing::layer_of(1, model::content::Shape{{dashed}})}));
        gui::Window& w = show(1);
        EXPECT_EQ(w.find("dash-0/track")->numeric_value, std::optional<double>(0));
    }
}

TEST_F(ShapeInspectorTest, EditPointsTurnsOffOnTheEditedPathAndMovesFromAnother) {
    // A reference is a layer id and the path of indexes to the item: layer 1, top-level item 1. It
    // is set before the section is drawn, so the first draw already shows the toggle on.
    edit_points_of(document::ShapeItemRef{1, {1}});
    gui::Window& w = show(1);
    const std::size_t before = steps();
    EXPECT_TRUE(w.find("shape-points-1")->selected);
    EXPECT_FALSE(w.find("shape-points-4")->selected);

    // With another path being edited, one click is enough to move there; the old toggle goes off
    // in the same draw, as the selection holds a single item.
    click(w, "shape-points-4");
    EXPECT_EQ(session().selection.shape_item, (document::ShapeItemRef{1, {4}}));
    EXPECT_FALSE(w.find("shape-points-1")->selected);
    EXPECT_TRUE(w.find("shape-points-4")->selected);

    // The second click on the same toggle finds its own path being edited and clears it.
    click(w, "shape-points-4");
    EXPECT_FALSE(session().selection.shape_item.has_value());
    EXPECT_EQ(steps(), before) << "what is edited is no undo step";
}

TEST_F(ShapeInspectorTest, DuplicateAndDeleteActOnTheRowsItem) {
    struct Case {
        const char* button;
        std::function<bool(const Items&)> changed;
    };
    // The duplicate goes right after its original inside the group: the group grows from 3 to 4
    // items, entries 1 and 2 are equal, and the top level keeps its 5. Deleting item 0 removes the
    // rectangle, so the path that was at 1 moves to 0.
    const Case cases[] = {
        {"shape-dup-2-1",
         [](const Items& top) {
             const Items& g = std::get<model::Group>(top[2].v).items;
             return top.size() == 5 && g.size() == 4 && g[1] == g[2] && std::holds_alternative<model::FillItem>(g[1].v);
         }},
        {"shape-del-0",
         [](const Items& top) { return top.size() == 4 && std::holds_alternative<model::shape::Path>(top[0].v); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        open_project();
        gui::Window& w = show(1);
        const std::size_t before = steps();
        click(w, c.button);
        EXPECT_TRUE(c.changed(items(1)));
        EXPECT_EQ(steps(), before + 1);
    }
}

TEST_F(ShapeInspectorTest, AddPutsTheItemIntoAFirstGroupElseAtTheEnd) {
    struct Case {
        std::uint64_t layer;
        std::size_t rows;  // before the add
        // A function and not a reference, because the list has to be fetched after the project is
        // opened and the item added.
        std::function<const Items&()> list;  // where the new item goes
        std::size_t length;  // of that list after the add
    };
    // Only the first item counts. Layer 1 starts with a rectangle, so the fill goes to the end of
    // the top level, from 5 to 6, although a group stands at index 2. Layer 2 starts with a group,
    // whose list grows from 1 to 2. Layer 3 is empty and gets its first item.
    const Case cases[] = {
        {1, 8, [this]() -> const Items& { return items(1); }, 6},  // a later group is passed over
        {2, 2, [this]() -> const Items& { return group_items(2, 0); }, 2},
        {3, 0, [this]() -> const Items& { return items(3); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        open_project();
        gui::Window& w = show(c.layer);
        std::size_t rows = 0;
        // The comparison adds 1 for each row id and 0 for the rest, so nested rows are counted
        // too: 5 + 3 for layer 1.
        for (const gui::ElementRecord& r : w.records()) rows += r.id.starts_with("shape-row-");
        EXPECT_EQ(rows, c.rows);
        click(w, "shape-add-button");
        // This entry of the add menu makes a fill, which the last check confirms by type.
        click(w, "shape-add-6");
        ASSERT_EQ(c.list().size(), c.length);
        // In each of the three cases the new item is the last of its list, never put in front.
        EXPECT_TRUE(std::holds_alternative<model::FillItem>(c.list().back().v));
    }
}

TEST_F(ShapeInspectorTest, SecondaryPressOpensTheRowsCardMenuAtThePointer) {
    gui::Window& w = show(1);
    // Row "2-1" lies inside the group, so the menu's target has to carry the full path {2, 1} and
    // not just an index.
    const gui::Point at = bounds_of(w, "shape-row-2-1").center();
    drive::mouse_down(w, at, gui::MouseButton::Right);
    drive::mouse_up(w, at, gui::MouseButton::Right);
    redraw(w);
    ASSERT_TRUE(state().card_menu.has_value());
    // Compared as a whole: the pointer position, the target with its layer, path and view, and the
    // document's content revision at the time of the press.
    EXPECT_EQ(*state().card_menu, (CardMenu{at.x,
                                            at.y,
                                            {CardTarget::Kind::ShapeItem, 1, {2, 1}, *current_view(state())},
                                            document::current_session(state().documents)->content_revision}));
}

TEST_F(ShapeInspectorTest, Drawn) {
    // Path 4 is being edited, so the picture shows one points toggle on and, at path 1, one off.
    edit_points_of(document::ShapeItemRef{1, {4}});
    gui::Window& w = show(1);
    gui::testing::expect_window_matches_golden(w, std::string(KINEMA_GOLDEN) + "/shape_inspector.png", 2);
}

}  // namespace
}  // namespace editor::views
