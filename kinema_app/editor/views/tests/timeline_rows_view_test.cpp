// The timeline's label column in a test window: real clicks on its rows, switches, fold
// buttons and key buttons and what they change in the document or the editor, which
// controls basic and advanced mode show, the key button's shape at the playhead, and the
// column drawn in the light appearance, compared with a stored picture within two 8-bit
// levels per channel. KINEMA_UPDATE_GOLDENS=1 writes it anew.

#include "editor/views/timeline_rows_view.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "animation/kind_functions.hpp"
#include "document/history/document_session.hpp"
#include "document/sessions/session_list.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "editor/commands/testing/keyed_properties.hpp"
#include "editor/commands/timeline_rows.hpp"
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
using Ids = std::vector<std::uint64_t>;

// Row and key button ids are built as "prop-" or "watch-", the layer id, "-" and this path, so the
// opacity row of layer 1 is "prop-1-/transform/opacity". GraphProperty values are compared with
// the same path.
constexpr const char* kOpacity = "/transform/opacity";

// Line icons for the column's controls, so the picture shows which icon each one asks for.
std::optional<std::string> column_icon(std::string_view path) {
    struct Icon {
        std::string_view path;
        std::string_view body;
    };
    static constexpr Icon kIcons[] = {
        {"icons/eye.svg", R"(<path d="M2 12s4-7 10-7 10 7 10 7-4 7-10 7S2 12 2 12z"/><circle cx="12" cy="12" r="3"/>)"},
        {"icons/eye-off.svg", R"(<path d="M2 12s4-7 10-7 10 7 10 7-4 7-10 7S2 12 2 12zM3 3l18 18"/>)"},
        {"icons/lock.svg", R"(<rect x="5" y="11" width="14" height="10"/><path d="M8 11V7a4 4 0 018 0v4"/>)"},
        {"icons/lock-open.svg", R"(<rect x="5" y="11" width="14" height="10"/><path d="M8 11V7a4 4 0 018 0"/>)"},
        {"icons/circle.svg", R"(<circle cx="12" cy="12" r="8"/>)"},
        {"icons/ghost.svg", R"(<path d="M5 21V10a7 7 0 0114 0v11l-3-2-2 2-2-2-2 2-2-2z"/>)"},
        {"icons/blend.svg", R"(<circle cx="9" cy="9" r="6"/><circle cx="15" cy="15" r="6"/>)"},
        {"icons/fold-vertical.svg", R"(<path d="M12 22v-6M12 8V2M4 12h16M15 19l-3-3-3 3M15 5l-3 3-3-3"/>)"},
        {"icons/box.svg", R"(<path d="M3 7l9-4 9 4v10l-9 4-9-4zM3 7l9 4 9-4M12 11v10"/>)"},
        {"icons/link.svg",
         R"(<path d="M10 14a4 4 0 006 0l3-3a4 4 0 00-6-6l-1 1M14 10a4 4 0 00-6 0l-3 3a4 4 0 006 6l1-1"/>)"},
        {"icons/braces.svg",
         R"(<path d="M8 3H7a2 2 0 00-2 2v5l-2 2 2 2v5a2 2 0 002 2h1M16 3h1a2 2 0 012 2v5l2 2-2 2v5a2 2 0 01-2 2h-1"/>)"},
    };
    // A path found in the table gives the drawing above; any other falls through to the shared
    // test icons, so this source can serve the whole window and not just the column.
    for (const Icon& icon : kIcons)
        if (icon.path == path) return ui::testing::line_icon(icon.body);
    return ui::testing::test_icon(path);
}

