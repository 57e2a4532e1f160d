// The timeline column in a test window: which header controls advanced mode adds, what they
// change or send, the keys of the timeline area against a text field elsewhere in the window,
// and the header drawn on the offscreen platform in light and dark, compared with stored
// pictures within two 8-bit levels per channel. KINEMA_UPDATE_GOLDENS=1 writes them anew.

#include "editor/views/timeline_column.hpp"
#include "editor/views/timeline_header.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "document/history/document_session.hpp"
#include "document/sessions/session_list.hpp"
#include "editor/actions.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "event_driver.hpp"
#include "fake_host_editor.hpp"
#include "gui-kit/root.hpp"
#include "gui-kit/text_input.hpp"
#include "gui/element/div.hpp"
#include "gui/element/media.hpp"
#include "gui/platform/platform.hpp"
#include "gui_fixture.hpp"
#include "no_text_input.hpp"
#include "painted.hpp"
#include "painted_text.hpp"
#include "test_icons.hpp"
#include "ui/appearance.hpp"
#include "window_golden.hpp"

namespace editor::views {
namespace {

namespace drive = gui::testing;

// Line icons for the header's buttons, so the pictures show which icon each one asks for.
std::optional<std::string> header_icon(std::string_view path) {
    struct Icon {
        std::string_view path;
        std::string_view body;
    };
    static constexpr Icon kIcons[] = {
        {"icons/plus.svg", R"(<path d="M12 5v14M5 12h14"/>)"},
        {"icons/diamond.svg", R"(<path d="M12 3l9 9-9 9-9-9z"/>)"},
        {"icons/fold-vertical.svg", R"(<path d="M12 22v-6M12 8V2M4 12h16M15 19l-3-3-3 3M15 5l-3 3-3-3"/>)"},
        {"icons/timer.svg", R"(<path d="M10 2h4M12 14l3-3"/><circle cx="12" cy="14" r="8"/>)"},
        {"icons/zoom-out.svg", R"(<circle cx="11" cy="11" r="7"/><path d="M21 21l-4.3-4.3M8 11h6"/>)"},
        {"icons/maximize-2.svg", R"(<path d="M15 3h6v6M9 21H3v-6M21 3l-7 7M3 21l7-7"/>)"},
        {"icons/zoom-in.svg", R"(<circle cx="11" cy="11" r="7"/><path d="M21 21l-4.3-4.3M11 8v6M8 11h6"/>)"},
    };
    for (const Icon& icon : kIcons)
        if (icon.path == path) return ui::testing::line_icon(icon.body);
    return ui::testing::test_icon(path);
}

// The keys of the start-up table these tests press, bound the way start-up binds them.
std::vector<gui::KeyBinding> area_keys() {
    const auto key = [](std::string_view keys, const gui::Action& action, std::string_view context) {
        return std::move(*gui::KeyBinding::make(keys, action, std::string(context)));
    };
    std::vector<gui::KeyBinding> keys;
    keys.push_back(key("cmd-alt-t", kinema::NewText{}, kinema::kEditorKeyContext));
    keys.push_back(key("cmd-alt-t", kinema::TimeRemap{}, kAreaKeyContext));
    keys.push_back(key("v", kinema::ToolSelect{}, kAreaKeyContext));
    keys.push_back(key("escape", kinema::Cancel{}, kAreaKeyContext));
    return keys;
}

// What the viewer's text input receives while text is typed on the canvas.
struct TypedText final : gui::testing::NoTextInput {
    std::string typed;
    void replace_text(std::optional<gui::TextRange>, const std::string& text) override { typed += text; }
};

class TimelineColumnTest : public gui::testing::GuiTest {
protected:
    TimelineColumnTest() : editor(controller::testing::make_fake_host_editor(app)), weak(editor.downgrade()) {
        gui_kit::init(app);
        app.bind_keys(area_keys());
        app.set_asset_source(header_icon);
        const model::Project project = editor::testing::project_of({editor::testing::comp(1)});
        change([&](Editor& e, EditorHost& host) {
            e.views.canvas_focus = app.focus_handle();
            document::add_document(e.documents, host,
                                   document::new_document_session(std::make_shared<const model::Project>(project)),
                                   255);
        });
    }

    void change(const EditorStep& step) { controller::update_editor(app, weak, step); }
    const document::DocumentSession& session() { return *document::current_session(app.read(editor).documents); }
    const Editor& read() { return app.read(editor); }

