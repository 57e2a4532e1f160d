// The layer inspector in a test window: its header, which transform rows each kind of layer
// shows in either mode, slider edits through real pointer events, a locked layer's refusal,
// the align buttons, the labels' tips, and the inspector of a solid in the advanced mode
// compared with a stored picture within two 8-bit levels per channel
// (KINEMA_UPDATE_GOLDENS=1 writes it anew).

#include "editor/views/layer_inspector.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "animation/kind_functions.hpp"
#include "document/history/document_session.hpp"
#include "document/sessions/session_list.hpp"
#include "document/sessions/session_view.hpp"
#include "document/templates/template_fields.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "event_driver.hpp"
#include "fake_host_editor.hpp"
#include "gui-kit/root.hpp"
#include "gui/element/div.hpp"
#include "gui_fixture.hpp"
#include "painted.hpp"
#include "painted_text.hpp"
#include "test_icons.hpp"
#include "ui/appearance.hpp"
#include "ui/palette.hpp"
#include "window_golden.hpp"

namespace editor::views {
namespace {

namespace drive = gui::testing;
using animation::Vec3;

// The test icons, and the align buttons' own: two bars against an edge line or a middle one.
std::optional<std::string> inspector_icon(std::string_view path) {
    // Both views point at string literals, which live as long as the program, so the table owns
    // nothing and can be constexpr.
    struct Icon {
        std::string_view path;
        std::string_view body;
    };
    static constexpr Icon kAlign[] = {
        {"icons/align-horizontal-justify-start.svg", R"(<path d="M3 2v20"/><rect x="6" y="5" width="6" height="14"/>)"},
        {"icons/align-horizontal-justify-center.svg",
         R"(<path d="M12 2v20"/><rect x="7" y="5" width="10" height="14"/>)"},
        {"icons/align-horizontal-justify-end.svg", R"(<path d="M21 2v20"/><rect x="12" y="5" width="6" height="14"/>)"},
        {"icons/align-vertical-justify-start.svg", R"(<path d="M2 3h20"/><rect x="5" y="6" width="14" height="6"/>)"},
        {"icons/align-vertical-justify-center.svg",
         R"(<path d="M2 12h20"/><rect x="5" y="7" width="14" height="10"/>)"},
        {"icons/align-vertical-justify-end.svg", R"(<path d="M2 21h20"/><rect x="5" y="12" width="14" height="6"/>)"},
    };
    // The whole path has to match. Any other path goes on to the shared test icons, so this one
    // function can serve as the app's only asset source.
    for (const Icon& icon : kAlign)
        if (icon.path == path) return ui::testing::line_icon(icon.body);
    return ui::testing::test_icon(path);
}

// The layer comes in by value and goes out by value, so these helpers can be wrapped around a
// builder call inside a table of cases without touching a shared layer.
model::Layer with_name(model::Layer layer, std::string name) {
    layer.name = std::move(name);
    return layer;
}

model::Layer three_d(model::Layer layer) {
    layer.three_d = true;
    return layer;
}

// Layer 1, "Card": a 2D solid at (100, 200, 0) scaled (1, 0.5, 1) with an opacity of 0.5;
// layer 2, locked.
model::Project inspector_project() {
    // Width and height scales differ on purpose: an edit meant for the width alone would show at
    // once if it also wrote the height. Opacity is a fraction here, while its row shows 50.
    model::Layer card = with_name(editor::testing::solid_layer(1), "Card");
    card.transform.position.value = Vec3{100, 200, 0};
    card.transform.scale.value = Vec3{1, 0.5, 1};
    card.transform.opacity.value = 0.5;
    // Both layers share one project, so a test reaches the locked one with show(2) and need not
    // open anything else.
    return editor::testing::project_with({std::move(card), editor::testing::locked(editor::testing::solid_layer(2))});
}

// Holds one editor with a recording host. A test edits through change() or pointer events, calls
// redraw(), then reads the document back through the accessors, which look up the current session
// on each call and so follow the project opened last.
class LayerInspectorTest : public gui::testing::GuiTest {
protected:
    // Members are initialised in the order they are declared, and weak is made from editor, so
    // editor has to stay declared first.
    LayerInspectorTest() : editor(controller::testing::make_fake_host_editor(app)), weak(editor.downgrade()) {
        gui_kit::init(app);
        app.set_asset_source(inspector_icon);
        open_project(inspector_project());
    }

