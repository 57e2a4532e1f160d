#pragma once
// The deferred action of an approved change: it runs the tool's executor on the editor,
// which answers the waiting call.

#include "ai/edit_requests.hpp"
#include "editor/commands/assistant_call.hpp"
#include "editor/controller/editor_entity.hpp"
#include "gui/app/app.hpp"
#include "shell/ai/call_outcome.hpp"
#include "shell/ai/reply_slot.hpp"

namespace ai {

// The executors' reply channel over the slot: every copy holds the slot, a text reply is
// answered as an output, and the last copy gone unanswered lets the slot answer "cancelled".
editor::commands::PendingCall pending_call(shell::ai::ReplySlot slot);

// Applies `payload` to the document and composition `asked_for` inside an update of the
// editor, while the window is open; otherwise the slot goes unanswered.
shell::ai::ToolAction tool_action(gui::WindowHandle window, editor::controller::WeakEditor editor,
                                  editor::CompView asked_for, ToolPayload payload);

}  // namespace ai
