// The editor window's body: which tab strips it shows, what their tabs say and what a click
// on them acts on, and how the main row and the timeline share the window's height.

#include "editor/views/editor_main.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/history/document_session.hpp"
#include "document/sessions/session_list.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "event_driver.hpp"
#include "fake_host_editor.hpp"
#include "gui_fixture.hpp"
#include "painted.hpp"
#include "ui/appearance.hpp"

namespace editor::views {
namespace {

// Each test drives a real editor entity and checks it from two sides, the drawn window and
// documents(). A change made with change() reaches the strips only when the window is drawn again,
// so a test either calls refresh() and frame() first or clicks on the strip as it was drawn
// before.
class EditorMainTest : public gui::testing::GuiTest {
protected:
    EditorMainTest() : editor(controller::testing::make_fake_host_editor(app)), weak(editor.downgrade()) {}

    void change(const EditorStep& step) { controller::update_editor(app, weak, step); }

    // The step moves `project` out through a reference, so change() has to run it once and before
    // this call returns. The name is what the document's tab shows later.
    void add(model::Project project, std::string name) {
        change([&](Editor& e, EditorHost& host) {
            document::DocumentSession session =
                document::new_document_session(std::make_shared<const model::Project>(std::move(project)));
            session.name = name;
            document::add_document(e.documents, host, std::move(session), 255);
        });
    }

    // The builder reads the editor each time the window is drawn, so a refreshed window shows the
    // state of that moment and not that of the call to show().
    gui::Window& show(gui::Size size = {1440, 900}) {
        return open([this](gui::Window& w, auto&) { return render_editor_main(app.read(editor), weak, w, app); }, size);
    }
    void click(gui::Window& w, std::string_view path) { gui::testing::click(w, bounds_of(w, path).center()); }

    const document::Documents& documents() { return app.read(editor).documents; }
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const document::DocumentSession& s : documents().sessions) out.push_back(s.name);
        return out;
    }
    // Whether the close button of tab `tab` holds the dot of unsaved work.
    bool dot(gui::Window& w, const std::string& tab) {
        // The dot is known by its size alone: a quad of exactly 8 by 8 painted in the close
        // button's bounds. Drawing the dot at another size makes this return false for each tab.
        const gui::Bounds close = bounds_of(w, tab + "/close");
        for (const gui::QuadPrimitive& q : ui::testing::painted_in<gui::QuadPrimitive>(w, close)) {
            if (q.bounds.size.width == 8 && q.bounds.size.height == 8) return true;
        }
        return false;
    }

    // Must stay declared before `weak`: members are built in the order of declaration, and the
    // constructor downgrades this one to make the other.
    controller::EditorEntity editor;
    controller::WeakEditor weak;
};

// The tests below name compositions by the ids 1, 2 and 3 (Intro, Logo, Outro); 8 and 9 stand for
// compositions that are gone.
model::Project three_comps() {
    model::Composition a = editor::testing::comp(1), b = editor::testing::comp(2), c = editor::testing::comp(3);
    a.name = "Intro";
    b.name = "Logo";
    c.name = "Outro";
    return editor::testing::project_of({a, b, c});
}

TEST_F(EditorMainTest, TheDocumentStripShowsFromTwoDocumentsWithTheirNames) {
    add(three_comps(), "One.bkinema");
    gui::Window& w = show();
    EXPECT_EQ(w.find("doc-tabs"), nullptr);

    add(three_comps(), "Two.bkinema");
    // Set by hand, so the selected tab expected below does not depend on which document add()
    // leaves current.
    change([](Editor& e, EditorHost&) { e.documents.current = 1; });
    w.refresh();
    frame(w);
    const gui::ElementRecord* first = w.find("doc-tabs-doc-0");
    const gui::ElementRecord* second = w.find("doc-tabs-doc-1");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->label, "One.bkinema");
    EXPECT_FALSE(first->selected);
    EXPECT_TRUE(second->selected);
}

