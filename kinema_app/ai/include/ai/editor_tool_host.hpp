#pragma once
// The editor's side of AI Connect: its tools, whether its window waits for the user, and
// the running of one call. Stateless.

#include "shell/ai/tool_host.hpp"

namespace ai {

// True while a kit dialog is open in the main window of the app's editor; false when the
// window, the editor or the window's kit root is missing.
bool editor_waiting_for_user(gui::App& app);

class EditorToolHost final : public shell::ai::ToolHost {
public:
    std::span<const bridge::ToolSpec> tools() const override;
    bool waiting_for_user(gui::App& app) const override { return editor_waiting_for_user(app); }
    shell::ai::CallOutcome prepare_call(shell::ai::ToolCall call, gui::App& app) const override;
};

}  // namespace ai
