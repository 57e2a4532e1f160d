// The effects inspector in a test window, driven by real clicks, typing and drags: the blocks
// and rows every catalogue effect gets, what each control does to the effect stack and its
// undo steps, the edits of a control drawn before the stack changed, and the drawn panel,
// compared with a stored picture within two 8-bit levels per channel
// (KINEMA_UPDATE_GOLDENS=1 writes it anew).

#include "editor/views/effects_inspector.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

#include "animation/animated_ops.hpp"
#include "animation/kind_functions.hpp"
#include "animation/track.hpp"
#include "document/history/document_session.hpp"
#include "document/sessions/session_list.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/actions.hpp"
#include "editor/commands/effect_commands.hpp"
#include "editor/commands/file_commands.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "event_driver.hpp"
#include "fake_host_editor.hpp"
#include "gui-kit/root.hpp"
#include "gui/element/div.hpp"
#include "gui_fixture.hpp"
#include "model/catalogue.hpp"
#include "test_icons.hpp"
#include "ui/palette.hpp"
#include "window_golden.hpp"

namespace editor::views {
namespace {

namespace drive = gui::testing;
using Effects = std::vector<model::EffectNode>;
using document::EffectStackOp;

// Aggregate order is the switch first, then the effect, so `node(blur(5))` is a blur that is on.
model::EffectNode node(model::Effect effect, bool enabled = true) { return {enabled, std::move(effect)}; }

model::Effect blur(double radius) { return model::effects::Blur{radius}; }

// Line icons for the header's buttons, so the picture shows which icon each asks for.
std::optional<std::string> header_icon(std::string_view path) {
    using ui::testing::line_icon;
    if (path == "icons/arrow-up.svg") return line_icon(R"(<path d="M12 19V5M5 12l7-7 7 7"/>)");
    if (path == "icons/arrow-down.svg") return line_icon(R"(<path d="M12 5v14M19 12l-7 7-7-7"/>)");
    if (path == "icons/copy.svg")
        return line_icon(R"(<rect x="8" y="8" width="12" height="12"/><path d="M4 16V4h12"/>)");
    if (path == "icons/undo-2.svg") return line_icon(R"(<path d="M9 14L4 9l5-5M4 9h11a5 5 0 0 1 0 10h-4"/>)");
    // Other paths fall back to the shared test icons, so only the four header icons that the
    // picture has to tell apart are drawn here.
    return ui::testing::test_icon(path);
}

// Layer 1: [blur 77 (off), glow, noise]; layer 2: no effects; layer 3: locked, [blur 5].
model::Project effects_project() {
    model::Layer first = editor::testing::solid_layer(1);
    // Three different kinds, so a test can read the order from the kinds alone. The blur starts
    // switched off and with an unusual radius, so that switching it on or resetting it shows as a
    // change.
    first.effects = {node(blur(77), false), node(model::effects::Glow::defaults(1920, 1080)),
                     node(model::effects::Noise::defaults(1920, 1080))};
    model::Layer locked = editor::testing::locked(editor::testing::solid_layer(3));
    // The locked layer needs an effect of its own; without one it would have no header buttons to
    // refuse a click.
    locked.effects = {node(blur(5))};
    return editor::testing::project_with({std::move(first), editor::testing::solid_layer(2), std::move(locked)});
}

// Public, so that the tables of cases can drive it.
class EffectsInspectorTest : public gui::testing::GuiTest {
public:
    EffectsInspectorTest() : editor(controller::testing::make_fake_host_editor(app)), weak(editor.downgrade()) {
        gui_kit::init(app);
        // Set before the first window opens, so the first drawn frame already has the header
        // icons.
        app.set_asset_source(header_icon);
        open_project();
    }

