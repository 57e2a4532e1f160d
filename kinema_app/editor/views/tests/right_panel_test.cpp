// The inspector column in a test window: the focused layer's tabs and the editor's tab byte,
// the composition view's buttons, swatch and empty-composition placeholder, and the
// composition view drawn in both themes, compared with stored pictures within two 8-bit
// levels per channel. KINEMA_UPDATE_GOLDENS=1 writes them anew.

#include "editor/views/right_panel.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "document/history/document_session.hpp"
#include "document/sessions/session_list.hpp"
#include "document/sessions/session_view.hpp"
#include "document/templates/template_fields.hpp"
#include "editor/actions.hpp"
#include "editor/commands/colour_fields.hpp"
#include "editor/commands/layer_edits.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "editor/views/right_tabs.hpp"
#include "event_driver.hpp"
#include "fake_host_editor.hpp"
#include "gui-kit/root.hpp"
#include "gui/element/div.hpp"
#include "gui_fixture.hpp"
#include "test_icons.hpp"
#include "ui/appearance.hpp"
#include "ui/palette.hpp"
#include "window_golden.hpp"

namespace editor::views {
namespace {

namespace drive = gui::testing;
using commands::kEffectsTab;
using commands::kLayerTab;
using commands::kTextTab;

// Calls right_tabs directly, with no window. It turns the kind of the layer and the tab byte the
// editor holds into a tab list, a selected position and a resulting tab byte.
TEST(RightTabsTest, TextLayersHaveThreeTabsOthersTwoAndTextFallsBackToLayer) {
    struct Case {
        const char* name;
        bool text_layer;
        std::uint8_t inspector_tab;
        // Expected result: the tab bytes in strip order, the index of the selected one in that
        // list, and the tab byte that comes out.
        RightTabs tabs;
    };
    const std::vector<std::uint8_t> three{kLayerTab, kTextTab, kEffectsTab};
    const std::vector<std::uint8_t> two{kLayerTab, kEffectsTab};
    // The position depends on the list, not on the byte: kEffectsTab is at 2 in the list of three
    // and at 1 in the list of two. The two fallbacks differ. kTextTab on a solid selects index 0
    // and comes out as kLayerTab, while the unknown byte 9 also selects index 0 but comes out
    // unchanged as 9.
    const Case cases[] = {
        {"text layer, text tab", true, kTextTab, {three, 1, kTextTab}},
        {"text layer, effects tab", true, kEffectsTab, {three, 2, kEffectsTab}},
        {"solid, text tab", false, kTextTab, {two, 0, kLayerTab}},
        {"solid, effects tab is the second", false, kEffectsTab, {two, 1, kEffectsTab}},
        {"unknown tab selects the first", false, 9, {two, 0, 9}},
    };
    for (const Case& c : cases) EXPECT_EQ(right_tabs(c.text_layer, c.inspector_tab), c.tabs) << c.name;
}

// Line icons for the panel's buttons, so the picture shows which icon each asks for.
std::optional<std::string> panel_icon(std::string_view path) {
    using ui::testing::line_icon;
    // Two paths get a drawing of their own; every other path falls through to test_icon, so the
    // remaining icons still resolve. A changed path or drawing here changes the stored pictures.
    if (path == "icons/sliders-horizontal.svg")
        return line_icon(R"(<path d="M4 7h16M4 17h16"/><circle cx="9" cy="7" r="2"/>)");
    if (path == "icons/layers.svg") return line_icon(R"(<path d="M12 3l9 5-9 5-9-5zM3 13l9 5 9-5"/>)");
    return ui::testing::test_icon(path);
}

// A text layer with the given id and text and no template mark. A test that needs the layer as a
// template field marks it afterwards.
model::Layer words(std::uint64_t id, const char* text) {
    model::TextLayer content;
    content.text = text;
    return editor::testing::layer_of(id, std::move(content));
}

// Holds a fake-host editor and a weak handle to it. A test changes the editor through change(),
// draws with show_panel() or redraw(), and then reads the window's element records or the editor's
// state. No document is open until open_project() is called.
class RightPanelTest : public gui::testing::GuiTest {
protected:
    // weak is made from editor, so editor has to be declared first: members are initialised in the
    // order of their declaration, whatever the order written here.
    RightPanelTest() : editor(controller::testing::make_fake_host_editor(app)), weak(editor.downgrade()) {
        gui_kit::init(app);
        app.set_asset_source(panel_icon);
    }

