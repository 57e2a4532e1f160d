#pragma once
// The document an assistant's call may change: the current one, while it is the call's.

#include <optional>
#include <string>
#include <string_view>

#include "editor/commands/assistant_call.hpp"
#include "editor/editor.hpp"

namespace editor::commands {

inline constexpr std::string_view kCallDocumentGone =
    "The project named in the question is no longer the one in view; nothing was changed.";
// What the assistant hears of a refused or unchanged edit.
inline constexpr std::string_view kNothingChanged = "Nothing changed.";

// The current document when it is the one the call named; otherwise null, the call told
// that its project is no longer in view.
inline document::DocumentSession* call_document(Editor& editor, const std::optional<CompView>& asked_for,
                                                const PendingCall& call) {
    document::DocumentSession* current = current_session(editor);
    if (asked_for && current && current->session_number == asked_for->session) return current;
    answer_failure(call, std::string(kCallDocumentGone));
    return nullptr;
}

}  // namespace editor::commands
