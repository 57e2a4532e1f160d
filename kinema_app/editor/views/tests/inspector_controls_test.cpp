// The keyframe button and the animated slider row of an inspector in a test window: what a
// click or a drag does to the project and its undo steps, what the row shows, and both drawn
// in the light appearance, compared with a stored picture within two 8-bit levels per
// channel. KINEMA_UPDATE_GOLDENS=1 writes it anew.

#include "editor/views/animated_slider_row.hpp"
#include "editor/views/key_buttons.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "animation/animated_ops.hpp"
#include "document/history/document_session.hpp"
#include "document/sessions/session_list.hpp"
#include "document/sessions/session_view.hpp"
#include "document/stored_property.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "editor/commands/testing/keyed_properties.hpp"
#include "event_driver.hpp"
#include "fake_host_editor.hpp"
#include "gui-kit/root.hpp"
#include "gui/element/div.hpp"
#include "gui_fixture.hpp"
#include "ui/widget_strings.hpp"
#include "window_golden.hpp"

namespace editor::views {
namespace {

namespace drive = gui::testing;

// The tests open a small project in an editor with a fake host, draw one control for one layer in
// a window and send mouse events to it. The drawing closure reads the editor again when it runs,
// so an edit shows after the next redraw. Assertions then read the current document: the number
// and label of its undo steps, the opacity track and the toasts of the fake host. The playhead is
// in composition time while keys are in layer time, one second less for layers 1 and 2.
constexpr const char* kOpacity = "/transform/opacity";

// 1 starts at 1 s with a constant opacity of 0.375; 2 starts at 1 s with one opacity key
// (0.5) at 2 s of its own time; 3 is locked.
model::Project controls_project() {
    // The span is 0 s to 10 s with a start of 1 s, so layer time is the playhead minus 1: a
    // playhead of 3 s falls on 2 s of the layer.
    model::Layer still = editor::testing::spanning(editor::testing::solid_layer(1), 0, 10, 1);
    still.transform.opacity.value = animation::Animated<double>(0.375);
    model::Layer keyed = editor::testing::spanning(editor::testing::solid_layer(2), 0, 10, 1);
    keyed.transform.opacity.value = editor::testing::keyed({{2, 0.5}});
    model::Layer locked = editor::testing::locked(editor::testing::solid_layer(3));
    return editor::testing::project_with({std::move(still), std::move(keyed), std::move(locked)});
}

using Controls = std::function<gui::AnyElement(const Editor&, const model::Layer&)>;

// Holds the editor and the helpers the tests share. A document is open from construction on, which
// lets session() and layer() dereference without a check.
class InspectorControlsTest : public gui::testing::GuiTest {
protected:
    InspectorControlsTest() : editor(controller::testing::make_fake_host_editor(app)), weak(editor.downgrade()) {
        gui_kit::init(app);
        open_project();
    }

    // The project as a new current document.
    void open_project() {
        change([](Editor& e, EditorHost& host) {
            document::add_document(
                e.documents, host,
                document::new_document_session(std::make_shared<const model::Project>(controls_project())), 255);
        });
    }

    void change(const EditorStep& step) { controller::update_editor(app, weak, step); }
    void set_playhead(double t) {
        change([t](Editor& e, EditorHost&) { document::current_session(e.documents)->playhead = t; });
    }
    // Points into the live editor state, so a test reads it anew after a change rather than
    // keeping the reference.
    const document::DocumentSession& session() { return *document::current_session(app.read(editor).documents); }
    const model::Layer& layer(std::uint64_t id) {
        const model::Composition& comp = *document::comp_in_view(app.read(editor).documents);
        return comp.layers[model::position_of(comp.layers, id)];
    }
    std::size_t steps() { return session().history.steps.size(); }
    std::string_view last_label() { return session().history.steps.back().label.text(); }
    const std::vector<std::string>& toasts() {
        return static_cast<const editor::testing::FakeEditorHost&>(*app.read(editor).host).toasts();
    }
    animation::Param opacity(std::uint64_t id) {
        return document::read_layer_property(layer(id), kOpacity, animation::Kind::Number)->first;
    }