    // Adds a further document and does not replace the one the constructor opened. The tests that
    // call this in a loop count on the new document becoming the current one. The project is
    // copied into the session, so a temporary is fine as the argument.
    void open_project(const model::Project& project) {
        change([&](Editor& e, EditorHost& host) {
            document::add_document(e.documents, host,
                                   document::new_document_session(std::make_shared<const model::Project>(project)),
                                   255);
        });
    }
    // A project holding `layer` alone, as id 1.
    void open_layer(model::Layer layer) {
        // The id is forced to 1 because show() defaults to layer 1 and the row ids looked up by
        // the tests end in the layer's id, as in "pos-x-1".
        layer.id = 1;
        open_project(editor::testing::project_with({std::move(layer)}));
    }
    // The step has to have run by the time this returns: callers capture locals by reference and
    // read the outcome on the next line.
    void change(const EditorStep& step) { controller::update_editor(app, weak, step); }
    const Editor& state() { return app.read(editor); }
    const document::DocumentSession& session() { return *document::current_session(state().documents); }
    const model::Composition& comp() { return *document::comp_in_view(state().documents); }
    // The position is used as an index unchecked, so the id must belong to the composition in
    // view.
    const model::Layer& layer(std::uint64_t id) { return comp().layers[model::position_of(comp().layers, id)]; }
    std::size_t steps() { return session().history.steps.size(); }
    // Needs a history with at least one step, so it is read after an edit has been made.
    std::string_view last_label() { return session().history.steps.back().label.text(); }
    const std::vector<std::string>& toasts() {
        // The cast is unchecked. It holds because the constructor makes the editor with the fake
        // host.
        return static_cast<const editor::testing::FakeEditorHost&>(*state().host).toasts();
    }

    // The inspector of layer `id`, drawn from the editor of each frame.
    gui::Window& show(std::uint64_t id = 1, gui::Size size = {320, 2400}) {
        // The closure runs again for each frame, after show() has returned, so it copies the id
        // and looks the layer up anew. A layer captured here would keep showing the values from
        // before an edit.
        return open(
            [this, id](gui::Window& w, auto&) {
                return gui::div()
                    .size_full()
                    .bg(ui::current_palette(app).background)
                    .child(render_layer_inspector(state(), layer(id), weak, w, app));
            },
            size);
    }
    // Element lookups and bounds describe the last drawn frame, so an edit is not visible to
    // find() or bounds_of() until this has run.
    void redraw(gui::Window& w) {
        w.refresh();
        frame(w);
    }
    // The texts painted inside the element at `path`, one after another.
    std::string painted_in(gui::Window& w, std::string_view path) {
        // Nothing is put between the texts, so a title or span can be compared for equality with
        // the full string.
        std::string all;
        for (const gui::TextPrimitive& t : ui::testing::painted_in<gui::TextPrimitive>(w, bounds_of(w, path)))
            all += gui::testing::painted_text(t);
        return all;
    }
    // A press and release at `t` of the width of slider `id`'s track.
    void click_track(gui::Window& w, const std::string& id, float t) {
        // For a track that starts at x = 20 and is 200 wide, t = 0.25 presses at x = 70. The
        // bounds are those of the last frame, so the slider must already be drawn.
        const gui::Bounds b = bounds_of(w, id + "/track");
        drive::click(w, {b.left() + b.size.width * t, b.center().y});
        redraw(w);
    }
    // The texts of the tip shown while the pointer rests on `path`; empty when none shows.
    std::string tip_texts(gui::Window& w, std::string_view path) {
        drive::mouse_move(w, bounds_of(w, path).center());
        // The tip does not come at once, so the app is run until the window has one. After two
        // seconds without a tip the answer is the empty string, which differs from the "|" that a
        // shown tip's result begins with.
        if (!app.run_until([&] { return w.tooltip().has_value(); }, std::chrono::seconds(2))) return {};
        frame(w);
        std::string all = "|";
        // Gathers the texts of the whole viewport, the inspector's own among them. The bars let a
        // search for "|Pivot|" match a complete text and not a part of a longer one.
        for (const gui::TextPrimitive& t : ui::testing::painted_in<gui::TextPrimitive>(w, {{0, 0}, w.viewport_size()}))
            all += gui::testing::painted_text(t) + "|";
        return all;
    }