// Whether the strip shows depends on the stored tabs, gone ones included, while the tabs drawn
// leave the gone ones out. So {9, 3} gives a strip with the single tab Outro, numbered 0 although
// it is second in the list, and {8, 9} gives a strip without tabs.
TEST_F(EditorMainTest, TheCompositionStripSkipsGoneCompositionsAndSelectsTheOneInView) {
    struct Case {
        const char* name;
        std::vector<std::uint64_t> tabs;
        std::uint64_t in_view;
        std::vector<std::string> labels;  // none: no strip
        // Counts the drawn tabs, not the stored ones; it is not read when `labels` is empty.
        std::size_t selected;
    };
    const Case cases[] = {
        {"one tab", {1}, 1, {}, 0},
        {"two tabs", {1, 2}, 2, {"Intro", "Logo"}, 1},
        {"a gone composition", {9, 3}, 3, {"Outro"}, 0},
        {"only gone compositions", {8, 9}, 1, {}, 0},
    };
    add(three_comps(), "One.bkinema");
    gui::Window& w = show();
    for (const Case& c : cases) {
        change([&](Editor& e, EditorHost&) {
            document::current_session(e.documents)->comp_tabs = c.tabs;
            document::current_session(e.documents)->comp_in_view = c.in_view;
        });
        w.refresh();
        frame(w);
        const bool strip = c.tabs.size() >= 2;
        EXPECT_EQ(w.find("comp-tabs") != nullptr, strip) << c.name;
        for (std::size_t i = 0; i < c.labels.size(); ++i) {
            const gui::ElementRecord* tab = w.find("comp-tabs-comp-" + std::to_string(i));
            ASSERT_NE(tab, nullptr) << c.name;
            EXPECT_EQ(tab->label, c.labels[i]) << c.name;
            EXPECT_EQ(tab->selected, i == c.selected) << c.name;
        }
        // The number just past the last label must be free, which catches a gone composition that
        // still gets a tab: for {9, 3} that is tab 1.
        EXPECT_EQ(w.find("comp-tabs-comp-" + std::to_string(c.labels.size())), nullptr) << c.name;
    }
}

// The window is drawn with A, B, C and the list then becomes B, C without a redraw, so drawn
// positions and list positions differ by one. Acting by position would close B on the first click.
TEST_F(EditorMainTest, ADocumentTabActsOnTheDocumentItShowedWhereverItIsNow) {
    for (const char* name : {"A.bkinema", "B.bkinema", "C.bkinema"}) add(three_comps(), name);
    gui::Window& w = show();
    // The strip as drawn still shows A first.
    change([](Editor& e, EditorHost& host) { document::close_document(e.documents, host, 0); });

    click(w, "doc-tabs-doc-0/close");  // A is gone
    EXPECT_EQ(names(), (std::vector<std::string>{"B.bkinema", "C.bkinema"}));
    // Drawn tab 1 is B, while position 1 in the list now holds C.
    click(w, "doc-tabs-doc-1");
    EXPECT_EQ(document::current_session(documents())->name, "B.bkinema");
    // Drawn tab 2 is C, while the list of two has no position 2 any more.
    click(w, "doc-tabs-doc-2/close");
    EXPECT_EQ(names(), std::vector<std::string>{"B.bkinema"});
}

TEST_F(EditorMainTest, ADocumentTabShowsTheDotWhileClosingWouldAskToSave) {
    struct Case {
        const char* name;
        std::optional<std::size_t> saved_step;
        bool discarded;
        bool dot;
    };
    const Case cases[] = {
        {"never saved", std::nullopt, false, true},
        {"saved at the current step", 0, false, false},
        {"saved at another step", 1, false, true},
        {"changes discarded", std::nullopt, true, false},
    };
    add(three_comps(), "One.bkinema");
    // Needed only to make the strip appear; the dot is read on the first tab.
    add(three_comps(), "Two.bkinema");
    gui::Window& w = show();
    for (const Case& c : cases) {
        change([&c](Editor& e, EditorHost&) {
            document::DocumentSession& s = e.documents.sessions[0];
            s.saved_step = c.saved_step;
            // Discarded work is tied to one content revision, so the mark counts here because it
            // equals the present one. Both fields are written in each case, so nothing carries
            // over from the case before.
            s.discarded_revision = c.discarded ? std::optional(s.content_revision) : std::nullopt;
        });
        w.refresh();
        frame(w);
        EXPECT_EQ(dot(w, "doc-tabs-doc-0"), c.dot) << c.name;
    }
}

