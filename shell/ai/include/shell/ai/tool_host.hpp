#pragma once
// How the AI Connect session reaches the editor's tools.

#include <span>
#include <string>

#include "bridge/tool_spec.hpp"
#include "gui/app/app.hpp"
#include "platform/json.hpp"
#include "shell/ai/call_outcome.hpp"

namespace shell::ai {

struct ToolCall {
    platform::json::Value args;  // normally an object or null
    std::string client;
    const bridge::ToolSpec* spec = nullptr;  // the tool's row, never null
};

class ToolHost {
public:
    virtual ~ToolHost() = default;
    // The tools assistants may call, in their listed order.
    virtual std::span<const bridge::ToolSpec> tools() const = 0;
    // Whether the editor's main window waits for the user in a dialog.
    virtual bool waiting_for_user(gui::App& app) const = 0;
    // Runs the tool on the UI thread, inside the app's update; changes nothing itself.
    virtual CallOutcome prepare_call(ToolCall call, gui::App& app) const = 0;
};

}  // namespace shell::ai
