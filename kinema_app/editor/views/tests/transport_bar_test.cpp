// The transport bar in a test window: its buttons' actions, the play and loop buttons'
// states, the viewer tools of its tools row, and the bar drawn on the offscreen platform,
// compared with stored pictures within two 8-bit levels per channel. KINEMA_UPDATE_GOLDENS=1
// writes them anew.

#include "editor/views/transport_bar.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "document/history/document_session.hpp"
#include "document/sessions/session_list.hpp"
#include "editor/actions.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "editor/views/viewer_tools.hpp"
#include "event_driver.hpp"
#include "fake_host_editor.hpp"
#include "gui-kit/theme.hpp"
#include "gui/element/div.hpp"
#include "gui_fixture.hpp"
#include "painted.hpp"
#include "painted_text.hpp"
#include "platform/ui_language.hpp"
#include "test_icons.hpp"
#include "ui/appearance.hpp"
#include "ui/kbd.hpp"
#include "ui/palette.hpp"
#include "window_golden.hpp"

namespace editor::views {
namespace {

namespace drive = gui::testing;

// Line icons for the bar's buttons and tools, so the picture shows which icon each asks for.
std::optional<std::string> transport_icon(std::string_view path) {
    struct Icon {
        std::string_view path;
        std::string_view body;
    };
    // The shapes all differ, so a button that asks for the wrong path paints other bytes and fails
    // the comparison in the button test.
    static constexpr Icon kIcons[] = {
        {"icons/skip-back.svg", R"(<path d="M18 6l-8 6 8 6zM6 6v12"/>)"},
        {"icons/step-back.svg", R"(<path d="M16 6l-8 6 8 6z"/>)"},
        {"icons/play.svg", R"(<path d="M7 5l12 7-12 7z"/>)"},
        {"icons/pause.svg", R"(<path d="M8 5v14M16 5v14"/>)"},
        {"icons/step-forward.svg", R"(<path d="M8 6l8 6-8 6z"/>)"},
        {"icons/skip-forward.svg", R"(<path d="M6 6l8 6-8 6zM18 6v12"/>)"},
        {"icons/repeat.svg",
         R"(<path d="M4 11V9a3 3 0 0 1 3-3h13M17 3l3 3-3 3M20 13v2a3 3 0 0 1-3 3H4M7 21l-3-3 3-3"/>)"},
        {"icons/scan.svg",
         R"(<path d="M3 7V5a2 2 0 0 1 2-2h2M17 3h2a2 2 0 0 1 2 2v2M21 17v2a2 2 0 0 1-2 2h-2M7 21H5a2 )"
         R"(2 0 0 1-2-2v-2"/>)"},
        {"icons/layout-grid.svg", R"(<path d="M3 3h7v7H3zM14 3h7v7h-7zM14 14h7v7h-7zM3 14h7v7H3z"/>)"},
        {"icons/frame.svg", R"(<path d="M22 6H2M22 18H2M6 2v20M18 2v20"/>)"},
        {"icons/square-dashed.svg",
         R"(<path d="M4 4h3M10 4h4M17 4h3v3M20 10v4M20 17v3h-3M14 20h-4M7 20H4v-3M4 14v-4"/>)"},
        {"icons/image.svg", R"(<path d="M3 3h18v18H3zM21 15l-5-5L5 21"/><circle cx="9" cy="9" r="2"/>)"},
    };
    for (const Icon& icon : kIcons)
        if (icon.path == path) return ui::testing::line_icon(icon.body);
    // Paths outside the table go on to the shared test icons, because the fixture sets this
    // function as the app's asset source.
    return ui::testing::test_icon(path);
}

// Holds an editor with one open document and shows its transport bar in windows whose root records
// actions instead of carrying them out. A test puts the editor in the state it needs with
// change(), opens a window with show_bar() or show_tools(), then reads what was painted or clicks.
// `sent` gathers the actions of the whole test, so a test that looks at single clicks clears it
// before each one.
class TransportBarTest : public gui::testing::GuiTest {
protected:
    // Some tests switch advanced mode on; this puts it back to off however the test ended.
    ~TransportBarTest() override { ui::set_advanced_mode(false, app); }

