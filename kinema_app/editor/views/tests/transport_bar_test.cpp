// The transport bar in a test window: its buttons' actions, the play and loop buttons'
// states, and the bar drawn on the offscreen platform, compared with a stored picture within
// two 8-bit levels per channel. KINEMA_UPDATE_GOLDENS=1 writes it anew.

#include "editor/views/transport_bar.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "document/history/document_session.hpp"
#include "document/sessions/session_list.hpp"
#include "editor/actions.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "event_driver.hpp"
#include "fake_host_editor.hpp"
#include "golden_compare.hpp"
#include "gui/element/div.hpp"
#include "gui_fixture.hpp"
#include "test_icons.hpp"

namespace editor::views {
namespace {

namespace drive = gui::testing;
namespace rt = raster_core::testing;

// Line icons for the bar's buttons, so the picture shows which icon each button asks for.
std::optional<std::string> transport_icon(std::string_view path) {
    struct Icon {
        std::string_view path;
        std::string_view body;
    };
    static constexpr Icon kIcons[] = {
        {"icons/skip-back.svg", R"(<path d="M18 6l-8 6 8 6zM6 6v12"/>)"},
        {"icons/step-back.svg", R"(<path d="M16 6l-8 6 8 6z"/>)"},
        {"icons/play.svg", R"(<path d="M7 5l12 7-12 7z"/>)"},
        {"icons/pause.svg", R"(<path d="M8 5v14M16 5v14"/>)"},
        {"icons/step-forward.svg", R"(<path d="M8 6l8 6-8 6z"/>)"},
        {"icons/skip-forward.svg", R"(<path d="M6 6l8 6-8 6zM18 6v12"/>)"},
        {"icons/repeat.svg",
         R"(<path d="M4 11V9a3 3 0 0 1 3-3h13M17 3l3 3-3 3M20 13v2a3 3 0 0 1-3 3H4M7 21l-3-3 3-3"/>)"},
    };
    for (const Icon& icon : kIcons) {
        if (icon.path != path) continue;
        return std::string(
                   R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" fill="none" )"
                   R"(stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round">)") +
               std::string(icon.body) + "</svg>";
    }
    return ui::testing::test_icon(path);
}

class TransportBarTest : public gui::testing::GuiTest {
protected:
    TransportBarTest() : editor(controller::testing::make_fake_host_editor(app)), weak(editor.downgrade()) {
        app.set_asset_source(transport_icon);
        model::Composition comp = editor::testing::comp(1);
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
        return open(
            [this, note, tools](gui::Window&, auto&) {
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
                    .child(transport_bar(app.read(editor), weak, tools, app));
            },
            size);
    }

    const gui::ElementRecord& record(gui::Window& w, std::string_view path) {
        const gui::ElementRecord* r = w.find(path);
        EXPECT_NE(r, nullptr) << "no element " << path;
        static const gui::ElementRecord none;
        return r ? *r : none;
    }

    controller::EditorEntity editor;
    controller::WeakEditor weak;
    gui::FocusHandle focus = app.focus_handle();
    std::vector<std::type_index> sent;
};

TEST_F(TransportBarTest, EachButtonSendsItsAction) {
    struct Case {
        const char* id;
        std::type_index action;
    };
    const Case cases[] = {
        {"go-start", typeid(kinema::GoStart)}, {"prev-frame", typeid(kinema::StepBack)},
        {"play", typeid(kinema::PlayPause)},   {"next-frame", typeid(kinema::StepForward)},
        {"go-end", typeid(kinema::GoEnd)},     {"loop", typeid(kinema::ToggleLoop)},
    };
    gui::Window& w = show_bar();
    w.focus(focus);
    for (const Case& c : cases) {
        sent.clear();
        drive::click(w, bounds_of(w, c.id).center());
        EXPECT_EQ(sent, std::vector<std::type_index>{c.action}) << c.id;
    }
}

TEST_F(TransportBarTest, PlayButtonShowsPauseWhilePlaying) {
    gui::Window& w = show_bar();
    EXPECT_EQ(record(w, "play").label, "Play");
    change([](Editor& e, EditorHost&) { e.documents.playback_started = document::EditClock::now(); });
    w.refresh();
    frame(w);
    EXPECT_EQ(record(w, "play").label, "Pause");
}

TEST_F(TransportBarTest, ToolsThatDoNotFitAreBuiltAgainFromTheEditorInTheMorePanel) {
    // Each build names its items after the editor's grid switch, so a stale build shows.
    const ViewerTools tools = [](const Editor& e, const controller::WeakEditor&) {
        std::vector<ui::components::overflow::OverflowItem> items;
        for (const char* name : {"tool-a", "tool-b"}) {
            const std::string id = std::string(name) + (e.show_grid ? "-grid" : "");
            items.push_back(
                {gui::div().id(id).w(150).h(20), ui::components::menu::MenuItem::action("entry-" + id, id, nullptr)});
        }
        return items;
    };
    gui::Window& w = show_bar({520, 52}, tools);
    frame(w);
    ASSERT_NE(w.find("transport-tools-more-button"), nullptr);
    change([](Editor& e, EditorHost&) { e.show_grid = true; });
    drive::click(w, bounds_of(w, "transport-tools-more-button").center());
    frame(w);
    for (const char* id : {"tool-a-grid", "tool-b-grid"}) {
        const gui::ElementRecord* shown =
            w.find(std::string("transport-tools-group/transport-tools-more/popover-content/") + id);
        ASSERT_NE(shown, nullptr) << id;
        EXPECT_TRUE(shown->visible) << id;
    }
}

TEST_F(TransportBarTest, DrawsButtonsTimesAndTheLoopSwitch) {
    gui::Window& w = show_bar();
    const gui::BgraImage image = w.render_image();
    rt::Rgba rgba{image.width, image.height, image.bytes};
    for (std::size_t i = 0; i + 3 < rgba.pixels.size(); i += 4) std::swap(rgba.pixels[i], rgba.pixels[i + 2]);
    rt::expect_matches_golden(std::string(KINEMA_GOLDEN) + "/transport_bar.png", rgba, 2);
}

}  // namespace
}  // namespace editor::views
