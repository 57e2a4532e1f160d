// The sheets opened the way the editor's actions open them: through the editor commands and
// the openers installed in the window's host, with the editor's real host.

#include "editor/sheets/sheet_openers.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "animation/key.hpp"
#include "editor/commands/export_commands.hpp"
#include "editor/commands/file_commands.hpp"
#include "editor/commands/key_commands.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "editor/commands/testing/keyed_properties.hpp"
#include "editor/controller/app_editor_host.hpp"
#include "sheet_fixture.hpp"
#include "test_app.hpp"

namespace editor::sheets {
namespace {

// The path by which the key selection names the opacity property, next to a layer id and the key.
constexpr const char* kOpacity = "/transform/opacity";

// A solid whose opacity has keys at 0, 1, 2 and 3 s.
model::Project keyed_project() {
    model::Layer layer = editor::testing::solid_layer(1);
    // All four keys hold the same value, and there are exactly four, so keys added by the wiggle
    // show up in the count.
    layer.transform.opacity.value = editor::testing::keyed({{0, 0.5}, {1, 0.5}, {2, 0.5}, {3, 0.5}});
    return editor::testing::project_with({std::move(layer)});
}

// Returns a copy, so the keys of one document can still be compared after another has been opened.
// A property without a track gives an empty list.
std::vector<animation::Key<double>> opacity_keys(const model::Composition& comp) {
    const auto* track = comp.layers[0].transform.opacity.value.track();
    return track ? track->keys() : std::vector<animation::Key<double>>{};
}

// Replaces the base fixture's editor with one whose host is the real AppEditorHost, so commands
// reach the installed openers. The base's host() casts to the fake host and must not be called
// from these tests.
class SheetOpenersTest : public testing::SheetTest {
protected:
    SheetOpenersTest() {
        ::shell::testing::test_app();
        editor = app.new_entity<Editor>([this](gui::Context<Editor>& cx) {
            Editor e;
            e.host = std::make_unique<controller::AppEditorHost>(app, cx.weak_entity());
            return e;
        });
        // The weak handle has to follow the new editor, as change and the openers act through it
        // and would otherwise still point at the base fixture's one.
        weak = editor->downgrade();
    }

    // The order matters: show sets the handle that both the editor's view and the openers are
    // given. The cast to AppEditorHost holds because the constructor installed that host.
    gui::Window& show_with_openers() {
        gui::Window& w = show();
        change([this](Editor& e, EditorHost& h) {
            e.views.window = handle;
            install_sheet_openers(static_cast<controller::AppEditorHost&>(h), app, handle, weak);
        });
        return w;
    }
    void select_keys_at_1_and_2() {
        change([](Editor& e, EditorHost&) {
            // Layer 1 is the solid from keyed_project. Its keys sit at 0, 1, 2 and 3 s, so 1 and 2
            // name the two in the middle.
            document::current_session(e.documents)->selection.keys = {{kOpacity, 1, 1}, {kOpacity, 1, 2}};
        });
    }
    static double slider(gui::Window& w, const std::string& id) { return *w.find(id + "/track")->numeric_value; }
};

TEST_F(SheetOpenersTest, ANewCompositionWithoutADocumentOpensTheNewProjectSheet) {
    gui::Window& w = show_with_openers();
    // Asks for a new composition, but with no document to put it in, OK has to create a project,
    // hence the one session expected below.
    change([](Editor& e, EditorHost& h) { commands::open_comp_sheet(e, h, CompSheetMode::NewComposition); });
    settle(w);
    ASSERT_NE(layer(w), nullptr);
    EXPECT_TRUE(painted(w, "New composition"));
    click_and_draw(w, "sheet-ok");
    next_cycle(w);
    ASSERT_EQ(read_editor().documents.sessions.size(), 1u);
    EXPECT_EQ(comp_in_view().name, "Composition 1");
}

TEST_F(SheetOpenersTest, TheWigglerAlwaysOpensAt5And20AndWigglesTheKeysSelectedAtOk) {
    gui::Window& w = show_with_openers();
    open_document(keyed_project());
    change([](Editor& e, EditorHost& h) {
        // Only the key at 0 is selected while the sheet opens. The selection changes before OK, so
        // a sheet that kept the early one would give different keys.
        document::current_session(e.documents)->selection.keys = {{kOpacity, 1, 0}};
        commands::open_wiggler(e, h);
    });
    settle(w);
    ASSERT_NE(layer(w), nullptr);
    EXPECT_EQ(slider(w, "wiggle-freq"), 5);
    EXPECT_EQ(slider(w, "wiggle-amount"), 20);
    EXPECT_TRUE(painted(w, "Wiggle keyframes"));

    // The keys selected by the time of OK count.
    select_keys_at_1_and_2();
    // The click is there to focus the track. Whatever value it leaves is replaced by End, which
    // goes to the maximum, 30.
    click_and_draw(w, "wiggle-freq/track");
    gui::testing::key(w, "end");
    settle(w);
    click_and_draw(w, "wiggle-amount/track");
    // Home goes to the minimum first, so that one Shift+Right lands on 10 wherever the click had
    // put the slider.
    gui::testing::key(w, "home");
    settle(w);
    gui::testing::key(w, "right", {.shift = true});
    settle(w);
    EXPECT_EQ(slider(w, "wiggle-freq"), 30);
    EXPECT_EQ(slider(w, "wiggle-amount"), 10);
    click_and_draw(w, "sheet-ok");
    next_cycle(w);
    EXPECT_EQ(last_label(), "Wiggle keyframes");
    const std::vector<animation::Key<double>> wiggled = opacity_keys(comp_in_view());

    // The same keys as the command gives for those values.
    open_document(keyed_project());
    select_keys_at_1_and_2();
    change([](Editor& e, EditorHost& h) { commands::wiggle_selected_keys(e, h, 30, 10); });
    // Equality needs the sheet to have passed on both slider values and the later selection, and
    // the wiggle to give the same result for the same input.
    EXPECT_EQ(wiggled, opacity_keys(comp_in_view()));
    // Rules out that both lists match merely because nothing was wiggled: the project starts with
    // four keys.
    EXPECT_GT(wiggled.size(), 4u);

    // The last OK used 30 and 10, so opening at 5 and 20 again shows that the sheet does not
    // remember them.
    change([](Editor& e, EditorHost& h) { commands::open_wiggler(e, h); });
    settle(w);
    EXPECT_EQ(slider(w, "wiggle-freq"), 5);
    EXPECT_EQ(slider(w, "wiggle-amount"), 20);
}

TEST_F(SheetOpenersTest, TheExportSheetOpensOnlyWithADocument) {
    gui::Window& w = show_with_openers();
    change([](Editor& e, EditorHost& h) { commands::open_render_sheet(e, h); });
    settle(w);
    EXPECT_EQ(layer(w), nullptr);
    open_document(keyed_project());
    change([](Editor& e, EditorHost& h) { commands::open_render_sheet(e, h); });
    settle(w);
    ASSERT_NE(layer(w), nullptr);
    // Row 7 is the last format row, so finding it shows that the list was drawn to its end.
    EXPECT_NE(w.find("render-format:7"), nullptr);
}

}  // namespace
}  // namespace editor::sheets