    void open_project(const model::Project& project = effects_project()) {
        // Adds a further document instead of replacing the last one. The helpers below read
        // whichever session is current, so tests that open a project per case rely on the newest
        // one being in front.
        change([&project](Editor& e, EditorHost& host) {
            document::add_document(e.documents, host,
                                   document::new_document_session(std::make_shared<const model::Project>(project)),
                                   255);
        });
    }
    // Layer 1 holding only `effects`.
    void open_effects(Effects effects) {
        model::Layer layer = editor::testing::solid_layer(1);
        layer.effects = std::move(effects);
        open_project(editor::testing::project_with({std::move(layer)}));
    }
    // Runs `step` with the editor and its host, but asks for no redraw. Tests use that to change
    // the stack underneath a frame that is already drawn.
    void change(const EditorStep& step) { controller::update_editor(app, weak, step); }

    // The inspector of layer `id` of the current document, as the right panel holds it, in a
    // root that notes the editor actions it receives.
    gui::Window& show(std::uint64_t id = 1, gui::Size size = {340, 900}) {
        // Only the action's type is kept, which is enough to tell which action arrived. The lambda
        // is copied into the render closure below, because that closure is used after show() has
        // returned.
        const auto note = [this](const gui::Action& a, gui::Window&, gui::App&) { sent.push_back(a.type()); };
        return open(
            [this, id, note](gui::Window& w, auto&) {
                // state() and layer(id) are read anew on each render, so a redraw after an edit
                // shows the edited stack. The focus handle sits on the same element as the action
                // handler, so an action sent while that element has the focus reaches `note`.
                return gui::div()
                    .size_full()
                    .bg(ui::current_palette(app).background)
                    .track_focus(focus_handle)
                    .on_action<kinema::RevealEffects>(note)
                    .child(render_effects_inspector(state(), layer(id), weak, w, app));
            },
            size);
    }
    // Element lookups answer from the last drawn frame, so a test that edits and then looks for a
    // row has to pass through here first.
    void redraw(gui::Window& w) {
        w.refresh();
        frame(w);
    }
    // Finds the control where the last frame drew it, presses there, then draws again so the next
    // lookup sees the result.
    void click(gui::Window& w, const std::string& id) {
        drive::click(w, bounds_of(w, id).center());
        redraw(w);
    }
    void type_value(gui::Window& w, const std::string& id, const std::string& text) {
        // The number's own field is the child "/value"; for "fxp-0-radius" that is
        // "fxp-0-radius/value". The click opens it for typing, the typed text stands in place of
        // the old number, and enter commits it.
        click(w, id + "/value");
        drive::type(w, text);
        drive::key(w, "enter");
        redraw(w);
    }

    // Opens the swatch's picker, picks its brightest, fullest colour and applies it.
    void pick_bright_colour(gui::Window& w, const std::string& swatch) {
        // click() redraws, which is what puts the picker's "color-field" into the frame that the
        // next line measures.
        click(w, swatch);
        const gui::Bounds field = bounds_of(w, "color-field");
        // Two pixels in from the top right corner, so that the press still lands inside the field.
        drive::click(w, {field.origin.x + field.size.width - 2, field.origin.y + 2});
        frame(w);
        click(w, "color-apply");
    }

    const Editor& state() { return app.read(editor); }
    // Dereferenced without a check: a document has to be open, and the constructor opens one
    // before a test body runs.
    const document::DocumentSession& session() { return *document::current_session(state().documents); }
    const model::Layer& layer(std::uint64_t id) {
        const model::Composition& comp = *document::comp_in_view(state().documents);
        // The position is used as an index directly, so `id` has to belong to a layer of the
        // composition in view. Call this again after an edit instead of keeping the reference from
        // before it.
        return comp.layers[model::position_of(comp.layers, id)];
    }
    const Effects& effects(std::uint64_t id = 1) { return layer(id).effects; }
    std::size_t steps() { return session().history.steps.size(); }
    // Needs at least one step in the history, so call it only after an edit has been made.
    std::string_view last_label() { return session().history.steps.back().label.text(); }
    const std::vector<std::string>& toasts() {
        // The unchecked cast holds because the constructor builds the editor on the fake host.
        return static_cast<const editor::testing::FakeEditorHost&>(*state().host).toasts();
    }
    template <class K>
    const K& effect_at(std::size_t i) {
        // std::get throws when effect `i` is of another kind, so a wrong order in the stack ends
        // the test instead of reading the wrong effect. `i` itself is not checked.
        return std::get<K>(effects()[i].effect);
    }

