#pragma once
// A window whose whole area is one canvas painted by the closure under test, and readers of
// the primitives its last frame painted.

#include <functional>
#include <vector>

#include "editor/controller/editor_entity.hpp"
#include "fake_host_editor.hpp"
#include "gui/element/div.hpp"
#include "gui/element/media.hpp"
#include "gui_fixture.hpp"

namespace editor::paint::testing {

class PaintTest : public gui::testing::GuiTest {
protected:
    // Opens a window of `size` whose canvas runs `paint` each frame, inside a focusable div.
    gui::Window& open_canvas(std::function<void(gui::Bounds, gui::Window&, gui::App&)> paint,
                             gui::Size size = {400, 300}) {
        paint_ = std::move(paint);
        return open(
            [this](gui::Window&, gui::Context<gui::testing::Sketch>&) {
                return gui::AnyElement(gui::div()
                                           .size_full()
                                           .track_focus(canvas_focus)
                                           .child(gui::canvas({}, [this](gui::Bounds b, gui::Window& w, gui::App& a) {
                                                      paint_(b, w, a);
                                                  }).size_full()));
            },
            size);
    }

    controller::EditorEntity make_editor() { return controller::testing::make_fake_host_editor(app); }

    template <class P>
    static std::vector<P> painted(const gui::Window& w) {
        std::vector<P> found;
        for (const gui::Primitive& p : w.rendered_scene().primitives())
            if (const auto* hit = std::get_if<P>(&p)) found.push_back(*hit);
        return found;
    }

    gui::FocusHandle canvas_focus = app.focus_handle();

private:
    std::function<void(gui::Bounds, gui::Window&, gui::App&)> paint_;
};

}  // namespace editor::paint::testing
