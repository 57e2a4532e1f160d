/*
 * Hands the assistant's host interface on to the editor: the tools come from one shared table and
 * a call goes straight to `run_ai_tool`.
 */
#include "ai/editor_tool_host.hpp"

#include <optional>
#include <utility>

#include "ai/assistant_tools.hpp"
#include "ai/run_ai_tool.hpp"
#include "editor/controller/editor_entity.hpp"
#include "gui-kit/root.hpp"
#include "gui/window/window.hpp"
#include "shell/main_window.hpp"

namespace ai {

bool editor_waiting_for_user(gui::App& app) {
    // Without an editor or a main window there is no dialog to wait for, so the answer is no.
    if (!editor::controller::find_editor(app)) return false;
    gui::Window* window = shell::find_main_window(app);
    return window != nullptr && gui_kit::has_open_dialog(*window, app);
}

std::span<const bridge::ToolSpec> EditorToolHost::tools() const { return ASSISTANT_TOOLS; }

shell::ai::CallOutcome EditorToolHost::prepare_call(shell::ai::ToolCall call, gui::App& app) const {
    return run_ai_tool(std::move(call), app);
}

}  // namespace ai
