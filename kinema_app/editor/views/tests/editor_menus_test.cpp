// The timeline's context menu and the inspector cards' menus in a test window: what each
// entry shows, what a choice does to the document and the selection, closing by a press
// outside, and the menus drawn in both appearances, compared with stored pictures within two
// 8-bit levels per channel. KINEMA_UPDATE_GOLDENS=1 writes them anew.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "document/history/document_session.hpp"
#include "document/sessions/session_list.hpp"
#include "editor/actions.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "editor/commands/view_commands.hpp"
#include "editor/views/card_menu.hpp"
#include "editor/views/context_menu.hpp"
#include "event_driver.hpp"
#include "fake_host_editor.hpp"
#include "gui/element/div.hpp"
#include "gui_fixture.hpp"
#include "model/catalogue.hpp"
#include "model/effects/blur_and_sharpen_tables.hpp"
#include "ui/appearance.hpp"
#include "ui/palette.hpp"
#include "window_golden.hpp"

namespace editor::views {
namespace {

namespace drive = gui::testing;
using ui::components::menu::MenuItem;
using Kind = CardTarget::Kind;

// The masks differ in nothing but `inverted`, which is how the tests tell which one was moved,
// copied or deleted.
model::Mask mask(bool inverted) {
    model::Mask m;
    m.inverted = inverted;
    return m;
}

// Takes whichever effect comes first in the catalogue, so the tests must not rely on its kind;
// they tell the effects of layer 1 apart by the on/off flag.
model::EffectNode effect(bool enabled) { return {enabled, model::EFFECT_CATALOGUE.front().make_default(100, 100)}; }

template <class T>
model::ShapeItem item(T v) {
    return {std::move(v)};
}

// Layer 1: masks [plain, inverted] and effects [on, off]; layer 2: locked, one mask;
// layer 3: a shape layer [group [rectangle, ellipse, path], rectangle]; layer 4: one
// blur, off, at strength 30; layer 5: 64 masks; layer 6: a text with one animator.
model::Project menus_project() {
    model::Layer masked = editor::testing::solid_layer(1);
    masked.masks = {mask(false), mask(true)};
    masked.effects = {effect(true), effect(false)};
    model::Layer locked = editor::testing::locked(editor::testing::solid_layer(2));
    locked.masks = {mask(false)};
    model::Group group;
    group.items = {item(model::shape::Rect{}), item(model::shape::Ellipse{}), item(model::shape::Path{})};
    model::Layer shape =
        editor::testing::layer_of(3, model::content::Shape{{item(std::move(group)), item(model::shape::Rect{})}});
    model::Layer one_effect = editor::testing::solid_layer(4);
    // Off as well as changed, so the reset test can see that resetting restores the parameters and
    // leaves the flag alone.
    one_effect.effects = {{false, model::effects::Blur{.radius = 30.0}}};
    model::Layer full = editor::testing::solid_layer(5);
    // With 64 masks the layer takes no more, and the refusal case "Full" depends on that.
    full.masks.assign(64, mask(false));
    model::TextLayer words;
    words.animators = {model::Animator{}};
    model::Layer text = editor::testing::layer_of(6, std::move(words));
    return editor::testing::project_with({masked, locked, shape, one_effect, full, text});
}

// The tests share one pattern: open a menu in the editor's state, draw both menus with show(),
// choose an entry and read the document, selection, history or toasts back. Some skip the window
// and look at the entries from card_menu_items() directly. The document from the constructor is
// there in each test, so session() can dereference the current one without a check.
class EditorMenusTest : public gui::testing::GuiTest {
protected:
    EditorMenusTest() : editor(controller::testing::make_fake_host_editor(app)), weak(editor.downgrade()) {
        change([](Editor& e, EditorHost& host) {
            document::add_document(
                e.documents, host,
                document::new_document_session(std::make_shared<const model::Project>(menus_project())), 255);
        });
    }

    void change(const EditorStep& step) { controller::update_editor(app, weak, step); }
    const Editor& state() { return app.read(editor); }
    const document::DocumentSession& session() { return *document::current_session(state().documents); }
    // Searches only the first composition, and `id` has to be in it because the position found is
    // used unchecked. The reference points into the project that is current now, so call this
    // again after an edit and copy what has to be compared across one.
    const model::Layer& layer(std::uint64_t id) {
        const model::Composition& comp = document::current_project(session()).comps.front();
        return comp.layers[model::position_of(comp.layers, id)];
    }
    // The history of a new document already holds one step for its opening state; taking it off
    // leaves the number of edits, 0 for an untouched document.
    std::size_t steps() { return session().history.steps.size() - 1; }
    // The cast is unchecked and holds because the constructor makes the editor with the fake host.
    const std::vector<std::string>& toasts() {
        return static_cast<const editor::testing::FakeEditorHost&>(*state().host).toasts();
    }