    TransportBarTest() : editor(controller::testing::make_fake_host_editor(app)), weak(editor.downgrade()) {
        app.set_asset_source(transport_icon);
        model::Composition comp = editor::testing::comp(1);
        // At 25 frames a second the playhead set below, 2.48 s, lies on frame 62, which is 2 s and
        // 12 frames, and the 12 s duration reads 00:00:12:00. The drawing test expects exactly
        // these two times.
        comp.rate = {25, 1};
        comp.duration = 12;
        const model::Project project = editor::testing::project_of({comp});
        change([&](Editor& e, EditorHost& host) {
            document::add_document(e.documents, host,
                                   document::new_document_session(std::make_shared<const model::Project>(project)),
                                   255);
            document::current_session(e.documents)->playhead = 2.48;
        });
    }

    void change(const EditorStep& step) { controller::update_editor(app, weak, step); }

    // The bar at the window's bottom edge, as under the viewer, in a root that notes the
    // editor actions it receives.
    gui::Window& show_bar(gui::Size size = {640, 52}, ViewerTools tools = nullptr) {
        const auto note = [this](const gui::Action& a, gui::Window&, gui::App&) { sent.push_back(a.type()); };
        // The builder reads the editor anew each time it runs, so a later frame shows the state of
        // that moment. It holds copies of `note` and `tools` because it outlives this call: the
        // window is returned and drawn again later.
        return open(
            [this, note, tools](gui::Window&, auto&) {
                // The root tracks `focus`, and the tests that check `sent` call w.focus(focus)
                // before they click, so that the focus lies in the root that holds the handlers.
                return gui::div()
                    .size_full()
                    .flex()
                    .flex_col()
                    .justify_end()
                    .track_focus(focus)
                    .on_action<kinema::GoStart>(note)
                    .on_action<kinema::StepBack>(note)
                    .on_action<kinema::PlayPause>(note)
                    .on_action<kinema::StepForward>(note)
                    .on_action<kinema::GoEnd>(note)
                    .on_action<kinema::ToggleLoop>(note)
                    .on_action<kinema::ZoomFit>(note)
                    .on_action<kinema::Zoom100>(note)
                    .on_action<kinema::ToggleSafe>(note)
                    .on_action<kinema::ToggleChecker>(note)
                    .on_action<kinema::ToggleGrid>(note)
                    .on_action<kinema::ToggleRegion>(note)
                    .on_action<kinema::SaveFrame>(note)
                    .child(transport_bar(app.read(editor), weak, tools, app));
            },
            size);
    }

    // A missing element is reported as a failure but does not stop the test: the caller gets an
    // empty record, static so that the returned reference stays valid.
    const gui::ElementRecord& record(gui::Window& w, std::string_view path) {
        const gui::ElementRecord* r = w.find(path);
        EXPECT_NE(r, nullptr) << "no element " << path;
        static const gui::ElementRecord none;
        return r ? *r : none;
    }

    // The lines of the tip shown while the pointer rests on `id`, in paint order: what the
    // frame paints after the bar's own texts.
    std::vector<std::string> shown_tip(gui::Window& w, const char* id) {
        // The bar's texts are counted before the pointer moves, and that many are later dropped
        // from the front. The result is right only while the bar paints the same number of texts
        // with and without the tip.
        const std::size_t bar_texts = painted_texts(w).size();
        drive::mouse_move(w, bounds_of(w, id).center());
        // Runs the app until the tip appears, for at most three seconds. Without a tip the result
        // is empty, which matches no caller's expected text, so the test fails instead of hanging.
        if (!app.run_until([&] { return w.tooltip().has_value(); }, std::chrono::seconds(3))) return {};
        frame(w);
        std::vector<std::string> texts = painted_texts(w);
        texts.erase(texts.begin(), texts.begin() + std::ptrdiff_t(std::min(bar_texts, texts.size())));
        return texts;
    }

    static std::vector<std::string> painted_texts(gui::Window& w) {
        std::vector<std::string> texts;
        for (const gui::TextPrimitive& t : ui::testing::painted_in<gui::TextPrimitive>(w, {{0, 0}, w.viewport_size()}))
            texts.push_back(gui::testing::painted_text(t));
        return texts;
    }