    // The column under a text field, in a root that carries the editor's key context and notes
    // the editor actions it receives.
    gui::Window& show_column(gui::Size size = {900, 300}) {
        const auto note = [this](const gui::Action& a, gui::Window&, gui::App&) { sent.push_back(a.type()); };
        return open(
            [this, note](gui::Window& w, gui::Context<gui::testing::Sketch>& cx) {
                if (!field) {
                    field = cx.app().new_entity<gui_kit::InputState>(
                        [&](gui::Context<gui_kit::InputState>& c) { return gui_kit::InputState(w, c); });
                }
                return gui::div()
                    .size_full()
                    .flex()
                    .flex_col()
                    .key_context(std::string(kinema::kEditorKeyContext))
                    .track_focus(root_focus)
                    .on_action<kinema::AddKeyframe>(note)
                    .on_action<kinema::RevealAnimated>(note)
                    .on_action<kinema::TimelineZoomOut>(note)
                    .on_action<kinema::TimelineFit>(note)
                    .on_action<kinema::TimelineZoomIn>(note)
                    .on_action<kinema::ToolSelect>(note)
                    .on_action<kinema::NewText>(note)
                    .on_action<kinema::TimeRemap>(note)
                    .on_action<kinema::Cancel>(note)
                    .child(gui::div().id("field").h(32).child(gui_kit::TextInput(*field)))
                    // As the viewer ties its text input to the canvas focus while text is typed.
                    .child(gui::canvas({},
                                       [this](gui::Bounds, gui::Window& win, gui::App&) {
                                           if (canvas_input)
                                               win.handle_input(*app.read(editor).views.canvas_focus, canvas_input);
                                       }))
                    .child(
                        gui::div().flex_1().min_h(0).child(timeline_column(cx.app().read(editor), weak, w, cx.app())));
            },
            size);
    }

    void redraw(gui::Window& w) {
        w.refresh();
        frame(w);
    }

    // Whether the icon button `id` is drawn toggled: its fill differs from the header's just
    // left of it. The pointer is moved off first so no hover fill shows.
    bool drawn_toggled(gui::Window& w, const char* id) {
        drive::mouse_move(w, {1, 299});
        frame(w);
        const gui::Bounds b = bounds_of(w, id);
        const gui::BgraImage image = w.render_image();
        const float y = b.origin.y + b.size.height / 2;
        return ui::testing::pixel_at(image, b.origin.x + 3, y) != ui::testing::pixel_at(image, b.origin.x - 3, y);
    }

    void compare_header(gui::Window& w, const std::string& name) {
        gui::testing::expect_window_matches_golden(w, std::string(KINEMA_GOLDEN) + "/" + name, 2);
    }

