#pragma once
// Keyboard focus of the focusable controls: the tab-stop handle each keeps under an id,
// and the look shared by all of them, a 2 px ring of the window's background between the
// control and a 2 px ring of the focus colour.

#include <utility>
#include <vector>

#include "gui/app/app.hpp"
#include "gui/element/div.hpp"
#include "gui/element/element_id.hpp"
#include "gui/input/focus.hpp"
#include "gui/scene/scene.hpp"
#include "gui/window/window.hpp"
#include "ui/palette.hpp"

namespace ui {

// The focus handle kept under `id` in the current element path, made a tab stop the first
// time.
inline gui::FocusHandle kept_tab_stop(gui::Window& window, gui::App& app, const gui::ElementId& id) {
    return *window.element_state<gui::FocusHandle>(id, [&app] { return app.focus_handle().tab_stop(true); });
}

// The background ring first: the first shadow lies on top.
inline std::vector<gui::BoxShadow> focus_ring_shadows(const Palette& p) {
    return {gui::BoxShadow{p.background, {}, 0, 2}, gui::BoxShadow{p.focus_ring, {}, 0, 4}};
}

// `element`, which carries `id`, made a tab stop kept under that id, with a pointing hand
// and the focus ring while focused from the keyboard.
inline gui::Div focusable(gui::Div element, const gui::ElementId& id, gui::Window& window, gui::App& app) {
    return std::move(element)
        .track_focus(kept_tab_stop(window, app, id))
        .cursor_pointer()
        .focus_visible(gui::refine().shadow(focus_ring_shadows(current_palette(app))));
}

}  // namespace ui