    // The bar with the viewer tools, wide enough that none goes to the more panel.
    gui::Window& show_tools(bool advanced) {
        ui::set_advanced_mode(advanced, app);
        gui::Window& w = show_bar({1400, 200}, render_viewer_tools);
        frame(w);  // the row fits its tools to the widths measured in the first frame
        return w;
    }

    controller::EditorEntity editor;
    // Made from `editor`, so it has to be declared after it: members are initialised in the order
    // of their declaration.
    controller::WeakEditor weak;
    gui::FocusHandle focus = app.focus_handle();
    std::vector<std::type_index> sent;
};

// The lines run together, one space between them, none after a line broken at a hyphen.
std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) {
        const std::size_t end = line.find_last_not_of(' ');
        // The line's trailing spaces are left off, and a space goes in front unless the text so
        // far is empty or ends with a hyphen. So "see-" and "through. " give "see-through.", while
        // "Grid " and "Shows" give "Grid Shows".
        all += (all.empty() || all.back() == '-' ? "" : " ") + line.substr(0, end == std::string::npos ? 0 : end + 1);
    }
    return all;
}

// Opens a new window for each case and checks one button in it, from its picture to its action.
// Play and loop come twice, since their look depends on the editor: play changes its icon and
// title, loop only its colour.
TEST_F(TransportBarTest, EachButtonShowsItsIconAndTipAndSendsItsAction) {
    struct Case {
        const char* id;
        bool playing;
        bool loop;
        std::type_index action;
        const char* icon;
        const char* title;
        const char* keystroke;
        const char* description;  // empty: none
        bool lit;
    };
    const char* play_about = "Space plays and pauses. Frames already prepared play smoothly.";
    const char* loop_about = "Plays the work area over and over.";
    const Case cases[] = {
        {"go-start", false, true, typeid(kinema::GoStart), "icons/skip-back.svg", "Go to the start", "home", "", false},
        {"prev-frame", false, true, typeid(kinema::StepBack), "icons/step-back.svg", "Previous frame", "left", "",
         false},
        {"play", false, true, typeid(kinema::PlayPause), "icons/play.svg", "Play", "space", play_about, false},
        {"play", true, true, typeid(kinema::PlayPause), "icons/pause.svg", "Pause", "space", play_about, false},
        {"next-frame", false, true, typeid(kinema::StepForward), "icons/step-forward.svg", "Next frame", "right", "",
         false},
        {"go-end", false, true, typeid(kinema::GoEnd), "icons/skip-forward.svg", "Go to the end", "end", "", false},
        {"loop", false, true, typeid(kinema::ToggleLoop), "icons/repeat.svg", "Loop", "secondary-l", loop_about, true},
        {"loop", false, false, typeid(kinema::ToggleLoop), "icons/repeat.svg", "Loop", "secondary-l", loop_about,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + (c.playing ? " playing" : "") + (c.loop ? "" : " loop off"));
        // The cases share one editor, so both states are set each time, also back to not playing;
        // otherwise the playback of the second play case would carry over to the cases after it.
        change([&c](Editor& e, EditorHost&) {
            e.loop_playback = c.loop;
            if (c.playing) e.documents.playback_started = document::EditClock::now();
            else e.documents.playback_started.reset();
        });
        gui::Window& w = show_bar({640, 200});
        w.focus(focus);
        const gui::Bounds button = bounds_of(w, c.id);
        const std::vector<gui::IconPrimitive> icons = ui::testing::painted_in<gui::IconPrimitive>(w, button);
        ASSERT_EQ(icons.size(), 1u);
        EXPECT_EQ(icons[0].svg.bytes(), *transport_icon(c.icon));
        // A lit button takes the foreground colour, an unlit one the muted colour. Only loop with
        // looping on is lit here; play stays muted even while playing.
        EXPECT_EQ(icons[0].color, gui_kit::color(app, c.lit ? "foreground" : "muted.foreground"));
        EXPECT_EQ(record(w, c.id).label, c.title);

        std::string tip = std::string(c.title) + " " + ui::components::kbd::keystroke_glyphs(c.keystroke);
        if (*c.description) tip += std::string(" ") + c.description;
        EXPECT_EQ(joined(shown_tip(w, c.id)), tip);

        // Cleared right before the click, so the list holds just what this click sends; comparing
        // the whole vector also catches an action sent twice.
        sent.clear();
        drive::click(w, button.center());
        EXPECT_EQ(sent, std::vector<std::type_index>{c.action});
    }
}