// Back to front: 1 "Back", a red label, starting at 2 s, its opacity keyed at 1 s (0.5) and
// 4 s (1) of its own time, its position carrying an expression; 2 a locked null layer
// without a name; 3 "Title", no label, following layer 1.
model::Project rows_project() {
    model::Layer back = editor::testing::named(editor::testing::solid_layer(1), "Back");
    back.label = model::LabelColor::Red;
    // The start shifts the keys on the composition's clock: the key at 1 s of layer time lies
    // under a playhead of 3 s, the one at 4 s under 6 s. The playhead values in the tests below
    // rest on this.
    back.start = 2;
    back.transform.opacity.value = editor::testing::keyed({{1, 0.5}, {4, 1}});
    back.transform.position.expr = animation::Expression{"wiggle(2, 10)"};
    model::Layer helper = editor::testing::locked(editor::testing::layer_of(2, model::content::Null{}));
    // With an empty name the row has to fall back to a default one, which the tests expect to read
    // "Helper".
    helper.name.clear();
    model::Layer title = editor::testing::named(editor::testing::solid_layer(3), "Title");
    title.parent = 1;
    // The column lists the front layer first, so these rows appear as 3, 2, 1 from the top, the
    // reverse of the order given here.
    return editor::testing::project_with({std::move(back), std::move(helper), std::move(title)});
}

class TimelineRowsViewTest : public gui::testing::GuiTest {
protected:
    // weak is made from editor, so editor has to stay declared before it: members are initialised
    // in the order of their declaration, not of this list.
    TimelineRowsViewTest() : editor(controller::testing::make_fake_host_editor(app)), weak(editor.downgrade()) {
        gui_kit::init(app);
        app.set_asset_source(column_icon);
        // Every test starts with this one document open; session() and layer() dereference the
        // current session and composition without a check and rely on it.
        change([](Editor& e, EditorHost& host) {
            document::add_document(
                e.documents, host,
                document::new_document_session(std::make_shared<const model::Project>(rows_project())), 255);
        });
    }

    void change(const EditorStep& step) { controller::update_editor(app, weak, step); }
    const document::DocumentSession& session() { return *document::current_session(app.read(editor).documents); }
    const Editor& read() { return app.read(editor); }
    // Looks the layer up anew on each call. The project is held as a shared const object, so read
    // the flag or name again after a click instead of keeping the reference. The id must belong to
    // a layer of the composition in view.
    const model::Layer& layer(std::uint64_t id) {
        const model::Composition& comp = *document::comp_in_view(read().documents);
        return comp.layers[model::position_of(comp.layers, id)];
    }
    std::size_t steps() { return session().history.steps.size(); }
    const std::vector<std::string>& toasts() {
        // The downcast holds because the constructor builds the editor on the fake host. The list
        // keeps growing over a test, so a check on it covers all messages so far.
        return static_cast<const editor::testing::FakeEditorHost&>(*read().host).toasts();
    }

    gui::Window& show(bool advanced, float scroll = 0) {
        // The mode is set before the window opens, so that its first frame is already drawn in it.
        ui::set_advanced_mode(advanced, app);
        return open(
            [this, advanced, scroll](gui::Window& w, gui::Context<gui::testing::Sketch>& cx) {
                // The editor is read inside the draw callback, so a later change() shows up in an
                // open window after redraw(). The mode and scroll passed to the timeline are
                // captured by value and stay fixed for that window; a test that varies them calls
                // show() again.
                const Editor& e = cx.app().read(editor);
                gui::Div panel = gui::div().relative().size_full();
                if (const model::Composition* comp = document::comp_in_view(e.documents)) {
                    panel.child(
                        render_timeline(e, weak, commands::timeline_rows(e), *comp, scroll, advanced, w, cx.app()));
                }
                return panel;
            },
            {300, 420});
    }

    // Marks the window as needing a draw before running the frame, so that bounds, records and
    // painted primitives read afterwards reflect the latest state.
    void redraw(gui::Window& w) {
        w.refresh();
        frame(w);
    }

