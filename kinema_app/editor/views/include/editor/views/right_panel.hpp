#pragma once
// The inspector column at the right of the viewer. With a focused layer it shows the tab
// strip "right-tabs" over the scroll area "right-scroll"; without one, the composition in
// view: the forms of its template fields, its name, size, rate and duration, background
// swatch, settings button and, while it has no layers, an invitation to add one. Built
// anew every frame; it keeps no state.

#include "editor/controller/editor_entity.hpp"
#include "editor/editor.hpp"
#include "gui/app/app.hpp"
#include "gui/element/element.hpp"
#include "gui/window/window.hpp"

namespace editor::views {

// The column, filling its cell. Tab choices and background changes run inside updates of
// `weak`'s editor; the settings and new-text buttons send their actions into the window.
// While a layer without text is focused a Text `inspector_tab` is set back to Layer.
gui::AnyElement right_panel(const Editor& editor, const controller::WeakEditor& weak, gui::Window& window,
                            gui::App& app);

}  // namespace editor::views
