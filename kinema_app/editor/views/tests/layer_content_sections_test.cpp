// The layer inspector's content, relations and time sections, each drawn alone in a test
// window for one layer of a composition holding a layer of most kinds: which rows each
// shows, what clicks, menu choices and typed values do to the project and its undo steps,
// and the refusals they toast. The time section of a movie layer is compared with a stored
// picture within two 8-bit levels per channel (KINEMA_UPDATE_GOLDENS=1 writes it anew).

#include "layer_content_sections.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "animation/kind_functions.hpp"
#include "document/history/commit.hpp"
#include "document/history/document_session.hpp"
#include "document/history/edit_history.hpp"
#include "document/sessions/session_list.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "editor/commands/testing/keyed_properties.hpp"
#include "editor/controller/action_routes.hpp"
#include "event_driver.hpp"
#include "fake_host_editor.hpp"
#include "gui-kit/root.hpp"
#include "gui/element/div.hpp"
#include "gui_fixture.hpp"
#include "model/copy.hpp"
#include "model/edit_access.hpp"
#include "painted.hpp"
#include "painted_text.hpp"
#include "test_icons.hpp"
#include "ui/palette.hpp"
#include "window_golden.hpp"

namespace editor::views {
namespace {

namespace drive = gui::testing;
using editor::testing::layer_of;
using editor::testing::named;
using editor::testing::spanning;

using Draw = std::function<gui::AnyElement(const LayerInspectorFrame&)>;

// Draws a section for one layer in a test window and checks what its controls do. A control
// commits to the current document, so the tests compare the step count and label before and after,
// read the changed layer back from the composition and look at the host's toasts for refusals. An
// edit replaces the project, which is why drawing and the accessors look layers up by id again. A
// layer without a content section is drawn as an element named no-section, so that absence can be
// looked up like a row.
gui::AnyElement content_or_nothing(const LayerInspectorFrame& frame) {
    std::optional<gui::AnyElement> section = layer_content_section(frame);
    if (!section) return gui::div().id("no-section");
    return std::move(*section);
}

// Back to front: 8 a locked solid, 1 a solid, 2 a sound, 3 a shape, 4 a camera, 5 a point
// light, 6 a movie from 1 s to 3 s that follows 7, and 7 a helper on top.
model::Project sections_project() {
    // Unequal sides show up a mix-up of width and height in the size rows.
    model::Layer solid = named(editor::testing::solid_layer(1, 100, 50), "Backdrop");
    std::get<model::content::Solid>(solid.content).color = model::Color{0.2, 0.4, 0.6, 1};
    model::content::Audio sound;
    sound.asset = 2;
    // Two decimals, so the slider test can tell whether the level is shown unrounded.
    sound.level = -6.25;
    model::content::Shape shape;
    shape.items = {{model::FillItem{model::SolidPaint{model::Color{1, 0, 0, 1}}, 1.0, model::FillRule::NonZero}}};
    // Shown from 1 s to 3 s with its source starting at 1 s: at a playhead of 2 s the layer's own
    // time is 1 s.
    model::Layer clip = named(spanning(editor::testing::movie_layer(6, 1), 1, 3, 1), "Clip");
    // Clip follows Rig, so letting Rig follow Clip would close a loop; one of the refused choices
    // tries that.
    clip.parent = 7;
    clip.blend = model::BlendMode::Dissolve;
    clip.matte = model::Matte{7, model::MatteMode::Luma};
    clip.label = model::LabelColor::Aqua;
    // The list runs from back to front, and the ids do not follow that order: 8 lies at the back.
    // A menu that sorted by id would fail the order test.
    model::Project project = editor::testing::project_with({
        editor::testing::locked(named(editor::testing::solid_layer(8), "Locked")),
        std::move(solid),
        named(layer_of(2, std::move(sound)), "Music"),
        named(layer_of(3, std::move(shape)), "Badge"),
        named(layer_of(4, model::Camera{}), "Camera"),
        named(layer_of(5, model::Light{}), "Lamp"),
        std::move(clip),
        named(layer_of(7, model::content::Null{}), "Rig"),
    });
    project.assets.push_back(editor::testing::movie_asset(1, 10));
    model::Asset music = editor::testing::movie_asset(2, 10);
    music.kind = model::AssetKind::Audio;
    project.assets.push_back(std::move(music));
    return project;
}

// Shared editor, window and input helpers. They are public because the refusal table calls them
// from free-standing lambdas through a LayerSectionsTest reference, which protected members would
// not allow.
class LayerSectionsTest : public gui::testing::GuiTest {
public:
    LayerSectionsTest() : editor(controller::testing::make_fake_host_editor(app)), weak(editor.downgrade()) {
        gui_kit::init(app);
        app.set_asset_source(ui::testing::test_icon);
        // show() passes no handle to register_actions(), so the app-wide one is set here, before a
        // button can send an action.
        app.set_global(controller::EditorHandle{weak});
        open_project(sections_project());
    }

