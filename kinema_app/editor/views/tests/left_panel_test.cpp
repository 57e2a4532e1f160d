// The left panel in a test window: which tab the strip shows for the editor's tab and what
// its clicks choose, the animation groups and their cards, and the panel drawn on the
// offscreen platform in both themes, compared with stored pictures within two 8-bit levels
// per channel. KINEMA_UPDATE_GOLDENS=1 writes them anew.

#include "editor/views/left_panel.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "component_fixture.hpp"
#include "document/history/document_session.hpp"
#include "document/sessions/session_list.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "editor/views/preset_groups.hpp"
#include "event_driver.hpp"
#include "fake_host_editor.hpp"
#include "gui/element/div.hpp"
#include "model/ui_strings.hpp"
#include "painted.hpp"
#include "painted_text.hpp"
#include "ui/appearance.hpp"
#include "ui/palette.hpp"
#include "window_golden.hpp"

namespace editor::views {
namespace {

// Drives the left panel through an editor that lives in the test app: a test changes editor state
// with change() or select(), opens the panel with show_panel(), clicks elements by id path and
// then reads the editor or the drawn elements back. The drawing closure reads the editor anew at
// every draw, while the click handlers reach it through the weak handle. A window that is already
// open needs redraw() after a state change before its elements are looked up again. The fixture
// starts with one open document of two solid layers and leaves the light theme behind.
class LeftPanelTest : public ui::testing::ComponentTest {
protected:
    LeftPanelTest() : editor(controller::testing::make_fake_host_editor(app)), weak(editor.downgrade()) {
        const model::Project project =
            editor::testing::project_with({editor::testing::solid_layer(1), editor::testing::solid_layer(2)});
        change([&](Editor& e, EditorHost& host) {
            document::add_document(e.documents, host,
                                   document::new_document_session(std::make_shared<const model::Project>(project)),
                                   255);
        });
    }
    // Runs after failed assertions too, so the dark pass of the picture test cannot leave its
    // theme set.
    ~LeftPanelTest() override { ui::apply_theme_mode(false, app); }

    void change(const EditorStep& step) { controller::update_editor(app, weak, step); }
    const document::DocumentSession& session() { return *document::current_session(app.read(editor).documents); }
    // Writes the selection straight into the session instead of going through a click. The ids are
    // those given to solid_layer() in the constructor, 1 and 2.
    void select(std::vector<std::uint64_t> layers) {
        change([&](Editor& e, EditorHost&) { document::current_session(e.documents)->selection.layers = layers; });
    }

    // The panel in a left column as the window body lays it out.
    gui::Window& show_panel() {
        gui::Window& w = open(
            [this](gui::Window& win, auto&) {
                // Read inside the closure, so the theme has to be applied before the window is
                // drawn, as the picture test does.
                const ui::Palette& palette = ui::current_palette(app);
                return gui::div()
                    .size_full()
                    .flex()
                    .flex_col()
                    .bg(palette.background)
                    .text_color(palette.text)
                    .child(left_panel(app.read(editor), weak, win, app));
            },
            {296, 640});
        settle(w);
        return w;
    }
    // Draws the panel again after the editor changed.
    static void redraw(gui::Window& w) {
        w.refresh();
        settle(w);
    }

    // One line per painted text, over the same 296 by 640 area that show_panel() opens; the two
    // sizes have to change together.
    static std::string texts(const gui::Window& w) {
        std::string out;
        for (const gui::TextPrimitive& t : ui::testing::painted_in<gui::TextPrimitive>(w, {{0, 0}, {296, 640}}))
            out += gui::testing::painted_text(t) + "\n";
        return out;
    }