    controller::EditorEntity editor;
    controller::WeakEditor weak;
    gui::FocusHandle root_focus = app.focus_handle();
    std::optional<gui::Entity<gui_kit::InputState>> field;
    std::shared_ptr<gui::InputHandler> canvas_input;
    std::vector<std::type_index> sent;
};

TEST_F(TimelineColumnTest, AdvancedModeAddsTheViewSwitchAndTheTwoToggles) {
    struct Case {
        std::optional<bool> advanced;  // none: never set
        bool shown;
    };
    for (const Case c : {Case{std::nullopt, false}, Case{false, false}, Case{true, true}}) {
        if (c.advanced) ui::set_advanced_mode(*c.advanced, app);
        gui::Window& w = show_column();
        for (const char* id : {"tl-view", "hide-shy", "animated-only"}) {
            EXPECT_EQ(w.find(id) != nullptr, c.shown) << id << " advanced " << c.advanced.value_or(false);
        }
        for (const char* id : {"add-layer-button", "add-key", "tl-zoom-out", "tl-fit", "tl-zoom-in", "timeline-area"}) {
            EXPECT_NE(w.find(id), nullptr) << id;
        }
    }
}

TEST_F(TimelineColumnTest, ButtonsSendTheirActions) {
    struct Case {
        const char* id;
        std::type_index action;
    };
    const Case cases[] = {
        {"add-key", typeid(kinema::AddKeyframe)},         {"animated-only", typeid(kinema::RevealAnimated)},
        {"tl-zoom-out", typeid(kinema::TimelineZoomOut)}, {"tl-fit", typeid(kinema::TimelineFit)},
        {"tl-zoom-in", typeid(kinema::TimelineZoomIn)},
    };
    ui::set_advanced_mode(true, app);
    gui::Window& w = show_column();
    w.focus(root_focus);
    for (const Case& c : cases) {
        sent.clear();
        drive::click(w, bounds_of(w, c.id).center());
        EXPECT_EQ(sent, std::vector<std::type_index>{c.action}) << c.id;
    }
}

TEST_F(TimelineColumnTest, CurvesSetsTheGraphModeAndKeyframesClearsIt) {
    ui::set_advanced_mode(true, app);
    gui::Window& w = show_column();
    EXPECT_TRUE(w.find("tl-view/0")->selected);
    drive::click(w, bounds_of(w, "tl-view/1").center());
    EXPECT_TRUE(read().show_graph);
    redraw(w);
    EXPECT_TRUE(w.find("tl-view/1")->selected);
    drive::click(w, bounds_of(w, "tl-view/0").center());
    EXPECT_FALSE(read().show_graph);
    redraw(w);
    EXPECT_TRUE(w.find("tl-view/0")->selected);
}

TEST_F(TimelineColumnTest, ControlsExplainThemselvesInTheirTips) {
    struct Case {
        const char* id;
        std::vector<std::string> lines;  // the tip's texts; a wrapped line keeps its space
    };
    const Case cases[] = {
        {"add-layer-button",
         {"Layer", "Text, shape, solid colour, a file or, in Advanced, a null, adjustment layer, camera or light."}},
        {"add-key",
         {"Add keyframe", "Adds a keyframe at the playhead to every animated property of the selected layers.", "⌥K",
          "Also called: Add Keyframe"}},
        {"tl-view/1", {"Curves", "Also called: Graph Editor"}},
        {"hide-shy", {"Tuck layers away", "Also called: Hide Shy Layers"}},
        {"animated-only", {"Only animated", "U", "Shows only properties that have keyframes or expressions."}},
        {"tl-fit", {"Fit", "\\"}},
    };
    ui::set_advanced_mode(true, app);
    gui::Window& w = show_column();
    // The texts painted while the tip shows that were not painted before.
    const auto texts_of_tip = [&](const char* id) {
        drive::mouse_move(w, {1, 299});
        frame(w);
        std::vector<std::string> before;
        for (const gui::TextPrimitive& t : ui::testing::painted_in<gui::TextPrimitive>(w, {{0, 0}, {900, 300}})) {
            before.push_back(gui::testing::painted_text(t));
        }
        drive::mouse_move(w, bounds_of(w, id).center());
        EXPECT_TRUE(app.run_until([&] { return w.tooltip().has_value(); }, std::chrono::seconds(3))) << id;
        frame(w);
        std::string texts;
        for (const gui::TextPrimitive& t : ui::testing::painted_in<gui::TextPrimitive>(w, {{0, 0}, {900, 300}})) {
            const std::string text = gui::testing::painted_text(t);
            const auto seen = std::find(before.begin(), before.end(), text);
            if (seen != before.end()) before.erase(seen);
            else texts += text;
        }
        return texts;
    };
    for (const Case& c : cases) {
        const std::string texts = texts_of_tip(c.id);
        for (const std::string& line : c.lines) EXPECT_NE(texts.find(line), std::string::npos) << c.id << ": " << texts;
    }
}

// The button's tip shows while the pointer rests on it; the click that opens the menu hides
// it, and it stays off the menu while the pointer stays on the button.
TEST_F(TimelineColumnTest, TheAddLayerMenuOpensWithoutTheButtonsTipOverIt) {
    gui::Window& w = show_column();
    const gui::Point on = bounds_of(w, "add-layer-button").center();
    drive::mouse_move(w, on);
    ASSERT_TRUE(app.run_until([&] { return w.tooltip().has_value(); }, std::chrono::seconds(3)));
    drive::click(w, on);
    drive::mouse_move(w, on + gui::Point{3, 1});
    EXPECT_FALSE(app.run_until([&] { return w.tooltip().has_value(); }, std::chrono::milliseconds(900)));
    frame(w);
    std::vector<std::string> texts;
    for (const gui::TextPrimitive& t :
         ui::testing::painted_in<gui::TextPrimitive>(w, bounds_of(w, "popover-content"))) {
        texts.push_back(gui::testing::painted_text(t));
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"New text", "New shape", "New solid colour", "Import"}));
}

