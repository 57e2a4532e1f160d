#pragma once
// What the editor's tools make of one assistant call: a finished result, or a change that
// waits for the user's approval together with the action that makes it.

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "bridge/tool_result.hpp"
#include "gui/app/app.hpp"
#include "shell/ai/reply_slot.hpp"

namespace shell::ai {

// The texts that describe a change to the user.
struct ChangeDescription {
    std::string summary;
    std::vector<std::string> changes;
    std::vector<std::string> preview;
    std::optional<std::string> document;
    bool undo_note = false;  // the change can be undone
};

// Run at most once, on the UI thread, once the change is allowed; it answers through the
// slot, at once or later, or lets it go.
using ToolAction = std::function<void(ReplySlot, gui::App&)>;

struct CallOutcome {
    struct Done {
        bridge::ToolResult result;
    };
    struct NeedsApproval {
        ChangeDescription texts;
        ToolAction action;
    };
    std::variant<Done, NeedsApproval> value;
};

}  // namespace shell::ai