    void click(gui::Window& w, const std::string& id, gui::Modifiers m = {}) {
        // The press goes through the window at the centre of the element's current bounds, so the
        // usual hit testing decides who receives it. A click can therefore land on a child lying
        // over that point.
        drive::click(w, bounds_of(w, id).center(), gui::MouseButton::Left, m);
        redraw(w);
    }

    // The texts painted inside the element `id`.
    std::vector<std::string> texts_in(gui::Window& w, const std::string& id) {
        std::vector<std::string> texts;
        // Texts are picked by where they are painted, not by who owns them, so anything drawn over
        // the element's bounds counts as well.
        for (const gui::TextPrimitive& t : ui::testing::painted_in<gui::TextPrimitive>(w, bounds_of(w, id)))
            texts.push_back(gui::testing::painted_text(t));
        return texts;
    }

    // The corners of the key mark painted inside the element `id`; 0 without one.
    std::size_t marker_corners(gui::Window& w, const std::string& id) {
        const gui::Bounds within = bounds_of(w, id);
        for (const gui::Primitive& prim : w.rendered_scene().primitives()) {
            const auto* path = std::get_if<gui::PathPrimitive>(&prim);
            // The empty check has to precede front(). A path belongs to the element when its first
            // point lies inside the bounds, and the first such path in paint order is the one
            // measured.
            if (!path || path->commands.empty() || !within.contains(path->commands.front().to)) continue;
            return static_cast<std::size_t>(
                std::count_if(path->commands.begin(), path->commands.end(), [](const gui::PathCommand& command) {
                    // Only the ends of straight edges and the starting points count; closing a
                    // path or drawing a curve adds nothing. A diamond made of one move and three
                    // lines gives 4.
                    return command.kind == gui::PathCommand::Kind::MoveTo ||
                           command.kind == gui::PathCommand::Kind::LineTo;
                }));
        }
        return 0;
    }

    controller::EditorEntity editor;
    controller::WeakEditor weak;
};

TEST_F(TimelineRowsViewTest, SwitchesFlipTheirFlagAsOneSwitchStepWithoutSelecting) {
    struct Case {
        const char* id;
        // A pointer to the member lets one loop read whichever flag the pressed switch is meant to
        // flip.
        bool model::Layer::*flag;
    };
    const Case cases[] = {
        {"vis-3", &model::Layer::visible},      {"lock-3", &model::Layer::locked},      {"solo-3", &model::Layer::solo},
        {"blur-3", &model::Layer::dizore_blur}, {"fx-on-3", &model::Layer::effects_on}, {"shy-3", &model::Layer::shy},
        {"three-3", &model::Layer::three_d},
    };
    // Advanced mode is needed because basic mode leaves out all of these switches but visibility
    // and lock.
    gui::Window& w = show(true);
    for (const Case& c : cases) {
        // Copied before the press, since the check needs the old value whatever the layer's
        // default for that flag is.
        const bool before = layer(3).*c.flag;
        const std::size_t steps_before = steps();
        click(w, c.id);
        EXPECT_NE(layer(3).*c.flag, before) << c.id;
        EXPECT_EQ(steps(), steps_before + 1) << c.id;
        EXPECT_EQ(session().history.steps.back().label.text(), "Switch") << c.id;
        // Each switch lies inside a layer row, and a press on the row selects its layer. An empty
        // selection thus shows that the switch kept the press to itself.
        EXPECT_TRUE(session().selection.layers.empty()) << c.id << " reached the row";
        // Back again, so the next case starts from the same layer.
        click(w, c.id);
    }
}

