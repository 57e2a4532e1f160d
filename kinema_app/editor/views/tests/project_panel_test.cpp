// The project panel in a test window with a fixture project: its rows and their detail
// lines, the search, clicks and double clicks on rows, the row menus, a missing file and
// the actions its buttons send.

#include "editor/views/project_panel.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "component_fixture.hpp"
#include "document/history/document_session.hpp"
#include "document/history/edit_history.hpp"
#include "document/sessions/session_list.hpp"
#include "editor/actions.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "event_driver.hpp"
#include "fake_host_editor.hpp"
#include "gui-kit/root.hpp"
#include "gui-kit/text_input.hpp"
#include "gui/element/div.hpp"
#include "painted.hpp"
#include "painted_text.hpp"
#include "test_icons.hpp"
#include "ui/appearance.hpp"
#include "ui/palette.hpp"
#include "window_golden.hpp"

namespace editor::views {
namespace {

namespace drive = gui::testing;

// Builds small projects with known names, rates and durations, draws the project panel over them
// and checks what is painted, where the rows stand and what clicks do. The fixture opens a
// document in which file 14 counts as missing and turns the editor to the project tab. Clicks have
// two ways out: some change the session through the weak handle, others send an action that the
// root element around the panel notes in a list. After a change to the editor a test calls
// redraw() before it looks at rows again, while session() and project() can be read at once.
model::Composition composition(std::uint64_t id, std::string name, model::Rate rate, double duration) {
    model::Composition comp = editor::testing::comp(id);
    comp.name = std::move(name);
    comp.rate = rate;
    comp.duration = duration;
    return comp;
}

// Every file is embedded, so none names a path on disk; whether it is missing is kept in the
// session, not in the asset. Sounds pass 0 for both sizes, and a still image has no duration.
model::Asset file(std::uint64_t id, std::string name, model::AssetKind kind, std::uint32_t width, std::uint32_t height,
                  std::optional<double> duration) {
    model::Asset asset;
    asset.id = id;
    asset.name = std::move(name);
    asset.kind = kind;
    asset.embedded = model::Embedded{"application/octet-stream"};
    asset.width = width;
    asset.height = height;
    asset.duration = duration;
    return asset;
}

// The test icons and simple stand-ins for the panel's own.
std::optional<std::string> panel_icon(std::string_view path) {
    struct Icon {
        std::string_view path;
        std::string_view body;
    };
    static constexpr Icon kIcons[] = {
        {"icons/search.svg", R"(<circle cx="11" cy="11" r="6"/><path d="M16 16l4 4"/>)"},
        {"icons/plus.svg", R"(<path d="M12 5v14M5 12h14"/>)"},
        {"icons/folder-open.svg", R"(<path d="M3 6h6l2 2h10v10H3z"/>)"},
        {"icons/film.svg", R"(<rect x="4" y="4" width="16" height="16"/><path d="M8 4v16M16 4v16"/>)"},
        {"icons/image.svg", R"(<rect x="4" y="4" width="16" height="16"/><circle cx="9" cy="9" r="2"/>)"},
        {"icons/music.svg", R"(<circle cx="7" cy="17" r="3"/><path d="M10 17V5l9-2v12"/>)"},
        {"icons/triangle-alert.svg", R"(<path d="M12 3l9 17H3zM12 10v4"/>)"},
    };
    // The panel's own icons are looked through first, and any other path is left to the shared
    // test icons.
    for (const Icon& icon : kIcons)
        if (icon.path == path) return ui::testing::line_icon(icon.body);
    return ui::testing::test_icon(path);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// The largest frame count, 2^64 - 1, at 30 frames a second.
const std::string kMaxTimecode = "170803185867681:02:00:15";

// Compositions 1, 2, 4 and 5 and files 10 to 14; file 14 is missing.
model::Project fixture_project() {
    // Id 3 is left out, so a row's id and its place in the list differ from the third composition
    // on. File 13 has a negative duration on purpose.
    model::Project project = editor::testing::project_of({
        composition(1, "Film intro", {30, 1}, 10),
        composition(2, "NTSC cut", {30000, 1001}, 10),
        composition(4, "Long", {24, 1}, 3725.5),
        composition(5, "Été", {25, 1}, 1),
    });
    project.assets = {
        file(10, "logo.png", model::AssetKind::Image, 640, 480, std::nullopt),
        file(11, "beach reel.mp4", model::AssetKind::Video, 1920, 1080, 90.5),
        file(12, "theme.wav", model::AssetKind::Audio, 0, 0, 65.25),
        file(13, "backwards.mov", model::AssetKind::Video, 320, 240, -4),
        file(14, "gone.mov", model::AssetKind::Video, 1280, 720, 3),
    };
    return project;
}

// Wider than the window body's column, so that no detail line is cut.
constexpr gui::Size kWindow{360, 900};

class ProjectPanelTest : public ui::testing::ComponentTest {
protected:
    ProjectPanelTest() : editor(controller::testing::make_fake_host_editor(app)), weak(editor.downgrade()) {
        gui_kit::init(app);
        app.set_asset_source(panel_icon);
        open_document(fixture_project(), {14});
        // Tab 0 is the project tab; a new editor starts on another one.
        change([](Editor& e, EditorHost&) { e.left_tab = 0; });
    }

    void change(const EditorStep& step) { controller::update_editor(app, weak, step); }
    // Adds the project as a further document and relies on it becoming the current one, since the
    // missing ids are then written to the current session. Without a second argument nothing
    // counts as missing.
    void open_document(const model::Project& project, std::vector<std::uint64_t> missing = {}) {
        change([&](Editor& e, EditorHost& host) {
            document::add_document(e.documents, host,
                                   document::new_document_session(std::make_shared<const model::Project>(project)),
                                   255);
            document::current_session(e.documents)->missing_assets = missing;
        });
    }
    // Needs an open document, as the pointer is dereferenced; the test that closes all documents
    // does not call it.
    const document::DocumentSession& session() { return *document::current_session(app.read(editor).documents); }
    const model::Project& project() { return document::current_project(session()); }
    // Counts the layers of the composition being viewed, found by id, and gives 0 if the project
    // has none with that id.
    std::size_t layers_in_view() {
        for (const model::Composition& comp : project().comps)
            if (comp.id == session().comp_in_view) return comp.layers.size();
        return 0;
    }

    // The panel in a left column, in a root that notes the editor actions it receives.
    gui::Window& show_panel() {
        // Notes just the type of each action, in order of arrival; a test compares the whole list,
        // so an action sent twice or out of order fails it.
        const auto note = [this](const gui::Action& a, gui::Window&, gui::App&) { sent.push_back(a.type()); };
        gui::Window& w = open(
            [this, note](gui::Window& win, auto&) {
                return gui::div()
                    .size_full()
                    .bg(ui::current_palette(app).background)
                    .track_focus(focus_handle)
                    .on_action<kinema::NewComp>(note)
                    .on_action<kinema::Import>(note)
                    .on_action<kinema::Relink>(note)
                    .child(gui::div()
                               .w(kWindow.width)
                               .h_full()
                               .overflow_y_scroll()
                               .child(render_project_panel(app.read(editor), weak, win, app)));
            },
            kWindow);
        // The root takes the focus, which puts its handlers on the path of the actions the buttons
        // send.
        w.focus(focus_handle);
        settle(w);
        return w;
    }
    static void redraw(gui::Window& w) {
        w.refresh();
        settle(w);
    }

    // The search text, set as a paste would.
    void search(gui::Window& w, const std::string& query) {
        // The input belongs to the editor's views and must exist already; the tests that search
        // show the panel first.
        app.update(
            *app.read(editor).views.project_search,
            [&](gui_kit::InputState& input, gui::Context<gui_kit::InputState>& cx) { input.set_text(query, cx); });
        redraw(w);
    }

    // The texts painted inside the element at `path` (the whole window for ""), one line each.
    static std::string texts_in(gui::Window& w, const std::string& path) {
        const gui::ElementRecord* r = path.empty() ? nullptr : w.find(path);
        // A missing element gives a text of its own, so it can't be mistaken for an element that
        // paints nothing, which gives "".
        if (!r && !path.empty()) return "<none>";
        std::string out;
        for (const gui::TextPrimitive& t :
             ui::testing::painted_in<gui::TextPrimitive>(w, r ? r->bounds : gui::Bounds{{0, 0}, kWindow}))
            out += gui::testing::painted_text(t) + "\n";
        return out;
    }

    // The ids of the rows shown, in order: "c1" for composition 1, "a10" for file 10.
    static std::vector<std::string> rows(gui::Window& w) {
        std::vector<std::string> shown;
        std::vector<std::pair<float, std::string>> found;
        // Looks up ids 1 to 20 one by one, so a fixture item with a higher id would not be
        // reported.
        for (std::uint64_t id = 1; id <= 20; ++id) {
            if (const gui::ElementRecord* r = w.find("comp-row-" + std::to_string(id)))
                found.emplace_back(r->bounds.origin.y, "c" + std::to_string(id));
            if (const gui::ElementRecord* r = w.find("asset-row-" + std::to_string(id)))
                found.emplace_back(r->bounds.origin.y, "a" + std::to_string(id));
        }
        // Sorts by the top edge, which makes the result the order on screen rather than the order
        // of ids.
        std::sort(found.begin(), found.end());
        for (auto& [y, id] : found) shown.push_back(id);
        return shown;
    }

    void double_click(gui::Window& w, const std::string& path) {
        // The place is taken once, before the first press, so both presses hit the same point even
        // if the first one changes the layout. No frame is asked for between them.
        const gui::Point at = bounds_of(w, path).center();
        drive::click(w, at);
        drive::click(w, at);
        frame(w);
    }

    controller::EditorEntity editor;
    controller::WeakEditor weak;
    std::vector<std::type_index> sent;
    gui::FocusHandle focus_handle = app.focus_handle();
};

TEST_F(ProjectPanelTest, RowsShowTheNameAndDetailLineOfEachItem) {
    struct Case {
        std::string row;
        std::string texts;
    };
    // Compositions count frames at their own rate, files at 30 a second, and parts of a frame are
    // dropped. Composition 4 lasts 3725.5 s, which is 1 h 2 min 5 s and half a second of 24
    // frames, so 12. File 12 lasts 65.25 s, and a quarter of 30 is 7.5, shown as 07. File 13 lasts
    // -4 s and shows as zero. A missing file shows its state in place of size and time.
    const Case cases[] = {
        {"comp-row-1", "Film intro\n1920 x 1080, 00:00:10:00, 30 fps\n"},
        // 299 whole frames at a whole rate of 30.
        {"comp-row-2", "NTSC cut\n1920 x 1080, 00:00:09:29, 29.97 fps\n"},
        {"comp-row-4", "Long\n1920 x 1080, 01:02:05:12, 24 fps\n"},
        {"comp-row-5", "Été\n1920 x 1080, 00:00:01:00, 25 fps\n"},
        {"asset-row-10", "logo.png\n640 x 480\n"},
        {"asset-row-11", "beach reel.mp4\n1920 x 1080, 00:01:30:15\n"},
        {"asset-row-12", "theme.wav\n00:01:05:07\n"},
        {"asset-row-13", "backwards.mov\n320 x 240, 00:00:00:00\n"},
        {"asset-row-14", "gone.mov\nFile missing\n"},
    };
    gui::Window& w = show_panel();
    // The whole text of a row is compared, so anything painted besides the name and detail line
    // fails.
    for (const Case& c : cases) EXPECT_EQ(texts_in(w, c.row), c.texts) << c.row;
    EXPECT_EQ(rows(w), (std::vector<std::string>{"c1", "c2", "c4", "c5", "a10", "a11", "a12", "a13", "a14"}));
    // The headings sit above their lists.
    const std::string all = texts_in(w, "");
    // Compares places in the painted text, so this relies on the panel painting from top to
    // bottom.
    EXPECT_LT(all.find("Compositions\n"), all.find("Film intro"));
    EXPECT_LT(all.find("NTSC cut"), all.find("Files\n"));
    EXPECT_LT(all.find("Files\n"), all.find("logo.png"));
    EXPECT_EQ(w.find("footage-empty"), nullptr);
}

TEST_F(ProjectPanelTest, NumbersNoEditCouldMakeShowAsFrameZeroOrTheirSaturatedTime) {
    // A rate with a zero denominator, an unknown, a negative and an endless duration: each must
    // still give a line that can be drawn.
    model::Project odd = editor::testing::project_of({
        composition(1, "No rate", {25, 0}, 120),
        composition(2, "Unknown length", {30, 1}, kNaN),
        composition(3, "Backwards", {30, 1}, -3),
        composition(4, "Endless", {30, 1}, std::numeric_limits<double>::infinity()),
    });
    odd.assets = {file(10, "unknown.mp4", model::AssetKind::Video, 8, 8, kNaN),
                  file(11, "huge.wav", model::AssetKind::Audio, 0, 0, 1e300)};
    open_document(odd);
    gui::Window& w = show_panel();
    struct Case {
        std::string row;
        std::string details;
    };
    // A zero denominator shows as 0 fps and frame zero; NaN and negative times give frame zero but
    // keep the rate. Infinity and 1e300 s both stop at 18446744073709551615 frames. Divided by 30
    // that leaves 15 frames and 614891469123651720 s, which is 170803185867681 h and 120 s, hence
    // 02:00:15 at the end.
    const Case cases[] = {
        {"comp-row-1", "1920 x 1080, 00:00:00:00, 0 fps"},
        {"comp-row-2", "1920 x 1080, 00:00:00:00, 30 fps"},
        {"comp-row-3", "1920 x 1080, 00:00:00:00, 30 fps"},
        // Cut short by the row's width.
        {"comp-row-4", "1920 x 1080, " + kMaxTimecode + ", "},
        {"asset-row-10", "8 x 8, 00:00:00:00"},
        {"asset-row-11", kMaxTimecode},
    };
    for (const Case& c : cases) {
        const std::string texts = texts_in(w, c.row);
        // Skips the name line and compares as many characters as the case gives, because the rest
        // of the line may be cut. If there is no newline, npos + 1 wraps to 0 and the comparison
        // fails on the name instead of throwing.
        EXPECT_EQ(texts.substr(texts.find('\n') + 1, c.details.size()), c.details) << c.row;
    }
}

TEST_F(ProjectPanelTest, TheSearchKeepsItemsWhoseLowerCaseNameHoldsTheLowerCaseQuery) {
    struct Case {
        std::string query;
        std::vector<std::string> rows;
    };
    // The query is looked for anywhere in the name, file ending included: "o" finds "Film intro"
    // and "Long" as well as every name ending in ".mov".
    const Case cases[] = {
        {"", {"c1", "c2", "c4", "c5", "a10", "a11", "a12", "a13", "a14"}},
        {"FILM", {"c1"}},
        {"o", {"c1", "c4", "a10", "a13", "a14"}},
        {".MOV", {"a13", "a14"}},
        // Not trimmed: only names with a space.
        {" ", {"c1", "c2", "a11"}},
        {"  ", {}},
        // Full Unicode lower case.
        {"ÉTÉ", {"c5"}},
        {"zzz", {}},
    };
    gui::Window& w = show_panel();
    for (const Case& c : cases) {
        SCOPED_TRACE("query '" + c.query + "'");
        search(w, c.query);
        EXPECT_EQ(rows(w), c.rows);
        // The note for an empty list depends on files alone. "FILM" still finds composition 1 but
        // no file, so footage-empty must appear.
        const bool any_file =
            std::any_of(c.rows.begin(), c.rows.end(), [](const std::string& r) { return r[0] == 'a'; });
        EXPECT_EQ(w.find("footage-empty") != nullptr, !any_file);
        // The headings stay whatever passes.
        const std::string all = texts_in(w, "");
        EXPECT_NE(all.find("Compositions\n"), std::string::npos);
        EXPECT_NE(all.find("Files\n"), std::string::npos);
    }
}

// A capital sigma lower-cases as final at the end of a word: typing a name's start in
// capitals still finds it.
TEST_F(ProjectPanelTest, TheSearchFindsAGreekNameFromAnyStartOfIt) {
    open_document(editor::testing::project_of({composition(1, "ΚΟΣΜΟΣ", {25, 1}, 1)}), {});
    gui::Window& w = show_panel();
    // Lower-cased by itself, "ΚΟΣ" ends in a final sigma, while the same letter inside "κοσμος" is
    // the ordinary one. A plain comparison of the two would miss, so both forms have to count as
    // equal.
    for (const std::string query : {"ΚΟΣ", "κοσμ", "ΚΟΣΜΟΣ", "μος"}) {
        search(w, query);
        EXPECT_EQ(rows(w), std::vector<std::string>{"c1"}) << query;
    }
}

TEST_F(ProjectPanelTest, TypedQueryFiltersAndSurvivesTabAndDocumentSwitches) {
    gui::Window& w = show_panel();
    EXPECT_NE(texts_in(w, "").find("Search compositions and files"), std::string::npos);
    // Gives the field the focus, which the typed letters need; search() sets the text without it.
    click_on(w, "search-field");
    drive::type(w, "FILM");
    settle(w);
    EXPECT_EQ(rows(w), std::vector<std::string>{"c1"});
    EXPECT_EQ(texts_in(w, "").find("Search compositions and files"), std::string::npos);

    change([](Editor& e, EditorHost&) { e.left_tab = 1; });
    // The new document has one name that fits the query and one that doesn't, so the single row
    // left shows that the old query is applied to the new project.
    open_document(
        editor::testing::project_of({composition(7, "Film two", {30, 1}, 1), composition(8, "B", {30, 1}, 1)}));
    change([](Editor& e, EditorHost&) { e.left_tab = 0; });
    redraw(w);
    EXPECT_EQ(app.read(*app.read(editor).views.project_search).text(), "FILM");
    EXPECT_EQ(rows(w), std::vector<std::string>{"c7"});
}

TEST_F(ProjectPanelTest, ARowClickShowsItsCompositionAndAMenuButtonDoesNot) {
    gui::Window& w = show_panel();
    ASSERT_EQ(session().comp_in_view, 1u);
    click_on(w, "comp-row-4");
    EXPECT_EQ(session().comp_in_view, 4u);
    redraw(w);
    // The button lies inside row 2. If the press also reached the row, the view would move from
    // composition 4 to 2; the open menu below shows that the press did reach the button.
    click_on(w, "comp-row-2/comp-menu-2/comp-more-2");
    EXPECT_EQ(session().comp_in_view, 4u);
    EXPECT_NE(w.find("comp-add"), nullptr);
}

TEST_F(ProjectPanelTest, ADoubleClickOnAFileRowAddsItOnceAndASingleClickNothing) {
    gui::Window& w = show_panel();
    const std::size_t before = layers_in_view();
    click_on(w, "asset-row-10");
    EXPECT_EQ(layers_in_view(), before);
    // Elsewhere, so the next press starts a click of its own.
    double_click(w, "asset-row-11");
    // Two presses make one layer: adding on each press would give before + 2.
    EXPECT_EQ(layers_in_view(), before + 1);
}

TEST_F(ProjectPanelTest, TheAddButtonAddsOncePerClickEvenInQuickSuccession) {
    gui::Window& w = show_panel();
    const std::size_t before = layers_in_view();
    // Two quick presses are a double click to the window, but they belong to the button.
    double_click(w, "asset-row-12/asset-add-12");
    EXPECT_EQ(layers_in_view(), before + 2);
}

TEST_F(ProjectPanelTest, MenuItemsChangeTheProjectThroughTheirRow) {
    gui::Window& w = show_panel();
    // Composition 1 is in view here, so the copy's name below shows that the menu acts on its own
    // row and not on the view.
    click_on(w, "comp-row-2/comp-menu-2/comp-more-2");
    click_on(w, "comp-dup");
    EXPECT_EQ(w.find("comp-dup"), nullptr);
    // Four compositions and the copy, which goes to the end of the list. Stops here on a mismatch,
    // before the last name is read.
    ASSERT_EQ(project().comps.size(), 5u);
    EXPECT_EQ(project().comps.back().name, "NTSC cut copy");
    redraw(w);

    click_on(w, "asset-row-10/asset-menu-10/asset-more-10");
    click_on(w, "asset-remove");
    redraw(w);
    EXPECT_EQ(std::count_if(project().assets.begin(), project().assets.end(),
                            [](const model::Asset& a) { return a.id == 10; }),
              0);
    EXPECT_EQ(w.find("asset-row-10"), nullptr);
}

TEST_F(ProjectPanelTest, AMissingFileOffersToFindItUntilItIsFound) {
    gui::Window& w = show_panel();
    EXPECT_EQ(w.find("asset-row-11/asset-relink-11"), nullptr);
    // The click just sends the action. The file stays missing until the session's list is cleared
    // below, after which its size and time take the place of the missing note.
    click_on(w, "asset-row-14/asset-relink-14");
    EXPECT_EQ(sent, std::vector<std::type_index>{typeid(kinema::Relink)});

    change([](Editor& e, EditorHost&) { document::current_session(e.documents)->missing_assets.clear(); });
    redraw(w);
    EXPECT_EQ(w.find("asset-row-14/asset-relink-14"), nullptr);
    EXPECT_EQ(texts_in(w, "asset-row-14"), "gone.mov\n1280 x 720, 00:00:03:00\n");
}

TEST_F(ProjectPanelTest, ButtonsAndTheEmptyFilesListSendTheirActions) {
    gui::Window& w = show_panel();
    click_on(w, "project-new-comp");
    click_on(w, "project-import");
    // No file name holds "zzz", so the list is empty and shows its own button, which sends the
    // same action as the import button above.
    search(w, "zzz");
    click_on(w, "footage-empty/footage-empty-action");
    EXPECT_EQ(sent,
              (std::vector<std::type_index>{typeid(kinema::NewComp), typeid(kinema::Import), typeid(kinema::Import)}));
}

TEST_F(ProjectPanelTest, WithoutADocumentThePanelIsEmpty) {
    // Closes all documents before the panel is drawn for the first time. From here on session()
    // and project() have nothing to refer to.
    change([](Editor& e, EditorHost&) { e.documents = {}; });
    gui::Window& w = show_panel();
    EXPECT_EQ(w.find("project-new-comp"), nullptr);
    EXPECT_EQ(texts_in(w, ""), "");
}

TEST_F(ProjectPanelTest, DrawsTheSearchButtonsListsAndTheRowInViewInBothThemes) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark);
        ui::apply_theme_mode(dark, app);
        gui::Window& w = show_panel();
        gui::testing::expect_window_matches_golden(
            w, std::string(KINEMA_GOLDEN) + (dark ? "/project_panel_dark.png" : "/project_panel.png"), 2);
    }
    // This fixture does not put the theme back itself, so the test does it after the dark pass.
    ui::apply_theme_mode(false, app);
}

}  // namespace
}  // namespace editor::views