TEST_F(EditorMainTest, ACompositionTabActsOnTheIdItShowedPastAGoneComposition) {
    add(three_comps(), "One.bkinema");
    change([](Editor& e, EditorHost&) {
        document::DocumentSession& s = *document::current_session(e.documents);
        s.comp_tabs = {9, 2, 3};  // 9 names no composition
        s.comp_in_view = 3;
    });
    gui::Window& w = show();
    // Looks the session up anew for each check, since the clicks in between change the editor.
    const auto session = [this] { return document::current_session(documents()); };

    click(w, "comp-tabs-comp-0");
    EXPECT_EQ(session()->comp_in_view, 2u);
    click(w, "comp-tabs-comp-0/close");  // the one in view: the last tab left is shown
    // Closing takes out only the tab's own id: the gone 9 stays stored, and 3 is shown because it
    // is the last of what is left.
    EXPECT_EQ(session()->comp_tabs, (std::vector<std::uint64_t>{9, 3}));
    EXPECT_EQ(session()->comp_in_view, 3u);
}

TEST_F(EditorMainTest, CompositionTabsDoNothingOnceAnotherDocumentIsCurrent) {
    add(three_comps(), "One.bkinema");
    add(three_comps(), "Two.bkinema");
    // Both documents get the same tabs, so a click that wrongly reached either of them would show,
    // as composition 2 in view or as tab 3 missing.
    change([](Editor& e, EditorHost&) {
        for (document::DocumentSession& s : e.documents.sessions) s.comp_tabs = {1, 2, 3};
    });
    gui::Window& w = show();  // the tabs of Two
    change([](Editor& e, EditorHost& host) { document::activate_document(e.documents, host, 0); });

    click(w, "comp-tabs-comp-1");
    click(w, "comp-tabs-comp-2/close");
    for (const document::DocumentSession& s : documents().sessions) {
        EXPECT_EQ(s.comp_tabs, (std::vector<std::uint64_t>{1, 2, 3})) << s.name;
        EXPECT_EQ(s.comp_in_view, 1u) << s.name;
    }
}

// At 900 the split is plain: 540 and 360. At 500 the shares of 300 and 200 are raised to 320 and
// 220, which together exceed the window by 40, so the minimums win over fitting. At 2000 the
// timeline's 800 is cut to 600 and the main row takes the other 1400, not its share of 1200.
TEST_F(EditorMainTest, TheMainRowAndTheTimelineShareTheHeightWithinTheirLimits) {
    struct Case {
        float height;
        float main_row;
        float timeline;
    };
    // 3 to 2, then the main row at least 320 and the timeline from 220 to 600.
    const Case cases[] = {{900, 540, 360}, {560, 336, 224}, {500, 320, 220}, {2000, 1400, 600}};
    add(three_comps(), "One.bkinema");
    for (const Case& c : cases) {
        gui::Window& w = show({1440, c.height});
        EXPECT_NEAR(bounds_of(w, "editor-main-row").size.height, c.main_row, 0.01) << c.height;
        EXPECT_NEAR(bounds_of(w, "editor-timeline").size.height, c.timeline, 0.01) << c.height;
    }
}

// Whatever asks for one more frame (the tool row's width, the viewer's first fit, the
// canvas's colours) settles: the idle window stops drawing.
TEST_F(EditorMainTest, AnIdleBodyStopsDrawing) {
    add(three_comps(), "One.bkinema");
    for (const bool dark : {false, true}) {
        ui::apply_theme_mode(dark, app);
        gui::Window& w = show();
        // Allows up to five further frames for such requests; a body that asks for another frame
        // on each draw is still dirty afterwards and fails.
        for (int i = 0; i < 5 && w.dirty(); ++i) frame(w);
        EXPECT_FALSE(w.dirty()) << (dark ? "dark" : "light");
    }
}

}  // namespace
}  // namespace editor::views