TEST_F(TimelineRowsViewTest, ALockedLayerShowsOrUnlocksButRefusesTheOtherSwitches) {
    gui::Window& w = show(true);
    const std::size_t before = steps();
    // The refusal has to be tried first, while layer 2 is still locked: the flag stays off, no
    // step is recorded and one message appears. The same press is repeated below after unlocking.
    click(w, "solo-2");
    EXPECT_EQ(toasts(), std::vector<std::string>{"This layer is locked. Unlock it to change it."});
    EXPECT_FALSE(layer(2).solo);
    EXPECT_EQ(steps(), before);

    click(w, "vis-2");
    EXPECT_FALSE(layer(2).visible);
    click(w, "lock-2");
    EXPECT_FALSE(layer(2).locked);
    click(w, "solo-2");
    EXPECT_TRUE(layer(2).solo);
    // The count covers the whole test, so hiding, unlocking and the second solo press added no
    // message to the one from the refusal.
    EXPECT_EQ(toasts().size(), 1u);
}

TEST_F(TimelineRowsViewTest, FoldShowsAndHidesThePropertyRowsWithoutAStep) {
    gui::Window& w = show(false);
    const std::size_t before = steps();
    EXPECT_EQ(w.find("prop-1-/transform/opacity"), nullptr);
    click(w, "fold-1");
    // The second number is the layer's id. Fold state lives in the session beside the history,
    // which is why opening and closing a row must leave the step count as it was.
    EXPECT_TRUE(session().unfolded_rows.contains({1, 1}));
    EXPECT_NE(w.find("prop-1-/transform/opacity"), nullptr);
    EXPECT_NE(w.find("watch-1-/transform/opacity"), nullptr);
    click(w, "fold-1");
    EXPECT_EQ(w.find("prop-1-/transform/opacity"), nullptr);
    EXPECT_EQ(steps(), before);
    EXPECT_TRUE(session().selection.layers.empty());
}

TEST_F(TimelineRowsViewTest, AdvancedModeAddsTheOtherSwitchesAndTheWhip) {
    for (const bool advanced : {false, true}) {
        gui::Window& w = show(advanced);
        for (const char* id : {"layer-row-1", "fold-1", "vis-1", "lock-1"}) EXPECT_NE(w.find(id), nullptr) << id;
        // Compares presence with the mode itself, so one line checks both that the control is
        // there in advanced mode and that it is gone in basic mode.
        for (const char* id : {"solo-1", "blur-1", "fx-on-1", "shy-1", "three-1", "whip-1"})
            EXPECT_EQ(w.find(id) != nullptr, advanced) << id << " advanced " << advanced;
        // The position check below needs the bounds of the solo switch, which exists only in
        // advanced mode.
        if (!advanced) continue;
        // Right of the name, which sits right of the lock switch.
        EXPECT_GT(bounds_of(w, "solo-1").left(), bounds_of(w, "lock-1").right());
    }
}

TEST_F(TimelineRowsViewTest, RowClicksSelectToggleAndStartRenaming) {
    gui::Window& w = show(false);
    click(w, "layer-row-3");
    EXPECT_EQ(session().selection.layers, (Ids{3}));
    EXPECT_TRUE(read().refocus);
    const gui::Modifiers toggle{.control = true};
    click(w, "layer-row-1", toggle);
    // The selection keeps the order of the clicks: 3 was selected first, then 1 was added.
    // Toggling 3 again takes it out and leaves 1, so comparing whole lists checks order as well as
    // membership.
    EXPECT_EQ(session().selection.layers, (Ids{3, 1}));
    click(w, "layer-row-3", toggle);
    EXPECT_EQ(session().selection.layers, (Ids{1}));

    const std::size_t before = steps();
    click(w, "layer-row-2");
    // The second press on the same row starts the rename. It begins from the stored name, which is
    // empty for layer 2, and not from the default "Helper" that the row shows. The lock on this
    // layer does not prevent it.
    click(w, "layer-row-2");
    EXPECT_EQ(read().rename, (LayerRename{2, ""}));
    // The name gives way to a focused text input.
    const auto input = std::find_if(w.records().begin(), w.records().end(), [](const gui::ElementRecord& r) {
        return r.role == "textbox" && r.path.find("layer-row-2/") != std::string::npos;
    });
    ASSERT_NE(input, w.records().end());
    EXPECT_TRUE(input->focused);
    // Selecting a row and opening its name field are not edits, so none of the clicks since the
    // count was taken may appear in the history.
    EXPECT_EQ(steps(), before);
}

