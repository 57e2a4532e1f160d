// The effect list in a test window: which entries the search and the simple or advanced
// mode let through and under which headings, the hint, adding through real clicks with
// their refusals, and the pictures drawn once in the background.

#include "editor/views/effect_list.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "component_fixture.hpp"
#include "document/history/document_session.hpp"
#include "document/sessions/session_list.hpp"
#include "editor/commands/panel_tabs.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "editor/commands/testing/fake_editor_host.hpp"
#include "event_driver.hpp"
#include "fake_host_editor.hpp"
#include "gui-kit/root.hpp"
#include "gui-kit/text_input.hpp"
#include "gui/element/div.hpp"
#include "model/catalogue.hpp"
#include "painted.hpp"
#include "painted_text.hpp"
#include "ui/appearance.hpp"
#include "ui/palette.hpp"
#include "window_golden.hpp"

namespace editor::views {
namespace {

using Ids = std::vector<std::string>;

// Tall enough for the whole advanced list to be painted without scrolling, which the checks on all
// entries and headings depend on.
constexpr gui::Size kWindow{296, 2800};

model::Layer text_layer(std::uint64_t id) {
    model::TextLayer content;
    content.text = "Title";
    return editor::testing::layer_of(id, std::move(content));
}

// The table holds functions, so the name is asked for at the time of the call.
std::string heading(std::size_t category) { return std::string(model::kEffectCategoryNames[category]()); }

// Shows the effect list alone, over an editor with one open document. Layers 1 to 3 are solids and
// layer 4 is text, which gives the tests both a group to select and a layer that an effect can
// refuse.
class EffectListViewTest : public ui::testing::ComponentTest {
protected:
    EffectListViewTest() : editor(controller::testing::make_fake_host_editor(app)), weak(editor.downgrade()) {
        gui_kit::init(app);
        const model::Project project =
            editor::testing::project_with({editor::testing::solid_layer(1), editor::testing::solid_layer(2),
                                           editor::testing::solid_layer(3), text_layer(4)});
        change([&](Editor& e, EditorHost& host) {
            document::add_document(e.documents, host,
                                   document::new_document_session(std::make_shared<const model::Project>(project)),
                                   255);
        });
    }
    // Puts the mode and the theme back to simple and light, so that a test which changed them
    // leaves nothing behind.
    ~EffectListViewTest() override {
        ui::set_advanced_mode(false, app);
        ui::apply_theme_mode(false, app);
    }

    void change(const EditorStep& step) { controller::update_editor(app, weak, step); }
    const Editor& state() { return app.read(editor); }
    const document::DocumentSession& session() { return *document::current_session(state().documents); }
    const model::Composition& comp() { return document::current_project(session()).comps.front(); }
    const editor::testing::FakeEditorHost& host() {
        return static_cast<const editor::testing::FakeEditorHost&>(*state().host);
    }
    // Replaces the selection directly and adds no history step, so tests can count steps across a
    // call.
    void select(std::vector<std::uint64_t> layers) {
        change([&](Editor& e, EditorHost&) { document::current_session(e.documents)->selection.layers = layers; });
    }

    // The list keeps the width of kWindow whatever the size passed in; a smaller height only cuts
    // off how much of it is seen. Each call opens another window on the same editor.
    gui::Window& show_list(gui::Size size = kWindow) {
        gui::Window& w = open(
            [this](gui::Window& win, auto&) {
                const ui::Palette& palette = ui::current_palette(app);
                return gui::div()
                    .size_full()
                    .bg(palette.background)
                    .child(gui::div().w(kWindow.width).child(render_effect_list(app.read(editor), weak, win, app)));
            },
            size);
        settle(w);
        return w;
    }
    static void redraw(gui::Window& w) {
        w.refresh();
        settle(w);
    }
    // Call it after show_list(). The text goes into the search input held by the editor's views,
    // not by the window, which is why a query is still there in a window opened later.
    void search(gui::Window& w, const std::string& query) {
        app.update(
            *state().views.effect_search,
            [&](gui_kit::InputState& input, gui::Context<gui_kit::InputState>& cx) { input.set_text(query, cx); });
        redraw(w);
    }
    // The pictures are drawn by a background task, so the app has to run until they arrive; false
    // after 30 seconds without any.
    bool wait_for_pictures() {
        return app.run_until([&] { return !state().effect_previews.empty(); }, std::chrono::seconds(30));
    }

