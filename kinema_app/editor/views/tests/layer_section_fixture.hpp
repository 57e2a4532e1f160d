#pragma once
// A section of the layer inspector drawn alone in a test window: an editor with a recording
// host and one open document, and the frame the section reads, made anew for every frame
// from the current step.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/history/document_session.hpp"
#include "document/sessions/documents.hpp"
#include "document/sessions/session_list.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "event_driver.hpp"
#include "fake_host_editor.hpp"
#include "gui-kit/root.hpp"
#include "gui/element/div.hpp"
#include "gui_fixture.hpp"
#include "layer_inspector_frame.hpp"
#include "model/edit_access.hpp"
#include "painted.hpp"
#include "painted_text.hpp"
#include "test_icons.hpp"
#include "ui/palette.hpp"

namespace editor::views::testing {

using SectionBuild = std::function<std::optional<gui::AnyElement>(const LayerInspectorFrame&)>;

class LayerSectionTest : public gui::testing::GuiTest {
protected:
    LayerSectionTest() : editor(controller::testing::make_fake_host_editor(app)), weak(editor.downgrade()) {
        gui_kit::init(app);
        app.set_asset_source(ui::testing::test_icon);
    }

    void open_project(const model::Project& project) {
        change([&project](Editor& e, EditorHost& host) {
            document::add_document(e.documents, host,
                                   document::new_document_session(std::make_shared<const model::Project>(project)),
                                   255);
        });
    }
    void change(const EditorStep& step) { controller::update_editor(app, weak, step); }
    // The host's recording side, to set up or read back.
    void with_host(const std::function<void(editor::testing::FakeEditorHost&)>& f) {
        change([&f](Editor&, EditorHost& host) { f(static_cast<editor::testing::FakeEditorHost&>(host)); });
    }

    // What `build` makes of layer `id` of the composition in view, drawn in a column 16 px in
    // from each side as the inspector places its sections; empty when it makes nothing.
    gui::Window& show(std::uint64_t id, SectionBuild build, gui::Size size = {360, 900}) {
        return open(
            [this, id, build = std::move(build)](gui::Window& w, auto&) {
                const document::DocumentSession& s = session();
                const LayerInspectorFrame frame{state(),
                                                s,
                                                comp(),
                                                layer(id),
                                                {s.session_number, s.comp_in_view, id},
                                                weak,
                                                w,
                                                app,
                                                ui::current_palette(app),
                                                advanced};
                std::optional<gui::AnyElement> section = build(frame);
                gui::Div root = gui::div().size_full().px(16).bg(ui::current_palette(app).background);
                if (section) root.child(std::move(*section));
                return root;
            },
            size);
    }
    void redraw(gui::Window& w) {
        w.refresh();
        frame(w);
    }
    void click(gui::Window& w, const std::string& id) {
        ASSERT_NE(w.find(id), nullptr) << "no element " << id;
        gui::testing::click(w, bounds_of(w, id).center());
        redraw(w);
    }
    // Types `text` into the value of slider `id` and commits it with Enter.
    void type_value(gui::Window& w, const std::string& id, const std::string& text) {
        click(w, id + "/value");
        gui::testing::type(w, text);
        gui::testing::key(w, "enter");
        redraw(w);
    }
    // The value the slider `id` shows.
    std::optional<double> slider_value(gui::Window& w, const std::string& id) {
        const gui::ElementRecord* track = w.find(id + "/track");
        return track ? track->numeric_value : std::nullopt;
    }
    // Every text painted inside the element `id`, one after another.
    std::string painted(gui::Window& w, std::string_view id = {}) {
        const gui::Bounds area = id.empty() ? gui::Bounds{{0, 0}, {10000, 10000}} : bounds_of(w, id);
        std::string all;
        for (const gui::TextPrimitive& t : ui::testing::painted_in<gui::TextPrimitive>(w, area))
            all += gui::testing::painted_text(t) + " ";
        return all;
    }

    const Editor& state() { return app.read(editor); }
    const document::DocumentSession& session() { return *document::current_session(state().documents); }
    const model::Composition& comp() { return *document::comp_in_view(state().documents); }
    const model::Layer& layer(std::uint64_t id) { return comp().layers[model::position_of(comp().layers, id)]; }
    std::size_t steps() { return session().history.steps.size(); }
    std::string_view last_label() { return session().history.steps.back().label.text(); }
    const std::vector<std::string>& toasts() {
        return static_cast<const editor::testing::FakeEditorHost&>(*state().host).toasts();
    }

    controller::EditorEntity editor;
    controller::WeakEditor weak;
    bool advanced = true;
};

}  // namespace editor::views::testing