// Enter and the loss of focus end a rename with the text typed as one step, however many
// ends the input reports; Escape ends it keeping the name.
TEST_F(TimelineRowsViewTest, ARenameEndsOnEnterOrLostFocusAndEscapeKeepsTheName) {
    enum class End { Enter, FocusLost, Escape };
    const struct {
        const char* what;
        End end;
        const char* typed;
        const char* name;  // none: the name it had
    } cases[] = {
        {"enter", End::Enter, " Intro ", "Intro"},
        {"focus lost", End::FocusLost, "Outro", "Outro"},
        {"escape", End::Escape, "Dropped", nullptr},
    };
    // One window and one layer serve all cases, so names carry over: "Title" becomes "Intro", then
    // "Outro", and the Escape case must leave "Outro" in place.
    gui::Window& w = show(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = layer(3).name;
        const std::size_t steps_before = steps();
        // Moves the selection away from layer 3 first, so that the two presses on its row begin
        // from the same state in each case.
        click(w, "layer-row-1");
        click(w, "layer-row-3");
        click(w, "layer-row-3");
        ASSERT_TRUE(read().rename);
        // Selects the old name in the input, so the typed text replaces it instead of being added
        // to it. " Intro " is typed with spaces at both ends and has to be stored as "Intro".
        drive::key(w, "a", {.control = true});
        drive::type(w, c.typed);
        if (c.end == End::Enter) drive::key(w, "enter");
        if (c.end == End::FocusLost) w.blur();
        if (c.end == End::Escape) drive::key(w, "escape");
        redraw(w);
        // In the Enter and focus cases a repeated end must not record a second step; in the Escape
        // case it must not bring back the text that was dropped.
        w.blur();  // the end the input reports when it goes
        redraw(w);
        EXPECT_FALSE(read().rename);
        // The row must paint exactly one text, the current name, which also shows that the input's
        // own text is gone.
        EXPECT_EQ(texts_in(w, "layer-row-3"), std::vector<std::string>{layer(3).name});
        if (!c.name) {
            EXPECT_EQ(layer(3).name, before);
            EXPECT_EQ(steps(), steps_before);
            continue;
        }
        EXPECT_EQ(layer(3).name, c.name);
        EXPECT_EQ(steps(), steps_before + 1);
        EXPECT_EQ(session().history.steps.back().label.text(), "Rename");
    }
}

TEST_F(TimelineRowsViewTest, RowsShowDefaultNamesAndTheLayerCount) {
    gui::Window& w = show(false);
    EXPECT_EQ(texts_in(w, "layer-row-2"), std::vector<std::string>{"Helper"});
    EXPECT_EQ(texts_in(w, "layer-row-3"), std::vector<std::string>{"Title"});
    bool counted = false;
    // The layer count is looked for in the top 30 px, the strip above the first row.
    for (const gui::TextPrimitive& t : ui::testing::painted_in<gui::TextPrimitive>(w, {{0, 0}, {300, 30}}))
        counted = counted || gui::testing::painted_text(t) == "3 layers";
    EXPECT_TRUE(counted);
    // The empty swatch of "Title" keeps the names of both rows in line.
    const auto name_left = [&](const std::string& id) {
        // front() needs at least one painted text in the row; both rows compared here have a name,
        // and the first text painted is taken as that name.
        return ui::testing::painted_in<gui::TextPrimitive>(w, bounds_of(w, id)).front().origin.x;
    };
    EXPECT_FLOAT_EQ(name_left("layer-row-3"), name_left("layer-row-1"));
}