    void open_project(const model::Project& project) {
        change([&](Editor& e, EditorHost& host) {
            document::add_document(e.documents, host,
                                   document::new_document_session(std::make_shared<const model::Project>(project)),
                                   255);
        });
    }
    void change(const EditorStep& step) { controller::update_editor(app, weak, step); }
    const Editor& state() { return app.read(editor); }
    const document::DocumentSession& session() { return *document::current_session(state().documents); }
    const model::Composition& comp() { return *document::comp_in_view(state().documents); }
    const model::Layer& layer(std::uint64_t id) { return comp().layers[model::position_of(comp().layers, id)]; }
    std::size_t steps() { return session().history.steps.size(); }
    std::string_view last_label() { return session().history.steps.back().label.text(); }
    const std::vector<std::string>& toasts() {
        return static_cast<const editor::testing::FakeEditorHost&>(*state().host).toasts();
    }
    void set_playhead(double t) {
        change([t](Editor& e, EditorHost&) { document::current_session(e.documents)->playhead = t; });
    }
    void select(std::uint64_t id) {
        // Writes the selection straight into the session, so no undo step is added.
        change([id](Editor& e, EditorHost&) { document::current_session(e.documents)->selection.layers = {id}; });
    }
    // Commits the current project with `edit` applied, as another view's edit would.
    void edit_project(const std::function<void(model::Project&)>& edit) {
        change([&](Editor& e, EditorHost& host) {
            document::DocumentSession& s = *document::current_session(e.documents);
            // Works on a clone, since the session's project is shared and const. The commit adds a
            // step named "Edit", so tests take their step count after calling this.
            model::Project copy = model::clone_project(document::current_project(s));
            edit(copy);
            const document::CommitResult committed = document::commit_edit(s, "Edit", std::move(copy), {}, host.now());
            ASSERT_TRUE(committed) << committed.error();
        });
    }

    // What `draw` makes of layer `id` in the composition in view, over a focused root that
    // runs the editor's actions; the layer is looked up anew on every frame.
    gui::Window& show(std::uint64_t id, Draw draw, gui::Size size = {320, 720}) {
        gui::Window& shown = open(
            [this, id, draw = std::move(draw)](gui::Window& w, auto&) {
                const document::DocumentSession& s = session();
                const model::Composition& c = comp();
                const std::size_t at = model::position_of(c.layers, id);
                // A layer that is gone has the index one past the end. The empty element stands in
                // for it, because a redraw still happens after its removal.
                if (at == c.layers.size()) return gui::AnyElement(gui::div());
                const model::Layer& l = c.layers[at];
                // Holds references that are good for this drawing; the three ids name the layer
                // beyond it.
                const LayerInspectorFrame frame{
                    state(), s, c, l, {s.session_number, c.id, l.id}, weak, w, app, ui::current_palette(app), true};
                gui::Div root = gui::div()
                                    .size_full()
                                    .px(16)
                                    .bg(ui::current_palette(app).background)
                                    .track_focus(focus)
                                    .child(draw(frame));
                return gui::AnyElement(controller::register_actions(std::move(root)));
            },
            size);
        // Focus can be given once the window exists; the redraw after it gives the first click a
        // tree with the focused root and its actions.
        shown.focus(focus);
        redraw(shown);
        return shown;
    }
    void redraw(gui::Window& w) {
        w.refresh();
        frame(w);
    }
    void click(gui::Window& w, const std::string& id) {
        ASSERT_NE(w.find(id), nullptr) << "no element " << id;
        drive::click(w, bounds_of(w, id).center());
        redraw(w);
    }
    // Opens the dropdown "{key}-button" and chooses its entry `option`.
    void choose(gui::Window& w, const std::string& key, std::size_t option) {
        click(w, key + "-button");
        // The entries exist once the menu is open, so the redraw inside the first click has to
        // come before this one. `option` counts from 0 at the top.
        click(w, "opt-" + std::to_string(option));
    }
    // Types `text` into the value box of the slider `id` and ends with Enter.
    void type_value(gui::Window& w, const std::string& id, const std::string& text) {
        // A second call on the same box replaces the earlier value: 200 and then 300.5 gives
        // 300.5, not 200300.5.
        click(w, id + "/value");
        drive::type(w, text);
        drive::key(w, "enter");
        redraw(w);
    }
    // The texts painted inside the element `id`, one after another.
    std::string painted(gui::Window& w, const std::string& id) {
        std::string all;
        for (const gui::TextPrimitive& t : ui::testing::painted_in<gui::TextPrimitive>(w, bounds_of(w, id)))
            all += gui::testing::painted_text(t) + " ";
        return all;
    }
    // Puts `hex` into the open colour picker and applies it.
    void apply_hex(gui::Window& w, const std::string& hex) {
        drive::click(w, bounds_of(w, "color-hex").center());
        gui::Modifiers control;
        control.control = true;
        // Selecting the old text first makes the pasted hex replace it rather than join it.
        drive::key(w, "a", control);
        app.write_to_clipboard(hex);
        drive::key(w, "v", control);
        // The pasted text has to be in the field before the click on apply, hence the pump and the
        // frame between them.
        drive::pump();
        frame(w);
        click(w, "color-apply");
    }

