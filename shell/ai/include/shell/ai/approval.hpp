#pragma once
// The question put to the user before an assistant's change runs, and the one answer that
// comes back over the request's one-place channel.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bridge/tool_spec.hpp"
#include "gui/app/app.hpp"
#include "gui/app/entity.hpp"
#include "shell/ai/one_shot.hpp"

namespace shell::ai::approval {

enum class ApprovalChoice : std::uint8_t { AllowOnce = 0, AllowForSession = 1, Deny = 2, TimedOut = 3 };

using ChoiceSender = OneShot<ApprovalChoice>::Sender;

struct ApprovalRequest {
    std::vector<std::string> changes;  // at most 8, each cut to 200 characters
    std::vector<std::string> preview;  // each cut to 200 characters
    std::string summary;  // cut to 200 characters
    std::optional<std::string> document;
    bool undo_note = false;
    std::string client;
    bridge::ToolKind kind = bridge::ToolKind::Edit;  // only an edit offers "for this session"
    ChoiceSender choice_sender;
};

class ApprovalView;

// The open request as the session keeps it, so that turning AI Connect off can deny it.
struct PendingApproval {
    gui::WindowHandle window;
    gui::WeakEntity<ApprovalView> view;
    ChoiceSender choice_sender;
};

// Brings the window to the front and opens the approval dialog over it; none when the window
// is gone or has no kit root (the request and its sender are dropped).
std::optional<PendingApproval> open_approval_view(gui::WindowHandle window, ApprovalRequest request, gui::App& app);

// Offers `choice` to the request; when it was taken and the view still exists, closes the
// top dialog of the window that shows it.
void answer_approval(const PendingApproval& pending, ApprovalChoice choice, gui::App& app);

// The text, or its first 200 characters (scalar values) followed by "…"; control
// characters, line separators and direction marks show as spaces.
std::string truncate_approval_text(std::string text);

}  // namespace shell::ai::approval