    // The controls `make` builds for layer `id`, from the editor of each frame.
    gui::Window& show(std::uint64_t id, Controls make) {
        // The closure outlives this call, so it owns `make` and the id and looks the layer up
        // again when it runs; a layer reference taken once would point at the project as it was
        // before the edits.
        return open(
            [this, id, make = std::move(make)](gui::Window&, gui::Context<gui::testing::Sketch>& cx) {
                const Editor& e = cx.app().read(editor);
                return gui::div().size_full().flex().flex_col().gap(8).p(8).child(make(e, layer(id)));
            },
            {320, 120});
    }
    gui::Window& show_key_button(std::uint64_t id, const char* path = kOpacity) {
        return show(id, [this, path](const Editor& e, const model::Layer& l) {
            return render_key_buttons(e, l, path, animation::Kind::Number, weak, app);
        });
    }
    gui::Window& show_opacity_slider(std::uint64_t id) {
        // The range 0 to 100 is in shown percent, while the project stores a fraction: 0.375 is
        // shown as 37.5.
        return show(id, [this](const Editor& e, const model::Layer& l) {
            return render_animated_slider_row(e, "opacity-" + std::to_string(l.id), "Opacity", l, 0, 100, kOpacity,
                                              animation::Kind::Number, true, document::ValueUnit::Percent, 0, weak);
        });
    }

    void redraw(gui::Window& w) {
        w.refresh();
        frame(w);
    }
    void click(gui::Window& w, const std::string& id) {
        drive::click(w, bounds_of(w, id).center());
        redraw(w);
    }
    // The point at `t` of the slider track's width, on its middle line.
    gui::Point on_track(gui::Window& w, float t) {
        const gui::Bounds b = bounds_of(w, "track");
        return {b.left() + b.size.width * t, b.center().y};
    }