TEST_F(TransportBarTest, PlayButtonShowsPauseWhilePlaying) {
    gui::Window& w = show_bar();
    EXPECT_EQ(record(w, "play").label, "Play");
    // Unlike the cases above, this changes the editor under a window already open, so refresh()
    // and frame() have to follow before the label is read again.
    change([](Editor& e, EditorHost&) { e.documents.playback_started = document::EditClock::now(); });
    w.refresh();
    frame(w);
    EXPECT_EQ(record(w, "play").label, "Pause");
}

// Two tools of 150 pixels do not fit beside the buttons in a window 520 wide, so they move behind
// the more button. The grid switch goes on after the row was built and before the panel opens: the
// panel must call the tools function again instead of keeping the earlier elements.
TEST_F(TransportBarTest, ToolsThatDoNotFitAreBuiltAgainFromTheEditorInTheMorePanel) {
    // Each build names its items after the editor's grid switch, so a stale build shows.
    const ViewerTools tools = [](const Editor& e, const controller::WeakEditor&, gui::App&) {
        std::vector<gui::AnyElement> items;
        for (const char* name : {"tool-a", "tool-b"})
            items.push_back(gui::div().id(std::string(name) + (e.show_grid ? "-grid" : "")).w(150).h(20));
        return items;
    };
    gui::Window& w = show_bar({520, 52}, tools);
    frame(w);
    ASSERT_NE(w.find("transport-tools-more-button"), nullptr);
    change([](Editor& e, EditorHost&) { e.show_grid = true; });
    drive::click(w, bounds_of(w, "transport-tools-more-button").center());
    frame(w);
    for (const char* id : {"tool-a-grid", "tool-b-grid"}) {
        // The full path ties the items to the panel's content. An item kept from before the change
        // would be named tool-a, without the ending, and would not be found.
        const gui::ElementRecord* shown =
            w.find(std::string("transport-tools-group/transport-tools-more/popover-content/") + id);
        ASSERT_NE(shown, nullptr) << id;
        EXPECT_TRUE(shown->visible) << id;
    }
}

TEST_F(TransportBarTest, DrawsButtonsTimesAndTheLoopSwitchInBothAppearances) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark);
        ui::set_appearance(dark ? gui::AppAppearance::Dark : gui::AppAppearance::Light, app);
        gui::Window& w = show_bar();
        // The playhead's time in the text colour, the duration's muted.
        const ui::Palette& palette = ui::current_palette(app);
        std::vector<std::string> times;
        for (const gui::TextPrimitive& t : ui::testing::painted_in<gui::TextPrimitive>(w, {{0, 0}, {640, 52}})) {
            times.push_back(gui::testing::painted_text(t));
            // The text was pushed just before, so a size of 1 marks the first one painted, the
            // playhead's time.
            EXPECT_EQ(t.color, times.size() == 1 ? palette.text : palette.text_muted) << times.back();
        }
        EXPECT_EQ(times, (std::vector<std::string>{"00:00:02:12", "of 00:00:12:00"}));
        gui::testing::expect_window_matches_golden(
            w, std::string(KINEMA_GOLDEN) + (dark ? "/transport_bar_dark.png" : "/transport_bar.png"), 2);
    }
}