TEST_F(TimelineRowsViewTest, RowsAboveTheHeaderAreLeftOut) {
    struct Case {
        float scroll;
        bool first_shown;
    };
    // A scroll that is not a number counts as none.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The first row starts at 30 px and rows are 36 px apart. Scrolled by 36 it spans -6 to 30 and
    // just touches the end of the header, so it is still built; at 36.5 it ends at 29.5 and is
    // left out.
    for (const Case c : {Case{0, true}, Case{36, true}, Case{36.5f, false}, Case{nan, true}}) {
        gui::Window& w = show(false, c.scroll);
        EXPECT_EQ(w.find("layer-row-3") != nullptr, c.first_shown) << c.scroll;
        EXPECT_NE(w.find("layer-row-1"), nullptr) << c.scroll;
    }
}

TEST_F(TimelineRowsViewTest, RowsBelowThePanelAreLeftOutButNotTheRenamedOne) {
    struct Case {
        float scroll;
        std::optional<std::uint64_t> renaming;
        bool shown[3];  // layers 3, 2 and 1, at 30, 66 and 102 before the scroll
    };
    // With the panel ending at 100, layer 1 at 102 is out of reach without scroll. Scrolled by 80
    // the rows start at -50, -14 and 22, so only layer 1 remains below the header. A rename keeps
    // its row built in either direction, since leaving it out would take the text input away too.
    const Case cases[] = {
        {0, std::nullopt, {true, true, false}},
        {0, 1, {true, true, true}},
        {80, std::nullopt, {false, false, true}},
        {80, 3, {true, false, true}},
    };
    // The panel ends 100 px down.
    change([](Editor& e, EditorHost&) { e.timeline_bounds = gui::Bounds{{0, 0}, {1100, 100}}; });
    for (const Case& c : cases) {
        change([&c](Editor& e, EditorHost&) {
            // All cases share one editor, so a rename set by an earlier case has to be cleared
            // before the next one is set up.
            e.rename.reset();
            if (c.renaming) e.rename = LayerRename{*c.renaming, "name"};
            e.rename_of = *current_view(e);
        });
        gui::Window& w = show(false, c.scroll);
        const char* ids[] = {"layer-row-3", "layer-row-2", "layer-row-1"};
        for (int i = 0; i < 3; ++i) EXPECT_EQ(w.find(ids[i]) != nullptr, c.shown[i]) << ids[i] << " " << c.scroll;
    }
}

TEST_F(TimelineRowsViewTest, EverySelectedLayerRowIsTinted) {
    // The top and bottom rows are selected and the middle one is not, so tinting only one row, or
    // everything between the two, would fail.
    change([](Editor& e, EditorHost&) { current_session(e)->selection.layers = {3, 1}; });
    gui::Window& w = show(false);
    const auto tinted = [&](const std::string& id) {
        const gui::Bounds row = bounds_of(w, id);
        const std::vector<gui::QuadPrimitive> quads = ui::testing::painted_in<gui::QuadPrimitive>(w, row);
        return std::any_of(quads.begin(), quads.end(), [&](const gui::QuadPrimitive& q) {
            // Both the bounds and the colour must match exactly, so smaller quads inside the row,
            // such as the label swatch or a hovered control, cannot pass for the tint.
            return q.bounds == row && q.background == gui::Fill::solid(ui::current_palette(app).primary_tint);
        });
    };
    EXPECT_TRUE(tinted("layer-row-3"));
    EXPECT_FALSE(tinted("layer-row-2"));
    EXPECT_TRUE(tinted("layer-row-1"));
}