    // Edits go through the weak handle and update_editor, the same handle the panel is given,
    // rather than through a reference kept by the test.
    void change(const EditorStep& step) { controller::update_editor(app, weak, step); }

    // Adds a session and closes none. The tests rely on the session added last being the one in
    // view, so a second call in one test switches the panel to the new project.
    void open_project(const model::Project& project) {
        change([&](Editor& e, EditorHost& host) {
            document::add_document(e.documents, host,
                                   document::new_document_session(std::make_shared<const model::Project>(project)),
                                   255);
        });
    }

    // Composition 1, "Opening titles", 1920 x 1080 at 30000/1001 for 10 s on a dark blue.
    model::Composition titles(std::vector<model::Layer> layers = {}) {
        model::Composition comp = editor::testing::comp(1);
        comp.name = "Opening titles";
        // A fractional rate, 30000 / 1001 or about 29.97 frames a second, which a rounded whole
        // number would not reproduce.
        comp.rate = {30000, 1001};
        // The alpha of 0.5 matters to the swatch test, which expects 1.0 after a colour is
        // applied; an opaque start would let that check pass without any change.
        comp.background = {0.1, 0.2, 0.3, 0.5};
        comp.layers = std::move(layers);
        return comp;
    }

    // Replaces the whole selection, as it starts from an empty Selection. The numbers are layer
    // ids, not positions in the composition.
    void focus(std::vector<std::uint64_t> layers) {
        change([&](Editor& e, EditorHost& host) {
            document::Selection selection;
            selection.layers = std::move(layers);
            document::set_selection(e.documents, host, std::move(selection));
        });
    }

    // The panel in a column as the window body gives it, in a root that notes the editor
    // actions it receives.
    gui::Window& show_panel(gui::Size size = {300, 420}) {
        // Records only the type of the action, in order of arrival, so a test can compare the list
        // with the one type it expects.
        const auto note = [this](const gui::Action& a, gui::Window&, gui::App&) { sent.push_back(a.type()); };
        return open(
            [this, note](gui::Window& w, auto&) {
                // The builder reads the editor and the palette each time it runs, so a redraw
                // shows the state as it is then and not as it was when the window was opened.
                return gui::div()
                    .size_full()
                    .bg(ui::current_palette(app).background)
                    .track_focus(focus_handle)
                    .on_action<kinema::CompSettings>(note)
                    .on_action<kinema::NewText>(note)
                    .child(right_panel(app.read(editor), weak, w, app));
            },
            size);
    }

    // Needed after a change made from outside the window. Elements have to be looked up again
    // afterwards, since the records describe what was drawn.
    void redraw(gui::Window& w) {
        w.refresh();
        frame(w);
    }

    // The tab strip's labels, the selected one marked with a "*".
    std::vector<std::string> tabs(gui::Window& w) {
        // Asks for right-tabs/0, right-tabs/1 and so on until one is missing, so the number of
        // tabs need not be known and a panel without a strip gives an empty list. A gap in the
        // numbering would end the list early.
        std::vector<std::string> shown;
        for (int i = 0; const gui::ElementRecord* r = w.find("right-tabs/" + std::to_string(i)); ++i)
            shown.push_back(r->label + (r->selected ? "*" : ""));
        return shown;
    }

    // The helpers below read through this on each call, so they see the latest state. shown_comp()
    // and steps() dereference their result without a check and need an open document.
    const Editor& state() { return app.read(editor); }
    const model::Composition& shown_comp() { return *document::comp_in_view(state().documents); }
    std::size_t steps() { return document::current_session(state().documents)->history.steps.size(); }