// Takes each switch off and, where it can be lit, on, and expects a click to send its one action
// in both states. The tip is compared only in the off state.
TEST_F(TransportBarTest, EachViewerSwitchShowsItsStateAndTipAndSendsItsAction) {
    struct Case {
        const char* id;
        std::type_index action;
        std::function<void(Editor&)> turn_on;  // null: never lit
        std::string tip;  // empty: not looked at
    };
    const std::string save_tip = "Save this frame " + ui::components::kbd::keystroke_glyphs("secondary-alt-s") +
                                 " Saves the frame at the playhead as a PNG picture.";
    // Region is listed twice because either the drawing mode or a region already set lights the
    // button. The second entry leaves the tip out, since the first compares it.
    const Case cases[] = {
        {"safe", typeid(kinema::ToggleSafe), [](Editor& e) { e.show_safe_areas = true; },
         "Safe areas Shows where titles stay clear of the screen's edges. Also called: Title/Action Safe"},
        {"checker", typeid(kinema::ToggleChecker), [](Editor& e) { e.show_checkerboard = true; },
         "Transparency grid Shows a grid where the composition is see-through. Also called: Transparency Grid"},
        {"grid", typeid(kinema::ToggleGrid), [](Editor& e) { e.show_grid = true; },
         "Grid Shows a grid over the composition to line things up."},
        {"region", typeid(kinema::ToggleRegion), [](Editor& e) { e.region_mode = true; },
         "Draw only part Draw a box in the viewer: only that part is drawn, so previews come faster. Click again to "
         "draw everything. Also called: Region of Interest"},
        {"region", typeid(kinema::ToggleRegion),
         [](Editor& e) {
             e.region = render::FrameRect{0, 0, 10, 10};
         },
         ""},
        {"save-frame", typeid(kinema::SaveFrame), nullptr, save_tip},
    };
    for (const Case& c : cases) {
        for (const bool on : {false, true}) {
            if (on && !c.turn_on) continue;
            SCOPED_TRACE(std::string(c.id) + (on ? " on" : " off"));
            change([&](Editor& e, EditorHost&) {
                // The editor keeps its state between passes, so everything goes off before the
                // case's own switch goes on. `region` needs its own reset: a rectangle left behind
                // would keep the button lit with region_mode off.
                e.show_safe_areas = e.show_checkerboard = e.show_grid = e.region_mode = false;
                e.region.reset();
                if (on) c.turn_on(e);
            });
            gui::Window& w = show_tools(true);
            w.focus(focus);
            const std::vector<gui::IconPrimitive> icons =
                ui::testing::painted_in<gui::IconPrimitive>(w, bounds_of(w, c.id));
            ASSERT_EQ(icons.size(), 1u);
            EXPECT_EQ(icons[0].color, gui_kit::color(app, on ? "foreground" : "muted.foreground"));
            if (!on && !c.tip.empty()) {
                EXPECT_EQ(joined(shown_tip(w, c.id)), c.tip);
            }
            sent.clear();
            drive::click(w, bounds_of(w, c.id).center());
            EXPECT_EQ(sent, std::vector<std::type_index>{c.action});
        }
    }
}

// Expects an action for each of the four presses. A control that reports only changes of its
// choice would send nothing for the first two, as Fit is chosen from the start.
TEST_F(TransportBarTest, EveryPressOnFitFitsTheViewAgain) {
    gui::Window& w = show_tools(false);
    w.focus(focus);
    EXPECT_TRUE(record(w, "zoom-mode/0").selected);
    for (const char* segment : {"zoom-mode/0", "zoom-mode/0", "zoom-mode/1", "zoom-mode/0"}) {
        drive::click(w, bounds_of(w, segment).center());
        frame(w);
    }
    EXPECT_EQ(sent, (std::vector<std::type_index>{typeid(kinema::ZoomFit), typeid(kinema::ZoomFit),
                                                  typeid(kinema::Zoom100), typeid(kinema::ZoomFit)}));
    EXPECT_TRUE(record(w, "zoom-mode/0").selected) << "Fit stays the chosen one";
}

TEST_F(TransportBarTest, TheQualityChoiceShowsAndStoresThePreviewDivisor) {
    // Pairs of the stored divisor and the segment shown for it. A stored 9 is shown as quality/0,
    // the same segment as a stored 0.
    for (const auto& [stored, shown] : {std::pair<std::uint32_t, const char*>{3, "quality/3"},
                                        {0, "quality/0"},
                                        {1, "quality/1"},
                                        {9, "quality/0"}}) {
        SCOPED_TRACE(stored);
        change([quality = stored](Editor& e, EditorHost&) { e.preview_resolution = quality; });
        gui::Window& w = show_tools(true);
        EXPECT_TRUE(record(w, shown).selected);
    }
    gui::Window& w = show_tools(true);
    EXPECT_EQ(joined(shown_tip(w, "quality/0")),
              "Preview quality Lower quality prepares previews faster. Export is always full quality. Also called: "
              "Resolution");
    // This choice writes to the editor itself: the root records no action for it, and the value is
    // read back from the entity. Another frame is drawn before the selection is checked.
    drive::click(w, bounds_of(w, "quality/4").center());
    EXPECT_EQ(app.read(editor).preview_resolution, 4u);
    frame(w);
    EXPECT_TRUE(record(w, "quality/4").selected);
}