    // Declared before `weak`, which is initialised from it; members are built in declaration
    // order, whatever the constructor lists.
    controller::EditorEntity editor;
    controller::WeakEditor weak;
};

TEST_F(InspectorControlsTest, KeyButtonAddsOrRemovesTheKeyAtThePlayheadAsOneStep) {
    struct Case {
        std::uint64_t layer;
        double playhead;
        std::vector<double> keys_after;  // layer time
        double value_after;  // at the playhead
    };
    // Layer time is the playhead minus 1 s. For 3.0000005 that lies 5e-7 s from the key at 2 s and
    // counts as on it; for 3.00001 it lies 1e-5 s away, so a key is added.
    const Case cases[] = {
        {1, 3, {2}, 0.375},  // a constant gets its first key
        {2, 3.0000005, {}, 0.5},  // within 1e-6 s of the key: removed, the value held
        {2, 3.00001, {2, 2.00001}, 0.5},  // beside it: a second key
    };
    for (const Case& c : cases) {
        // A fresh document per case keeps the keys made by one case out of the next. It comes
        // before the step count, which belongs to the current document.
        open_project();
        set_playhead(c.playhead);
        const std::size_t before = steps();
        gui::Window& w = show_key_button(c.layer);
        click(w, "kfb-" + std::to_string(c.layer) + "-" + kOpacity);
        EXPECT_EQ(steps(), before + 1) << c.playhead;
        EXPECT_EQ(last_label(), "Keyframe");
        EXPECT_EQ(animation::param_key_times(opacity(c.layer)), c.keys_after) << c.playhead;
        EXPECT_DOUBLE_EQ(animation::param_sample(opacity(c.layer), c.playhead - 1)[0], c.value_after);
    }
}

// Removing the last key must leave a constant rather than an empty track, holding the value the
// property had: 0.375, sampled here at 0 s, away from the removed key.
TEST_F(InspectorControlsTest, SecondClickOnTheNewKeyMakesThePropertyConstantAgain) {
    set_playhead(4);
    gui::Window& w = show_key_button(1);
    const std::string id = std::string("kfb-1-") + kOpacity;
    click(w, id);
    ASSERT_EQ(animation::param_key_times(opacity(1)), std::vector<double>{3});
    click(w, id);
    EXPECT_FALSE(animation::param_has_keys(opacity(1)));
    EXPECT_DOUBLE_EQ(animation::param_sample(opacity(1), 0)[0], 0.375);
}

TEST_F(InspectorControlsTest, KeyButtonClickStaysOutOfAClickableRow) {
    int row_clicks = 0;
    gui::Window& w = show(1, [this, &row_clicks](const Editor& e, const model::Layer& l) {
        return gui::div()
            .id("row")
            .on_click([&row_clicks](const gui::ClickEvent&, gui::Window&, gui::App&) { ++row_clicks; })
            .child(render_key_buttons(e, l, kOpacity, animation::Kind::Number, weak, app));
    });
    const std::size_t before = steps();
    click(w, std::string("kfb-1-") + kOpacity);
    // The step proves that the click reached the button; without it, zero row clicks could also
    // come from a miss.
    EXPECT_EQ(steps(), before + 1);
    EXPECT_EQ(row_clicks, 0);
}

TEST_F(InspectorControlsTest, RefusedControlsToastAndLeaveTheProjectAlone) {
    struct Case {
        std::uint64_t layer;
        const char* path;
        bool slider;
        const char* toast;
    };
    const Case cases[] = {
        {1, "/transform/nowhere", false, "There is nothing to do here."},
        {3, kOpacity, false, "This layer is locked. Unlock it to change it."},
        {3, kOpacity, true, "This layer is locked. Unlock it to change it."},
    };
    for (const Case& c : cases) {
        // No new document is opened per case, since a refusal leaves no edit behind; the toasts do
        // pile up in the host, so they are counted from here.
        const std::size_t before = steps();
        const std::size_t shown = toasts().size();
        gui::Window& w = c.slider ? show_opacity_slider(c.layer) : show_key_button(c.layer, c.path);
        if (c.slider) {
            drive::click(w, on_track(w, 0.5f));
            redraw(w);
        } else {
            click(w, "kfb-" + std::to_string(c.layer) + "-" + c.path);
        }
        EXPECT_EQ(steps(), before) << c.path;
        ASSERT_EQ(toasts().size(), shown + 1) << c.path;
        EXPECT_EQ(toasts().back(), c.toast);
    }
}

TEST_F(InspectorControlsTest, PercentRowShowsTheScaledValueWithoutDecimals) {
    gui::Window& w = show_opacity_slider(1);
    // The track carries the exact 37.5 and the value box the rounded text, so rounding for display
    // does not leak into the value.
    EXPECT_EQ(w.find("track")->numeric_value, std::optional<double>(37.5));
    EXPECT_EQ(w.find("value")->label, std::string(ui::widget_strings().number_entry_hint) + ": 38 %");
}

TEST_F(InspectorControlsTest, DraggingAConstantSetsItAsOneChangeStep) {
    // With the playhead at 4 s a key would land at layer time 3; a property without keys gets
    // none, and the new value holds at 0 s too.
    set_playhead(4);
    gui::Window& w = show_opacity_slider(1);
    const std::size_t before = steps();
    // Press, two moves and release are one gesture and add one undo step, not one per event.
    drive::mouse_down(w, on_track(w, 0.5f));
    frame(w);
    drive::mouse_move(w, on_track(w, 0.6f), true);
    frame(w);
    drive::mouse_move(w, on_track(w, 0.8f), true);
    frame(w);
    drive::mouse_up(w, on_track(w, 0.8f));
    redraw(w);
    EXPECT_EQ(steps(), before + 1);
    EXPECT_EQ(last_label(), "Change");
    EXPECT_FALSE(animation::param_has_keys(opacity(1)));
    EXPECT_DOUBLE_EQ(animation::param_sample(opacity(1), 0)[0], 0.8);
    EXPECT_EQ(w.find("track")->numeric_value, std::optional<double>(80));
}

TEST_F(InspectorControlsTest, DraggingAKeyedPropertyKeysThePlayheadAndMovesThatKey) {
    set_playhead(4);  // layer time 3, after the only key
    gui::Window& w = show_opacity_slider(2);
    drive::mouse_down(w, on_track(w, 0.2f));
    frame(w);
    // The press alone already adds the key at the playhead, before the pointer moves.
    EXPECT_EQ(animation::param_key_times(opacity(2)), (std::vector<double>{2, 3}));
    drive::mouse_move(w, on_track(w, 0.9f), true);
    frame(w);
    drive::mouse_up(w, on_track(w, 0.9f));
    redraw(w);
    EXPECT_EQ(animation::param_key_times(opacity(2)), (std::vector<double>{2, 3}));
    // The drag changed the value of the key at 3 s; the key at 2 s keeps its 0.5, so the gesture
    // stayed with the key it made.
    EXPECT_DOUBLE_EQ(animation::param_sample(opacity(2), 3)[0], 0.9);
    EXPECT_DOUBLE_EQ(animation::param_sample(opacity(2), 2)[0], 0.5);
}

TEST_F(InspectorControlsTest, ButtonsAndRowDrawnInTheLightAppearance) {
    set_playhead(3);  // on layer 2's key
    gui::Window& w = show(2, [this](const Editor& e, const model::Layer& l) {
        gui::Div box = gui::div().flex().flex_row().gap(8).items_center();
        // Layer 1 has no keys and layer 2 has one under the playhead, so the picture holds the
        // button in both states side by side.
        box.child(render_key_buttons(e, layer(1), kOpacity, animation::Kind::Number, weak, app));
        box.child(render_key_buttons(e, l, kOpacity, animation::Kind::Number, weak, app));
        box.child(gui::div().flex_1().child(render_animated_slider_row(e, "opacity", "Opacity", l, 0, 100, kOpacity,
                                                                       animation::Kind::Number, true,
                                                                       document::ValueUnit::Percent, 0, weak)));
        return box;
    });
    gui::testing::expect_window_matches_golden(w, std::string(KINEMA_GOLDEN) + "/inspector_controls_light.png", 2);
}

}  // namespace
}  // namespace editor::views