    // Goes through the command instead of setting `card_menu`, so the menu is opened as the
    // command does it, which includes closing an open layer menu. It does not check that the
    // target exists: a test may open a menu on an item that is not there.
    void open_card(Kind kind, std::uint64_t layer, std::vector<std::size_t> index, gui::Point at = {20, 16}) {
        change([kind, layer, index, at](Editor& e, EditorHost& host) {
            commands::open_card_menu(e, host, at, CardTarget{kind, layer, index, {}});
        });
    }
    // Writes the state directly, so unlike open_card() it leaves an open card menu alone. `keys`
    // chooses between the keyframe entries and the layer entries. A composition has to be in view,
    // since current_view() is dereferenced.
    void open_layer_menu(bool keys) {
        change([keys](Editor& e, EditorHost&) {
            e.layer_menu = LayerMenu{20, 16, 1, *current_view(e)};
            e.layer_menu_keys = keys;
        });
    }
    // Turns "no menu" into an empty list. A test about a missing menu calls card_menu_items()
    // itself, where the two can be told apart.
    std::vector<MenuItem> card_items() { return card_menu_items(state(), weak).value_or(std::vector<MenuItem>{}); }
    // Returns a reference into `items`, so the list must outlive it; callers keep the list in a
    // local and do not pass card_items() straight in.
    const MenuItem& entry(const std::vector<MenuItem>& items, std::string_view id) {
        const auto it = std::find_if(items.begin(), items.end(), [&](const MenuItem& i) { return i.id() == id; });
        EXPECT_NE(it, items.end()) << "no entry " << id;
        // Returned for a missing id, so that the failed expectation is reported and the test goes
        // on without reading past the end of the list.
        static const MenuItem none = MenuItem::separator();
        return it == items.end() ? none : *it;
    }

    // Both menus over a panel-coloured root that notes the editor actions it receives.
    gui::Window& show(gui::Size size = {420, 560}) {
        return open(
            [this](gui::Window&, auto&) {
                gui::Div root = gui::div()
                                    .size_full()
                                    .bg(ui::current_palette(app).background)
                                    .track_focus(focus)
                                    .child(context_menu(state(), weak, app))
                                    .child(card_menu(state(), weak, app));
                // Only actions named here end up in `sent`. A new entry in either menu whose
                // action is missing from this list would look as if it sent nothing.
                noting<kinema::EaseSmooth, kinema::EaseIn, kinema::EaseOut, kinema::EaseEven, kinema::EaseJump,
                       kinema::Copy, kinema::ReverseKeys, kinema::WigglerDialog, kinema::DeleteKeys, kinema::Duplicate,
                       kinema::SplitLayer, kinema::Precompose, kinema::BringToFront, kinema::SendToBack,
                       kinema::CenterAnchor, kinema::FitToComp, kinema::NewMask, kinema::TimeRemap, kinema::TimeReverse,
                       kinema::FreezeFrame, kinema::Delete, kinema::CloseMenu>(root);
                return root;
            },
            size);
    }
    // The fold registers the same listener once for each type in `A`. Since it only appends the
    // type, `sent` keeps the order in which the actions arrived, and none of them is carried out.
    template <class... A>
    void noting(gui::Div& root) {
        const auto note = [this](const gui::Action& a, gui::Window&, gui::App&) { sent.push_back(a.type()); };
        ((void)root.on_action<A>(note), ...);
    }
    // Draws `w` again after the editor changed.
    void redraw(gui::Window& w) {
        // A state change made through change() is not seen by tests in an already open window
        // until this has run, so it comes before looking up an entry of a newly opened menu.
        w.refresh();
        frame(w);
    }
    // Clicks the middle of the entry as it was last drawn, so an entry of a menu that the state
    // has since invalidated can still be clicked. Some tests below rely on this.
    void choose(gui::Window& w, std::string_view id) { drive::click(w, bounds_of(w, id).center()); }

    void expect_drawn(gui::Window& w, const std::string& name) {
        gui::testing::expect_window_matches_golden(w, std::string(KINEMA_GOLDEN) + "/" + name + ".png", 2);
    }

