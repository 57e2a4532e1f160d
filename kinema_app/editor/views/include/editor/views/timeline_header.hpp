#pragma once
// The row over the timeline: adding layers and keyframes, in advanced mode the keyframes or
// curves switch and the shy and animated-only toggles, the keyframe legend and the timeline
// zoom buttons. It shows the editor's and the current document's flags as they are now.

#include "editor/controller/editor_entity.hpp"
#include "editor/editor.hpp"
#include "gui/app/app.hpp"
#include "gui/element/element.hpp"

namespace editor::views {

gui::AnyElement timeline_header(const Editor& editor, const controller::WeakEditor& weak, gui::App& app);

}  // namespace editor::views
