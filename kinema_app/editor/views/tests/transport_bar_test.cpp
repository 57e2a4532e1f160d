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
#include "editor/controller/testing/fake_host_editor.hpp"
#include "event_driver.hpp"
#include "golden_compare.hpp"
#include "gui/element/div.hpp"
#include "gui_fixture.hpp"

namespace editor::views {
namespace {

namespace drive = gui::testing;
namespace rt = raster_core::testing;

class TransportBarTest : public gui::testing::GuiTest {
protected:
    TransportBarTest() : editor(controller::testing::make_fake_host_editor(app)), weak(editor.downgrade()) {
        model::Project project = editor::testing::project_with({});
        project.comps.front().rate = {25, 1};
        project.comps.front().duration = 12;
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
    gui::Window& show_bar(gui::Size size = {640, 52}) {
        const auto note = [this](const gui::Action& a, gui::Window&, gui::App&) { sent.push_back(a.type()); };
        return open(
            [this, note](gui::Window&, auto&) {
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
                    .child(transport_bar(app.read(editor), weak, nullptr, app));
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

TEST_F(TransportBarTest, DrawsButtonsTimesAndTheLoopSwitch) {
    gui::Window& w = show_bar();
    const gui::BgraImage image = w.render_image();
    rt::Rgba rgba{image.width, image.height, image.bytes};
    for (std::size_t i = 0; i + 3 < rgba.pixels.size(); i += 4) std::swap(rgba.pixels[i], rgba.pixels[i + 2]);
    rt::expect_matches_golden(std::string(KINEMA_GOLDEN) + "/transport_bar.png", rgba, 2);
}

}  // namespace
}  // namespace editor::views