    // Declared before `weak`, whose initialiser calls editor.downgrade(). Members are initialised
    // in this order, whatever the constructor's list says.
    controller::EditorEntity editor;
    controller::WeakEditor weak;
    gui::FocusHandle focus_handle = app.focus_handle();
    std::vector<std::type_index> sent;
};

// The ids of the rows an effect of `entry` shows as effect 0.
std::vector<std::string> expected_rows(const model::EffectEntry& entry) {
    std::vector<std::string> ids;
    if (entry.id == model::effects::Puppet::id) ids.push_back("sw-pins-animate-0");
    for (const model::ParamSpec& spec : entry.params) {
        const std::string key(spec.key);
        // There is no default case, so a compiler that warns about unhandled enumerators points
        // here when a kind is added.
        switch (spec.kind) {
            case model::ParamKind::Number:
            case model::ParamKind::Angle: ids.push_back("fxp-0-" + key); break;
            // A point takes one row per axis: the key "center" gives "fxp-0-center-x" and
            // "fxp-0-center-y".
            case model::ParamKind::Vec2:
                ids.push_back("fxp-0-" + key + "-x");
                ids.push_back("fxp-0-" + key + "-y");
                break;
            case model::ParamKind::Color: ids.push_back("fxc-0-" + key); break;
            // No row is expected for these two kinds. The caller looks only for the ids in this
            // list, so an extra row would go unnoticed.
            case model::ParamKind::Vec3:
            case model::ParamKind::Path: break;
        }
    }
    for (const model::SwitchSpec& spec : entry.switches) ids.push_back("sw-fxt-0-" + std::string(spec.key));
    if (entry.id == model::effects::Curves::id)
        for (int k = 0; k < 5; ++k) ids.push_back("curve-0-" + std::to_string(k));
    return ids;
}

TEST_F(EffectsInspectorTest, EveryCatalogueEffectDrawsItsHeaderAndRows) {
    for (const model::EffectEntry& entry : model::EFFECT_CATALOGUE) {
        SCOPED_TRACE(entry.id);
        // One effect per document, so every id carries the index 0, as expected_rows() writes it.
        open_effects({node(entry.make_default(1920, 1080))});
        gui::Window& w = show();
        const gui::ElementRecord* header = w.find("stack-0/header");
        // An assertion that ends the test, because the next line reads through the pointer.
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->label, entry.name());
        for (const char* control : {"fx-on-0", "fx-up-0", "fx-down-0", "fx-dup-0", "fx-reset-0", "fx-remove-0"})
            EXPECT_NE(w.find(control), nullptr) << control;
        std::size_t shown = 0;
        // Counts the expected rows that were found. An effect without rows passes as 0 of 0; when
        // a row is missing, the trace gives the effect's id but not the row's.
        for (const std::string& id : expected_rows(entry)) shown += w.find(id) != nullptr;
        EXPECT_EQ(shown, expected_rows(entry).size());
    }
}

// A shape's or a text's content starts away from the layer's (0, 0): here at (200, 100),
// 400 by 300.
TEST_F(EffectsInspectorTest, PlacesSpanTheContentAndResetPutsThemOnIt) {
    using V = animation::Vec2;
    // The defaults are made for a 10 by 10 box, so a right answer below has to come from the
    // content box and not from values the effects already held.
    open_effects({node(model::effects::RadialBlur::defaults(10, 10)), node(model::effects::Offset::defaults(10, 10))});
    change([](Editor& e, EditorHost&) {
        // The boxes are stored together with the view they belong to, and before show(), so the
        // first drawn frame can already use them.
        e.layer_boxes = {editor::testing::content_box_at(1, 200, 100, 400, 300, 50, 60)};
        e.layer_boxes_of = current_view(e).value_or(CompView{});
    });
    gui::Window& w = show();
    // Both lambdas look the effect up at each call, so they give the value after the latest press.
    const auto centre = [&] {
        return animation::animated_value_at_vec2(effect_at<model::effects::RadialBlur>(0).center, 0);
    };
    const auto shift = [&] { return animation::animated_value_at_vec2(effect_at<model::effects::Offset>(1).shift, 0); };
    struct Case {
        const char* row;
        float at;  // along the track
        std::function<double()> value;
        double want;
    };
    // A centre may lie from one content size before the content to one size after it: across, 200
    // - 400 = -200; down, 100 - 300 = -200 up to 100 + 2 * 300 = 700. A shift is a distance, so
    // the content's own position is left out: -400 across, and up to 2 * 300 = 600 down.
    const Case cases[] = {
        {"fxp-0-center-x", 0, [&] { return centre().x; }, -200},
        {"fxp-0-center-y", 0, [&] { return centre().y; }, -200},
        {"fxp-0-center-y", 0.999f, [&] { return centre().y; }, 700},
        {"fxp-1-shift-x", 0, [&] { return shift().x; }, -400},
        {"fxp-1-shift-y", 0.999f, [&] { return shift().y; }, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.row << " at " << c.at);
        const gui::Bounds track = bounds_of(w, std::string(c.row) + "/track");
        // 0.999 keeps the press just inside the right edge. For the centre's y it gives -200 +
        // 0.999 * 900 = 699.1, which the tolerance of 2 accepts as 700.
        const gui::Point at{track.left() + track.size.width * c.at, track.center().y};
        drive::mouse_down(w, at);
        drive::mouse_up(w, at);
        redraw(w);
        EXPECT_NEAR(c.value(), c.want, 2);
    }
    click(w, "fx-reset-0");
    // The middle of the content box: 200 + 400 / 2 = 400 and 100 + 300 / 2 = 250. The presses
    // above had moved the centre well away from it.
    EXPECT_EQ(centre(), (V{400, 250}));
}

TEST_F(EffectsInspectorTest, AColourLookHasATitleButNoRowsAndNoReset) {
    open_effects({node(model::effects::Lut{})});
    gui::Window& w = show();
    EXPECT_EQ(w.find("stack-0/header")->label, "Colour look");
    const std::size_t before = steps();
    // The button is there to be pressed even though the effect has nothing to reset; the press
    // ends in a toast and adds no undo step.
    click(w, "fx-reset-0");
    EXPECT_EQ(steps(), before);
    EXPECT_EQ(toasts().back(), "There is nothing to do here.");
}

TEST_F(EffectsInspectorTest, ALayerWithoutEffectsPointsToTheEffectList) {
    gui::Window& w = show(2);
    EXPECT_NE(w.find("no-effects"), nullptr);
    EXPECT_EQ(w.find("stack-0"), nullptr);
    // An action starts at the focused element, so without the focus on the root its handler would
    // not hear the button.
    w.focus(focus_handle);
    drive::click(w, bounds_of(w, "no-effects-action").center());
    EXPECT_EQ(sent, std::vector<std::type_index>{typeid(kinema::RevealEffects)});
}

TEST_F(EffectsInspectorTest, EachControlEditsItsEffectAsOneStep) {
    struct Case {
        const char* name;
        std::function<void(EffectsInspectorTest&, gui::Window&)> act;
        std::function<bool(EffectsInspectorTest&)> changed;
        const char* label;
    };
    using T = EffectsInspectorTest;
    // Reads each effect's variant index, in stack order. The indices to compare with are taken
    // from sample values below, so reordering the variant's types does not break the cases.
    const auto kinds = [](T& t) {
        std::vector<std::size_t> k;
        for (const model::EffectNode& n : t.effects()) k.push_back(n.effect.index());
        return k;
    };
    const std::size_t b = model::Effect(blur(0)).index();
    const std::size_t g = model::Effect(model::effects::Glow{}).index();
    const std::size_t n = model::Effect(model::effects::Noise{}).index();
    // Every case starts from {b, g, n} with the blur off. Moving effect 1 up gives {g, b, n} and
    // moving it down gives {b, n, g}; a duplicate lands right after its original and takes over
    // its switch.
    const Case cases[] = {
        {"switch", [](T& t, gui::Window& w) { t.click(w, "fx-on-0"); }, [](T& t) { return t.effects()[0].enabled; },
         "Change effect"},
        {"up", [](T& t, gui::Window& w) { t.click(w, "fx-up-1"); },
         [&](T& t) {
             return kinds(t) == std::vector<std::size_t>{g, b, n};
         },
         "Change effect"},
        {"down", [](T& t, gui::Window& w) { t.click(w, "fx-down-1"); },
         [&](T& t) {
             return kinds(t) == std::vector<std::size_t>{b, n, g};
         },
         "Change effect"},
        {"duplicate", [](T& t, gui::Window& w) { t.click(w, "fx-dup-0"); },
         [&](T& t) {
             return kinds(t) == std::vector<std::size_t>{b, b, g, n} && t.effects()[1] == t.effects()[0];
         },
         "Change effect"},
        {"reset", [](T& t, gui::Window& w) { t.click(w, "fx-reset-0"); },
         [](T& t) {
             // A reset restores the parameters for the project's 1920 by 1080 size but leaves the
             // switch alone: the blur goes from 77 back to its default radius and stays off.
             return !t.effects()[0].enabled &&
                    t.effects()[0].effect == model::Effect(model::effects::Blur::defaults(1920, 1080));
         },
         "Change effect"},
        {"remove", [](T& t, gui::Window& w) { t.click(w, "fx-remove-1"); },
         [&](T& t) {
             return kinds(t) == std::vector<std::size_t>{b, n};
         },
         "Change effect"},
        {"slider", [](T& t, gui::Window& w) { t.type_value(w, "fxp-0-radius", "42"); },
         [](T& t) { return animation::animated_value_at_number(t.effect_at<model::effects::Blur>(0).radius, 0) == 42; },
         "Change"},
        {"option", [](T& t, gui::Window& w) { t.click(w, "sw-fxt-2-color"); },
         [](T& t) { return t.effect_at<model::effects::Noise>(2).color; }, "Change effect"},
        {"colour", [](T& t, gui::Window& w) { t.pick_bright_colour(w, "fxc-1-color"); },
         [](T& t) {
             const auto& glow = t.effect_at<model::effects::Glow>(1);
             // Picking a colour also turns on the glow's use of it. Both have to fit into one undo
             // step, since the loop below allows only one more.
             return glow.use_color && animation::animated_value_at_color(glow.color, 0) != model::Color{1, 1, 1, 1};
         },
         "Colour"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new project per case, so no case sees the stack or the history that another one left.
        // The steps are counted after the window is drawn, so drawing cannot hide in the
        // difference.
        open_project();
        gui::Window& w = show();
        const std::size_t before = steps();
        c.act(*this, w);
        EXPECT_TRUE(c.changed(*this));
        EXPECT_EQ(steps(), before + 1);
        EXPECT_EQ(last_label(), c.label);
    }
}

TEST_F(EffectsInspectorTest, HeaderControlsLeaveTheBlockOpen) {
    gui::Window& w = show();
    for (const char* control : {"fx-on-0", "fx-down-0"}) {
        click(w, control);
        // After "fx-down-0" the first block is the glow, whose radius row answers to the same id.
        // The check therefore holds for the block now in first place, not for the blur throughout.
        EXPECT_NE(w.find("fxp-0-radius"), nullptr) << control;
    }
    const gui::Bounds header = bounds_of(w, "stack-0/header");
    drive::click(w, {header.left() + 40, header.center().y});  // on the title
    redraw(w);
    EXPECT_EQ(w.find("fxp-0-radius"), nullptr) << "the header itself folds it";
}

TEST_F(EffectsInspectorTest, RefusedControlsChangeNothingAndSaySo) {
    struct Case {
        std::uint64_t layer;
        const char* control;
        const char* toast;
    };
    // The first effect cannot go up and the last of three, index 2, cannot go down. On the locked
    // layer both a removal and the switch are refused.
    const Case cases[] = {
        {1, "fx-up-0", "There is nothing to do here."},
        {1, "fx-down-2", "There is nothing to do here."},
        {3, "fx-remove-0", "This layer is locked. Unlock it to change it."},
        {3, "fx-on-0", "This layer is locked. Unlock it to change it."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        open_project();
        gui::Window& w = show(c.layer);
        const std::size_t before = steps();
        click(w, c.control);
        EXPECT_EQ(steps(), before);
        // back() on an empty list is undefined, so the test has to stop here if no toast was
        // shown.
        ASSERT_FALSE(toasts().empty());
        EXPECT_EQ(toasts().back(), c.toast);
    }
}

TEST_F(EffectsInspectorTest, AControlDrawnBeforeTheStackChangedEditsItsOwnEffectOrNone) {
    struct Case {
        const char* name;
        EditorStep meanwhile;  // after the frame was drawn, before the click
        const char* control;  // drawn for the blur, effect 0, or for the glow, effect 1
        std::vector<std::size_t> kinds;  // left afterwards
    };
    const std::size_t b = model::Effect(blur(0)).index();
    const std::size_t g = model::Effect(model::effects::Glow{}).index();
    const std::size_t n = model::Effect(model::effects::Noise{}).index();
    const auto move_first_down = [](Editor& e, EditorHost& host) {
        commands::edit_effect_list(e, host, 1, 0, {EffectStackOp::Code::MoveDown, {}, false});
    };
    const auto remove_glow = [](Editor& e, EditorHost& host) {
        commands::edit_effect_list(e, host, 1, 1, {EffectStackOp::Code::Remove, {}, false});
    };
    // In "reordered" the blur has moved to index 1 by the time its button is pressed, and {g, n}
    // is left; going by the index would have removed the glow. In "gone" the glow's button finds
    // no glow, and the noise that took index 1 has to stay.
    const Case cases[] = {
        {"reordered", move_first_down, "fx-remove-0", {g, n}},
        {"gone", remove_glow, "fx-remove-1", {b, n}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open_project();
        gui::Window& w = show();
        // Measured before the change, and no redraw is asked for in between, so the press lands on
        // a button that was drawn for the old stack.
        const gui::Point at = bounds_of(w, c.control).center();
        change(c.meanwhile);
        drive::click(w, at);  // on the frame drawn before
        std::vector<std::size_t> kinds;
        for (const model::EffectNode& e : effects()) kinds.push_back(e.effect.index());
        EXPECT_EQ(kinds, c.kinds);
    }

    // Undone under the drawn frame: the noise's remove button still removes the noise.
    open_project();
    change([](Editor& e, EditorHost& host) {
        commands::edit_effect_list(e, host, 1, 1, {EffectStackOp::Code::Remove, {}, false});
    });
    gui::Window& w = show();
    const gui::Point noise_remove = bounds_of(w, "fx-remove-1").center();
    // The undo brings the glow back at index 1 and pushes the noise to 2, while the drawn button
    // still dates from when the noise was at 1. Going by the index would remove the glow and leave
    // the noise for the last check to find.
    change([](Editor& e, EditorHost& host) { commands::undo_redo(e, host, true); });
    ASSERT_EQ(effects().size(), 3u);
    drive::click(w, noise_remove);
    ASSERT_EQ(effects().size(), 2u);
    EXPECT_TRUE(std::holds_alternative<model::effects::Glow>(effects()[1].effect));
}

TEST_F(EffectsInspectorTest, ADragBetweenFramesKeepsEditingItsEffectInOneStep) {
    gui::Window& w = show();
    const std::size_t before = steps();
    const gui::Bounds track = bounds_of(w, "fxp-0-radius/track");
    const auto on_track = [&](float t) { return gui::Point{track.left() + track.size.width * t, track.center().y}; };
    drive::mouse_down(w, on_track(0.25f));
    frame(w);
    drive::mouse_move(w, on_track(0.4f), true);
    // The handlers that take this move were drawn before the edit that the previous move made.
    // They have to recognise their effect although its radius has changed since.
    drive::mouse_move(w, on_track(0.5f), true);  // no frame drawn since the first change
    drive::mouse_up(w, on_track(0.5f));
    redraw(w);
    // The press and both moves each set the radius, yet together they add one step, so a single
    // undo takes back the whole drag. The last position counts: half way along the track is 100.
    EXPECT_EQ(steps(), before + 1);
    EXPECT_DOUBLE_EQ(animation::animated_value_at_number(effect_at<model::effects::Blur>(0).radius, 0), 100);
}

TEST_F(EffectsInspectorTest, ACurveSliderLiftsItsLevelAndKeepsTheOtherPointsAndKeys) {
    using animation::PointList;
    model::effects::Curves plain = model::effects::Curves::defaults(1920, 1080);
    plain.master = PointList{{{0, 0}, {0.6, 0.7}, {1, 1}}};
    model::effects::Curves keyed = plain;
    // The second effect has the same points at the 0.25 and 1 levels' neighbours but a keyed
    // master curve, with keys at 0 and 2. Only the first key has a point at 0.5.
    keyed.master = model::AnimCurve(*animation::track_from_keys<PointList>(
        {animation::key_at(0.0, PointList{{{0, 0}, {0.5, 0.6}, {1, 1}}}, animation::Interp::Linear),
         animation::key_at(2.0, PointList{{{0, 0}, {1, 1}}}, animation::Interp::Linear)}));
    open_effects({node(plain), node(keyed)});
    gui::Window& w = show();
    // A row shows how far its level's point lies above the diagonal, in hundredths. Row 1 stands
    // for 0.25, where there is no point, so it shows 0 even though the curve leaves the diagonal;
    // row 2 stands for 0.5, where 0.6 shows as 10.
    EXPECT_EQ(w.find("curve-0-1/track")->numeric_value, std::optional<double>(0)) << "no point at 0.25";
    EXPECT_NEAR(w.find("curve-1-2/track")->numeric_value.value_or(0), 10, 1e-9);

    type_value(w, "curve-0-1", "10");
    // Typing 10 adds the missing point at 0.25 + 0.10 = 0.35, in its place by x, and leaves (0.6,
    // 0.7) as it was. constant() is read through directly, so the curve must still be without
    // keys.
    EXPECT_EQ(*effect_at<model::effects::Curves>(0).master.constant(),
              (PointList{{{0, 0}, {0.25, 0.35}, {0.6, 0.7}, {1, 1}}}));

    type_value(w, "curve-1-2", "-20");
    const auto* track = effect_at<model::effects::Curves>(1).master.track();
    ASSERT_NE(track, nullptr);
    ASSERT_EQ(track->keys().size(), 2u);
    // -20 puts the point at 0.5 - 0.20 = 0.3, replacing 0.6 in the key at 0. The key at 2 keeps
    // its two points, and no third key appears.
    EXPECT_EQ(track->keys()[0].value, (PointList{{{0, 0}, {0.5, 0.3}, {1, 1}}}));
    EXPECT_EQ(track->keys()[1].value, (PointList{{{0, 0}, {1, 1}}}));
    EXPECT_EQ(last_label(), "Change effect");
}

TEST_F(EffectsInspectorTest, PointRowsSpanTheLayerBoxAndPercentRowsAHundredTimesTheRange) {
    open_effects({node(model::effects::RadialBlur::defaults(1920, 1080))});
    gui::Window& w = show();
    // A press at either end of a track sets the end of its range.
    const auto press_end = [&](const std::string& id, float t) {
        const gui::Bounds track = bounds_of(w, id + "/track");
        const gui::Point at{track.left() + track.size.width * t, track.center().y};
        drive::mouse_down(w, at);
        drive::mouse_up(w, at);
        redraw(w);
    };
    press_end("fxp-0-center-x", 0.999f);
    press_end("fxp-0-center-y", 0);
    const animation::Vec2 centre =
        animation::animated_value_at_vec2(effect_at<model::effects::RadialBlur>(0).center, 0);
    // The track runs from -1920 to 3840, so a press at 0.999 gives -1920 + 0.999 * 5760 = 3834.24,
    // which is within the 8 allowed. A press at the very start gives the lower end exactly.
    EXPECT_NEAR(centre.x, 3840, 8) << "twice the box's width, not the stored range";
    EXPECT_EQ(centre.y, -1080);
    // The row shows percent while the effect stores a fraction, so a typed 50 is kept as 0.5.
    type_value(w, "fxp-0-amount", "50");
    EXPECT_DOUBLE_EQ(animation::animated_value_at_number(effect_at<model::effects::RadialBlur>(0).amount, 0), 0.5);
}

// Plain numbers are shown with two decimals and take fractions: typing the neutral midtones
// back stores 1, not the nearest whole step from the slider's minimum.
TEST_F(EffectsInspectorTest, PlainNumbersTakeFractions) {
    open_effects({node(model::effects::ColorCorrect::defaults(1920, 1080))});
    gui::Window& w = show();
    // Moves the value off neutral first; otherwise typing 1 below could pass without any edit
    // being made.
    type_value(w, "fxp-0-gamma", "1.5");
    EXPECT_DOUBLE_EQ(animation::animated_value_at_number(effect_at<model::effects::ColorCorrect>(0).gamma, 0), 1.5);
    type_value(w, "fxp-0-gamma", "1");
    EXPECT_DOUBLE_EQ(animation::animated_value_at_number(effect_at<model::effects::ColorCorrect>(0).gamma, 0), 1);
}

TEST_F(EffectsInspectorTest, TheSubjectOptionWaitsForItsModel) {
    open_effects({node(model::effects::Cutout::defaults(1920, 1080))});
    editor::testing::FakeEditorHost* fake = nullptr;
    change([&fake](Editor&, EditorHost& h) {
        fake = &static_cast<editor::testing::FakeEditorHost&>(h);
        // The host is reached through change(), which hands it out. The pointer stays good
        // afterwards because the editor keeps its host.
        fake->manager_ready = true;  // and the subject model is missing
    });
    editor::testing::FakeEditorHost& host = *fake;
    gui::Window& w = show();
    click(w, "sw-fxt-0-subject");
    EXPECT_FALSE(effect_at<model::effects::Cutout>(0).subject) << "not before the model is here";
    ASSERT_EQ(host.waiting_for_subject.size(), 1u);
    // Runs the step that the click left with the host, standing in for the model's arrival. Only
    // then is the option switched on.
    change(host.waiting_for_subject.front());
    EXPECT_TRUE(effect_at<model::effects::Cutout>(0).subject);
    EXPECT_EQ(last_label(), "Change effect");

    // change() draws nothing, so without this the second click would meet the control as it was
    // drawn with the option still off.
    redraw(w);
    click(w, "sw-fxt-0-subject");
    EXPECT_FALSE(effect_at<model::effects::Cutout>(0).subject) << "off at once";
    // The fake host's list keeps the step that was already run, so a size of 1 means that
    // switching off asked for no second wait.
    EXPECT_EQ(host.waiting_for_subject.size(), 1u);
}

TEST_F(EffectsInspectorTest, SecondaryPressOpensTheEffectsCardMenuAtThePointer) {
    gui::Window& w = show();
    const gui::Point at = bounds_of(w, "fxp-0-radius").center();
    drive::mouse_down(w, at, gui::MouseButton::Right);
    drive::mouse_up(w, at, gui::MouseButton::Right);
    ASSERT_TRUE(state().card_menu.has_value());
    // The press landed on a parameter row, yet the menu is for the whole effect: index 0 of layer
    // 1, in the current view. The content revision is compared too, so the menu is tied to the
    // document as it stood.
    EXPECT_EQ(*state().card_menu, (CardMenu{at.x,
                                            at.y,
                                            {CardTarget::Kind::Effect, 1, {0}, *current_view(state())},
                                            document::current_session(state().documents)->content_revision}));
}

TEST_F(EffectsInspectorTest, Drawn) {
    // The size belongs to the stored picture, so it is given here instead of relying on show()'s
    // default height.
    gui::Window& w = show(1, {340, 640});
    gui::testing::expect_window_matches_golden(w, std::string(KINEMA_GOLDEN) + "/effects_inspector.png", 2);
}

}  // namespace
}  // namespace editor::views