TEST_F(TransportBarTest, TheReadoutAndTheErrorNoticeComeFirstOnlyWhileTheyHoldSomething) {
    const std::string error = "The GPU ran out of memory while drawing the blur of layer 3, at 4096 x 4096 pixels";
    for (const bool advanced : {false, true}) {
        SCOPED_TRACE(advanced);
        // The second pass uses the same editor, so the position and the error set in the first are
        // cleared before the row is checked without them.
        change([](Editor& e, EditorHost&) {
            e.pointer_position.reset();
            e.render_error.reset();
        });
        gui::Window& w = show_tools(advanced);
        EXPECT_EQ(w.find("render-error"), nullptr);
        for (const char* id : {"zoom-mode", "safe", "checker"}) EXPECT_NE(w.find(id), nullptr) << id;
        for (const char* id : {"quality", "grid", "region", "save-frame"})
            EXPECT_EQ(w.find(id) != nullptr, advanced) << id;
        const std::vector<std::string> bare = painted_texts(w);

        change([&](Editor& e, EditorHost&) {
            e.pointer_position = CompPoint{-12, 1080};
            e.render_error = error;
        });
        w.refresh();
        frame(w);
        std::vector<std::string> texts = painted_texts(w);
        // Texts are in paint order, so the entry right after the readout shows that the notice
        // follows it directly.
        const auto readout = std::find(texts.begin(), texts.end(), "X -12  Y 1080");
        ASSERT_NE(readout, texts.end());
        EXPECT_EQ(*(readout + 1), "A frame could not be drawn");
        const gui::Bounds notice = bounds_of(w, "render-error");
        EXPECT_LE(notice.size.width, 220);
        EXPECT_LT(notice.right(), bounds_of(w, "zoom-mode").left());
        // The notice shows only a general sentence; the error's own words are in the tip, after
        // that sentence.
        EXPECT_EQ(joined(shown_tip(w, "render-error")), "A frame could not be drawn " + error);
    }
}

TEST_F(TransportBarTest, ALongErrorNoticeIsCutAtItsWidth) {
    // In language 1 the notice is in German and too long for 220 pixels, so it takes exactly that
    // width and ends in an ellipsis. The test above sets only an upper bound.
    platform::set_current_ui_language(1);
    change([](Editor& e, EditorHost&) { e.render_error = "Out of memory"; });
    gui::Window& w = show_tools(false);
    // Put back before the checks, because a failing ASSERT_EQ leaves the test at once and would
    // skip a reset placed after it. The checks read the frame already painted.
    platform::set_current_ui_language(0);
    const gui::Bounds notice = bounds_of(w, "render-error");
    EXPECT_EQ(notice.size.width, 220);
    const std::vector<gui::TextPrimitive> shown = ui::testing::painted_in<gui::TextPrimitive>(w, notice);
    ASSERT_EQ(shown.size(), 1u);
    const std::string text = gui::testing::painted_text(shown[0]);
    EXPECT_TRUE(text.ends_with("\u2026")) << text;
    EXPECT_TRUE(text.starts_with("Ein Einzelbild")) << text;
}

TEST_F(TransportBarTest, DrawsTheViewerToolsInAdvancedMode) {
    ui::set_appearance(gui::AppAppearance::Light, app);
    change([](Editor& e, EditorHost&) {
        e.pointer_position = CompPoint{640, 360};
        e.render_error = "Out of memory";
        e.preview_resolution = 2;
        e.show_safe_areas = true;
        e.region_mode = true;
    });
    ui::set_advanced_mode(true, app);
    gui::Window& w = show_bar({1180, 52}, render_viewer_tools);
    frame(w);
    // With a tool in the more panel the picture would show another row, so the test stops here
    // with a clear reason rather than a difference in pixels.
    ASSERT_EQ(w.find("transport-tools-more-button"), nullptr) << "every tool fits";
    gui::testing::expect_window_matches_golden(w, std::string(KINEMA_GOLDEN) + "/viewer_tools_advanced.png", 2);
}

}  // namespace
}  // namespace editor::views