    // Declared before weak because members are initialized in this order and weak is made from
    // editor.
    controller::EditorEntity editor;
    controller::WeakEditor weak;
};

TEST_F(LeftPanelTest, TheStripShowsTheEditorsTabAndItsClicksChooseTheTabBehindEach) {
    // Strip order Animations, Project, Effects against the stored 1, 0, 2.
    struct Case {
        std::uint8_t left_tab;
        std::size_t index;
    };
    const Case cases[] = {{1, 0}, {0, 1}, {2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        change([&](Editor& e, EditorHost&) { e.left_tab = c.left_tab; });
        gui::Window& w = show_panel();
        // Checks all three places, so a second selected tab fails as well as a missing one.
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(w.find("left-tabs/" + std::to_string(i))->selected, i == c.index) << i;
        // Another tab first, so the click has something to change.
        change([&](Editor& e, EditorHost&) { e.left_tab = c.left_tab == 1 ? 0 : 1; });
        // The click must meet a strip that shows the other tab. In the case {2, 2} the editor is
        // moved to tab 1, and the click on place 2 has to bring it back to 2.
        redraw(w);
        click_on(w, "left-tabs/" + std::to_string(c.index));
        EXPECT_EQ(app.read(editor).left_tab, c.left_tab);
    }
}

TEST_F(LeftPanelTest, OnlyTheAnimationsTabHoldsTheGroupsAndCards) {
    // The cast to int in the messages below prints the tab as a number; a std::uint8_t would be
    // streamed as a character.
    for (const std::uint8_t tab : {std::uint8_t{0}, std::uint8_t{2}}) {
        change([&](Editor& e, EditorHost&) { e.left_tab = tab; });
        gui::Window& w = show_panel();
        EXPECT_NE(w.find("left-scroll"), nullptr);
        EXPECT_EQ(w.find("left-scroll/anim-group"), nullptr) << int(tab);
        EXPECT_EQ(w.find("left-scroll/anim-fade-in"), nullptr) << int(tab);
        EXPECT_EQ(w.find("left-scroll/project-new-comp") != nullptr, tab == 0) << int(tab);
    }
}

TEST_F(LeftPanelTest, AGroupShowsItsCardsInDisplayOrderRowByRow) {
    struct Case {
        std::uint8_t group;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {0, {"letters-rise", "typewriter", "tracking-in", "words"}},
        {2, {"slow-zoom", "wiggle", "pulse", "spin", "loop"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.group));
        change([&](Editor& e, EditorHost&) { e.preset_category = c.group; });
        gui::Window& w = show_panel();
        EXPECT_TRUE(w.find("left-scroll/anim-group/" + std::to_string(c.group))->selected);
        std::vector<gui::Bounds> cards;
        for (const std::string& key : c.keys) cards.push_back(bounds_of(w, "left-scroll/anim-" + key));
        // Card i is compared with the top card of its column, i % 2, and the left card of its row,
        // i - i % 2. For i = 3 that is x against card 1 and y against card 2, and it must lie
        // below card 1. The odd fifth card of group 2 stands alone in the left column.
        for (std::size_t i = 0; i < cards.size(); ++i) {
            // Two columns: left then right, a row lower every second card.
            EXPECT_EQ(cards[i].origin.x, cards[i % 2].origin.x) << c.keys[i];
            EXPECT_EQ(cards[i].origin.y, cards[i - i % 2].origin.y) << c.keys[i];
            if (i >= 2) {
                EXPECT_GT(cards[i].origin.y, cards[i - 2].origin.y) << c.keys[i];
            }
        }
        ASSERT_GE(cards.size(), 2u);
        EXPECT_GT(cards[1].origin.x, cards[0].origin.x);
        // Nothing of another group.
        EXPECT_EQ(w.find("left-scroll/anim-fade-in"), nullptr);
        // Looks for a card of the other tested group: pulse belongs to group 2 and words to group
        // 0.
        EXPECT_EQ(w.find(c.group == 0 ? "left-scroll/anim-pulse" : "left-scroll/anim-words"), nullptr);
    }
}

TEST_F(LeftPanelTest, EveryPresetIsShownInExactlyOneGroup) {
    // Counts by enumerator value, so the presets must be numbered from 0 without gaps. A preset
    // left out of the groups stays at 0 and one listed twice reaches 2; both break the comparison
    // with all ones.
    std::vector<int> seen(document::kAnimationPresets, 0);
    for (std::uint8_t group = 0; group < 3; ++group) {
        for (const document::AnimationPreset preset : presets_of_group(group)) ++seen[std::uint8_t(preset)];
    }
    EXPECT_EQ(seen, std::vector<int>(document::kAnimationPresets, 1));
    // Groups run from 0 to 2, and the first number past them gives an empty list.
    EXPECT_TRUE(presets_of_group(3).empty());
}

TEST_F(LeftPanelTest, AGroupClickChoosesTheGroup) {
    gui::Window& w = show_panel();
    // A new editor starts in group 1, so that group comes last; in this order every click has to
    // change the value.
    for (const std::uint8_t group : {std::uint8_t{2}, std::uint8_t{0}, std::uint8_t{1}}) {
        click_on(w, "left-scroll/anim-group/" + std::to_string(group));
        EXPECT_EQ(app.read(editor).preset_category, group);
        redraw(w);
    }
}

TEST_F(LeftPanelTest, TheHintStandsAboveTheCardsOnlyWhileNoLayerIsSelected) {
    // Just the first 14 characters are searched for, since texts() ends each painted piece with a
    // newline and a longer string could straddle one.
    const std::string hint(model::ui_text(model::UiRow::PresetHint).substr(0, 14));
    ASSERT_EQ(hint, "Select a layer");
    gui::Window& w = show_panel();
    const std::string before = texts(w);
    EXPECT_NE(before.find(hint), std::string::npos) << before;
    const float first_card = bounds_of(w, "left-scroll/anim-fade-in").origin.y;

    select({1});
    redraw(w);
    const std::string after = texts(w);
    EXPECT_EQ(after.find(hint), std::string::npos) << after;
    // The grid moves up into the hint's place, right under the group control.
    EXPECT_LT(bounds_of(w, "left-scroll/anim-fade-in").origin.y, first_card);
    // The first card's top is the group control's bottom plus a gap of 10.
    EXPECT_EQ(
        bounds_of(w, "left-scroll/anim-fade-in").origin.y,
        bounds_of(w, "left-scroll/anim-group").origin.y + bounds_of(w, "left-scroll/anim-group").size.height + 10);
}

TEST_F(LeftPanelTest, ACardClickAnimatesTheSelectedLayerAsOneStep) {
    select({2});
    gui::Window& w = show_panel();
    const std::size_t steps = session().history.steps.size();
    click_on(w, "left-scroll/anim-fade-in");
    EXPECT_EQ(session().history.steps.size(), steps + 1);
    EXPECT_EQ(session().history.steps.back().label.text(), "Fade in");
    // constant() gives null once a value is keyframed, so this holds when the opacity of layer 2
    // is animated and that of layer 1 still is not.
    for (const model::Layer& layer : document::current_project(session()).comps[0].layers)
        EXPECT_EQ(layer.transform.opacity.value.constant() == nullptr, layer.id == 2) << layer.id;
}

TEST_F(LeftPanelTest, ClicksForAGoneEditorChangeNothing) {
    gui::Window& w = show_panel();
    // The panel drawn last still holds the first editor, which is dropped here.
    editor = controller::testing::make_fake_host_editor(app);
    // The member weak is not renewed, so the handlers keep pointing at the dropped editor. Place 1
    // of the strip stands for tab 0, so a click that reached the new editor would turn its
    // left_tab from 1 to 0.
    click_on(w, "left-tabs/1");
    click_on(w, "left-scroll/anim-group/2");
    click_on(w, "left-scroll/anim-fade-in");
    EXPECT_EQ(app.read(editor).left_tab, 1);
    EXPECT_EQ(app.read(editor).preset_category, 1);
}

TEST_F(LeftPanelTest, DrawsTheStripGroupsHintAndCardsInBothThemes) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark);
        ui::apply_theme_mode(dark, app);
        gui::Window& w = show_panel();
        gui::testing::expect_window_matches_golden(
            w, std::string(KINEMA_GOLDEN) + (dark ? "/left_panel_dark.png" : "/left_panel.png"), 2);
    }
}

}  // namespace
}  // namespace editor::views