    controller::EditorEntity editor;
    controller::WeakEditor weak;
    gui::FocusHandle focus = app.focus_handle();
};

// ---- Content sections ----

TEST_F(LayerSectionsTest, EachContentKindShowsItsOwnRows) {
    // Ids such as level-2 end in the layer id, so a row drawn for another layer would not match.
    // Focus, aperture and cone are absent because depth of field is off and the light is a point
    // light. The movie and the helper have no content section.
    const struct {
        std::uint64_t layer;
        std::vector<std::string> shown;
        std::vector<std::string> absent;
    } cases[] = {
        {1, {"solid", "solid-colour", "solid-w-1", "solid-h-1", "solid-comp-size"}, {"sound", "no-section"}},
        {2, {"sound", "level-2"}, {"solid", "no-section"}},
        {3, {"shape", "shape-row-0"}, {"solid", "no-section"}},
        {4, {"camera", "zoom-4", "sw-cam-aim", "sw-cam-dof", "cam-active"}, {"focus-4", "aperture-4", "no-section"}},
        {5, {"light", "light-kind", "light-colour", "intensity-5"}, {"cone-5", "no-section"}},
        {6, {"no-section"}, {"solid", "sound", "shape", "camera", "light"}},
        {7, {"no-section"}, {"solid", "sound", "shape", "camera", "light"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layer);
        gui::Window& w = show(c.layer, content_or_nothing);
        for (const std::string& id : c.shown) EXPECT_NE(w.find(id), nullptr) << id;
        for (const std::string& id : c.absent) EXPECT_EQ(w.find(id), nullptr) << id;
    }
}

TEST_F(LayerSectionsTest, SlidersShowTheContentInTheirUnits) {
    // An intensity of 1.5 must show as 150 %: the light's stored value is a factor. The level and
    // the solid's sides are shown in the unit they are stored in.
    edit_project([](model::Project& p) {
        auto& layers = model::find_comp_mut(p.comps, 1)->layers;
        std::get<model::Light>(model::mut(layers, model::position_of(layers, 5)).content).intensity = 1.5;
    });
    const struct {
        std::uint64_t layer;
        const char* slider;
        double value;
        const char* text;
    } cases[] = {
        {2, "level-2", -6.25, "-6.25 dB"},
        {1, "solid-w-1", 100, "100 px"},
        {1, "solid-h-1", 50, "50 px"},
        {5, "intensity-5", 150, "150 %"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slider);
        gui::Window& w = show(c.layer, content_or_nothing);
        const std::string slider = c.slider;
        ASSERT_NE(w.find(slider + "/track"), nullptr);
        EXPECT_EQ(w.find(slider + "/track")->numeric_value, std::optional<double>(c.value));
        EXPECT_NE(painted(w, slider + "/value").find(c.text), std::string::npos) << painted(w, slider + "/value");
    }
}

// One row of the click table. `expect` gets the composition as well as the layer because the
// active camera is stored on the composition, not in the camera layer.
struct ClickCase {
    const char* name;
    std::uint64_t layer;
    std::vector<std::string> clicks;  // in order, each drawn after
    std::string_view label;
    std::function<void(const model::Composition&, const model::Layer&)> expect;
};

TEST_F(LayerSectionsTest, ContentControlsMakeOneStepOfTheirChange) {
    const ClickCase cases[] = {
        {"aim",
         4,
         {"sw-cam-aim"},
         "Change camera",
         [](const model::Composition&, const model::Layer& l) {
             EXPECT_TRUE(std::get<model::Camera>(l.content).two_node);
         }},
        {"depth_of_field_opens_the_aperture",
         4,
         {"sw-cam-dof"},
         "Change camera",
         [](const model::Composition&, const model::Layer& l) {
             const auto& camera = std::get<model::Camera>(l.content);
             EXPECT_TRUE(camera.depth_of_field);
             // Opening the aperture belongs to the same step as the switch, so one undo takes both
             // back.
             EXPECT_EQ(camera.aperture, model::AnimNumber(20.0));
         }},
        {"film_with_this_camera",
         4,
         {"cam-active"},
         "Change camera",
         [](const model::Composition& c, const model::Layer&) {
             EXPECT_EQ(c.active_camera, std::optional<std::uint64_t>(4));
         }},
        {"spotlight",
         5,
         {"light-kind/1"},
         "Change light",
         [](const model::Composition&, const model::Layer& l) {
             EXPECT_EQ(std::get<model::Light>(l.content).kind, model::LightKind::Spot);
         }},
        {"everywhere_is_ambient",
         5,
         {"light-kind/3"},
         "Change light",
         [](const model::Composition&, const model::Layer& l) {
             EXPECT_EQ(std::get<model::Light>(l.content).kind, model::LightKind::Ambient);
         }},
        {"same_size_as_the_composition",
         1,
         {"solid-comp-size"},
         "Solid size",
         [](const model::Composition&, const model::Layer& l) {
             const auto& solid = std::get<model::content::Solid>(l.content);
             // 1920 by 1080 is the size of the composition that project_with() makes.
             EXPECT_EQ(solid.width, 1920u);
             EXPECT_EQ(solid.height, 1080u);
         }},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new document per case, so that a click meets the untouched layer; the toast list is
        // not reset and must stay empty over the whole table.
        open_project(sections_project());
        gui::Window& w = show(c.layer, content_or_nothing);
        const std::size_t before = steps();
        for (const std::string& id : c.clicks) click(w, id);
        EXPECT_EQ(steps(), before + 1);
        EXPECT_EQ(last_label(), c.label);
        c.expect(comp(), layer(c.layer));
        // gtest evaluates the streamed part on failure alone, so front() is not called on the
        // empty list.
        EXPECT_TRUE(toasts().empty()) << toasts().front();
    }
}

TEST_F(LayerSectionsTest, RowsFollowDepthOfFieldAndTheSpotKind) {
    // The first click turns depth of field on and draws its two rows with the aperture opened to
    // 20; the second turns it off and takes the aperture row away.
    gui::Window& camera = show(4, content_or_nothing);
    click(camera, "sw-cam-dof");
    ASSERT_NE(camera.find("aperture-4/track"), nullptr);
    EXPECT_EQ(camera.find("aperture-4/track")->numeric_value, std::optional<double>(20));
    EXPECT_NE(camera.find("focus-4"), nullptr);
    click(camera, "sw-cam-dof");
    EXPECT_EQ(camera.find("aperture-4"), nullptr);

    gui::Window& light = show(5, content_or_nothing);
    EXPECT_TRUE(light.find("light-kind/0")->selected);  // a point light is a bulb
    click(light, "light-kind/1");
    EXPECT_TRUE(light.find("light-kind/1")->selected);
    EXPECT_NE(light.find("cone-5"), nullptr);
}

TEST_F(LayerSectionsTest, DepthOfFieldLeavesAKeyedApertureAlone) {
    // The first key is 0, so a rule that looked at the value at 0 s would take the aperture for
    // closed and replace it by 20. Keys have to win over that.
    const model::AnimNumber keyed = editor::testing::keyed({{0, 0.0}, {1, 5.0}});
    edit_project([&](model::Project& p) {
        auto& layers = model::find_comp_mut(p.comps, 1)->layers;
        std::get<model::Camera>(model::mut(layers, model::position_of(layers, 4)).content).aperture = keyed;
    });
    gui::Window& w = show(4, content_or_nothing);
    click(w, "sw-cam-dof");
    EXPECT_EQ(std::get<model::Camera>(layer(4).content).aperture, keyed);
}

// The swatch shows the colour at 0 s wherever the playhead is; applying one makes the
// colour a constant, keys and all.
TEST_F(LayerSectionsTest, PickedColoursReplaceAnimatedOnes) {
    // At the playhead of 4 s this track is much lighter, so a swatch that followed it could not
    // read 336699, which is 51, 102 and 153 of 255, the colour of the key at 0 s.
    animation::Animated<model::Color> keyed = editor::testing::keyed_track<model::Color>(
        {{0, model::Color{0.2, 0.4, 0.6, 1}}, {5, model::Color{1, 1, 1, 1}}});
    edit_project([&](model::Project& p) {
        auto& layers = model::find_comp_mut(p.comps, 1)->layers;
        std::get<model::content::Solid>(model::mut(layers, model::position_of(layers, 1)).content).color = keyed;
        // One track for both contents; the loop shows that they share the same rule under
        // different step labels.
        std::get<model::Light>(model::mut(layers, model::position_of(layers, 5)).content).color = keyed;
    });
    set_playhead(4);
    const struct {
        std::uint64_t layer;
        const char* swatch;
        std::string_view label;
        std::function<model::AnimColor(const model::Layer&)> colour;
    } cases[] = {
        {1, "solid-colour", "Colour",
         [](const model::Layer& l) { return std::get<model::content::Solid>(l.content).color; }},
        {5, "light-colour", "Change light",
         [](const model::Layer& l) { return std::get<model::Light>(l.content).color; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.swatch);
        gui::Window& w = show(c.layer, content_or_nothing, {320, 900});
        click(w, c.swatch);
        EXPECT_NE(painted(w, "color-hex").find("336699"), std::string::npos) << painted(w, "color-hex");
        const std::size_t before = steps();
        apply_hex(w, "FF8000");
        EXPECT_EQ(steps(), before + 1);
        EXPECT_EQ(last_label(), c.label);
        // 0x80 is 128, hence 128/255 for green. Comparing with a constant AnimColor also shows
        // that the keys are gone.
        EXPECT_EQ(c.colour(layer(c.layer)), model::AnimColor(model::Color{1, 128.0 / 255, 0, 1}));
    }
}

TEST_F(LayerSectionsTest, TypedSolidSidesAreOneGestureStep) {
    gui::Window& w = show(1, content_or_nothing);
    const std::size_t before = steps();
    // Two entries on the same side join into one step. 300.5 is rounded to 301, as the sides are
    // whole pixels.
    type_value(w, "solid-w-1", "200");
    type_value(w, "solid-w-1", "300.5");
    EXPECT_EQ(steps(), before + 1);
    EXPECT_EQ(last_label(), "Solid size");
    EXPECT_EQ(std::get<model::content::Solid>(layer(1).content).width, 301u);
    // Zero is raised to 1, the least side, without a toast.
    type_value(w, "solid-h-1", "0");
    EXPECT_EQ(std::get<model::content::Solid>(layer(1).content).height, 1u);
    EXPECT_TRUE(toasts().empty());
}

TEST_F(LayerSectionsTest, ContentEditsOfAGoneOrLockedLayerAreRefused) {
    const struct {
        const char* name;
        std::uint64_t layer;
        bool gone;
        std::function<void(LayerSectionsTest&, gui::Window&)> act;
        const char* toast;
    } cases[] = {
        {"fit_a_locked_solid", 8, false, [](LayerSectionsTest& t, gui::Window& w) { t.click(w, "solid-comp-size"); },
         "This layer is locked. Unlock it to change it."},
        {"size_a_locked_solid", 8, false,
         [](LayerSectionsTest& t, gui::Window& w) { t.type_value(w, "solid-w-8", "20"); },
         "This layer is locked. Unlock it to change it."},
        {"aim_a_camera_gone", 4, true, [](LayerSectionsTest& t, gui::Window& w) { t.click(w, "sw-cam-aim"); },
         "Select a layer first."},
        {"film_with_a_camera_gone", 4, true, [](LayerSectionsTest& t, gui::Window& w) { t.click(w, "cam-active"); },
         "Select a layer first."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open_project(sections_project());
        gui::Window& w = show(c.layer, content_or_nothing);
        // The camera is removed after show() has drawn, so the click lands on a control whose
        // layer no longer exists, and its handler has to look the layer up and refuse.
        if (c.gone) {
            // Removed behind the drawn frame, which still shows the layer's controls.
            edit_project([id = c.layer](model::Project& p) {
                auto& layers = model::find_comp_mut(p.comps, 1)->layers;
                layers.erase(layers.begin() + static_cast<std::ptrdiff_t>(model::position_of(layers, id)));
            });
        }
        // Counted after the removal, because edit_project() adds a step itself.
        const std::size_t before = steps();
        const std::size_t shown = toasts().size();
        // No redraw comes between the removal and this; one would leave the empty element and no
        // control to press.
        c.act(*this, w);
        EXPECT_EQ(steps(), before);
        ASSERT_EQ(toasts().size(), shown + 1);
        EXPECT_EQ(toasts().back(), c.toast);
    }
}

// ---- Follow, stencil and blend ----

TEST_F(LayerSectionsTest, MenuButtonsShowTheLayersChoices) {
    // The texts are the menu's own words for the stored values, such as "Teal" for
    // LabelColor::Aqua and "Where it is bright" for MatteMode::Luma.
    const struct {
        std::uint64_t layer;
        const char* button;
        const char* text;
    } cases[] = {
        {6, "parent-button", "Rig"},   {6, "matte-button", "Where it is bright"},
        {6, "blend-button", "Normal"},  // dissolve is not offered
        {6, "label-button", "Teal"},   {7, "parent-button", "None"},
        {7, "matte-button", "No"},     {7, "label-button", "None"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        gui::Window& w = show(c.layer, layer_relations_section);
        EXPECT_NE(painted(w, c.button).find(c.text), std::string::npos) << painted(w, c.button);
    }
}

TEST_F(LayerSectionsTest, TheParentMenuListsTheOtherLayersFromTheTop) {
    gui::Window& w = show(6, layer_relations_section);
    click(w, "parent-button");
    // The layers are 8, 1, 2, 3, 4, 5, 6, 7 from the back, so from the top Rig comes first and
    // Locked last. Clip is left out of its own menu, which makes eight entries, 0 to 7.
    const char* names[] = {"None", "Rig", "Lamp", "Camera", "Badge", "Music", "Backdrop", "Locked"};
    for (std::size_t i = 0; i < std::size(names); ++i)
        EXPECT_NE(painted(w, "opt-" + std::to_string(i)).find(names[i]), std::string::npos) << i;
    EXPECT_EQ(w.find("opt-8"), nullptr);
}

TEST_F(LayerSectionsTest, TheParentMenuOfAnOnlyLayerHoldsJustNone) {
    // With no other layer to follow, entry 0 is the whole menu.
    open_project(editor::testing::project_with({editor::testing::solid_layer(1)}));
    gui::Window& w = show(1, layer_relations_section);
    click(w, "parent-button");
    EXPECT_NE(w.find("opt-0"), nullptr);
    EXPECT_EQ(w.find("opt-1"), nullptr);
}

// One menu choice; `option` is the index of the entry, which in the parent menu depends on the
// layer, since that menu leaves out the layer itself.
struct ChoiceCase {
    const char* name;
    std::uint64_t layer;
    const char* menu;
    std::size_t option;
    std::string_view label;
    std::function<void(const model::Layer&)> expect;
};

TEST_F(LayerSectionsTest, MenuChoicesMakeOneStepOfTheirChange) {
    // Rig's parent menu reads None, Clip, Lamp, Camera, Badge, Music, Backdrop, so entry 6 is
    // layer 1. The stencil comes from the next layer above: Music, layer 2, for the backdrop. A
    // lock does not stop a change of label, so layer 8 takes one.
    const ChoiceCase cases[] = {
        {"follow_the_backdrop", 7, "parent", 6, "Follow",
         [](const model::Layer& l) { EXPECT_EQ(l.parent, std::optional<std::uint64_t>(1)); }},
        {"follow_none", 6, "parent", 0, "Follow", [](const model::Layer& l) { EXPECT_FALSE(l.parent.has_value()); }},
        {"stencil_where_it_is_not", 1, "matte", 2, "Stencil",
         [](const model::Layer& l) {
             EXPECT_EQ(l.matte, (model::Matte{2, model::MatteMode::AlphaInverted}));
         }},
        {"no_stencil", 6, "matte", 0, "Stencil", [](const model::Layer& l) { EXPECT_FALSE(l.matte); }},
        {"blend_add", 6, "blend", 1, "Blend",
         [](const model::Layer& l) { EXPECT_EQ(l.blend, model::BlendMode::LinearDodge); }},
        {"blend_brightness", 6, "blend", 18, "Blend",
         [](const model::Layer& l) { EXPECT_EQ(l.blend, model::BlendMode::Luminosity); }},
        {"label_of_a_locked_layer", 8, "label", 4, "Label",
         [](const model::Layer& l) { EXPECT_EQ(l.label, model::LabelColor::Aqua); }},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        open_project(sections_project());
        gui::Window& w = show(c.layer, layer_relations_section);
        const std::size_t before = steps();
        choose(w, c.menu, c.option);
        EXPECT_EQ(steps(), before + 1);
        EXPECT_EQ(last_label(), c.label);
        c.expect(layer(c.layer));
        EXPECT_TRUE(toasts().empty());
    }
}

TEST_F(LayerSectionsTest, RefusedMenuChoicesToastAndChangeNothing) {
    const struct {
        const char* name;
        std::uint64_t layer;
        const char* menu;
        std::size_t option;
        const char* toast;
    } cases[] = {
        // Rig's menu: None, Clip, ...; Clip already follows Rig.
        {"follow_a_follower", 7, "parent", 1, "That would put a composition inside itself."},
        {"follow_on_a_locked_layer", 8, "parent", 1, "This layer is locked. Unlock it to change it."},
        {"blend_on_a_locked_layer", 8, "blend", 2, "This layer is locked. Unlock it to change it."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open_project(sections_project());
        gui::Window& w = show(c.layer, layer_relations_section);
        // A copy of the whole project, compared afterwards, so a refusal that changed some other
        // field would show too.
        const model::Project before = document::current_project(session());
        const std::size_t shown = toasts().size();
        choose(w, c.menu, c.option);
        EXPECT_EQ(document::current_project(session()), before);
        ASSERT_EQ(toasts().size(), shown + 1);
        EXPECT_EQ(toasts().back(), c.toast);
    }
}

// Nothing is above the top layer to stencil it with; taking its stencil away is no refusal.
TEST_F(LayerSectionsTest, TheTopLayerTakesNoStencil) {
    gui::Window& w = show(7, layer_relations_section);
    // Entry 1 asks for a stencil from the layer above, and 7 is the topmost, so it is refused.
    // Entry 0 asks for none, which it already has, and adds no toast.
    choose(w, "matte", 1);
    EXPECT_EQ(toasts(), std::vector<std::string>{"Select a layer first."});
    choose(w, "matte", 0);
    EXPECT_EQ(toasts().size(), 1u);
    EXPECT_FALSE(layer(7).matte.has_value());
}

// ---- Time ----

TEST_F(LayerSectionsTest, OnlyLayersThatPlayTheirSourceGetSpeedAndHold) {
    // "{}" stands for the layer id, filled in below; the other ids are the same for all layers.
    const std::vector<std::string> source{"stretch-{}", "sw-reverse", "sw-remap", "freeze"};
    for (const std::uint64_t id : {6u, 2u, 1u, 7u}) {
        SCOPED_TRACE(id);
        gui::Window& w = show(id, layer_time_section);
        // A movie and a sound have a source that plays; a solid and a helper do not, and keep the
        // trim buttons.
        const bool plays = id == 6 || id == 2;
        // Taken by value because the placeholder is replaced in the copy.
        for (std::string row : source) {
            if (const auto at = row.find("{}"); at != std::string::npos) row.replace(at, 2, std::to_string(id));
            EXPECT_EQ(w.find(row) != nullptr, plays) << row;
        }
        EXPECT_NE(w.find("trim-in"), nullptr);
        EXPECT_NE(w.find("trim-out"), nullptr);
    }
}

TEST_F(LayerSectionsTest, TypedSpeedsScaleTheLayerAboutItsStart) {
    // The clip runs from 1 s to 3 s, and its length is multiplied by the stretch from the fixed in
    // point: 200 gives 2 x 2 = 4 s and an end at 5 s, 50 gives 1 s and an end at 2 s. A typed 0 is
    // raised to 10, which gives 0.2 s and an end at 1.2 s.
    const struct {
        const char* typed;
        double stretch, in, out;
    } cases[] = {
        {"200", 2, 1, 5}, {"50", 0.5, 1, 2}, {"0", 0.1, 1, 1.2},  // the slider's least
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        open_project(sections_project());
        gui::Window& w = show(6, layer_time_section);
        const std::size_t before = steps();
        type_value(w, "stretch-6", c.typed);
        EXPECT_EQ(steps(), before + 1);
        EXPECT_EQ(last_label(), "Change speed");
        EXPECT_DOUBLE_EQ(layer(6).stretch, c.stretch);
        EXPECT_DOUBLE_EQ(layer(6).in_point, c.in);
        EXPECT_DOUBLE_EQ(layer(6).out_point, c.out);
    }
}

// Free time on a layer shown from 0 s to 4 s at half speed: two keys mapping the layer's
// time onto its source, backwards when it plays backwards.
TEST_F(LayerSectionsTest, FreeTimeMapsTheLayerOntoItsSource) {
    for (const bool backwards : {false, true}) {
        SCOPED_TRACE(backwards);
        open_project(sections_project());
        edit_project([](model::Project& p) {
            auto& layers = model::find_comp_mut(p.comps, 1)->layers;
            model::Layer& clip = model::mut(layers, model::position_of(layers, 6));
            clip.in_point = 0;
            clip.out_point = 4;
            clip.start = 0;
            // Stretch 2 means the 4 s on the timeline play 2 s of the source, so the last key maps
            // 4 s to 4 / 2 = 2 s.
            clip.stretch = 2;
        });
        gui::Window& w = show(6, layer_time_section);
        // Reversing comes first, because the keys are made from the direction the layer has at the
        // click.
        if (backwards) {
            click(w, "sw-reverse");
            EXPECT_EQ(last_label(), "Play backwards");
            EXPECT_TRUE(layer(6).reversed);
        }
        click(w, "sw-remap");
        EXPECT_EQ(last_label(), "Source time");
        ASSERT_TRUE(layer(6).time_remap.has_value());
        // A reference into the current project; it is used up before the next click replaces that.
        const animation::Animated<double>& remap = layer(6).time_remap->value;
        EXPECT_DOUBLE_EQ(animation::animated_value_at(remap, 0.0), backwards ? 2 : 0);
        EXPECT_DOUBLE_EQ(animation::animated_value_at(remap, 4.0), backwards ? 0 : 2);
        // The same switch takes the mapping away again.
        click(w, "sw-remap");
        EXPECT_FALSE(layer(6).time_remap.has_value());
    }
}

// The buttons send the editor's actions, which work on the selected layers.
TEST_F(LayerSectionsTest, HoldAndTrimButtonsRunTheirActions) {
    // Needed as well as showing layer 6: the drawn layer does not decide what the actions change.
    select(6);
    set_playhead(2);
    gui::Window& w = show(6, layer_time_section);
    click(w, "freeze");
    EXPECT_EQ(last_label(), "Hold frame");
    ASSERT_TRUE(layer(6).time_remap.has_value());
    // The playhead at 2 s is layer time 1 s, and a held frame maps the whole layer to it, so even
    // 0 s reads 1.
    EXPECT_DOUBLE_EQ(animation::animated_value_at(layer(6).time_remap->value, 0.0), 1.0);
    click(w, "trim-in");
    EXPECT_EQ(last_label(), "Trim");
    EXPECT_DOUBLE_EQ(layer(6).in_point, 2);
    set_playhead(2.5);
    click(w, "trim-out");
    EXPECT_EQ(last_label(), "Trim");
    EXPECT_DOUBLE_EQ(layer(6).out_point, 2.5 + 1.0 / 30);  // the frame at the playhead still shows
}

TEST_F(LayerSectionsTest, TimeEditsOfALockedLayerAreRefused) {
    edit_project([](model::Project& p) {
        auto& layers = model::find_comp_mut(p.comps, 1)->layers;
        model::mut(layers, model::position_of(layers, 6)).locked = true;
    });
    gui::Window& w = show(6, layer_time_section);
    // Read after the lock was committed, so that the lock itself is not taken for a change.
    const model::Project before = document::current_project(session());
    for (const char* id : {"sw-reverse", "sw-remap"}) click(w, id);
    type_value(w, "stretch-6", "150");
    EXPECT_EQ(document::current_project(session()), before);
    // Three edits, three toasts: the two switches and the typed speed are refused one by one.
    EXPECT_EQ(toasts(), std::vector<std::string>(3, "This layer is locked. Unlock it to change it."));
}

TEST_F(LayerSectionsTest, TheTimeSectionOfAMovieLayer) {
    gui::Window& w = show(6, layer_time_section, {320, 300});
    gui::testing::expect_window_matches_golden(w, std::string(KINEMA_GOLDEN) + "/layer_time_section.png", 2);
}

}  // namespace
}  // namespace editor::views