TEST_F(TimelineRowsViewTest, EachLayersPropertyRowsReadThatLayer) {
    // The helper layer's rows, then the keyed layer's, all within the window.
    change([](Editor& e, EditorHost&) {
        document::DocumentSession& s = *current_session(e);
        s.unfolded_rows.insert({1, 2});
        s.unfolded_rows.insert({1, 1});
        // Three seconds is 1 s in layer 1's own time, exactly on its first key of 0.5, so its row
        // must read 50%. The helper has no keys and reads 100%; equal texts in both would mean the
        // rows read the same layer.
        s.playhead = 3;
        e.timeline_bounds = gui::Bounds{{0, 0}, {300, 420}};
    });
    gui::Window& w = show(false);
    const std::vector<std::string> helper = texts_in(w, std::string("prop-2-") + kOpacity);
    const std::vector<std::string> back = texts_in(w, std::string("prop-1-") + kOpacity);
    EXPECT_NE(std::find(helper.begin(), helper.end(), "100%"), helper.end());
    EXPECT_NE(std::find(back.begin(), back.end(), "50%"), back.end());
}

TEST_F(TimelineRowsViewTest, KeyButtonIsADiamondExactlyAtAKeyInLayerTime) {
    change([](Editor& e, EditorHost&) { current_session(e)->unfolded_rows.insert({1, 1}); });
    struct Case {
        double playhead;
        bool diamond;
        const char* value;
    };
    const std::string watch = std::string("watch-1-") + kOpacity;
    const std::string prop = std::string("prop-1-") + kOpacity;
    // With the layer starting at 2 s, 3.0 is layer time 1, on the key. 3.5 is 1.5, a sixth of the
    // way from 0.5 to 1, so 0.583. 1.0 is -1, before the first key, where the value holds at 50%;
    // a diamond there would mean the start was not subtracted.
    for (const Case c : {Case{3.0, true, "50%"}, Case{3.5, false, "58.3%"}, Case{1.0, false, "50%"}}) {
        change([&c](Editor& e, EditorHost&) { current_session(e)->playhead = c.playhead; });
        gui::Window& w = show(false);
        // The mark away from a key has 12 straight corners against the diamond's 4, so the count
        // alone tells the shapes apart.
        EXPECT_EQ(marker_corners(w, watch), c.diamond ? 4u : 12u) << c.playhead;
        const std::vector<std::string> texts = texts_in(w, prop);
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.value), texts.end()) << c.playhead;
    }
}

TEST_F(TimelineRowsViewTest, KeyButtonTogglesAnimationWithoutReachingTheRow) {
    change([](Editor& e, EditorHost&) {
        current_session(e)->unfolded_rows.insert({1, 1});
        current_session(e)->playhead = 3;
    });
    gui::Window& w = show(false);
    const std::size_t before = steps();
    click(w, std::string("watch-1-") + kOpacity);
    EXPECT_EQ(steps(), before + 1);
    // The press removes both keys in one step, not just the one under the playhead.
    EXPECT_FALSE(animation::animated_has_keys(layer(1).transform.opacity.value));
    // A press on the property row would set this and select the layer, so both staying empty shows
    // that the button kept the press.
    EXPECT_EQ(read().graph_property, std::nullopt);
    EXPECT_TRUE(session().selection.layers.empty());
}

TEST_F(TimelineRowsViewTest, PropertyRowPressesFocusTheProperty) {
    change([](Editor& e, EditorHost&) { current_session(e)->unfolded_rows.insert({1, 1}); });
    gui::Window& w = show(false);
    const std::string prop = std::string("prop-1-") + kOpacity;
    // The right button focuses the property but leaves the selection alone; the left press further
    // down does both.
    drive::click(w, bounds_of(w, prop).center(), gui::MouseButton::Right);
    EXPECT_EQ(read().graph_property, (GraphProperty{1, kOpacity}));
    EXPECT_TRUE(session().selection.layers.empty());

    // Cleared so that the second check cannot pass on the value left by the right click.
    change([](Editor& e, EditorHost&) { e.graph_property.reset(); });
    click(w, prop);
    EXPECT_EQ(read().graph_property, (GraphProperty{1, kOpacity}));
    EXPECT_EQ(session().selection.layers, (Ids{1}));
}