TEST_F(TimelineColumnTest, HideShyFlipsTheDocumentFlagWithoutAnUndoStep) {
    ui::set_advanced_mode(true, app);
    gui::Window& w = show_column();
    const std::size_t steps = session().history.steps.size();
    EXPECT_FALSE(drawn_toggled(w, "hide-shy"));
    drive::click(w, bounds_of(w, "hide-shy").center());
    EXPECT_TRUE(session().hide_shy);
    redraw(w);
    EXPECT_TRUE(drawn_toggled(w, "hide-shy"));
    drive::click(w, bounds_of(w, "hide-shy").center());
    EXPECT_FALSE(session().hide_shy);
    EXPECT_EQ(session().history.steps.size(), steps);
}

TEST_F(TimelineColumnTest, AnimatedOnlyShowsToggledOnlyForTheAnimatedReveal) {
    using Kind = document::PropertyReveal::Kind;
    struct Case {
        document::PropertyReveal reveal;
        bool toggled;
    };
    const Case cases[] = {
        {{Kind::None, ""}, false},
        {{Kind::Animated, ""}, true},
        {{Kind::Path, "/transform/position"}, false},
    };
    ui::set_advanced_mode(true, app);
    gui::Window& w = show_column();
    for (const Case& c : cases) {
        change([&c](Editor& e, EditorHost&) { current_session(e)->reveal = c.reveal; });
        redraw(w);
        EXPECT_EQ(drawn_toggled(w, "animated-only"), c.toggled) << static_cast<int>(c.reveal.kind);
    }
    change([](Editor& e, EditorHost&) { e.documents.current.reset(); });
    redraw(w);
    EXPECT_FALSE(drawn_toggled(w, "animated-only")) << "without a document";
}

TEST_F(TimelineColumnTest, AreaKeysActOnlyWhileTheCanvasFocusHasTheFocus) {
    gui::Window& w = show_column();
    drive::click(w, bounds_of(w, "field").center());
    frame(w);
    drive::type(w, "v");
    EXPECT_EQ(app.read(*field).text(), "v");
    EXPECT_TRUE(sent.empty());

    w.focus(*read().views.canvas_focus);
    frame(w);
    drive::key(w, "v", {}, "v");
    EXPECT_EQ(app.read(*field).text(), "v");
    EXPECT_EQ(sent, std::vector<std::type_index>{typeid(kinema::ToolSelect)});

    sent.clear();
    drive::key(w, "t", {.control = true, .alt = true});
    EXPECT_EQ(sent, std::vector<std::type_index>{typeid(kinema::TimeRemap)});
}

TEST_F(TimelineColumnTest, TypingOnTheCanvasTakesItsKeysBeforeTheAreaBindings) {
    const auto input = std::make_shared<TypedText>();
    canvas_input = input;
    gui::Window& w = show_column();
    w.focus(*read().views.canvas_focus);
    // An edit in the composition in view, so the keys that do not edit its text keep it open.
    change([](Editor& e, EditorHost&) { e.text_edit = TextEdit{*current_view(e)}; });
    redraw(w);
    drive::key(w, "v", {}, "v");
    EXPECT_EQ(input->typed, "v");
    EXPECT_TRUE(sent.empty());
    ASSERT_TRUE(read().text_edit.has_value());
    drive::key(w, "escape");
    EXPECT_FALSE(read().text_edit.has_value());
    EXPECT_TRUE(sent.empty());
    drive::key(w, "escape");  // no edit now: the binding takes it
    EXPECT_EQ(sent, std::vector<std::type_index>{typeid(kinema::Cancel)});
}

TEST_F(TimelineColumnTest, DrawsTheAdvancedHeaderInLightAndDark) {
    ui::set_advanced_mode(true, app);
    change([](Editor& e, EditorHost&) { e.show_graph = true; });
    change([](Editor& e, EditorHost&) { current_session(e)->hide_shy = true; });
    for (const bool dark : {false, true}) {
        ui::apply_theme_mode(dark, app);
        gui::Window& w = open(
            [this](gui::Window&, gui::Context<gui::testing::Sketch>& cx) {
                return gui::div().size_full().child(timeline_header(cx.app().read(editor), weak, cx.app()));
            },
            {900, 44});
        frame(w);
        compare_header(w, dark ? "timeline_header_dark.png" : "timeline_header_light.png");
    }
}

}  // namespace
}  // namespace editor::views