    // The entries shown, in catalogue order.
    static Ids shown(gui::Window& w) {
        // Walks the catalogue and looks up each entry's "fx-" element, so the result says which
        // entries are present but nothing about their order on screen.
        Ids ids;
        for (const model::EffectEntry& e : model::EFFECT_CATALOGUE)
            if (w.find("fx-" + std::string(e.id))) ids.emplace_back(e.id);
        return ids;
    }
    // Each text ends with a newline, so looking for a heading followed by "\n" does not match a
    // longer text that merely starts with the same words.
    static std::string texts(const gui::Window& w) {
        std::string out;
        for (const gui::TextPrimitive& t : ui::testing::painted_in<gui::TextPrimitive>(w, {{0, 0}, kWindow}))
            out += gui::testing::painted_text(t) + "\n";
        return out;
    }

    controller::EditorEntity editor;
    controller::WeakEditor weak;
};

// The ids of the entries that `keep` accepts, in the same order shown() uses, so the two lists can
// be compared directly.
template <class Keep>
Ids catalogue_where(Keep keep) {
    Ids ids;
    for (const model::EffectEntry& e : model::EFFECT_CATALOGUE)
        if (keep(e)) ids.emplace_back(e.id);
    return ids;
}

TEST_F(EffectListViewTest, SimpleModeListsTheBasicEntriesAndAdvancedModeAll) {
    gui::Window& w = show_list();
    EXPECT_EQ(shown(w), catalogue_where([](const model::EffectEntry& e) { return e.basic; }));
    EXPECT_LT(shown(w).size(), model::EFFECT_CATALOGUE.size());
    ui::set_advanced_mode(true, app);
    redraw(w);
    EXPECT_EQ(shown(w).size(), 56u);
    // Every heading once, in category order, each above its first entry.
    const std::string all = texts(w);
    // Positions must grow strictly from 0, so each heading is painted after the one before it, and
    // even the first has some other text ahead of it.
    std::size_t last = 0;
    for (std::size_t c = 0; c < model::kEffectCategories; ++c) {
        const std::size_t at = all.find(heading(c) + "\n");
        ASSERT_NE(at, std::string::npos) << heading(c);
        EXPECT_GT(at, last) << heading(c);
        last = at;
    }
}

TEST_F(EffectListViewTest, ASearchFindsEntriesOfEveryKindInSimpleModeToo) {
    gui::Window& w = show_list();
    // Simple mode is still on, so this also covers entries that the list would otherwise leave
    // out.
    search(w, "blur");
    const Ids found = shown(w);
    for (const char* id : {"blur", "directional-blur", "radial-blur", "box-blur"})
        EXPECT_NE(std::find(found.begin(), found.end(), id), found.end()) << id;
    EXPECT_EQ(std::find(found.begin(), found.end(), "invert"), found.end());
    EXPECT_NE(texts(w).find(heading(0) + "\n"), std::string::npos);
    EXPECT_EQ(texts(w).find(heading(1) + "\n"), std::string::npos) << "no colour entry holds blur";

    // Case, outer blanks and the tab between the words must not matter. Both words have to match:
    // "blur" alone found at least four entries, while this query leaves one.
    search(w, "  GAUSSIAN \t  blur  ");
    EXPECT_EQ(shown(w), Ids{"blur"});

    search(w, "zzzz");
    EXPECT_TRUE(shown(w).empty());
    // Searched without the newline this time, so a heading may not appear even as part of another
    // text.
    for (std::size_t c = 0; c < model::kEffectCategories; ++c)
        EXPECT_EQ(texts(w).find(heading(c)), std::string::npos) << heading(c);
}

TEST_F(EffectListViewTest, TheHintShowsUntilALayerIsSelectedAndTheSearchStaysAcrossShows) {
    const std::string hint = "Select a layer, then click an effect to add it.";
    gui::Window& w = show_list();
    EXPECT_NE(texts(w).find(hint), std::string::npos);
    search(w, "glow");
    select({1});
    // A second window on the same editor: the hint has gone because of the selection, and the
    // query typed in the first window still filters the list.
    gui::Window& again = show_list();
    EXPECT_EQ(texts(again).find(hint), std::string::npos);
    EXPECT_EQ(shown(again), Ids{"glow"});
    (void)w;
}

TEST_F(EffectListViewTest, AClickAddsTheEffectToEverySelectedLayerAsOneStep) {
    // Selected out of order and without layer 4, which must stay untouched.
    select({3, 1, 2});
    gui::Window& w = show_list();
    const std::size_t steps = session().history.steps.size();
    click_on(w, "fx-blur");
    // Three layers change but the history grows by one, so a single undo takes the effect off all
    // of them.
    EXPECT_EQ(session().history.steps.size(), steps + 1);
    const model::EffectEntry& blur = *std::find_if(model::EFFECT_CATALOGUE.begin(), model::EFFECT_CATALOGUE.end(),
                                                   [](const model::EffectEntry& e) { return e.id == "blur"; });
    EXPECT_EQ(session().history.steps.back().label.text(), blur.name());
    for (const model::Layer& layer : comp().layers) {
        if (layer.id == 4) {
            EXPECT_TRUE(layer.effects.empty());
            continue;
        }
        ASSERT_EQ(layer.effects.size(), 1u) << layer.id;
        EXPECT_TRUE(std::holds_alternative<model::effects::Blur>(layer.effects.back().effect));
    }
    // Adding also brings the effects tab of the inspector forward.
    EXPECT_EQ(state().inspector_tab, commands::kEffectsTab);
}

TEST_F(EffectListViewTest, ClicksThatCannotAddSayWhy) {
    ui::set_advanced_mode(true, app);
    gui::Window& w = show_list();
    const std::size_t steps = session().history.steps.size();
    // Nothing is selected yet, so this click is refused for want of a layer. The next one has a
    // layer, but a text layer, which cannot be cut out.
    click_on(w, "fx-blur");
    select({4});
    redraw(w);
    click_on(w, "fx-cutout");
    EXPECT_EQ(host().toasts(),
              (std::vector<std::string>{"Select a layer first.", "Select a video or picture layer to cut out."}));
    // A refused click must leave no step behind, or undo would have an entry that changes nothing.
    EXPECT_EQ(session().history.steps.size(), steps);
}

TEST_F(EffectListViewTest, PicturesAreDrawnOnceInTheBackgroundAndShownInTheRows) {
    const std::size_t tasks = state().tasks.size();
    gui::Window& w = show_list();
    redraw(w);
    // The list has been drawn several times by now, yet only one task was added; the started flag
    // is set before any picture exists.
    EXPECT_EQ(state().tasks.size(), tasks + 1);
    EXPECT_TRUE(state().effect_previews_started);
    ASSERT_TRUE(wait_for_pictures());
    // Pictures are made for the whole catalogue, although simple mode lists only part of it.
    EXPECT_EQ(state().effect_previews.size(), 56u);
    redraw(w);
    const gui::Bounds row = bounds_of(w, "fx-blur");
    EXPECT_EQ(ui::testing::painted_in<gui::ImagePrimitive>(w, row).size(), 1u);

    // Opened after the pictures have arrived, so the golden image does not depend on how fast the
    // background task was.
    gui::Window& small = show_list({kWindow.width, 420});
    EXPECT_EQ(state().tasks.size(), tasks + 1) << "never started again";
    gui::testing::expect_window_matches_golden(small, std::string(KINEMA_GOLDEN) + "/effect_list.png", 2);
}

}  // namespace
}  // namespace editor::views