TEST_F(TimelineRowsViewTest, ControlsExplainThemselvesInTheirTips) {
    struct Case {
        std::string id;
        std::vector<std::string> lines;
    };
    // Only the start of the description is looked for, because a tip may break its text over
    // several painted lines.
    const std::string about = "Turns animation on: keyframes are set as you";
    const Case cases[] = {
        {"fold-1", {"Hide properties"}},
        {"fold-2", {"Show properties"}},
        {"vis-1", {"Show or hide"}},
        {"fx-on-1", {"Effects on or off"}},
        {"shy-1", {"Tuck away from the timeline"}},
        {"whip-1", {"Follow by dragging", "Drag this onto another", "Also called: Parent, Pick Whip"}},
        {std::string("watch-1-") + kOpacity, {"|Animated|", about, "Also called: Stopwatch, Animation On/Off"}},
        {"watch-1-/transform/scale", {"|Animate|", about}},
    };
    change([](Editor& e, EditorHost&) { current_session(e)->unfolded_rows.insert({1, 1}); });
    gui::Window& w = show(true);
    const auto tip_texts = [&](const std::string& id) {
        // Leaves the previous control for the bottom left corner and draws a frame first, so that
        // the tip read next belongs to the control under test.
        drive::mouse_move(w, {1, 419});
        frame(w);
        drive::mouse_move(w, bounds_of(w, id).center());
        // A tip appears some time after the pointer comes to rest, so the event loop runs until it
        // is there, for at most 3 s.
        EXPECT_TRUE(app.run_until([&] { return w.tooltip().has_value(); }, std::chrono::seconds(3))) << id;
        frame(w);
        // The bars mark where a painted text begins and ends: "|Animate|" matches only a whole
        // text and so is not found in "|Animated|". The whole window is read, so the column's own
        // texts are in the string too.
        std::string texts = "|";  // each text between bars
        for (const gui::TextPrimitive& t : ui::testing::painted_in<gui::TextPrimitive>(w, {{0, 0}, {300, 420}}))
            texts += gui::testing::painted_text(t) + "|";
        return texts;
    };
    for (const Case& c : cases) {
        const std::string texts = tip_texts(c.id);
        for (const std::string& line : c.lines) EXPECT_NE(texts.find(line), std::string::npos) << c.id << ": " << texts;
    }
}

TEST_F(TimelineRowsViewTest, WhipPressStartsTheFollowDragWithoutSelecting) {
    gui::Window& w = show(true);
    // The button is pressed but not released, so the drag is still under way when it is examined.
    drive::mouse_down(w, bounds_of(w, "whip-3").center());
    ASSERT_TRUE(read().drag.has_value());
    const auto* link = std::get_if<drag::ParentLink>(&*read().drag);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->layer, 3u);
    EXPECT_TRUE(session().selection.layers.empty());
}

TEST_F(TimelineRowsViewTest, DrawsTheAdvancedColumnInLight) {
    // The theme is set before the window opens so the stored picture does not depend on the
    // default appearance.
    ui::apply_theme_mode(false, app);
    // Gathers as many states as possible in one picture: open property rows, a playhead on the
    // opacity key, a selected layer, a focused property, and a problem reported on the position
    // expression that layer 1 carries.
    change([](Editor& e, EditorHost& host) {
        document::DocumentSession& s = *current_session(e);
        s.unfolded_rows.insert({1, 1});
        s.playhead = 3;
        s.selection.layers = {1};
        e.graph_property = GraphProperty{1, kOpacity};
        e.expression_problems = {{1, "position", "wiggle is not defined"}};
        host.notify();
    });
    gui::Window& w = show(true);
    // Parks the pointer in the corner so that no control is drawn hovered.
    drive::mouse_move(w, {1, 419});
    redraw(w);
    gui::testing::expect_window_matches_golden(w, std::string(KINEMA_GOLDEN) + "/timeline_rows_light.png", 2);
}

}  // namespace
}  // namespace editor::views
