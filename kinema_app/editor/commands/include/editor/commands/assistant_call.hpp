#pragma once
// An outside assistant's tool call waiting for its answer, as the tool executors see it.

#include <cstdint>
#include <functional>
#include <string>

#include "bridge/tool_result.hpp"
#include "platform/expected.hpp"

namespace editor::commands {

using bridge::ToolError;
using bridge::ToolErrorCode;

// A success is a text result, a failure a tool error.
using ToolReply = tl::expected<std::string, ToolError>;

// The channel back to the waiting call. Its sender passes on the first reply and ignores
// later ones; when the last copy goes unanswered, the sender tells the call so itself.
using PendingCall = std::function<void(ToolReply reply)>;

// The failure answer with `message`.
inline void answer_failure(const PendingCall& call, std::string message) {
    call(tl::unexpected(ToolError{ToolErrorCode::Failed, std::move(message)}));
}

}  // namespace editor::commands
