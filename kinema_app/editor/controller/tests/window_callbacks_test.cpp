/*
 * Exercises the callbacks that the editor's elements hand to the window: mouse presses, clicks,
 * value handlers, a measured width and the canvas observation. Most tests build a small element
 * tree around one callback, send simulated input at known coordinates, then read the editor's
 * state or the recorded calls. The callbacks reach the editor through a weak reference, so two
 * tests also release the editor and check that later calls have no effect.
 */
#include "editor/controller/window_callbacks.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <typeindex>
#include <vector>

#include "canvas/gpu_canvas.hpp"
#include "editor/actions.hpp"
#include "editor/controller/action_clicks.hpp"
#include "editor/controller/canvas_observation.hpp"
#include "editor_window_fixture.hpp"
#include "ui/components/button.hpp"
#include "ui/components/tour.hpp"

namespace editor::controller {
namespace {

namespace drive = gui::testing;
using editor::testing::project_with;
using editor::testing::solid_layer;

using WindowCallbacksTest = testing::EditorWindowTest;

// Runs once with no selection and once with two layers. The selection order decides, not the layer
// order: {3, 2} gives layer 3 although layer 2 comes first in the project.
TEST_F(WindowCallbacksTest, SecondaryPressOnTheViewerOpensTheMenuOfTheFirstSelectedLayerOnly) {
    struct Case {
        std::vector<std::uint64_t> selected;
        std::optional<std::uint64_t> menu_layer;
    };
    const Case cases[] = {{{}, std::nullopt}, {{3, 2}, 3}};
    for (const Case& c : cases) {
        open_document(project_with({solid_layer(2), solid_layer(3)}));
        change([&](Editor& e) {
            current_session(e)->selection.layers = c.selected;
            e.layer_menu.reset();
            // Starts true so that both outcomes can be told apart: opening the layer menu must
            // turn it off, while a press without a selection must leave it alone.
            e.layer_menu_keys = true;  // last opened on a keyframe
        });
        gui::Window& w = open([this](gui::Window&, auto&) {
            return gui::div().id("viewer").size_full().on_mouse_down(gui::MouseButton::Right, open_layer_menu_at(weak));
        });
        drive::mouse_down(w, {50, 60}, gui::MouseButton::Right);
        drive::mouse_up(w, {50, 60}, gui::MouseButton::Right);
        const std::optional<LayerMenu>& menu = state().layer_menu;
        // Stops the test on a mismatch, because the lines below read through both optionals.
        ASSERT_EQ(menu.has_value(), c.menu_layer.has_value());
        if (!menu) {
            EXPECT_TRUE(state().layer_menu_keys);  // untouched
            continue;
        }
        EXPECT_EQ(menu->layer, *c.menu_layer);
        // The window has its origin at 0, 0 and the viewer fills it, so the menu sits exactly
        // where the press at 50, 60 was.
        EXPECT_FLOAT_EQ(menu->x, 50);
        EXPECT_FLOAT_EQ(menu->y, 60);
        EXPECT_FALSE(state().layer_menu_keys);
    }
}

// The drag must start with the pointer's offset inside the timeline. With the timeline at 10, 15,
// a press at 30, 40 gives 30 - 10 = 20 and 40 - 15 = 25.
TEST_F(WindowCallbacksTest, LinkIconPressStartsTheFollowDragAndStopsThere) {
    struct Case {
        std::optional<gui::Bounds> timeline;
        float x, y;  // the offset the drag starts with
    };
    const Case cases[] = {
        {std::nullopt, 30, 40},  // never painted: measured from the window's origin
        {gui::Bounds{{10, 15}, {300, 200}}, 20, 25},
    };
    for (const Case& c : cases) {
        open_document(project_with({solid_layer(7)}));
        change([&](Editor& e) {
            e.timeline_bounds = c.timeline;
            // Another drag is already stored, so the press has to replace it and not merely fill
            // an empty slot.
            e.drag = drag::Pan{};
        });
        // Counts presses that bubble up to the parent; it must stay 0, or pressing the icon would
        // also act as a press on the row behind it.
        int row_presses = 0;
        gui::Window& w = open([&](gui::Window&, auto&) {
            return gui::div()
                .size_full()
                .on_mouse_down(gui::MouseButton::Left,
                               [&](const gui::MouseDownEvent&, gui::Window&, gui::App&) { ++row_presses; })
                .child(gui::div().id("whip-7").absolute().left(20).top(30).size(14).on_mouse_down(
                    gui::MouseButton::Left, start_follow_drag(weak, 7)));
        });
        // Falls inside the icon, which spans 20 to 34 across and 30 to 44 down.
        drive::mouse_down(w, {30, 40});
        ASSERT_TRUE(state().drag.has_value());
        const auto* link = std::get_if<drag::ParentLink>(&*state().drag);
        // A null pointer here means that the stored drag is of another kind, such as the Pan put
        // there above.
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->layer, 7u);
        EXPECT_FLOAT_EQ(link->x, c.x);
        EXPECT_FLOAT_EQ(link->y, c.y);
        EXPECT_EQ(row_presses, 0);
        drive::mouse_up(w, {30, 40});
    }
}

// Two rows carry different layers and paths. Pressing them in turn shows that each handler keeps
// its own pair and that the second press overwrites both parts of the first.
TEST_F(WindowCallbacksTest, PressOnAPropertyRowShowsItsPropertyInTheGraphReplacingTheLastOne) {
    gui::Window& w = open([this](gui::Window&, auto&) {
        return gui::div()
            .size_full()
            .child(gui::div().id("row-a").w(200).h(20).on_mouse_down(
                gui::MouseButton::Left, pick_graph_property(weak, 4, "/transform/opacity")))
            .child(gui::div().id("row-b").w(200).h(20).on_mouse_down(
                gui::MouseButton::Left, pick_graph_property(weak, 7, "/transform/position")));
    });
    struct Press {
        const char* row;
        std::uint64_t layer;
        const char* path;
    };
    for (const Press p : {Press{"row-a", 4, "/transform/opacity"}, Press{"row-b", 7, "/transform/position"}}) {
        drive::mouse_down(w, centre(w, p.row));
        drive::mouse_up(w, centre(w, p.row));
        ASSERT_TRUE(state().graph_property.has_value()) << p.row;
        EXPECT_EQ(state().graph_property->layer, p.layer);
        EXPECT_EQ(state().graph_property->path, p.path);
    }
}

// The stored width changes and the window turns dirty together, or neither does. From 100, a
// measure of 100.4 differs by 0.4 and is ignored, while 100.6 differs by 0.6 and is taken; the
// same holds downwards with 99.6 and 99.4.
TEST_F(WindowCallbacksTest, ToolRowWidthRedrawsOnlyForFiniteChangesOverHalfAPixel) {
    struct Case {
        std::optional<float> stored;
        float measured;
        bool redraw;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The values that are not finite are tried with and without a stored width, since an empty
    // cell otherwise accepts a first measure at once.
    const Case cases[] = {{std::nullopt, 100, true}, {100, 100.4f, false}, {100, 99.6f, false},
                          {100, 100.6f, true},       {100, 99.4f, true},   {std::nullopt, nan, false},
                          {100, nan, false},         {100, inf, false}};
    gui::Window& w = open([](gui::Window&, auto&) { return gui::div().size_full(); });
    for (const Case& c : cases) {
        // Drawing a frame clears the dirty flag left by opening the window or by the previous
        // case; without it a redraw request could not be seen.
        frame(w);
        ASSERT_FALSE(w.dirty());
        const ToolRowWidth cell = std::make_shared<std::optional<float>>(c.stored);
        record_tool_row_width(cell, gui::Bounds{{0, 0}, {c.measured, 32}}, w);
        EXPECT_EQ(w.dirty(), c.redraw) << c.measured;
        EXPECT_EQ(*cell, c.redraw ? std::optional<float>(c.measured) : c.stored) << c.measured;
        // The call must not keep a reference to the cell, so the test's own is the only one left.
        EXPECT_EQ(cell.use_count(), 1);
    }
}

// The 10 pixel padding puts the region at 10, 10. Going from 300 to 220 wide shows that the anchor
// is measured again on the new frame and not kept from the first.
TEST_F(WindowCallbacksTest, TourAnchorFollowsTheViewerRegionWhenItsSizeChanges) {
    float viewer_width = 300;
    gui::Window& w = open([&](gui::Window&, auto&) {
        return gui::div().size_full().p(10).child(
            gui::div().w(viewer_width).h(200).relative().child(ui::components::tour::tour_anchor("viewer")));
    });
    for (const float width : {300.0f, 220.0f}) {
        // The build function reads this variable by reference, so the refresh and frame that
        // follow lay the region out at the new width.
        viewer_width = width;
        w.refresh();
        frame(w);
        const std::optional<gui::Bounds> anchor = ui::components::tour::tour_anchor_bounds(w, "viewer");
        ASSERT_TRUE(anchor);
        EXPECT_EQ(*anchor, (gui::Bounds{{10, 10}, {width, 200}}));
    }
}

// Each handler sits on the same button, and the root notes the type of every action that arrives.
// The list is compared whole, so a missing, extra or swapped action fails the case.
TEST_F(WindowCallbacksTest, ClickHandlersSendTheirActionsIntoTheWindowInOrder) {
    struct Case {
        const char* name;
        ui::Handler click;
        std::vector<std::type_index> sent;
    };
    // The menu item sends its own action first and CloseMenu second. The zoom handlers take an
    // index, 0 for ZoomFit and 1 for Zoom100, and are wrapped here to fit a plain click.
    const Case cases[] = {
        {"export", dispatch_editor_action(kinema::Export{}), {typeid(kinema::Export)}},
        {"key-copy", run_menu_item_action(kinema::Copy{}), {typeid(kinema::Copy), typeid(kinema::CloseMenu)}},
        {"zoom-fit",
         ui::handler([](gui::Window& w, gui::App& a) { (*dispatch_zoom_mode())(0, w, a); }),
         {typeid(kinema::ZoomFit)}},
        {"zoom-100",
         ui::handler([](gui::Window& w, gui::App& a) { (*dispatch_zoom_mode())(1, w, a); }),
         {typeid(kinema::Zoom100)}},
    };
    for (const Case& c : cases) {
        std::vector<std::type_index> sent;
        const auto note = [&sent](const gui::Action& a, gui::Window&, gui::App&) { sent.push_back(a.type()); };
        const gui::FocusHandle focus = app.focus_handle();
        gui::Window& w = open([&](gui::Window&, auto&) {
            return gui::div()
                .size_full()
                .track_focus(focus)
                .on_action<kinema::Export>(note)
                .on_action<kinema::Copy>(note)
                .on_action<kinema::CloseMenu>(note)
                .on_action<kinema::ZoomFit>(note)
                .on_action<kinema::Zoom100>(note)
                .child(ui::components::button::Button("go", "Go").on_click(c.click));
        });
        // Actions travel from the focused element, so the root that carries the listeners needs
        // the focus before the click.
        w.focus(focus);
        drive::click(w, centre(w, "go"));
        EXPECT_EQ(sent, c.sent) << c.name;
    }
}

// The step receives 2 and 5 in call order. After the editor is released the handler itself is
// still callable, but 7 never reaches the step.
TEST_F(WindowCallbacksTest, ValueHandlerRunsItsStepWithTheValueUntilTheEditorIsGone) {
    std::vector<int> seen;
    const ui::ValueHandler<int> handler = run_on_editor_with<int>(weak, [&seen](Editor&, EditorHost& host, int v) {
        seen.push_back(v);
        host.notify();
    });
    gui::Window& w = open([](gui::Window&, auto&) { return gui::div(); });
    (*handler)(2, w, app);
    (*handler)(5, w, app);
    EXPECT_EQ(seen, (std::vector<int>{2, 5}));
    editor.reset();
    (*handler)(7, w, app);
    EXPECT_EQ(seen, (std::vector<int>{2, 5}));
}

// A notification from the canvas has to pass through the editor to reach the observer that counts
// here.
TEST_F(WindowCallbacksTest, EditorRendersAgainOnEachChangeOfItsCanvas) {
    const gui::Entity<canvas::surface::GpuCanvas> canvas =
        app.new_entity<canvas::surface::GpuCanvas>([](auto&) { return canvas::surface::GpuCanvas{}; });
    app.update(*editor, [&](Editor& e, gui::Context<Editor>& cx) { attach_canvas(e, cx, canvas); });
    EXPECT_EQ(state().views.canvas, canvas);
    int renders = 0;
    // Held in a local so that the observation lasts to the end of the test; it starts after
    // attaching, so only the later changes count.
    const gui::Subscription counting = app.observe(*editor, [&renders](gui::App&) { ++renders; });
    app.notify(canvas.id());
    app.notify(canvas.id());
    EXPECT_EQ(renders, 2);
    // Gone with the editor: a later change reaches nobody.
    editor.reset();
    app.notify(canvas.id());
    EXPECT_EQ(renders, 2);
}

}  // namespace
}  // namespace editor::controller