    controller::EditorEntity editor;
    controller::WeakEditor weak;
    gui::FocusHandle focus = app.focus_handle();
    std::vector<std::type_index> sent;
};

// One entry of a context menu as it should be; no id: a separator.
struct MenuEntry {
    const char* id = nullptr;
    const char* label = "";
    // Null means that the entry must show no shortcut at all.
    const char* keystroke = nullptr;
    // std::type_index has no default constructor; typeid(void) fills the place for separators,
    // whose action is not read.
    std::type_index action = typeid(void);
    bool danger = false;
};

// Each entry is checked twice: first as data, straight from the two item functions, then by
// clicking it in the window and reading which actions came out.
TEST_F(EditorMenusTest, EachContextMenuEntryShowsItselfAndSendsItsActionThenCloseMenu) {
    struct Case {
        const char* name;
        bool keys;
        std::vector<MenuItem> items;
        std::vector<MenuEntry> entries;
        // Proves that the `keys` flag chose one set of entries and did not draw both.
        const char* other;  // an entry of the other menu, not drawn
    };
    const Case cases[] = {
        {"keyframe menu",
         true,
         keyframe_menu_items(),
         {{"key-smooth", "Smooth start and stop", "f9", typeid(kinema::EaseSmooth)},
          {"key-in", "Smooth arrival", nullptr, typeid(kinema::EaseIn)},
          {"key-out", "Smooth start", nullptr, typeid(kinema::EaseOut)},
          {"key-even", "Even", nullptr, typeid(kinema::EaseEven)},
          {"key-jump", "Jump", nullptr, typeid(kinema::EaseJump)},
          {},
          {"key-copy", "Copy", "secondary-c", typeid(kinema::Copy)},
          {"key-reverse", "Reverse keyframes", nullptr, typeid(kinema::ReverseKeys)},
          {"key-wiggle", "Wiggle keyframes", nullptr, typeid(kinema::WigglerDialog)},
          {},
          {"key-delete", "Delete keyframes", "backspace", typeid(kinema::DeleteKeys), true}},
         "menu-duplicate"},
        {"layer menu",
         false,
         layer_menu_items(),
         {{"menu-duplicate", "Duplicate", "secondary-d", typeid(kinema::Duplicate)},
          {"menu-split", "Split at the playhead", "secondary-shift-d", typeid(kinema::SplitLayer)},
          {"menu-precompose", "Make a composition of the layers", "secondary-shift-c", typeid(kinema::Precompose)},
          {},
          {"menu-front", "Bring to front", "secondary-shift-]", typeid(kinema::BringToFront)},
          {"menu-back", "Send to back", "secondary-shift-[", typeid(kinema::SendToBack)},
          {},
          {"menu-center", "Pivot to the middle", nullptr, typeid(kinema::CenterAnchor)},
          {"menu-fit", "Fill the composition", nullptr, typeid(kinema::FitToComp)},
          {"menu-mask", "New mask", nullptr, typeid(kinema::NewMask)},
          {"menu-remap", "Change time freely", nullptr, typeid(kinema::TimeRemap)},
          {"menu-reverse", "Play backwards", nullptr, typeid(kinema::TimeReverse)},
          {"menu-freeze", "Hold this frame", nullptr, typeid(kinema::FreezeFrame)},
          {},
          {"menu-delete", "Delete", "backspace", typeid(kinema::Delete), true}},
         "key-smooth"},
    };
    open_layer_menu(true);
    gui::Window& w = show();
    // The root tracks this handle and holds the listeners that fill `sent`, so the focus is put
    // there before any entry is chosen.
    w.focus(focus);
    for (const Case& c : cases) {
        // Has to stop the test, because the loop below indexes both lists with the same number.
        ASSERT_EQ(c.items.size(), c.entries.size()) << c.name;
        for (std::size_t i = 0; i < c.entries.size(); ++i) {
            const MenuEntry& want = c.entries[i];
            const MenuItem& got = c.items[i];
            // Also stops the test: past this line both sides are known to be separators or both to
            // be entries, so the comparisons of id and label make sense.
            ASSERT_EQ(got.is_separator(), want.id == nullptr) << c.name << " entry " << i;
            if (!want.id) continue;
            EXPECT_EQ(got.id(), want.id) << c.name << " entry " << i;
            EXPECT_EQ(got.label(), want.label) << want.id;
            EXPECT_EQ(got.shortcut_text(), want.keystroke ? std::optional<std::string>(want.keystroke) : std::nullopt)
                << want.id;
            EXPECT_EQ(got.is_danger(), want.danger) << want.id;
            EXPECT_FALSE(got.is_disabled()) << want.id;
        }

        open_layer_menu(c.keys);
        redraw(w);
        ASSERT_NE(w.find("layer-menu"), nullptr) << c.name;
        EXPECT_EQ(w.find(c.other), nullptr) << c.name;
        for (const MenuEntry& entry : c.entries) {
            if (!entry.id) continue;
            // The root only notes CloseMenu and does not close anything, so the menu stays open
            // and the next entry can be clicked without opening it again. Clearing here keeps each
            // comparison to the actions of one click.
            sent.clear();
            choose(w, entry.id);
            // The whole list is compared, so an extra action, or CloseMenu coming before the
            // entry's own action, fails too.
            EXPECT_EQ(sent, (std::vector<std::type_index>{entry.action, typeid(kinema::CloseMenu)})) << entry.id;
        }
    }
}

TEST_F(EditorMenusTest, APressOutsideAMenuClosesItAndOneOnItsEdgeDoesNot) {
    open_layer_menu(false);
    // Placed at x 500, away from the layer menu at 20, so that one press can be inside one menu
    // and outside the other.
    open_card(Kind::Effect, 1, {0}, {500, 16});
    // Opening the card menu closed the layer menu, so it is set once more to have both open at the
    // same time.
    change([](Editor& e, EditorHost&) { e.layer_menu = LayerMenu{20, 16, 1, *current_view(e)}; });
    gui::Window& w = show({800, 560});
    const gui::Bounds layer_menu = bounds_of(w, "layer-menu");
    // Two pixels in from the corner is still the layer menu but not on an entry's middle: the edge
    // has to count as inside.
    drive::mouse_down(w, {layer_menu.origin.x + 2, layer_menu.origin.y + 2});
    drive::mouse_up(w, {layer_menu.origin.x + 2, layer_menu.origin.y + 2});
    EXPECT_TRUE(state().layer_menu.has_value());
    EXPECT_FALSE(state().card_menu.has_value());  // the press was outside the card menu
    // Near the lower right corner of the 800 by 560 window, outside the layer menu that is still
    // open.
    drive::click(w, {790, 550});
    EXPECT_FALSE(state().layer_menu.has_value());
}

// Neither menu can be drawn: layer 1 has two effects, so index 5 names nothing, and the layer menu
// belongs to composition 99 while another one is in view.
TEST_F(EditorMenusTest, AMenuForAnotherViewOrAGoneItemIsNotDrawnAndThenextPressClosesIt) {
    open_card(Kind::Effect, 1, {5});
    change([](Editor& e, EditorHost&) { e.layer_menu = LayerMenu{20, 16, 1, CompView{current_view(e)->session, 99}}; });
    gui::Window& w = show();
    EXPECT_EQ(w.find("card-menu-effect-5"), nullptr);
    EXPECT_EQ(w.find("layer-menu"), nullptr);
    // Drawing nothing does not clear the state; the menu remains open there until a press, which
    // here may land anywhere.
    EXPECT_TRUE(state().card_menu.has_value());
    drive::click(w, {200, 200});
    EXPECT_FALSE(state().card_menu.has_value());
    EXPECT_FALSE(state().layer_menu.has_value());
}

// Its indexes name the items of the content it opened on: after an undo or any other change
// the menu shows nothing, and an entry picked before it was drawn again does nothing.
TEST_F(EditorMenusTest, ACardMenuActsOnlyOnTheContentItOpenedOn) {
    open_card(Kind::Effect, 1, {0});
    const std::vector<MenuItem> items = card_items();
    // Taken while the menu is still valid, to stand for an entry that was picked before the menu
    // was drawn again.
    const ui::Handler remove = entry(items, "card-fx-remove").on_select();
    // A copy and not a reference, because it is compared after the handler has run.
    const std::vector<model::EffectNode> before = layer(1).effects;
    // Only the revision moves and the effects stay as they are. Effect 0 still exists, so the
    // revision alone has to make the menu invalid.
    change([](Editor& e, EditorHost&) { document::current_session(e.documents)->content_revision += 1; });
    EXPECT_FALSE(card_menu_items(state(), weak).has_value());
    gui::Window& w = show();
    (*remove)(w, app);
    EXPECT_EQ(layer(1).effects, before) << "nothing removed";
    // The outdated handler leaves the document alone but the menu does not stay open.
    EXPECT_FALSE(state().card_menu.has_value());
}

// The id joins the kind with the index, and for a shape item with each index on its path: {0, 2}
// gives shape-0-2. The layer is not part of it, as the 3 of this shape layer shows.
TEST_F(EditorMenusTest, TheCardMenuIsNamedAfterItsTarget) {
    open_card(Kind::ShapeItem, 3, {0, 2});
    gui::Window& w = show();
    EXPECT_NE(w.find("card-menu-shape-0-2"), nullptr);
    EXPECT_EQ(card_menu_id(CardTarget{Kind::Mask, 1, {1}, {}}), "card-menu-mask-1");
    EXPECT_EQ(card_menu_id(CardTarget{Kind::Animator, 1, {3}, {}}), "card-menu-animator-3");
}

// `layer` and `index` point into menus_project(), so changing that project changes what these
// cases mean.
struct EntryCase {
    const char* name;
    Kind kind;
    std::uint64_t layer;
    std::vector<std::size_t> index;
    const char* id;
    const char* label;
    bool disabled;
};

class CardEntryTest : public EditorMenusTest, public ::testing::WithParamInterface<EntryCase> {};

// Needs no window: the entries are built from the editor's state, and label and disabled flag are
// read from them.
TEST_P(CardEntryTest, ShowsTheItemAsItIs) {
    const EntryCase& c = GetParam();
    open_card(c.kind, c.layer, c.index);
    const std::vector<MenuItem> items = card_items();
    const MenuItem& e = entry(items, c.id);
    EXPECT_EQ(e.label(), c.label);
    EXPECT_EQ(e.is_disabled(), c.disabled);
}

// First and last are meant among siblings. {0, 2} is the last of the three items in the group, so
// it cannot move down, while the group {0} has the rectangle after it and can. An only effect is
// first and last at once, so both directions are disabled. The toggling entries name what a click
// will do, not the present state.
INSTANTIATE_TEST_SUITE_P(
    Cases, CardEntryTest,
    ::testing::Values(EntryCase{"FirstEffectUp", Kind::Effect, 1, {0}, "card-fx-up", "Move up", true},
                      EntryCase{"FirstEffectDown", Kind::Effect, 1, {0}, "card-fx-down", "Move down", false},
                      EntryCase{"LastEffectUp", Kind::Effect, 1, {1}, "card-fx-up", "Move up", false},
                      EntryCase{"LastEffectDown", Kind::Effect, 1, {1}, "card-fx-down", "Move down", true},
                      EntryCase{"OnlyEffectUp", Kind::Effect, 4, {0}, "card-fx-up", "Move up", true},
                      EntryCase{"OnlyEffectDown", Kind::Effect, 4, {0}, "card-fx-down", "Move down", true},
                      EntryCase{"EffectOn", Kind::Effect, 1, {0}, "card-fx-toggle", "Turn off", false},
                      EntryCase{"EffectOff", Kind::Effect, 1, {1}, "card-fx-toggle", "Turn on", false},
                      EntryCase{"PlainMask", Kind::Mask, 1, {0}, "card-mask-invert", "Invert", false},
                      EntryCase{"InvertedMask", Kind::Mask, 1, {1}, "card-mask-invert", "Stop inverting", false},
                      EntryCase{"FirstInGroupUp", Kind::ShapeItem, 3, {0, 0}, "card-shape-up", "Move up", true},
                      EntryCase{"LastInGroupDown", Kind::ShapeItem, 3, {0, 2}, "card-shape-down", "Move down", true},
                      EntryCase{"GroupDown", Kind::ShapeItem, 3, {0}, "card-shape-down", "Move down", false}),
    editor::testing::case_name<EntryCase>);

// For a path the points entry is put in front of the usual ones; for the rectangle the list starts
// with "Move up" at once, and the count makes sure that the points entry is not further down
// either.
TEST_F(EditorMenusTest, OnlyAPathItemOffersItsPointsFollowedByASeparator) {
    open_card(Kind::ShapeItem, 3, {0, 2});
    const std::vector<MenuItem> path = card_items();
    ASSERT_GE(path.size(), 2u);
    EXPECT_EQ(path[0].id(), "card-shape-points");
    EXPECT_TRUE(path[1].is_separator());
    open_card(Kind::ShapeItem, 3, {1});
    const std::vector<MenuItem> rectangle = card_items();
    ASSERT_FALSE(rectangle.empty());
    EXPECT_EQ(rectangle[0].id(), "card-shape-up");
    EXPECT_EQ(std::count_if(rectangle.begin(), rectangle.end(),
                            [](const MenuItem& i) { return i.id() == "card-shape-points"; }),
              0);
}

TEST_F(EditorMenusTest, TargetsTheLayerNoLongerHasBuildNoMenu) {
    // Layer 1 has two masks and two effects, so index 2 is the first one past the end. It is a
    // solid, so it has no animators or shape items and even index 0 is gone.
    const std::pair<Kind, std::vector<std::size_t>> gone[] = {
        {Kind::Mask, {2}}, {Kind::Effect, {2}}, {Kind::Animator, {0}}, {Kind::ShapeItem, {0}}};
    for (const auto& target : gone) {
        open_card(target.first, 1, target.second);
        EXPECT_FALSE(card_menu_items(state(), weak).has_value()) << card_menu_id(state().card_menu->target);
    }
    // On layer 3, {2} is past the two top items, {1, 0} tries to go into a rectangle, which holds
    // no items, {0, 3} is past the three items of the group, and the empty path names no item.
    const std::vector<std::size_t> paths[] = {{2}, {1, 0}, {0, 3}, {}};
    for (const std::vector<std::size_t>& path : paths) {
        open_card(Kind::ShapeItem, 3, path);
        EXPECT_FALSE(card_menu_items(state(), weak).has_value()) << card_menu_id(state().card_menu->target);
    }
    // No layer has the id 42, so here the search already ends at the layer.
    open_card(Kind::Mask, 42, {0});
    EXPECT_FALSE(card_menu_items(state(), weak).has_value());
}

// Effect 1 of layer 1 starts off. The edit and the closing of the menu come from the one click,
// and only the edit is recorded in the history.
TEST_F(EditorMenusTest, TurningAnEffectOnIsOneStepAndClosesTheMenu) {
    open_card(Kind::Effect, 1, {1});
    gui::Window& w = show();
    choose(w, "card-fx-toggle");
    EXPECT_TRUE(layer(1).effects[1].enabled);
    EXPECT_EQ(steps(), 1u);
    EXPECT_EQ(session().history.steps.back().label.text(), "Change effect");
    EXPECT_FALSE(state().card_menu.has_value());
}

struct EditCase {
    const char* name;
    Kind kind;
    std::uint64_t layer;
    std::vector<std::size_t> index;
    const char* id;
    const char* step;
    // Receives the layer as it is after the edit. It is a plain function pointer, so the lambdas
    // below cannot capture anything and have to state the expected result in full.
    bool (*done)(const model::Layer&);
};

class CardEditTest : public EditorMenusTest, public ::testing::WithParamInterface<EditCase> {};

// The click goes through the drawn menu, so this covers the entry and its handler together.
// Exactly one step means that a single undo takes the whole edit back.
TEST_P(CardEditTest, IsOneNamedStep) {
    const EditCase& c = GetParam();
    open_card(c.kind, c.layer, c.index);
    gui::Window& w = show();
    choose(w, c.id);
    EXPECT_TRUE(c.done(layer(c.layer)));
    EXPECT_EQ(steps(), 1u);
    EXPECT_EQ(session().history.steps.back().label.text(), c.step);
}

// The layer must be a shape layer whose first item is a group, as layer 3 is; std::get throws
// otherwise. The result refers into `layer` and lives no longer than it.
const model::Group& first_group(const model::Layer& layer) {
    return std::get<model::Group>(std::get<model::content::Shape>(layer.content).items[0].v);
}

// Each case starts from a fresh menus_project(), and its check tells the items apart by their
// flags or types. Masks [plain, inverted] without the first leave one inverted mask. Effects [on,
// off] become [off, on] whether the first moves down or the second moves up, so those two cases
// share the same check.
INSTANTIATE_TEST_SUITE_P(
    Cases, CardEditTest,
    ::testing::Values(
        EditCase{"InvertMask",
                 Kind::Mask,
                 1,
                 {1},
                 "card-mask-invert",
                 "Change mask",
                 [](const model::Layer& l) { return l.masks.size() == 2 && !l.masks[1].inverted; }},
        EditCase{"DeleteMask",
                 Kind::Mask,
                 1,
                 {0},
                 "card-mask-delete",
                 "Change mask",
                 [](const model::Layer& l) { return l.masks.size() == 1 && l.masks[0].inverted; }},
        EditCase{"MoveEffectDown",
                 Kind::Effect,
                 1,
                 {0},
                 "card-fx-down",
                 "Change effect",
                 [](const model::Layer& l) { return !l.effects[0].enabled && l.effects[1].enabled; }},
        EditCase{"MoveEffectUp",
                 Kind::Effect,
                 1,
                 {1},
                 "card-fx-up",
                 "Change effect",
                 [](const model::Layer& l) { return !l.effects[0].enabled && l.effects[1].enabled; }},
        EditCase{"DuplicateEffect",
                 Kind::Effect,
                 1,
                 {1},
                 "card-fx-duplicate",
                 "Change effect",
                 [](const model::Layer& l) {
                     // The copy keeps the flag of its original: [on, off] with the second one
                     // duplicated is [on, off, off].
                     return l.effects.size() == 3 && l.effects[0].enabled && !l.effects[1].enabled &&
                            !l.effects[2].enabled;
                 }},
        EditCase{"ResetEffect",
                 Kind::Effect,
                 4,
                 {0},
                 "card-fx-reset",
                 "Change effect",
                 [](const model::Layer& l) {
                     // The blur's strength does not follow the layer's size; it stays off.
                     const model::EffectNode reset{false, model::effects::Blur::defaults(100, 100)};
                     // Compares the whole node, so both a parameter that was not reset and an
                     // effect that was turned on by the reset would fail.
                     return l.effects.size() == 1 && l.effects[0] == reset;
                 }},
        EditCase{"RemoveEffect",
                 Kind::Effect,
                 1,
                 {0},
                 "card-fx-remove",
                 "Change effect",
                 [](const model::Layer& l) { return l.effects.size() == 1 && !l.effects[0].enabled; }},
        EditCase{"DuplicateAnimator",
                 Kind::Animator,
                 6,
                 {0},
                 "card-anim-duplicate",
                 "Change animator",
                 [](const model::Layer& l) { return std::get<model::TextLayer>(l.content).animators.size() == 2; }},
        EditCase{"RandomOrder",
                 Kind::Animator,
                 6,
                 {0},
                 "card-anim-random",
                 "Change animator",
                 [](const model::Layer& l) {
                     return std::get<model::TextLayer>(l.content).animators[0].selector.randomize;
                 }},
        EditCase{"DeleteAnimator",
                 Kind::Animator,
                 6,
                 {0},
                 "card-anim-delete",
                 "Change animator",
                 [](const model::Layer& l) { return std::get<model::TextLayer>(l.content).animators.empty(); }},
        EditCase{"MoveShapeItemUp",
                 Kind::ShapeItem,
                 3,
                 {0, 2},
                 "card-shape-up",
                 "Change shape",
                 [](const model::Layer& l) {
                     // [rectangle, ellipse, path] becomes [rectangle, path, ellipse]: the item
                     // moves one place within its group and does not leave it.
                     return std::holds_alternative<model::shape::Path>(first_group(l).items[1].v);
                 }},
        EditCase{"MoveShapeItemDown",
                 Kind::ShapeItem,
                 3,
                 {0, 0},
                 "card-shape-down",
                 "Change shape",
                 [](const model::Layer& l) {
                     const model::Group& g = first_group(l);
                     // The first two have changed places, [ellipse, rectangle, path], and the path
                     // is not touched.
                     return std::holds_alternative<model::shape::Ellipse>(g.items[0].v) &&
                            std::holds_alternative<model::shape::Rect>(g.items[1].v);
                 }},
        EditCase{"DeleteShapeItem",
                 Kind::ShapeItem,
                 3,
                 {1},
                 "card-shape-delete",
                 "Change shape",
                 [](const model::Layer& l) {
                     const auto& items = std::get<model::content::Shape>(l.content).items;
                     // The index {1} has one level, so the rectangle beside the group goes, not
                     // the one inside it.
                     return items.size() == 1 && std::holds_alternative<model::Group>(items[0].v);
                 }},
        EditCase{"DuplicateShapeItem",
                 Kind::ShapeItem,
                 3,
                 {0, 1},
                 "card-shape-duplicate",
                 "Change shape",
                 [](const model::Layer& l) { return first_group(l).items.size() == 4; }}),
    editor::testing::case_name<EditCase>);

struct RefusalCase {
    const char* name;
    std::uint64_t layer;
    const char* toast;
};

class MaskDuplicateRefusalTest : public EditorMenusTest, public ::testing::WithParamInterface<RefusalCase> {};

// A refused edit still closes the menu, but it leaves no step behind, so undo has nothing empty to
// step over. Comparing the whole toast list also makes sure that the reason is shown only once.
TEST_P(MaskDuplicateRefusalTest, ShowsWhyAndChangesNothing) {
    const RefusalCase& c = GetParam();
    // Counted before the click, because layer 2 starts with one mask and layer 5 with 64.
    const std::size_t masks = layer(c.layer).masks.size();
    open_card(Kind::Mask, c.layer, {0});
    gui::Window& w = show();
    choose(w, "card-mask-duplicate");
    EXPECT_EQ(toasts(), std::vector<std::string>{c.toast});
    EXPECT_EQ(layer(c.layer).masks.size(), masks);
    EXPECT_EQ(steps(), 0u);
    EXPECT_FALSE(state().card_menu.has_value());
}

// Two separate reasons to refuse: layer 2 is locked although it has room for a mask, and layer 5
// is unlocked but full.
INSTANTIATE_TEST_SUITE_P(Cases, MaskDuplicateRefusalTest,
                         ::testing::Values(RefusalCase{"Locked", 2, "This layer is locked. Unlock it to change it."},
                                           RefusalCase{"Full", 5, "There is nothing to do here."}),
                         editor::testing::case_name<RefusalCase>);

TEST_F(EditorMenusTest, ADuplicatedMaskGoesRightAfterItAndWhatNamedTheLaterMasksFollows) {
    change([](Editor& e, EditorHost&) {
        document::DocumentSession& s = *current_session(e);
        // Both the focus and the selected keys name masks by position, so an insertion before a
        // named mask has to renumber them. One key is on mask 1, which will move, and one on mask
        // 0, which will not.
        s.selection.focus = document::MaskFocus{1, 1};
        s.selection.keys = {{"/masks/1/opacity", 1, 0.5}, {"/masks/0/opacity", 1, 0.5}};
    });
    open_card(Kind::Mask, 1, {0});
    gui::Window& w = show();
    choose(w, "card-mask-duplicate");
    ASSERT_EQ(layer(1).masks.size(), 3u);
    EXPECT_EQ(layer(1).masks[1], layer(1).masks[0]);
    // The inverted mask was at 1 and is now at 2, pushed back by the copy.
    EXPECT_TRUE(layer(1).masks[2].inverted);
    // Still the same mask as before the click, under its new number; left at 1 the focus would
    // have jumped to the copy.
    EXPECT_EQ(session().selection.focus, (document::MaskFocus{1, 2}));
    EXPECT_EQ(session().selection.keys,
              (std::vector<document::SelectedKey>{{"/masks/2/opacity", 1, 0.5}, {"/masks/0/opacity", 1, 0.5}}));
    EXPECT_EQ(session().history.steps.back().label.text(), "Change mask");
}

// Resetting needs the layer's size, which is taken from the composition in view. With 99 in view
// there is none to take, so the effect must stay as it is and not be reset with some made-up size.
TEST_F(EditorMenusTest, ResetDoesNothingOnceItsCompositionIsNoLongerInView) {
    open_card(Kind::Effect, 4, {0});
    gui::Window& w = show();
    // The menu as drawn is still there; the layer's box is measured in the view.
    change([](Editor& e, EditorHost&) { current_session(e)->comp_in_view = 99; });
    choose(w, "card-fx-reset");
    // Still the strength that menus_project() gave it, and no step was recorded; the click has
    // closed the menu all the same.
    EXPECT_EQ(std::get<model::effects::Blur>(layer(4).effects[0].effect).radius, 30.0);
    EXPECT_EQ(steps(), 0u);
    EXPECT_FALSE(state().card_menu.has_value());
}

// Which points are being edited is part of the selection and not of the document, hence no steps
// at the end. Mask and path exclude each other: choosing the path clears the mask's focus.
TEST_F(EditorMenusTest, EditPointsSwapsTheEditedMaskForThePathWithoutAStep) {
    open_card(Kind::Mask, 1, {1});
    gui::Window& w = show();
    choose(w, "card-mask-edit");
    EXPECT_EQ(session().selection.focus, (document::MaskFocus{1, 1}));
    open_card(Kind::ShapeItem, 3, {0, 2});
    // The second menu was opened after the window had been drawn, so its entry has no bounds to
    // click until this redraw. The same holds for the third.
    redraw(w);
    choose(w, "card-shape-points");
    EXPECT_EQ(session().selection.shape_item, (document::ShapeItemRef{3, {0, 2}}));
    EXPECT_FALSE(session().selection.focus.has_value());
    // The previous choice closed the menu, so it is opened again on the same path for the second
    // click on the same entry.
    open_card(Kind::ShapeItem, 3, {0, 2});
    redraw(w);
    choose(w, "card-shape-points");  // the edited path stops being edited
    EXPECT_FALSE(session().selection.shape_item.has_value());
    EXPECT_EQ(steps(), 0u);
}

// One window goes through all four pictures, so the order matters: the first is taken in the
// appearance that the app starts with, the next two in the dark one, and the last after switching
// back. Each switch or newly opened menu needs a redraw before its picture is compared.
TEST_F(EditorMenusTest, Drawn) {
    open_layer_menu(false);
    gui::Window& w = show({420, 470});
    expect_drawn(w, "layer_menu");
    ui::apply_theme_mode(true, app);
    redraw(w);
    expect_drawn(w, "layer_menu_dark");
    open_card(Kind::Effect, 1, {0});  // closes the layer menu
    redraw(w);
    expect_drawn(w, "card_menu_dark");
    ui::apply_theme_mode(false, app);
    redraw(w);
    expect_drawn(w, "card_menu");
}

}  // namespace
}  // namespace editor::views
