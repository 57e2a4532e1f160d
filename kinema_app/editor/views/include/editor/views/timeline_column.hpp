#pragma once
// The editor window's timeline cell: the timeline header over the timeline area. The area
// carries the key context of the editor's single-key shortcuts and holds the canvas's focus
// handle, so those keys work while the canvas or the timeline has the focus.

#include <string_view>

#include "editor/controller/editor_entity.hpp"
#include "editor/editor.hpp"
#include "gui/app/app.hpp"
#include "gui/element/element.hpp"
#include "gui/window/window.hpp"

namespace editor::views {

inline constexpr std::string_view kAreaKeyContext = "KinemaArea";

// Built anew each frame from the editor as it is now.
gui::AnyElement timeline_column(const Editor& editor, const controller::WeakEditor& weak, gui::Window& window,
                                gui::App& app);

}  // namespace editor::views