    // Keep editor above weak, as the constructor makes the second from the first.
    controller::EditorEntity editor;
    controller::WeakEditor weak;
    gui::FocusHandle focus_handle = app.focus_handle();
    // Types of the actions that reached the root of show_panel(), oldest first. Nothing empties it
    // but the test itself.
    std::vector<std::type_index> sent;
};

TEST_F(RightPanelTest, TheTextTabIsSetBackToLayerOnceALayerWithoutTextIsFocused) {
    open_project(editor::testing::project_of(
        {titles({editor::testing::layer_of(1, model::TextLayer{}), editor::testing::solid_layer(2)})}));
    // Set before the first draw, while no layer is focused. Layer 1 has a text tab, so the byte
    // survives that draw and "Text*" is shown.
    change([](Editor& e, EditorHost&) { e.inspector_tab = kTextTab; });
    focus({1});
    gui::Window& w = show_panel();
    EXPECT_EQ(tabs(w), (std::vector<std::string>{"Layer", "Text*", "Effects"}));
    EXPECT_NE(w.find("right-scroll"), nullptr);
    // A focused layer takes the place of the composition view; the two are not shown together.
    EXPECT_EQ(w.find("comp"), nullptr);

    // The solid has no text tab. The change of focus is followed by a draw, and only after it is
    // the byte expected to read kLayerTab.
    focus({2});
    redraw(w);
    EXPECT_EQ(tabs(w), (std::vector<std::string>{"Layer*", "Effects"}));
    EXPECT_EQ(state().inspector_tab, kLayerTab);

    // Shows that the byte itself was replaced and not just displayed differently: with kTextTab
    // still stored, going back to the text layer would select "Text" again.
    focus({1});
    redraw(w);
    EXPECT_EQ(tabs(w), (std::vector<std::string>{"Layer*", "Text", "Effects"}));
}

// The element id counts positions in the strip. On a solid, position 1 is Effects, so the click
// has to store kEffectsTab, the byte of that entry.
TEST_F(RightPanelTest, ChoosingATabSetsTheEditorsTabAndRedraws) {
    open_project(editor::testing::project_of({titles({editor::testing::solid_layer(2)})}));
    focus({2});
    gui::Window& w = show_panel();
    drive::click(w, bounds_of(w, "right-tabs/1").center());
    frame(w);
    EXPECT_EQ(state().inspector_tab, kEffectsTab);
    EXPECT_EQ(tabs(w), (std::vector<std::string>{"Layer", "Effects*"}));
}

// No project is opened, so this is the panel's null case: the scroll area must be drawn without a
// session or a composition to read.
TEST_F(RightPanelTest, WithoutADocumentOnlyTheEmptyScrollAreaShows) {
    gui::Window& w = show_panel();
    EXPECT_NE(w.find("right-scroll"), nullptr);
    EXPECT_EQ(w.find("comp"), nullptr);
    EXPECT_EQ(w.find("right-tabs"), nullptr);
}

TEST_F(RightPanelTest, TheEmptyPlaceholderShowsOnceTheLastLayerIsDeleted) {
    open_project(editor::testing::project_of({titles({editor::testing::solid_layer(2)})}));
    // Drawn with nothing focused, which gives the composition view. The composition still has a
    // layer, so the placeholder must be absent at first; otherwise the last check would prove
    // nothing.
    gui::Window& w = show_panel();
    EXPECT_NE(w.find("comp-settings"), nullptr);
    EXPECT_EQ(w.find("comp-empty"), nullptr);

    // delete_selection works on the selection, so the layer is focused first. After the deletion
    // the panel has to return to the composition view by itself, as the test does not clear the
    // focus.
    focus({2});
    change([](Editor& e, EditorHost& host) { commands::delete_selection(e, host); });
    // Stops here if the deletion failed, so that a missing placeholder points at the panel and not
    // at the command.
    ASSERT_TRUE(shown_comp().layers.empty());
    redraw(w);
    EXPECT_NE(w.find("comp-empty"), nullptr);
}

TEST_F(RightPanelTest, TemplateLayersGetTheirFormsTopmostFirstAboveTheComposition) {
    model::Layer title = words(1, "Hello");
    document::mark_template_field(title, "title");
    model::Layer backdrop = editor::testing::solid_layer(2);
    document::mark_template_field(backdrop, "background");
    // Layers are listed from the bottom up: backdrop comes after title and so lies above it. Its
    // form is expected higher in the panel, the reverse of the list order. The third layer carries
    // no mark and serves as the counterexample.
    open_project(editor::testing::project_of({titles({title, backdrop, words(3, "Plain")})}));
    gui::Window& w = show_panel({300, 520});
    const gui::ElementRecord* section = w.find("template");
    ASSERT_NE(section, nullptr);
    const gui::ElementRecord* backdrop_colour = w.find("field-colour-2");
    const gui::ElementRecord* title_colour = w.find("field-colour-1");
    ASSERT_NE(backdrop_colour, nullptr);
    ASSERT_NE(title_colour, nullptr);
    // Window y grows downwards, so the smaller value is the form nearer the top.
    EXPECT_LT(backdrop_colour->bounds.origin.y, title_colour->bounds.origin.y) << "the top layer's form first";
    EXPECT_EQ(w.find("field-colour-3"), nullptr) << "an unmarked layer has no form";
    EXPECT_LT(section->bounds.origin.y, w.find("comp")->bounds.origin.y);

    // A second document whose only layer is unmarked. The records found above belong to the
    // earlier draw, so the section is looked up anew.
    open_project(editor::testing::project_of({titles({words(3, "Plain")})}));
    redraw(w);
    EXPECT_EQ(w.find("template"), nullptr) << "no marked layer, no section";
}

TEST_F(RightPanelTest, TheButtonsSendTheirActions) {
    struct Case {
        const char* id;
        std::type_index action;
    };
    // Expected action for each button. The second one sits in the empty placeholder and exists
    // only because titles() is opened without layers.
    const Case cases[] = {
        {"comp-settings", typeid(kinema::CompSettings)},
        {"comp-empty-action", typeid(kinema::NewText)},
    };
    open_project(editor::testing::project_of({titles()}));
    gui::Window& w = show_panel();
    // Puts the focus on the root that carries the on_action handlers before the buttons are
    // pressed.
    w.focus(focus_handle);
    for (const Case& c : cases) {
        // Cleared for each case, so the comparison with a one-element list also fails when a
        // button sends its action twice.
        sent.clear();
        drive::click(w, bounds_of(w, c.id).center());
        EXPECT_EQ(sent, std::vector<std::type_index>{c.action}) << c.id;
    }
}

TEST_F(RightPanelTest, AColourAppliedOnTheSwatchIsOneOpaqueUndoStep) {
    open_project(editor::testing::project_of({titles()}));
    gui::Window& w = show_panel({320, 640});
    const std::size_t before = steps();
    // The picker's elements are not there until this click has been drawn, so the bounds of the
    // colour field are taken only after the frame.
    drive::click(w, bounds_of(w, "comp-bg").center());
    frame(w);
    const gui::Bounds field = bounds_of(w, "color-field");
    // Two pixels inside the top right corner, so that the press still lands within the field.
    drive::click(w, {field.origin.x + field.size.width - 2, field.origin.y + 2});  // bright and full
    frame(w);
    drive::click(w, bounds_of(w, "color-apply").center());
    frame(w);

    // Opening the picker and choosing in the field must not add steps of their own: three clicks,
    // one step.
    EXPECT_EQ(steps(), before + 1);
    EXPECT_EQ(document::current_session(state().documents)->history.steps.back().label.text(), "Composition settings");
    const model::Color background = shown_comp().background;
    // Compared as 8-bit colours, so a difference too small to show would not count as a change.
    EXPECT_NE(commands::swatch_rgb8(background), commands::swatch_rgb8(titles().background));
    EXPECT_EQ(background.a, 1.0);
}

TEST_F(RightPanelTest, DrawsTheCompositionViewInBothThemes) {
    open_project(editor::testing::project_of({titles()}));
    for (const bool dark : {false, true}) {
        ui::apply_theme_mode(dark, app);
        // A new window for each theme, opened after the theme is applied, because the root takes
        // its background from the palette when it is built.
        gui::Window& w = show_panel();
        gui::testing::expect_window_matches_golden(
            w, std::string(KINEMA_GOLDEN) + (dark ? "/right_panel_dark.png" : "/right_panel_light.png"), 2);
    }
}

}  // namespace
}  // namespace editor::views
