#pragma once
// One assistant call in the editor: finds the main window and its editor, takes a snapshot
// of the document in view, reads the arguments of the tool named exactly, and answers a
// reading tool at once or turns a change into a request for the user's approval. Nothing
// is changed here; runs on the UI thread inside the app's update.

#include "gui/app/app.hpp"
#include "shell/ai/call_outcome.hpp"
#include "shell/ai/tool_host.hpp"

namespace ai {

shell::ai::CallOutcome run_ai_tool(shell::ai::ToolCall call, gui::App& app);

}  // namespace ai