    controller::EditorEntity editor;
    controller::WeakEditor weak;
};

TEST_F(LayerInspectorTest, HeaderNamesTheLayerItsKindAndWhenItPlays) {
    struct Case {
        const char* name;
        model::Layer layer;
        model::Rate rate;
        const char* title;
        const char* span;
    };
    // At 25 frames a second, 3.5 s is 87.5 frames: 3 s and 12.5 frames, shown as 00:00:03:12. The
    // helper without a name falls back to its kind for the title. A rate with a zero denominator
    // must give zero times and not a failed division.
    const Case cases[] = {
        {"named",
         editor::testing::spanning(with_name(editor::testing::solid_layer(1), "Card"), 0, 2),
         {30, 1},
         "Card",
         "Solid colour, 00:00:00:00 to 00:00:02:00"},
        {"unnamed_helper",
         with_name(editor::testing::layer_of(1, model::content::Null{}), ""),
         {30, 1},
         "Helper",
         "Helper, 00:00:00:00 to 00:00:10:00"},
        {"at_25_fps",
         editor::testing::spanning(with_name(editor::testing::solid_layer(1), "Card"), 1, 3.5),
         {25, 1},
         "Card",
         "Solid colour, 00:00:01:00 to 00:00:03:12"},
        {"no_frame_rate",
         editor::testing::spanning(with_name(editor::testing::solid_layer(1), "Card"), 1, 3.5),
         {25, 0},
         "Card",
         "Solid colour, 00:00:00:00 to 00:00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model::Project project = editor::testing::project_with({c.layer});
        // The rate is set before the project is opened, because the session holds the project as
        // const.
        model::find_comp_mut(project.comps, 1)->rate = c.rate;
        open_project(project);
        gui::Window& w = show();
        EXPECT_EQ(painted_in(w, "layer-title"), c.title);
        EXPECT_EQ(painted_in(w, "layer-span"), c.span);
    }
}

// Every kind of layer gets the whole inspector in either mode, named by its kind when it
// has no name of its own.
TEST_F(LayerInspectorTest, EveryKindDrawsInBothModes) {
    using namespace model::content;
    // The second entry is the name expected in the title once the layer's own name is cleared.
    const std::pair<model::Content, const char*> kinds[] = {
        {Solid{}, "Solid colour"},    {Image{}, "Picture"},       {Video{}, "Video"},
        {Audio{}, "Sound"},           {Precomp{}, "Composition"}, {Shape{}, "Shape"},
        {model::TextLayer{}, "Text"}, {Null{}, "Helper"},         {Adjustment{}, "Adjustment layer"},
        {model::Camera{}, "Camera"},  {model::Light{}, "Light"},
    };
    for (const bool advanced : {false, true}) {
        // The mode belongs to the app and not to a window, so it is set before the inspector is
        // drawn.
        ui::set_advanced_mode(advanced, app);
        for (const auto& [content, name] : kinds) {
            SCOPED_TRACE(std::string(name) + (advanced ? " advanced" : " simple"));
            model::Layer layer = editor::testing::layer_of(1, content);
            layer.name.clear();
            open_layer(std::move(layer));
            gui::Window& w = show();
            EXPECT_EQ(painted_in(w, "layer-title"), name);
            EXPECT_NE(w.find("props"), nullptr);
            EXPECT_NE(w.find("align"), nullptr);
            // The two sections exclude each other: simple mode has the ready-made animations,
            // advanced mode the expression. The rows common to both are checked above.
            EXPECT_EQ(w.find("simple-anim") != nullptr, !advanced);
            EXPECT_EQ(w.find("expression") != nullptr, advanced);
        }
    }
}

// The lists name the rows that matter for a case and are not complete; a row in neither list is
// not checked.
TEST_F(LayerInspectorTest, EachKindAndModeShowsItsTransformRows) {
    struct Case {
        const char* name;
        model::Layer layer;
        bool advanced;
        std::vector<const char*> shown;
        std::vector<const char*> hidden;
    };
    const std::vector<const char*> none;
    // The rules the cases pin down: depth needs a 3D layer, a camera or a light; the x and y
    // rotations need depth and the advanced mode; height scale and anchor need the advanced mode.
    // A camera has no scale, rotation or opacity rows, and a sound has no transform rows even when
    // marked 3D.
    const Case cases[] = {
        {"solid_simple",
         editor::testing::solid_layer(1),
         false,
         {"pos-x-1", "pos-y-1", "scale-1", "rot-1", "op-1"},
         {"pos-z-1", "scale-y-1", "rx-1", "ry-1", "anchor-x-1", "anchor-y-1"}},
        {"solid_advanced",
         editor::testing::solid_layer(1),
         true,
         {"pos-x-1", "pos-y-1", "scale-1", "scale-y-1", "rot-1", "op-1", "anchor-x-1", "anchor-y-1"},
         {"pos-z-1", "rx-1", "ry-1"}},
        {"solid_3d_advanced",
         three_d(editor::testing::solid_layer(1)),
         true,
         {"pos-z-1", "rx-1", "ry-1", "anchor-x-1"},
         {}},
        {"solid_3d_simple", three_d(editor::testing::solid_layer(1)), false, {"pos-z-1"}, {"rx-1", "ry-1"}},
        {"camera_simple",
         editor::testing::layer_of(1, model::Camera{}),
         false,
         {"pos-x-1", "pos-y-1", "pos-z-1"},
         {"scale-1", "rot-1", "op-1", "rx-1"}},
        {"camera_advanced",
         editor::testing::layer_of(1, model::Camera{}),
         true,
         {"pos-z-1", "rx-1", "ry-1"},
         {"scale-1", "rot-1", "op-1", "anchor-x-1"}},
        {"light_advanced",
         editor::testing::layer_of(1, model::Light{}),
         true,
         {"pos-x-1", "pos-z-1", "rx-1", "ry-1"},
         {"scale-1", "anchor-x-1"}},
        {"helper_advanced",
         editor::testing::layer_of(1, model::content::Null{}),
         true,
         {"pos-x-1", "scale-1", "op-1", "anchor-x-1"},
         {"pos-z-1", "rx-1"}},
        {"sound_3d",
         three_d(editor::testing::layer_of(1, model::content::Audio{})),
         true,
         {"props"},
         {"pos-x-1", "pos-z-1", "scale-1", "rot-1", "op-1", "rx-1", "anchor-x-1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::set_advanced_mode(c.advanced, app);
        open_layer(c.layer);
        gui::Window& w = show();
        for (const char* id : c.shown) EXPECT_NE(w.find(id), nullptr) << id;
        for (const char* id : c.hidden) EXPECT_EQ(w.find(id), nullptr) << id;
        EXPECT_NE(w.find("align"), nullptr);
        // Only a layer marked as a template field has this section, and none of the cases is
        // marked.
        EXPECT_EQ(w.find("field"), nullptr) << "no template field";
    }
}

TEST_F(LayerInspectorTest, ATemplateFieldGetsItsSectionFirst) {
    model::Layer field = editor::testing::solid_layer(1);
    document::mark_template_field(field, "background");
    open_layer(field);
    gui::Window& w = show();
    ASSERT_NE(w.find("field"), nullptr);
    // Tops grow downwards, so a smaller one is higher up: the field, then the properties, then the
    // align buttons.
    EXPECT_LT(bounds_of(w, "field").top(), bounds_of(w, "props").top());
    EXPECT_LT(bounds_of(w, "props").top(), bounds_of(w, "align").top());
}

TEST_F(LayerInspectorTest, SlidersShowAndSetTheirComponentAtThePlayhead) {
    struct Case {
        const char* slider;
        float at;  // of the track's width
        std::function<void(const model::Layer&)> expect;
    };
    // Each expected vector also holds the components that must stay as they were, such as the 0.5
    // height scale. With a width of 1920 the position track runs from -1920 to 3840, whose middle
    // is 960. For rotation, 180 lies three quarters of the way from -360 to 360.
    const Case cases[] = {
        {"op-1", 0.25f,
         [](const model::Layer& l) {
             EXPECT_DOUBLE_EQ(animation::animated_value_at_number(l.transform.opacity.value, 0), 0.25);
         }},
        // Simple mode's one Size slider changes the width alone.
        {"scale-1", 0.5f,
         [](const model::Layer& l) {
             EXPECT_EQ(animation::animated_value_at_vec3(l.transform.scale.value, 0), (Vec3{2, 0.5, 1}));
         }},
        // -W to 2W: the middle is at 960.
        {"pos-x-1", 0.5f,
         [](const model::Layer& l) {
             EXPECT_EQ(animation::animated_value_at_vec3(l.transform.position.value, 0), (Vec3{960, 200, 0}));
         }},
        {"rot-1", 0.75f,
         [](const model::Layer& l) {
             EXPECT_DOUBLE_EQ(animation::animated_value_at_angle(l.transform.rotation.value, 0).degrees, 180);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slider);
        // Opened anew for each slider, so that no case sees the edit of the one before it.
        open_project(inspector_project());
        gui::Window& w = show();
        const std::size_t before = steps();
        click_track(w, c.slider, c.at);
        // The press and the release together must make a single step, so that one undo takes the
        // whole click back.
        EXPECT_EQ(steps(), before + 1);
        EXPECT_EQ(last_label(), "Change");
        c.expect(layer(1));
        EXPECT_TRUE(toasts().empty());
    }
}

TEST_F(LayerInspectorTest, PercentRowsShowTheStoredFractionTimesAHundred) {
    gui::Window& w = show();
    // The stored 0.5 reads as 50 and the width scale of 1 as 100. Comparing with an optional makes
    // a track that reports no value fail as well.
    EXPECT_EQ(w.find("op-1/track")->numeric_value, std::optional<double>(50));
    EXPECT_EQ(w.find("scale-1/track")->numeric_value, std::optional<double>(100));
}

TEST_F(LayerInspectorTest, ALockedLayerRefusesEverySlider) {
    ui::set_advanced_mode(true, app);
    gui::Window& w = show(2);
    // A copy, not a reference, so that the comparison below has the state from before the clicks.
    const model::Layer before = layer(2);
    const std::size_t steps_before = steps();
    for (const char* id : {"pos-x-2", "scale-y-2", "op-2", "anchor-y-2"}) click_track(w, id, 0.3f);
    EXPECT_EQ(steps(), steps_before);
    EXPECT_EQ(layer(2), before);
    // Four clicks, four equal messages: each refusal tells the user once, and nothing else is
    // reported.
    EXPECT_EQ(toasts(), std::vector<std::string>(4, "This layer is locked. Unlock it to change it."));
}

TEST_F(LayerInspectorTest, AlignButtonsLineUpTheSelectedLayerWithTheComposition) {
    change([](Editor& e, EditorHost&) {
        // The buttons act on the selection and not on the layer the inspector shows, so the layer
        // has to be selected too.
        document::current_session(e.documents)->selection.layers = {1};
        // Drawn 100 x 50 from (50, 175).
        e.layer_boxes.push_back(editor::testing::box_at(1, 50, 175, 100, 50));
        // Records which view the boxes were measured in, next to the boxes themselves.
        e.layer_boxes_of = current_view(e).value();
    });
    gui::Window& w = show();
    const std::size_t before = steps();
    drive::click(w, bounds_of(w, "align-1").center());
    redraw(w);
    EXPECT_EQ(steps(), before + 1);
    EXPECT_EQ(last_label(), "Align");
    // The box's centre is (50 + 50, 175 + 25) = (100, 200), the same as the layer's position.
    // Centring it across a width of 1920 moves it by 860, so x becomes 960 and y stays at 200.
    EXPECT_EQ(animation::animated_value_at_vec3(layer(1).transform.position.value, 0), (Vec3{960, 200, 0}));
}

TEST_F(LayerInspectorTest, LabelsAndButtonsExplainThemselves) {
    ui::set_advanced_mode(true, app);
    gui::Window& w = show();
    const struct {
        const char* path;
        std::vector<const char*> lines;
    } cases[] = {
        {"prop-label-Size", {"|Size|", "|Also called: Scale|"}},
        {"prop-label-Pivot", {"|Pivot|", "|Also called: Anchor Point|"}},
        {"align-5", {"|Align bottom edges|", "|Moves the selected layers at the playhead.|"}},
    };
    for (const auto& c : cases) {
        const std::string texts = tip_texts(w, c.path);
        for (const char* line : c.lines) EXPECT_NE(texts.find(line), std::string::npos) << c.path << ": " << texts;
        // The pointer leaves for a corner between cases. A tip still open from the last label
        // would end the wait for the next one at once, with the wrong texts.
        drive::mouse_move(w, {1, 1});
        frame(w);
    }
    // Passing here means waiting out the full two seconds, since the absence of a tip can only be
    // told by time.
    EXPECT_EQ(tip_texts(w, "prop-label-Position"), "") << "a label without another name has no tip";
}

TEST_F(LayerInspectorTest, SolidInTheAdvancedModeInTheLightAppearance) {
    ui::set_advanced_mode(true, app);
    // The window size is part of the stored picture: a change here needs the picture written
    // again.
    gui::Window& w = show(1, {320, 2000});
    gui::testing::expect_window_matches_golden(w, std::string(KINEMA_GOLDEN) + "/layer_inspector.png", 2);
}

}  // namespace
}  // namespace editor::views
